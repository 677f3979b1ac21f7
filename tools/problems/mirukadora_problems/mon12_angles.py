"""The 中級 problem maker of the angles of polygons: the sum of the interior angles, one angle of
a regular polygon, the exterior angles, how many sides a polygon has, a missing angle.

Answers are whole numbers of degrees (the keypad has no degree sign) or a number of sides."""

import sympy as sp

from .mon12_expressions import Problem

NAMES = {3: "三角形", 4: "四角形", 5: "五角形", 6: "六角形", 7: "七角形", 8: "八角形", 9: "九角形",
         10: "十角形", 12: "十二角形", 15: "十五角形", 18: "十八角形", 20: "二十角形"}
# Regular polygons whose angles are whole degrees.
REGULAR = [5, 6, 8, 9, 10, 12, 15, 18, 20]
HEAD = "多角形の角の問題だ。"


def number_problem(body, value, wrongs, letter=None):
    """A problem whose answer is one number; wrongs are (number, remark) from real slips."""
    truth = ("eq", {letter: sp.Integer(value)}) if letter else ("expr", sp.Integer(value))
    pr = Problem(("t", HEAD), ("t", body), truth)
    pr.forms = [str(value)] + (["%s=%d" % (letter, value)] if letter else [])
    pr.wrong_later = [(str(w), remark) for w, remark in wrongs if w != value and w > 0]
    return pr


def angles(rng, step, kind=None):
    kind = kind or rng.choice({1: ["sum", "each", "ext", "triangle"],
                               2: ["sum", "each", "ext", "sides", "regular_sides", "missing"],
                               3: ["sides", "regular_sides", "missing", "ext_missing", "each"]}[step])
    if kind == "sum":
        n = rng.choice([5, 6, 7, 8, 9, 10, 12] if step > 1 else [5, 6, 7, 8])
        return number_problem(
            "%sの内角の和は何度か、求めなさい。" % NAMES[n], 180 * (n - 2),
            [(180 * n, "%sは、1つの頂点からの対角線で%d個の三角形に分けられる。%d個ではないぞ。"
              % (NAMES[n], n - 2, n)),
             # For a pentagon 180×(5-3) is 360, the exterior sum: the remark names that slip.
             (180 * (n - 3) if n != 5 else 0,
              "三角形の数は%d-2で%d個だ。%dから3をひいてはいけない。" % (n, n - 2, n)),
             (360, "360°は外角の和だ。内角の和は180×(n-2)で求めよう。")])
    if kind == "each":
        n = rng.choice(REGULAR if step > 1 else [5, 6, 8, 10, 12])
        inner = 180 * (n - 2) // n
        return number_problem(
            "正%sの1つの内角は何度か、求めなさい。" % NAMES[n], inner,
            [(360 // n, "それは1つの外角だ。内角は180からその外角をひこう。"),
             (180 * (n - 2), "それは内角の和だ。正%sだから、%dでわろう。" % (NAMES[n], n)),
             (180, "内角の和は180×(n-2)だ。180×nで考えると、どの角も180°になってしまう。")])
    if kind == "ext":
        n = rng.choice(REGULAR)
        return number_problem(
            "正%sの1つの外角は何度か、求めなさい。" % NAMES[n], 360 // n,
            [(180 - 360 // n, "それは1つの内角だ。外角は、となりの辺の延長との間の角だ。"),
             (180 // n if 180 % n == 0 else 0, "外角の和は180°ではなく360°だ。"),
             (360, "360°は外角ぜんぶの和だ。%dでわろう。" % n)])
    if kind == "triangle":
        a = rng.randrange(30, 80, 5)
        b = rng.randrange(35, 90, 5)
        if a == b or a + b >= 170:
            return None
        return number_problem(
            "三角形の2つの内角が%d°と%d°のとき、残りの角の外角は何度か、求めなさい。" % (a, b), a + b,
            [(180 - a - b, "それは残りの内角だ。外角はとなりにない2つの内角の和だ。"),
             (360 - a - b, "三角形の内角の和は180°だ。360°ではないぞ。")])
    if kind == "sides":
        n = rng.choice([6, 7, 8, 9, 10, 11, 12, 13, 14])
        return number_problem(
            "内角の和が%d°の多角形は何角形か。辺の数を答えなさい。" % (180 * (n - 2)), n,
            [(n - 2, "%d÷180は三角形の数だ。n-2=%dだから、2をたそう。" % (180 * (n - 2), n - 2)),
             (n - 4, "180×(n-2)=%dを解くとき、-2の移項の符号を確かめよう。" % (180 * (n - 2)))])
    if kind == "regular_sides":
        n = rng.choice(REGULAR)
        ext = 360 // n
        if rng.random() < 0.5:
            body = "1つの外角が%d°の正多角形は正何角形か。辺の数を答えなさい。" % ext
            wrongs = [(180 // ext if 180 % ext == 0 else 0, "外角の和は360°だ。180°ではないぞ。"),
                      (n - 2, "外角の和は、何角形でも360°だ。2をひく必要はない。"),
                      (n + 2, "外角の和は、何角形でも360°だ。2をたす必要はない。")]
        else:
            body = "1つの内角が%d°の正多角形は正何角形か。辺の数を答えなさい。" % (180 - ext)
            wrongs = [(360 // (180 - ext) if 360 % (180 - ext) == 0 else 0,
                       "360÷内角ではなく、360÷外角だ。外角は180-%d=%d°だ。" % (180 - ext, ext)),
                      (180 // ext if 180 % ext == 0 else n - 2,
                       "外角%d°で360°をわろう。180°ではないぞ。" % ext),
                      (ext, "それは1つの外角の大きさだ。辺の数は、360÷外角で求めよう。")]
        return number_problem(body, n, wrongs)
    if kind == "missing":
        n = rng.choice([4, 5, 6])
        total = 180 * (n - 2)
        given = [rng.randrange(80 if n > 4 else 60, 140 if n > 4 else 120, 5) for _ in range(n - 1)]
        x = total - sum(given)
        if not 40 <= x <= 170 or x in given:
            return None
        listing = "°、".join(str(g) for g in given) + "°"
        return number_problem(
            "%sの内角が%s、x°のとき、xを求めなさい。" % (NAMES[n], listing), x,
            [(180 * n - sum(given), "%sの内角の和は180×(%d-2)だ。180×%dではないぞ。" % (NAMES[n], n, n)),
             (180 * (n - 3) - sum(given), "三角形の数は%d-2で%d個だ。%dから3をひいてはいけない。"
              % (n, n - 2, n)),
             (x + given[-1], "%d°をひき忘れているぞ。わかっている角は全部ひこう。" % given[-1]),
             (540 - sum(given) if n == 4 else 0, "四角形の内角の和は360°だ。540°は五角形だよ。")], "x")
    if kind == "ext_missing":
        n = rng.choice([5, 6])
        given = [rng.randrange(40, 85, 5) for _ in range(n - 1)]
        x = 360 - sum(given)
        if not 20 <= x <= 120 or x in given:
            return None
        listing = "°、".join(str(g) for g in given) + "°"
        return number_problem(
            "%sの外角が%s、x°のとき、xを求めなさい。" % (NAMES[n], listing), x,
            [(180 * (n - 2) - sum(given), "それは内角の和を使った答えだ。外角の和は、何角形でも360°だ。"),
             (180 - x, "それはxのとなりの内角だ。xは外角だよ。"),
             (x + given[-1], "%d°をひき忘れているぞ。わかっている外角は全部ひこう。" % given[-1])], "x")
    raise ValueError(kind)
