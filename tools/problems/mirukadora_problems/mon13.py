"""The 上級 folder: data/MON13/MON7.DAT .. MON34.DAT, from the problems written by hand.

Every answer is checked by its value before it is written: right answers must be right, a known
mistake must be wrong unless its remark says the form is only unfinished (like an unsimplified
root)."""

import random

from .answer_code import columns, values
from .mon13_build import ORDER_OK, PRAISE
from .records import ProblemError, Record, monster_file
from .rewards import reward

FOLDER = "MON13"

SAMPLES = [{"x": 1.3, "y": -0.7, "a": 2.1, "b": 0.4}, {"x": -2.6, "y": 1.9, "a": -1.2, "b": 3.3},
           {"x": 0.55, "y": 2.4, "a": 0.8, "b": -1.7}]


def same_value(p, q):
    for env in SAMPLES:
        a, b = values(p, env), values(q, env)
        if len(a) != 1 or len(b) != 1 or abs(a[0] - b[0]) > 1e-7:
            return False
    return True


def solutions(code):
    """The set of (letter, value) pairs an answer like x=2q3, a=1[x=-4 or 8q9 (for x) names."""
    out = set()
    for line in code.split("["):
        left, right = line.split("=", 1) if "=" in line else ("x", line)
        for piece in right.split("q"):
            for v in values(piece):
                out.add((left, round(v, 7)))
    return frozenset(out)


def check(m, k, pr, unfinished):
    where = "MON%d problem %d" % (m.number, k)
    rights, wrongs = pr["rights"], [w for w, _ in pr["wrongs"]]
    codes = rights + wrongs
    assert len(codes) == len(set(codes)), where + ": an answer is listed twice"
    assert len(codes) <= 10, where + ": more than ten answers"
    for r in rights:
        assert columns(r) <= 27, where + ": " + r + " is too wide"
    kind = pr["kind"]
    if kind == "value":
        for r in rights:
            assert same_value(pr["body"], r), where + ": " + r + " is not equal to the problem"
        for w, remark in pr["wrongs"]:
            if remark not in unfinished:
                assert not same_value(pr["body"], w), where + ": " + w + " is right after all"
    elif kind == "solve":
        want = solutions(rights[0])
        for r in rights:
            assert solutions(r) == want, where + ": " + r + " names other solutions"
        left, right = pr["body"].split("=")
        envs = [{}]
        for letter in sorted({lv[0] for lv in want}):
            envs = [dict(e, **{letter: v}) for e in envs for (l2, v) in want if l2 == letter]
        for env in envs:
            (a,), (b,) = values(left, env), values(right, env)
            assert abs(a - b) < 1e-5, where + ": a solution does not satisfy the equation"
        for w, remark in pr["wrongs"]:
            if remark not in unfinished:
                assert solutions(w) != want, where + ": " + w + " is right after all"
    elif kind == "at":  # the value of the body at the values the head names
        want = values(pr["body"], pr["check"])
        assert len(want) == 1, where + ": the body has no single value"
        for r in rights:
            assert values(r) == want or abs(values(r)[0] - want[0]) < 1e-7, where + ": " + r
        for w, remark in pr["wrongs"]:
            if remark not in unfinished:
                assert abs(values(w)[0] - want[0]) > 1e-7, where + ": " + w + " is right after all"
    elif kind == "given":  # told in words: check is the answer's value, worked out from the story
        def bare(code):
            return code.split("=", 1)[1] if "=" in code else code

        for r in rights:
            assert same_value(pr["check"], bare(r)), where + ": " + r + " is not the answer"
        for w, remark in pr["wrongs"]:
            if remark not in unfinished:
                assert not same_value(pr["check"], bare(w)), where + ": " + w + " is right after all"
    else:  # a story: check = (equation code in x, condition on a solution)
        eq, ok = pr["check"]
        left, right = eq.split("=")
        want = solutions(rights[0])
        for r in rights:
            assert solutions(r) == want, where + ": " + r
        # a pair of numbers is named by the smaller one
        v = min(v for _, v in want)
        (a,), (b,) = values(left, {"x": v}), values(right, {"x": v})
        assert abs(a - b) < 1e-5 and ok(v), where + ": the answer does not fit the story"
        for w in wrongs:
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
    """(monster number, file bytes) of every monster; every problem is checked first."""
    from .mon13_problems import MONSTERS, UNFINISHED

    failures = []
    for m in MONSTERS:
        for k, pr in enumerate(m.problems, 1):
            try:
                check(m, k, pr, UNFINISHED)
            except AssertionError as err:
                failures.append(str(err))
    if failures:
        raise ProblemError("\n".join(failures))
    for m in MONSTERS:
        yield m.number, monster_file(m.number, m.title, records(m))
