# Shared helpers for the folder libraries, their generated sources and their
# test binaries. Every helper names the target first:
#   tessaro_library(<target> [SOURCES extra...] [DEPENDS libs...])
#   tessaro_test(<target> [SHARDS n] [SOURCES extra...] [DEPENDS libs...])
#   tessaro_scanner(<target> <rules.l>)     scanner tables and actions (tools/lexgen)
#   tessaro_grammar(<target> <grammar.y>)   parse tables and actions (tools/yaccgen)
# The generators write into the calling folder's build folder; their outputs
# are rebuilt when the input or the generator changes.

set(TESSARO_WARNINGS -Wall -Wextra)
# The folder beside the project that holds the corpus; a build may name
# another (one without it shows the corpus and golden tests as skipped).
set(TESSARO_SHARED_DIR "${CMAKE_SOURCE_DIR}/../shared" CACHE PATH "Folder of the shared corpus")
set(TESSARO_TEST_DATA_DIR "${CMAKE_SOURCE_DIR}/tests/data")

# The dialects, each as <folder>:<Name>, in the order they are registered. A
# dialect's folder is dialects/<folder>, with the library tessaro_<folder> and
# the dialect object <Name>Dialect() declared in <folder>dialect.h; its tests
# are tests/<folder> and its corpus ../shared/corpus/<folder>. The folder loop,
# the dialect list of the binaries (dialects/dialectlist.cpp), the tests and
# the benchmarks all come from this list.
set(TESSARO_DIALECTS mssql:Mssql oracle:Oracle mysql:Mysql access:Msaccess db2:Db2)
set(TESSARO_DIALECT_FOLDERS "")
foreach(entry IN LISTS TESSARO_DIALECTS)
  string(REPLACE ":" ";" fields "${entry}")
  list(GET fields 0 folder)
  list(APPEND TESSARO_DIALECT_FOLDERS ${folder})
endforeach()
list(TRANSFORM TESSARO_DIALECT_FOLDERS PREPEND "tessaro_" OUTPUT_VARIABLE TESSARO_DIALECT_LIBRARIES)

# Warnings, the source root on the include path, unity batches.
function(tessaro_target_defaults target)
  target_compile_options(${target} PRIVATE ${TESSARO_WARNINGS})
  # Code built position-independent for the server library would otherwise
  # call each of its own non-inline functions through a symbol that another
  # library might replace, and GCC would inline none of them: the parse loop,
  # the node factory and the release walk are made of such calls.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  if(TESSARO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# A static library of every .cpp of the calling folder (not its subfolders)
# plus the extra sources.
function(tessaro_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${target} STATIC ${srcs} ${ARG_SOURCES})
  # Installed, the headers are under include/tessaro (cmake/TessaroInstall.cmake).
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>"
                                              "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>")
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(ARG_DEPENDS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  endif()
  tessaro_target_defaults(${target})
endfunction()

# One GoogleTest binary of every .cpp of the calling tests/<folder> plus the
# extra sources, registered with ctest: as one test, or with SHARDS n as n
# tests <target>.1 .. <target>.n that each run every n-th of its cases, so
# that a long binary runs on several cores. ALONE takes GoogleTest filter
# patterns of long cases: each pattern's cases run as a test of their own,
# <target>.alone.1 ..., started first, and the other tests leave them out.
# SHARED takes the filter patterns of the cases that read the folder beside
# the project (../shared: the corpus); they run as a test of their own,
# <target>.shared, that ctest shows as skipped when its cases skip for want of
# that folder (sharedtestutil.h), and the other tests leave them out. SHARED *
# says that every case of the binary reads it.
function(tessaro_test target)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPENDS;ALONE;SHARED" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${target} ${srcs} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests"
                                               "${CMAKE_CURRENT_BINARY_DIR}")
  target_compile_definitions(${target} PRIVATE
    TESSARO_SHARED_DIR="${TESSARO_SHARED_DIR}"
    TESSARO_TEST_DATA_DIR="${TESSARO_TEST_DATA_DIR}")
  tessaro_target_defaults(${target})
  # Test code is compiled at -O1, whatever the build type: optimising the large
  # test batches fully took most of a build, while without optimisation the
  # library's inline helpers the tests call stay calls and the suite ran at
  # twice its CPU time.
  target_compile_options(${target} PRIVATE -O1)
  # The ANSI code page follows the locale: the tests run under one, whatever the
  # developer's is, and set another where they need it.
  # GoogleTest prints this line when a case skipped (also with --gtest_brief).
  set(skipped "\\[  SKIPPED \\]")
  set(all_shared FALSE)
  if("*" IN_LIST ARG_SHARED)
    set(all_shared TRUE)
    set(ARG_SHARED)
  endif()
  set(rest)
  set(apart)
  if(ARG_ALONE)
    set(number 0)
    foreach(pattern IN LISTS ARG_ALONE)
      math(EXPR number "${number} + 1")
      add_test(NAME ${target}.alone.${number} COMMAND ${target} --gtest_brief=1 --gtest_filter=${pattern})
      set_tests_properties(${target}.alone.${number} PROPERTIES
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" ENVIRONMENT "LC_ALL=C.UTF-8" COST 100)
    endforeach()
    list(APPEND apart ${ARG_ALONE})
  endif()
  if(ARG_SHARED)
    list(JOIN ARG_SHARED ":" patterns)
    add_test(NAME ${target}.shared COMMAND ${target} --gtest_brief=1 --gtest_filter=${patterns})
    set_tests_properties(${target}.shared PROPERTIES
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" ENVIRONMENT "LC_ALL=C.UTF-8" COST 50
      SKIP_REGULAR_EXPRESSION "${skipped}")
    list(APPEND apart ${ARG_SHARED})
  endif()
  if(apart)
    list(JOIN apart ":" patterns)
    set(rest "--gtest_filter=-${patterns}")
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 ${rest})
    set_tests_properties(${target} PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
                                              ENVIRONMENT "LC_ALL=C.UTF-8")
    if(all_shared)
      set_tests_properties(${target} PROPERTIES SKIP_REGULAR_EXPRESSION "${skipped}")
    endif()
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    add_test(NAME ${target}.${number} COMMAND ${target} --gtest_brief=1 ${rest})
    set_tests_properties(${target}.${number} PROPERTIES
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      ENVIRONMENT "LC_ALL=C.UTF-8;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
      # The long binaries start first when ctest has no times of its own yet.
      COST 10)
    if(all_shared)
      set_tests_properties(${target}.${number} PROPERTIES SKIP_REGULAR_EXPRESSION "${skipped}")
    endif()
  endforeach()
endfunction()

# Generated sources carry their own #line directives (and the scanner source a
# using-directive): they are compiled outside the unity batches.
function(tessaro_add_generated target)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# <stem>_tables.h and <stem>_tables.cpp from a scanner rules file.
function(tessaro_scanner target rules)
  get_filename_component(stem "${rules}" NAME_WE)
  get_filename_component(rules "${rules}" ABSOLUTE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}")
  set(out "${out_dir}/${stem}_tables.h" "${out_dir}/${stem}_tables.cpp")
  set(generator "${CMAKE_SOURCE_DIR}/tools/lexgen/lexgen.py")
  add_custom_command(
    OUTPUT ${out}
    BYPRODUCTS "${out_dir}/${stem}_tables.txt"
    COMMAND Python3::Interpreter "${generator}" "${rules}"
            --out-dir "${out_dir}" --stem "${stem}_tables"
            --report "${out_dir}/${stem}_tables.txt" --werror
    DEPENDS "${rules}" "${generator}"
    COMMENT "lexgen ${stem}"
    VERBATIM)
  tessaro_add_generated(${target} ${out})
endfunction()

# <stem>_tables.cpp and <stem>_actions.cpp from a grammar; also rebuilt when a
# keyword table that the grammar reads changes. <stem>_index.cpp holds the
# lookup index of the tables' pairs, made by tools/yaccindex.
function(tessaro_grammar target grammar)
  get_filename_component(stem "${grammar}" NAME_WE)
  get_filename_component(grammar "${grammar}" ABSOLUTE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}")
  set(out "${out_dir}/${stem}_tables.cpp" "${out_dir}/${stem}_actions.cpp" "${out_dir}/${stem}.pairs")
  set(generator "${CMAKE_SOURCE_DIR}/tools/yaccgen/yaccgen.py")
  add_custom_command(
    OUTPUT ${out}
    BYPRODUCTS "${out_dir}/${stem}.report"
    COMMAND Python3::Interpreter "${generator}" "${grammar}"
            --out-dir "${out_dir}" --stem "${stem}"
            --bison "${BISON_EXECUTABLE}" --report "${out_dir}/${stem}.report"
            --depfile "${out_dir}/${stem}.d"
    DEPENDS "${grammar}" "${generator}"
    DEPFILE "${out_dir}/${stem}.d"
    COMMENT "yaccgen ${stem}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "yy_${stem}" namespace)
  add_custom_command(
    OUTPUT "${out_dir}/${stem}_index.cpp"
    COMMAND tessaro_yaccindex "${out_dir}/${stem}.pairs" "${out_dir}/${stem}_index.cpp" "${namespace}"
    DEPENDS "${out_dir}/${stem}.pairs" tessaro_yaccindex
    COMMENT "yaccindex ${stem}"
    VERBATIM)
  tessaro_add_generated(${target} "${out_dir}/${stem}_tables.cpp" "${out_dir}/${stem}_actions.cpp"
                        "${out_dir}/${stem}_index.cpp")
endfunction()
