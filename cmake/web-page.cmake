# The browser build: build/web/site/ holds the page, the game's script and wasm, and the
# content packed into one data file that the page downloads behind its loading bar.
set(RP_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(RP_PAGE_DIR ${CMAKE_SOURCE_DIR}/app/web)
set(RP_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(RP_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
file(GLOB_RECURSE RP_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)

set_target_properties(rouge-parlor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RP_SITE_DIR} SUFFIX .js)
target_link_options(rouge-parlor PRIVATE
  -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -Wno-pthreads-mem-growth
  # Workers ready before the game starts, so that the publisher SDK's threads (its four
  # workers, the game-stop sender, the last flush at quit) run at once, even while the
  # page's thread waits for one of them.
  -sPTHREAD_POOL_SIZE=8
  # SDL's audio and main-loop code call these runtime helpers without asking for them.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${RP_PAGE_DIR}/sdl-runtime-functions.txt
  -sEXPORTED_RUNTIME_METHODS=FS
  -lidbfs.js
  "SHELL:--js-library ${RP_PAGE_DIR}/library.js"
  "SHELL:--pre-js ${RP_PAGE_DIR}/storage.js"
  # The content where the game looks for it: the resources folder, DejaVu Sans and the
  # regular Noto Sans CJK for Japanese and Korean (emboldened for bold texts, which spares
  # the page a second download of its size).
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
  "SHELL:--preload-file ${RP_FONT_DIR}/DejaVuSans.ttf@${RP_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${RP_FONT_DIR}/DejaVuSans-Bold.ttf@${RP_FONT_DIR}/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${RP_CJK_FONT}@${RP_CJK_FONT}")
set_property(TARGET rouge-parlor APPEND PROPERTY LINK_DEPENDS
  ${RP_CONTENT_FILES} ${RP_PAGE_DIR}/library.js ${RP_PAGE_DIR}/storage.js ${RP_PAGE_DIR}/sdl-runtime-functions.txt)

# The page itself, beside the game.
set(RP_PAGE_FILES index.html page.js page.css)
set(RP_PAGE_OUTPUTS)
foreach(file ${RP_PAGE_FILES})
  add_custom_command(OUTPUT ${RP_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RP_PAGE_DIR}/${file} ${RP_SITE_DIR}/${file}
    DEPENDS ${RP_PAGE_DIR}/${file})
  list(APPEND RP_PAGE_OUTPUTS ${RP_SITE_DIR}/${file})
endforeach()
add_custom_target(rouge-parlor-page ALL DEPENDS ${RP_PAGE_OUTPUTS})

# The browser test's check of the SDK's fetch backend, in a page of its own: build/web/checks/.
set(RP_CHECKS_DIR ${CMAKE_BINARY_DIR}/checks)
add_executable(fetch-check ${CMAKE_SOURCE_DIR}/tests/web/fetch_check.cpp)
target_link_libraries(fetch-check PRIVATE rp_sdk_http_fetch)
set_target_properties(fetch-check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RP_CHECKS_DIR} SUFFIX .js)
target_link_options(fetch-check PRIVATE -sENVIRONMENT=web,worker)
set_property(TARGET fetch-check APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/sdk/http_fetch/fetch_http_transport.js)
add_custom_command(OUTPUT ${RP_CHECKS_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tests/web/fetch_check.html ${RP_CHECKS_DIR}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/fetch_check.html)
add_custom_target(fetch-check-page ALL DEPENDS ${RP_CHECKS_DIR}/index.html)
