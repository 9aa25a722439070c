pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The settings panel: the interface language, start-up, how alive the mix sounds and the version line. A choice applies at once, in the
// panel too, and leaves the panel open; the X, the footer button and the dimmed backdrop close it.
T.Popup {
    id: modal

    required property LocaleService localeService
    required property LastMixStore lastMix
    required property LivingMixSettings livingMix

    parent: T.Overlay.overlay
    modal: true
    // Keys go to the open modal: Escape closes it, and nothing reaches the mix behind it.
    focus: true
    dim: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(480, (parent ? parent.width : 480) - 40)
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
    padding: 0
    implicitHeight: contentHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close settings")
        Accessible.onPressAction: modal.close()
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 240; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: 240; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 240; easing.type: Easing.InCubic }
        NumberAnimation { property: "scale"; from: 1; to: 0.92; duration: 240; easing.type: Easing.InCubic }
    }

    background: Item {
        BoxShadow {
            anchors.fill: parent
            shadow: ShadowSet.Modal
            radius: 22
        }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: AppTheme.surface
            border.width: 1
            border.color: AppTheme.cardBorder
        }
    }

    component Band: Item {
        property bool lineAbove: false
        property bool lineBelow: false
        Rectangle {
            visible: parent.lineAbove
            width: parent.width
            height: 1
            color: AppTheme.cardBorder
        }
        Rectangle {
            visible: parent.lineBelow
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.cardBorder
        }
    }

    // A child of the panel's own content item, not a replacement of it: its parts need ids.
    contentData: ColumnLayout {
        anchors.fill: parent
        spacing: 0
        clip: true

        Band {
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 36
            lineBelow: true

            RowLayout {
                id: headerRow
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 18
                anchors.bottomMargin: 18
                spacing: 14

                Rectangle {
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: 10
                    color: AppTheme.accentTint
                    TavrinGlyph {
                        anchors.centerIn: parent
                        glyph: Glyphs.settings
                        size: 19
                        color: AppTheme.accent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    TavrinText {
                        objectName: "settingsTitle"
                        Layout.fillWidth: true
                        text: qsTr("Settings")
                        textStyle: AppTypography.adjusted(AppTypography.titleMedium, 17, 700)
                        elide: Text.ElideRight
                    }
                    TavrinText {
                        Layout.fillWidth: true
                        text: qsTr("Choose your preferred application language")
                        textStyle: AppTypography.adjusted(AppTypography.caption, 11.5)
                        wrapMode: Text.Wrap
                    }
                }
                TavrinIconButton {
                    objectName: "settingsCloseIcon"
                    side: 34
                    glyph: Glyphs.x
                    iconSize: 18
                    iconColor: AppTheme.mutedInk
                    variant: ButtonVariant.Ghost
                    tooltip: qsTr("Close")
                    onClicked: modal.close()
                }
            }
        }

        // The body scrolls when the window is too short for the whole panel; header and footer stay.
        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: contentHeight
            contentWidth: width
            contentHeight: bodyColumn.implicitHeight + 36
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            T.ScrollBar.vertical: AppScrollBar { thumbVisibility: false }

            ColumnLayout {
                id: bodyColumn
                x: 24
                y: 20
                width: body.width - 48
                spacing: 0

                RowLayout {
                    spacing: 6
                    TavrinGlyph {
                        glyph: Glyphs.language
                        size: 16
                        color: AppTheme.mutedInk
                    }
                    TavrinText {
                        objectName: "languageLabel"
                        text: qsTr("Language").toUpperCase()
                        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 11, 700), 0.8)
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 8
                    // The list holds no translated text: made again by a change of language, its tiles
                    // would take the keyboard focus away from the one just chosen.
                    Repeater {
                        model: [
                            { mode: LocaleService.System, glyph: Glyphs.deviceDesktop, code: "", name: "system",
                              title: QT_TR_NOOP("System Default"),
                              subtitle: QT_TR_NOOP("Follow device operating system language") },
                            { mode: LocaleService.En, glyph: 0, code: "EN", name: "en",
                              title: "English", subtitle: "English (United States)" },
                            { mode: LocaleService.Id, glyph: 0, code: "ID", name: "id",
                              title: "Bahasa Indonesia", subtitle: "Bahasa Indonesia" }
                        ]
                        delegate: LanguageOptionTile {
                            required property var modelData // one of the languages above
                            objectName: "languageOption_" + modelData.name
                            Layout.fillWidth: true
                            glyph: modelData.glyph
                            code: modelData.code
                            title: qsTr(modelData.title)
                            subtitle: qsTr(modelData.subtitle)
                            selected: modal.localeService.languageMode === modelData.mode
                            onClicked: modal.localeService.languageMode = modelData.mode
                        }
                    }
                }

                RowLayout {
                    Layout.topMargin: 20
                    spacing: 6
                    TavrinGlyph {
                        glyph: Glyphs.history
                        size: 16
                        color: AppTheme.mutedInk
                    }
                    TavrinText {
                        text: qsTr("Start-up").toUpperCase()
                        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 11, 700), 0.8)
                    }
                }

                SettingSwitchTile {
                    objectName: "resumeLastMix"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    glyph: Glyphs.history
                    title: qsTr("Pick up where you left off")
                    subtitle: qsTr("The last mix comes back paused when Tavrin starts")
                    isOn: modal.lastMix.enabled
                    onClicked: modal.lastMix.enabled = !modal.lastMix.enabled
                }

                RowLayout {
                    Layout.topMargin: 20
                    spacing: 6
                    TavrinGlyph {
                        glyph: Glyphs.volume
                        size: 16
                        color: AppTheme.mutedInk
                    }
                    TavrinText {
                        text: qsTr("Sound").toUpperCase()
                        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 11, 700), 0.8)
                    }
                }

                SettingSwitchTile {
                    objectName: "naturalVariation"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    glyph: Glyphs.arrowsShuffle
                    title: qsTr("Natural variation")
                    subtitle: qsTr("Loops never play back the same way twice")
                    isOn: modal.livingMix.variation
                    onClicked: modal.livingMix.variation = !modal.livingMix.variation
                }

                SettingSwitchTile {
                    objectName: "levelDrift"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    glyph: Glyphs.waveSine
                    title: qsTr("Drift")
                    subtitle: qsTr("Each sound's level wanders gently around where you set it")
                    isOn: modal.livingMix.drift
                    onClicked: modal.livingMix.drift = !modal.livingMix.drift
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    implicitHeight: versionRow.implicitHeight + 24
                    radius: 12
                    color: AppTheme.canvas
                    border.width: 1
                    border.color: AppTheme.cardBorder

                    RowLayout {
                        id: versionRow
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        anchors.topMargin: 12
                        anchors.bottomMargin: 12
                        spacing: 12
                        ProductMark {
                            side: 28
                            radius: 8
                            glyphSize: 15
                            glowing: false
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            TavrinText {
                                text: "Tavrin"
                                textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 700)
                            }
                            TavrinText {
                                objectName: "versionLine"
                                Layout.fillWidth: true
                                text: qsTr("Version") + " " + Qt.application.version + " • " + qsTr("Spatial Sound Sanctuary")
                                textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        Band {
            Layout.fillWidth: true
            implicitHeight: footerButton.implicitHeight + 28
            lineAbove: true
            TavrinButton {
                id: footerButton
                objectName: "settingsFooterClose"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Close")
                variant: ButtonVariant.DefaultStyle
                size: ButtonSize.Sm
                onClicked: modal.close()
            }
        }
    }
}
