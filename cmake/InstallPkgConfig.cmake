# Run by cmake --install (see the top-level CMakeLists.txt): writes zelvo-components.pc for the
# prefix being installed into, which --prefix may change after configuring, and installs it
# into <libdir>/pkgconfig.  Variables: ZELVO_PC_IN, ZELVO_PC_WORK_DIR, ZELVO_PC_VERSION,
# ZELVO_PC_REQUIRES_PRIVATE (a whole line, or empty), ZELVO_PC_CFLAGS, LIBDIR and INCLUDEDIR
# (as GNUInstallDirs gave them).
set(ZELVO_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(ZELVO_PC_${dir} "${${dir}}")
  else()
    set(ZELVO_PC_${dir} "\${prefix}/${${dir}}")
  endif()
endforeach()
# Written first in a folder of its own for each place installed to: installs of one build
# tree into two prefixes at once (as its tests do) would otherwise copy each other's file.
string(SHA1 place "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}|${LIBDIR}")
set(pc_file "${ZELVO_PC_WORK_DIR}/${place}/zelvo-components.pc")
configure_file("${ZELVO_PC_IN}" "${pc_file}" @ONLY)
if(IS_ABSOLUTE "${LIBDIR}")
  set(destination "${LIBDIR}/pkgconfig")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${LIBDIR}/pkgconfig")
endif()
# file(INSTALL) adds DESTDIR and lists the file in install_manifest.txt, as install(FILES) does.
file(INSTALL "${pc_file}" DESTINATION "${destination}")
