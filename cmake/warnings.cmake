# The warnings of every target of the project, the program's libraries, the
# tests, the benchmarks, the fuzz targets and the case generator alike, set
# here once. No warning is left anywhere; VELQUIST_WERROR (on in scripts/test)
# keeps it so.
option(VELQUIST_WERROR "Treat compiler warnings as errors" OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
  # GCC 12 reports overlapping copies inside std::string's own operator+ at
  # -O2 (GCC bug 105651), which no code of ours can avoid.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
  endif()
  if(VELQUIST_WERROR)
    add_compile_options(-Werror)
  endif()
endif()
