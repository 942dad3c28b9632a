# Run by `cmake --install`: copies the public headers and every header they
# include, directly or not, to <prefix>/<TESSARO_HEADER_DESTINATION>, keeping
# their paths under the source root. An include "x" is found as the compiler
# finds it: beside the including header, then under the source root; a header
# the build generates is found in the build tree's folder of the same path and
# lands beside the headers of that folder.
# Input: TESSARO_SOURCE_DIR, TESSARO_BINARY_DIR, TESSARO_HEADER_DESTINATION and
# TESSARO_PUBLIC_HEADERS (globs relative to the source root).
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# The file of a header path relative to the source root, in the sources or
# among the generated files; empty when it is neither.
function(tessaro_header_file path out)
  set(file "")
  foreach(root "${TESSARO_SOURCE_DIR}" "${TESSARO_BINARY_DIR}")
    if(EXISTS "${root}/${path}" AND NOT IS_DIRECTORY "${root}/${path}")
      set(file "${root}/${path}")
      break()
    endif()
  endforeach()
  set(${out} "${file}" PARENT_SCOPE)
endfunction()

set(pending "")
foreach(pattern IN LISTS TESSARO_PUBLIC_HEADERS)
  file(GLOB matches RELATIVE "${TESSARO_SOURCE_DIR}" "${TESSARO_SOURCE_DIR}/${pattern}")
  if(NOT matches)
    message(FATAL_ERROR "no public header matches ${pattern}")
  endif()
  list(APPEND pending ${matches})
endforeach()

set(headers "")
while(pending)
  list(POP_FRONT pending header)
  if(header IN_LIST headers)
    continue()
  endif()
  list(APPEND headers "${header}")
  tessaro_header_file("${header}" file)
  get_filename_component(dir "${header}" DIRECTORY)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
    set(found "")
    foreach(candidate "${dir}/${name}" "${name}")
      cmake_path(NORMAL_PATH candidate)
      string(REGEX REPLACE "^/" "" candidate "${candidate}")
      tessaro_header_file("${candidate}" candidate_file)
      if(candidate_file)
        set(found "${candidate}")
        break()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "${header} includes \"${name}\", found neither beside it nor under the source root")
    endif()
    list(APPEND pending "${found}")
  endforeach()
endwhile()

list(SORT headers)
foreach(header IN LISTS headers)
  tessaro_header_file("${header}" file)
  get_filename_component(dir "${header}" DIRECTORY)
  file(INSTALL "${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TESSARO_HEADER_DESTINATION}/${dir}")
endforeach()
cmake_policy(POP)
