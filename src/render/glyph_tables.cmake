# The glyph tables of the text styles: gen_glyph_tables turns the glyph art of
# src/render/glyphs into a constexpr header for lector_reader, and fails the build on a malformed
# art file. `glyphsheets` (not part of `all`) writes a contact sheet of each set, drawn through
# DrawGlyph, into glyphsheets/ of the build tree for review.
set(glyph_art_dir ${PROJECT_SOURCE_DIR}/src/render/glyphs)
set(glyph_art ${glyph_art_dir}/set_a.txt ${glyph_art_dir}/set_b.txt ${glyph_art_dir}/set_c.txt
    ${glyph_art_dir}/set_d.txt ${glyph_art_dir}/set_e.txt ${glyph_art_dir}/set_f.txt
    ${glyph_art_dir}/set_g.txt)
set(glyph_generated_dir ${PROJECT_BINARY_DIR}/generated/reader)
if(EMSCRIPTEN)
  target_include_directories(lector_reader PRIVATE ${LECTOR_NATIVE_BUILD}/generated/reader)
  return()
endif()
file(MAKE_DIRECTORY ${glyph_generated_dir}/render)

add_executable(gen_glyph_tables ${PROJECT_SOURCE_DIR}/src/render/generators/gen_glyph_tables.cpp)
lector_target(gen_glyph_tables)
add_custom_command(
  OUTPUT ${glyph_generated_dir}/render/glyph_set_tables.h
  COMMAND gen_glyph_tables ${glyph_generated_dir}/render/glyph_set_tables.h ${glyph_art}
  DEPENDS gen_glyph_tables ${glyph_art}
  COMMENT "Generating the glyph tables of the text styles"
  VERBATIM)
target_sources(lector_reader PRIVATE ${glyph_generated_dir}/render/glyph_set_tables.h)
target_include_directories(lector_reader PRIVATE ${glyph_generated_dir})

add_executable(glyph_sheets EXCLUDE_FROM_ALL
               ${PROJECT_SOURCE_DIR}/src/render/generators/glyph_sheets.cpp)
lector_target(glyph_sheets)
target_link_libraries(glyph_sheets PRIVATE lector_reader lector_host)
add_custom_target(glyphsheets
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/glyphsheets
  COMMAND glyph_sheets ${PROJECT_BINARY_DIR}/glyphsheets
  DEPENDS glyph_sheets
  COMMENT "Writing the glyph set contact sheets"
  VERBATIM)
