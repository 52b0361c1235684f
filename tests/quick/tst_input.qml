// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// The user's input through real events: keys, mouse, wheel and touch, and moved() for each
// change the user makes.
Item {
    id: root
    width: 400
    height: 300

    SliderEdit {
        id: vertical
        x: 10
        y: 10
    }
    SliderEdit {
        id: horizontal
        x: 100
        y: 10
        orientation: Qt.Horizontal
    }
    TextInput {
        id: other
        x: 100
        y: 100
        width: 80
        height: 20
        activeFocusOnTab: true
    }

    SignalSpy {
        id: moved
        target: vertical
        signalName: "moved"
    }
    SignalSpy {
        id: changed
        target: vertical
        signalName: "valueChanged"
    }
    SignalSpy {
        id: pressedChanged
        target: vertical
        signalName: "pressedChanged"
    }

    TestCase {
        name: "Input"
        when: windowShown

        function init() {
            vertical.live = true
            vertical.value = 50
            horizontal.value = 50
            other.forceActiveFocus()
            moved.clear()
            changed.clear()
            pressedChanged.clear()
        }

        function test_keys_data() {
            return [
                { tag: "up", key: Qt.Key_Up, value: 51 },
                { tag: "down", key: Qt.Key_Down, value: 49 },
                { tag: "right", key: Qt.Key_Right, value: 51 },
                { tag: "page up", key: Qt.Key_PageUp, value: 60 },
                { tag: "page down", key: Qt.Key_PageDown, value: 40 },
                { tag: "shift up", key: Qt.Key_Up, modifiers: Qt.ShiftModifier, value: 60 },
                { tag: "ctrl down", key: Qt.Key_Down, modifiers: Qt.ControlModifier, value: -50 },
                { tag: "home", key: Qt.Key_Home, value: -128 },
                { tag: "end", key: Qt.Key_End, value: 127 },
                { tag: "zero", key: Qt.Key_0, value: 0 },
            ]
        }

        function test_keys(data) {
            vertical.forceActiveFocus()
            keyClick(data.key, data.modifiers !== undefined ? data.modifiers : Qt.NoModifier)
            compare(vertical.value, data.value)
            compare(moved.count, 1)
            // A value the program sets is no move.
            vertical.value = 3
            compare(moved.count, 1)
        }

        // Presses on the parts of the default vertical editor, by the mouse and by a tap; the
        // press takes the focus.
        function test_presses_data() {
            let rows = []
            for (let touch of [false, true]) {
                let how = touch ? "tap " : "click "
                rows.push({ tag: how + "upper spin button", x: 10, y: 24, value: 51, touch: touch })
                rows.push({ tag: how + "lower spin button", x: 26, y: 24, value: 49, touch: touch })
                rows.push({ tag: how + "reset button", x: 8, y: 131, value: 0, touch: touch })
                rows.push({ tag: how + "ruler's bottom end", x: 18, y: 116, value: -128, touch: touch })
            }
            return rows
        }

        function test_presses(data) {
            if (data.touch) {
                let touch = touchEvent(vertical)
                touch.press(0, vertical, data.x, data.y).commit()
                touch.release(0, vertical, data.x, data.y).commit()
            } else {
                mouseClick(vertical, data.x, data.y)
            }
            compare(vertical.value, data.value)
            compare(moved.count, 1)
            verify(vertical.activeFocus)
        }

        function test_wheel_data() {
            return [
                { tag: "up", delta: 120, value: 51, moves: 1 },
                { tag: "down", delta: -120, value: 49, moves: 1 },
                { tag: "two notches", delta: 240, value: 52, moves: 2 },
            ]
        }

        // The wheel steps the editor under the pointer without taking the focus.
        function test_wheel(data) {
            mouseWheel(vertical, 18, 70, 0, data.delta)
            compare(vertical.value, data.value)
            compare(moved.count, data.moves)
            verify(other.activeFocus)
        }

        // The thumb dragged along the ruler: with live on the value follows the pointer, with it
        // off the value changes once, when the thumb is let go. pressed is true meanwhile.
        function test_drag_data() {
            return [{ tag: "live", live: true }, { tag: "not live", live: false }]
        }

        function test_drag(data) {
            vertical.live = data.live
            vertical.value = 0
            moved.clear()
            changed.clear()
            mousePress(vertical, 18, 70)
            verify(vertical.pressed)
            mouseMove(vertical, 18, 40)
            mouseMove(vertical, 18, 30)
            verify(vertical.pressed)
            let whileHeld = vertical.value
            mouseRelease(vertical, 18, 30)
            verify(!vertical.pressed)
            compare(pressedChanged.count, 2)
            verify(vertical.value > 50)
            if (data.live) {
                compare(whileHeld, vertical.value)
                verify(moved.count >= 2)
            } else {
                compare(whileHeld, 0)
                compare(moved.count, 1)
                compare(changed.count, 1)
            }
            // The readout showed the thumb's place while it was held, and shows the value now.
            compare(vertical.displayText, String(vertical.value))
        }

        // A thumb dragged past an end of the ruler stops at that end.
        function test_dragPastEnd_data() {
            return [{ tag: "past the bottom", y: 300, value: -128 },
                    { tag: "past the top", y: -60, value: 127 }]
        }

        function test_dragPastEnd(data) {
            mousePress(vertical, 18, 70)
            mouseMove(vertical, 18, data.y)
            compare(vertical.value, data.value)
            mouseRelease(vertical, 18, data.y)
            compare(vertical.value, data.value)
        }

        // A drag by touch moves the thumb too.
        function test_touchDrag() {
            let touch = touchEvent(vertical)
            touch.press(0, vertical, 18, 70).commit()
            touch.move(0, vertical, 18, 110).commit()
            touch.release(0, vertical, 18, 110).commit()
            verify(vertical.value < 0)
            verify(moved.count >= 1)
        }

        // Tab and Shift+Tab move through the focus chain; the editor keeps no Tab.
        function test_focusChain() {
            vertical.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(horizontal.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(other.activeFocus)
            keyClick(Qt.Key_Backtab)
            verify(horizontal.activeFocus)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(vertical.activeFocus)
            compare(moved.count, 0)
        }

        // A disabled editor takes no input.
        function test_disabled() {
            vertical.enabled = false
            mouseClick(vertical, 10, 24)
            mouseWheel(vertical, 18, 70, 0, 120)
            compare(vertical.value, 50)
            verify(!vertical.activeFocus)
            vertical.enabled = true
        }
    }
}
