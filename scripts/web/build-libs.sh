#!/usr/bin/env bash
# Builds the C libraries of the browser build (SDL2, freetype, SDL2_ttf,
# SDL2_image with stb and SVG, SDL2_mixer without codecs, SQLite) for
# WebAssembly from Debian's source packages, as static libraries, into the
# folder scripts/web/libs-dir.sh names. Does nothing when that folder is
# complete, so only the first build on a machine pays for it.
#
# The sources come through apt with a private list of sources (the system's
# own Debian sources with source packages enabled) and private package lists:
# the system's apt configuration is read, never changed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
target=$("$here/libs-dir.sh")
jobs=${JOBS:-4}
[[ -f "$target/manifest.txt" ]] && exit 0

mkdir -p "$(dirname "$target")"
exec 9>"$target.lock"
flock 9  # another build of the same set finishes first; then there is nothing to do
[[ -f "$target/manifest.txt" ]] && exit 0

started=$SECONDS
work=$(mktemp -d "$target.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
mkdir -p "$prefix/lib" "$prefix/include" "$work/logs"
export NODE_PATH=/usr/share/nodejs  # emcc's optimiser needs Debian's acorn
export EMCC_SKIP_SANITY_CHECK=1      # the compiler is checked once, not at each of its thousand calls

say() { echo "wasm libraries: $*"; }

# --- sources -----------------------------------------------------------------

private_apt_sources() {
  local apt="$work/apt" file
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$file" >"$apt/parts/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+(.*)$/deb \1\ndeb-src \1/p' "$file" >>"$apt/parts/sources.list"
  done
  apt_options=(
    -o Dir::Etc::sourcelist=- -o Dir::Etc::sourceparts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
    -o APT::Sandbox::User=root -qq
  )
  # A source that offers no source packages only warns; a missing package fails below.
  apt-get "${apt_options[@]}" update >"$work/logs/apt-update.log" 2>&1 || true
}

# fetch PACKAGE: unpacks its Debian source, patches applied, and prints the folder.
fetch() {
  local package=$1 dir="$work/src/$1"
  mkdir -p "$dir"
  (cd "$dir" && apt-get "${apt_options[@]}" source --download-only "$package" >>"$work/logs/apt-source.log" 2>&1) ||
    { echo "cannot fetch the source of $package (see $work/logs/apt-source.log)" >&2; return 1; }
  (cd "$dir" && dpkg-source --no-check -x ./*.dsc tree >/dev/null)
  echo "$package $(sed -n 's/^Version: //p' "$dir"/*.dsc)" >>"$work/versions.txt"
}

# --- builds ------------------------------------------------------------------

# cmake_build NAME SOURCE [CMAKE OPTIONS...]: configure, build and install into the prefix.
cmake_build() {
  local name=$1 source=$2
  shift 2
  local log="$work/logs/$name.log"
  say "building $name"
  {
    emcmake cmake -S "$source" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" &&
      cmake --build "$work/build/$name" -j "$jobs" &&
      cmake --install "$work/build/$name"
  } >"$log" 2>&1 || { tail -30 "$log" >&2; echo "building $name failed (log above)" >&2; return 1; }
}

build_sdl2() {
  cmake_build sdl2 "$work/src/libsdl2/tree" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_PTHREADS=OFF
}

# The page's font is TrueType with its own hinting: FreeType's other font
# formats, its PostScript hinter and its SDF and SVG renderers are left out
# (a tenth of the page's code).
build_freetype() {
  cat >"$work/src/freetype/tree/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
  cmake_build freetype "$work/src/freetype/tree" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cmake_build sdl2_ttf "$work/src/libsdl2-ttf/tree" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {
  local formats=(AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV) off=() format
  for format in "${formats[@]}"; do off+=("-DSDL2IMAGE_$format=OFF"); done
  # PNG through stb only: the game loads SVG and nothing writes PNG here.
  cmake_build sdl2_image "$work/src/libsdl2-image/tree" "${off[@]}" -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
}

build_sdl2_mixer() {
  # The game plays sounds it synthesises itself: no codec at all.
  cmake_build sdl2_mixer "$work/src/libsdl2-mixer/tree" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON
}

build_sqlite() {
  local tree="$work/src/sqlite3/tree" log="$work/logs/sqlite.log"
  say "building sqlite"
  # The store reads and writes one small table: built for size, without JSON,
  # UTF-16, shared cache and the other parts it never calls.
  {
    # The amalgamation is generated by host tools; only the one C file is cross-compiled.
    mkdir -p "$work/build/sqlite" && cd "$work/build/sqlite" &&
      "$tree/configure" --disable-tcl --disable-readline >/dev/null &&
      make -j "$jobs" sqlite3.c sqlite3.h &&
      emcc -Os -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_DQS=0 -DSQLITE_OMIT_JSON \
        -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_DECLTYPE \
        -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE &&
      emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
      cp sqlite3.h sqlite3ext.h "$prefix/include/"
  } >"$log" 2>&1 || { tail -30 "$log" >&2; echo "building sqlite failed (log above)" >&2; return 1; }
}

# Runs the named builds side by side and fails if any failed.
together() {
  local pids=() pid status=0
  for step in "$@"; do
    "$step" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}

say "fetching Debian source packages"
private_apt_sources
for package in libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3; do fetch "$package"; done

# SDL2's configuration is the long step (minutes of compiler probes): the
# libraries that do not need it are built meanwhile.
together build_sdl2 build_freetype build_sqlite
together build_sdl2_ttf build_sdl2_image build_sdl2_mixer

{
  echo "# WebAssembly static libraries, built by scripts/web/build-libs.sh"
  echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
  sort "$work/versions.txt"
  echo "seconds $((SECONDS - started))"
} >"$prefix/manifest.txt"
rm -rf "$target"
mv "$prefix" "$target"
say "ready in $target ($((SECONDS - started)) s)"
