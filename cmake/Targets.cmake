# Questions about the targets of the build, for the steps that work on all of them once every
# folder has been read (the CP949 copies, the drawing build).
include_guard(GLOBAL)

# Sets RESULT_VAR to TRUE when TARGET links jaryo_options, itself or through what it links.
function(_jaryo_links_options target result_var)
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
    if(library STREQUAL "jaryo_options")
      set(${result_var} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET "${library}" AND NOT library IN_LIST _jaryo_seen)
      get_target_property(imported "${library}" IMPORTED)
      if(NOT imported)
        _jaryo_links_options("${library}" links)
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
