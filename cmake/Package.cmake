# `make package`: a Debian package of what cmake/Install.cmake installs, its dependencies computed
# from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baizora)
set(CPACK_PACKAGE_VENDOR "The Baizora developers")
set(CPACK_PACKAGE_CONTACT "The Baizora developers <developers@baizora.org>" CACHE STRING
    "The package's maintainer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BAIZORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws its texts with DejaVu Sans, read from the system at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "eight-ball and nine-ball pool on a 3D table
Baizora is a game of pool where the balls roll, spin, collide and drop under
real rigid-body physics. Play eight-ball or nine-ball against the computer,
against a friend on the same device, or practise alone. Aim by dragging, set
the power on a slider and fire; the game judges fouls, turns, groups and the
winner.
.
The package also holds baizora-sim, which plays shots and whole
computer-versus-computer games with no window and prints them as JSON.")

include(CPack)
