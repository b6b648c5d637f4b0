# The browser page in <build>/page, ready to be served as /play/: emcc links
# the game into <build>/page-linked (index.js, .wasm, and .data with the
# artwork and the font), then scripts/web/package-page.py names those by
# their content and adds the page, its start script, manifest, icons,
# service worker and the compressed twins of them all.
set(QS_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(linked_dir ${CMAKE_BINARY_DIR}/page-linked)
set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)
find_program(PYFTSUBSET_PROGRAM pyftsubset REQUIRED)
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)
find_program(BROTLI_PROGRAM brotli REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The page carries its font: the one family the artwork uses, both weights,
# cut to the letters a page can show (Latin, Cyrillic, punctuation, arrows): a tenth of
# the whole family. Hinting and kerning stay, so text looks as on the desktop.
set(page_fonts ${CMAKE_BINARY_DIR}/page-fonts)
set(font_letters "U+0020-007E,U+00A0-017F,U+0400-045F,U+2010-205E,U+20AC,U+2122,U+2190-2195,U+2212,U+25B6,U+25C0")
set(page_font_files)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  find_file(font_${font} ${font} PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_custom_command(OUTPUT ${page_fonts}/${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page_fonts}
    COMMAND ${PYFTSUBSET_PROGRAM} ${font_${font}} --unicodes=${font_letters} --legacy-kern
            --drop-tables+=MATH,GSUB,GPOS,GDEF,FFTM --output-file=${page_fonts}/${font}
    DEPENDS ${font_${font}} VERBATIM)
  list(APPEND page_font_files ${page_fonts}/${font})
endforeach()
add_custom_target(page_fonts DEPENDS ${page_font_files})

add_executable(quillon-slots app/web/main.cpp)
target_link_libraries(quillon-slots PRIVATE qs_app)
add_dependencies(quillon-slots page_fonts)
set_target_properties(quillon-slots PROPERTIES OUTPUT_NAME index SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${linked_dir})
file(GLOB_RECURSE page_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
set_property(TARGET quillon-slots APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/browser_storage.js ${web_dir}/library_functions.txt ${page_assets} ${page_font_files})
target_link_options(quillon-slots PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
  # The page's policy lets no script be made from text.
  -sDYNAMIC_EXECUTION=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_qs_storage_persisted,_qs_storage_kept,_qs_fullscreen_changed
  # SDL's audio and input code calls these from inline script, which cannot name them itself.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library_functions.txt
  -lGL
  # SHELL: keeps each option with its value (CMake folds repeated options).
  "SHELL:--pre-js ${web_dir}/browser_storage.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  # Notes, and the icon the page shows as its own files, are not artwork.
  "SHELL:--exclude-file *.md"
  "SHELL:--exclude-file */assets/icon/*"
  "SHELL:--preload-file ${page_fonts}@/fonts")

set(page_sources ${web_dir}/index.html ${web_dir}/tab_lease.js ${web_dir}/page_boot.js
  ${web_dir}/service_worker.js ${web_dir}/manifest.webmanifest)
set(game_icon ${CMAKE_SOURCE_DIR}/assets/icon/quillon-slots.svg)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web/package-page.py
          --linked ${linked_dir} --sources ${web_dir} --icon ${game_icon} --out ${QS_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page.stamp
  DEPENDS quillon-slots ${page_sources} ${game_icon} ${CMAKE_SOURCE_DIR}/scripts/web/package-page.py
  COMMENT "Packaging the page into ${QS_PAGE_DIR}" VERBATIM)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/page.stamp)
