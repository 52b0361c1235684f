// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// Typing and pointing as the widgets' own tests have them: the table of typed texts in German,
// French and English with arithmetic and refused texts, a fine drag, a drag taken back, the
// wheel's policy inside a Flickable, touchpads, and the reset value.
Item {
    id: root
    width: 500
    height: 400

    SliderEdit {
        id: edit
        x: 10
        y: 10
        width: 401
        height: 36
        orientation: Qt.Horizontal
    }
    TextInput {
        id: other
        x: 10
        y: 60
        width: 80
        height: 20
        activeFocusOnTab: true
    }
    Flickable {
        id: page
        x: 10
        y: 100
        width: 300
        height: 200
        contentHeight: 2000
        SliderEdit {
            id: onPage
            y: 20
            width: 201
            height: 36
            orientation: Qt.Horizontal
        }
    }

    SignalSpy {
        id: changed
        target: edit
        signalName: "valueChanged"
    }
    SignalSpy {
        id: pressedChanged
        target: edit
        signalName: "pressedChanged"
    }

    TestCase {
        name: "Expected"
        when: windowShown

        function init() {
            edit.from = -10000
            edit.to = 10000
            edit.decimals = 2
            edit.live = true
            edit.value = 7
            edit.resetValue = 0
            edit.suffix = ""
            edit.locale = Qt.locale("en_US")
            other.forceActiveFocus()
            changed.clear()
            pressedChanged.clear()
        }

        // The field the user types into, shown over the readout while typing.
        function field() {
            for (let i = 0; i < edit.children.length; ++i)
                if (edit.children[i].cursorPosition !== undefined)
                    return edit.children[i]
            return null
        }

        function typing() {
            let f = field()
            return f !== null && f.visible
        }

        function type(keys) {
            for (let k of keys)
                keyClick(k)
        }

        function test_table() {
            for (let c of Reference.typedCases()) {
                let keys = c.keys.repeat(c.repeat !== undefined ? c.repeat : 1) +
                        (c.tail !== undefined ? c.tail : "")
                let what = c.locale + " " + keys
                edit.locale = Qt.locale(c.locale)
                edit.value = 7
                edit.forceActiveFocus()
                keyClick(Qt.Key_F2)
                verify(typing(), what)
                type(keys)
                let typed = field().text
                if (c.field !== undefined)
                    compare(typed, c.field, what)
                if (c.fieldLength !== undefined)
                    compare(typed.length, c.fieldLength, what)
                keyClick(Qt.Key_Return)
                if (c.kept) {
                    verify(typing(), what)
                    compare(field().text, typed, what)
                    verify(!Qt.colorEqual(field().color, edit.displayTextColor), what)
                    keyClick(Qt.Key_Escape)
                    verify(!typing(), what)
                    compare(edit.value, 7, what)
                    continue
                }
                verify(!typing(), what)
                compare(edit.value, c.value, what)
            }
        }

        function test_prefixAndSuffixTypedAlong_data() {
            return [{ tag: "12 dB" }, { tag: "12" }, { tag: "6*2 dB" }]
        }

        function test_prefixAndSuffixTypedAlong(data) {
            edit.suffix = " dB"
            edit.forceActiveFocus()
            keyClick(Qt.Key_F2)
            type(data.tag)
            keyClick(Qt.Key_Return)
            compare(edit.value, 12)
            compare(edit.displayText, "12.00 dB")
        }

        // Leaving a text that is no value brings back the value from before.
        function test_leavingAMarkedText() {
            edit.forceActiveFocus()
            keyClick(Qt.Key_F2)
            type("3*(")
            verify(!Qt.colorEqual(field().color, edit.displayTextColor))
            other.forceActiveFocus()
            verify(!typing())
            compare(edit.value, 7)
        }

        // Shift moves the thumb at a tenth of the pointer's speed with no jump as it comes and
        // goes; Ctrl snaps the value to the page step.
        function test_fineDragAndSnap() {
            edit.from = 0
            edit.to = 1000
            edit.decimals = 0
            mousePress(edit, 100, 20)
            let start = edit.value
            Reference.moveHeld(edit, 200, 20, Qt.NoModifier)
            let coarse = edit.value - start
            verify(coarse > 200)
            Reference.moveHeld(edit, 200, 20, Qt.ShiftModifier)
            compare(edit.value, start + coarse)
            Reference.moveHeld(edit, 300, 20, Qt.ShiftModifier)
            fuzzyCompare(edit.value - (start + coarse), coarse / 10, 3)
            let beforeRelease = edit.value
            Reference.moveHeld(edit, 300, 20, Qt.NoModifier)
            compare(edit.value, beforeRelease)
            Reference.moveHeld(edit, 263, 20, Qt.ControlModifier)
            compare(edit.value % 10, 0)
            mouseRelease(edit, 263, 20)
            verify(!edit.pressed)
        }

        function test_dragTakenBack_data() {
            return [
                { tag: "live, Escape", live: true, escape: true },
                { tag: "live, right button", live: true, escape: false },
                { tag: "not live, Escape", live: false, escape: true },
                { tag: "not live, right button", live: false, escape: false },
            ]
        }

        function test_dragTakenBack(data) {
            edit.from = 0
            edit.to = 1000
            edit.decimals = 0
            edit.live = data.live
            edit.value = 123
            changed.clear()
            mousePress(edit, 100, 20)
            Reference.moveHeld(edit, 250, 20, Qt.NoModifier)
            verify(edit.pressed)
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mousePress(edit, 250, 20, Qt.RightButton)
            verify(!edit.pressed)
            compare(edit.value, 123)
            Reference.moveHeld(edit, 300, 20, Qt.NoModifier)
            if (!data.escape)
                mouseRelease(edit, 300, 20, Qt.RightButton)
            mouseRelease(edit, 300, 20)
            compare(edit.value, 123)
            compare(pressedChanged.count, 2)
            if (data.live)
                verify(changed.count >= 2) // there and back
            else
                compare(changed.count, 0)
        }

        // The wheel over an editor in a Flickable steps it or scrolls the page, never both.
        function test_wheelPolicy_data() {
            return [
                { tag: "always", policy: SliderEdit.WheelAlways, focused: false, steps: true },
                { tag: "when focused, unfocused", policy: SliderEdit.WheelWhenFocused, focused: false, steps: false },
                { tag: "when focused, focused", policy: SliderEdit.WheelWhenFocused, focused: true, steps: true },
                { tag: "never", policy: SliderEdit.WheelNever, focused: true, steps: false },
            ]
        }

        function test_wheelPolicy(data) {
            onPage.wheelPolicy = data.policy
            onPage.value = 0
            page.contentY = 0
            if (data.focused)
                onPage.forceActiveFocus()
            mouseWheel(onPage, 100, 18, 0, -120)
            compare(onPage.value, data.steps ? -1 : 0)
            if (!data.steps)
                tryVerify(function() { return page.contentY > 0 })
            else
                compare(page.contentY, 0)
            compare(onPage.activeFocus, data.focused)
        }

        // Touchpads step once per 120 units however they come; a turn too small yet is kept.
        function test_touchpad() {
            edit.decimals = 0
            edit.value = 0
            for (let i = 0; i < 24; ++i)
                mouseWheel(edit, 200, 18, 0, 15)
            compare(edit.value, 3)
            edit.value = 0
            mouseWheel(edit, 200, 18, 0, -1)
            edit.value = 0
            for (let i = 0; i < 30; ++i)
                verify(Reference.wheelPixels(edit, 6))
            compare(edit.value, 3)
        }

        // The readout is as wide as its widest text and the implicit size follows, unless the
        // program set a width.
        function test_readoutFitsItsText() {
            let item = createTemporaryQmlObject(
                    "import SliderEdit; SliderEdit { orientation: Qt.Horizontal; from: -60; to: 12; suffix: ' dB' }",
                    root)
            verify(item.displayWidth > 30)
            compare(item.implicitWidth, 110 + item.displayWidth)
            let wide = item.displayWidth
            item.suffix = " decibels"
            verify(item.displayWidth > wide)
            compare(item.implicitWidth, 110 + item.displayWidth)
            item.displayWidth = 30
            item.suffix = " dB"
            compare(item.displayWidth, 30)
            compare(item.implicitWidth, 140)
        }

        // The reset button and the 0 key go to the reset value, clamped into the range, and the
        // button shows it.
        function test_resetValue() {
            edit.from = -50
            edit.to = 50
            edit.decimals = 0
            edit.resetValue = 20
            edit.value = -7
            edit.forceActiveFocus()
            keyClick(Qt.Key_0)
            compare(edit.value, 20)
            edit.value = -7
            mouseClick(edit, 8, 7)
            compare(edit.value, 20)
            edit.resetValue = 80
            edit.value = -7
            mouseClick(edit, 8, 7)
            compare(edit.value, 50)
        }
    }
}
