// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// Real values: decimals kept and shown, the ruler's scales and soft range, functions of real
// values; with no decimals the type is the whole-number editor it was.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: maker
        SliderEdit { orientation: Qt.Horizontal; width: 201; height: 36 }
    }
    SignalSpy {
        id: moved
        signalName: "moved"
    }

    TestCase {
        name: "Real"
        when: windowShown

        function make(props) {
            let item = createTemporaryObject(maker, root, props)
            verify(item)
            moved.target = item
            moved.clear()
            return item
        }

        // The value is rounded to the decimals kept, as it is shown; the range too.
        function test_decimals_data() {
            return [
                { tag: "none, as before", decimals: 0, set: 2.7, value: 3, text: "3" },
                { tag: "two", decimals: 2, set: 0.12345, value: 0.12, text: "0.12" },
                { tag: "one, a half as QDoubleSpinBox rounds it", decimals: 1, set: 0.25, value: 0.3, text: "0.3" },
                { tag: "clamped and rounded", decimals: 1, set: 1e9, value: 127, text: "127.0" },
            ]
        }

        function test_decimals(data) {
            let item = make({ decimals: data.decimals })
            item.value = data.set
            compare(item.value, data.value)
            compare(item.displayText, data.text)
            compare(moved.count, 0)
        }

        // Keys step in units of the value; typing takes the decimals.
        function test_stepsAndTyping() {
            let item = make({ from: 0, to: 1, decimals: 2, stepSize: 0.05, value: 0.5 })
            item.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(item.value, 0.55)
            keyClick(Qt.Key_PageDown)
            compare(item.value, 0)
            keyClick(Qt.Key_F2)
            for (let c of "0.333")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(item.value, 0.33)
            compare(item.displayText, "0.33")
        }

        // The functions of the program receive and return real values.
        function test_functionsOfRealValues() {
            let item = make({ from: 0, to: 1, decimals: 2, value: 0.25,
                              textFromValue: function(v, locale) { return Math.round(v * 100) + "%" },
                              valueFromText: function(t, locale) { return parseFloat(t) / 100 } })
            compare(item.displayText, "25%")
            item.forceActiveFocus()
            keyClick(Qt.Key_F2)
            for (let c of "42")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(item.value, 0.42)
        }

        // The item shows the real-valued widget's pixels for the same properties: the scales,
        // the ticks that follow them, the soft range.
        function test_sameAsWidget_data() {
            return [
                { tag: "a gain", props: { from: -60, to: 12, decimals: 1, value: -6.5, suffix: " dB", displayWidth: 54 } },
                { tag: "a frequency", props: { from: 20, to: 20000, decimals: 0, value: 632, rulerScale: SliderEdit.LogarithmicScale } },
                { tag: "a power", props: { from: 0, to: 100, decimals: 1, value: 25, exponent: 2 } },
                { tag: "a soft range", props: { from: -1000, to: 1000, decimals: 0, value: 50, softFrom: 0, softTo: 100 } },
                { tag: "a tick interval", props: { from: 0, to: 100, decimals: 0, value: 30, tickInterval: 25 } },
            ]
        }

        function test_sameAsWidget(data) {
            let item = make(data.props)
            waitForRendering(item)
            compare(Reference.compareWithWidget(item, Object.assign({ orientation: Qt.Horizontal }, data.props)), "")
        }

        // A drag across the logarithmic ruler moves by ratios; a value typed beyond the soft
        // range is kept, the thumb at the ruler's end.
        function test_dragAndSoftRange() {
            let item = make({ from: 20, to: 20000, decimals: 0, rulerScale: SliderEdit.LogarithmicScale, value: 20 })
            mousePress(item, 100, 18)
            let last = 0
            for (let x = 0; x < 201; x += 4) {
                mouseMove(item, x, 18)
                verify(item.value >= last)
                last = item.value
            }
            mouseRelease(item, 200, 18)
            compare(item.value, 20000)

            let soft = make({ from: -1000, to: 1000, softFrom: 0, softTo: 100, value: 100 })
            waitForRendering(soft)
            soft.forceActiveFocus()
            for (let c of "500")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(soft.value, 500)
            compare(soft.displayText, "500")
            compare(soft.softTo, 100)
            soft.softTo = undefined
            compare(soft.softTo, 1000)
        }
    }
}
