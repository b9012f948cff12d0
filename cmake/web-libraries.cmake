# The libraries of the web build, under the names the desktop build finds them by, taken
# straight from the archives scripts/deps-web built (linking them by path keeps emscripten
# from swapping in ports of its own, which it would download).
set(RP_WEB_LIB ${RP_WEB_LIBS}/lib)
set(RP_WEB_INCLUDE ${RP_WEB_LIBS}/include)

function(rp_web_library name)
  cmake_parse_arguments(arg "" "" "ARCHIVES;INCLUDES;DEFINES;LINKS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(a ${arg_ARCHIVES})
    list(APPEND archives ${RP_WEB_LIB}/${a})
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${archives};${arg_LINKS}")
endfunction()

rp_web_library(SDL2::SDL2 ARCHIVES libSDL2.a INCLUDES ${RP_WEB_INCLUDE}/SDL2 ${RP_WEB_INCLUDE})
rp_web_library(SDL2_image::SDL2_image ARCHIVES libSDL2_image.a libpng16.a libz.a LINKS SDL2::SDL2)
rp_web_library(SDL2_ttf::SDL2_ttf ARCHIVES libSDL2_ttf.a libfreetype.a libz.a LINKS SDL2::SDL2)
rp_web_library(SDL2_mixer::SDL2_mixer ARCHIVES libSDL2_mixer.a LINKS SDL2::SDL2)
rp_web_library(box2d::box2d ARCHIVES libbox2d.a INCLUDES ${RP_WEB_INCLUDE})
rp_web_library(fmt::fmt ARCHIVES libfmt.a INCLUDES ${RP_WEB_INCLUDE})
rp_web_library(spdlog::spdlog ARCHIVES libspdlog.a INCLUDES ${RP_WEB_INCLUDE}
  DEFINES SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL LINKS fmt::fmt)
rp_web_library(nlohmann_json::nlohmann_json INCLUDES ${RP_WEB_INCLUDE})
set(RP_TWEENY_INCLUDE ${RP_WEB_INCLUDE}/tweeny)

find_package(Threads REQUIRED)

# Every object is built for threads and with wasm exceptions, as the libraries were;
# tail calls let a coroutine hand over to the next without growing the stack. This C++
# library has coroutines only in their experimental home (engine/compat/coroutine.h), which
# clang 14 warns is going away: it stays for as long as this emscripten does.
add_compile_options(-pthread -fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fwasm-exceptions -mtail-call)
