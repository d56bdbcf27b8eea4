# `cpack` in the build tree makes the Debian package of the installed tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quandrela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: catch the score cells that slide down your column")
set(CPACK_PACKAGE_DESCRIPTION "An 8 by 5 board of score cells slides down one row every 3.7 seconds.
Choose a column, and every cell that lands at its bottom changes your score;
the arrow keys move the choice. Beware of Z, which wipes the score, and End.")
set(CPACK_PACKAGE_CONTACT "Quandrela developers <dev@quandrela.org>")
set(CPACK_STRIP_FILES ON)
# Everything a plain install holds, but the program from the rule that puts it in /usr/games.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};files;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian_program;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quandrela.org/)
# The libraries come from the executable itself; the window font is drawn from outside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# GNOME and KDE sessions are Wayland by default; with Qt's plug-in the game is a native client.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
