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

# zol_qt_pch(<target> <Qt dependencies>...): the target compiles with the precompiled Qt
# headers its dependencies allow.
function(zol_qt_pch target)
  if("Qt5::Widgets" IN_LIST ARGN)
    target_precompile_headers(${target} PRIVATE ${ZOL_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${ZOL_PCH_CORE})
  endif()
endfunction()

# ccache passes a source compiled with precompiled headers straight to the compiler unless it
# is told that their macros and time stamps may be trusted.
foreach(language C CXX)
  if(CMAKE_${language}_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_${language}_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_${language}_COMPILER_LAUNCHER})
  endif()
endforeach()
