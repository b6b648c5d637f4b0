# The desktop game as a Debian package (make package): the game, its
# launcher and the time service in /usr/games, the artwork in
# /usr/share/games/quillon-slots, a desktop entry, hicolor icons drawn from
# the game's own icon, AppStream metainfo, manual pages and the copyright.
# What the package needs is made with the build (target package_files), so
# that an install from the build tree is whole.

set(QS_HOMEPAGE "https://quillon.example/slots" CACHE STRING
  "the game's home page, named by the package and its metainfo (which expects the lobby's screenshot at HOMEPAGE/screenshots/lobby.png)")
set(QS_MAINTAINER "Quillon Slots maintainers <maintainers@users.noreply.c-seed-705835de.example>" CACHE STRING
  "the package's maintainer")
set(QS_APPSTREAM_ID com.quillon.slots)
set(QS_RELEASE_NOTE "The first release for the Linux desktop.")
execute_process(COMMAND date -u -R -d "${QS_RELEASE_DATE} 12:00" OUTPUT_VARIABLE QS_RELEASE_TIME
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(made ${CMAKE_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${made})
find_program(QS_HELP2MAN help2man REQUIRED)
find_program(QS_RSVG_CONVERT rsvg-convert REQUIRED)

# The launcher runs from the build tree too (make run), beside the programs.
configure_file(${packaging}/quillon-slots-launcher ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quillon-slots-launcher COPYONLY)
configure_file(${packaging}/quillon-slots.metainfo.xml.in ${made}/${QS_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/changelog.in ${made}/changelog @ONLY)

# The artwork list the installed game checks its folder against.
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
add_custom_command(OUTPUT ${made}/artwork.list
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/assets -DOUT=${made}/artwork.list
    -P ${packaging}/artwork_list.cmake
  DEPENDS ${pictures} ${packaging}/artwork_list.cmake
  COMMENT "Listing the artwork")

set(made_files ${made}/artwork.list)
foreach(size 48 64 128 256)
  add_custom_command(OUTPUT ${made}/icons/${size}/quillon-slots.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/icons/${size}
    COMMAND ${QS_RSVG_CONVERT} -w ${size} -h ${size} -o ${made}/icons/${size}/quillon-slots.png
      ${CMAKE_SOURCE_DIR}/assets/icon/quillon-slots.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon/quillon-slots.svg)
  list(APPEND made_files ${made}/icons/${size}/quillon-slots.png)
endforeach()

# Manual pages, compressed as Debian keeps them (-n: no name or time inside).
add_custom_command(OUTPUT ${made}/quillon-slots.6
  COMMAND manpage page ${made}/quillon-slots.6 ${PROJECT_VERSION} ${QS_RELEASE_DATE} /usr/${QS_INSTALL_ASSETSDIR}
  DEPENDS manpage)
add_custom_command(OUTPUT ${made}/timeserver.6
  COMMAND ${QS_HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
    --name=the\ time\ service\ of\ Quillon\ Slots --output=${made}/timeserver.6 $<TARGET_FILE:timeserver>
  DEPENDS timeserver)
file(WRITE ${made}/quillon-slots-launcher.6 ".so man6/quillon-slots.6\n")
foreach(page quillon-slots.6 timeserver.6 quillon-slots-launcher.6 changelog)
  add_custom_command(OUTPUT ${made}/${page}.gz
    COMMAND gzip -9nc ${made}/${page} > ${made}/${page}.gz
    DEPENDS ${made}/${page})
  list(APPEND made_files ${made}/${page}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${made_files})

install(TARGETS quillon-slots timeserver RUNTIME DESTINATION ${QS_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quillon-slots-launcher DESTINATION ${QS_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${QS_INSTALL_ASSETSDIR} FILES_MATCHING PATTERN "*.svg")
install(FILES ${made}/artwork.list DESTINATION ${QS_INSTALL_ASSETSDIR})
install(FILES ${packaging}/quillon-slots.desktop DESTINATION share/applications)
install(FILES ${made}/${QS_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/quillon-slots.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256)
  install(FILES ${made}/icons/${size}/quillon-slots.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${made}/quillon-slots.6.gz ${made}/timeserver.6.gz ${made}/quillon-slots-launcher.6.gz
  DESTINATION share/man/man6)
install(FILES ${packaging}/copyright ${made}/changelog.gz DESTINATION share/doc/quillon-slots)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon-slots)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "slot-machine game with six video slots, a lobby and a cards bonus")
set(CPACK_PACKAGE_DESCRIPTION "Quillon Slots is a slot-machine game: six five-reel video slots with free
games and a double-up, chosen in a lobby, with a cards bonus played with
tickets and a gamble page. The whole account is kept on this computer.
Credits are tokens for play only and cannot be paid out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QS_HOMEPAGE})
# The libraries from the programs themselves; the fonts the game draws its words in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
