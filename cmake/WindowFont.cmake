# The window font where this release's font package puts it, as fontconfig knows it, and its
# licence, for the front ends that carry the font with them.
find_program(FC_LIST fc-list REQUIRED)
execute_process(COMMAND ${FC_LIST} ":family=Liberation Sans:style=Regular" file
                OUTPUT_VARIABLE window_font OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE ":.*" "" window_font "${window_font}")
if(NOT EXISTS "${window_font}")
  message(FATAL_ERROR "Liberation Sans is not installed (fonts-liberation2); scripts/setup installs it")
endif()
set(font_licence /usr/share/doc/fonts-liberation2/copyright)
