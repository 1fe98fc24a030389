# zol_add_test(<name> SOURCES <files>... LIBS <targets>... [GUI] [XVFB] [TIMEOUT <s>])
# One QtTest executable registered with CTest. Tests run headless on the offscreen
# platform; XVFB runs the test under a private Xvfb server for the parts that need a real
# X server; such tests never start their servers at the same time.
function(zol_add_test name)
  cmake_parse_arguments(ARG "GUI;XVFB" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # Each test gets a home folder of its own, so the per-user data folder and settings a
  # window creates never reach the real home folder nor another test.
  zol_test_home(home ${name})
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND bash "${CMAKE_SOURCE_DIR}/tests/support/with_xvfb.sh" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1;HOME=${home}"
                                            RESOURCE_LOCK xserver)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# zol_test_home(<variable> <test name>): a fresh, empty home folder for one test, made anew at
# every configure run.
function(zol_test_home variable name)
  set(home "${CMAKE_BINARY_DIR}/testhome/${name}")
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${home}")
  set(${variable} "${home}" PARENT_SCOPE)
endfunction()
