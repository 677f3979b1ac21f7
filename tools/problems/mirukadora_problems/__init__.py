"""The problem sets of monsters 7..34 in the three difficulty folders (data/MON11, MON12, MON13).

Run `python3 tools/problems/generate.py --help`. The game and its tests never import this package:
the files it wrote are in data/.
"""

from pathlib import Path

DATA_DIR = Path(__file__).resolve().parents[3] / "data"
