# SPDX-License-Identifier: MIT
"""The module's API as a Python programmer meets it, for each of its classes: properties, keyword
arguments, enums, signals and slots, and the type stubs."""

import ast
import enum
import os
import re

import pytest
from PyQt6.QtCore import QMetaObject, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QAbstractSlider, QDoubleSpinBox, QPushButton

import slideredit
from slideredit import DoubleSliderEditWidget, SliderEditWidget

TickStyle = SliderEditWidget.TickStyle
BevelStyle = SliderEditWidget.BevelStyle

# The look both classes share, each property with a value other than its default.
LOOK = {
    'displayWidth': 48,
    'sliderWidth': 9,
    'spinButtonHeight': 12,
    'bevelWidth': 2,
    'borderWidth': 3,
    'focusFrame': True,
    'exponent': 2.0,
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


def enums(cls):
    """The look's enumerated properties, with the class's own enums."""
    return {
        'tickStyle': cls.TickStyle.MinMaxTicks,
        'bevelStyle': cls.BevelStyle.LoweredBevel,
        'scale': cls.Scale.LogarithmicScale,
        'wheelPolicy': cls.WheelPolicy.WheelWhenFocused,
        'appearance': cls.Appearance.NativeAppearance,
    }


# Each writable property of each class's own and a value other than its default. The values on
# the ruler lie in the range of a new widget and in the base's range below, so that either
# order of setting keeps them.
OWN_PROPERTIES = {
    SliderEditWidget: {
        'largeStep': 25,
        'prefix': '~',
        'suffix': ' dB',
        'specialValueText': 'Auto',
        'keyboardTracking': False,
        'softMinimum': -50,
        'softMaximum': 10,
        'tickInterval': 5,
        'wrapping': True,
        'readOnly': True,
        'alignment': Qt.AlignmentFlag.AlignLeft,
        'resetValue': -10,
        **enums(SliderEditWidget),
        **LOOK,
    },
    DoubleSliderEditWidget: {
        'orientation': Qt.Orientation.Horizontal,
        'pageStep': 2.5,
        'largeStep': 25.0,
        'tracking': False,
        'invertedAppearance': True,
        'invertedControls': True,
        'softMinimum': 2.0,
        'softMaximum': 10.5,
        'tickInterval': 0.5,
        'resetValue': 5.0,
        **enums(DoubleSliderEditWidget),
        **LOOK,
    },
}
# The base's, which the widget keeps as its base does: QAbstractSlider's and QDoubleSpinBox's.
BASE_PROPERTIES = {
    SliderEditWidget: {
        'minimum': -60,
        'maximum': 12,
        'singleStep': 3,
        'pageStep': 20,
        'value': -7,
        'tracking': False,
        'orientation': Qt.Orientation.Horizontal,
        'invertedAppearance': True,
        'invertedControls': True,
    },
    DoubleSliderEditWidget: {
        'decimals': 1,
        'minimum': -60.0,
        'maximum': 12.0,
        'singleStep': 0.5,
        'value': 6.5,
        'prefix': '~',
        'suffix': ' dB',
        'specialValueText': 'Off',
        'keyboardTracking': False,
        'wrapping': True,
        'readOnly': True,
    },
}
CLASSES = list(OWN_PROPERTIES)
BASES = {SliderEditWidget: QAbstractSlider, DoubleSliderEditWidget: QDoubleSpinBox}
# Each class's enumerations and their members, in the header's order.
ENUMERATIONS = {
    'WheelPolicy': ['WheelAlways', 'WheelWhenFocused', 'WheelNever'],
    'Appearance': ['ClassicAppearance', 'NativeAppearance'],
    'TickStyle': ['NoTicks', 'MinMaxTicks', 'AllTicks'],
    'Scale': ['LinearScale', 'LogarithmicScale'],
    'BevelStyle': ['NoBevel', 'LoweredBevel', 'RaisedBevel', 'SpaceBevel'],
}
# The C++ headers, by class.
HEADERS = {SliderEditWidget: 'SliderEditWidget.h', DoubleSliderEditWidget: 'DoubleSliderEditWidget.h'}


def all_properties(cls):
    return [(cls, name, value)
            for name, value in {**OWN_PROPERTIES[cls], **BASE_PROPERTIES[cls]}.items()]


def colours(cls):
    return [name for name, value in OWN_PROPERTIES[cls].items() if isinstance(value, QColor)]


def getter(widget, name):
    return getattr(widget, {'tracking': 'hasTracking', 'readOnly': 'isReadOnly'}.get(name, name))()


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


@pytest.mark.parametrize('cls', CLASSES)
def test_every_own_property_is_tested(cls):
    meta = cls.staticMetaObject
    writable = {meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())
                if meta.property(i).isWritable()}
    assert writable == set(OWN_PROPERTIES[cls])


@pytest.mark.parametrize('cls,name,value', [p for cls in CLASSES for p in all_properties(cls)])
def test_a_property_reads_back_what_was_set(app, cls, name, value):
    widget = cls()
    assert getter(widget, name) != value
    setter(widget, name)(value)
    assert getter(widget, name) == value
    assert widget.property(name) == value
    # Through the meta-object, as Designer and QML set it.
    other = cls()
    assert other.setProperty(name, value)
    assert getter(other, name) == value


@pytest.mark.parametrize('cls', CLASSES)
def test_every_property_is_a_keyword_argument_of_either_constructor(app, cls):
    values = {**OWN_PROPERTIES[cls], **BASE_PROPERTIES[cls]}
    del values['orientation']
    for widget in (cls(**values), cls(Qt.Orientation.Horizontal, None, **values)):
        assert {name: getter(widget, name) for name in values} == values
    assert cls(Qt.Orientation.Horizontal).orientation() == Qt.Orientation.Horizontal
    assert cls().orientation() == Qt.Orientation.Vertical
    with pytest.raises(TypeError, match='nosuch'):
        cls(nosuch=1)


@pytest.mark.parametrize('cls,name', [(cls, name) for cls in CLASSES for name in colours(cls)])
def test_a_colour_resets_to_its_default(app, cls, name):
    widget = cls()
    default = getter(widget, name)
    assert default.isValid()
    setter(widget, name)(OWN_PROPERTIES[cls][name])
    getattr(widget, 'reset' + name[0].upper() + name[1:])()
    assert getter(widget, name) == default
    # An invalid colour does the same, and so does the meta-object's reset.
    setter(widget, name)(OWN_PROPERTIES[cls][name])
    setter(widget, name)(QColor())
    assert getter(widget, name) == default
    setter(widget, name)(OWN_PROPERTIES[cls][name])
    meta = widget.metaObject()
    assert meta.property(meta.indexOfProperty(name)).reset(widget)
    assert getter(widget, name) == default


@pytest.mark.parametrize('cls', CLASSES)
def test_the_soft_range_resets_to_the_range(app, cls):
    widget = cls(minimum=10, maximum=90, softMinimum=20, softMaximum=30)
    widget.resetSoftMinimum()
    meta = widget.metaObject()
    assert meta.property(meta.indexOfProperty('softMaximum')).reset(widget)
    assert (widget.softMinimum(), widget.softMaximum()) == (10, 90)


@pytest.mark.parametrize('cls', CLASSES)
def test_the_enumerations_are_python_enums(cls):
    meta = cls.staticMetaObject
    declared = {meta.enumerator(i).name() for i in range(meta.enumeratorOffset(),
                                                         meta.enumeratorCount())}
    assert declared == set(ENUMERATIONS)
    for name, members in ENUMERATIONS.items():
        kind = getattr(cls, name)
        assert issubclass(kind, enum.Enum)
        assert [(m.name, m.value) for m in kind] == [(n, i) for i, n in enumerate(members)]
        # Qt's meta-object knows them under the same names.
        cpp = meta.enumerator(meta.indexOfEnumerator(name))
        assert [cpp.key(i) for i in range(cpp.keyCount())] == members


def assert_the_classic_size_hint(widget):
    """The vertical hint is 140 high and as wide as the readout, which fits its widest text: 36
    at the classic width of 30."""
    assert widget.sizeHint().height() == 140
    assert widget.sizeHint().width() == widget.displayWidth() + 6
    widget.setDisplayWidth(30)
    assert (widget.sizeHint().width(), widget.sizeHint().height()) == (36, 140)


def test_the_defaults(app):
    widget = SliderEditWidget()
    assert (widget.tickStyle(), widget.bevelStyle()) == (TickStyle.AllTicks, BevelStyle.RaisedBevel)
    assert (widget.scale(), widget.wheelPolicy(), widget.appearance()) == \
        (SliderEditWidget.Scale.LinearScale, SliderEditWidget.WheelPolicy.WheelAlways,
         SliderEditWidget.Appearance.ClassicAppearance)
    assert (widget.minimum(), widget.maximum(), widget.value(), widget.largeStep()) == \
        (-128, 127, 0, 100)
    assert (widget.softMinimum(), widget.softMaximum(), widget.exponent()) == (-128, 127, 1.0)
    assert widget.alignment() == Qt.AlignmentFlag.AlignHCenter
    assert widget.minimumSizeHint().isValid()
    assert_the_classic_size_hint(widget)


def test_the_defaults_of_the_real_valued_editor(app):
    widget = DoubleSliderEditWidget()
    kind = DoubleSliderEditWidget
    assert (widget.minimum(), widget.maximum(), widget.value(), widget.decimals()) == \
        (0.0, 99.99, 0.0, 2)
    assert (widget.singleStep(), widget.pageStep(), widget.largeStep()) == (1.0, 10.0, 100.0)
    assert (widget.scale(), widget.exponent(), widget.softMinimum(), widget.softMaximum()) == \
        (kind.Scale.LinearScale, 1.0, 0.0, 99.99)
    assert (widget.tickStyle(), widget.bevelStyle(), widget.appearance()) == \
        (kind.TickStyle.AllTicks, kind.BevelStyle.RaisedBevel, kind.Appearance.ClassicAppearance)
    assert (widget.orientation(), widget.hasTracking(), widget.isSliderDown()) == \
        (Qt.Orientation.Vertical, True, False)
    assert_the_classic_size_hint(widget)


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


# In QSpinBox's and QDoubleSpinBox's order: the text, then the value.
@pytest.mark.parametrize('cls,act,expected', [
    (SliderEditWidget, lambda w: w.setValue(5), [('textChanged', '5'), ('valueChanged', 5)]),
    (SliderEditWidget, lambda w: w.setSuffix(' dB'), [('textChanged', '0 dB')]),
    (DoubleSliderEditWidget, lambda w: w.setValue(5.25),
     [('textChanged', '5.25'), ('valueChanged', 5.25)]),
    (DoubleSliderEditWidget, lambda w: w.stepBy(2), [('textChanged', '2.00'), ('valueChanged', 2.0)]),
])
def test_the_value_and_the_text_reach_python_callables(app, cls, act, expected):
    widget = cls()
    seen = []
    for name in ('valueChanged', 'textChanged'):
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


def public_names_of_the_header(path, cls):
    """The names of the public and protected member functions the C++ header declares for the
    class."""
    text = open(path, encoding='utf-8').read()
    body = text[text.index('class SLIDEREDIT_EXPORT %s ' % cls.__name__):]
    names, section = set(), None
    for line in body.splitlines():
        line = re.sub(r'//.*', '', line).strip()
        if re.match(r'(public|protected|private)\b', line):
            section = line.split()[0].rstrip(':')
        match = re.match(r'(?:virtual\s+|explicit\s+)*[\w:<>]+[\s*&]+(\w+)\(', line)
        if section in ('public', 'protected') and match and match.group(1) != cls.__name__:
            names.add(match.group(1))
    return names


@pytest.mark.skipif('SLIDEREDIT_HEADER_DIR' not in os.environ,
                    reason='SLIDEREDIT_HEADER_DIR names the C++ headers in the source tree')
@pytest.mark.parametrize('cls,expected', [
    (SliderEditWidget, {'textFromValue', 'validate', 'setTickColor', 'stepUp', 'textChanged'}),
    (DoubleSliderEditWidget, {'setLargeStep', 'sliderMoved', 'setTickColor', 'resetSoftMaximum',
                              'event'}),
])
def test_every_member_of_the_header_is_bound(cls, expected):
    names = public_names_of_the_header(
        os.path.join(os.environ['SLIDEREDIT_HEADER_DIR'], HEADERS[cls]), cls)
    assert expected <= names
    assert sorted(n for n in names if not hasattr(cls, n)) == []


def test_every_class_of_the_headers_is_in_the_module():
    assert {cls.__name__ for cls in vars(slideredit).values() if isinstance(cls, type)} == \
        {cls.__name__ for cls in CLASSES}


@pytest.mark.parametrize('cls', CLASSES)
def test_the_type_stubs_describe_the_module(cls):
    stubs = os.path.join(os.path.dirname(slideredit.__file__), 'slideredit.pyi')
    tree = ast.parse(open(stubs, encoding='utf-8').read())
    (widget,) = [n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == cls.__name__]
    assert [ast.unparse(b) for b in widget.bases] == ['QtWidgets.' + BASES[cls].__name__]
    stubbed = {n.name if not isinstance(n, ast.AnnAssign) else n.target.id for n in widget.body
               if isinstance(n, (ast.FunctionDef, ast.ClassDef, ast.AnnAssign))}
    bound = {name for name in vars(cls) if not name.startswith('_')} - {'staticMetaObject'}
    assert bound - stubbed == set()


def test_the_stubs_validate_returns_what_python_gets():
    stubs = os.path.join(os.path.dirname(slideredit.__file__), 'slideredit.pyi')
    tree = ast.parse(open(stubs, encoding='utf-8').read())
    (widget,) = [n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == 'SliderEditWidget']
    (validate,) = [n for n in widget.body if getattr(n, 'name', None) == 'validate']
    assert 'typing.Tuple[QtGui.QValidator.State, str, int]' in ast.unparse(validate.returns)


def test_the_stubs_constructors_take_what_the_constructors_take():
    stubs = os.path.join(os.path.dirname(slideredit.__file__), 'slideredit.pyi')
    tree = ast.parse(open(stubs, encoding='utf-8').read())
    stubbed = {n.name: n for n in tree.body if isinstance(n, ast.ClassDef)}
    classes = [c for c in vars(slideredit).values() if isinstance(c, type)]
    assert set(CLASSES) <= set(classes)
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
            # But for those a constructor takes by position (DoubleSliderEditWidget's
            # orientation).
            positional = {a.arg for a in init.args.args}
            assert {a.arg for a in init.args.kwonlyargs} == own - positional, cls.__name__
            assert ast.unparse(init.args.kwarg.annotation) == 'typing.Any'
    inits = [n for n in stubbed['SliderEditWidget'].body
             if isinstance(n, ast.FunctionDef) and n.name == '__init__']
    keywords = {a.arg: ast.unparse(a.annotation) for a in inits[1].args.kwonlyargs}
    assert (keywords['suffix'], keywords['editingFinished']) == ('str', 'PYQT_SLOT')
    assert (keywords['scale'], keywords['softMinimum']) == ("'SliderEditWidget.Scale'", 'int')
    inits = [n for n in stubbed['DoubleSliderEditWidget'].body
             if isinstance(n, ast.FunctionDef) and n.name == '__init__']
    keywords = {a.arg: ast.unparse(a.annotation) for a in inits[1].args.kwonlyargs}
    assert (keywords['softMinimum'], keywords['sliderMoved']) == ('float', 'PYQT_SLOT')
