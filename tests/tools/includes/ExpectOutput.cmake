# Runs the include check from the repository root and passes when it exits with EXIT_CODE and prints
# exactly the text of EXPECTED (both streams, in order):
#   cmake -DCHECK=... -DTABLE=... -DROOT=... -DEXIT_CODE=1 -DEXPECTED=... -DSOURCE_DIR=... -P ExpectOutput.cmake
execute_process(COMMAND ${CHECK} ${TABLE} ${ROOT} WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE exit_code OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(READ ${SOURCE_DIR}/${EXPECTED} expected)
if(NOT exit_code STREQUAL EXIT_CODE OR NOT output STREQUAL expected)
  message(FATAL_ERROR "exit code ${exit_code} (expected ${EXIT_CODE}), printed:\n${output}\nexpected:\n${expected}")
endif()
