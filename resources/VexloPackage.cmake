# `cpack -G DEB` in a build directory makes a Debian package of the install tree.
set(CPACK_PACKAGE_NAME vexlo)
set(CPACK_PACKAGE_VENDOR "vexlo")
set(CPACK_PACKAGE_CONTACT "vexlo maintainers <packages@vexlo.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See which CVEs the security world is talking about right now")
# The extended description as apt shows it: lines under 80 columns, paragraphs apart.
# cpack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "vexlo ranks CVEs by how much public attention they get right now and shows
today's list with filters and search, a detail page per CVE, a pulse map of
the whole list and a 48-hour chart, with local alerts for saved CVEs.

It needs no account and sends nothing about its user; the last good list is
kept, so it works offline. The same list is on the command line (vexlo
trending, export, history) and over D-Bus.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VEXLO_BUILD_NUMBER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VEXLO_SERVICE_URL})
# The install scripts write absolute paths of the installed program (the desktop entry, the
# D-Bus service): the package installs to /usr, staged under DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Library dependencies come from the binary itself; the QML modules and plugins the window loads
# at run time are not linked, so they are named here (the file chooser Qt draws itself, where the
# desktop offers none, lists folders with Qt.labs.folderlistmodel). The install-tree check loads
# the window from these packages alone. The history links SQLite itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(vexlo_runtime_packages
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-shapes
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtqml-workerscript
    qml6-module-qtqml-models qt6-qpa-plugins qt6-translations-l10n libqt6svg6)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${vexlo_runtime_packages})
# The portal's file chooser for the window's export where the desktop runs the portal.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-jetbrains-mono, qt6-xdgdesktopportal-platformtheme")
set(CPACK_STRIP_FILES ON)
include(CPack)
