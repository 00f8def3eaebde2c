# The build for the browser, with Debian's emscripten. It gives the targets the native build gets
# from Debian's packages the same names: glm, nlohmann_json and stb are Debian's headers, seen through
# a folder of their own (the rest of /usr/include is the host's C library, which must stay out of
# sight); SDL2, SQLite and Bullet are built for WebAssembly by scripts/setup-web.sh, into the
# folders FENDRA_WEB_DEPS lists.
set(FENDRA_WEB_DEPS "" CACHE STRING "Folders holding SDL2, SQLite and Bullet built for the web (scripts/setup-web.sh --deps)")
if(NOT FENDRA_WEB_DEPS)
  message(FATAL_ERROR "FENDRA_WEB_DEPS is not set: configure the web build through scripts/play-web.sh --build")
endif()
# Ahead of the sysroot, whose SDL2 package stands for the port emscripten would download.
list(PREPEND CMAKE_FIND_ROOT_PATH ${FENDRA_WEB_DEPS})
# A new recipe of the libraries is a new set of folders: what was found in the old ones is looked for
# again.
if(NOT FENDRA_WEB_DEPS STREQUAL FENDRA_WEB_DEPS_FOUND)
  foreach(found SDL2_DIR SQLite3_INCLUDE_DIR SQLite3_LIBRARY FENDRA_WEB_BULLET_INCLUDE_DIR
                FENDRA_WEB_BulletDynamics_LIBRARY FENDRA_WEB_BulletCollision_LIBRARY FENDRA_WEB_LinearMath_LIBRARY)
    unset(${found} CACHE)
  endforeach()
  set(FENDRA_WEB_DEPS_FOUND "${FENDRA_WEB_DEPS}" CACHE INTERNAL "The FENDRA_WEB_DEPS the libraries were found in")
endif()

# Exceptions are off by default in emscripten; the code base reports faults with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# -O2 with link-time optimisation rather than -O3: as fast a frame in the browser and a smaller wasm,
# the link dropping what nothing calls. -Oz would be smaller still, but takes half as long again a
# frame. The libraries that hardly run in a frame are built for size (scripts/setup-web.sh).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options($<$<CONFIG:Release>:-flto>)
add_link_options($<$<CONFIG:Release>:-flto>)

# An optimised link runs the JavaScript minifier, which needs Debian's acorn; this node does not look
# where Debian keeps it.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder glm nlohmann stb)
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_headers})
add_library(fendra_web_stb_headers INTERFACE IMPORTED)
target_include_directories(fendra_web_stb_headers INTERFACE ${host_headers}/stb)

find_package(SQLite3 REQUIRED)
find_package(SDL2 REQUIRED CONFIG)

# The native build's target for Bullet comes from its pkg-config file, whose library list names the
# soft-body library too, which the web build leaves out; this one holds what the game links.
find_path(FENDRA_WEB_BULLET_INCLUDE_DIR btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
add_library(PkgConfig::Bullet INTERFACE IMPORTED)
target_include_directories(PkgConfig::Bullet INTERFACE ${FENDRA_WEB_BULLET_INCLUDE_DIR})
foreach(library BulletDynamics BulletCollision LinearMath)
  find_library(FENDRA_WEB_${library}_LIBRARY ${library} REQUIRED)
  target_link_libraries(PkgConfig::Bullet INTERFACE ${FENDRA_WEB_${library}_LIBRARY})
endforeach()

# clang 14 warns that it will stop taking the coroutine library from std::experimental, which is
# where libc++ 13 keeps it (engine/routines/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The checkout's folder stays out of the site's files (file names in messages, debug info), so that
# every clone builds the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
