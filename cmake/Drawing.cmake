# The drawing build: bin/draw/NAME beside each bin/NAME, for the pictures of ./run --draw.
# Included by Jaryo.cmake.
#
# The drawing build of a program compiles the same sources with JARYO_DRAWING defined and
# links the picture runtime (pictures/); each module it links is compiled again the same way,
# as its drawing twin MODULE_draw. The programs' own targets and modules are left exactly as
# they are: nothing of the drawing reaches bin/NAME.
#
# The twins are made once every folder has been read (the deferred call below, scheduled
# before the CP949 copies' own, so that with clang the twins compile converted copies too):
# a module's links are complete only then.

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

if(UNIX)
  set(_jaryo_drawings_default ON)
else()
  set(_jaryo_drawings_default OFF)  # the picture runtime needs iconv and a POSIX C library
endif()
option(JARYO_DRAWINGS "Build the drawing builds (bin/draw/NAME) for ./run --draw" ${_jaryo_drawings_default})

# The twin of a library, or the library itself when it has none (the options, imported ones).
function(_jaryo_drawing_name library name_var)
  set(${name_var} "${library}" PARENT_SCOPE)
  if(TARGET "${library}")
    get_property(is_module GLOBAL PROPERTY "_jaryo_drawing_module:${library}")
    if(is_module)
      set(${name_var} "${library}_draw" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# LIBRARIES with each module replaced by its twin, in RESULT_VAR.
function(_jaryo_drawing_links libraries result_var)
  set(result)
  foreach(library IN LISTS libraries)
    if(library MATCHES "^\\$<LINK_ONLY:(.+)>$")
      _jaryo_drawing_name("${CMAKE_MATCH_1}" twin)
      list(APPEND result "$<LINK_ONLY:${twin}>")
    else()
      _jaryo_drawing_name("${library}" twin)
      list(APPEND result "${twin}")
    endif()
  endforeach()
  set(${result_var} ${result} PARENT_SCOPE)
endfunction()

# Copies what TARGET is built with (sources aside) onto its drawing twin DRAW.
function(_jaryo_copy_build target draw)
  get_target_property(type ${target} TYPE)
  set(properties INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND properties INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links)
      _jaryo_drawing_links("${links}" links)
      set_property(TARGET ${draw} PROPERTY LINK_LIBRARIES ${links})
    endif()
  endif()
  foreach(property IN LISTS properties)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${draw} PROPERTY ${property} ${value})
    endif()
  endforeach()
  get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  if(links)
    _jaryo_drawing_links("${links}" links)
    set_property(TARGET ${draw} PROPERTY INTERFACE_LINK_LIBRARIES ${links})
  endif()
endfunction()

# The sources of TARGET as absolute paths, in SOURCES_VAR.
function(_jaryo_absolute_sources target sources_var)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(result)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" OUTPUT_VARIABLE path)
    list(APPEND result "${path}")
  endforeach()
  set(${sources_var} ${result} PARENT_SCOPE)
endfunction()

# The deferred call: a twin for every module, then draw_NAME (bin/draw/NAME) for every program.
function(_jaryo_make_drawing_builds)
  _jaryo_targets_below("${PROJECT_SOURCE_DIR}" targets)
  set(modules)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(type MATCHES "^(STATIC_LIBRARY|INTERFACE_LIBRARY)$" AND NOT imported AND NOT target MATCHES "^jaryo_(options|warnings|drawing|pictures)$")
      _jaryo_links_options(${target} links)
      if(links)
        list(APPEND modules ${target})
        set_property(GLOBAL PROPERTY "_jaryo_drawing_module:${target}" TRUE)
      endif()
    endif()
  endforeach()
  foreach(module IN LISTS modules)
    get_target_property(type ${module} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      add_library(${module}_draw INTERFACE)
      _jaryo_copy_build(${module} ${module}_draw)
      target_link_libraries(${module}_draw INTERFACE jaryo_drawing)
    else()
      _jaryo_absolute_sources(${module} sources)
      add_library(${module}_draw STATIC ${sources})
      _jaryo_copy_build(${module} ${module}_draw)
      target_link_libraries(${module}_draw PUBLIC jaryo_drawing)
    endif()
  endforeach()
  get_property(programs GLOBAL PROPERTY JARYO_PROGRAMS)
  foreach(program IN LISTS programs)
    _jaryo_absolute_sources(${program} sources)
    add_executable(draw_${program} ${sources})
    _jaryo_copy_build(${program} draw_${program})
    target_link_libraries(draw_${program} PRIVATE jaryo_drawing)
    set_target_properties(draw_${program} PROPERTIES
      OUTPUT_NAME ${program}
      RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin/draw$<0:>")
  endforeach()
endfunction()

if(JARYO_DRAWINGS)
  # Every target of the drawing build links jaryo_drawing: JARYO_DRAWING and the runtime.
  add_library(jaryo_drawing INTERFACE)
  target_compile_definitions(jaryo_drawing INTERFACE JARYO_DRAWING)
  target_link_libraries(jaryo_drawing INTERFACE jaryo_pictures)
  cmake_language(DEFER CALL _jaryo_make_drawing_builds)
endif()
