# The C libraries of the browser build, as the desktop's imported targets:
# static WebAssembly libraries that scripts/web/build-libs.sh made from
# Debian's source packages, in the folder QS_WEB_LIBS names. They are linked
# by file, never by -l, which emscripten would take for its own ports.
set(QS_WEB_LIBS "" CACHE PATH "folder of the WebAssembly C libraries (scripts/web/libs-dir.sh)")
if(NOT EXISTS "${QS_WEB_LIBS}/manifest.txt")
  message(FATAL_ERROR "No WebAssembly libraries in \"${QS_WEB_LIBS}\": run scripts/web/build-libs.sh (make web does)")
endif()

function(qs_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${QS_WEB_LIBS}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${QS_WEB_LIBS}/include;${QS_WEB_LIBS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

qs_web_library(SDL2::SDL2 libSDL2.a)
qs_web_library(freetype libfreetype.a)
qs_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 freetype)
qs_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
qs_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
qs_web_library(SQLite::SQLite3 libsqlite3.a)

# nlohmann-json is headers only: Debian's own, seen through a folder that
# holds nothing else, so no other host header can shadow emscripten's.
find_path(QS_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-headers)
file(CREATE_LINK ${QS_JSON_HEADERS}/nlohmann ${CMAKE_BINARY_DIR}/host-headers/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/host-headers)
