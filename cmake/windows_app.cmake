# velquist.exe: the program on the Win32 toolkit, with its icon, version and
# manifest from the resource script. Included from src/CMakeLists.txt.

set(win32_app_dir ${CMAKE_CURRENT_SOURCE_DIR}/app/win32)
if(NOT TARGET velquist_toolkit_win32 OR NOT EXISTS ${win32_app_dir}/main.cpp)
  message(STATUS "No Win32 toolkit or entry point yet: no velquist.exe")
  return()
endif()

set(app_sources ${win32_app_dir}/main.cpp)
if(EXISTS ${win32_app_dir}/velquist.rc)
  list(APPEND app_sources ${win32_app_dir}/velquist.rc)
endif()
add_executable(velquist WIN32 ${app_sources})
target_link_libraries(velquist PRIVATE velquist_app velquist_toolkit_win32)
set_target_properties(velquist PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELQUIST_APP_DIR})
# A wide entry point (wWinMain) needs MinGW's Unicode start-up code.
file(READ ${win32_app_dir}/main.cpp app_main)
if(app_main MATCHES "wWinMain|wmain")
  target_link_options(velquist PRIVATE -municode)
endif()
if(TARGET case_files)
  add_dependencies(velquist case_files)
endif()

# The portable zip holds the exe and the case folders under Velquist/.
set(VELQUIST_ZIP ${CMAKE_BINARY_DIR}/velquist-windows-x64.zip)
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -DAPP_DIR=${VELQUIST_APP_DIR} -DZIP=${VELQUIST_ZIP}
          -DSTRIP=${CMAKE_STRIP}
          -P ${PROJECT_SOURCE_DIR}/cmake/make_zip.cmake
  DEPENDS velquist velquist-scramble
  COMMENT "Packing velquist-windows-x64.zip"
  VERBATIM)
