# lm_install_game(GAME dir DATA dir LAUNCHER dir [DOC dir]): install rules for the built game.
#
# The game starts from its own folder and finds data/ and layouts/ there, so GAME holds the
# executable and, when DATA is another folder, two relative links to data/ and layouts/ in DATA
# (a distribution keeps architecture-independent files apart). LAUNCHER gets a script that changes
# into GAME and starts the game; all folders are relative to the install prefix, so a package and
# `cmake --install --prefix P` both work. The desktop entry, the AppStream metainfo and the icon
# theme's files go under share/; DOC, when given, gets the copyright and notices.
#
# Needs LM_GAME_DIR (the runnable tree), LM_ICON_DIR (icons made by lm-assetgen) and
# LM_PACKAGING_DIR (the source folder packaging/).
function(lm_install_game)
    cmake_parse_arguments(arg "" "GAME;DATA;LAUNCHER;DOC" "" ${ARGN})
    foreach(required GAME DATA LAUNCHER)
        if(NOT arg_${required})
            message(FATAL_ERROR "lm_install_game: ${required} is required")
        endif()
    endforeach()

    install(PROGRAMS ${LM_GAME_DIR}/lattice-marquee DESTINATION ${arg_GAME})
    install(DIRECTORY ${LM_GAME_DIR}/data ${LM_GAME_DIR}/layouts DESTINATION ${arg_DATA})
    if(NOT arg_DATA STREQUAL arg_GAME)
        file(RELATIVE_PATH game_to_data /prefix/${arg_GAME} /prefix/${arg_DATA})
        set(links ${CMAKE_CURRENT_BINARY_DIR}/lm-install-links)
        file(MAKE_DIRECTORY ${links})
        foreach(folder data layouts)
            file(CREATE_LINK ${game_to_data}/${folder} ${links}/${folder} SYMBOLIC)
        endforeach()
        install(FILES ${links}/data ${links}/layouts DESTINATION ${arg_GAME})
    endif()

    # The launcher finds the game relative to its own place, wherever the prefix is.
    file(RELATIVE_PATH LM_LAUNCHER_TO_GAME /prefix/${arg_LAUNCHER} /prefix/${arg_GAME})
    configure_file(${LM_PACKAGING_DIR}/lattice-marquee.in
        ${CMAKE_CURRENT_BINARY_DIR}/lm-launcher/lattice-marquee @ONLY)
    install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/lm-launcher/lattice-marquee
        DESTINATION ${arg_LAUNCHER})

    install(FILES ${LM_PACKAGING_DIR}/lattice-marquee.desktop DESTINATION share/applications)
    file(GLOB metainfo ${LM_PACKAGING_DIR}/*.metainfo.xml)
    install(FILES ${metainfo} DESTINATION share/metainfo)
    install(DIRECTORY ${LM_ICON_DIR}/hicolor DESTINATION share/icons)

    if(arg_DOC)
        install(FILES ${LM_PACKAGING_DIR}/copyright ${LM_GAME_DIR}/data/NOTICE
            ${LM_GAME_DIR}/data/resources/words-NOTICE.txt DESTINATION ${arg_DOC})
    endif()
endfunction()
