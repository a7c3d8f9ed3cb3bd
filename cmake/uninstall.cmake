# Removes what `cmake --install` put in place, as listed in its manifest, and
# then every folder that this left empty, walking up from each removed file.
# It stops below the prefix's top folders (bin, share, ...) and never removes
# a folder that still holds anything: the user's own files stay.
# cmake -DMANIFEST=<build>/install_manifest.txt -P uninstall.cmake
if(NOT DEFINED MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No install manifest at '${MANIFEST}': nothing was installed from this build.")
endif()

file(STRINGS "${MANIFEST}" installed)
set(folders)
foreach(file IN LISTS installed)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()

# The prefix is where bin/ and share/ of the install lie: the folder two
# levels above the program (<prefix>/bin/velquist).
set(prefix "")
foreach(file IN LISTS installed)
  if(file MATCHES "/bin/velquist(\\.exe)?$")
    get_filename_component(bin "${file}" DIRECTORY)
    get_filename_component(prefix "${bin}" DIRECTORY)
  endif()
endforeach()

list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  while(folder AND IS_DIRECTORY "${folder}")
    get_filename_component(parent "${folder}" DIRECTORY)
    # Never the prefix itself nor its top folders (bin, share, lib).
    if(prefix STREQUAL "" OR parent STREQUAL prefix OR folder STREQUAL prefix)
      break()
    endif()
    string(LENGTH "${prefix}/" prefix_length)
    string(SUBSTRING "${folder}/" 0 ${prefix_length} head)
    if(NOT head STREQUAL "${prefix}/")
      break()
    endif()
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    message(STATUS "Removing empty folder ${folder}")
    # Found empty just above, so nothing inside can go with it.
    file(REMOVE_RECURSE "${folder}")
    set(folder "${parent}")
  endwhile()
endforeach()
