# CP949 copies: how a compiler that writes every literal in UTF-8 (clang) still builds
# programs that print CP949. Included by Jaryo.cmake for such a compiler only.
#
# The build compiles a copy of each source instead of the source itself. The host tool
# jaryo_cp949_convert (cp949_convert.cpp, made first) writes the copy of lists/list_edit.cpp to
# cp949/lists/list_edit.cpp in the build folder, with the text of its narrow literals in CP949
# and a #line directive on top, so that messages, warnings and the debugger still name
# lists/list_edit.cpp and its lines. The headers of every folder are copied the same way into
# cp949/<folder>/, which comes first on the include path of the converted targets: there
# "stacks/linked_stack.h" is the converted header. Only the copies are compiled with
# -Wno-invalid-source-encoding, the warning clang gives for the CP949 bytes in their literals.
#
# Which targets: every target that links jaryo_cp949_literals, itself or through the modules it
# links, jaryo_add_program(), jaryo_add_test() and plain add_library() alike. They are known
# only when every folder has been read, so the conversion is set up at the end of the
# top-level CMakeLists.txt (the deferred call below). A copy is made again whenever its source
# changes.

set(JARYO_CP949_COPY_DIR "${CMAKE_BINARY_DIR}/cp949")
set(_jaryo_cmake_dir "${CMAKE_CURRENT_LIST_DIR}")

# The converter runs on the machine that builds. Built for the target otherwise, it is made
# with the host's compiler when the target is another machine (the browser build), at
# configure time, and again whenever its source changes.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(Iconv REQUIRED)  # glibc's own on Linux, libiconv on macOS
  add_executable(jaryo_cp949_convert "${CMAKE_CURRENT_LIST_DIR}/cp949_convert.cpp")
  target_link_libraries(jaryo_cp949_convert PRIVATE jaryo_base Iconv::Iconv)
  set(_jaryo_converter jaryo_cp949_convert)
else()
  find_program(JARYO_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(_jaryo_converter "${CMAKE_BINARY_DIR}/host/jaryo_cp949_convert")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_jaryo_cmake_dir}/cp949_convert.cpp")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/host")
  execute_process(
    COMMAND "${JARYO_HOST_CXX}" -std=c++20 -O2 "${_jaryo_cmake_dir}/cp949_convert.cpp" -o "${_jaryo_converter}"
    RESULT_VARIABLE built ERROR_VARIABLE log)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "The CP949 converter did not build with the host's ${JARYO_HOST_CXX}:\n${log}")
  endif()
endif()

# jaryo_cp949_check_copy(SOURCE COPY_VAR)
# For the configure-time check, before anything is built: makes the converter now and returns
# in COPY_VAR the path of the copy of SOURCE. Stops the configuration when either step fails.
function(jaryo_cp949_check_copy source copy_var)
  set(folder "${CMAKE_BINARY_DIR}/cp949_check")
  file(MAKE_DIRECTORY "${folder}")
  if(CMAKE_CROSSCOMPILING)
    set(tool "${_jaryo_converter}")  # made above, for the host
  else()
    set(tool "${folder}/jaryo_cp949_convert${CMAKE_EXECUTABLE_SUFFIX}")
    try_compile(built "${folder}/tool" "${_jaryo_cmake_dir}/cp949_convert.cpp"
      CXX_STANDARD 20
      LINK_LIBRARIES Iconv::Iconv
      OUTPUT_VARIABLE log
      COPY_FILE "${tool}")
    if(NOT built)
      message(FATAL_ERROR "The CP949 converter for ${CMAKE_CXX_COMPILER_ID} did not build:\n${log}")
    endif()
  endif()
  get_filename_component(name "${source}" NAME)
  execute_process(COMMAND "${tool}" "${source}" "${folder}/${name}"
    RESULT_VARIABLE converted ERROR_VARIABLE log)
  if(NOT converted EQUAL 0)
    message(FATAL_ERROR "The CP949 converter failed on ${source}:\n${log}")
  endif()
  set(${copy_var} "${folder}/${name}" PARENT_SCOPE)
endfunction()

# The copy of SOURCE (a path in the source tree, or a file the configuration wrote into the build
# folder): defines the command that makes it, once, and returns its path in COPY_VAR. OWNER_VAR
# gets the custom target that first asked for the copy and so makes it. A written file's copy goes
# to cp949/generated/, named from the build folder, wherever that folder lies.
function(_jaryo_cp949_copy source asked_by copy_var owner_var)
  cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE generated)
  if(generated)
    file(RELATIVE_PATH relative "${CMAKE_BINARY_DIR}" "${source}")
    set(copy "${JARYO_CP949_COPY_DIR}/generated/${relative}")
  else()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    set(copy "${JARYO_CP949_COPY_DIR}/${relative}")
  endif()
  get_property(owner GLOBAL PROPERTY "_jaryo_cp949_owner:${copy}")
  if(NOT owner)
    set(owner ${asked_by})
    set_property(GLOBAL PROPERTY "_jaryo_cp949_owner:${copy}" ${owner})
    get_filename_component(copy_folder "${copy}" DIRECTORY)
    add_custom_command(OUTPUT "${copy}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${copy_folder}"
      COMMAND ${_jaryo_converter} "${source}" "${copy}"
      DEPENDS "${source}" ${_jaryo_converter}
      COMMENT "Converting ${relative} to CP949"
      VERBATIM)
  endif()
  set(${copy_var} "${copy}" PARENT_SCOPE)
  set(${owner_var} ${owner} PARENT_SCOPE)
endfunction()

# Sets RESULT_VAR to TRUE when TARGET links jaryo_cp949_literals, itself or through what it links.
function(_jaryo_links_cp949_literals target result_var)
  set(${result_var} FALSE PARENT_SCOPE)
  list(APPEND _jaryo_seen ${target})  # seen by the nested calls: a cycle of modules ends here
  get_target_property(libraries ${target} INTERFACE_LINK_LIBRARIES)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    list(APPEND libraries ${own})
  endif()
  foreach(library IN LISTS libraries)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" library "${library}")  # a static module's private links
    if(library STREQUAL "jaryo_cp949_literals")
      set(${result_var} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET "${library}" AND NOT library IN_LIST _jaryo_seen)
      get_target_property(imported "${library}" IMPORTED)
      if(NOT imported)
        _jaryo_links_cp949_literals("${library}" links)
        if(links)
          set(${result_var} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# Every target defined in FOLDER and the folders below it, in TARGETS_VAR.
function(_jaryo_targets_below folder targets_var)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    _jaryo_targets_below("${subfolder}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${targets_var} ${targets} PARENT_SCOPE)
endfunction()

# Makes TARGET compile the copies of its C++ sources and find the converted headers first. The
# copies are made by the custom target TARGET_cp949, so that a source missing in one folder
# stops only the targets that name it.
function(_jaryo_compile_copies target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(compiled)
  set(copies)
  set(made_here)
  set(made_elsewhere)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" OUTPUT_VARIABLE path)
    # A source the configuration wrote (modules_together.cpp) includes the converted headers as
    # any other does, so it is converted too, also when the build folder lies outside the source
    # tree. A missing source stays as it is, for CMake to report as with any compiler.
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_tree)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" NORMALIZE in_build)
    if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT source MATCHES "\\$<" AND (in_tree OR in_build) AND EXISTS "${path}")
      _jaryo_cp949_copy("${path}" ${target}_cp949 copy owner)
      list(APPEND compiled "${copy}")
      list(APPEND copies "${copy}")
      if(owner STREQUAL "${target}_cp949")
        list(APPEND made_here "${copy}")
      else()
        list(APPEND made_elsewhere ${owner})  # a source that two targets compile
      endif()
    else()
      list(APPEND compiled "${source}")  # a header listed with the sources, a generated file
    endif()
  endforeach()
  add_custom_target(${target}_cp949 DEPENDS ${made_here})
  add_dependencies(${target}_cp949 jaryo_cp949_headers ${made_elsewhere})
  add_dependencies(${target} ${target}_cp949)

  set_property(TARGET ${target} PROPERTY SOURCES ${compiled})
  if(copies)
    set_source_files_properties(${copies} TARGET_DIRECTORY ${target}
      PROPERTIES GENERATED TRUE COMPILE_OPTIONS "${JARYO_CP949_FLAGS}")
  endif()
  target_include_directories(${target} BEFORE PRIVATE "${JARYO_CP949_COPY_DIR}")
endfunction()

# The deferred call: converts the headers and the sources of every target that links
# jaryo_cp949_literals, and adds the tests of the conversion itself.
function(_jaryo_use_cp949_copies)
  if(BUILD_TESTING)
    jaryo_add_test(cp949_copy_test "${_jaryo_cmake_dir}/cp949_copy_test.cpp" LABEL cmake)
    target_compile_definitions(cp949_copy_test PRIVATE
      "JARYO_COPY_TEST_SOURCE=\"${_jaryo_cmake_dir}/cp949_copy_test.cpp\"")
    add_test(NAME cp949_copy_reports_original_lines
      COMMAND "${CMAKE_COMMAND}"
        "-DFIXTURE=${_jaryo_cmake_dir}/line_fixture"
        "-DWORK=${CMAKE_BINARY_DIR}/line_fixture"
        "-DGENERATOR=${CMAKE_GENERATOR}"
        "-DCXX=${CMAKE_CXX_COMPILER}"
        -P "${_jaryo_cmake_dir}/line_fixture_test.cmake")
    set_tests_properties(cp949_copy_reports_original_lines PROPERTIES LABELS cmake TIMEOUT 300)
    # The converter itself, run on small sources. The test is compiled as it is, not from a
    # copy (it links no CP949 literals): its literals are the UTF-8 sources it converts.
    jaryo_add_test(cp949_convert_test "${_jaryo_cmake_dir}/cp949_convert_test.cpp" LABEL cmake UTF8)
    target_compile_definitions(cp949_convert_test PRIVATE
      "JARYO_CONVERT_TOOL=\"$<TARGET_FILE:jaryo_cp949_convert>\"")
    add_dependencies(cp949_convert_test jaryo_cp949_convert)
  endif()

  # Every header of every folder (the layout is one flat folder a subsystem).
  file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/*/*.h")
  set(header_copies)
  foreach(header IN LISTS headers)
    _jaryo_cp949_copy("${header}" jaryo_cp949_headers copy owner)
    list(APPEND header_copies "${copy}")
  endforeach()
  add_custom_target(jaryo_cp949_headers DEPENDS ${header_copies})

  _jaryo_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      _jaryo_links_cp949_literals(${target} links)
      if(links)
        _jaryo_compile_copies(${target})
      endif()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL _jaryo_use_cp949_copies)
