# tessaro_lexgen(<out-var> <rules.l>)
# Generates <stem>_tables.h and <stem>_tables.cpp from a scanner rules file into
# the current binary directory (tools/lexgen) and returns both paths in <out-var>.
# They are rebuilt when the rules file or the generator changes.
function(tessaro_lexgen out_var rules)
  get_filename_component(stem "${rules}" NAME_WE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}")
  set(gen_h "${out_dir}/${stem}_tables.h")
  set(gen_cpp "${out_dir}/${stem}_tables.cpp")
  set(generator "${CMAKE_SOURCE_DIR}/tools/lexgen/lexgen.py")
  add_custom_command(
    OUTPUT "${gen_h}" "${gen_cpp}"
    COMMAND "${Python3_EXECUTABLE}" "${generator}" "${rules}"
            --out-dir "${out_dir}" --stem "${stem}_tables"
            --report "${out_dir}/${stem}_tables.txt" --werror
    DEPENDS "${rules}" "${generator}"
    COMMENT "Generating the scanner tables of ${stem}"
    VERBATIM)
  # The generated source has its own #line directives and a using-directive:
  # keep it out of the unity batches.
  set_source_files_properties("${gen_cpp}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set(${out_var} "${gen_h}" "${gen_cpp}" PARENT_SCOPE)
endfunction()
