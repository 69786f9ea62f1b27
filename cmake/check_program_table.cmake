# Checks that the table of programs in README.md (cmake -P, with README and REGISTRY set) lists
# the programs of the registry (programs.tsv of the build folder) in the same order, each with
# its folder and the same summary. With -DSUMMARIES=OFF (a translated README, whose summaries
# are its own) the names and folders alone are compared, and a program the translation does not
# list yet is allowed: a new program needs only README.md's row, and the translation follows
# when its translator gets to it. Every row it has must still name a program, in course order.
cmake_minimum_required(VERSION 3.25)
get_filename_component(readme_name "${README}" NAME)
if(NOT DEFINED SUMMARIES)
  set(SUMMARIES ON)
endif()
file(STRINGS "${README}" readme_lines ENCODING UTF-8 REGEX "^\\| `[a-z0-9_]+` \\|")
set(readme "")
foreach(line IN LISTS readme_lines)
  if(NOT line MATCHES "^\\| `([a-z0-9_]+)` \\| ([a-z]+) \\| (.*) \\|$")
    message(FATAL_ERROR "${readme_name}: a row of the program table is not `name` | folder | summary:\n${line}")
  endif()
  if(SUMMARIES)
    list(APPEND readme "${CMAKE_MATCH_1}\t${CMAKE_MATCH_2}\t${CMAKE_MATCH_3}")
  else()
    list(APPEND readme "${CMAKE_MATCH_1}\t${CMAKE_MATCH_2}")
  endif()
endforeach()

file(STRINGS "${REGISTRY}" registry_lines)
set(registry "")
foreach(line IN LISTS registry_lines)
  if(SUMMARIES)
    string(REGEX REPLACE "^([^\t]*)\t([^\t]*)\t[^\t]*\t(.*)$" "\\1\t\\2\t\\3" row "${line}")
  else()
    string(REGEX REPLACE "^([^\t]*)\t([^\t]*)\t.*$" "\\1\t\\2" row "${line}")
  endif()
  list(APPEND registry "${row}")
endforeach()

list(LENGTH readme readme_count)
list(LENGTH registry registry_count)

# Appends to REPORT_VAR a line "  WHAT: row" for each row of ROWS that OTHER lacks.
function(report_rows_missing rows other what report_var)
  set(report "${${report_var}}")
  foreach(row IN LISTS ${rows})
    if(NOT row IN_LIST ${other})
      string(REPLACE "\t" " | " shown "${row}")
      string(APPEND report "  ${what}: ${shown}\n")
    endif()
  endforeach()
  set(${report_var} "${report}" PARENT_SCOPE)
endfunction()

if(NOT SUMMARIES)
  # The translated table must be the registry with some rows left out, never with others.
  set(position 0)
  foreach(row IN LISTS readme)
    list(FIND registry "${row}" found)
    if(found LESS position)
      string(REPLACE "\t" " | " shown "${row}")
      message(FATAL_ERROR "${readme_name}'s program table has a row that is not in the registry, "
        "or not in course order: ${shown} (${REGISTRY})")
    endif()
    math(EXPR position "${found} + 1")
  endforeach()
  message(STATUS "${readme_name} lists ${readme_count} of the ${registry_count} programs of the registry")
  return()
endif()

if(NOT readme STREQUAL registry)
  set(report "")
  report_rows_missing(registry readme "missing from README.md or different there" report)
  report_rows_missing(readme registry "in README.md but not in the registry" report)
  if(report STREQUAL "")
    set(report "  the same rows, in another order\n")
  endif()
  message(FATAL_ERROR "${readme_name}'s program table (${readme_count} rows) differs from "
    "${REGISTRY} (${registry_count} programs, from the jaryo_add_program() lines):\n${report}")
endif()
message(STATUS "${readme_name} lists the ${registry_count} programs of the registry")
