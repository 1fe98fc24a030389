# zol_layer(<name> [DEPS <targets>...] [PCH <headers>...])
# One library per folder, made of every source in it, of the kind ZOL_LAYER_KIND says: shared
# in the test build, so the many test executables link a layer without copying it. A folder that has no
# sources yet gives an interface library so the layers above can already link it. Sources a
# zol_logic_library of the folder has taken are left out. PCH names headers (from the
# source root) that nearly every source of the layer includes, to be precompiled with Qt's.
function(zol_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.ui" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  get_directory_property(taken ZOL_LOGIC_SOURCES)
  if(taken)
    list(REMOVE_ITEM sources ${taken})
  endif()
  set(has_code FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.(cpp|qrc)$")
      set(has_code TRUE)
    endif()
  endforeach()
  if(has_code)
    add_library(${name} ${ZOL_LAYER_KIND} ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    zol_qt_pch(${name} ${ARG_DEPS} HEADERS ${ARG_PCH})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zol_logic_library(<name> FILES <globs>... [DEPS <targets>...])
# The window-free logic of a window's folder: the sources the globs (relative to the folder)
# find, in a library of its own that links no widgets, so its tests need no window. The
# folder's zol_layer, declared afterwards, leaves these sources out and links the library.
function(zol_logic_library name)
  cmake_parse_arguments(ARG "" "" "FILES;DEPS" ${ARGN})
  set(sources "")
  foreach(pattern IN LISTS ARG_FILES)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} ${ZOL_LAYER_KIND} ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zol_qt_pch(${name} ${ARG_DEPS})
  set_property(DIRECTORY APPEND PROPERTY ZOL_LOGIC_SOURCES ${sources})
endfunction()
