# zelvo_require_qt_module(MODULE PACKAGE): finds Qt6::MODULE or stops configuring with a
# message that names the Debian package providing it, instead of silently leaving a part out.
function(zelvo_require_qt_module module package)
  find_package(Qt6 6.4 QUIET COMPONENTS ${module})
  if(NOT Qt6${module}_FOUND)
    message(FATAL_ERROR "Qt6${module} not found: install the Debian package ${package} "
                        "(scripts/run installs it), or configure with -DZELVO_DESIGNER_PLUGIN=OFF "
                        "to build without the Qt Designer plugin.")
  endif()
endfunction()
