# cmake -DAPP_DIR=… -DZIP=… [-DSTRIP=…] -P make_zip.cmake
# Velquist/velquist.exe, Velquist/OLL/ and Velquist/PLL/ in one zip, with
# fixed time stamps so that the same build gives the same bytes.
get_filename_component(stage ${ZIP} DIRECTORY)
set(stage ${stage}/zip-stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/Velquist)
file(COPY ${APP_DIR}/velquist.exe ${APP_DIR}/OLL ${APP_DIR}/PLL
     DESTINATION ${stage}/Velquist)
if(EXISTS ${APP_DIR}/velquist-scramble.exe)
  file(COPY ${APP_DIR}/velquist-scramble.exe DESTINATION ${stage}/Velquist)
endif()
if(STRIP)
  file(GLOB exes ${stage}/Velquist/*.exe)
  execute_process(COMMAND ${STRIP} ${exes} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(GLOB_RECURSE entries RELATIVE ${stage} ${stage}/Velquist/*)
list(SORT entries)
file(REMOVE ${ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip --mtime=2026-01-01
          ${entries}
  WORKING_DIRECTORY ${stage}
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
