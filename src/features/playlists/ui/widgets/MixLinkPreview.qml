pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// A mix someone shared, before it does anything: its name, its sounds and what is left out, with playing
// it now and keeping it as the person's choices. Opens while the link view model has a preview; closing
// it any other way drops the preview.
T.Popup {
    id: preview

    required property MixLinkViewModel links

    objectName: "mixLinkPreview"
    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true // Escape closes it, Tab stays inside
    anchors.centerIn: parent
    width: Math.min(460, (parent ? parent.width : 460) - 32)
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
    padding: 24
    implicitHeight: contentHeight + topPadding + bottomPadding
    visible: links.hasPreview
    onClosed: links.dismiss()

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    background: Item {
        BoxShadow {
            anchors.fill: parent
            shadow: ShadowSet.Panel
            radius: AppTheme.cardRadius
        }
        Rectangle {
            anchors.fill: parent
            radius: AppTheme.cardRadius
            color: AppTheme.surface
            border.width: 1
            border.color: AppTheme.cardBorder
        }
    }

    // The one child is the content; the popup takes its implicit size.
    ColumnLayout {
        anchors.fill: parent
        spacing: 14
        Accessible.role: Accessible.Dialog
        Accessible.name: preview.links.previewName

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                color: AppTheme.accentTint
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.link
                    size: 19
                    color: AppTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                TavrinText {
                    Layout.fillWidth: true
                    text: qsTr("Shared mix")
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10.5, 600)
                    color: AppTheme.mutedInk
                }
                TavrinText {
                    objectName: "previewName"
                    Layout.fillWidth: true
                    text: preview.links.previewName
                    textStyle: AppTypography.adjusted(AppTypography.titleMedium, 17, 700)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            TavrinCloseButton {
                Layout.alignment: Qt.AlignTop
                onClicked: preview.close()
            }
        }

        TavrinText {
            Layout.fillWidth: true
            text: preview.links.previewSounds.length === 1 ? qsTr("1 sound")
                                                           : qsTr("%1 sounds").arg(preview.links.previewSounds.length)
            textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
            color: AppTheme.mutedInk
        }
        Flow {
            objectName: "previewSounds"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: preview.links.previewSounds
                delegate: Rectangle {
                    required property string modelData
                    implicitWidth: soundName.implicitWidth + 20
                    implicitHeight: soundName.implicitHeight + 10
                    radius: height / 2
                    color: AppTheme.canvas
                    border.width: 1
                    border.color: AppTheme.cardBorder
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData
                    TavrinText {
                        id: soundName
                        anchors.centerIn: parent
                        text: parent.modelData
                        textStyle: AppTypography.adjusted(AppTypography.caption, 11.5, 500)
                    }
                }
            }
        }
        TavrinText {
            objectName: "previewNote"
            Layout.fillWidth: true
            visible: text !== ""
            text: preview.links.previewNote
            textStyle: AppTypography.bodySmall
            color: AppTheme.mutedInk
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 10
            layoutDirection: Qt.RightToLeft
            TavrinButton {
                objectName: "playSharedMixButton"
                glyph: Glyphs.playerPlay
                label: qsTr("Play now")
                onClicked: preview.links.play()
            }
            TavrinButton {
                objectName: "saveSharedMixButton"
                variant: ButtonVariant.Outline
                glyph: Glyphs.bookmark
                label: qsTr("Save to my mixes")
                onClicked: preview.links.save()
            }
        }
    }
}
