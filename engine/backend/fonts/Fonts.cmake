# The interface's two faces, taken from Debian's font packages and cut down at build time to the
# characters the game's texts use (subset-fonts.py), into the build folder's fonts/ with the licence
# of each: League Spartan for titles, banners and big numbers, Quicksand for everything else. Both
# are under the SIL Open Font License, which lets them be bundled with the game. They are the host's
# files, also in a cross build, which would otherwise look for them in its own root.
#
# The target fendra_fonts makes them; its properties FONT_DIR, FONT_FILES and LICENCE_FILES name the
# folder and what it holds, for a package to carry, and DISPLAY_FONT_NAME and TEXT_FONT_NAME the files
# of each face.
find_file(FENDRA_DISPLAY_FONT_SOURCE LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(FENDRA_TEXT_FONT_SOURCE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(FENDRA_DISPLAY_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-league-spartan
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(FENDRA_TEXT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Debian's fonttools belongs to Debian's Python, whichever python3 comes first on the PATH.
find_program(FENDRA_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
execute_process(COMMAND ${FENDRA_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE fonttools_missing
  OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
  message(FATAL_ERROR "${FENDRA_FONT_PYTHON} cannot import fontTools: install Debian's fonttools (scripts/install-deps.sh)")
endif()

set(FENDRA_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(FENDRA_DISPLAY_FONT_NAME Display.otf)
set(FENDRA_TEXT_FONT_NAME Text.ttf)
set(FENDRA_FONT_FILES ${FENDRA_FONT_DIR}/${FENDRA_DISPLAY_FONT_NAME} ${FENDRA_FONT_DIR}/${FENDRA_TEXT_FONT_NAME})
set(FENDRA_FONT_LICENCES ${FENDRA_FONT_DIR}/LeagueSpartan-LICENCE.txt ${FENDRA_FONT_DIR}/Quicksand-LICENCE.txt)

# Where the game's texts are written: its code and its assets.
set(text_folders ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/framework
  ${PROJECT_SOURCE_DIR}/game)
set(text_globs)
foreach(folder IN LISTS text_folders)
  list(APPEND text_globs ${folder}/*.cpp ${folder}/*.h ${folder}/*.json)
endforeach()
file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${text_globs})

set(subset_script ${CMAKE_CURRENT_LIST_DIR}/subset-fonts.py)
add_custom_command(
  OUTPUT ${FENDRA_FONT_FILES} ${FENDRA_FONT_LICENCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FENDRA_FONT_DIR}
  COMMAND ${FENDRA_FONT_PYTHON} ${subset_script} --texts ${text_folders}
          --font ${FENDRA_DISPLAY_FONT_SOURCE} ${FENDRA_FONT_DIR}/${FENDRA_DISPLAY_FONT_NAME}
          --font ${FENDRA_TEXT_FONT_SOURCE} ${FENDRA_FONT_DIR}/${FENDRA_TEXT_FONT_NAME}
  COMMAND ${CMAKE_COMMAND} -E copy ${FENDRA_DISPLAY_FONT_LICENCE} ${FENDRA_FONT_DIR}/LeagueSpartan-LICENCE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${FENDRA_TEXT_FONT_LICENCE} ${FENDRA_FONT_DIR}/Quicksand-LICENCE.txt
  DEPENDS ${subset_script} ${FENDRA_DISPLAY_FONT_SOURCE} ${FENDRA_TEXT_FONT_SOURCE} ${FENDRA_DISPLAY_FONT_LICENCE}
          ${FENDRA_TEXT_FONT_LICENCE} ${texts}
  COMMENT "Cutting the fonts down to the game's characters"
  VERBATIM)
add_custom_target(fendra_fonts ALL DEPENDS ${FENDRA_FONT_FILES} ${FENDRA_FONT_LICENCES})
set_target_properties(fendra_fonts PROPERTIES FONT_DIR ${FENDRA_FONT_DIR} FONT_FILES "${FENDRA_FONT_FILES}"
  LICENCE_FILES "${FENDRA_FONT_LICENCES}" DISPLAY_FONT_NAME ${FENDRA_DISPLAY_FONT_NAME}
  TEXT_FONT_NAME ${FENDRA_TEXT_FONT_NAME})
