"""The 初級 folder: data/MON11/MON7.DAT .. MON34.DAT."""

from .records import monster_file

FOLDER = "MON11"


def monster_files(weigher):
    """(monster number, file bytes) of every generated monster; their foreseen mistakes are chosen
    by hand, so the checker's weigher is not asked."""
    from .mon11_problems import MONSTERS

    for m in MONSTERS:
        yield m.n, monster_file(m.n, m.title, [p.record() for p in m.problems])
