import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.SpatialAudio

// The selected sound under the stage: where it sits (pan and distance), its volume, and buttons to
// mute it or take it off the stage.
Item {
    id: inspector

    required property OrbitGeometry geometry
    required property string biomeId
    required property string label
    required property int icon
    required property double volume
    required property double pan
    required property double distance
    required property bool isMuted
    property bool isAnimating: true

    signal muteToggled()
    signal removed()
    signal volumeMoved(real volume)

    implicitHeight: column.implicitHeight + 2 * 16

    ColumnLayout {
        id: column
        x: 20
        y: 16
        width: inspector.width - 2 * 20
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 10
                color: inspector.isMuted ? AppTheme.hairline : AppTheme.accent
                SoundIcon {
                    anchors.centerIn: parent
                    soundId: inspector.biomeId
                    glyph: inspector.icon
                    size: 18
                    color: inspector.isMuted ? AppTheme.mutedInk : AppTheme.onAccent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    TavrinText {
                        objectName: "inspectorLabel"
                        Layout.fillWidth: implicitWidth > width
                        Layout.maximumWidth: implicitWidth
                        text: inspector.label
                        textStyle: AppTypography.actionLarge
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle {
                        visible: inspector.isMuted
                        implicitWidth: mutedText.implicitWidth + 8
                        implicitHeight: mutedText.implicitHeight + 4
                        radius: 4
                        color: Qt.rgba(AppTheme.hairline.r, AppTheme.hairline.g, AppTheme.hairline.b, 0.7)
                        TavrinText {
                            id: mutedText
                            anchors.centerIn: parent
                            text: qsTr("Muted").toLocaleUpperCase()
                            textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 8.5, 700), 0.4)
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
                TavrinText {
                    objectName: "inspectorPlace"
                    Layout.fillWidth: true
                    text: "Pan: " + inspector.geometry.panText(inspector.pan, qsTr("Center")) + qsTr(" • Distance: ")
                          + inspector.geometry.distancePercent(inspector.distance) + "%"
                    textStyle: AppTypography.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TavrinIconButton {
                objectName: "inspectorMute"
                side: 32
                glyph: inspector.isMuted ? Glyphs.volumeOff : Glyphs.volume
                iconSize: 15
                iconColor: inspector.isMuted ? AppTheme.accent : AppTheme.ink
                variant: inspector.isMuted ? ButtonVariant.Secondary : ButtonVariant.Outline
                tooltip: inspector.isMuted ? qsTr("Unmute sound") : qsTr("Mute sound")
                onClicked: inspector.muteToggled()
            }
            TavrinIconButton {
                objectName: "inspectorRemove"
                side: 32
                glyph: Glyphs.x
                iconSize: 16
                iconColor: AppTheme.mutedInk
                variant: ButtonVariant.Ghost
                tooltip: qsTr("Remove from Orbit")
                onClicked: inspector.removed()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            TavrinGlyph {
                glyph: Glyphs.volume
                size: 16
                color: AppTheme.mutedInk
            }
            TavrinWaveformScrubber {
                objectName: "inspectorVolume"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                value: inspector.volume
                barWidth: 3.2
                barSpacing: 2.6
                isAnimating: inspector.isAnimating
                seed: inspector.geometry.scrubberSeed(inspector.label)
                onMoved: v => inspector.volumeMoved(v)
            }
            TavrinText {
                text: Math.round(inspector.volume * 100) + "%"
                textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
                color: AppTheme.accent
            }
        }
    }
}
