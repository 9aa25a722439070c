# What `cmake --install` puts on a system.
include(GNUInstallDirs)

set(TAVRIN_DESKTOP_FILE ${CMAKE_BINARY_DIR}/assets/${TAVRIN_APP_ID}.desktop)
set(TAVRIN_METAINFO_FILE ${CMAKE_BINARY_DIR}/assets/${TAVRIN_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/assets/tavrin.desktop.in ${TAVRIN_DESKTOP_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/tavrin.metainfo.xml.in ${TAVRIN_METAINFO_FILE} @ONLY)

install(TARGETS tavrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVRIN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVRIN_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAVRIN_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
