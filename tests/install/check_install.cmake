# Installs BUILD into WORK/prefix, then checks that a project that sees only
# that prefix builds and runs (the arguments are set in CMakeLists.txt).
# PHASE=build is a step of the build: it installs, and builds the consumer
# through the CMake package and through the pkg-config file. PHASE=run is the
# test: it runs what that step built, and the installed client with the
# installed server.
set(prefix "${WORK}/prefix")
set(consumer "${SOURCE}/examples/consumer")

# Runs the command; fails the step with its output unless it exits with 0.
# Its standard output is left in run_output.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

if(PHASE STREQUAL "build")
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  run("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}")

  # The package files name paths relative to themselves, nothing of the trees
  # they were made from.
  file(GLOB package_files "${prefix}/${LIBDIR}/cmake/Tessaro/*.cmake" "${prefix}/${LIBDIR}/pkgconfig/*.pc")
  if(NOT package_files)
    message(FATAL_ERROR "no package files under ${prefix}/${LIBDIR}")
  endif()
  foreach(file IN LISTS package_files)
    file(READ "${file}" text)
    foreach(tree "${BUILD}" "${SOURCE}")
      string(FIND "${text}" "${tree}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${file} names ${tree}")
      endif()
    endforeach()
  endforeach()

  # The consumer through the CMake package, which it must find in the prefix.
  set(launcher "")
  if(LAUNCHER)
    set(launcher "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}")
  endif()
  run("configuring the consumer" "${CMAKE_COMMAND}" -S "${consumer}" -B "${WORK}/consumer"
      -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
      "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" ${launcher}
      "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  file(STRINGS "${WORK}/consumer/CMakeCache.txt" package_dir REGEX "^Tessaro_DIR:")
  if(NOT package_dir MATCHES "=${prefix}/")
    message(FATAL_ERROR "the consumer found the package elsewhere: ${package_dir}")
  endif()
  run("building the consumer" "${CMAKE_COMMAND}" --build "${WORK}/consumer")

  # The same program through the pkg-config file: compiled (with the compiler
  # cache) and linked with the flags it gives.
  if(PKG_CONFIG)
    set(ENV{PKG_CONFIG_PATH} "${prefix}/${LIBDIR}/pkgconfig")
    run("pkg-config --cflags" "${PKG_CONFIG}" --cflags tessaro)
    separate_arguments(cflags UNIX_COMMAND "${run_output}")
    run("pkg-config --libs" "${PKG_CONFIG}" --libs tessaro)
    separate_arguments(libs UNIX_COMMAND "${run_output}")
    separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
    run("compiling the consumer with pkg-config" ${LAUNCHER} "${CXX}" ${cxx_flags} -std=c++20 ${cflags}
        -c "${consumer}/consumer.cpp" -o "${WORK}/consumer_pc.o")
    run("linking the consumer with pkg-config" "${CXX}" ${cxx_flags} "${WORK}/consumer_pc.o" ${libs}
        -o "${WORK}/consumer_pc")
  endif()
  return()
endif()

if(NOT EXISTS "${WORK}/consumer/tessaro_consumer")
  message(FATAL_ERROR "no consumer under ${WORK}: the build installs and builds it")
endif()

# The README shows the consumer's programs as they stand.
file(READ "${SOURCE}/README.md" readme)
foreach(shown consumer tables html report)
  file(READ "${consumer}/${shown}.cpp" program)
  string(FIND "${readme}" "```cpp\n${program}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not show examples/consumer/${shown}.cpp as it stands")
  endif()
endforeach()

run("the consumer" "${WORK}/consumer/tessaro_consumer")
set(output "${run_output}")
# SQL Server formats the text and reads the script's statements and error;
# every dialect reports its error count.
set(expected [=[
pretty-print: 0 errors
SELECT name,
       city
FROM   towns
WHERE  city = 'Zürich'
ORDER  BY name
parse: 1 errors
statement 1: type 2, TSelectSqlStatement, 0 errors
statement 2: type 2, TSelectSqlStatement, 1 errors
error 1: line 2, column 22, at ";"
]=])
string(REGEX REPLACE "^\n" "" expected "${expected}")
string(FIND "${output}" "${expected}" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "the consumer printed\n${output}\nnot beginning with\n${expected}")
endif()
string(REPLACE "," ";" dialects "${DIALECTS}")
foreach(dialect IN LISTS dialects)
  if(NOT output MATCHES "\n${dialect} \\(vendor [0-9]\\): [0-9]+ errors\n")
    message(FATAL_ERROR "no error count of ${dialect} in the consumer's output:\n${output}")
  endif()
endforeach()
if(NOT output MATCHES "\nmssql \\(vendor 0\\): 0 errors\n")
  message(FATAL_ERROR "SQL Server did not parse the text:\n${output}")
endif()

# A file in UTF-8 without a byte-order mark, already in the layout the
# formatter gives: the formatted file is the same bytes.
set(formatted "SELECT name,\r\n       city\r\nFROM   towns\r\nWHERE  city = 'Zürich café'\r\n")
file(WRITE "${WORK}/towns.sql" "${formatted}")
run("the consumer with a file" "${WORK}/consumer/tessaro_consumer" "${WORK}/towns.sql")
# (Read as bytes: a text read drops the CR of CR LF.)
file(READ "${WORK}/towns.sql.out" written HEX)
string(HEX "${formatted}" formatted)
if(NOT written STREQUAL formatted)
  message(FATAL_ERROR "towns.sql was formatted into the bytes\n${written}\nnot\n${formatted}")
endif()

# The tables, fields, joins and WHERE of each statement and of the queries
# nested in it: the sample (SQL Server), then one script read in every dialect.
run("the tables of the sample" "${WORK}/consumer/tessaro_tables")
set(expected [=[
statement 1: TSelectSqlStatement, 0 errors
  table orders alias o
  table customers alias c, join on o.customer_id = c.id
  field o.id: id from orders
  field c.name: name from customers
  field o.total * 2 as twice: total from orders
  where o.total > 100 and c.id in (Select customer_id From vip)
  nested TSelectSqlStatement
    table vip
    field customer_id: customer_id from vip
statement 2: TInsertSqlStatement, 0 errors
  table log
  field a: a from log
  nested TSelectSqlStatement
    table staging
    field x: x from staging
]=])
string(REGEX REPLACE "^\n" "" expected "${expected}")
if(NOT run_output STREQUAL expected)
  message(FATAL_ERROR "the tables of the sample were listed as\n${run_output}\nnot\n${expected}")
endif()
file(WRITE "${WORK}/emp.sql" "select e.name, d.dname, (select count(*) from bonus b where b.empno = e.empno) n
from emp e left outer join dept d on e.deptno = d.deptno
where e.sal > 1000;
update emp set sal = sal * 1.1 where deptno in (select deptno from dept where loc = 'X');
")
# (The star of COUNT(*) names a column of the table in some dialects, of
# none in others.)
set(expected [=[
statement 1: TSelectSqlStatement, 0 errors
  table emp alias e
  table dept alias d, left outer join on e.deptno = d.deptno
  field e.name: name from emp
  field d.dname: dname from dept
  field (Select count(* ) From bonus b Where b.empno = e.empno) n: a sub-query
  where e.sal > 1000
  nested TSelectSqlStatement
    table bonus alias b
    field count(* ): *
    where b.empno = e.empno
statement 2: TUpdateSqlStatement, 0 errors
  table emp
  field sal = sal * 1.1: sal from emp, sal from emp
  where deptno in (Select deptno From dept Where loc = 'X')
  nested TSelectSqlStatement
    table dept
    field deptno: deptno from dept
    where loc = 'X'
]=])
string(REGEX REPLACE "^\n" "" expected "${expected}")
foreach(dialect IN LISTS dialects)
  run("the tables of a ${dialect} script" "${WORK}/consumer/tessaro_tables" ${dialect} "${WORK}/emp.sql")
  string(REPLACE "count(* ): * from bonus\n" "count(* ): *\n" listed "${run_output}")
  if(NOT listed STREQUAL expected)
    message(FATAL_ERROR "the tables of the ${dialect} script were listed as\n${run_output}\nnot\n${expected}")
  endif()
endforeach()

# The README's HTML example: a fragment in the span wrapper, keywords by the
# default options.
run("the HTML example" "${WORK}/consumer/tessaro_html")
if(NOT run_output MATCHES "^<div><span style=\"font-family: Courier New; font-size: 10pt;\">\r?\n<span style=\"color: blue; \">SELECT</span>"
   OR NOT run_output MATCHES "</span></div>\r?\n$")
  message(FATAL_ERROR "the HTML example printed\n${run_output}")
endif()

# The README's report: statements with their tables and columns, no error,
# the layout of its options, and the HTML file with the same options.
file(REMOVE "${WORK}/report.html")
execute_process(COMMAND "${WORK}/consumer/tessaro_report" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE run_output ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the report failed (${rc}):\n${run_output}\n${err}")
endif()
set(expected [=[
statement 1 at line 1: TSelectSqlStatement, type 2
  tables: customers orders
  columns: name total customer_id id placed country
statement 2 at line 3: TUpdateSqlStatement, type 4
  tables: orders vip
  columns: total customer_id id
0 errors
select c.name
       ,SUM(o.total) as spent
from   customers c
       join orders o
           on o.customer_id = c.id
where  o.placed > '2024-01-01' and
       c.country = 'CH'
group  by c.name;

update orders
set    total = total * 0.9
where  customer_id in (select id
                       from   vip);
HTML written to report.html
]=])
string(REGEX REPLACE "^\n" "" expected "${expected}")
if(NOT run_output STREQUAL expected)
  message(FATAL_ERROR "the report of the sample was\n${run_output}\nnot\n${expected}")
endif()
file(READ "${WORK}/report.html" written)
if(NOT written MATCHES "^<div><span style=" OR NOT written MATCHES "<span style=\"color: blue; \">select</span>")
  message(FATAL_ERROR "report.html holds\n${written}")
endif()
# A script with errors: each statement's own, then all of them in the order
# they were found; the script keeps its layout.
file(WRITE "${WORK}/errors.sql" "select a from t;\nselect b from t where;\nfoo bar;\n")
run("the report of a script with errors" "${WORK}/consumer/tessaro_report" mysql "${WORK}/errors.sql")
foreach(line "statement 2 at line 2: TSelectSqlStatement, type 2\n  tables:\n  columns:\n  error at line 2, column 22: \";\"\n"
             "statement 3 at line 3: TUnknownSqlStatement, type 1\n"
             "2 errors\n  line 3, column 1, at \"foo\": Error when tokenlize\n  line 2, column 22, at \";\": "
             "\nselect a from t;\nselect b from t where;\nfoo bar;\nHTML written to ${WORK}/errors.sql.html\n")
  string(FIND "${run_output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report of errors.sql lacks\n${line}\nin\n${run_output}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/errors.sql.html")
  message(FATAL_ERROR "no errors.sql.html")
endif()

# The statements of each dialect decoded by the installed type and class headers.
run("the statement types" "${WORK}/consumer/tessaro_statement_types")
set(expected [=[
46 stMssqlIf TMssqlIfElse
49 stMssqlGo TMssqlGo
216 stMssqlExecute TMssqlExecute
5 stInsert TInsertSqlStatement
2 stSelect TSelectSqlStatement
257 stOracleCall T[A-Za-z]+
8 stSqlplusCommand TSqlplusCmdStatement
]=])
string(REGEX REPLACE "^\n" "^" expected "${expected}")
if(NOT run_output MATCHES "${expected}$")
  message(FATAL_ERROR "the statement types were read as\n${run_output}")
endif()

# The program built through the pkg-config file prints the same.
if(PKG_CONFIG)
  run("the consumer built with pkg-config" "${WORK}/consumer_pc")
  if(NOT run_output STREQUAL output)
    message(FATAL_ERROR "the pkg-config build printed\n${run_output}\nthe CMake build\n${output}")
  endif()
endif()

# The installed client registers the installed server and parses through it.
set(ENV{TESSARO_COM_REGISTRY} "${WORK}/registry.ini")
set(client "${prefix}/${BINDIR}/tessaro_client")
run("registering the server" "${client}" --register "${prefix}/${LIBDIR}/libtessaro_ao.so")
file(WRITE "${WORK}/parse.tsc" "obj t = create tessaro_ao.Tessaro
call t.CreateInstance 0
put t.SqlText \"select a from b\"
print t.PrettyPrint
print t.ErrorCount
print t.FormattedSqlText
")
run("the client" "${client}" "${WORK}/parse.tsc")
if(NOT run_output MATCHES "^0\n0\nSELECT a")
  message(FATAL_ERROR "the installed client and server printed:\n${run_output}")
endif()

# The README's client script, as it stands there, through the installed client.
string(REGEX MATCH "\n```\n(obj t = create tessaro_ao.Tessaro\ncall t.CreateInstance 2\n[^`]*)```\n" shown "${readme}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "README.md shows no client script for MySQL")
endif()
file(WRITE "${WORK}/readme.tsc" "${CMAKE_MATCH_1}")
run("the README's client script" "${client}" "${WORK}/readme.tsc")
string(REPLACE "\r" "" shown_output "${run_output}")
set(expected [=[
0
2
2
0
select a,
       b
from   t
where  c = 1;

update u
set    d = 2;
]=])
string(REGEX REPLACE "^\n" "" expected "${expected}")
if(NOT shown_output STREQUAL expected)
  message(FATAL_ERROR "the README's client script printed\n${run_output}\nnot\n${expected}")
endif()
