# Installs the build into a scratch prefix and checks what a desktop finds there: the executable, the
# launcher entry, the metainfo and the icon, each named by the app id and nothing else; both metadata
# files valid; the newest release in the metainfo is the project's version.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(result)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(desktop share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(icon share/icons/hicolor/scalable/apps/${APP_ID}.svg)
set(expected bin/tavrin ${desktop} ${icon} ${metainfo})
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
# desktop-file-validate reports hints with status 0; a clean entry prints nothing.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/${desktop}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(result OR report)
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${PREFIX}/${metainfo}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(result)
    message(FATAL_ERROR "appstreamcli validate: ${report}")
endif()

file(STRINGS ${PREFIX}/${desktop} icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the desktop entry names the icon ${icon_line}, not ${APP_ID}")
endif()
file(READ ${PREFIX}/${metainfo} xml)
string(REGEX MATCH "<release version=\"([^\"]+)\"" newest "${xml}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release in the metainfo is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
