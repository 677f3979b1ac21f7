"""The 中級 folder: data/MON12/MON7.DAT .. MON34.DAT.

Every problem is built from numbers drawn with a fixed seed per monster and solved with sympy; a
foreseen mistake that the game's checker finds to come out right against the problem's model (and
is not named as an unfinished form, like an unreduced fraction) is left out. Problems whose formula
or answers would not fit the boxes, that foresee fewer than two mistakes, or that would be the
fourth of one shape in their monster are drawn again. The written files are proved by the checker
(see proof.py): the drills from their wording, the problems told in words from the model line
written before them."""

import random

from . import DATA_DIR
from .answer_code import columns
from .mon12_angles import angles
from .mon12_chance import chance
from . import mon12_equations
from .mon12_equations import abc_system, find_coefs, simul
from .mon12_expressions import addsub, fracsum, monomial, solve_for, value
from .mon12_forms import poly_forms, truth_code
from .mon12_functions import linfunc, word_simul
from .records import Record, monster_file
from .rewards import reward

FOLDER = "MON12"

RIGHT = ["正解！やるじゃないか。", "お見事！", "その通りだ。まいった！", "正解だ。よく考えたな。",
         "くっ、正解だ……。", "見事だ。なかなかやるな。", "むむ、正解だ。", "正解！さすがだな。"]


# Every problem foresees at least this many mistakes.
MISTAKES = 2

# A monster asks at most this many problems of one shape: the checker's rule, which finds a monster
# over it wrong and so stops the generators (proof.py).
MOST = 3


def counted(pr, weigher):
    """What a monster asks at most MOST problems of: the problem's shape as the checker sees it
    (weigher.problem_shape: 2x+3y=8 and 5x-2y=4 share one, and so do the interior angles of a pentagon and of
    an octagon), and for a probability its experiment (one die, coins, balls, ...), whatever the
    event, so that a monster of probability throws more than two things."""
    kind = getattr(pr, "kind", None)
    return [weigher.problem_shape(pr.head, pr.body)] + ([("experiment", kind)] if kind else [])


def read_by_checker(maker, kind):
    """Whether the checker reads what the problem asks from its wording and so proves its answers:
    the drills of 式の計算, 式の値, 等式の変形, 連立方程式 (A=B=C too) and the crossing point of two
    lines. The others are proved against their model line."""
    return maker in (addsub, fracsum, monomial, value, solve_for, simul, abc_system) or \
        (maker is linfunc and kind == "cross")


def model_of(truth):
    """The model line of a problem: the worked-out solution, as the checker weighs answers against
    it ("value x=3[y=5", "value k4k1k", "value -3nyn5")."""
    return "value " + truth_code(truth)


def verify(n, k, pr):
    """The house rules of this folder, which the checker does not know."""
    where = "MON%d problem %d" % (n, k)
    codes = [a[0] for a in pr.answers]
    assert len(codes) == len(set(codes)), (where, "an answer is listed twice", codes)
    assert sum(1 for _, d, _ in pr.answers if d != -1) >= MISTAKES, (where, "too few mistakes")
    for code, d, remark in pr.answers:
        assert remark and code.count(",") <= 1, (where, code)
    for p in (pr.head, pr.body):
        assert len(p[1]) <= (64 if p[0] == "t" else 40), (where, p[1])


def S(maker, step, count, kind=None):
    return [(maker, step, kind)] * count


PLAN = {
    7: ("多項式の加法と減法", S(addsub, 1, 5) + S(addsub, 2, 5)),
    8: ("単項式の乗法と除法", S(monomial, 1, 10)),
    9: ("連立方程式（代入法と加減法）", S(simul, 1, 5, "subst") + S(simul, 1, 5, "int")),
    10: ("多角形の角", S(angles, 1, 5) + S(angles, 2, 5)),
    11: ("一次関数の式", S(linfunc, 1, 2, "si") + S(linfunc, 1, 2, "sp") + S(linfunc, 1, 2, "tp")
         + S(linfunc, 1, 2, "par") + S(linfunc, 1, 2, "rate")),
    12: ("式の値", S(value, 1, 6) + S(value, 2, 4)),
    13: ("等式の変形", S(solve_for, 1, 6) + S(solve_for, 2, 4)),
    14: ("分数をふくむ多項式の計算", S(fracsum, 1, 6) + S(addsub, 3, 4)),
    15: ("かっこをふくむ連立方程式", S(simul, 2, 5, "int") + S(simul, 2, 5, "paren")),
    16: ("確率", S(chance, 1, 5) + S(chance, 2, 5)),
    17: ("一次関数の変化の割合", S(linfunc, 2, 2, "inc") + S(linfunc, 2, 2, "xint")
         + S(linfunc, 2, 2, "coef") + S(linfunc, 2, 2, "tp") + S(linfunc, 2, 2, "par")),
    18: ("単項式の乗除の混じった計算", S(monomial, 2, 10)),
    19: ("分数・小数をふくむ連立方程式", S(simul, 3, 5, "frac") + S(simul, 3, 5, "dec")),
    20: ("2直線の交点と変域", S(linfunc, 3, 7, "cross") + S(linfunc, 3, 3, "range")),
    21: ("連立方程式の利用", S(word_simul, 1, 10)),
    22: ("いろいろな確率", S(chance, 2, 4) + S(chance, 3, 6)),
    23: ("分数の式と等式の変形", S(fracsum, 2, 5) + S(solve_for, 2, 5)),
    24: ("一次関数のグラフと図形", S(linfunc, 3, 3, "area") + S(linfunc, 3, 1, "cross")
         + S(linfunc, 3, 3, "tpf")
         + S(linfunc, 3, 3, "range")),
    25: ("いろいろな連立方程式", S(abc_system, 2, 6) + S(find_coefs, 2, 4)),
    26: ("式の値と式の変形", S(value, 3, 5) + S(solve_for, 3, 5)),
    27: ("連立方程式の利用（速さ・数）", S(word_simul, 2, 6) + S(word_simul, 3, 2, "walk")
         + S(word_simul, 3, 2, "percent")),
    28: ("多角形の角の利用", S(angles, 2, 4) + S(angles, 3, 6)),
    29: ("多項式の計算の総まとめ", S(fracsum, 3, 4) + S(monomial, 3, 3) + S(addsub, 3, 3)),
    30: ("連立方程式の総まとめ", S(simul, 3, 3, "frac") + S(simul, 3, 2, "dec") + S(simul, 3, 2, "int")
         + S(abc_system, 3, 1) + S(word_simul, 3, 2, "percent")),
    31: ("一次関数の総まとめ", S(linfunc, 3, 2, "tpf") + S(linfunc, 3, 2, "area")
         + S(linfunc, 3, 2, "cross") + S(linfunc, 3, 2, "range") + S(linfunc, 3, 2, "coef")),
    32: ("確率と多角形の角の総まとめ", S(chance, 3, 5) + S(angles, 3, 5)),
    33: ("中2の数学の総まとめ", S(fracsum, 3, 1) + S(monomial, 3, 1) + S(solve_for, 3, 1)
         + S(simul, 3, 1, "frac") + S(find_coefs, 3, 1) + S(word_simul, 3, 1, "digits")
         + S(linfunc, 3, 1, "tpf") + S(linfunc, 3, 1, "area") + S(angles, 3, 1)
         + S(chance, 3, 1)),
    34: ("最後の導師", S(fracsum, 3, 1) + S(simul, 3, 1, "dec") + S(linfunc, 3, 1, "area")
         + S(chance, 3, 1) + S(monomial, 3, 1)
         # The five last problems: one of each kind, the hardest of the folder.
         + S(fracsum, 3, 1) + S(solve_for, 3, 1) + S(simul, 3, 1, "frac")
         + S(linfunc, 3, 1, "tpf") + S(word_simul, 3, 1, "percent")),
}


FIRST = {simul: "正解！yから書いてもよい。", abc_system: "正解！yから書いてもよい。",
         find_coefs: "正解！bから書いてもよい。", word_simul: "正解！yから書いてもよい。"}


def fits(code):
    """Whether code fits its box, about 25 columns."""
    return columns(code) <= 25


def unfinished(pr):
    """Known mistakes that equal the answer but are not finished, like an unreduced fraction."""
    return getattr(pr, "unfinished", set())


def build(maker, step, kind, rng, n, k, seen, shapes, weigher):
    for _ in range(400):
        try:
            pr = maker(rng, step, kind) if kind else maker(rng, step)
        except AssertionError:  # a system without one solution
            continue
        if pr is None:
            continue
        key = (pr.head, pr.body)
        if key in seen:
            continue
        if not hasattr(pr, "forms"):
            pr.forms = poly_forms(pr.truth[1])
        pr.forms = [f for f in pr.forms if fits(f)]
        if not pr.forms or len(pr.forms) < 2 and pr.truth[0] == "eq" and len(pr.truth[1]) == 2:
            continue
        if any(p[0] == "g" and not fits(p[1]) for p in (pr.head, pr.body)):
            continue
        if any(p[0] == "t" and len(p[1]) > 64 for p in (pr.head, pr.body)):
            continue
        if any(shapes.get(c, 0) >= MOST for c in counted(pr, weigher)):
            continue
        assemble(pr, maker, k, n, weigher)
        if sum(1 for _, d, _ in pr.answers if d != -1) < MISTAKES:
            continue
        seen.add(key)
        for c in counted(pr, weigher):
            shapes[c] = shapes.get(c, 0) + 1
        return pr
    raise RuntimeError("no problem for MON%d problem %d (%s %s)" % (n, k, maker.__name__, kind))


def assemble(pr, maker, k, n, weigher):
    pr.answers = []
    for i, f in enumerate(pr.forms):
        if i == 0:
            remark = RIGHT[(k - 1 + n) % len(RIGHT)]
        elif maker in FIRST and "[" in f:
            remark = FIRST[maker]
        elif maker in (value, linfunc, angles, chance) and "=" not in f:
            remark = "正解！"
        elif maker in (value, linfunc, angles, chance) and "=" in f and "=" not in pr.forms[0]:
            remark = "正解！"
        elif sorted(f) == sorted(pr.forms[0]):
            remark = "正解！順番が違っても同じ式だ。"
        else:
            remark = "正解！その形でも同じ式だ。"
        pr.answers.append((f, -1, remark))
    for code, remark in pr.wrong_later:
        if code is None or code.count(",") > 1 or not fits(code) or any(code == a[0] for a in pr.answers):
            continue
        if code not in unfinished(pr) and weigher.comes_out_right(model_of(pr.truth), code):
            continue
        if len(pr.answers) >= 9:
            break
        pr.answers.append((code, 0, remark))


def hand_written_problems(folder=DATA_DIR / FOLDER):
    """(head, body) of every problem of the monsters 1..6, written by hand, so that no drawn
    problem repeats one of them."""
    seen = set()
    for n in range(1, 7):
        lines = (folder / ("MON%d.DAT" % n)).read_bytes().decode("cp932").split("\r\n")
        for i, line in enumerate(lines):
            if line == "m" and i + 3 < len(lines) and lines[i + 2] == "p":
                head, body = lines[i + 1], lines[i + 3]
                seen.add(((head[0], head[1:].replace("q", ",") if head[0] == "g" else head[1:]),
                          (body[0], body[1:].replace("q", ",") if body[0] == "g" else body[1:])))
    return seen


def monster_files(weigher):
    """(monster number, file bytes) of every monster, each drawn with its own seed; weigher is the
    checker that says which foreseen mistakes come out right. No problem is asked twice in the
    folder."""
    mon12_equations.CHECKER = weigher
    seen = hand_written_problems()
    for n, (topic, plan) in PLAN.items():
        assert len(plan) == 10, n
        rng = random.Random(1200 + n)
        shapes = {}
        records = []
        for k, (maker, step, kind) in enumerate(plan, 1):
            pr = build(maker, step, kind, rng, n, k, seen, shapes, weigher)
            verify(n, k, pr)
            # Monster 34's problems 6..10 are the last master's five last problems.
            r = reward(FOLDER, n, kind=maker.__name__, final=n == 34 and k >= 6)
            answers = [(code, d if d == -1 else r.mistake_damage, remark)
                       for code, d, remark in pr.answers[:10]]
            model = None if read_by_checker(maker, kind) else model_of(pr.truth)
            records.append(Record([pr.head], [pr.body], r.numbers(), answers, model))
        yield n, monster_file(n, topic, records)
