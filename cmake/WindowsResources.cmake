# The programs' identity on Windows: each .exe gets the program's icon and a
# version resource (product, description, version, company, copyright,
# original file name) from packaging/windows/version.rc.in, compiled by
# windres. The version is the project's one version number; the company and
# the copyright are those packaging/copyright states.
#
#   inmarsat_windows_resources(TARGET DESCRIPTION_PL DESCRIPTION_EN)

enable_language(RC)

# The toolchain links MinGW-w64's thread library whole into each program, and
# with it the library's own version resource, which would stand in for the
# program's (the linker keeps the first of the two and complains). The
# programs link a copy of the library without it: the linker looks in a -L
# folder before its own for every -l, wherever they stand.
set(winpthread_folder ${CMAKE_BINARY_DIR}/winpthread-without-version)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread.a
  OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${winpthread_folder})
file(COPY_FILE ${winpthread} ${winpthread_folder}/whole.a)
execute_process(COMMAND ${CMAKE_AR} t ${winpthread_folder}/whole.a
  OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
if(members MATCHES "(^|\n)version[.]o\n")
  execute_process(COMMAND ${CMAKE_AR} d ${winpthread_folder}/whole.a version.o COMMAND_ERROR_IS_FATAL ANY)
endif()
file(COPY_FILE ${winpthread_folder}/whole.a ${winpthread_folder}/libwinpthread.a ONLY_IF_DIFFERENT)
file(REMOVE ${winpthread_folder}/whole.a)

set(INMARSAT_RC_COMPANY "INMARSAT B developers")
set(INMARSAT_RC_COPYRIGHT "© 2026 INMARSAT B developers")

function(inmarsat_windows_resources target description_pl description_en)
  set(INMARSAT_RC_NAME ${target})
  set(INMARSAT_RC_FILENAME ${target}.exe)
  set(INMARSAT_RC_DESCRIPTION_PL "${description_pl}")
  set(INMARSAT_RC_DESCRIPTION_EN "${description_en}")
  set(INMARSAT_RC_ICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
  set(version ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} 0)
  list(TRANSFORM version REPLACE "^$" "0")
  list(JOIN version "," INMARSAT_RC_VERSION_COMMAS)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  target_link_directories(${target} PRIVATE ${winpthread_folder})
  # windres reads the icon itself: a new icon rebuilds the resource.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${INMARSAT_RC_ICON})
endfunction()
