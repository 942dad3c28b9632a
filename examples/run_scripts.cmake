# Runs each SCRIPTS/*.tsc through CLIENT with the server SERVER registered in a
# registration file of its own under WORK, from the scripts folder, and compares
# the output (standard output and standard error as they come) with the script's
# .out file. The client exits with 1 when a line failed (it wrote "line N: ..."),
# else with 0.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{TESSARO_COM_REGISTRY} "${WORK}/registry.ini")
execute_process(COMMAND "${CLIENT}" --register "${SERVER}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "registering ${SERVER} failed")
endif()
file(GLOB scripts "${SCRIPTS}/*.tsc")
set(failed 0)
foreach(script ${scripts})
  get_filename_component(stem "${script}" NAME_WE)
  execute_process(COMMAND "${CLIENT}" "${script}" WORKING_DIRECTORY "${SCRIPTS}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  # The registration file's folder, which a failed create names, is this run's.
  string(REPLACE "${WORK}" "<work>" out "${out}")
  file(WRITE "${WORK}/${stem}.out" "${out}")
  file(READ "${SCRIPTS}/${stem}.out" expected)
  set(expected_rc 0)
  if(expected MATCHES "(^|\n)line [0-9]+: ")
    set(expected_rc 1)
  endif()
  if(NOT rc EQUAL expected_rc OR NOT out STREQUAL expected)
    message(SEND_ERROR "${stem}: output differs (exit ${rc}, expected ${expected_rc})\n--- expected\n${expected}--- got\n${out}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "client scripts failed")
endif()
