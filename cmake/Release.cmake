# What the release is called and who answers for it, its changelog, and the documents each
# package installs beside its programs.
set(ORVANE_PACKAGE_NAME "orvane-coater-analysis")
set(ORVANE_CLI_PACKAGE_NAME "${ORVANE_PACKAGE_NAME}-cli")
set(ORVANE_MAINTAINER "Orvane Coater Analysis maintainers <maintainers@orvane.example>")
set(ORVANE_HOMEPAGE "https://orvane.example/coater-analysis")
# Each package's documents folder, by install component.
set(ORVANE_DOC_DIR_cli ${CMAKE_INSTALL_DATADIR}/doc/${ORVANE_CLI_PACKAGE_NAME})
set(ORVANE_DOC_DIR_desktop ${CMAKE_INSTALL_DATADIR}/doc/${ORVANE_PACKAGE_NAME})

include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

# Debian compresses documents and manual pages with gzip -9n: no name or time in the header,
# so the same text gives the same bytes.
find_program(ORVANE_GZIP gzip REQUIRED)
# Compresses `source` into the build folder as `name`.gz when built; `out` is its path.
function(orvane_gzip out source name)
  set(compressed ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
    COMMAND ${ORVANE_GZIP} -9nc ${source} > ${compressed}
    DEPENDS ${source}
    VERBATIM)
  set(${out} ${compressed} PARENT_SCOPE)
endfunction()

orvane_gzip(ORVANE_CHANGELOG_GZ ${ORVANE_DEBIAN_CHANGELOG} changelog)
orvane_gzip(ORVANE_README_GZ ${PROJECT_SOURCE_DIR}/README.md README.md)
orvane_gzip(ORVANE_MODEL_GZ ${PROJECT_SOURCE_DIR}/docs/model.md model.md)
add_custom_target(orvane-doc-files ALL
                  DEPENDS ${ORVANE_CHANGELOG_GZ} ${ORVANE_README_GZ} ${ORVANE_MODEL_GZ})
foreach(component cli desktop)
  install(FILES ${ORVANE_CHANGELOG_GZ} ${ORVANE_README_GZ} ${ORVANE_MODEL_GZ}
                ${PROJECT_SOURCE_DIR}/CITATION.cff
          DESTINATION ${ORVANE_DOC_DIR_${component}} COMPONENT ${component})
endforeach()
# The cluster examples, for the runner's users; sh runs them, so no mode bits are needed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${ORVANE_DOC_DIR_cli}/examples
        COMPONENT cli)
