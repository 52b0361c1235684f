# SPDX-License-Identifier: MIT
"""The module's API as a Python programmer meets it: properties, keyword arguments, enums,
signals and slots, and the type stubs."""

import ast
import enum
import os
import re

import pytest
from PyQt6.QtCore import QMetaObject, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QAbstractSlider, QPushButton

import slideredit
from slideredit import SliderEditWidget

TickStyle = SliderEditWidget.TickStyle
BevelStyle = SliderEditWidget.BevelStyle

# Each writable property of the widget's own and a value other than its default.
OWN_PROPERTIES = {
    'largeStep': 25,
    'prefix': '~',
    'suffix': ' dB',
    'specialValueText': 'Auto',
    'keyboardTracking': False,
    'tickStyle': TickStyle.MinMaxTicks,
    'displayWidth': 48,
    'sliderWidth': 9,
    'spinButtonHeight': 12,
    'bevelStyle': BevelStyle.LoweredBevel,
    'bevelWidth': 2,
    'borderWidth': 3,
    'focusFrame': True,
    'backgroundColor': QColor('#102030'),
    'displayBackgroundColor': QColor('#203040'),
    'displayFrameColor': QColor('#304050'),
    'displayTextColor': QColor('#405060'),
    'rulerColor': QColor('#506070'),
    'sliderBorderColor': QColor('#607080'),
    'sliderTopColor': QColor('#708090'),
    'sliderMarkColor': QColor('#8090a0'),
    'tickColor': QColor('#90a0b0'),
}
# QAbstractSlider's, which the widget keeps as a slider does.
SLIDER_PROPERTIES = {
    'minimum': -60,
    'maximum': 12,
    'singleStep': 3,
    'pageStep': 20,
    'value': -7,
    'tracking': False,
    'orientation': Qt.Orientation.Horizontal,
    'invertedAppearance': True,
    'invertedControls': True,
}
COLOURS = [name for name, value in OWN_PROPERTIES.items() if isinstance(value, QColor)]


def getter(widget, name):
    return getattr(widget, {'tracking': 'hasTracking'}.get(name, name))()


def setter(widget, name):
    return getattr(widget, 'set' + name[0].upper() + name[1:])


def test_the_example_of_the_documentation(app):
    changes = []
    gain = SliderEditWidget(Qt.Orientation.Horizontal, suffix=' dB', minimum=-60, maximum=12)
    assert isinstance(gain, QAbstractSlider)
    gain.valueChanged.connect(lambda v: changes.append(v))
    gain.setValue(-6)
    assert (gain.orientation(), gain.minimum(), gain.maximum()) == \
        (Qt.Orientation.Horizontal, -60, 12)
    assert gain.text() == '-6 dB'
    assert changes == [-6]


def test_every_own_property_is_tested():
    meta = SliderEditWidget.staticMetaObject
    writable = {meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())
                if meta.property(i).isWritable()}
    assert writable == set(OWN_PROPERTIES)


@pytest.mark.parametrize('name,value', {**OWN_PROPERTIES, **SLIDER_PROPERTIES}.items())
def test_a_property_reads_back_what_was_set(app, name, value):
    widget = SliderEditWidget()
    assert getter(widget, name) != value
    setter(widget, name)(value)
    assert getter(widget, name) == value
    assert widget.property(name) == value
    # Through the meta-object, as Designer and QML set it.
    other = SliderEditWidget()
    assert other.setProperty(name, value)
    assert getter(other, name) == value


def test_every_property_is_a_keyword_argument_of_either_constructor(app):
    values = {**OWN_PROPERTIES, **SLIDER_PROPERTIES}
    del values['orientation']
    for widget in (SliderEditWidget(**values),
                   SliderEditWidget(Qt.Orientation.Horizontal, None, **values)):
        assert {name: getter(widget, name) for name in values} == values
    assert SliderEditWidget(Qt.Orientation.Horizontal).orientation() == Qt.Orientation.Horizontal
    assert SliderEditWidget().orientation() == Qt.Orientation.Vertical
    with pytest.raises(TypeError, match='nosuch'):
        SliderEditWidget(nosuch=1)


@pytest.mark.parametrize('name', COLOURS)
def test_a_colour_resets_to_its_default(app, name):
    widget = SliderEditWidget()
    default = getter(widget, name)
    assert default.isValid()
    setter(widget, name)(OWN_PROPERTIES[name])
    getattr(widget, 'reset' + name[0].upper() + name[1:])()
    assert getter(widget, name) == default
    # An invalid colour does the same, and so does the meta-object's reset.
    setter(widget, name)(OWN_PROPERTIES[name])
    setter(widget, name)(QColor())
    assert getter(widget, name) == default
    setter(widget, name)(OWN_PROPERTIES[name])
    meta = widget.metaObject()
    assert meta.property(meta.indexOfProperty(name)).reset(widget)
    assert getter(widget, name) == default


@pytest.mark.parametrize('kind,members', [
    (TickStyle, ['NoTicks', 'MinMaxTicks', 'AllTicks']),
    (BevelStyle, ['NoBevel', 'LoweredBevel', 'RaisedBevel', 'SpaceBevel']),
])
def test_the_enumerations_are_python_enums(kind, members):
    assert issubclass(kind, enum.Enum)
    assert [(m.name, m.value) for m in kind] == [(name, i) for i, name in enumerate(members)]
    # Qt's meta-object knows them under the same names.
    meta = SliderEditWidget.staticMetaObject
    cpp = meta.enumerator(meta.indexOfEnumerator(kind.__name__))
    assert [cpp.key(i) for i in range(cpp.keyCount())] == members


def test_the_defaults(app):
    widget = SliderEditWidget()
    assert (widget.tickStyle(), widget.bevelStyle()) == (TickStyle.AllTicks, BevelStyle.RaisedBevel)
    assert (widget.minimum(), widget.maximum(), widget.value(), widget.largeStep()) == \
        (-128, 127, 0, 100)
    assert (widget.sizeHint().width(), widget.sizeHint().height()) == (36, 140)
    assert widget.minimumSizeHint().isValid()


@pytest.mark.parametrize('act,expected', [
    (lambda w: w.setValue(5), [('valueChanged', 5)]),
    (lambda w: w.setRange(-10, 10), [('rangeChanged', -10, 10)]),
    (lambda w: w.stepUp(), [('actionTriggered', QAbstractSlider.SliderAction.SliderSingleStepAdd.value),
                            ('valueChanged', 1)]),
    (lambda w: w.stepDown(), [('actionTriggered', QAbstractSlider.SliderAction.SliderSingleStepSub.value),
                              ('valueChanged', -1)]),
    (lambda w: w.setSliderDown(True), [('sliderPressed',)]),
])
def test_signals_reach_python_callables(app, act, expected):
    widget = SliderEditWidget()
    seen = []
    for name in ('valueChanged', 'rangeChanged', 'actionTriggered', 'sliderPressed',
                 'sliderReleased', 'sliderMoved', 'editingFinished'):
        getattr(widget, name).connect(lambda *args, name=name: seen.append((name, *args)))
    act(widget)
    assert seen == expected


def test_the_slots_take_signals_and_invocations_by_name(app):
    widget = SliderEditWidget()
    up, down = QPushButton(), QPushButton()
    up.clicked.connect(widget.stepUp)
    down.clicked.connect(widget.stepDown)
    up.click()
    up.click()
    down.click()
    assert widget.value() == 1
    QMetaObject.invokeMethod(widget, 'stepUp')
    assert widget.value() == 2
    other = SliderEditWidget()
    widget.valueChanged.connect(other.setValue)
    widget.setValue(-9)
    assert other.value() == -9


def public_names_of_the_header(path):
    """The names of the public and protected member functions the C++ header declares."""
    text = open(path, encoding='utf-8').read()
    body = text[text.index('class SLIDEREDIT_EXPORT SliderEditWidget'):]
    names, section = set(), None
    for line in body.splitlines():
        line = re.sub(r'//.*', '', line).strip()
        if re.match(r'(public|protected|private)\b', line):
            section = line.split()[0].rstrip(':')
        match = re.match(r'(?:virtual\s+|explicit\s+)*[\w:<>]+[\s*&]+(\w+)\(', line)
        if section in ('public', 'protected') and match and match.group(1) != 'SliderEditWidget':
            names.add(match.group(1))
    return names


@pytest.mark.skipif('SLIDEREDIT_HEADER' not in os.environ,
                    reason='SLIDEREDIT_HEADER names the C++ header in the build tree')
def test_every_member_of_the_header_is_bound():
    names = public_names_of_the_header(os.environ['SLIDEREDIT_HEADER'])
    assert {'textFromValue', 'validate', 'setTickColor', 'stepUp'} <= names
    assert sorted(n for n in names if not hasattr(SliderEditWidget, n)) == []


def test_the_type_stubs_describe_the_module():
    stubs = os.path.join(os.path.dirname(slideredit.__file__), 'slideredit.pyi')
    tree = ast.parse(open(stubs, encoding='utf-8').read())
    (widget,) = [n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == 'SliderEditWidget']
    assert [ast.unparse(b) for b in widget.bases] == ['QtWidgets.QAbstractSlider']
    stubbed = {n.name if not isinstance(n, ast.AnnAssign) else n.target.id for n in widget.body
               if isinstance(n, (ast.FunctionDef, ast.ClassDef, ast.AnnAssign))}
    bound = {name for name in vars(SliderEditWidget) if not name.startswith('_')} - \
        {'staticMetaObject'}
    assert bound - stubbed == set()
    (validate,) = [n for n in widget.body if getattr(n, 'name', None) == 'validate']
    assert 'typing.Tuple[QtGui.QValidator.State, str, int]' in ast.unparse(validate.returns)


def test_the_stubs_constructors_take_what_the_constructors_take():
    stubs = os.path.join(os.path.dirname(slideredit.__file__), 'slideredit.pyi')
    tree = ast.parse(open(stubs, encoding='utf-8').read())
    stubbed = {n.name: n for n in tree.body if isinstance(n, ast.ClassDef)}
    classes = [c for c in vars(slideredit).values() if isinstance(c, type)]
    assert SliderEditWidget in classes
    for cls in classes:
        inits = [n for n in stubbed[cls.__name__].body
                 if isinstance(n, ast.FunctionDef) and n.name == '__init__']
        # The class's own writable properties and signals, as its meta-object has them; the
        # bases' fall to **kwargs.
        meta = cls.staticMetaObject
        own = {meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())
               if meta.property(i).isWritable()}
        own |= {bytes(meta.method(i).name()).decode()
                for i in range(meta.methodOffset(), meta.methodCount())
                if meta.method(i).methodType() == meta.method(i).MethodType.Signal}
        assert inits
        for init in inits:
            assert {a.arg for a in init.args.kwonlyargs} == own, cls.__name__
            assert ast.unparse(init.args.kwarg.annotation) == 'typing.Any'
    inits = [n for n in stubbed['SliderEditWidget'].body
             if isinstance(n, ast.FunctionDef) and n.name == '__init__']
    keywords = {a.arg: ast.unparse(a.annotation) for a in inits[1].args.kwonlyargs}
    assert (keywords['suffix'], keywords['editingFinished']) == ('str', 'PYQT_SLOT')
