# Wine for a Windows build made on Linux (toolchain cmake/windows-cross.cmake), which runs the
# configure-time check, the tests and the programs under Wine (cmake/wine_run.sh).
#
# The prefix, Wine's Windows installation, is made here, once, before anything runs in it:
# otherwise the first program run would make it, and Wine's messages about it would mix with
# that program's output.
if(NOT EXISTS "${JARYO_WINEPREFIX}/system.reg")
  message(STATUS "Making the Wine prefix ${JARYO_WINEPREFIX} (once; about 20 seconds)")
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
    RESULT_VARIABLE _jaryo_wine_made OUTPUT_VARIABLE _jaryo_wine_log ERROR_VARIABLE _jaryo_wine_log)
  if(NOT _jaryo_wine_made EQUAL 0 OR NOT EXISTS "${JARYO_WINEPREFIX}/system.reg")
    message(FATAL_ERROR "Wine could not make its prefix ${JARYO_WINEPREFIX}:\n${_jaryo_wine_log}")
  endif()
endif()

# run.cmd under Wine, with this build's programs as its prebuilt program folder.
if(BUILD_TESTING)
  add_test(NAME run_cmd
    COMMAND "${CMAKE_COMMAND}" "-DWINE_RUN=${CMAKE_CURRENT_LIST_DIR}/wine_run.sh" "-DPREFIX=${JARYO_WINEPREFIX}"
      "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DBIN=${CMAKE_BINARY_DIR}/bin" "-DWORK=${CMAKE_BINARY_DIR}/run_cmd_test"
      -P "${CMAKE_CURRENT_LIST_DIR}/run_cmd_test.cmake")
  set_tests_properties(run_cmd PROPERTIES LABELS windows TIMEOUT 300)
endif()
