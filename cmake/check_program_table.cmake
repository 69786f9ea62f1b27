# Checks that the table of programs in a README (cmake -P, with README and REGISTRY set) lists
# the programs of the registry (programs.tsv of the build folder) in the same order, each with
# its folder and the same summary: the English one (field 4 of the registry) unless
# -DSUMMARY=summary_ko asks for the Korean one (field 5), which README.ko.md's table holds. Both
# READMEs list every program, so that a reader of either finds the same programs.
cmake_minimum_required(VERSION 3.25)
get_filename_component(readme_name "${README}" NAME)
if(NOT DEFINED SUMMARY OR SUMMARY STREQUAL "summary")
  set(summary_field 4)
elseif(SUMMARY STREQUAL "summary_ko")
  set(summary_field 5)
else()
  message(FATAL_ERROR "SUMMARY is summary or summary_ko, not ${SUMMARY}")
endif()
file(STRINGS "${README}" readme_lines ENCODING UTF-8 REGEX "^\\| `[a-z0-9_]+` \\|")
set(readme "")
foreach(line IN LISTS readme_lines)
  if(NOT line MATCHES "^\\| `([a-z0-9_]+)` \\| ([a-z]+) \\| (.*) \\|$")
    message(FATAL_ERROR "${readme_name}: a row of the program table is not `name` | folder | summary:\n${line}")
  endif()
  list(APPEND readme "${CMAKE_MATCH_1}\t${CMAKE_MATCH_2}\t${CMAKE_MATCH_3}")
endforeach()

# Each line of the registry as name, folder and the summary asked for.
file(STRINGS "${REGISTRY}" registry_lines ENCODING UTF-8)
set(registry "")
foreach(line IN LISTS registry_lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 folder)
  math(EXPR index "${summary_field} - 1")
  list(GET fields ${index} summary)
  list(APPEND registry "${name}\t${folder}\t${summary}")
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

if(NOT readme STREQUAL registry)
  set(report "")
  report_rows_missing(registry readme "missing from ${readme_name} or different there" report)
  report_rows_missing(readme registry "in ${readme_name} but not in the registry" report)
  if(report STREQUAL "")
    set(report "  the same rows, in another order\n")
  endif()
  message(FATAL_ERROR "${readme_name}'s program table (${readme_count} rows) differs from "
    "${REGISTRY} (${registry_count} programs, from the jaryo_add_program() lines):\n${report}")
endif()
message(STATUS "${readme_name} lists the ${registry_count} programs of the registry")
