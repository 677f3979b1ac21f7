#!/usr/bin/env python3
"""Writes (or with --check compares) the generated monster files; see --help."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from mirukadora_problems.cli import main  # noqa: E402

sys.exit(main())
