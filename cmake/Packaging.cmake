# A Debian package of whatever the project installs: the desktop program with its menu entry
# and icon, and the command-line runner. Build it with `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME "orvane-coater-analysis")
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
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane Coater Analysis maintainers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and the C++ runtime are found from the installed programs themselves when
# dpkg-dev is there; without it the list is written out.
find_program(ORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libqt6charts6, libqt6svg6")
endif()
# Plots drawn offscreen need some font for their labels.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

include(CPack)
