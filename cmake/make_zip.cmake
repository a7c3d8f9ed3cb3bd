# cmake -DAPP_DIR=… -DZIP=… [-DSTRIP=…] -P make_zip.cmake
# Velquist/velquist.exe, Velquist/OLL/ and Velquist/PLL/ in one zip, with
# fixed time stamps so that the same build gives the same bytes.
get_filename_component(stage ${ZIP} DIRECTORY)
set(stage ${stage}/zip-stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/Velquist)
file(COPY ${APP_DIR}/velquist.exe ${APP_DIR}/OLL ${APP_DIR}/PLL
     DESTINATION ${stage}/Velquist)
if(STRIP)
  execute_process(COMMAND ${STRIP} ${stage}/Velquist/velquist.exe
                  COMMAND_ERROR_IS_FATAL ANY)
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
