# `cpack -G DEB` in the build folder makes taviro-market_<version>_<arch>.deb
# of what `cmake --install` puts under /usr: the game, its tunes' module,
# taviro-tool, the shipped markets, the help file and the desktop files. Its
# dependencies are the Debian packages of the shared libraries it links.
set(CPACK_PACKAGE_NAME taviro-market)
set(CPACK_PACKAGE_VENDOR "Taviro Market")
set(CPACK_PACKAGE_CONTACT "Taviro Market maintainers <maintainers@users.noreply.c-seed-8efcc1fc.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Stock-market trading game")
set(CPACK_PACKAGE_DESCRIPTION "A single-player stock-market trading game: trade stock and options, borrow \
from the bank and follow the ticker, the news and the economy through five game years.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps reads every program and module in the package, the tunes'
# module among them, so that Qt Multimedia's package is a dependency too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
