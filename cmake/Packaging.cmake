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
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's own catalogues translate the standard buttons (OK, Cancel, Close); Qt's wayland plugin runs
# the game natively in a Wayland session; game controllers play through SDL, which the game loads
# only when it is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, libsdl2-2.0-0")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESMO_PRODUCT_PAGE_URL}")
# Stripping and the dependencies are done on the staged files, as debhelper does them.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStaging.cmake)
set(CPACK_TESMO_STRIP ${CMAKE_STRIP})
set(CPACK_TESMO_READELF ${CMAKE_READELF})
# The Debian documents go into the package only: one package of both components.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

execute_process(COMMAND date -u -R -d ${TESMO_RELEASE_DATE}
  OUTPUT_VARIABLE TESMO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(debian_dir ${PROJECT_BINARY_DIR}/generated/debian)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${debian_dir}/changelog @ONLY)
# Debian compresses both, without a time stamp in the gzip header. They are made when the build
# is configured, so that the package can be made after a build of the game alone.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/debian/tesmo.6)
foreach(document IN ITEMS ${debian_dir}/changelog ${PROJECT_SOURCE_DIR}/resources/debian/tesmo.6)
  get_filename_component(name ${document} NAME)
  execute_process(COMMAND gzip -9nc ${document} OUTPUT_FILE ${debian_dir}/${name}.gz
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${debian_dir}/changelog.gz
  DESTINATION share/doc/tesmo COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_dir}/tesmo.6.gz DESTINATION share/man/man6 COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
