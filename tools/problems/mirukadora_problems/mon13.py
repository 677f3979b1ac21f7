"""The 上級 folder: data/MON13/MON7.DAT .. MON34.DAT, from the problems written by hand.

The files are proved by the game's checker once written (see proof.py): the expressions, equations
and values at letters from their wording, the stories from the model line written before each."""

import random

from .mon13_build import ORDER_OK, PRAISE
from .records import ProblemError, Record, monster_file
from .rewards import reward

FOLDER = "MON13"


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
        out.append(Record([("t", pr["head"])], body, r.numbers(), answers, pr["model"]))
    return out


def monster_files(weigher):
    """(monster number, file bytes) of every monster; the answers are written by hand, so the
    checker's weigher is not asked."""
    from .mon13_problems import MONSTERS

    failures = []
    for m in MONSTERS:
        for k, pr in enumerate(m.problems, 1):
            codes = pr["rights"] + [w for w, _ in pr["wrongs"]]
            if len(codes) != len(set(codes)):
                failures.append("MON%d problem %d: an answer is listed twice" % (m.number, k))
    if failures:
        raise ProblemError("\n".join(failures))
    for m in MONSTERS:
        yield m.number, monster_file(m.number, m.title, records(m))
