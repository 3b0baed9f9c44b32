# A Debian package of whatever the project installs: the desktop program with its menu entry
# and icon, and the command-line runner. Build it with `cpack -G DEB` in the build folder;
# a program added to the project needs only its own install() rules to be in the package.
set(ORVANE_PACKAGE_NAME "orvane-coater-analysis")
set(CPACK_PACKAGE_NAME ${ORVANE_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Bead pressure and coating thickness calculator for roll-and-rod coaters")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Solves the lubrication equation of the liquid bead of a roll-and-rod coater and "
       "writes the pressure, velocity profiles, flow rate and coating thickness to a result "
       "file. Contains the desktop program and orvane-cli, the command-line runner with "
       "parameter sweeps, target-thickness search, CSV export and plots.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane Coater Analysis maintainers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the installed programs themselves (dpkg-shlibdeps, from dpkg-dev);
# without it they are written out. Qt loads its platform plugins at run time, so no library
# names them: plots drawn offscreen and the window need qt6-qpa-plugins all the same.
set(ORVANE_RUNTIME_DEPENDS "qt6-qpa-plugins")
find_program(ORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS ${ORVANE_RUNTIME_DEPENDS})
else()
  string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
         "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, "
         "libqt6charts6, libqt6svg6, ${ORVANE_RUNTIME_DEPENDS}")
endif()
# Plots drawn offscreen need some font for their labels.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

# Debian's copyright file, in its machine-readable form, carrying the text of LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ORVANE_LICENSE_TEXT)
string(STRIP "${ORVANE_LICENSE_TEXT}" ORVANE_LICENSE_TEXT)
string(REGEX REPLACE "\n\n" "\n.\n" ORVANE_LICENSE_TEXT "${ORVANE_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " ORVANE_LICENSE_TEXT "${ORVANE_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ORVANE_PACKAGE_NAME})

include(CPack)
