# What the Windows cross-build needs beyond the toolchain file.

if(NOT MINGW)
  message(FATAL_ERROR "The Windows build is made with MinGW-w64 "
                      "(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)")
endif()

# One exe that runs wherever it is unzipped: the C and C++ runtimes and
# winpthread linked in, so it imports only Windows' own DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)
# Windows 10 API level; wide functions throughout.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)

# Test programs run under Wine, through a wrapper that keeps Wine's helper
# processes off CTest's pipes. One ready prefix per build tree, made on first
# use (scripts/test makes it afresh); each test runs in a copy of it, so tests
# in parallel never share a temporary folder or a Wine desktop.
set(VELQUIST_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/tests/windows/wine-run --prefix ${VELQUIST_WINE_PREFIX} --copy)

# The OLL/ and PLL/ folders the host's case generator wrote: copied beside
# the exe in the build tree, so tests and the zip find them as a user would.
set(VELQUIST_CASE_FILES_DIR "" CACHE PATH
    "A folder holding the generated OLL/ and PLL/ (from a host build)")

function(velquist_windows_case_files)
  if(NOT VELQUIST_CASE_FILES_DIR)
    message(STATUS "No VELQUIST_CASE_FILES_DIR: the exe gets no case files")
    return()
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/case_files.stamp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${VELQUIST_CASE_FILES_DIR}/OLL/* ${VELQUIST_CASE_FILES_DIR}/PLL/*)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELQUIST_APP_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELQUIST_CASE_FILES_DIR}/OLL
            ${VELQUIST_APP_DIR}/OLL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELQUIST_CASE_FILES_DIR}/PLL
            ${VELQUIST_APP_DIR}/PLL
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources}
    COMMENT "Copying the case pictures and hints beside the exe"
    VERBATIM)
  add_custom_target(case_files ALL DEPENDS ${stamp})
endfunction()

# GoogleTest from Debian's sources, built with the cross compiler.
set(VELQUIST_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources (Debian package googletest)")

function(velquist_windows_googletest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VELQUIST_GOOGLETEST_SOURCE}
                   ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endfunction()
