# What `cmake --install` puts on a system, and the Debian package made from it (`cpack -G DEB`).
include(GNUInstallDirs)

set(TAVRIN_DESKTOP_FILE ${CMAKE_BINARY_DIR}/assets/${TAVRIN_APP_ID}.desktop)
set(TAVRIN_METAINFO_FILE ${CMAKE_BINARY_DIR}/assets/${TAVRIN_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/assets/tavrin.desktop.in ${TAVRIN_DESKTOP_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/tavrin.metainfo.xml.in ${TAVRIN_METAINFO_FILE} @ONLY)

install(TARGETS tavrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVRIN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVRIN_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAVRIN_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR Korvane)
set(CPACK_PACKAGE_CONTACT "Korvane <tavrin@korvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ambient soundscape mixer")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavrin plays looping layers of rain, wind, birds, a café, noise colours and binaural beats, each with its\n"
    "own volume and place around the listener, with presets, saved mixes, sleep and pomodoro timers.\n"
    "Sounds come from the content-delivery endpoint set when the package was built:\n"
    "${TAVRIN_CDN_BASE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvane.com/tavrin)
# The codec libraries are opened at run time rather than linked (src/core/audio/codec_library.cpp): their
# packages are found from the files this build was made against.
find_program(DPKG_QUERY dpkg-query)
set(codec_packages)
foreach(library libavformat libswresample)
    string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${library}_VERSION}")
    set(file ${FFMPEG_${library}_LIBDIR}/${library}.so.${major})
    set(failed 1)
    if(DPKG_QUERY)
        execute_process(COMMAND ${DPKG_QUERY} -S ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
    endif()
    if(failed)
        message(WARNING "No Debian package holds ${file}: the package will not depend on it")
        continue()
    endif()
    string(REGEX REPLACE ":.*" "" package "${owner}")
    string(APPEND codec_packages "${package}, ")
endforeach()
# The shared libraries the executable links decide most dependencies; the codecs above and the QML
# modules that the views import are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${codec_packages}qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, qml6-module-qt5compat-graphicaleffects")
# Wayland sessions, a session bus for the tray, the single window and the media keys.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, dbus-user-session | dbus-x11")
include(CPack)
