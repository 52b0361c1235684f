# SPDX-License-Identifier: MIT
"""The slideredit module's tests, run by ctest (the entry "python") with the build tree's module,
or against an installed module with nothing set: one QApplication on the offscreen platform,
PyQt6.uic given the build tree's widget plugin when SLIDEREDIT_UIC_PLUGIN_DIR names it, and no
Qt warning allowed while a test runs."""

import os
import sys
import tempfile

import pytest

os.environ.setdefault('QT_QPA_PLATFORM', 'offscreen')
if 'XDG_RUNTIME_DIR' not in os.environ:
    os.environ['XDG_RUNTIME_DIR'] = tempfile.mkdtemp(prefix='runtime-')

from PyQt6 import uic  # noqa: E402
from PyQt6.QtCore import QtMsgType, qInstallMessageHandler  # noqa: E402
from PyQt6.QtWidgets import QApplication, QWidget  # noqa: E402

if os.environ.get('SLIDEREDIT_UIC_PLUGIN_DIR'):
    uic.widgetPluginPath.insert(0, os.environ['SLIDEREDIT_UIC_PLUGIN_DIR'])

_warnings = []


def _record(kind, context, text):
    # The offscreen platform's note that it cannot pass size hints on is its own.
    if kind not in (QtMsgType.QtDebugMsg, QtMsgType.QtInfoMsg) and \
            'does not support propagateSizeHints' not in text:
        _warnings.append(text)
    print(text, file=sys.stderr)


qInstallMessageHandler(_record)
_app = QApplication.instance() or QApplication(['slideredit-tests'])


@pytest.fixture(autouse=True)
def no_qt_warnings():
    _warnings.clear()
    yield
    assert _warnings == []


@pytest.fixture
def app():
    return _app


@pytest.fixture
def window(app):
    """A shown, active top-level window of 300 x 200 for the widgets of a test; deleted, and
    with it every widget it holds, when the test ends."""
    from PyQt6 import sip
    from PyQt6.QtTest import QTest

    w = QWidget()
    w.resize(300, 200)
    w.show()
    w.activateWindow()
    assert QTest.qWaitForWindowActive(w)
    yield w
    sip.delete(w)


@pytest.fixture
def excepthook(monkeypatch):
    """sys.excepthook replaced by one that records what reaches it (PyQt6 aborts the program on
    an exception in a slot or an override while the default hook is in place)."""
    seen = []
    monkeypatch.setattr(sys, 'excepthook', lambda kind, value, tb: seen.append(value))
    return seen
