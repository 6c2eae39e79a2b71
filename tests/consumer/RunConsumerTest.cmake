# Installs the pack into a fresh prefix, then configures, builds and runs the consumer's
# programs against it.  Variables: BUILD_DIR (the pack's build), SOURCE_DIR (this folder),
# WORK_DIR, CONSUMER_FLAGS (compiler and linker flags the pack was built with, if any),
# READELF.
file(REMOVE_RECURSE "${WORK_DIR}")
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Failed (${result}): ${ARGV}")
  endif()
endfunction()
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G Ninja "-DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix"
    "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
# No library path from the caller: the programs find the pack through the installed files
# alone, as on a user's machine.
set(run_env ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen)
run(${run_env} "${WORK_DIR}/build/consumer")
# controls_only must record no need of the platform library, so that starting it proves the
# installed components library finds that one through its own runpath.
execute_process(COMMAND ${READELF} -d "${WORK_DIR}/build/controls_only" OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT dynamic MATCHES "NEEDED[^\n]*libZelvoComponents" OR dynamic MATCHES "libZelvoPlatform")
  message(FATAL_ERROR "controls_only should need libZelvoComponents and not libZelvoPlatform:\n${dynamic}")
endif()
run(${run_env} "${WORK_DIR}/build/controls_only")
