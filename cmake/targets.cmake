# Every .cpp file in the given folders and below. A file named main.cpp belongs to a program, not a library.
function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target`, and whoever links it, include the headers of `folder` as "<folder's name>/...". Each layer has an
# include root of its own, so including from a layer that is not linked fails to build.
function(export_headers target folder)
  get_filename_component(name ${folder} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A library of all the sources in `folder`.
function(add_layer name folder)
  find_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  export_headers(${name} ${folder})
endfunction()

# Thin archives only list their objects, so a change to one file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
                     <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)
set(GAME_HEADERS ${STANDARD_HEADERS} <platform/engine/object.h> <platform/json/value.h> <platform/ui/controls.h>
                 <platform/ui/list.h>)
