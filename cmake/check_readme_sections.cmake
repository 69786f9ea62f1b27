# Checks that README.md and its translation (cmake -P, with README and TRANSLATION set) have the
# same sections in the same order: each heading of a section (## ...) has an anchor of its own
# just above it, <a id="NAME"></a> and a blank line (without it Markdown would read the heading
# as part of the anchor's HTML), the same in both files, so that a link to a section
# (#windows) finds it in either language and a section one of them lacks shows here.
cmake_minimum_required(VERSION 3.25)

# The anchors of the file PATH, in order, in the list named by RESULT_VAR; a heading without one
# stops the check.
function(read_sections path result_var)
  get_filename_component(name "${path}" NAME)
  file(STRINGS "${path}" lines ENCODING UTF-8)
  set(anchors "")
  set(previous "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      if(NOT previous MATCHES "^<a id=\"([a-z0-9-]+)\"></a>$")
        message(FATAL_ERROR "${name}: the heading \"${line}\" has no anchor <a id=\"...\"></a> just above it")
      endif()
      list(APPEND anchors "${CMAKE_MATCH_1}")
    endif()
    if(NOT line STREQUAL "")
      set(previous "${line}")
    endif()
  endforeach()
  set(${result_var} "${anchors}" PARENT_SCOPE)
endfunction()

read_sections("${README}" original)
read_sections("${TRANSLATION}" translated)
if(NOT original STREQUAL translated)
  get_filename_component(name "${TRANSLATION}" NAME)
  string(REPLACE ";" " " original "${original}")
  string(REPLACE ";" " " translated "${translated}")
  message(FATAL_ERROR "README.md and ${name} do not have the same sections:\n"
    "  README.md: ${original}\n  ${name}: ${translated}")
endif()
list(LENGTH original count)
message(STATUS "README.md and its translation have the same ${count} sections")
