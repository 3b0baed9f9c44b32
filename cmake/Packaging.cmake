# Two Debian packages, built with `cpack -G DEB` in the build folder:
#   orvane-coater-analysis-cli  the command-line runner alone, which needs no Qt, X11 or GL;
#   orvane-coater-analysis      the desktop programs with their menu entries and icons, and
#                               the chart module that draws orvane-cli's plots; it depends on
#                               the command-line package of the same version.
# Whatever is installed belongs to the desktop package unless its install() rule says
# COMPONENT cli (CMAKE_INSTALL_DEFAULT_COMPONENT_NAME, set before the programs' folders).
# The names, the maintainer and the documents are in cmake/Release.cmake.
set(CPACK_PACKAGE_NAME ${ORVANE_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli desktop)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORVANE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_HOMEPAGE})
# Both packages come from one source, whose name the changelog gives.
set(CPACK_DEBIAN_PACKAGE_SOURCE ${ORVANE_PACKAGE_NAME})

# A package's description: its synopsis, then the text wrapped for an 80-column control field.
function(orvane_package_description out synopsis)
  string(CONCAT text ${ARGN})
  orvane_wrap(lines "${text}" 79 "" "")
  string(STRIP "${synopsis}\n${lines}" description)
  set(${out} "${description}" PARENT_SCOPE)
endfunction()
set(ORVANE_ABOUT_MODEL
    "Solves the lubrication equation of the liquid bead of a roll-and-rod coater and writes the "
    "pressure, velocity profiles, flow rate and coating thickness to a result file.")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME ${ORVANE_CLI_PACKAGE_NAME})
orvane_package_description(CPACK_DEBIAN_CLI_DESCRIPTION
  "roll-and-rod coater bead calculator (command line)"
  ${ORVANE_ABOUT_MODEL} " This package contains orvane-cli, the command-line runner with "
  "parameter sweeps, target-thickness search and CSV export. Its plots need the desktop "
  "package ${ORVANE_PACKAGE_NAME}.")
# The runner was in the one package of this name before the programs were split: the files
# move only when the old package goes too (Breaks), as Debian asks of a file moving packages.
set(CPACK_DEBIAN_CLI_PACKAGE_BREAKS "${ORVANE_PACKAGE_NAME} (<< ${PROJECT_VERSION})")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "${ORVANE_PACKAGE_NAME} (<< ${PROJECT_VERSION})")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME ${ORVANE_PACKAGE_NAME})
orvane_package_description(CPACK_DEBIAN_DESKTOP_DESCRIPTION
  "roll-and-rod coater bead calculator (desktop programs)"
  ${ORVANE_ABOUT_MODEL} " This package contains the desktop calculator, the explorer with "
  "its live charts, sweeps and target search, and the charts of orvane-cli's --plot.")
set(CPACK_COMPONENT_DESKTOP_DEPENDS cli)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# The libraries come from the installed programs themselves (dpkg-shlibdeps, from dpkg-dev);
# without it they are written out. Qt loads its platform plugins at run time, so no library
# names them: plots drawn offscreen and the windows need qt6-qpa-plugins all the same.
set(ORVANE_DESKTOP_RUNTIME_DEPENDS "qt6-qpa-plugins")
find_program(ORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS ${ORVANE_DESKTOP_RUNTIME_DEPENDS})
else()
  set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  string(CONCAT CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS
         "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, "
         "libqt6charts6, libqt6svg6, ${ORVANE_DESKTOP_RUNTIME_DEPENDS}")
endif()
# Plots drawn offscreen need some font for their labels.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "fonts-dejavu-core")

# Debian's copyright file, in its machine-readable form, carrying the text of LICENSE; each
# package has its own.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ORVANE_LICENSE_TEXT)
string(STRIP "${ORVANE_LICENSE_TEXT}" ORVANE_LICENSE_TEXT)
string(REGEX REPLACE "\n\n" "\n.\n" ORVANE_LICENSE_TEXT "${ORVANE_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " ORVANE_LICENSE_TEXT "${ORVANE_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${ORVANE_DOC_DIR_${component}}
          COMPONENT ${component})
endforeach()

# What lintian would flag and is right here, each with the reason in a comment.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides/${ORVANE_PACKAGE_NAME}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT desktop)

include(CPack)
