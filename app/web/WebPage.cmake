# The game as a web site, in the build folder's site/: the page, its scripts, manifest, icons and
# service worker, and the game's fendra.js, fendra.wasm and fendra.data under names that carry their
# content's hash, each with brotli and gzip copies (web/tools/package-site.mjs), and the fonts' licences.
# The data package holds the assets at /assets and the two faces the build cut down at /fonts, where the
# code reads them (engine/backend/CMakeLists.txt).
target_sources(fendra_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/BrowserRun.cpp)
get_target_property(font_files fendra_fonts FONT_FILES)
get_target_property(font_licences fendra_fonts LICENCE_FILES)
set(packed_fonts)
foreach(file IN LISTS font_files)
  cmake_path(GET file FILENAME name)
  list(APPEND packed_fonts "SHELL:--preload-file ${file}@/fonts/${name}")
endforeach()
target_link_options(fendra PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  ${packed_fonts})
set_target_properties(fendra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET fendra APPEND PROPERTY LINK_DEPENDS ${packed_assets} ${font_files})

find_program(FENDRA_NODE node REQUIRED)
find_program(FENDRA_BROTLI brotli REQUIRED)
find_program(FENDRA_GZIP gzip REQUIRED)
set(page ${CMAKE_CURRENT_SOURCE_DIR}/web)
file(GLOB page_sources CONFIGURE_DEPENDS ${page}/*.html ${page}/*.mjs ${page}/*.js ${page}/*.webmanifest ${page}/tools/*.mjs)
set(glove ${PROJECT_SOURCE_DIR}/assets/sprites/Icon_Glove.png)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${FENDRA_NODE} ${page}/tools/package-site.mjs ${CMAKE_BINARY_DIR} ${page} ${glove} ${FENDRA_BROTLI}
          ${FENDRA_GZIP} ${CMAKE_BINARY_DIR}/site ${font_licences}
  DEPENDS fendra ${page_sources} ${glove} ${font_licences}
  COMMENT "Packaging the web site"
  VERBATIM)
add_custom_target(fendra_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
