# The browser page: index.html with its js, wasm and data (artwork and the
# font) in <build>/page, ready to be served as /play/.
set(QS_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)

# The page carries its font: the one family the artwork uses, both weights.
set(page_fonts ${CMAKE_BINARY_DIR}/page-files/fonts)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  find_file(font_${font} ${font} PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file(${font_${font}} ${page_fonts}/${font} COPYONLY)
endforeach()

add_executable(quillon-slots app/web/main.cpp)
target_link_libraries(quillon-slots PRIVATE qs_app)
set_target_properties(quillon-slots PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${QS_PAGE_DIR})
file(GLOB_RECURSE page_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
set_property(TARGET quillon-slots APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${web_dir}/browser_storage.js ${web_dir}/library_functions.txt ${page_assets})
target_link_options(quillon-slots PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_qs_storage_persisted
  # SDL's audio and input code calls these from inline script, which cannot name them itself.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library_functions.txt
  -sMINIFY_HTML=0
  -lGL
  # SHELL: keeps each option with its value (CMake folds repeated options).
  "SHELL:--pre-js ${web_dir}/browser_storage.js"
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${page_fonts}@/fonts")
