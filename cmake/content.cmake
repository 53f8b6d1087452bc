# Each tools/content/build_<kind>.py turns sources under content/ into files under <build>/content. Its line
# "# reads: a b" names the content folders whose changes run it again.
find_program(PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB builders CONFIGURE_DEPENDS tools/content/build_*.py)
file(GLOB_RECURSE builder_modules CONFIGURE_DEPENDS tools/content/*.py)
list(FILTER builder_modules EXCLUDE REGEX /build_[a-z_]+\\.py$)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${builders})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/content)

foreach(builder ${builders})
  get_filename_component(name ${builder} NAME_WE)
  file(STRINGS ${builder} folders REGEX "^# reads:" LIMIT_COUNT 1)
  string(REPLACE "# reads:" "" folders "${folders}")
  separate_arguments(folders)
  set(inputs)
  foreach(folder ${folders})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS content/${folder}/*)
    list(APPEND inputs ${files})
  endforeach()
  list(FILTER inputs EXCLUDE REGEX __pycache__)
  # The list of inputs is an input too, so that deleting a source runs the builder again.
  file(CONFIGURE OUTPUT ${name}.inputs CONTENT "${inputs}")
  add_custom_command(
    OUTPUT ${name}.stamp
    COMMAND ${PYTHON} -B ${builder} ${CMAKE_BINARY_DIR}/content
    COMMAND touch ${name}.stamp
    DEPENDS ${builder} ${builder_modules} ${inputs} ${CMAKE_BINARY_DIR}/${name}.inputs
    COMMENT "Content: ${name}")
  list(APPEND content_stamps ${name}.stamp)
endforeach()
add_custom_target(content ALL DEPENDS ${content_stamps})
