"""The 初級 folder: data/MON11/MON7.DAT .. MON34.DAT."""

from .records import monster_file

FOLDER = "MON11"


def monster_files():
    """(monster number, file bytes) of every generated monster."""
    from .mon11_problems import MONSTERS

    for m in MONSTERS:
        yield m.n, monster_file(m.n, m.title, [p.record() for p in m.problems])
