# The Debian package a family installs with one command:
#   cmake --build build/release --target package   ->  build/release/burrowland_<version>_<arch>.deb
#   sudo apt install ./build/release/burrowland_*.deb
# It holds what `cmake --install` puts under /usr; its library dependencies come from dpkg-shlibdeps, the fonts the
# texts are drawn with are named here.
find_program(BURROW_DPKG dpkg)
if(NOT BURROW_DPKG)
  return()
endif()
execute_process(COMMAND ${BURROW_DPKG} --print-architecture OUTPUT_VARIABLE BURROW_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME burrowland)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${BURROW_MAINTAINER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hamster's house for small children to explore")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME burrowland_${PROJECT_VERSION}_${BURROW_DEB_ARCH})
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}.deb)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BURROW_MAINTAINER_NAME} <${BURROW_MAINTAINER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${BURROW_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BURROW_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, fonts-roboto-unhinted")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The extended description, after the synopsis; an empty line is a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A free-play game for small children. Tap a room of the hamster's house and
the camera zooms in: open the kitchen's cupboards and feed the hamster, find
the sports things in the gym, hand the hamster tools in the garage and old
machines in the attic.

Nothing is scored and nothing can be lost. The hamster speaks twenty
languages; the grown-ups' room is behind a small sum.")
# A game's program lives in /usr/games on Debian; `cmake --install` elsewhere keeps it in bin/.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games_dir.cmake)
include(CPack)
