# `cmake --install`: the runnable game tree under lib/, a launcher in bin/, a desktop entry, the
# AppStream metainfo and the icons under share/. The game only reads its own tree; everything it
# writes goes to the player's data folder, so the installed tree may be read-only.
# (The Debian package uses the same rules with the folders Debian uses for games: packaging/.)
set(LM_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
include(${CMAKE_CURRENT_LIST_DIR}/lm_install_game.cmake)

lm_install_game(GAME lib/lattice-marquee DATA lib/lattice-marquee LAUNCHER bin)
