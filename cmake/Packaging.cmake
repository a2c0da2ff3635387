# The Debian package: `cpack -G DEB` in the build folder makes tesmo_<version>_<arch>.deb of what
# `cmake --install` lays out, installed under /usr, with the copyright notice, changelog and
# manual page that a Debian package carries besides.
set(CPACK_PACKAGE_NAME tesmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quenlar)
set(CPACK_PACKAGE_CONTACT "Quenlar <tesmo@quenlar.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle on a board of hexagons")
set(CPACK_PACKAGE_DESCRIPTION "Pieces of four hexagons, in ten kinds, sink onto a board of
flat-topped hexagons, 13 columns by 20 rows. Move and turn them so that they
fill whole rows: a full row blinks and vanishes, and every twentieth row
makes the pieces fall faster. The ten best results are kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's own catalogues translate the standard buttons (OK, Cancel, Close); game controllers play
# through SDL, which the game loads only when it is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libsdl2-2.0-0")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESMO_PRODUCT_PAGE_URL}")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/DebianDepends.cmake
  INPUT ${PROJECT_SOURCE_DIR}/cmake/DebianDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/DebianDepends.cmake)
# The Debian documents go into the package only: one package of both components.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

execute_process(COMMAND date -u -R -d ${TESMO_RELEASE_DATE}
  OUTPUT_VARIABLE TESMO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(debian_dir ${PROJECT_BINARY_DIR}/generated/debian)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${debian_dir}/changelog @ONLY)
# Debian compresses both, without a time stamp in the gzip header.
add_custom_command(
  OUTPUT ${debian_dir}/changelog.gz ${debian_dir}/tesmo.6.gz
  COMMAND gzip -9nc ${debian_dir}/changelog > ${debian_dir}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/debian/tesmo.6 > ${debian_dir}/tesmo.6.gz
  DEPENDS ${debian_dir}/changelog ${PROJECT_SOURCE_DIR}/resources/debian/tesmo.6)
add_custom_target(tesmo_debian_documents ALL
  DEPENDS ${debian_dir}/changelog.gz ${debian_dir}/tesmo.6.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${debian_dir}/changelog.gz
  DESTINATION share/doc/tesmo COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_dir}/tesmo.6.gz DESTINATION share/man/man6 COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
