// SPDX-License-Identifier: MIT
// Two slider-edits, a spin box and a label that follow one level. Run it with Qt's qml tool:
//
//     qml examples/quick/main.qml            (the module installed)
//     QML_IMPORT_PATH=build/qml qml examples/quick/main.qml    (from the build tree)
//
// or build the small program beside it, slideredit_quick_example.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SliderEdit

ApplicationWindow {
    id: window

    // The one value everything shows; each control sets it when its value changes, by the
    // user's hand or an assistive tool's.
    property int level: 0

    title: "Slider-edit in Qt Quick"
    visible: true
    width: 320
    height: 200

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        SliderEdit {
            id: vertical
            objectName: "vertical"
            Layout.fillHeight: true
            Accessible.name: "Level"
            from: -100
            to: 100
            value: window.level
            onValueChanged: window.level = value
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            SliderEdit {
                id: horizontal
                objectName: "horizontal"
                Layout.fillWidth: true
                Accessible.name: "Gain"
                orientation: Qt.Horizontal
                from: -100
                to: 100
                suffix: " dB"
                value: window.level
                onValueChanged: window.level = value
            }

            SpinBox {
                objectName: "spinBox"
                Accessible.name: "Value"
                from: -100
                to: 100
                editable: true
                value: window.level
                onValueModified: window.level = value
            }

            Label {
                objectName: "label"
                text: "Level: " + window.level
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }
}
