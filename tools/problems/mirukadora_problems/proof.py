"""The written files are proved by the game's own checker, mirukadora-check: it reads every answer
with the reader the battle uses, so there is one judge of what is right, and it is not here."""

import json
import os
import shutil
import subprocess
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
BUILT = REPO / "build" / "src" / "mirukadora-check"



class NoChecker(Exception):
    pass


def find_checker(given=None):
    """--checker PATH, else $MIRUKADORA_CHECK, else the build folder of this tree, else PATH."""
    for path, said in ((given, "--checker"), (os.environ.get("MIRUKADORA_CHECK"), "MIRUKADORA_CHECK")):
        if path:
            if os.access(path, os.X_OK) and Path(path).is_file():
                return str(path)
            raise NoChecker("%s names %s, which is not a program" % (said, path))
    if os.access(BUILT, os.X_OK):
        return str(BUILT)
    found = shutil.which("mirukadora-check")
    if found:
        return found
    raise NoChecker("no mirukadora-check to prove the written files: build it (cmake --build build "
                    "--target mirukadora-check), or name it with --checker PATH or MIRUKADORA_CHECK")


def prove(checker, files, shown=str):
    """Runs the checker on the files; returns (what is wrong in them, the summary line).

    What is wrong is one line "FILE line N: まちがい：… / wrong: …" for each finding the checker
    calls wrong (a monster over the shape rule among them), FILE as shown(path) gives it, or the
    checker's own complaint when it could not run."""
    done = subprocess.run([checker, "--json"] + [str(f) for f in files], capture_output=True)
    try:
        report = json.loads(done.stdout.decode("utf-8"))
    except ValueError:
        why = done.stderr.decode("utf-8", errors="replace").strip()
        return ["%s ended with status %d: %s" % (checker, done.returncode, why)], ""
    wrong = []
    for f in report["files"]:
        for finding in f["findings"]:
            # A monster the checker finds over its most of one shape is wrong like any fault.
            if finding["kind"] == "wrong":
                wrong.append("%s line %d: まちがい：%s / wrong: %s"
                             % (shown(f["file"]), finding["line"], finding["ja"], finding["en"]))
    s = report["summary"]
    summary = ("%d files, %d problems proved by %s: %d wrong, %d not proved, %d notes"
               % (s["files"], s["problems"], checker, s["wrong"], s["notProved"], s["notes"]))
    if done.returncode != 0 and not wrong:
        wrong.append("%s ended with status %d" % (checker, done.returncode))
    return wrong, summary


class Weigher:
    """Asks the checker whether an answer comes out as a model says (mirukadora-check model), and
    what it reads in a code or a text (answer_code.py, problem_shape): one checker process answers
    every question of a run, one line each."""

    STANDINGS = ("right", "unfinished", "not right")

    def __init__(self, checker):
        self.process = subprocess.Popen([checker, "model"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, encoding="utf-8", bufsize=1)
        self.asked = {}

    def standing(self, model, code, errors_are_wrong=False):
        """"right", "unfinished" (the right value in an unfinished form) or "not right"; a model or
        code the checker cannot read raises ProblemError, or is "not right" with errors_are_wrong
        (a system drawn without one solution)."""
        answer = self.ask(model, code).strip()
        if answer.startswith("unfinished"):
            return "unfinished"
        if answer.startswith("error") and errors_are_wrong:
            return "not right"
        if answer not in self.STANDINGS:
            from .records import ProblemError
            raise ProblemError("the checker cannot weigh %s against the model %s: %s"
                               % (code, model, answer or "it stopped"))
        return answer

    def ask(self, question, argument):
        """The checker's answer line to one question (a model, polynomial, columns, shape formula
        or shape text) of a code or text, without its line end; "" when it stopped."""
        key = (question, argument)
        if key not in self.asked:
            self.process.stdin.write("%s\t%s\n" % key)
            self.asked[key] = self.process.stdout.readline().rstrip("\n")
        return self.asked[key]

    def problem_shape(self, head, body):
        """The shape of a problem as the checker sees it (docs/problems.md), whose head and body
        are each one part (kind, text): "g" a formula, "t" a text."""
        shapes = []
        for kind, text in (head, body):
            # A formula is asked as the file holds it, a comma written q.
            question = "shape formula" if kind == "g" else "shape text"
            answer = self.ask(question, text.replace(",", "q") if kind == "g" else text)
            if not answer.startswith("shape: "):
                from .records import ProblemError
                raise ProblemError("the checker gives no shape of %s: %s" % (text, answer))
            shapes.append((kind, answer[len("shape: "):]))
        return tuple(shapes)

    def comes_out_right(self, model, code):
        """Whether code has the value the model leads to, finished or not."""
        return self.standing(model, code) != "not right"

    def close(self):
        self.process.stdin.close()
        self.process.wait()
