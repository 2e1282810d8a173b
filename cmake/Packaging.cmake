# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder (a Release build, so that the package carries
# no sanitizer runtime) writes orma-hexoria_1.18_amd64.deb.
set(CPACK_PACKAGE_NAME orma-hexoria)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orma Hexoria")
set(CPACK_PACKAGE_CONTACT "Orma Hexoria maintainers <orma-hexoria@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planner of honeycombs for the online strategy game Hexoria")
set(CPACK_PACKAGE_DESCRIPTION
    "Orma Гексория draws the settlements of a player's territory cell by cell on a hexagonal map,\n"
    "places the game's artifacts, computes the yield of every cell and settlement, keeps the two\n"
    "artifact towers and the archive, and works out army costs, transport, attack routes and travel\n"
    "times. The package also holds orma-hexoria-cli, which prints documents and tables as JSON and\n"
    "draws a settlement's map as a PNG picture without a display.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from the binaries themselves (dpkg-shlibdeps); what Qt loads at run time is named
# here: the platform plugins (no window without them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# the cell pictures use DejaVu Sans; the desktop refreshes its menus, icons and types by triggers
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
