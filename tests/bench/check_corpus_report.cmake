# Runs corpus_report (REPORT) on the scripts of DATA/<dialect> for each
# dialect below and checks its summary: a statement that no statement start
# took is never parsed, counted apart from those that reach a grammar, and the
# clean ones are counted of both.
# Each script holds one clean statement, one the split cannot start and one
# with a syntax error (Oracle's in the SQL inside a PL/SQL unit, which the
# driver's parse parses), listed with its first error. Oracle's unit has two
# errors (6:3 and 7:24): the listing names the first.
foreach(row "mysql|3:14 \\[;\\]" "mssql|3:22 \\[;\\]" "oracle|6:3 \\[COMMIT\\]")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 dialect)
  list(GET row 1 failure)
  execute_process(COMMAND "${REPORT}" --dialect ${dialect} --corpus "${DATA}/${dialect}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "corpus_report --dialect ${dialect} failed (${rc}):\n${out}\n${err}")
  endif()
  foreach(expected
      "three.sql:2:1 no statement start, never parsed \\| "
      "three.sql:${failure} "
      "scripts 1, statements 3, never parsed \\(no statement start\\) 1, reaching a grammar 2: parsed without error 1 \\(procedure calls without EXECUTE 0\\), failing 1\n"
      "parsed without error: 1 of 2 reaching a grammar \\(50.0%\\), 1 of all 3 \\(33.3%\\)\n")
    if(NOT out MATCHES "${expected}")
      message(FATAL_ERROR "corpus_report --dialect ${dialect} printed\n${out}\nwithout\n${expected}")
    endif()
  endforeach()
endforeach()
