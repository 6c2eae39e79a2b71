# zelvo_readme_snippets(OUT_DIR FRAGMENTS_VAR PROGRAMS_VAR PAGE...): writes each ```cpp block
# of the Markdown pages PAGE... as a source file of its own in OUT_DIR.  A block's #include
# lines go at file scope, the rest into a block inside a function whose parameters
# (ReadmeSnippetPrelude.h) name what the pages' text takes as given; their paths go into
# FRAGMENTS_VAR.  A block with a line that starts "int main(" is a whole program and is
# written as it stands; its path goes into PROGRAMS_VAR.  #line directives make the compiler
# name the page's own lines.  A block whose fence follows the line
# <!-- snippet: not compiled --> (blank lines between allowed) is left out.  A page without a
# ```cpp block is fine, as long as one of the pages has one.
function(zelvo_readme_snippets out_dir fragments_var programs_var)
  file(REMOVE_RECURSE "${out_dir}")
  set(fragments "")
  set(programs "")
  foreach(page IN LISTS ARGN)
    _zelvo_page_snippets("${page}" "${out_dir}")
    list(APPEND fragments ${page_fragments})
    list(APPEND programs ${page_programs})
  endforeach()
  if(NOT fragments AND NOT programs)
    list(JOIN ARGN ", " pages)
    message(FATAL_ERROR "None of ${pages} has a ```cpp block to compile")
  endif()
  set(${fragments_var} "${fragments}" PARENT_SCOPE)
  set(${programs_var} "${programs}" PARENT_SCOPE)
endfunction()

# Writes the blocks of one page; sets page_fragments and page_programs in the caller's scope.
function(_zelvo_page_snippets page out_dir)
  file(READ "${page}" text)
  # Sources of different pages must not clash: README.md and docs/python.md become
  # README_md and docs_python_md, in the file names and in the functions' names.
  cmake_path(GET page FILENAME name)
  cmake_path(GET page PARENT_PATH parent)
  cmake_path(GET parent FILENAME folder)
  if(name STREQUAL "README.md")
    set(stem "${name}")
  else()
    set(stem "${folder}/${name}")
  endif()
  string(MAKE_C_IDENTIFIER "${stem}" id)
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

  set(fragments "")
  set(programs "")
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
        set(whole "")
        set(is_program FALSE)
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
        set(source "${out_dir}/${id}_line_${start}.cpp")
        math(EXPR first "${start} + 1")
        if(is_program)
          file(WRITE "${source}"
               "// ${stem}, the program at line ${start}, written by ReadmeSnippets.cmake.\n"
               "#line ${first} \"${page}\"\n"
               "${whole}")
          list(APPEND programs "${source}")
        else()
          file(WRITE "${source}"
               "// ${stem}, the block at line ${start}, written by ReadmeSnippets.cmake.\n"
               "#include \"ReadmeSnippetPrelude.h\"\n"
               "${includes}"
               "#line ${start} \"${page}\"\n"
               "void snippet_${id}_line_${start}(ZELVO_README_SNIPPET_PARAMETERS) { {\n"
               "#line ${first} \"${page}\"\n"
               "${body}} }\n")
          list(APPEND fragments "${source}")
        endif()
      endif()
    else()
      string(APPEND whole "${line}\n")
      if(line MATCHES "^int main\\(")
        set(is_program TRUE)
      endif()
      if(line MATCHES "^[ \t]*#[ \t]*include")
        string(APPEND includes "#line ${number} \"${page}\"\n${line}\n")
        string(APPEND body "\n") # keeps the body's lines where #line says they are
      else()
        string(APPEND body "${line}\n")
      endif()
    endif()
  endforeach()
  if(in_block)
    message(FATAL_ERROR "${page}:${start}: the ```cpp block is never closed")
  endif()
  set(page_fragments "${fragments}" PARENT_SCOPE)
  set(page_programs "${programs}" PARENT_SCOPE)
endfunction()

# Puts back the characters _zelvo_page_snippets stood in for in the variable named var.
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
