# SPDX-License-Identifier: MIT
"""The Python example, examples/python/slideredit_example.py, runs its own check."""

import os
import subprocess
import sys

import pytest

EXAMPLE = os.path.join(os.path.dirname(__file__), '..', '..', 'examples', 'python',
                       'slideredit_example.py')


@pytest.mark.skipif(not os.path.isfile(EXAMPLE), reason='the example is in the source tree')
def test_the_example_checks_itself():
    done = subprocess.run([sys.executable, EXAMPLE, '--check'], capture_output=True, text=True,
                          timeout=120)
    # The offscreen platform's note that it cannot pass size hints on is its own.
    printed = [line for line in done.stderr.splitlines()
               if 'does not support propagateSizeHints' not in line]
    assert (done.returncode, done.stdout, printed) == (0, 'the widgets follow each other\n', [])
