#!/usr/bin/env bash
# Makes the machine ready for the web build: installs Debian's emscripten and Chromium and the
# browser tests' npm packages, and builds SDL2, SQLite and Bullet for WebAssembly from Debian's own
# sources.
# Everything built or downloaded lives in a cache outside the checkout, one folder per version, so a
# fresh clone reuses what an earlier one made. Prints nothing more once the cache is warm.
#
# The cache folder is $FENDRA_WEB_CACHE, or $XDG_CACHE_HOME/fendra/web, or ~/.cache/fendra/web.
# scripts/play-web.sh runs it, then configures with
#   cmake --preset web -DFENDRA_WEB_DEPS="$(scripts/setup-web.sh --deps)"
# --deps prints the folders of SDL2, SQLite and Bullet, --node-modules those of the browser tests'
# packages.
set -euo pipefail
cd "$(dirname "$0")/.."

# brotli and gzip precompress the site's files at build time.
scripts/install-deps.sh emscripten chromium dpkg-dev tcl brotli gzip
command -v npm >/dev/null || scripts/install-deps.sh npm

cache="${FENDRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/fendra/web}"
version_of() { dpkg-query -W -f='${Version}' "$1"; }
emscripten_version=$(version_of emscripten)
# The sources built are exactly the versions of the native build's packages.
sdl_version=$(version_of libsdl2-dev)
sqlite_version=$(version_of libsqlite3-dev)
bullet_version=$(version_of libbullet-dev)
# What the libraries are built with, for the download's size: SDL2 without its 2D renderer, which the
# game does not use (its window's framebuffer fallback pulls in every surface blitter), and both for
# size, since neither runs much of a frame. A change to a recipe is a new folder of the cache.
sdl_options=(-DCMAKE_BUILD_TYPE=MinSizeRel -DSDL_RENDER=OFF)
# SQLite's recommended options for a lean build that still reads every store the game has written.
sqlite_options=(-Oz -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -DSQLITE_DEFAULT_MEMSTATUS=0
  -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_DEPRECATED
  -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_JSON)
recipe_of() { echo "$*" | sha256sum | cut -c1-8; }
sdl_prefix="$cache/sdl2-$sdl_version-emscripten-$emscripten_version-$(recipe_of "${sdl_options[@]}")"
sqlite_prefix="$cache/sqlite-$sqlite_version-emscripten-$emscripten_version-$(recipe_of "${sqlite_options[@]}")"
bullet_prefix="$cache/bullet-$bullet_version-emscripten-$emscripten_version"
node_modules_key=$(sha256sum tests/web/package-lock.json | cut -c1-16)
node_modules="$cache/npm-$node_modules_key/node_modules"

if [ "${1:-}" = "--deps" ]; then
  echo "$sdl_prefix;$sqlite_prefix;$bullet_prefix"
  exit 0
fi
if [ "${1:-}" = "--node-modules" ]; then
  echo "$node_modules"
  exit 0
fi

# Builds sharing the cache run one setup at a time, each in a folder of its own, so that neither
# removes or overwrites what the other is making.
mkdir -p "$cache"
exec 9>"$cache/setup.lock"
flock 9
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
apt_dir="$cache/apt"

# apt-get source through source entries of our own: the machine's package sources, as source
# indexes, in a private apt folder, so the system's sources and lists stay as they are.
apt_source() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  rm -f "$apt_dir/sources.list.d/"*
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt_dir/sources.list"
  done
  for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
  done
  local options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  # A source without source indexes (some third-party ones) fails its part of the update, not the rest.
  apt-get "${options[@]}" update -qq || echo "setup-web: some source indexes could not be fetched" >&2
  apt-get "${options[@]}" source -qq "$@"
}

build_sdl2() {
  echo "== SDL2 $sdl_version for WebAssembly (once per version)"
  rm -rf "$work/sdl2" && mkdir -p "$work/sdl2" && cd "$work/sdl2"
  apt_source "libsdl2=$sdl_version" >/dev/null
  local source
  source=$(find . -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1)
  emcmake cmake -S "$source" -B build -G Ninja "${sdl_options[@]}" -DCMAKE_INSTALL_PREFIX="$sdl_prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
  cmake --build build -j "$(nproc)" >/dev/null
  cmake --install build >/dev/null
  cd - >/dev/null
}

# Debian ships no amalgamation; its source package makes one (with tclsh), which emcc then compiles.
# The game's store runs in one thread and loads no extensions (sqlite_options).
build_sqlite() {
  echo "== SQLite $sqlite_version for WebAssembly (once per version)"
  rm -rf "$work/sqlite" && mkdir -p "$work/sqlite" && cd "$work/sqlite"
  apt_source "sqlite3=$sqlite_version" >/dev/null
  local source
  source=$(find . -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)
  (cd "$source" && ./configure >/dev/null && make -j "$(nproc)" sqlite3.c >/dev/null)
  emcc -c "$source/sqlite3.c" -o sqlite3.o "${sqlite_options[@]}"
  mkdir -p "$sqlite_prefix/include" "$sqlite_prefix/lib"
  emar rcs "$sqlite_prefix/lib/libsqlite3.a" sqlite3.o
  cp "$source/sqlite3.h" "$sqlite_prefix/include/"
  cd - >/dev/null
}

# Only the three libraries the game links, in single precision as Debian's libbullet-dev; Bullet 3,
# its OpenCL code, the extras, demos, tests and Python bindings stay unbuilt. Each library installs
# itself with its headers; the two headers that include them all belong to the whole source tree.
build_bullet() {
  echo "== Bullet $bullet_version for WebAssembly (once per version)"
  rm -rf "$work/bullet" && mkdir -p "$work/bullet" && cd "$work/bullet"
  apt_source "bullet=$bullet_version" >/dev/null
  local source libraries=(LinearMath BulletCollision BulletDynamics)
  source=$(find . -maxdepth 1 -type d -name 'bullet-*' | head -n 1)
  emcmake cmake -S "$source" -B build -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$bullet_prefix" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_GLUT=OFF \
    -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF >/dev/null
  cmake --build build -j "$(nproc)" --target "${libraries[@]}" >/dev/null
  local library
  for library in "${libraries[@]}"; do cmake --install "build/src/$library" >/dev/null; done
  cp "$source/src/btBulletCollisionCommon.h" "$source/src/btBulletDynamicsCommon.h" "$bullet_prefix/include/bullet/"
  cd - >/dev/null
}

install_node_modules() {
  echo "== npm packages of the browser tests (once per lock file)"
  local folder
  folder=$(dirname "$node_modules")
  rm -rf "$folder" && mkdir -p "$folder"
  cp tests/web/package.json tests/web/package-lock.json "$folder/"
  (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}

if [ ! -f "$sdl_prefix/lib/libSDL2.a" ]; then build_sdl2; fi
if [ ! -f "$sqlite_prefix/lib/libsqlite3.a" ]; then build_sqlite; fi
if [ ! -f "$bullet_prefix/include/bullet/btBulletDynamicsCommon.h" ]; then build_bullet; fi
if [ ! -d "$node_modules/playwright-core" ]; then install_node_modules; fi
# The tests import their packages from beside them; the link is git-ignored.
ln -sfn "$node_modules" tests/web/node_modules
