// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// The native appearance under a QApplication: the application's style draws the item as it draws
// the native widget, none of the classic colours shows, the implicit size is the style's, and a
// press on a drawn part acts where it was drawn.
Item {
    id: root
    width: 400
    height: 300

    // The window's colour behind the items, as behind a widget: a stock control is drawn over
    // what lies behind it.
    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Native.windowColor()
    }

    Component {
        id: maker
        SliderEdit {}
    }

    TestCase {
        name: "Native"
        when: windowShown

        function init() {
            Native.setStyle("Fusion")
        }

        function cleanupTestCase() {
            Native.restoreStyle()
        }

        function made(props) {
            backdrop.color = Native.windowColor()
            let item = createTemporaryObject(maker, backdrop, props)
            verify(item)
            item.width = item.implicitWidth
            item.height = item.implicitHeight
            waitForRendering(item)
            return item
        }

        function test_drawnAsTheNativeWidget_data() {
            return [
                { tag: "horizontal",
                  props: { orientation: Qt.Horizontal, from: 0, to: 100, value: 42 } },
                { tag: "vertical", props: { from: 0, to: 100, value: 42 } },
                { tag: "no ticks, a suffix",
                  props: { orientation: Qt.Horizontal, value: -7, suffix: " dB",
                           tickStyle: SliderEdit.NoTicks } },
            ]
        }

        function test_drawnAsTheNativeWidget(data) {
            let look = Object.assign({ appearance: SliderEdit.NativeAppearance }, data.props)
            let item = made(look)
            let hint = Native.widgetSizeHint(look)
            compare(Qt.size(item.implicitWidth, item.implicitHeight), hint)
            compare(Reference.compareWithWidget(item, look, 1), "")
            verify(Reference.compareWithWidget(item, data.props) !== "", "the classic pixels")
            compare(Native.classicPixels(item), 0)
            // The readout's field is the palette's Base, not the classic black.
            let field = Native.parts(item).readout
            compare(Native.shownPixel(item, field.x + 1, field.y + 1), Native.baseColor())
        }

        function test_drawnPartsAct() {
            let item = made({ appearance: SliderEdit.NativeAppearance, orientation: Qt.Horizontal,
                              from: 0, to: 1000, value: 300, resetValue: 500 })
            item.width = 240
            waitForRendering(item)
            let parts = Native.parts(item)
            let expected = Native.stockDrag(item, 30)
            mousePress(item, parts.handle.x, parts.handle.y)
            verify(item.pressed)
            compare(item.value, 300)
            Reference.moveHeld(item, parts.handle.x + 30, parts.handle.y, Qt.NoModifier)
            compare(item.value, expected)
            mouseRelease(item, parts.handle.x + 30, parts.handle.y)
            verify(!item.pressed)
            verify(item.activeFocus)

            parts = Native.parts(item)
            item.value = 300
            mouseClick(item, parts.increase.x, parts.increase.y)
            compare(item.value, 301)
            mouseClick(item, parts.decrease.x, parts.decrease.y)
            compare(item.value, 300)
            mouseClick(item, parts.reset.x, parts.reset.y)
            compare(item.value, 500)
            mouseDoubleClickSequence(item, parts.readout.x + parts.readout.width / 2,
                                     parts.readout.y + parts.readout.height / 2)
            let field = findChild(item, "qt_slideredit_textinput")
            verify(field && field.visible)
            compare(Qt.rect(field.x, field.y, field.width, field.height), parts.readout)
            keyClick(Qt.Key_Escape)
            verify(!field.visible)
        }

        // A new style reaches the pixels and the implicit size.
        function test_aNewStyleRedraws() {
            let props = { appearance: SliderEdit.NativeAppearance, orientation: Qt.Horizontal,
                          value: 12 }
            let item = made(props)
            Native.setStyle("Windows")
            backdrop.color = Native.windowColor()
            waitForRendering(item)
            compare(Qt.size(item.implicitWidth, item.implicitHeight), Native.widgetSizeHint(props))
            item.width = item.implicitWidth
            item.height = item.implicitHeight
            waitForRendering(item)
            compare(Reference.compareWithWidget(item, props, 1), "")
        }
    }
}
