# Configures and builds a project against the pack installed in PREFIX (by InstallPack.cmake),
# then runs its program RUN, if given.  Variables: SOURCE_DIR (the project), WORK_DIR,
# PREFIX, FLAGS (compiler and linker flags the pack was built with, if any), PROJECT_ARGS
# (one more -D option for the project, if any), BUILD_FAILURE (what a failed build means).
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
if(RUN)
  run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${WORK_DIR}/${RUN}")
endif()
