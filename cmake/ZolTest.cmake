# zol_add_test(<name> SOURCES <files>... LIBS <targets>... [GUI] [XVFB] [TIMEOUT <s>])
# One QtTest executable registered with CTest. Tests run headless on the offscreen
# platform; XVFB runs the test under a private Xvfb server for the parts that need a real
# X server; such tests never start their servers at the same time.
function(zol_add_test name)
  cmake_parse_arguments(ARG "GUI;XVFB" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  zol_links(window zol_forms ${ARG_LIBS})
  if(window AND NOT ZOL_WINDOW_TESTS)
    # Built only on request and not run: its folder may still name it (add_dependencies).
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(${name} PRIVATE ${ZOL_TEST_COMPILE_OPTIONS})
  zol_test_pch(${name} ${ARG_LIBS})
  # Window tests build the full window many times (with the Conf tab's twenty register pages
  # some 6,000 widgets); under the sanitizers on a loaded machine that takes minutes.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 240)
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

# zol_test_pch(<test> <libraries>...): the test compiles with precompiled QtTest and Qt
# headers, shared by all tests that see the same Qt modules. QtTest's headers choose what they
# declare by the modules' macros (QT_WIDGETS_LIB, QT_GUI_LIB, QT_NETWORK_LIB), so one set of
# headers is made per combination of them. Tests of the full or the customer window also share
# the window class and its form, most of what such a test would parse.
function(zol_test_pch name)
  zol_qt_modules(modules ${ARGN})
  zol_links(window zol_mainwindow ${ARGN})
  list(JOIN modules "_" flavour)
  set(headers ${ZOL_PCH_CORE} <QtTest> <QSignalSpy>)
  if("Widgets" IN_LIST modules)
    set(headers ${ZOL_PCH_WIDGETS} <QtTest> <QSignalSpy>)
  endif()
  set(libraries "")
  if(window)
    set(flavour "${flavour}_window")
    list(APPEND headers "${CMAKE_SOURCE_DIR}/mainwindow/zol_terminal_qt.h")
    set(libraries zol_mainwindow)
  endif()
  set(pch zol_testpch_${flavour})
  if(NOT TARGET ${pch})
    set(source "${CMAKE_BINARY_DIR}/testpch/main.cpp")
    if(NOT EXISTS "${source}")
      file(WRITE "${source}" "int main() { return 0; }\n")
    endif()
    add_executable(${pch} "${source}")
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    foreach(module IN LISTS modules)
      target_link_libraries(${pch} PRIVATE Qt5::${module})
    endforeach()
    target_link_libraries(${pch} PRIVATE ${libraries})
    target_compile_options(${pch} PRIVATE ${ZOL_TEST_COMPILE_OPTIONS})
    target_precompile_headers(${pch} PRIVATE ${headers})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${pch})
  # A test's moc output is mostly included by its source, leaving this file empty: loading the
  # precompiled headers would be all its cost.
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# zol_links(<variable> <library> <targets>...): whether the targets bring in the library,
# directly or through the libraries they link.
function(zol_links variable library)
  zol_linked_targets(linked ${ARGN})
  if(library IN_LIST linked)
    set(${variable} TRUE PARENT_SCOPE)
  else()
    set(${variable} FALSE PARENT_SCOPE)
  endif()
endfunction()

# zol_qt_modules(<variable> <targets>...): which of the Qt modules that steer QtTest's headers
# the targets bring in, directly or through the libraries they link.
function(zol_qt_modules variable)
  zol_linked_targets(linked Qt5::Test ${ARGN})
  set(found "")
  foreach(target IN LISTS linked)
    if(target MATCHES "^Qt5::(Core|Gui|Widgets|Network|Test)$")
      list(APPEND found ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# zol_linked_targets(<variable> <targets>...): the targets and every target they link,
# directly or through the libraries they link.
function(zol_linked_targets variable)
  set(queue ${ARGN})
  set(seen "")
  while(queue)
    list(POP_FRONT queue target)
    if(NOT TARGET "${target}" OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(libraries ${target} INTERFACE_LINK_LIBRARIES)
    if(libraries)
      list(APPEND queue ${libraries})
    endif()
  endwhile()
  set(${variable} ${seen} PARENT_SCOPE)
endfunction()
