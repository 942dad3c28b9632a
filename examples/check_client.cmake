# What the client says and how it ends: each script of the table runs through
# CLIENT (with SERVER registered in a registration file under WORK, or with a
# registration file that does not exist) and must print exactly its standard
# output and its standard error and exit with its status.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(registered "${WORK}/registry.ini")
set(ENV{TESSARO_COM_REGISTRY} "${registered}")
execute_process(COMMAND "${CLIENT}" --register "${SERVER}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "registering ${SERVER} failed")
endif()

set(failed 0)
# check(NAME REGISTRY SCRIPT STDOUT STDERR STATUS): runs SCRIPT (its lines
# joined by ";") with the registration file REGISTRY.
function(check name registry script want_out want_err want_rc)
  set(ENV{TESSARO_COM_REGISTRY} "${registry}")
  string(REPLACE ";" "\n" script "${script}")
  file(WRITE "${WORK}/${name}.tsc" "${script}\n")
  execute_process(COMMAND "${CLIENT}" "${WORK}/${name}.tsc"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT out STREQUAL want_out OR NOT err STREQUAL want_err OR NOT rc STREQUAL want_rc)
    message(SEND_ERROR "${name}: exit ${rc} (expected ${want_rc})\n"
                       "--- standard output\n${out}--- expected\n${want_out}"
                       "--- standard error\n${err}--- expected\n${want_err}")
    set(failed 1 PARENT_SCOPE)
  endif()
endfunction()

set(parse "obj t = create tessaro_ao.Tessaro;call t.CreateInstance 0;put t.SqlText \"select a from b\"")

check(every_line_works "${registered}"
      "${parse};print t.PrettyPrint;print t.ErrorCount"
      "0\n0\n" "" 0)
check(failed_lines_go_to_standard_error "${registered}"
      "${parse};print t.ErrorCount;print t.NoSuchMember;print t.ErrorCount;bogus"
      "0\n0\n"
      "line 5: error 0x80020006: unknown member: t.NoSuchMember\nline 7: unknown command bogus\n" 1)
check(only_the_last_line_fails "${registered}"
      "${parse};put t.SqlText \"unterminated"
      "" "line 4: unterminated string\n" 1)
check(an_unregistered_class_names_the_registration_file "${WORK}/none.ini"
      "obj t = create tessaro_ao.Tessaro;print t.ErrorCount"
      ""
      "line 1: error 0x800401F3: cannot create tessaro_ao.Tessaro: not registered in ${WORK}/none.ini (register the server with tessaro_client --register LIBRARY)\nline 2: unknown object t\n"
      1)

if(failed)
  message(FATAL_ERROR "client checks failed")
endif()
