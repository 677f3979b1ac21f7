# The installed game: its data in share/mirukadora, the menu entry, the icons, the software
# centre's description, and the Debian package made by `cpack -G DEB`. The programs install
# themselves through mirukadora_install_program (install_program.cmake).
set(MIRUKADORA_LICENSE "LicenseRef-proprietary" CACHE STRING
    "The game's licence as an SPDX expression, as the software centre shows it")
# Where the game lives on the web, which only its publisher can say: left empty, the package and
# the software centre's description name no home page and show no screenshots.
set(MIRUKADORA_HOMEPAGE "" CACHE STRING "The game's home page (https://...), if it has one")
set(MIRUKADORA_SCREENSHOTS "" CACHE STRING
    "The web folder holding docs/title.png, village.png and field.png, for the software centre")
# The address under .invalid reaches no one: it says that no maintainer has been named yet.
set(MIRUKADORA_MAINTAINER "The Mirukadora developers <mirukadora@maintainer.invalid>" CACHE STRING
    "The package's maintainer, as Debian writes one: Name <address>")
# The earlier default named no address, which Debian's tools refuse.
if(MIRUKADORA_MAINTAINER STREQUAL "The Mirukadora developers")
  set_property(CACHE MIRUKADORA_MAINTAINER PROPERTY VALUE
               "The Mirukadora developers <mirukadora@maintainer.invalid>")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/metainfo.cmake)

set(game_share ${CMAKE_INSTALL_DATADIR}/mirukadora)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${game_share}
        PATTERN "mirukadora.lock" EXCLUDE PATTERN "SAVING*" EXCLUDE)

foreach(size 16 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/data/GRA1/icon${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MIRUKADORA_APP_ID}.png)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/packaging/desktop.in
               ${PROJECT_BINARY_DIR}/packaging/${MIRUKADORA_APP_ID}.desktop @ONLY)
mirukadora_write_metainfo(${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in
                          ${PROJECT_BINARY_DIR}/packaging/${MIRUKADORA_APP_ID}.metainfo.xml)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MIRUKADORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The teacher's problem editor has a menu entry of its own, with the game's icon.
configure_file(${PROJECT_SOURCE_DIR}/packaging/editor.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/${MIRUKADORA_APP_ID}.Editor.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MIRUKADORA_APP_ID}.Editor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${MIRUKADORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package's copyright file states the licence setting as it stands; its changelog and the
# lintian overrides (each with its reason) go beside it.
set(CPACK_PACKAGE_VENDOR "The Mirukadora developers")
if(MIRUKADORA_LICENSE STREQUAL "LicenseRef-proprietary")
  set(MIRUKADORA_LICENSE_TEXT
      " No licence has been granted: the copyright holders reserve every right to the game.\n"
      " Copying, changing or passing it on needs their leave.")
else()
  set(MIRUKADORA_LICENSE_TEXT " The game is published under ${MIRUKADORA_LICENSE}.")
endif()
string(JOIN "" MIRUKADORA_LICENSE_TEXT ${MIRUKADORA_LICENSE_TEXT})
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog
               @ONLY)
mirukadora_compress(${PROJECT_BINARY_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                    package_changelog)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME mirukadora)

set(CPACK_PACKAGE_NAME mirukadora)
set(CPACK_PACKAGE_CONTACT "${MIRUKADORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "role-playing game in which monsters pose school mathematics")
# One string: a list of several would be joined with semicolons that begin the lines.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Mirukadora is a Japanese role-playing game for school mathematics.\n"
       "Monsters guard the roads with algebra; the player answers on a formula\n"
       "keypad and sees the answer typeset as it is typed. Three difficulties\n"
       "follow the lower secondary school years 1 to 3.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY mirukadora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries' own dependencies do not bring: Qt's window-system plugins, which Qt loads at
# run time, and a font with the game's Japanese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-noto-cjk")
# Typing a hero's name in Japanese needs an input method with a front end for Qt 6; Debian's
# Japanese desktop brings only one for Qt 5.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fcitx5-frontend-qt6 | ibus")
if(MIRUKADORA_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIRUKADORA_HOMEPAGE}")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
