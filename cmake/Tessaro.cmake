# Shared helpers for the folder libraries and their test binaries.

set(TESSARO_WARNINGS -Wall -Wextra)
set(TESSARO_SHARED_DIR "${CMAKE_SOURCE_DIR}/../shared")
set(TESSARO_TEST_DATA_DIR "${CMAKE_SOURCE_DIR}/tests/data")

# tessaro_library(<target> [SOURCES extra...] [DEPENDS libs...])
# Builds every .cpp of the calling folder (not its subfolders) plus any extra
# (for example generated) sources into a static library.
function(tessaro_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${target} STATIC ${srcs} ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
  target_compile_options(${target} PRIVATE ${TESSARO_WARNINGS})
  if(ARG_DEPENDS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  endif()
  if(TESSARO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# tessaro_test(<name> DEPENDS libs...)
# One GoogleTest binary from every .cpp of tests/<folder>, registered with ctest.
function(tessaro_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${srcs} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${TESSARO_WARNINGS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    TESSARO_SHARED_DIR="${TESSARO_SHARED_DIR}"
    TESSARO_TEST_DATA_DIR="${TESSARO_TEST_DATA_DIR}")
  if(TESSARO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# tessaro_yacc(<var> <grammar.y>)
# Generates <stem>_tables.cpp and <stem>_actions.cpp from a grammar with
# tools/yaccgen into the current build folder and appends them to <var>.
# Rebuilt when the grammar, a keyword table it reads or the generator changes.
function(tessaro_yacc var grammar)
  get_filename_component(stem "${grammar}" NAME_WE)
  get_filename_component(gpath "${grammar}" ABSOLUTE)
  set(gen "${CMAKE_SOURCE_DIR}/tools/yaccgen/yaccgen.py")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${stem}_tables.cpp"
          "${CMAKE_CURRENT_BINARY_DIR}/${stem}_actions.cpp")
  add_custom_command(
    OUTPUT ${out}
    BYPRODUCTS "${CMAKE_CURRENT_BINARY_DIR}/${stem}.report"
    COMMAND Python3::Interpreter "${gen}" "${gpath}"
            --out-dir "${CMAKE_CURRENT_BINARY_DIR}" --stem "${stem}"
            --bison "${BISON_EXECUTABLE}" --report "${CMAKE_CURRENT_BINARY_DIR}/${stem}.report"
            --depfile "${CMAKE_CURRENT_BINARY_DIR}/${stem}.d"
    DEPENDS "${gpath}" "${gen}"
    DEPFILE "${CMAKE_CURRENT_BINARY_DIR}/${stem}.d"
    COMMENT "yaccgen ${stem}"
    VERBATIM)
  # Large generated sources with their own #line directives: compiled alone.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set(${var} ${${var}} ${out} PARENT_SCOPE)
endfunction()
