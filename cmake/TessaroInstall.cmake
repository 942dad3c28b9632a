# What `cmake --install <build> --prefix P` puts under P:
#   include/tessaro/          the public headers (below) and every header they
#                             include, in the source tree's layout, with the
#                             generated ones beside the headers of their folder
#   lib/                      the static libraries, libtessaro_com.so and the
#                             automation server libtessaro_ao.so
#   lib/tessaro/              the dialect list's object file
#   bin/tessaro_client        the scripted automation client
#   lib/cmake/Tessaro/        the CMake package: Tessaro::tessaro (the dialect
#                             list, linked as objects so that it registers every
#                             dialect, with the libraries it needs), Tessaro::tessaro_ao
#                             (the server and its type-library description,
#                             com/tessaro_ao.h), a version file
#   lib/pkgconfig/tessaro.pc  the same C++ library for builds without CMake
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TESSARO_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/tessaro")
set(TESSARO_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Tessaro")
set(TESSARO_INSTALL_OBJECTDIR "${CMAKE_INSTALL_LIBDIR}/tessaro")

# The headers a client includes: the driver, the dialect list, the statement
# model, the nodes, the type-library description, and what a client needs to read
# the statements a dialect returns: its statement types (<d>stmttypes.h) and the
# headers of its statement classes (*stmts.h, and oraclecall.h) and node classes
# (*nodes.h) (globs under the source root).
set(TESSARO_PUBLIC_HEADERS core/tessaro.h dialects/dialectlist.h nodes/*.h statements/*.h
                           statements/common/*.h com/tessaro_ao.h
                           dialects/*/*stmttypes.h dialects/*/*stmts.h dialects/*/*nodes.h
                           dialects/oracle/oraclecall.h)
install(CODE "
  set(TESSARO_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
  set(TESSARO_BINARY_DIR \"${CMAKE_BINARY_DIR}\")
  set(TESSARO_HEADER_DESTINATION \"${TESSARO_INSTALL_INCLUDEDIR}\")
  set(TESSARO_PUBLIC_HEADERS \"${TESSARO_PUBLIC_HEADERS}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/TessaroInstallHeaders.cmake\")")

# The server and the client find libtessaro_com.so beside the server.
file(RELATIVE_PATH bin_to_lib "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_LIBDIR}")
set_target_properties(tessaro_ao PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(tessaro_client PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
# A client of the server calls it through the component-object runtime.
target_link_libraries(tessaro_ao INTERFACE tessaro_com)
set_target_properties(tessaro_dialects PROPERTIES EXPORT_NAME tessaro)

# The static libraries of the C++ library.
set(TESSARO_LIBRARIES tessaro_platform tessaro_core tessaro_nodes tessaro_statements
                      ${TESSARO_DIALECT_LIBRARIES})
install(TARGETS ${TESSARO_LIBRARIES} tessaro_dialects tessaro_com tessaro_ao
  EXPORT TessaroTargets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  OBJECTS DESTINATION "${TESSARO_INSTALL_OBJECTDIR}"
  INCLUDES DESTINATION "${TESSARO_INSTALL_INCLUDEDIR}")
install(TARGETS tessaro_client RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(EXPORT TessaroTargets NAMESPACE Tessaro:: DESTINATION "${TESSARO_INSTALL_CMAKEDIR}")
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/TessaroConfig.cmake.in"
  "${CMAKE_BINARY_DIR}/package/TessaroConfig.cmake"
  INSTALL_DESTINATION "${TESSARO_INSTALL_CMAKEDIR}")
write_basic_package_version_file("${CMAKE_BINARY_DIR}/package/TessaroConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_BINARY_DIR}/package/TessaroConfig.cmake"
              "${CMAKE_BINARY_DIR}/package/TessaroConfigVersion.cmake"
        DESTINATION "${TESSARO_INSTALL_CMAKEDIR}")

# pkg-config: the prefix relative to the file's own folder, so that the
# installed tree can move; the dialect list's object where the install above
# puts it (objects-<config>/<target>/<source>.o); the libraries in one group,
# so that their order does not matter.
set(pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH pc_to_prefix "/${pc_dir}" "/")
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
set(pc_dialect_list "\${libdir}/tessaro/objects-$<CONFIG>/tessaro_dialects/$<PATH:GET_FILENAME,$<TARGET_OBJECTS:tessaro_dialects>>")
list(TRANSFORM TESSARO_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE pc_libraries)
list(JOIN pc_libraries " " pc_libraries)
configure_file("${CMAKE_CURRENT_LIST_DIR}/tessaro.pc.in" "${CMAKE_BINARY_DIR}/package/tessaro.pc.in" @ONLY)
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/package/$<CONFIG>/tessaro.pc"
              INPUT "${CMAKE_BINARY_DIR}/package/tessaro.pc.in")
install(FILES "${CMAKE_BINARY_DIR}/package/$<CONFIG>/tessaro.pc" DESTINATION "${pc_dir}")
