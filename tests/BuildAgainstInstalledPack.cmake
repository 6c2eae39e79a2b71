# Configures and builds a project against the pack installed in PREFIX (by InstallPack.cmake),
# then runs its programs RUN (a list), if given.  Variables: SOURCE_DIR (the project),
# WORK_DIR, PREFIX, FLAGS (compiler and linker flags the pack was built with, if any),
# PROJECT_ARGS (one more -D option for the project, if any), BUILD_FAILURE (what a failed
# build means), NEEDS_NO_PLATFORM and READELF (a program that must record no need of the
# platform library, so that starting it proves the installed libraries find each other).
file(REMOVE_RECURSE "${WORK_DIR}")
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Failed (${result}): ${ARGV}")
  endif()
endfunction()
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G Ninja "-DCMAKE_PREFIX_PATH=${PREFIX}"
    "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}" ${PROJECT_ARGS})
# -k 0: every file that fails to compile is reported, not only the first.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" -- -k 0 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  if(NOT BUILD_FAILURE)
    set(BUILD_FAILURE "the project does not build against the installed pack")
  endif()
  message(FATAL_ERROR "Failed (${result}): ${BUILD_FAILURE}")
endif()
if(NEEDS_NO_PLATFORM)
  execute_process(COMMAND ${READELF} -d "${WORK_DIR}/${NEEDS_NO_PLATFORM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT dynamic MATCHES "NEEDED[^\n]*libZelvoComponents" OR dynamic MATCHES "libZelvoPlatform")
    message(FATAL_ERROR "${NEEDS_NO_PLATFORM} should need libZelvoComponents and not libZelvoPlatform:\n${dynamic}")
  endif()
endif()
# No library path from the caller: the programs find the pack through the installed files
# alone, as on a user's machine.
foreach(program IN LISTS RUN)
  run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "${WORK_DIR}/${program}")
endforeach()
