# SPDX-License-Identifier: MIT
"""python/header_docs.py, which the build runs on the public headers: which comment each
declaration of a .sip file takes, what it reports as undocumented, and the keyword arguments it
gives the stubs' constructors. A small class of its own shows each rule, whether or not the
widget's header uses it today."""

import os
import re
import runpy
import types

import pytest

SOURCE = os.path.join(os.path.dirname(__file__), '..', '..', 'python', 'header_docs.py')
pytestmark = pytest.mark.skipif(not os.path.isfile(SOURCE), reason='needs the source tree')

HEADER = '''
#pragma once
#include <QWidget>

/**
 * @brief A gauge.
 *
 * It shows a @p level.
 * @image html gauge.png "A gauge"
 * @code
 * auto* g = new Gauge;
 * @endcode
 */
class GAUGE_EXPORT Gauge : public QWidget {
    Q_OBJECT
    /// How full the gauge is; 0 by default.
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit)
    /// What it shows now.
    Q_PROPERTY(QString text READ text)

public:
    /// A gauge.
    explicit Gauge(QWidget* parent = nullptr);
    ~Gauge() override;
    int level() const;
    void setLevel(int level);
    /// The unit.
    QString unit() const;
    void setUnit(const QString& unit);
    QString text() const;
    /** Shows a number. */
    void show(int number);
    /// Shows a text,
    /// on two lines.
    void show(const QString& text);

Q_SIGNALS:
    void levelChanged(int level);

private:
    void hidden();
};
'''

SIP = '''
class Gauge : QWidget
{
%TypeHeaderCode
#include <Gauge.h>
%End

public:
    explicit Gauge(QWidget *parent /TransferThis/ = 0);
    virtual ~Gauge();
    int level() const;
    void setLevel(int level);
    QString unit() const;
    void setUnit(const QString &unit);
    QString text() const;
    void show(int number);
    void show(const QString &text);
    void extra();
%Docstring
Its own.
%End

signals:
    void levelChanged(int level);

private:
    Gauge(const Gauge &);
};
'''

STUB = '''
class Gauge(QtWidgets.QWidget):

    def __init__(self, parent: typing.Optional[QtWidgets.QWidget] = ...) -> None: ...

    levelChanged: typing.ClassVar[QtCore.pyqtSignal]
    def setUnit(self, unit: typing.Optional[str]) -> None: ...
    def setLevel(self, level: int) -> None: ...
'''


@pytest.fixture(scope='module')
def header_docs():
    return types.SimpleNamespace(**runpy.run_path(SOURCE))


@pytest.fixture
def annotated(header_docs, tmp_path):
    """The fixture's .sip file with docstrings, and what was left undocumented."""
    (tmp_path / 'Gauge.h').write_text(HEADER)
    (tmp_path / 'sip' / 'gauge').mkdir(parents=True)
    (tmp_path / 'sip' / 'gauge' / 'Gauge.sip').write_text(SIP)
    missing = header_docs.annotate_sip([str(tmp_path / 'Gauge.h')], str(tmp_path / 'sip'),
                                       str(tmp_path / 'out'))
    return (tmp_path / 'out' / 'gauge' / 'Gauge.sip').read_text(), missing


def docstring_after(text, declaration):
    """The docstring that follows a declaration of the annotated .sip file, or None."""
    match = re.search(re.escape(declaration) + r'\n%Docstring\([^)]*\)\n(.*?)\n%End', text, re.S)
    return ' '.join(match.group(1).split()) if match else None


@pytest.mark.parametrize('declaration, text', [
    # Its own comment, /** */ or consecutive /// lines; each overload its own.
    ('QString unit() const;', 'The unit.'),
    ('void show(int number);', 'Shows a number.'),
    ('void show(const QString &text);', 'Shows a text, on two lines.'),
    ('explicit Gauge(QWidget *parent /TransferThis/ = 0);', 'A gauge.'),
    # Without one, its property's: getter, setter and notifier.
    ('int level() const;', 'How full the gauge is; 0 by default.'),
    ('void setLevel(int level);', 'How full the gauge is; 0 by default.'),
    ('void levelChanged(int level);', 'How full the gauge is; 0 by default.'),
    ('QString text() const;', 'What it shows now.'),
    # Neither: nothing, and reported below.
    ('void setUnit(const QString &unit);', None),
    # A docstring of its own stays the only one; a destructor and private members get none.
    ('void extra();', None),
    ('virtual ~Gauge();', None),
    ('Gauge(const Gauge &);', None),
])
def test_each_declaration_takes_the_comment_of_its_own_in_the_header(annotated, declaration,
                                                                       text):
    assert docstring_after(annotated[0], declaration) == text


def test_the_class_takes_its_comment_as_plain_text_before_its_constructors(annotated):
    text = annotated[0]
    match = re.search(r'\{\n%Docstring\(format="deindented", signature="appended"\)\n(.*?)\n%End',
                      text, re.S)
    assert match.group(1) == 'A gauge.\n\nIt shows a level.\n\n    auto* g = new Gauge;'
    assert text.count('%Docstring') == 10


def test_what_the_headers_do_not_document_is_named(annotated):
    assert annotated[1] == ['gauge/Gauge.sip: Gauge::setUnit(QString) has no comment in the header']


def test_an_unknown_class_is_named(header_docs, tmp_path):
    (tmp_path / 'Gauge.h').write_text(HEADER)
    (tmp_path / 'sip').mkdir()
    (tmp_path / 'sip' / 'Dial.sip').write_text(SIP.replace('Gauge', 'Dial'))
    missing = header_docs.annotate_sip([str(tmp_path / 'Gauge.h')], str(tmp_path / 'sip'),
                                       str(tmp_path / 'out'))
    assert missing == ['Dial.sip: class Dial is in no header']


def test_the_constructors_take_the_writable_properties_and_own_signals(header_docs, tmp_path):
    (tmp_path / 'Gauge.h').write_text(HEADER)
    stub = header_docs.extend_stub([str(tmp_path / 'Gauge.h')], STUB)
    init = re.search(r'def __init__\((.*?)\) -> None: \.\.\.', stub, re.S).group(1)
    # Typed as the setters take them; the read-only text is no keyword.
    assert [' '.join(p.split()) for p in init.split(',\n')] == [
        'self, parent: typing.Optional[QtWidgets.QWidget] = ..., *',
        'level: int = ...',
        'unit: typing.Optional[str] = ...',
        'levelChanged: PYQT_SLOT = ...',
        '**kwargs: typing.Any',
    ]


DIAL_HEADER = '''
#pragma once
#include <QWidget>

/// A dial.
class GAUGE_EXPORT Dial : public QWidget {
    Q_OBJECT
    /// The angle the dial points at.
    Q_PROPERTY(double level READ level WRITE setLevel)

public:
    /// A dial.
    explicit Dial(QWidget* parent = nullptr);
    double level() const;
    void setLevel(double level);
};
'''


def test_each_class_takes_the_comments_of_its_own_header(header_docs, tmp_path):
    # Two headers, two classes with members of the same names: each member takes its own
    # class's comment, and each constructor its own class's keywords.
    (tmp_path / 'Gauge.h').write_text(HEADER)
    (tmp_path / 'Dial.h').write_text(DIAL_HEADER)
    (tmp_path / 'sip').mkdir()
    (tmp_path / 'sip' / 'Gauge.sip').write_text(SIP)
    (tmp_path / 'sip' / 'Dial.sip').write_text('''
class Dial : QWidget
{
public:
    explicit Dial(QWidget *parent /TransferThis/ = 0);
    double level() const;
    void setLevel(double level);
};
''')
    headers = [str(tmp_path / 'Gauge.h'), str(tmp_path / 'Dial.h')]
    missing = header_docs.annotate_sip(headers, str(tmp_path / 'sip'), str(tmp_path / 'out'))
    assert missing == ['Gauge.sip: Gauge::setUnit(QString) has no comment in the header']
    gauge = (tmp_path / 'out' / 'Gauge.sip').read_text()
    dial = (tmp_path / 'out' / 'Dial.sip').read_text()
    assert docstring_after(gauge, 'int level() const;') == 'How full the gauge is; 0 by default.'
    assert docstring_after(dial, 'double level() const;') == 'The angle the dial points at.'
    assert docstring_after(dial, 'void setLevel(double level);') == \
        'The angle the dial points at.'

    stub = header_docs.extend_stub(headers, STUB + '''
class Dial(QtWidgets.QWidget):

    def __init__(self, parent: typing.Optional[QtWidgets.QWidget] = ...) -> None: ...

    def setLevel(self, level: float) -> None: ...
''')
    inits = re.findall(r'def __init__\((.*?)\) -> None: \.\.\.', stub, re.S)
    assert ['level: int = ...' in inits[0], 'level: float = ...' in inits[1]] == [True, True]
    assert 'unit' not in inits[1]
