# vexo_add_gtest(NAME SOURCES a.cpp b.cpp LIBS x y [QT])
# One test executable per module; each test case becomes a ctest entry.
# QT: the test needs a QApplication on the offscreen platform.
function(vexo_add_gtest name)
  if(NOT VEXO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Beside its tests, not among the programs in bin/.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # The source and build folders reach the test through testsupport's
  # environment object (VEXO_SOURCE_DIR, VEXO_BINARY_DIR).
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vexo_test_environment
    GTest::gtest GTest::gmock Threads::Threads)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test vexo_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(labels unit ${ARG_LABELS})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES
      LABELS "${labels}"
      TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vexo_install_library(TARGET): one of the console's private shared libraries,
# installed without the development link; the libraries find each other in
# their own folder.
function(vexo_install_library target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} LIBRARY DESTINATION ${VEXO_INSTALL_LIBDIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    NAMELINK_SKIP)
endfunction()

# The release's version, from project() alone: the programs' --version, the
# manual pages and the Debian package all take it from here.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/vexo/version.h
  @ONLY)
add_library(vexo_version INTERFACE)
target_include_directories(vexo_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
