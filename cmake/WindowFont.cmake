# The window font where this release's font package puts it, as fontconfig knows it, and its
# licence; for the front ends that carry the font with them, the cut they carry and its licence.
find_program(FC_LIST fc-list REQUIRED)
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${FC_LIST} ":family=Liberation Sans:style=Regular" file
                OUTPUT_VARIABLE window_font OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE ":.*" "" window_font "${window_font}")
if(NOT EXISTS "${window_font}")
  message(FATAL_ERROR "Liberation Sans is not installed (fonts-liberation2); scripts/setup installs it")
endif()
set(font_licence /usr/share/doc/fonts-liberation2/copyright)

# The cut of the window font as OUT, a .woff2 for the page or a .ttf for Windows.
function(cut_window_font out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/cut_window_font.py ${window_font} ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/cut_window_font.py ${window_font}
    COMMENT "Cutting the window font down")
endfunction()

# The cut's licence as OUT: the font's copyright and its licence's own text, from the package.
function(window_font_licence out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/window_font_licence.py ${font_licence} ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/window_font_licence.py ${font_licence}
    COMMENT "Writing the window font's licence")
endfunction()
