// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// What the type has as the widget has it: keyboard tracking, the special text, the right-to-left
// layout, the palette of its window, the steps of quick clicks, and one palette for widgets and
// items in one program.
Item {
    id: root
    width: 400
    height: 300

    SliderEdit {
        id: edit
        x: 10
        y: 10
    }
    SignalSpy {
        id: moved
        target: edit
        signalName: "moved"
    }
    SignalSpy {
        id: finished
        target: edit
        signalName: "editingFinished"
    }
    Component {
        id: maker
        SliderEdit {}
    }
    Component {
        id: mirroredMaker
        Item {
            property alias edit: inner
            width: 140
            height: 36
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            SliderEdit {
                id: inner
                width: 140
                height: 36
                orientation: Qt.Horizontal
                value: 42
            }
        }
    }
    Component {
        id: windowMaker
        Window {
            property alias edit: inner
            width: 200
            height: 100
            visible: true
            palette.button: "#402030"
            SliderEdit {
                id: inner
                orientation: Qt.Horizontal
            }
        }
    }

    TestCase {
        name: "Parity"
        when: windowShown

        function init() {
            edit.keyboardTracking = true
            edit.specialValueText = ""
            edit.editable = true
            edit.value = 5
            edit.forceActiveFocus()
            moved.clear()
            finished.clear()
        }

        // Each keystroke that makes a value in the range moves the value; the commit moves it
        // no more.
        function test_keyboardTracking() {
            compare(edit.keyboardTracking, true)
            keyClick("4")
            compare(edit.value, 4)
            keyClick("2")
            compare(edit.value, 42)
            keyClick("0")
            compare(edit.value, 42)
            compare(moved.count, 2)
            keyClick(Qt.Key_Return)
            compare(edit.value, 127)
            compare(moved.count, 3)
            compare(finished.count, 1)
        }

        function test_specialValueText() {
            edit.specialValueText = "Auto"
            compare(edit.displayText, "5")
            edit.value = edit.from
            compare(edit.displayText, "Auto")
            edit.value = 9
            keyClick(Qt.Key_F2)
            for (let c of "auto")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(edit.value, edit.from)
            compare(edit.displayText, "Auto")
        }

        // Turning editing off while typing commits what was typed and ends the typing; later
        // keys change nothing.
        function test_editableOffWhileTyping() {
            edit.keyboardTracking = false
            keyClick("1")
            keyClick("2")
            edit.editable = false
            compare(edit.value, 12)
            compare(finished.count, 1)
            keyClick("3")
            keyClick(Qt.Key_Return)
            compare(edit.value, 12)
            compare(edit.displayText, "12")
            compare(finished.count, 1)
        }

        // Two quick clicks on a spin button step twice, as on the widget.
        function test_quickClicksStepTwice() {
            mouseDoubleClickSequence(edit, 10, 24)
            compare(edit.value, 7)
            compare(moved.count, 2)
        }

        // LayoutMirroring mirrors the picture as a right-to-left layout mirrors the widget's,
        // the texts still reading left to right; so does a right-to-left application.
        function test_mirroring() {
            let holder = createTemporaryObject(mirroredMaker, root)
            waitForRendering(holder.edit)
            compare(Reference.compareWithWidget(holder.edit,
                                                { orientation: Qt.Horizontal, value: 42,
                                                  layoutDirection: Qt.RightToLeft }), "")
            holder.LayoutMirroring.enabled = false
            waitForRendering(holder.edit)
            compare(Reference.compareWithWidget(holder.edit,
                                                { orientation: Qt.Horizontal, value: 42 }), "")
            Reference.setLayoutDirection(Qt.RightToLeft)
            waitForRendering(holder.edit)
            let mirrored = Reference.compareWithWidget(holder.edit,
                                                       { orientation: Qt.Horizontal, value: 42,
                                                         layoutDirection: Qt.RightToLeft })
            Reference.setLayoutDirection(Qt.LeftToRight)
            compare(mirrored, "")
        }

        // The item follows the palette of the window it is shown in.
        function test_windowPalette() {
            let window = createTemporaryObject(windowMaker, root)
            verify(waitForRendering(window.edit))
            compare(window.edit.backgroundColor, "#402030")
            window.palette.button = "#203040"
            compare(window.edit.backgroundColor, "#203040")
            verify(waitForRendering(window.edit))
        }

        // A widget and an item in one program follow one change of the application's palette.
        function test_widgetsAndItemsInOneProgram() {
            let widget = Reference.showWidget()
            let item = createTemporaryObject(maker, root, { orientation: Qt.Horizontal })
            Reference.setButtonColor("#305070")
            tryCompare(item, "backgroundColor", "#305070")
            compare(widget.backgroundColor, "#305070")
            compare(Reference.widgetPixel(2, 2), "#305070")
            Reference.restorePalette()
            Reference.hideWidget()
        }
    }
}
