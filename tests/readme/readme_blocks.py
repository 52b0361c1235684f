# SPDX-License-Identifier: MIT
"""The code blocks of a Markdown file, written out as files for a test to build and run:

    readme_blocks.py FILE DIR                   each marked block, into DIR/NAME
    readme_blocks.py --language LANG FILE DIR   each block fenced as ```LANG, into DIR/lineN.EXT

A block is marked by an HTML comment on the line before its fence, which names the file it
becomes: <!-- file: cpp/main.cpp -->. Readers of the rendered file do not see the comment. Each
file's name is printed; a marker without a fenced block after it, or a name given twice, is an
error.
"""

import argparse
import os
import re
import sys

MARKER = re.compile(r'^<!-- file: (\S+) -->$')
FENCE = re.compile(r'^```(\S*)$')
# The file name extension of a language's blocks, where it is not the language's name.
EXTENSIONS = {'python': 'py'}


def blocks(lines):
    """Each fenced block: the line it starts on (from 1), its language, the name its marker
    gives (or None) and its text."""
    k, marker = 0, None
    while k < len(lines):
        match = MARKER.match(lines[k])
        if match:
            if marker:
                raise ValueError('line %d: two markers, no block between' % (k + 1))
            marker = (k + 1, match.group(1))
            k += 1
            continue
        match = FENCE.match(lines[k])
        if match and match.group(1):
            end = next((e for e in range(k + 1, len(lines)) if lines[e] == '```'), None)
            if end is None:
                raise ValueError('line %d: a block without its end' % (k + 1))
            name = None
            if marker:
                if marker[0] != k:
                    raise ValueError('line %d: the marker is not right before a block'
                                     % marker[0])
                name = marker[1]
            yield k + 1, match.group(1), name, ''.join(code + '\n' for code in lines[k + 1:end])
            k, marker = end + 1, None
            continue
        if marker and lines[k].strip():
            raise ValueError('line %d: the marker is not right before a block' % marker[0])
        k += 1
    if marker:
        raise ValueError('line %d: a marker without a block' % marker[0])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--language')
    parser.add_argument('file')
    parser.add_argument('dir')
    args = parser.parse_args(argv)
    with open(args.file, encoding='utf-8') as f:
        lines = f.read().split('\n')
    written = set()
    try:
        for line, language, name, text in blocks(lines):
            if args.language:
                if language != args.language:
                    continue
                name = 'line%d.%s' % (line, EXTENSIONS.get(language, language))
            elif name is None:
                continue
            if name in written:
                raise ValueError('line %d: %s is named twice' % (line, name))
            written.add(name)
            path = os.path.join(args.dir, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
            print(name)
    except ValueError as e:
        sys.exit('%s: %s' % (args.file, e))
    if not written:
        sys.exit('%s: no block to write' % args.file)


if __name__ == '__main__':
    main(sys.argv[1:])
