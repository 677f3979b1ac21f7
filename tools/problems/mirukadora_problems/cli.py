"""The one entry point: writes or checks the generated monster files of the problem folders."""

import argparse
import importlib
import sys
import tempfile
from pathlib import Path

from . import DATA_DIR, answer_code
from .proof import NoChecker, Weigher, find_checker, prove
from .records import ProblemError

GENERATORS = {"mon11": "初級 (中1)", "mon12": "中級 (中2), needs sympy", "mon13": "上級 (中3)"}
# The status when a folder cannot be made here (sympy missing); the test counts it as skipped.
CANNOT_RUN = 77


class MissingSympy(Exception):
    pass


def generator(name):
    try:
        return importlib.import_module("." + name, __package__)
    except ModuleNotFoundError as err:
        if err.name == "sympy":
            raise MissingSympy() from err
        raise


def write_folder(name, out_root, weigher):
    g = generator(name)
    out = out_root / g.FOLDER
    out.mkdir(parents=True, exist_ok=True)
    written = []
    for number, data in g.monster_files(weigher):
        path = out / ("MON%d.DAT" % number)
        path.write_bytes(data)
        written.append(path.relative_to(out_root))
    return written


def first_difference(made, shipped):
    """The first line (1-based) where two files differ, with both lines, or None if equal."""
    if made == shipped:
        return None
    a, b = made.split(b"\r\n"), shipped.split(b"\r\n")
    for i in range(max(len(a), len(b))):
        la = a[i] if i < len(a) else b"(no line)"
        lb = b[i] if i < len(b) else b"(no line)"
        if la != lb:
            return i + 1, la, lb
    return 1, b"", b""  # differ only in where lines end


def show(line):
    return line.decode("cp932", errors="replace")


def proved(checker, root, written, shown=str):
    """Whether the checker finds nothing wrong in the written files; its findings are shown."""
    wrong, summary = prove(checker, [root / rel for rel in written], shown)
    for line in wrong:
        print(line, file=sys.stderr)
    if summary:
        print(summary, file=sys.stderr if wrong else sys.stdout)
    return not wrong


def check(names, data_dir, checker, weigher):
    """Regenerates into a temporary folder, proves it with the checker and compares it byte for
    byte with data_dir."""
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        count = 0
        written = {name: write_folder(name, tmp, weigher) for name in names}
        # A finding names the file as generated, which is gone once the check ends.
        def shown(path):
            return "%s (as generated)" % (data_dir / Path(path).relative_to(tmp))

        if not proved(checker, tmp, [rel for name in names for rel in written[name]], shown):
            return 1
        for name in names:
            for rel in written[name]:
                shipped = data_dir / rel
                if not shipped.exists():
                    print("%s: missing, the generator writes it" % shipped, file=sys.stderr)
                    return 1
                diff = first_difference((tmp / rel).read_bytes(), shipped.read_bytes())
                if diff:
                    line, made, old = diff
                    print("%s line %d differs:\n  generated: %s\n  shipped:   %s"
                          % (shipped, line, show(made), show(old)), file=sys.stderr)
                    return 1
                count += 1
    print("%d files in %s are as the generators write them" % (count, data_dir))
    return 0


def main(argv=None):
    p = argparse.ArgumentParser(
        prog="generate.py",
        description="Writes the monster files 7..34 of the problem folders data/MON11 (初級), "
                    "data/MON12 (中級) and data/MON13 (上級). Monsters 1..6 are written by hand "
                    "and left alone.",
        epilog="Every file written (or, with --check, generated) is proved by mirukadora-check "
               "--json, the game's own judge of answers. Exit status: 0 done (or no difference), "
               "1 the checker finds a generated file wrong, a generated file differs from data/ "
               "or there is no checker, %d sympy is missing (Debian: python3-sympy)." % CANNOT_RUN)
    p.add_argument("folder", nargs="?", default="all", choices=list(GENERATORS) + ["all"],
                   help="which folder to write: " + ", ".join(
                       "%s %s" % (k, v) for k, v in GENERATORS.items()) + " (default: all)")
    p.add_argument("--check", action="store_true",
                   help="write into a temporary folder and compare byte for byte with data/, "
                        "naming the first differing file and line")
    p.add_argument("--data", type=Path, default=DATA_DIR, metavar="DIR",
                   help="the data folder whose MON11, MON12, MON13 are written or compared "
                        "(default: the game's data/)")
    p.add_argument("--checker", metavar="PATH",
                   help="the mirukadora-check that proves the files (default: $MIRUKADORA_CHECK, "
                        "else build/src/mirukadora-check of this tree, else the one on PATH)")
    args = p.parse_args(argv)
    names = list(GENERATORS) if args.folder == "all" else [args.folder]
    try:
        checker = find_checker(args.checker)
        weigher = Weigher(checker)
        answer_code.use(weigher)
        try:
            if args.check:
                return check(names, args.data, checker, weigher)
            written = []
            for name in names:
                made = write_folder(name, args.data, weigher)
                print("%s: wrote %d files into %s" % (name, len(made), args.data / made[0].parent))
                written += made
            return 0 if proved(checker, args.data, written) else 1
        finally:
            weigher.close()
    except (ProblemError, NoChecker) as err:
        print(err, file=sys.stderr)
        return 1
    except MissingSympy:
        print("The 中級 problems (mon12) are solved and checked with sympy, which is not "
              "installed: install Debian's python3-sympy (or pip install sympy).", file=sys.stderr)
        return CANNOT_RUN
