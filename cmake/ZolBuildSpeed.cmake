# Build-time measures: CI may have two cores and 90 minutes for the build, both test passes
# and the sanitizer build.

# mold links the many test executables in a fraction of the time of the default linker.
find_program(ZOL_MOLD mold)
if(ZOL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Precompiled Qt headers: parsing them is most of the compile time of a short source. Only
# the headers most sources use: every source loads the whole precompiled file.
set(ZOL_PCH_CORE <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QObject>
    <QPointer> <QSettings> <QString> <QStringList> <QTimer> <QVariant> <QVector>)
set(ZOL_PCH_WIDGETS ${ZOL_PCH_CORE} <QAction> <QApplication> <QCheckBox> <QComboBox>
    <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QPushButton> <QStringListModel> <QWidget>)

# zol_qt_pch(<target> <Qt dependencies>... [HEADERS <own headers>...]): the target compiles
# with the precompiled Qt headers its dependencies allow, and with the layer's own headers that
# nearly every one of its sources includes (the window class and its form are most of the
# parsing of a window source).
function(zol_qt_pch target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  if("Qt5::Widgets" IN_LIST ARG_UNPARSED_ARGUMENTS)
    set(headers ${ZOL_PCH_WIDGETS})
  else()
    set(headers ${ZOL_PCH_CORE})
  endif()
  foreach(header IN LISTS ARG_HEADERS)
    list(APPEND headers "${CMAKE_SOURCE_DIR}/${header}")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# The test build: line tables are debug information enough for a back trace, and they cost a
# fraction of full debug information to write and link. The test code itself runs once and is
# not optimised (ZOL_TEST_COMPILE_OPTIONS, given to every test and its precompiled headers).
# The program built alone keeps full debug information and optimisation.
if(ZOL_BUILD_TESTS)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()
set(ZOL_TEST_COMPILE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)

# ccache passes a source compiled with precompiled headers straight to the compiler unless it
# is told that their macros and time stamps may be trusted.
foreach(language C CXX)
  if(CMAKE_${language}_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_${language}_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_${language}_COMPILER_LAUNCHER})
  endif()
endforeach()
