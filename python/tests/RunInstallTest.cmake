# Installs the pack into a fresh prefix, then imports the module from there in python3 run
# with an empty environment but for PYTHONPATH (and EXTRA_ENV): its runpath must find the
# pack's libraries in the prefix.  Variables: BUILD_DIR (the pack's build), WORK_DIR,
# PYTHON (the interpreter), PYTHON_DIR (the module's folder under the prefix), EXTRA_ENV.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(check [=[
import os, sys
from PyQt6.QtWidgets import QApplication
app = QApplication(["PythonInstallTest", "-platform", "offscreen"])
import zelvo
prefix = os.path.realpath(sys.argv[1])
shape = zelvo.TZelvoRect()
shape.SetBoxSize(7)
assert shape.BoxSize() == 7
loaded = {os.path.realpath(line.split()[-1]) for line in open("/proc/self/maps") if "libZelvo" in line}
print(zelvo.__file__, *sorted(loaded), sep="\n")
assert os.path.realpath(zelvo.__file__).startswith(prefix + "/")
assert loaded and all(path.startswith(prefix + "/") for path in loaded)
]=])
execute_process(COMMAND env -i "PYTHONPATH=${prefix}/${PYTHON_DIR}" ${EXTRA_ENV} ${PYTHON} -c "${check}" "${prefix}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The installed module did not import and work (${result})")
endif()
