# `make package`: the Debian package kelvara_<version>_<arch>.deb, made by CPack from the install
# layout (cmake/InstallLayout.cmake) under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvara)
set(CPACK_PACKAGE_VENDOR "The Kelvara developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pali dictionary and grammar aid")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvara looks up Pali words in a Pali-English dictionary (the Digital Pali Dictionary), declines\
 nouns and conjugates verbs, counts how often a form occurs in the Pali Canon, and keeps a list of\
 saved words. It comes with a command-line tool, kelvara-cli, over the same engine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kelvara developers <kelvara@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt libraries the programs link; the SQLite driver is a plug-in it cannot
# see, and the Pali font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-sil-gentiumplus")
include(CPack)
