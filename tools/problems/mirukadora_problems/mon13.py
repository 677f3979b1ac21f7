"""The 上級 folder: data/MON13/MON7.DAT .. MON34.DAT, from the problems written by hand.

The files are proved by the game's checker once written (see proof.py); only the stories, whose
task it cannot read, are weighed here against the model written beside them."""

import random

from .answer_code import values
from .mon13_build import ORDER_OK, PRAISE
from .records import ProblemError, Record, monster_file
from .rewards import reward

FOLDER = "MON13"

# The checker proves every problem whose task it reads from the wording (expansions,
# factorisations, calculations, equations, values at named letters). A story it cannot read is
# weighed here against the model written beside it, and nowhere else.
SAMPLES = [{"x": 1.3, "y": -0.7, "a": 2.1, "b": 0.4}, {"x": -2.6, "y": 1.9, "a": -1.2, "b": 3.3},
           {"x": 0.55, "y": 2.4, "a": 0.8, "b": -1.7}]


def same_value(p, q):
    for env in SAMPLES:
        a, b = values(p, env), values(q, env)
        if len(a) != 1 or len(b) != 1 or abs(a[0] - b[0]) > 1e-7:
            return False
    return True


def solutions(code):
    """The set of (letter, value) pairs an answer like x=2q3 or 8q9 (for x) names."""
    out = set()
    for line in code.split("["):
        left, right = line.split("=", 1) if "=" in line else ("x", line)
        for piece in right.split("q"):
            for v in values(piece):
                out.add((left, round(v, 7)))
    return frozenset(out)


def check_story(m, k, pr, unfinished):
    """A story's answers against its model: the equation and condition, or the worked-out value."""
    where = "MON%d problem %d" % (m.number, k)
    if pr["kind"] == "given":  # check is the answer's value, worked out from the story
        def bare(code):
            return code.split("=", 1)[1] if "=" in code else code

        for r in pr["rights"]:
            assert same_value(pr["check"], bare(r)), where + ": " + r + " is not the answer"
        for w, remark in pr["wrongs"]:
            if remark not in unfinished:
                assert not same_value(pr["check"], bare(w)), where + ": " + w + " is right after all"
    elif pr["kind"] == "text":  # check = (equation code in x, condition on a solution)
        eq, ok = pr["check"]
        left, right = eq.split("=")
        want = solutions(pr["rights"][0])
        for r in pr["rights"]:
            assert solutions(r) == want, where + ": " + r
        # a pair of numbers is named by the smaller one
        v = min(v for _, v in want)
        (a,), (b,) = values(left, {"x": v}), values(right, {"x": v})
        assert abs(a - b) < 1e-5 and ok(v), where + ": the answer does not fit the story"
        for w, _ in pr["wrongs"]:
            assert solutions(w) != want, where + ": " + w + " is right after all"


def records(m):
    rng = random.Random(m.number)
    out = []
    for pr in m.problems:
        r = reward(FOLDER, m.number, final=bool(pr.get("final")))
        if pr["body"] is not None and pr["kind"] != "text":
            body = [("g", pr["body"])]
        else:
            body = [("t", pr["body_text"])]
        praise = pr.get("praise") or rng.choice(PRAISE)
        answers = []
        for i, code in enumerate(pr["rights"]):
            remark = praise if i == 0 else (pr.get("praise2") or rng.choice(ORDER_OK))
            answers.append((code, -1, remark))
        answers += [(code, r.mistake_damage, remark) for code, remark in pr["wrongs"]]
        out.append(Record([("t", pr["head"])], body, r.numbers(), answers))
    return out


def monster_files():
    """(monster number, file bytes) of every monster; every story is weighed first."""
    from .mon13_problems import MONSTERS, UNFINISHED

    failures = []
    for m in MONSTERS:
        for k, pr in enumerate(m.problems, 1):
            codes = pr["rights"] + [w for w, _ in pr["wrongs"]]
            if len(codes) != len(set(codes)):
                failures.append("MON%d problem %d: an answer is listed twice" % (m.number, k))
            try:
                check_story(m, k, pr, UNFINISHED)
            except AssertionError as err:
                failures.append(str(err))
    if failures:
        raise ProblemError("\n".join(failures))
    for m in MONSTERS:
        yield m.number, monster_file(m.number, m.title, records(m))
