# The cube model, the case table and the last-layer setups: plain C++,
# shared by the program and the host-side case generator (which includes this
# file from its own build when it is built alone).
set(_cube_dir ${CMAKE_CURRENT_LIST_DIR})
# The table of shortest setups (velquist-setup-tablegen writes it) is built
# into the library as an array.
set(_setups_cpp ${CMAKE_CURRENT_BINARY_DIR}/last_layer_setups.cpp)
add_custom_command(OUTPUT ${_setups_cpp}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${_cube_dir}/last_layer_setups.bin
          -DOUTPUT=${_setups_cpp} -DNAME=kLastLayerSetups
          -P ${_cube_dir}/embed_bytes.cmake
  DEPENDS ${_cube_dir}/last_layer_setups.bin ${_cube_dir}/embed_bytes.cmake
  VERBATIM)
add_library(velquist_cube STATIC
  ${_cube_dir}/case_table.cpp ${_cube_dir}/case_table.h
  ${_cube_dir}/cube.cpp ${_cube_dir}/cube.h
  ${_cube_dir}/cubie.cpp ${_cube_dir}/cubie.h
  ${_cube_dir}/last_layer.cpp ${_cube_dir}/last_layer.h
  ${_cube_dir}/move_symmetry.cpp ${_cube_dir}/move_symmetry.h
  ${_cube_dir}/setup.cpp ${_cube_dir}/setup.h
  ${_cube_dir}/setup_table.cpp ${_cube_dir}/setup_table.h
  ${_setups_cpp})
target_include_directories(velquist_cube PUBLIC ${_cube_dir}/..)
target_compile_options(velquist_cube PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
