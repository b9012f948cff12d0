# Cross-compiles the game to WebAssembly: Debian's emscripten, and the libraries that
# scripts/deps-web built into its cache (RP_WEB_LIBS, by default the cache's "current").
find_program(RP_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${RP_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE RP_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${RP_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

if(NOT RP_WEB_LIBS)
  if(DEFINED ENV{RP_WEB_LIBS})
    set(RP_WEB_LIBS $ENV{RP_WEB_LIBS})
  elseif(DEFINED ENV{RP_WEB_CACHE})
    set(RP_WEB_LIBS $ENV{RP_WEB_CACHE}/current)
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(RP_WEB_LIBS $ENV{XDG_CACHE_HOME}/rouge-parlor/web/current)
  else()
    set(RP_WEB_LIBS $ENV{HOME}/.cache/rouge-parlor/web/current)
  endif()
endif()
if(NOT EXISTS ${RP_WEB_LIBS}/.complete)
  message(FATAL_ERROR "no web libraries in ${RP_WEB_LIBS}: run scripts/deps-web first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${RP_WEB_LIBS})

# emscripten's JavaScript optimiser, run at link time, looks for Debian's node modules here.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
