# The parts a build from source may leave out (the Qt Designer plugin, the Python module, the
# examples) are ON when what they need is found and left out otherwise, each listed by
# feature_summary at the end of configuring.  ZELVO_REQUIRE_ALL turns a missing dependency of
# a part that is ON into an error: the set-up scripts and the Debian package build configure
# with it, so that a missing package fails them instead of silently skipping a part and its tests.
include(FeatureSummary)
option(ZELVO_REQUIRE_ALL "Stop configuring when a part that is ON misses a dependency, instead of leaving the part out" OFF)

# zelvo_part_missing(OPTION WHAT): OPTION's part lacks WHAT (which names its Debian package).
# A macro, so that OPTION is turned off in the caller's scope; the cached option stays ON, so
# that the part comes back by itself once the package is installed.
macro(zelvo_part_missing option what)
  if(ZELVO_REQUIRE_ALL)
    message(FATAL_ERROR "${what}; ZELVO_REQUIRE_ALL is ON. Install it (scripts/run installs it), "
                        "or configure with -D${option}=OFF to build without that part.")
  endif()
  message(STATUS "${what}: leaving ${option} out")
  set(${option} OFF)
endmacro()

# zelvo_find_qt_module(OPTION MODULE PACKAGE): finds Qt6::MODULE for OPTION's part, or leaves
# the part out (see above).
macro(zelvo_find_qt_module option module package)
  if(${option})
    find_package(Qt6 6.4 QUIET COMPONENTS ${module})
    set_package_properties(Qt6${module} PROPERTIES TYPE OPTIONAL PURPOSE "Needed by ${option} (Debian package ${package})")
    if(NOT Qt6${module}_FOUND)
      zelvo_part_missing(${option} "Qt6${module} not found (Debian package ${package})")
    endif()
  endif()
endmacro()
