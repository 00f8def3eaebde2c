# The game as a web page, in the build folder: index.html, fendra.js, fendra.wasm and fendra.data. The
# data package holds the assets and the font at the paths the code reads them from on the desktop.
target_sources(fendra_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/BrowserRun.cpp)
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
target_link_options(fendra PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${font}@${font}")
set_target_properties(fendra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET fendra APPEND PROPERTY LINK_DEPENDS ${packed_assets})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
