# The Windows folder to copy: a ZIP (cmake --build --preset windows-cross --target package, or
# any Windows build's package target) that a student unpacks anywhere, a USB stick on a school
# computer included, and runs with run.cmd, with nothing to install or build. It holds
#   jaryo-windows/run.cmd         which finds bin\ and programs.tsv beside itself
#   jaryo-windows/programs.tsv    the registry, which run.cmd lists the programs from
#   jaryo-windows/README.txt      a few lines in Korean and English (cmake/windows_folder_readme.txt)
#   jaryo-windows/bin/NAME.exe    every program, stripped; each carries its runtimes (-static)
# Its contents are this file's install rules: a program of the folder joins it with one
# install(TARGETS ... RUNTIME DESTINATION bin) line here.
get_property(_jaryo_folder_programs GLOBAL PROPERTY JARYO_PROGRAMS)
install(TARGETS ${_jaryo_folder_programs} RUNTIME DESTINATION bin)
install(FILES "${PROJECT_SOURCE_DIR}/run.cmd" "${JARYO_PROGRAM_REGISTRY}" DESTINATION .)
# Notepad and the console read the README in UTF-8 with Windows' line ends.
configure_file("${CMAKE_CURRENT_LIST_DIR}/windows_folder_readme.txt" "${CMAKE_BINARY_DIR}/README.txt"
  @ONLY NEWLINE_STYLE CRLF)
install(FILES "${CMAKE_BINARY_DIR}/README.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME jaryo)
set(CPACK_PACKAGE_FILE_NAME jaryo-windows)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
include(CPack)

# The ZIP unpacked in a fresh folder, run as a student runs it: run.cmd list_edit under Wine.
if(BUILD_TESTING AND CMAKE_CROSSCOMPILING AND JARYO_WINEPREFIX)
  add_test(NAME windows_folder
    COMMAND "${CMAKE_COMMAND}" "-DWINE_RUN=${CMAKE_CURRENT_LIST_DIR}/wine_run.sh" "-DPREFIX=${JARYO_WINEPREFIX}"
      "-DCPACK_CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake" "-DWORK=${CMAKE_BINARY_DIR}/windows_folder_test"
      -P "${CMAKE_CURRENT_LIST_DIR}/windows_folder_test.cmake")
  set_tests_properties(windows_folder PROPERTIES LABELS windows TIMEOUT 300)
endif()
