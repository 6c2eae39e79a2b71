# Builds the consumer's controls-only program by hand with what pkg-config says of the pack
# installed in PREFIX (by InstallPack.cmake), then runs it.  Variables: PKG_CONFIG, CXX,
# SOURCE (the program), WORK_DIR, PREFIX, LIBDIR (the pack's, relative to PREFIX), FLAGS
# (compiler and linker flags the pack was built with, if any).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(pc_dir "${PREFIX}/${LIBDIR}/pkgconfig")
if(NOT EXISTS "${pc_dir}/zelvo-components.pc")
  message(FATAL_ERROR "cmake --install wrote no ${pc_dir}/zelvo-components.pc")
endif()
# Ahead of the system's directories, where Qt's .pc files stay reachable.
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")

function(pkg_config out)
  execute_process(COMMAND "${PKG_CONFIG}" ${ARGN} zelvo-components OUTPUT_VARIABLE output ERROR_VARIABLE error
                  RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} zelvo-components failed (${result}): ${error}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()
pkg_config(prefix --variable=prefix)
pkg_config(libdir --variable=libdir)
if(NOT prefix STREQUAL PREFIX OR NOT libdir STREQUAL "${PREFIX}/${LIBDIR}")
  message(FATAL_ERROR "zelvo-components.pc names prefix ${prefix} and libdir ${libdir}, not where the pack was installed (${PREFIX})")
endif()
pkg_config(flags --cflags --libs)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(extra UNIX_COMMAND "${FLAGS}")
# -fPIC: Qt is built with reduced relocations and its .pc files do not say so.  The runpath
# stands in for a library path, as the prefix is not one the loader searches.
execute_process(COMMAND "${CXX}" -std=c++17 -fPIC ${extra} "${SOURCE}" ${flags} "-Wl,-rpath,${libdir}"
                        -o "${WORK_DIR}/program" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Failed (${result}): the program does not build with pkg-config --cflags --libs zelvo-components")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "${WORK_DIR}/program"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Failed (${result}): the program built with pkg-config")
endif()
