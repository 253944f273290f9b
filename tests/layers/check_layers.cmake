cmake_minimum_required(VERSION 3.25)

# Fails when a source file includes a header from a folder its own folder may not use. Run as
# cmake -DROOT=<repository> -P check_layers.cmake.
#
# The folders, each listed with the folders it may include (besides itself): the stand-in PC at
# the bottom, the module engine and the hosts on it, the reader's context above them, then the
# subsystems, the shell, and the programs.
set(allowed_platform "")
set(allowed_music platform)
set(allowed_host platform)
set(allowed_reader platform music)
set(allowed_book platform reader)
set(allowed_render platform reader book pictures)
set(allowed_pictures platform reader book render)
set(allowed_tools platform reader book render pictures)
set(allowed_shell platform music reader book render pictures tools)
set(allowed_authoring platform music host reader book render pictures tools shell)
set(programs app render/generators)
set(folders platform music host reader book render pictures tools shell authoring app)

# The folder a path (relative to the repository) belongs to: a program folder, or the first
# folder under src/, or authoring/.
function(folder_of path out)
  foreach(p ${programs})
    if(path MATCHES "^src/${p}/")
      set(${out} program PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(path MATCHES "^src/([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^authoring/")
    set(${out} authoring PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/authoring/*.h
     ${ROOT}/authoring/*.cpp)
set(faults "")
foreach(source ${sources})
  folder_of(${source} from)
  if(from STREQUAL "program" OR from STREQUAL "")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^#include \"[a-z_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" to "${line}")
    if(to STREQUAL from OR NOT to IN_LIST folders)
      continue()
    endif()
    if(NOT to IN_LIST allowed_${from})
      string(APPEND faults "  ${source}: ${line} (${from} may not include ${to})\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layering:\n${faults}")
endif()
