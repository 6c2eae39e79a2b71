# zelvo_readme_snippets(README OUT_DIR SOURCES_VAR): writes each ```cpp block of README as a
# source file of its own in OUT_DIR and sets SOURCES_VAR to their paths.  A block's #include
# lines go at file scope, the rest into a block inside a function whose parameters
# (ReadmeSnippetPrelude.h) name what the README's text takes as given; #line directives make
# the compiler name README's own lines.  A block whose fence follows the line
# <!-- snippet: not compiled --> (blank lines between allowed) is left out.
function(zelvo_readme_snippets readme out_dir sources_var)
  file(READ "${readme}" text)
  # CMake lists split at ';', and '[', ']' and '\' change where: each stands in as a control
  # character while the text is a list of its lines.
  string(ASCII 1 backslash)
  string(ASCII 2 open)
  string(ASCII 3 close)
  string(ASCII 4 semicolon)
  string(REPLACE "\\" "${backslash}" text "${text}")
  string(REPLACE "[" "${open}" text "${text}")
  string(REPLACE "]" "${close}" text "${text}")
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  file(REMOVE_RECURSE "${out_dir}")
  set(sources "")
  set(number 0)
  set(in_block FALSE)
  set(last_text "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    _zelvo_restore_specials(line)
    if(NOT in_block)
      if(line MATCHES "^[ \t]*```cpp[ \t]*$")
        set(in_block TRUE)
        set(start ${number})
        set(includes "")
        set(body "")
        set(skip FALSE)
        if(last_text MATCHES "^[ \t]*<!-- snippet: not compiled -->[ \t]*$")
          set(skip TRUE)
        endif()
      elseif(NOT line MATCHES "^[ \t]*$")
        set(last_text "${line}")
      endif()
    elseif(line MATCHES "^[ \t]*```")
      set(in_block FALSE)
      set(last_text "${line}")
      if(NOT skip)
        set(source "${out_dir}/readme_line_${start}.cpp")
        math(EXPR first "${start} + 1")
        file(WRITE "${source}"
             "// README.md, the block at line ${start}, written by ReadmeSnippets.cmake.\n"
             "#include \"ReadmeSnippetPrelude.h\"\n"
             "${includes}"
             "#line ${start} \"${readme}\"\n"
             "void readmeSnippetAtLine${start}(ZELVO_README_SNIPPET_PARAMETERS) { {\n"
             "#line ${first} \"${readme}\"\n"
             "${body}} }\n")
        list(APPEND sources "${source}")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*include")
      string(APPEND includes "#line ${number} \"${readme}\"\n${line}\n")
      string(APPEND body "\n") # keeps the body's lines where #line says they are
    else()
      string(APPEND body "${line}\n")
    endif()
  endforeach()
  if(in_block)
    message(FATAL_ERROR "${readme}:${start}: the ```cpp block is never closed")
  endif()
  if(NOT sources)
    message(FATAL_ERROR "${readme} has no ```cpp block to compile")
  endif()
  set(${sources_var} "${sources}" PARENT_SCOPE)
endfunction()

# Puts back the characters zelvo_readme_snippets stood in for in the variable named var.
macro(_zelvo_restore_specials var)
  string(ASCII 1 _backslash)
  string(ASCII 2 _open)
  string(ASCII 3 _close)
  string(ASCII 4 _semicolon)
  string(REPLACE "${_backslash}" "\\" ${var} "${${var}}")
  string(REPLACE "${_open}" "[" ${var} "${${var}}")
  string(REPLACE "${_close}" "]" ${var} "${${var}}")
  string(REPLACE "${_semicolon}" ";" ${var} "${${var}}")
endmacro()
