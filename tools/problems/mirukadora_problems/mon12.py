"""The 中級 folder: data/MON12/MON7.DAT .. MON34.DAT.

Every problem is built from numbers drawn with a fixed seed per monster, solved exactly with
sympy, and every listed answer is checked again from its answer code: right forms must equal the
solution, known wrong forms must not. Problems whose formula or answers would not fit the boxes
are drawn again."""

import random

from .answer_code import columns
from .mon12_equations import abc_system, find_coefs, ineq, simul
from .mon12_expressions import addsub, fracsum, monomial, solve_for, value
from .mon12_forms import means, poly_forms
from .mon12_functions import linfunc, word_ineq, word_simul
from .records import Record, monster_file
from .rewards import reward

FOLDER = "MON12"

RIGHT = ["正解！やるじゃないか。", "お見事！", "その通りだ。まいった！", "正解だ。よく考えたな。",
         "くっ、正解だ……。", "見事だ。なかなかやるな。", "むむ、正解だ。", "正解！さすがだな。"]


def verify(n, k, pr):
    where = "MON%d problem %d" % (n, k)
    codes = [a[0] for a in pr.answers]
    assert len(codes) == len(set(codes)), (where, codes)
    assert any(d == -1 for _, d, _ in pr.answers), where
    assert len(pr.answers) <= 10, where
    for code, d, remark in pr.answers:
        assert remark and len(code) >= 1, where
        assert len(code) + 4 >= 5, where
        assert code.count(",") <= 1, (where, code)
        ok = means(code, pr.truth)
        if d == -1:
            assert ok, (where, "right answer is wrong", code, pr.truth)
        else:
            assert not ok, (where, "wrong answer is right", code, pr.truth)
    for p in (pr.head, pr.body):
        if p[0] == "t":
            assert len(p[1]) <= 64, (where, p[1])
        else:
            assert len(p[1]) <= 40, (where, p[1])


def S(maker, step, count, kind=None):
    return [(maker, step, kind)] * count


PLAN = {
    7: ("多項式の加法と減法", S(addsub, 1, 5) + S(addsub, 2, 5)),
    8: ("単項式の乗法と除法", S(monomial, 1, 10)),
    9: ("連立方程式（代入法と加減法）", S(simul, 1, 5, "subst") + S(simul, 1, 5, "int")),
    10: ("一次不等式", S(ineq, 1, 6, "lin") + S(ineq, 1, 4, "paren")),
    11: ("一次関数の式", S(linfunc, 1, 2, "si") + S(linfunc, 1, 2, "sp") + S(linfunc, 1, 2, "tp")
         + S(linfunc, 1, 2, "par") + S(linfunc, 1, 2, "rate")),
    12: ("式の値", S(value, 1, 6) + S(value, 2, 4)),
    13: ("等式の変形", S(solve_for, 1, 6) + S(solve_for, 2, 4)),
    14: ("分数をふくむ多項式の計算", S(fracsum, 1, 6) + S(addsub, 3, 4)),
    15: ("かっこをふくむ連立方程式", S(simul, 2, 5, "int") + S(simul, 2, 5, "paren")),
    16: ("分数をふくむ一次不等式", S(ineq, 2, 4, "paren") + S(ineq, 2, 6, "frac")),
    17: ("一次関数の変化の割合", S(linfunc, 2, 2, "inc") + S(linfunc, 2, 2, "xint")
         + S(linfunc, 2, 2, "coef") + S(linfunc, 2, 2, "tp") + S(linfunc, 2, 2, "par")),
    18: ("単項式の乗除の混じった計算", S(monomial, 2, 10)),
    19: ("分数・小数をふくむ連立方程式", S(simul, 3, 5, "frac") + S(simul, 3, 5, "dec")),
    20: ("2直線の交点と変域", S(linfunc, 3, 6, "cross") + S(linfunc, 3, 4, "range")),
    21: ("連立方程式の利用", S(word_simul, 1, 10)),
    22: ("小数・分数の一次不等式", S(ineq, 3, 5, "dec") + S(ineq, 3, 5, "frac")),
    23: ("分数の式と等式の変形", S(fracsum, 2, 5) + S(solve_for, 2, 5)),
    24: ("一次関数のグラフと図形", S(linfunc, 3, 4, "area") + S(linfunc, 3, 3, "tpf")
         + S(linfunc, 3, 3, "range")),
    25: ("いろいろな連立方程式", S(abc_system, 2, 6) + S(find_coefs, 2, 4)),
    26: ("式の値と式の変形", S(value, 3, 5) + S(solve_for, 3, 5)),
    27: ("連立方程式の利用（速さ・数）", S(word_simul, 2, 6) + S(word_simul, 3, 4, "walk")),
    28: ("一次不等式の利用", S(word_ineq, 2, 4, "nat") + S(word_ineq, 2, 3, "bread")
         + S(word_ineq, 2, 3, "pens")),
    29: ("多項式の計算の総まとめ", S(fracsum, 3, 4) + S(monomial, 3, 3) + S(addsub, 3, 3)),
    30: ("連立方程式の総まとめ", S(simul, 3, 3, "frac") + S(simul, 3, 2, "dec") + S(simul, 3, 2, "int")
         + S(abc_system, 3, 1) + S(word_simul, 3, 2, "percent")),
    31: ("一次関数の総まとめ", S(linfunc, 3, 2, "tpf") + S(linfunc, 3, 2, "area")
         + S(linfunc, 3, 2, "cross") + S(linfunc, 3, 2, "range") + S(linfunc, 3, 2, "coef")),
    32: ("一次不等式の総まとめ", S(ineq, 3, 3, "dec") + S(ineq, 3, 3, "frac") + S(word_ineq, 3, 4)),
    33: ("中2の数学の総まとめ", S(fracsum, 3, 1) + S(monomial, 3, 1) + S(solve_for, 3, 1)
         + S(simul, 3, 1, "frac") + S(find_coefs, 3, 1) + S(word_simul, 3, 1, "digits")
         + S(linfunc, 3, 1, "tpf") + S(linfunc, 3, 1, "area") + S(ineq, 3, 1, "frac")
         + S(word_ineq, 3, 1, "pens")),
    34: ("最後の導師", S(fracsum, 3, 1) + S(simul, 3, 1, "dec") + S(linfunc, 3, 1, "area")
         + S(ineq, 3, 1, "dec") + S(monomial, 3, 1)
         # The five last problems: one of each kind, the hardest of the folder.
         + S(fracsum, 3, 1) + S(solve_for, 3, 1) + S(simul, 3, 1, "frac")
         + S(linfunc, 3, 1, "tpf") + S(word_simul, 3, 1, "percent")),
}


FIRST = {simul: "正解！yから書いてもよい。", abc_system: "正解！yから書いてもよい。",
         find_coefs: "正解！bから書いてもよい。", word_simul: "正解！yから書いてもよい。"}


def fits(code):
    """Whether code fits its box, about 25 columns."""
    return columns(code, fraction_margin=1) <= 25


def build(maker, step, kind, rng, n, seen):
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
        if not all(means(f, pr.truth) for f in pr.forms):
            continue
        pr.forms = [f for f in pr.forms if fits(f)]
        if not pr.forms or len(pr.forms) < 2 and pr.truth[0] == "eq" and len(pr.truth[1]) == 2:
            continue
        if any(p[0] == "g" and not fits(p[1]) for p in (pr.head, pr.body)):
            continue
        seen.add(key)
        return pr
    raise RuntimeError("no problem for MON%d %s" % (n, maker.__name__))


def assemble(pr, maker, k, n):
    pr.answers = []
    for i, f in enumerate(pr.forms):
        if i == 0:
            remark = RIGHT[(k - 1 + n) % len(RIGHT)]
        elif maker in FIRST and "[" in f:
            remark = FIRST[maker]
        elif maker in (value, word_ineq, linfunc) and "=" not in f:
            remark = "正解！"
        elif maker in (value, word_ineq, linfunc) and "=" in f and "=" not in pr.forms[0]:
            remark = "正解！"
        elif sorted(f) == sorted(pr.forms[0]):
            remark = "正解！順番が違っても同じ式だ。"
        else:
            remark = "正解！その形でも同じ式だ。"
        pr.answers.append((f, -1, remark))
    for code, remark in pr.wrong_later:
        if code is None or code.count(",") > 1 or not fits(code) or any(code == a[0] for a in pr.answers) or means(code, pr.truth):
            continue
        if len(pr.answers) >= 9:
            break
        pr.answers.append((code, 0, remark))


def monster_files():
    """(monster number, file bytes) of every monster, each drawn with its own seed."""
    for n, (topic, plan) in PLAN.items():
        assert len(plan) == 10, n
        rng = random.Random(1200 + n)
        seen = set()
        records = []
        for k, (maker, step, kind) in enumerate(plan, 1):
            pr = build(maker, step, kind, rng, n, seen)
            assemble(pr, maker, k, n)
            verify(n, k, pr)
            # Monster 34's problems 6..10 are the last master's five last problems.
            r = reward(FOLDER, n, kind=maker.__name__, final=n == 34 and k >= 6)
            answers = [(code, d if d == -1 else r.mistake_damage, remark)
                       for code, d, remark in pr.answers[:10]]
            records.append(Record([pr.head], [pr.body], r.numbers(), answers))
        yield n, monster_file(n, topic, records)
