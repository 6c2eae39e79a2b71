# Builds the API reference (the target docs, which fails on any Doxygen warning), then checks
# that no link of its pages still names a Markdown file: Doxygen turns a link to a page it was
# given into a link to that page's HTML, so one left as .md leads nowhere once installed.
# Variables: BUILD_DIR (the build tree), HTML (the folder Doxygen writes).
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target docs RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Building the API reference failed (${result}); Doxygen's warnings are above")
endif()
file(GLOB pages "${HTML}/*.html")
if(NOT pages)
  message(FATAL_ERROR "Doxygen wrote no page into ${HTML}")
endif()
set(failures "")
foreach(page IN LISTS pages)
  file(STRINGS "${page}" hits REGEX "href=\"[^\":]*\\.md[\"#]")
  foreach(hit IN LISTS hits)
    string(REGEX MATCHALL "href=\"[^\":]*\\.md[\"#]" links "${hit}")
    cmake_path(GET page FILENAME name)
    string(APPEND failures "\n  ${name}: ${links}")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Links of the reference that lead to no page of it (add the page to the docs target's input):${failures}")
endif()
