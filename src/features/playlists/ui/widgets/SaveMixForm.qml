pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Playlists

// What the save-mix dialog asks: the layers being saved, a name, an optional subtitle and an icon. With
// nothing playing it only says so.
ColumnLayout {
    id: form

    // None while the dialog is closed.
    required property SoundListModel activeBiomes
    required property var iconChoices // the icon code points on offer
    // The dialog writes; meanwhile the save button waits.
    required property bool saving
    // The last save could not be written.
    required property bool failed

    property int selectedIcon: 0
    readonly property int layerCount: layers.count

    signal closeRequested
    signal saveRequested(var layers, string name, string subtitle, int icon)

    // A blank name saves nothing. Without a subtitle the mix is described by its first layers.
    function save() {
        const name = nameField.text.trim()
        if (name === "" || form.saving)
            return
        const saved = []
        const labels = []
        for (let i = 0; i < layers.count; ++i) {
            const layer = layers.itemAt(i) as LayerChip
            saved.push({ id: layer.biomeId, volume: layer.volume, position: Qt.point(layer.positionX, layer.positionY),
                         sometimes: layer.isSometimes ? layer.frequency : undefined })
            labels.push(layer.label)
        }
        const subtitle = subtitleField.text.trim()
        form.saveRequested(saved, name, subtitle !== "" ? subtitle : MixTexts.layersSubtitle(labels), form.selectedIcon)
    }

    // A new start each time the dialog opens. The name starts from the first layer; later language
    // changes leave it alone.
    function reset() {
        const first = layers.count > 0 ? layers.itemAt(0) as LayerChip : null
        nameField.text = first ? first.label + " Blend" : qsTr("My Sound Sanctuary")
        subtitleField.text = ""
        form.selectedIcon = form.iconChoices.length > 0 ? form.iconChoices[0] : 0
    }

    spacing: 0

    component SectionLabel: TavrinText {
        Layout.fillWidth: true
        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 10, 700), 0.7)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            implicitWidth: 38
            implicitHeight: 38
            radius: 11
            color: AppTheme.accentTint
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: Glyphs.bookmark
                size: 19
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            TavrinText {
                objectName: "saveMixTitle"
                Layout.fillWidth: true
                text: qsTr("Save Current Mix")
                textStyle: AppTypography.adjusted(AppTypography.titleLarge, 17, 600)
                elide: Text.ElideRight
            }
            TavrinText {
                Layout.fillWidth: true
                text: qsTr("%1 active sound elements").arg(form.layerCount)
                textStyle: AppTypography.caption
                elide: Text.ElideRight
            }
        }
        TavrinIconButton {
            objectName: "saveMixClose"
            Layout.alignment: Qt.AlignTop
            side: 32
            glyph: Glyphs.x
            iconSize: 16
            iconColor: AppTheme.mutedInk
            variant: ButtonVariant.Ghost
            tooltip: qsTr("Close")
            onClicked: form.closeRequested()
        }
    }

    // The form, while something plays.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 18
        visible: form.layerCount > 0
        spacing: 0

        SectionLabel {
            text: qsTr("ACTIVE LAYERS")
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Repeater {
                id: layers
                model: form.activeBiomes
                delegate: LayerChip {}
            }
        }

        SectionLabel {
            Layout.topMargin: 18
            text: qsTr("MIX NAME")
        }
        TavrinTextField {
            id: nameField
            objectName: "mixNameField"
            Layout.fillWidth: true
            Layout.topMargin: 6
            hintText: qsTr("e.g. Rainy Midnight Study")
            onAccepted: form.save()
        }

        SectionLabel {
            Layout.topMargin: 14
            text: qsTr("SUBTITLE (OPTIONAL)")
        }
        TavrinTextField {
            id: subtitleField
            objectName: "mixSubtitleField"
            Layout.fillWidth: true
            Layout.topMargin: 6
            hintText: qsTr("e.g. Deep sleep combination with soft campfire")
            onAccepted: form.save()
        }

        SectionLabel {
            Layout.topMargin: 16
            text: qsTr("CHOOSE ICON")
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Repeater {
                model: form.iconChoices
                delegate: IconChoiceTile {
                    required property int modelData
                    required property int index
                    objectName: "iconChoice_" + modelData
                    glyph: modelData
                    isSelected: modelData === form.selectedIcon
                    Accessible.name: qsTr("Icon %1").arg(index + 1)
                    onClicked: form.selectedIcon = modelData
                }
            }
        }

        TavrinText {
            objectName: "saveMixError"
            Layout.fillWidth: true
            Layout.topMargin: 18
            visible: form.failed
            text: qsTr("The mix could not be saved: the file could not be written. Try again.")
            textStyle: AppTypography.adjusted(AppTypography.bodySmall, 12, 500)
            color: AppTheme.error
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: form.failed ? 12 : 24
            spacing: 10
            TavrinButton {
                objectName: "saveMixCancel"
                label: qsTr("Cancel")
                variant: ButtonVariant.Outline
                onClicked: form.closeRequested()
            }
            TavrinButton {
                objectName: "saveMixSave"
                enabled: !form.saving
                label: form.saving ? qsTr("Saving...") : qsTr("Save Playlist")
                glyph: Glyphs.bookmark
                iconSize: 16
                onClicked: form.save()
            }
        }
    }

    // Nothing plays: nothing to save.
    Rectangle {
        objectName: "nothingPlaying"
        Layout.fillWidth: true
        Layout.topMargin: 18
        visible: form.layerCount === 0
        implicitHeight: nothingRow.implicitHeight + 32
        radius: 18
        color: AppTheme.canvas
        border.width: 1
        border.color: AppTheme.cardBorder

        RowLayout {
            id: nothingRow
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            TavrinGlyph {
                Layout.alignment: Qt.AlignTop
                glyph: Glyphs.alertCircle
                size: 20
                color: AppTheme.accent
            }
            TavrinText {
                Layout.fillWidth: true
                text: qsTr("No sounds are currently playing. Activate sound elements before saving a mix.")
                textStyle: AppTypography.bodySmall
                wrapMode: Text.Wrap
            }
        }
    }
    TavrinButton {
        objectName: "saveMixGotIt"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: 20
        visible: form.layerCount === 0
        label: qsTr("Got it")
        onClicked: form.closeRequested()
    }
}
