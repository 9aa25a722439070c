pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Playlists

// "Export as audio…": a length and a format, then where to save. The export runs on while the window is
// used (and while this dialog is closed); its progress, the time left and Cancel show here, its outcome
// here and in the home view's message line.
Item {
    id: root

    required property MixExportViewModel exporter

    // The saved mix being exported; empty for the mix in force.
    property string mixId: ""
    property string mixName: ""
    property int minutes: 30
    property bool customLength: false
    property string format: "flac"
    readonly property bool opened: dialog.visible
    readonly property int chosenMinutes: customLength ? (parseInt(customField.text) || 0) : minutes
    readonly property bool canStart: !exporter.busy && chosenMinutes >= 1 && chosenMinutes <= 1440

    readonly property var lengths: [
        { minutes: 10, label: qsTr("10 min") },
        { minutes: 30, label: qsTr("30 min") },
        { minutes: 60, label: qsTr("1 h") },
        { minutes: 480, label: qsTr("8 h") }
    ]
    readonly property var formats: [
        { name: "flac", label: "FLAC", note: qsTr("Lossless, half the size of WAV"), filter: qsTr("FLAC audio (*.flac)") },
        { name: "opus", label: "Opus", note: qsTr("Small files that sound the same"), filter: qsTr("Opus audio (*.opus)") },
        { name: "wav", label: "WAV", note: qsTr("Uncompressed, plays anywhere"), filter: qsTr("WAV audio (*.wav)") }
    ]
    readonly property var chosenFormat: formats.find(entry => entry.name === format)

    function show(mixId, mixName) {
        if (!root.exporter.busy) {
            root.mixId = mixId
            root.mixName = mixName !== "" ? mixName : root.exporter.mixTitle(mixId)
        }
        dialog.open()
    }

    function chooseFile() {
        if (root.canStart)
            chooser.open(root.exporter.suggestedFileName(root.mixId, root.format))
    }

    SaveFileChooser {
        id: chooser
        objectName: "exportFileChooser"
        title: qsTr("Export as audio")
        nameFilter: root.chosenFormat.filter
        onAccepted: file => root.exporter.start(root.mixId, root.chosenMinutes, root.format, file)
    }

    component SectionLabel: TavrinText {
        Layout.fillWidth: true
        Layout.topMargin: 18
        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 10, 700), 0.7)
        color: AppTheme.mutedInk
    }

    component Choice: TavrinCapsuleButton {
        property bool isChosen: false
        capsuleVariant: isChosen ? CapsuleButtonVariant.Primary : CapsuleButtonVariant.Surface
        enabled: !root.exporter.busy
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: isChosen
    }

    T.Popup {
        id: dialog
        objectName: "exportAudioDialog"
        parent: T.Overlay.overlay
        modal: true
        dim: true
        focus: true // Escape closes it, Tab stays inside
        anchors.centerIn: parent
        width: Math.min(460, (parent ? parent.width : 460) - 32)
        height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
        padding: 24
        implicitHeight: contentHeight + topPadding + bottomPadding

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

        Flickable {
            anchors.fill: parent
            implicitHeight: contentHeight
            contentHeight: form.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: form
                objectName: "exportAudioForm"
                width: parent.width
                spacing: 0

                ConfirmHeader {
                    Layout.fillWidth: true
                    glyph: Glyphs.download
                    title: qsTr("Export as audio")
                    subtitle: root.mixName
                    closable: true
                    onCloseRequested: dialog.close()
                }

                SectionLabel { text: qsTr("LENGTH") }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 8
                    Repeater {
                        model: root.lengths
                        delegate: Choice {
                            required property var modelData
                            objectName: "exportLength_" + modelData.minutes
                            label: modelData.label
                            isChosen: !root.customLength && root.minutes === modelData.minutes
                            onClicked: {
                                root.customLength = false
                                root.minutes = modelData.minutes
                            }
                        }
                    }
                    Choice {
                        objectName: "exportLength_custom"
                        label: qsTr("Custom")
                        isChosen: root.customLength
                        onClicked: {
                            root.customLength = true
                            customField.forceActiveFocus()
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: root.customLength
                    spacing: 10
                    TavrinTextField {
                        id: customField
                        objectName: "exportCustomMinutes"
                        Layout.preferredWidth: 120
                        enabled: !root.exporter.busy
                        hintText: qsTr("Minutes")
                        text: "90"
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: IntValidator { bottom: 1; top: 1440 }
                        onAccepted: root.chooseFile()
                    }
                    TavrinText {
                        Layout.fillWidth: true
                        text: qsTr("minutes, up to 24 hours")
                        textStyle: AppTypography.adjusted(AppTypography.caption, 11)
                        color: AppTheme.mutedInk
                        wrapMode: Text.Wrap
                    }
                }

                SectionLabel { text: qsTr("FORMAT") }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 8
                    Repeater {
                        model: root.formats
                        delegate: Choice {
                            required property var modelData
                            objectName: "exportFormat_" + modelData.name
                            label: modelData.label
                            isChosen: root.format === modelData.name
                            Accessible.description: modelData.note
                            onClicked: root.format = modelData.name
                        }
                    }
                }
                TavrinText {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: root.chosenFormat.note
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11)
                    color: AppTheme.mutedInk
                    wrapMode: Text.Wrap
                }

                // While the export runs: how far, how long still, and the way to stop it.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    visible: root.exporter.busy
                    spacing: 6
                    Rectangle {
                        objectName: "exportProgressBar"
                        Layout.fillWidth: true
                        implicitHeight: 8
                        radius: 4
                        color: AppTheme.sand
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: qsTr("Export progress")
                        Accessible.description: progressText.text
                        Rectangle {
                            width: parent.width * root.exporter.progress
                            height: parent.height
                            radius: 4
                            color: AppTheme.accent
                        }
                    }
                    TavrinText {
                        id: progressText
                        objectName: "exportProgressText"
                        Layout.fillWidth: true
                        text: Math.floor(root.exporter.progress * 100) + " %"
                              + (root.exporter.timeLeft !== "" ? " · " + root.exporter.timeLeft : "")
                        textStyle: AppTypography.adjusted(AppTypography.caption, 11, 500)
                        wrapMode: Text.Wrap
                    }
                }

                TavrinText {
                    objectName: "exportMessage"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    visible: !root.exporter.busy && text !== ""
                    text: root.exporter.message
                    color: root.exporter.failed ? AppTheme.error : AppTheme.ink
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11.5, 500)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 22
                    spacing: 10
                    Item { Layout.fillWidth: true }
                    TavrinButton {
                        objectName: "exportClose"
                        visible: !root.exporter.busy
                        label: qsTr("Close")
                        variant: ButtonVariant.Outline
                        onClicked: dialog.close()
                    }
                    TavrinButton {
                        objectName: "exportCancel"
                        visible: root.exporter.busy
                        label: qsTr("Cancel export")
                        variant: ButtonVariant.Outline
                        onClicked: root.exporter.cancel()
                    }
                    TavrinButton {
                        objectName: "exportChooseFile"
                        visible: !root.exporter.busy
                        enabled: root.canStart
                        label: qsTr("Save as…")
                        glyph: Glyphs.download
                        iconSize: 16
                        onClicked: root.chooseFile()
                    }
                }
            }
        }
    }
}
