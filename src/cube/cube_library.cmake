# The cube model, the case table and the last-layer setup solver: plain C++,
# shared by the program and the host-side case generator (which includes this
# file from its own build when it is built alone).
set(_cube_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(velquist_cube STATIC
  ${_cube_dir}/case_table.cpp ${_cube_dir}/case_table.h
  ${_cube_dir}/cube.cpp ${_cube_dir}/cube.h
  ${_cube_dir}/cubie.cpp ${_cube_dir}/cubie.h
  ${_cube_dir}/last_layer.cpp ${_cube_dir}/last_layer.h
  ${_cube_dir}/setup.cpp ${_cube_dir}/setup.h
  ${_cube_dir}/two_phase.cpp ${_cube_dir}/two_phase.h)
target_include_directories(velquist_cube PUBLIC ${_cube_dir}/..)
target_compile_options(velquist_cube PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
