# inmarsat_public_headers(<target>)
#
# Lets the target's users include the headers listed among its sources, by
# their path in the source tree ("calculator/calcvalue.h"), and nothing else:
# each header is linked into an include folder of the target's own in the
# build tree. A file can so include only what its target links.
function(inmarsat_public_headers target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(MAKE_DIRECTORY ${root}/${folder})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${root}/${folder}/${source} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
