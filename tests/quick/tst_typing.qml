// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// Typing a value into the readout, through real keys and clicks.
Item {
    id: root
    width: 400
    height: 300

    SliderEdit {
        id: edit
        x: 10
        y: 10
        suffix: " dB"
    }
    SliderEdit {
        id: next
        x: 100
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

    TestCase {
        name: "Typing"
        when: windowShown

        function init() {
            edit.editable = true
            edit.keyboardTracking = false
            edit.value = 5
            edit.forceActiveFocus()
            moved.clear()
            finished.clear()
        }

        function type(keys) {
            for (let k of keys) {
                if (k === "\b")
                    keyClick(Qt.Key_Backspace)
                else
                    keyClick(k)
            }
        }

        // What starts typing, what is typed, and what ends it: the value after, and whether
        // the typing was committed.
        function test_typing_data() {
            return [
                { tag: "digit, Enter", start: "4", keys: "2", end: Qt.Key_Return, value: 42, committed: true },
                { tag: "minus, Enter", start: "-", keys: "17", end: Qt.Key_Enter, value: -17, committed: true },
                { tag: "clamped above", start: "9", keys: "99", end: Qt.Key_Return, value: 127, committed: true },
                { tag: "clamped below", start: "-", keys: "999", end: Qt.Key_Return, value: -128, committed: true },
                { tag: "Escape cancels", start: "3", keys: "3", end: Qt.Key_Escape, value: 5, committed: false },
                { tag: "F2 selects all", start: Qt.Key_F2, keys: "12", end: Qt.Key_Return, value: 12, committed: true },
                { tag: "F2, suffix kept", start: Qt.Key_F2, keys: "", end: Qt.Key_Return, value: 5, committed: true },
                { tag: "backspace", start: "8", keys: "1\b6", end: Qt.Key_Return, value: 86, committed: true },
                { tag: "letters refused", start: "2", keys: "ab", end: Qt.Key_Return, value: 2, committed: true },
            ]
        }

        function test_typing(data) {
            keyClick(data.start)
            compare(edit.displayText, data.start === Qt.Key_F2 ? "5 dB" : data.start)
            type(data.keys)
            compare(edit.value, 5)
            keyClick(data.end)
            compare(edit.value, data.value)
            compare(edit.displayText, data.value + " dB")
            compare(finished.count, data.committed ? 1 : 0)
            compare(moved.count, data.value !== 5 ? 1 : 0)
            verify(edit.activeFocus)
        }

        // Up and Down step the typed value.
        function test_stepWhileTyping_data() {
            return [{ tag: "up", key: Qt.Key_Up, value: 21 }, { tag: "down", key: Qt.Key_Down, value: 19 }]
        }

        function test_stepWhileTyping(data) {
            type("20")
            keyClick(data.key)
            compare(edit.value, data.value)
            compare(edit.displayText, data.value + " dB")
            keyClick(Qt.Key_Return)
            compare(edit.value, data.value)
        }

        // Tab commits and moves on; a click elsewhere on the editor commits and acts.
        function test_tabCommits() {
            type("-6")
            keyClick(Qt.Key_Tab)
            compare(edit.value, -6)
            compare(finished.count, 1)
            verify(next.activeFocus)
            edit.forceActiveFocus()
            type("7")
            keyClick(Qt.Key_Backtab)
            compare(edit.value, 7)
            compare(finished.count, 2)
        }

        function test_clickElsewhereCommits() {
            type("33")
            mouseClick(next, 10, 24)
            compare(edit.value, 33)
            compare(finished.count, 1)
            verify(next.activeFocus)
            compare(next.value, 1)
        }

        // A double click on the readout starts typing with the whole text selected.
        function test_doubleClick() {
            mouseDoubleClickSequence(edit, 18, 9)
            type("64")
            keyClick(Qt.Key_Return)
            compare(edit.value, 64)
        }

        // Not editable: the digits start nothing, and 0 keeps its meaning.
        function test_notEditable() {
            edit.editable = false
            type("42")
            keyClick(Qt.Key_F2)
            compare(edit.value, 5)
            keyClick(Qt.Key_0)
            compare(edit.value, 0)
            compare(finished.count, 0)
        }
    }
}
