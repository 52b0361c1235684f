# SPDX-License-Identifier: MIT
"""help() shows the reference's text: each class the module holds, and each of its members,
carries the documentation comment of its declaration in the library's public headers."""

import glob
import os
import pydoc
import re

import pytest
from PyQt6.QtCore import pyqtSignal

import slideredit

HEADER_DIR = os.environ.get('SLIDEREDIT_HEADER_DIR')


def classes():
    return [value for value in vars(slideredit).values() if isinstance(value, type)]


def members(cls):
    """The members the module declares for cls (not its bases'), the enumerations left out:
    sip gives those no text."""
    for name, value in vars(cls).items():
        if name.startswith('_') or name == 'staticMetaObject' or isinstance(value, type):
            continue
        yield name, getattr(cls, name)


def text_of(doc, name):
    """A docstring without the signatures sip puts before the text (one for each overload)."""
    lines = [line for line in doc.split('\n') if not re.match(r'%s\(.*\)' % name, line)]
    return '\n'.join(lines).strip()


def flat(text):
    return ' '.join(text.split())


def header_comments():
    """Each documentation comment of the headers, as plain text on one line."""
    comments = set()
    for header in glob.glob(os.path.join(HEADER_DIR, '*.h')):
        source = open(header, encoding='utf-8').read()
        found = re.findall(r'/\*\*(.*?)\*/', source, re.S)
        found += re.findall(r'(?:^[ \t]*///(?!<)[^\n]*\n)+', source, re.M)
        for comment in found:
            comment = re.sub(r'^[ \t]*(?:\*|///) ?', '', comment, flags=re.M)
            comment = re.sub(r'^[ \t]*@image[^\n]*', '', comment, flags=re.M)
            comment = re.sub(r'@(?:code|endcode|brief)\b', '', comment)
            comment = re.sub(r'@ref \S+ "([^"]*)"', r'\1', comment)
            comment = re.sub(r'@p ', '', comment)
            comments.add(flat(comment))
    return comments


def docstrings(app):
    """Each class's and member's name and docstring; a signal's is its bound signal's, which
    PyQt6 gives the text."""
    for cls in classes():
        yield cls.__name__, cls.__doc__, cls.__name__
        instance = None
        for name, value in members(cls):
            if isinstance(value, pyqtSignal):
                instance = instance or cls()
                value = getattr(instance, name)
            yield '%s.%s' % (cls.__name__, name), value.__doc__, name


def test_every_class_and_member_has_text_beyond_its_signature(app):
    found = list(docstrings(app))
    assert len(found) > 60
    assert [name for name, doc, short in found if not text_of(doc or '', short)] == []


@pytest.mark.skipif(HEADER_DIR is None,
                    reason='SLIDEREDIT_HEADER_DIR names the headers in the source tree')
def test_each_text_is_a_comment_of_the_headers(app):
    comments = header_comments()
    assert 'The text shown after the value in the readout, such as " dB"; empty by default.' \
        in comments
    # A class's docstring ends with its constructors' signatures and texts.
    strays = []
    for name, doc, short in docstrings(app):
        if '.' not in name:
            doc = re.split(r'\n\n(?=%s\()' % short, doc)[0]
        text = text_of(doc, short)
        if flat(text) not in comments:
            strays.append((name, text))
    assert strays == []


def test_help_shows_the_reference_text(app):
    shown = flat(pydoc.render_doc(slideredit.SliderEditWidget, renderer=pydoc.plaintext)
                 .replace(' |  ', ' '))
    assert 'An integer editor: a numeric readout one can type into, two spin buttons' in shown
    assert 'suffix(self) -> str The text shown after the value in the readout, such as " dB";' \
        ' empty by default.' in shown
    editing = slideredit.SliderEditWidget().editingFinished.__doc__
    assert 'A typed value was committed, by Enter, Tab or a click elsewhere' in flat(editing)
