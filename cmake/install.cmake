# `cmake --install`: the runnable game tree under lib/, a launcher in bin/, a desktop entry and an
# icon under share/. The game only reads its own tree; everything it writes goes to the player's
# data folder, so the installed tree may be read-only.
include(GNUInstallDirs)

# Relative, so that `cmake --install --prefix P` puts everything under P; the launcher finds the
# game tree relative to its own place.
set(LM_INSTALL_GAME_DIR "${CMAKE_INSTALL_LIBDIR}/lattice-marquee")

install(PROGRAMS ${LM_GAME_DIR}/lattice-marquee DESTINATION ${LM_INSTALL_GAME_DIR})
install(DIRECTORY ${LM_GAME_DIR}/data ${LM_GAME_DIR}/layouts DESTINATION ${LM_INSTALL_GAME_DIR})

configure_file(${CMAKE_SOURCE_DIR}/packaging/lattice-marquee.in
    ${CMAKE_BINARY_DIR}/packaging/lattice-marquee @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/lattice-marquee DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lattice-marquee.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LM_GAME_DIR}/data/graphics/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME lattice-marquee.png)
