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
