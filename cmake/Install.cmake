# What `cmake --install` puts under the prefix: the two programs, the game's content, and what a
# desktop needs to list and start the game (entry, icons, AppStream metainfo, manual pages).
include(GNUInstallDirs)

set(BAIZORA_APP_ID org.baizora.baizora)
set(BAIZORA_HOMEPAGE "https://baizora.org" CACHE STRING "The game's home page, in the package and its metainfo")
set(BAIZORA_FILES_URL "${BAIZORA_HOMEPAGE}" CACHE STRING
    "Where the repository's files are served; the metainfo's screenshots are its docs/*.png")

install(TARGETS baizora baizora-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The programs look for their content in ../share/baizora beside their bin/ (ContentLocation.h).
# The MIDI files are only the sources of the rendered music.
foreach(folder scenes templates render textures sounds music)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/baizora
          PATTERN "*.mid" EXCLUDE)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BAIZORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Every size the picture tool draws goes into the hicolor theme.
file(GLOB icons ${PROJECT_SOURCE_DIR}/content/textures/icon/baizora-*.png)
foreach(icon ${icons})
  string(REGEX REPLACE ".*baizora-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME baizora.png)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/packaging/${BAIZORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${BAIZORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${BAIZORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed compressed, as Debian expects.
set(manuals)
foreach(program baizora baizora-sim)
  set(page ${PROJECT_BINARY_DIR}/packaging/${program}.6)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${program}.6.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz COMMAND gzip -9nkf ${page} DEPENDS ${page} VERBATIM)
  list(APPEND manuals ${page}.gz)
endforeach()
add_custom_target(baizora_manuals ALL DEPENDS ${manuals})
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
