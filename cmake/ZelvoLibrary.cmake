include(GenerateExportHeader)

# zelvo_library_settings(TARGET EXPORT_NAME): what both libraries share.  Only what their
# headers mark with the generated export macro (ZELVO_<NAME>_EXPORT) is exported; a program
# includes the installed headers as <Zelvo/...>, so no generic header name reaches its path.
function(zelvo_library_settings target export_name)
  string(TOUPPER "ZELVO_${export_name}" base)
  generate_export_header(${target} BASE_NAME ${base} EXPORT_FILE_NAME ${target}Export.h)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}Export.h)
  if(NOT BUILD_SHARED_LIBS)
    target_compile_definitions(${target} PUBLIC ${base}_STATIC_DEFINE)
  endif()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
                                              $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The installed headers are C++17, as Qt 6 programs are by default; the sources are C++20.
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name} VERSION ${PROJECT_VERSION}
                                             SOVERSION ${PROJECT_VERSION_MAJOR}
                                             CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(BUILD_SHARED_LIBS AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    zelvo_shared_library_linking(${target})
  endif()
endfunction()

# zelvo_shared_library_linking(TARGET): how a shared library of the pack is linked on Linux.
function(zelvo_shared_library_linking target)
  # Hidden visibility does not reach everything: GCC exports the members that Qt's exported
  # classes define inline outside the class body (QWidget::move, ...) and std's inline
  # variables whenever it does not inline them, as in Debug.  The linker keeps only the pack's.
  set(map ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ZelvoLibrary.map)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
  # Installed side by side, each finds the other through its own runpath wherever the prefix
  # is: a program's runpath does not reach its libraries' dependencies, and a program that
  # names only the controls does not need the platform library itself (--as-needed).
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
endfunction()

# zelvo_install_headers(TARGET): the target's headers, generated ones included, under
# include/Zelvo; private ones (Name_p.h, as in Qt) stay in the source tree.
function(zelvo_install_headers target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.h$")
  list(FILTER sources EXCLUDE REGEX "_p\\.h$")
  install(FILES ${sources} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Zelvo)
  # The same names in the build tree, for code that is built against it (uic's, the tests').
  foreach(header IN LISTS sources)
    get_filename_component(name ${header} NAME)
    get_filename_component(path ${header} ABSOLUTE)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/include/Zelvo/${name} CONTENT "#include \"${path}\"\n")
  endforeach()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/include>)
endfunction()
