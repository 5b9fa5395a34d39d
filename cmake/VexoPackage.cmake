# What a Debian installation needs besides the programs: manual pages, shell
# completion, AppStream metadata, the copyright and changelog, and the CPack
# settings of vexodesk_VERSION_amd64.deb (scripts/package builds it).

set(VEXO_PACKAGE_MAINTAINER "Vexodesk developers <maintainers@vexodesk.example.org>"
    CACHE STRING "Maintainer field of the Debian package and its changelog")
set(VEXO_HOMEPAGE "https://vexodesk.example.org/"
    CACHE STRING "Home page named by the package and the AppStream metadata")
set(VEXO_SCREENSHOT_URL "${VEXO_HOMEPAGE}docs/mainwindow.png"
    CACHE STRING "Where software centres fetch docs/mainwindow.png from")

set(vexo_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vexodesk)
set(vexo_pkg_dir ${PROJECT_BINARY_DIR}/package)

# Manual pages: scdoc sources in docs/man, the version filled in by CMake.
# The build tree keeps the roff pages (tests render them) and their gzip -9n
# copies, which are what is installed.
find_program(VEXO_SCDOC scdoc REQUIRED)
find_program(VEXO_GZIP gzip REQUIRED)
set(vexo_man_pages halyard.1 halyardctl.1 dsp-sim.1)
set(vexo_man_outputs)
foreach(page IN LISTS vexo_man_pages)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.scd)
  set(configured ${vexo_pkg_dir}/man-src/${page}.scd)
  set(roff ${PROJECT_BINARY_DIR}/share/man/man1/${page})
  configure_file(${source} ${configured} @ONLY)
  add_custom_command(OUTPUT ${roff} ${roff}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/man/man1
    COMMAND sh -c "\"$0\" < \"$1\" > \"$2\"" ${VEXO_SCDOC} ${configured} ${roff}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$1.gz\"" ${VEXO_GZIP} ${roff}
    DEPENDS ${configured}
    VERBATIM)
  list(APPEND vexo_man_outputs ${roff})
  install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(vexo_man_pages ALL DEPENDS ${vexo_man_outputs})

# Shell completion of halyardctl.
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/halyardctl.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME halyardctl)

# AppStream metadata for software centres.
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/org.vexodesk.halyard.metainfo.xml.in
  ${vexo_pkg_dir}/org.vexodesk.halyard.metainfo.xml @ONLY)
install(FILES ${vexo_pkg_dir}/org.vexodesk.halyard.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Copyright and changelog where Debian keeps them.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${vexo_pkg_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${vexo_pkg_dir}/changelog.gz
  COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$1.gz\"" ${VEXO_GZIP} ${vexo_pkg_dir}/changelog
  DEPENDS ${vexo_pkg_dir}/changelog
  VERBATIM)
add_custom_target(vexo_changelog ALL DEPENDS ${vexo_pkg_dir}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${vexo_pkg_dir}/changelog.gz
  DESTINATION ${vexo_doc_dir})

# The Debian package. Depends comes from dpkg-shlibdeps over the programs and
# libraries, plus what is loaded by name at run time: libmediainfo (media
# inspection) and the SVG image plugin (the style sheet's arrows).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexodesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${VEXO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VEXO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmediainfo0v5, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk, nginx-light")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console for a fleet of digital-signage players")
# The synopsis line is the summary; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Vexodesk keeps networked signage players in named groups, builds each\n"
  "group's program (play-lists of clips, pictures and text messages on a\n"
  "screen layout, by time or event slots), keeps a media library and\n"
  "publishes programs to players from its own HTTP file server.\n"
  "\n"
  "The package holds the console halyard, the command-line companion\n"
  "halyardctl and the player simulator dsp-sim.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
# Installed folders get the usual modes whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
include(CPack)

if(VEXO_TESTS)
  # The pages render without warnings and halyardctl(1) covers --help.
  add_test(NAME man_pages
    COMMAND ${PROJECT_SOURCE_DIR}/docs/man/tests/check-man-pages
      ${PROJECT_BINARY_DIR}/share/man/man1 $<TARGET_FILE:halyardctl>)
  set_tests_properties(man_pages PROPERTIES LABELS "unit;man")
  # bash -n, and completions in a scripted bash.
  add_test(NAME completion_halyardctl
    COMMAND ${PROJECT_SOURCE_DIR}/resources/completion/tests/check-completion
      ${PROJECT_SOURCE_DIR}/resources/completion/halyardctl.bash $<TARGET_FILE:halyardctl>)
  set_tests_properties(completion_halyardctl PROPERTIES LABELS "unit;completion")
  # cpack on this build tree, lintian, and the unpacked programs run alone.
  add_test(NAME package_deb
    COMMAND ${PROJECT_SOURCE_DIR}/resources/debian/tests/check-package ${PROJECT_BINARY_DIR})
  set_tests_properties(package_deb PROPERTIES LABELS package TIMEOUT 300)
endif()
