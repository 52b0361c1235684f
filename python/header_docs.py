# SPDX-License-Identifier: MIT
"""What the PyQt6 module takes from the widget library's public headers, made while it is built:

    header_docs.py sip --header H [--header H ...] SIP_DIR OUT_DIR
    header_docs.py stub --header H [--header H ...] STUB_IN STUB_OUT

"sip" copies the .sip files of SIP_DIR (and its folders) into OUT_DIR with a %Docstring for each
class and for each member they declare, taken from the documentation comment (/** ... */, ///
or //!) above the same declaration in the headers, so that help() shows the reference's text. A
member without a comment of its own takes that of the Q_PROPERTY that names it; a declaration
that already has a %Docstring keeps it. A class or member the headers do not document is an
error, which names it.

"stub" gives each constructor in the type stubs that sip wrote a keyword-only argument for each
writable Q_PROPERTY the headers declare for its class, typed as its setter's argument, and one
for each of the class's own signals, taking a slot; any other keyword (the Qt properties and
signals of the base classes, which PyQt6 accepts too) falls to **kwargs.
"""

import argparse
import os
import re
import sys
import textwrap

# Directives whose text runs to the next %End and holds code or text rather than declarations.
_BLOCK = r'%(?:\w+Code|Copying|Docstring|Extract|VirtualErrorHandler)\b.*?^[ \t]*%End\b[^\n]*'

_TOKEN = re.compile(r'''
      (?P<block>''' + _BLOCK + r''')
    | (?P<directive>%\w+[^\n]*)
    | (?P<doc>/\*[*!](?!/).*?\*/)
    | (?P<after>//[/!]<[^\n]*)
    | (?P<line>(?://!|///(?!/))[^\n]*)
    | (?P<comment>/\*.*?\*/|//[^\n]*)
    | (?P<preprocessor>^[ \t]*\#[^\n]*)
    | (?P<annotation>/[A-Za-z_][^/\n]*/)
    | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
    | (?P<name>~?[A-Za-z_]\w*)
    | (?P<scope>::)
    | (?P<punct>[^\s\w])
    | (?P<space>\s+)
''', re.S | re.X | re.M)

# Words that are part of a parameter's type, never its name.
_TYPE_WORDS = {'const', 'volatile', 'unsigned', 'signed', 'int', 'char', 'bool', 'short', 'long',
               'float', 'double', 'void', 'auto'}
_ACCESS = {'public', 'protected', 'private'}


class Token:
    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end

    def __repr__(self):
        return '%s:%r' % (self.kind, self.text)


def tokens(text, sip):
    """The tokens of a header (or, with sip, of a .sip file, whose directives and annotations
    are tokens too), without spaces and plain comments; consecutive documentation lines are one
    token."""
    found = []
    for match in _TOKEN.finditer(text):
        kind = match.lastgroup
        if kind in ('space', 'comment', 'preprocessor'):
            continue
        if not sip and kind in ('block', 'directive', 'annotation'):
            # Not sip's in a header: a % or a / is punctuation there.
            for offset, char in enumerate(match.group()):
                if not char.isspace():
                    found.append(Token('punct', char, match.start() + offset,
                                       match.start() + offset + 1))
            continue
        token = Token(kind, match.group(), match.start(), match.end())
        if (kind == 'line' and found and found[-1].kind == 'line' and
                text.count('\n', found[-1].end, token.start) <= 1):
            found[-1].text += '\n' + token.text
            found[-1].end = token.end
            continue
        found.append(token)
    return found


def comment_text(raw):
    """The text of a documentation comment, Doxygen's commands turned into plain text."""
    if raw.startswith('/*'):
        body = raw[3:-2]
        lines = [re.sub(r'^\s*\*( |$)', '', line) for line in body.split('\n')]
    else:
        lines = [re.sub(r'^\s*//[/!]<? ?', '', line) for line in raw.split('\n')]
    lines = textwrap.dedent('\n'.join(lines)).strip('\n').split('\n')
    out = []
    in_code = False
    for line in lines:
        stripped = line.strip()
        # A code block stands apart, indented.
        if stripped.startswith(('@code', '\\code')):
            in_code = True
            out.append('')
            continue
        if stripped.startswith(('@endcode', '\\endcode')):
            in_code = False
            out.append('')
            continue
        if in_code:
            out.append('    ' + line)
            continue
        # Pictures are for the reference's pages.
        if re.match(r'[@\\]image\b', stripped):
            continue
        line = re.sub(r'[@\\]brief\s+', '', line)
        line = re.sub(r'[@\\]ref\s+\S+\s+"([^"]*)"', r'\1', line)
        line = re.sub(r'[@\\](?:ref|p|a|c|e|b|em)\s+', '', line)
        line = re.sub(r'[@\\](?:sa|see)\b', 'See also:', line)
        line = re.sub(r'[@\\]note\b', 'Note:', line)
        out.append(line.rstrip())
    # No run of blank lines where a picture was.
    return re.sub(r'\n{3,}', '\n\n', '\n'.join(out)).strip('\n')


def parameter_keys(parameter_tokens):
    """The type names of a declaration's parameters, without qualifiers, names and defaults, so
    that a header and a .sip file that spell a type differently (Qt::Orientation, QWidget* and
    QWidget *) agree."""
    keys = []
    for parameter in split_top(parameter_tokens, ','):
        words = []
        for token in parameter:
            if token.text == '=':
                break
            if token.kind == 'name':
                words.append(token.text)
        words = [w for w in words if w not in ('const', 'volatile')]
        if len(words) > 1 and words[-1] not in _TYPE_WORDS:
            words.pop()
        if words:
            keys.append(words[-1] if words[-1] not in _TYPE_WORDS else ' '.join(words))
    return tuple(keys)


def split_top(items, separator):
    """Items split at separator tokens outside brackets."""
    parts, current, depth = [], [], 0
    for token in items:
        if token.text in '([{<':
            depth += 1
        elif token.text in ')]}>':
            depth -= 1
        if depth == 0 and token.text == separator:
            parts.append(current)
            current = []
        else:
            current.append(token)
    if current:
        parts.append(current)
    return parts


def skip_group(toks, i):
    """The index after the bracket group that opens at toks[i]."""
    pairs = {'(': ')', '{': '}', '[': ']'}
    opening, closing, depth = toks[i].text, pairs[toks[i].text], 0
    while i < len(toks):
        if toks[i].text == opening:
            depth += 1
        elif toks[i].text == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise ValueError('unbalanced %s' % opening)


class Member:
    """A function, constructor or signal: its name, its parameters' types, its access
    ('signals' for a signal), its comment, and where its declaration ends."""

    def __init__(self, name, keys, access, doc, end):
        self.name, self.keys, self.access, self.doc, self.end = name, keys, access, doc, end
        # Whether a .sip file gives it a %Docstring of its own.
        self.documented = False


class Property:
    """A Q_PROPERTY: its name, type, comment and the functions it names by role."""

    def __init__(self, name, type_text, roles, doc):
        self.name, self.type_text, self.roles, self.doc = name, type_text, roles, doc


class Class:
    """A class: its comment, where its body starts, and what it declares."""

    def __init__(self, name, doc, body_start):
        self.name, self.doc, self.body_start = name, doc, body_start
        self.members, self.properties, self.classes = [], [], []
        self.documented = False


def parse(text, sip=False):
    """The classes a header or a .sip file declares, with their members and properties, each
    with the documentation comment above it."""
    toks = tokens(text, sip)
    top = Class('', None, 0)
    _parse_scope(toks, 0, top, 'public', top_level=True)
    return top.classes


def _parse_scope(toks, i, scope, access, top_level=False):
    doc = None
    while i < len(toks):
        token = toks[i]
        if token.text == '}':
            return i + 1
        if token.kind in ('doc', 'line'):
            doc = comment_text(token.text)
            i += 1
            continue
        if token.kind in ('after', 'directive', 'string', 'annotation'):
            i += 1
            continue
        if token.kind == 'block':
            if token.text.startswith('%Docstring') and not top_level:
                scope.documented = True
            i += 1
            continue
        if token.text in _ACCESS | {'Q_SIGNALS', 'signals'}:
            # An access section: public, public Q_SLOTS, Q_SIGNALS ...
            j = i + 1
            while j < len(toks) and toks[j].kind == 'name':
                j += 1
            if j < len(toks) and toks[j].text == ':':
                access = 'signals' if token.text in ('Q_SIGNALS', 'signals') else token.text
                i = j + 1
                doc = None
                continue
        if token.kind == 'name' and re.fullmatch(r'Q_[A-Z_]+', token.text):
            # A Qt macro, without a semicolon: Q_OBJECT, Q_ENUM(...), or Q_INVOKABLE before a
            # declaration, whose comment stays for it. A property takes the comment.
            j = i + 1
            if j < len(toks) and toks[j].text == '(':
                end = skip_group(toks, j)
                if token.text == 'Q_PROPERTY':
                    scope.properties.append(_property(toks[j + 1:end - 1], doc))
                    doc = None
                i = end
            else:
                i = j
            continue
        if token.text in ('class', 'struct', 'namespace'):
            i, doc = _parse_class(toks, i, scope, doc)
            continue
        if token.text in ('enum', 'friend', 'using', 'typedef', 'template'):
            i = _skip_statement(toks, i)
            doc = None
            continue
        # A declaration, up to its semicolon or its body.
        j, body = i, None
        while j < len(toks):
            text = toks[j].text
            if text in '([':
                j = skip_group(toks, j)
                continue
            if text == '{':
                body = j
                break
            if text == ';' or text == '}':
                break
            j += 1
        declaration = toks[i:j]
        if body is not None:
            end = skip_group(toks, body)
            if end < len(toks) and toks[end].text == ';':
                end += 1
        else:
            end = j + 1 if j < len(toks) and toks[j].text == ';' else j
        member = _member(declaration, access, doc, toks[end - 1].end if end else 0)
        if member is not None and not top_level:
            # A %Docstring right after the declaration is its own.
            if end < len(toks) and toks[end].kind == 'block' and \
                    toks[end].text.startswith('%Docstring'):
                member.documented = True
                end += 1
            scope.members.append(member)
        i = end
        doc = None
    return i


def _parse_class(toks, i, scope, doc):
    """A class, struct or namespace at toks[i]: its body parsed into a Class of scope; a
    forward declaration is skipped."""
    j = i + 1
    name = None
    while j < len(toks) and toks[j].text not in ('{', ';', ':'):
        # Not the export macro, nor final.
        if toks[j].kind == 'name' and not toks[j].text.isupper() and toks[j].text != 'final':
            name = toks[j].text
        j += 1
    while j < len(toks) and toks[j].text not in ('{', ';'):
        j += 1
    if j >= len(toks) or toks[j].text == ';':
        return j + 1, None
    if toks[i].text == 'namespace':
        return _parse_scope(toks, j + 1, scope, 'public', top_level=True), None
    cls = Class(name, doc, toks[j].end)
    access = 'public' if toks[i].text == 'struct' else 'private'
    end = _parse_scope(toks, j + 1, cls, access)
    if end < len(toks) and toks[end].text == ';':
        end += 1
    scope.classes.append(cls)
    return end, None


def _skip_statement(toks, i):
    while i < len(toks) and toks[i].text != ';':
        if toks[i].text in '({[':
            i = skip_group(toks, i)
            continue
        i += 1
    return i + 1


def _member(declaration, access, doc, end):
    """A function, signal or constructor declared by the tokens, or None for anything else."""
    for k, token in enumerate(declaration):
        if token.text == '(':
            if k == 0 or declaration[k - 1].kind != 'name':
                return None
            name = declaration[k - 1].text
            if name.startswith('~') or name == 'operator':
                return None
            close = skip_group(declaration, k)
            keys = parameter_keys(declaration[k + 1:close - 1])
            return Member(name, keys, access, doc, end)
    return None


def _property(toks, doc):
    """A Q_PROPERTY: its name, its type and the functions it names by role (READ, WRITE ...)."""
    words = [t.text for t in toks]
    roles_at = [k for k, w in enumerate(words) if w in ('READ', 'WRITE', 'RESET', 'NOTIFY',
                                                          'MEMBER', 'BINDABLE')]
    first = roles_at[0] if roles_at else len(words)
    name = words[first - 1]
    roles = {}
    for k in roles_at:
        if k + 1 < len(words):
            roles[words[k]] = words[k + 1]
    return Property(name, ' '.join(words[:first - 1]), roles, doc)


def header_classes(headers):
    """Every class the headers declare, by name."""
    classes = {}
    for header in headers:
        with open(header, encoding='utf-8') as f:
            for cls in parse(f.read()):
                classes[cls.name] = cls
    return classes


def documentation(cls, member):
    """The header's comment for a member a .sip file declares, or None: the declaration's own,
    else that of the property that names it."""
    same_name = [m for m in cls.members if m.name == member.name and m.access != 'private']
    exact = [m for m in same_name if m.keys == member.keys]
    if not exact:
        exact = [m for m in same_name if len(m.keys) == len(member.keys)]
    if len(exact) != 1:
        return None
    found = exact[0]
    if found.doc:
        return found.doc
    for prop in cls.properties:
        if found.name in prop.roles.values() and prop.doc:
            return prop.doc
    return None


def _docstring(text, indent, signature='prepended'):
    """A %Docstring block; sip puts the signature before a member's text, and the
    constructors' after a class's."""
    body = '\n'.join((indent + line).rstrip() for line in text.split('\n'))
    return ('\n%%Docstring(format="deindented", signature="%s")\n' % signature + body +
            '\n%End')


def annotate_sip(headers, sip_dir, out_dir):
    """Copies the .sip files with docstrings from the headers; returns what had none."""
    documented = header_classes(headers)
    missing = []
    for folder, _, files in os.walk(sip_dir):
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as f:
                text = f.read()
            inserts = []
            if name.endswith('.sip'):
                for cls in _all_classes(parse(text, sip=True)):
                    inserts += _class_inserts(cls, documented.get(cls.name), text, missing,
                                              os.path.relpath(path, sip_dir))
            for at, insert in sorted(inserts, reverse=True):
                text = text[:at] + insert + text[at:]
            target = os.path.join(out_dir, os.path.relpath(path, sip_dir))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            _write(target, text)
    return missing


def _all_classes(classes):
    for cls in classes:
        yield cls
        yield from _all_classes(cls.classes)


def _indent_at(text, at):
    line_start = text.rfind('\n', 0, at) + 1
    return re.match(r'[ \t]*', text[line_start:]).group()


def _class_inserts(cls, header, text, missing, where):
    inserts = []
    if header is None:
        missing.append('%s: class %s is in no header' % (where, cls.name))
        return inserts
    if not cls.documented:
        if header.doc:
            inserts.append((cls.body_start, _docstring(header.doc, '', 'appended')))
        else:
            missing.append('%s: class %s has no comment' % (where, cls.name))
    for member in cls.members:
        if member.access == 'private' or member.documented:
            continue
        doc = documentation(header, member)
        if doc is None:
            missing.append('%s: %s::%s(%s) has no comment in the header' %
                           (where, cls.name, member.name, ', '.join(member.keys)))
            continue
        inserts.append((member.end, _docstring(doc, _indent_at(text, member.end))))
    return inserts


def _write(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def _split_parameters(text):
    parts, depth, current = [], 0, ''
    for char in text:
        if char in '[(':
            depth += 1
        elif char in '])':
            depth -= 1
        if char == ',' and depth == 0:
            parts.append(current.strip())
            current = ''
        else:
            current += char
    if current.strip():
        parts.append(current.strip())
    return parts


_DEF = re.compile(r'^(?P<indent>\s*)def (?P<name>\w+)\((?P<params>.*)\) -> (?P<result>.*): \.\.\.$')
_SIGNAL = re.compile(r'^\s*(?P<name>\w+): typing\.ClassVar\[QtCore\.pyqtSignal\]$')
_CLASS = re.compile(r'^(?P<indent>\s*)class (?P<name>\w+)\b')


def extend_stub(headers, stub):
    """The stub with the keyword arguments of each constructor of the headers' classes."""
    documented = header_classes(headers)
    lines = stub.split('\n')
    # Each class's lines, by where it starts and ends (by indentation).
    spans = []
    for k, line in enumerate(lines):
        match = _CLASS.match(line)
        if match and match.group('name') in documented:
            indent = len(match.group('indent'))
            end = k + 1
            while end < len(lines) and (not lines[end].strip() or
                                        len(lines[end]) - len(lines[end].lstrip()) > indent):
                end += 1
            spans.append((k, end, documented[match.group('name')]))
    for start, end, cls in reversed(spans):
        lines[start:end] = _extend_class(lines[start:end], cls)
    return '\n'.join(lines)


def _extend_class(lines, cls):
    setters, signals = {}, []
    member_indent = None
    for line in lines[1:]:
        if line.strip() and member_indent is None:
            member_indent = len(line) - len(line.lstrip())
        if not line.strip() or len(line) - len(line.lstrip()) != member_indent:
            continue
        match = _DEF.match(line)
        if match:
            params = _split_parameters(match.group('params'))
            if len(params) == 2 and ':' in params[1]:
                setters[match.group('name')] = params[1].split(':', 1)[1].strip()
        match = _SIGNAL.match(line)
        if match:
            signals.append(match.group('name'))
    keywords = []
    for prop in cls.properties:
        setter = prop.roles.get('WRITE')
        if setter:
            keywords.append('%s: %s = ...' % (prop.name, setters.get(setter, 'typing.Any')))
    keywords += ['%s: PYQT_SLOT = ...' % name for name in signals]
    out = []
    for line in lines:
        match = _DEF.match(line)
        if match and match.group('name') == '__init__' and \
                len(match.group('indent')) == member_indent:
            params = _split_parameters(match.group('params'))
            names = {p.split(':')[0].strip() for p in params}
            extra = [k for k in keywords if k.split(':')[0] not in names]
            lead = match.group('indent') + ' ' * len('def __init__(')
            out.append('%sdef __init__(%s, *,' % (match.group('indent'), ', '.join(params)))
            for keyword in extra:
                out.append('%s%s,' % (lead, keyword))
            out.append('%s**kwargs: typing.Any) -> %s: ...' % (lead, match.group('result')))
        else:
            out.append(line)
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    sub = parser.add_subparsers(dest='command', required=True)
    sip = sub.add_parser('sip', help='copy the .sip files with docstrings from the headers')
    sip.add_argument('--header', action='append', required=True)
    sip.add_argument('sip_dir')
    sip.add_argument('out_dir')
    stub = sub.add_parser('stub', help="add the constructors' keyword arguments to the stubs")
    stub.add_argument('--header', action='append', required=True)
    stub.add_argument('stub_in')
    stub.add_argument('stub_out')
    args = parser.parse_args(argv)

    if args.command == 'sip':
        missing = annotate_sip(args.header, args.sip_dir, args.out_dir)
        if missing:
            print('header_docs.py: what the .sip files declare and the headers do not document'
                  ' (document it in the header, or give it a %Docstring of its own):',
                  *missing, sep='\n  ', file=sys.stderr)
            return 1
    else:
        with open(args.stub_in, encoding='utf-8') as f:
            text = extend_stub(args.header, f.read())
        _write(args.stub_out, text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
