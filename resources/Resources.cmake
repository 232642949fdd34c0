# The built-in pictures are assembled into the executable with .incbin (fast, and no copy of the
# bytes in generated source); the sounds, music and articles are copied into the program folder.

set(DRAVIK_PICTURES_DIR ${CMAKE_SOURCE_DIR}/resources/pictures)
file(GLOB dravik_pictures CONFIGURE_DEPENDS ${DRAVIK_PICTURES_DIR}/*.BMP)
list(SORT dravik_pictures)

set(dravik_asm "")
set(dravik_symbols "")
set(dravik_entries "")
set(dravik_index 0)
foreach(picture ${dravik_pictures})
  get_filename_component(picture_name ${picture} NAME)
  set(symbol dravik_built_in_${dravik_index})
  string(APPEND dravik_asm
    "    \".balign 4\\n\"\n"
    "    \".globl ${symbol}\\n\"\n"
    "    \".hidden ${symbol}\\n\"\n"
    "    \"${symbol}:\\n\"\n"
    "    \".incbin \\\"${picture}\\\"\\n\"\n"
    "    \".globl ${symbol}_end\\n\"\n"
    "    \".hidden ${symbol}_end\\n\"\n"
    "    \"${symbol}_end:\\n\"\n")
  string(APPEND dravik_symbols
    "extern \"C\" const std::uint8_t ${symbol}[];\n"
    "extern \"C\" const std::uint8_t ${symbol}_end[];\n")
  string(APPEND dravik_entries "        {\"${picture_name}\", ${symbol}, ${symbol}_end},\n")
  math(EXPR dravik_index "${dravik_index} + 1")
endforeach()

if(dravik_index EQUAL 0)
  set(dravik_table_body "    return {};\n")
else()
  string(CONCAT dravik_table_body
    "    static constexpr BuiltInFileEntry entries[] = {\n${dravik_entries}    };\n"
    "    return entries;\n")
  set(dravik_asm "asm(\n    \".section .rodata\\n\"\n${dravik_asm}    \".previous\\n\");\n")
endif()

# Written only when its text changes, so a configure run does not force a rebuild.
set(dravik_table_source ${CMAKE_BINARY_DIR}/generated/BuiltInFileTable.cpp)
file(CONFIGURE OUTPUT ${dravik_table_source} CONTENT
"// Written by resources/Resources.cmake: the built-in pictures, in name order.
#include \"resources/BuiltInFileTable.h\"

${dravik_asm}
${dravik_symbols}
namespace resources {

std::span<const BuiltInFileEntry> BuiltInFileTable()
{
${dravik_table_body}}

} // namespace resources
" @ONLY)

# The assembler reads the pictures, so the table's object depends on every one of them.
set_source_files_properties(${dravik_table_source} PROPERTIES OBJECT_DEPENDS "${dravik_pictures}")
target_sources(dravik_resources PRIVATE ${dravik_table_source})

# Sounds, music and articles beside the program: MEDIA/, DOCEX/ and DOCTEST/.
set(dravik_program_dir ${CMAKE_BINARY_DIR}/Dravik)
set(dravik_copied "")
foreach(folder MEDIA DOCEX DOCTEST)
  file(GLOB folder_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${folder}/*)
  foreach(source ${folder_files})
    get_filename_component(file_name ${source} NAME)
    set(target_file ${dravik_program_dir}/${folder}/${file_name})
    add_custom_command(OUTPUT ${target_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dravik_program_dir}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
      DEPENDS ${source}
      COMMENT "Copying ${folder}/${file_name} beside the program"
      VERBATIM)
    list(APPEND dravik_copied ${target_file})
  endforeach()
endforeach()
add_custom_target(dravik_program_files ALL DEPENDS ${dravik_copied})
add_dependencies(dravik dravik_program_files)
