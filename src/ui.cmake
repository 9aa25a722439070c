# The QML module "Tavrin": every view, control and the C++ items and painters they use.
# QML files are listed by their path below src/ and appear flat in the module under their file name.
set(TAVRIN_QML_FILES
    app/Main.qml
    core/widgets/AppScrollBar.qml
    core/widgets/ConfirmHeader.qml
    core/widgets/SheetHandle.qml
    core/widgets/SheetPanel.qml
    core/widgets/SoundIcon.qml
    core/widgets/TavrinBottomSheet.qml
    core/widgets/TavrinButton.qml
    core/widgets/TavrinCapsuleButton.qml
    core/widgets/TavrinCard.qml
    core/widgets/TavrinCloseButton.qml
    core/widgets/TavrinConfirmDialog.qml
    core/widgets/TavrinIconButton.qml
    core/widgets/TavrinScrollbar.qml
    core/widgets/TavrinText.qml
    core/widgets/TavrinTextField.qml
    core/widgets/TavrinWaveformScrubber.qml
    features/home/ui/HomeView.qml
    features/home/ui/widgets/ActiveMixPanelSlot.qml
    features/home/ui/widgets/AtmospherePlaceholderPage.qml
    features/home/ui/widgets/BottomNavigation.qml
    features/home/ui/widgets/DesktopHeader.qml
    features/home/ui/widgets/FloatingDockSlot.qml
    features/home/ui/widgets/HeaderButtons.qml
    features/home/ui/widgets/HomeDesktopLayout.qml
    features/home/ui/widgets/HomeMobileLayout.qml
    features/home/ui/widgets/LanguageOptionTile.qml
    features/home/ui/widgets/MobileTopHeader.qml
    features/home/ui/widgets/ProductMark.qml
    features/home/ui/widgets/SettingsModal.qml
    features/home/ui/widgets/SidebarSlot.qml
    features/home/ui/widgets/StatusPill.qml
    features/home/ui/widgets/TimerPlaceholderDialog.qml
    features/home/ui/widgets/WorkspacePage.qml
    features/home/ui/widgets/WorkspacePlaceholderPage.qml)

set(TAVRIN_UI_SOURCES
    app/qml_types.h
    core/theme/app_theme.h
    core/theme/app_typography.cpp core/theme/app_typography.h
    core/theme/shadow_sets.cpp core/theme/shadow_sets.h
    core/widgets/button_style.cpp core/widgets/button_style.h
    core/widgets/glyph_fonts.cpp core/widgets/glyph_fonts.h
    core/widgets/glyph_item.cpp core/widgets/glyph_item.h
    core/widgets/shadow_image.cpp core/widgets/shadow_image.h
    core/widgets/shadow_item.cpp core/widgets/shadow_item.h
    core/widgets/sound_drawing.cpp core/widgets/sound_drawing.h
    core/widgets/sound_drawing_item.cpp core/widgets/sound_drawing_item.h
    core/widgets/waveform.cpp core/widgets/waveform.h
    core/widgets/waveform_item.cpp core/widgets/waveform_item.h
    features/home/ui/home_layout.cpp features/home/ui/home_layout.h
    features/home/ui/stage_modes.cpp features/home/ui/stage_modes.h)

foreach(file IN LISTS TAVRIN_QML_FILES)
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()

qt_add_qml_module(tavrin_ui
    URI Tavrin
    VERSION 1.0
    STATIC
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Tavrin
    QML_FILES ${TAVRIN_QML_FILES}
    SOURCES ${TAVRIN_UI_SOURCES})
target_link_libraries(tavrin_ui PUBLIC
    Qt6::Quick Qt6::QuickControls2 Qt6::Svg tavrin_core tavrin_app)
# The generated type registrations include each header by its bare name.
foreach(source IN LISTS TAVRIN_UI_SOURCES)
    get_filename_component(dir ${source} DIRECTORY)
    target_include_directories(tavrin_ui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
endforeach()
target_include_directories(tavrin_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# Typefaces from the pinned npm packages (assets/fonts), compiled in.
set(FONT_PACKAGES ${PROJECT_SOURCE_DIR}/assets/fonts/node_modules)
set(JAKARTA ${FONT_PACKAGES}/@expo-google-fonts/plus-jakarta-sans)
set(TABLER ${FONT_PACKAGES}/@tabler/icons-webfont/dist/fonts)
foreach(weight 400Regular 500Medium 600SemiBold 700Bold)
    set(font ${JAKARTA}/${weight}/PlusJakartaSans_${weight}.ttf)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS text/PlusJakartaSans_${weight}.ttf)
    list(APPEND TAVRIN_FONTS ${font})
endforeach()
foreach(icons tabler-icons tabler-icons-filled)
    set_source_files_properties(${TABLER}/${icons}.ttf PROPERTIES QT_RESOURCE_ALIAS icons/${icons}.ttf)
    list(APPEND TAVRIN_FONTS ${TABLER}/${icons}.ttf)
endforeach()
qt_add_resources(tavrin_ui "tavrin_fonts" PREFIX "/fonts" FILES ${TAVRIN_FONTS})
