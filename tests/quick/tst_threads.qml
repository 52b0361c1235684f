// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import SliderEdit

// Three windows whose items show the text of a function of the program's: with OpenGL's
// threaded render loop the items paint on each window's render thread, while the QML engine may
// run on the application's thread only.
Item {
    id: root
    width: 100
    height: 100

    // The calls of the function, and those made on another thread.
    property int calls: 0
    property int callsElsewhere: 0

    Component {
        id: windowMaker
        Window {
            property alias edit: inner
            width: 160
            height: 60
            visible: true
            SliderEdit {
                id: inner
                orientation: Qt.Horizontal
                textFromValue: function(value, locale) {
                    root.calls += 1
                    if (!Reference.onGuiThread())
                        root.callsElsewhere += 1
                    return value + " µs"
                }
            }
        }
    }

    TestCase {
        name: "Threads"
        when: windowShown

        function test_textFromValueRunsOnTheApplicationsThread() {
            let windows = []
            for (let i = 0; i < 3; ++i) {
                windows.push(createTemporaryObject(windowMaker, root, { x: 40 * i }))
                Reference.watchRendering(windows[i])
            }
            for (let step = 0; step < 20; ++step) {
                for (let w of windows)
                    w.edit.value = step * 3
                // Time for each window to render a frame or two.
                wait(20)
            }
            compare(windows[0].edit.displayText, "57 µs")
            verify(root.calls > 0)
            compare(root.callsElsewhere, 0)
            // Where the loop is threaded (OpenGL here), the paints ran on the render threads.
            if (Qt.platform.pluginName === "xcb")
                verify(Reference.renderedApart())
        }
    }
}
