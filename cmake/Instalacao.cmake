# What `cmake --install` puts where (GNUInstallDirs, so the prefix and the standard
# overrides hold), and the .deb that `cpack -G DEB` builds from the same rules.

install(TARGETS quarvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/ DESTINATION ${QUARVEL_DADOS})

# The desktop's menu entry and its icon in the hicolor theme.
install(FILES desktop/quarvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(lado 48 128 256)
  install(FILES desktop/icones/quarvel-${lado}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
          RENAME quarvel.png)
endforeach()

set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_CONTACT "Quarvel maintainers <maintainers@users.noreply.c-seed-67c51084.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "civil-engineering calculators (Portuguese interface)")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop suite of calculators for solid mechanics, soil mechanics, construction \
materials, timber structures and numerical methods, with plots.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Libraries from dpkg-shlibdeps; what the program uses without linking to it by hand:
# the platform plugin it opens windows with (only recommended by Qt), the faces its
# pages name, and the desktop's opener for tables and the manual.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dseg, fonts-dejavu-core, xdg-utils")
include(CPack)

if(BUILD_TESTING)
  add_test(NAME instalacao COMMAND ${PROJECT_SOURCE_DIR}/tools/testar_instalacao.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(instalacao PROPERTIES TIMEOUT 300 RESOURCE_LOCK xvfb)
endif()
