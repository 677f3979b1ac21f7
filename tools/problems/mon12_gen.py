#!/usr/bin/env python3
"""Writes the middle-grade monster files data/MON12/MON7.DAT .. MON34.DAT.

Every problem is built from numbers drawn with a fixed seed, solved exactly with sympy, and every
listed answer is checked again from its answer code: right forms must equal the solution, known
wrong forms must not. Run from the source tree:  python3 tools/problems/mon12_gen.py
"""

import math
import random
import re
import sys
from fractions import Fraction as F
from pathlib import Path

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application, parse_expr,
                                        standard_transformations)

X, Y, A, B, C = sp.symbols("x y a b c")
SYM = {"x": X, "y": Y, "a": A, "b": B, "c": C}
ORDER = [X, Y, A, B, C]
LETTER = {v: k for k, v in SYM.items()}
TRANS = standard_transformations + (implicit_multiplication_application,)

# ---------------------------------------------------------------- answer code <-> sympy


def to_sympy(code):
    """Reads answer code (no relation) as a sympy expression."""
    s = re.sub(r"k([^k]*)k([^k]*)k", r"((\2)/(\1))", code)
    s = re.sub(r"r([^r]*)r", r"sqrt(\1)", s)
    s = re.sub(r"([0-9])j", r"**\1", s)
    s = s.replace("xy", "x*y").replace("ab", "a*b")
    for v in "xyabc":
        s = re.sub(r"(?<=[xyabc\)])(?=%s)" % v, "*", s)
    s = re.sub(r"(?<=[0-9\)])(?=[xyabc\(])", "*", s)
    s = re.sub(r"\)(?=\()", ")*", s)
    return sp.nsimplify(parse_expr(s, local_dict=dict(SYM, sqrt=sp.sqrt), transformations=TRANS))


REL = {"=": "=", "<": "<", ">": ">", "n": "<=", "m": ">="}


def means(code, truth):
    """Whether an answer code says exactly what the truth says."""
    kind = truth[0]
    try:
        if kind == "expr":
            if any(ch in code for ch in "=<>nm["):
                return False
            return sp.simplify(to_sympy(code) - truth[1]) == 0
        if kind == "eq":
            want = truth[1]
            got = {}
            lines = code.split("[")
            if len(want) == 1 and len(lines) == 1 and "=" not in code:
                (only,) = want.values()
                return sp.simplify(to_sympy(code) - only) == 0
            for line in lines:
                if line.count("=") != 1:
                    return False
                l, r = line.split("=")
                if l not in SYM or l in got:
                    return False
                got[l] = to_sympy(r)
            return set(got) == set(want) and all(
                sp.simplify(got[k] - want[k]) == 0 for k in want)
        if kind == "ineq":
            _, var, op, bound = truth
            m = re.fullmatch(r"([xyab])([<>nm])(.+)", code)
            return bool(m) and m.group(1) == var and m.group(2) == op and sp.simplify(
                to_sympy(m.group(3)) - bound) == 0
        if kind == "range":
            _, lo, op1, var, op2, hi = truth
            m = re.fullmatch(r"(.+?)([<n])([xy])([<n])(.+)", code)
            return bool(m) and (m.group(2), m.group(3), m.group(4)) == (op1, var, op2) and \
                sp.simplify(to_sympy(m.group(1)) - lo) == 0 and \
                sp.simplify(to_sympy(m.group(5)) - hi) == 0
        if kind == "list":
            want = sorted(truth[1])
            body = code[2:] if code.startswith(truth[2] + "=") else code
            got = sorted(to_sympy(p) for p in body.split(","))
            return got == want
    except Exception:  # a code sympy can't read is not the truth
        return False
    raise ValueError(kind)


def frac_code(q):
    """A number: -3, k3k2k, -k3k2k."""
    q = F(q)
    if q.denominator == 1:
        return str(q.numerator)
    sign = "-" if q < 0 else ""
    return "%sk%dk%dk" % (sign, q.denominator, abs(q.numerator))


def mono_code(m, letters_rev=False):
    """x2jy for x**2*y (letters in alphabetical order unless reversed)."""
    powers = sp.Poly(m, *ORDER).monoms()[0] if m != 1 else (0,) * 5
    parts = []
    for v, e in zip(ORDER, powers):
        if e:
            parts.append(LETTER[v] + ("" if e == 1 else "%dj" % e))
    if letters_rev:
        parts.reverse()
    return "".join(parts)


def terms_of(expr):
    """(coefficient, monomial) pairs in the order a pupil writes them."""
    expr = sp.expand(expr)
    poly = sp.Poly(expr, *ORDER)
    out = []
    for monom, coef in poly.terms():
        mono = sp.Mul(*[v**e for v, e in zip(ORDER, monom)])
        out.append((F(int(sp.fraction(coef)[0]), int(sp.fraction(coef)[1])), mono, monom))
    # Higher degree first, then x before y before a ...
    out.sort(key=lambda t: (-sum(t[2]), [-e for e in t[2]]))
    return [(c, m) for c, m, _ in out]


def term_code(c, m, first, style=0, rev=False):
    """One term with its sign; style 1 writes a fractional coefficient over the letters."""
    letters = mono_code(m, rev) if m != 1 else ""
    sign = "-" if c < 0 else ("" if first else "+")
    a = abs(c)
    if not letters:
        body = frac_code(a)
    elif a.denominator == 1:
        body = ("" if a == 1 else str(a.numerator)) + letters
    elif style == 1:
        body = "k%dk%s%sk" % (a.denominator, "" if a.numerator == 1 else a.numerator, letters)
    else:
        body = "k%dk%dk%s" % (a.denominator, a.numerator, letters)
    return sign + body


def poly_code(expr, order=None, style=0, rev=False):
    ts = terms_of(expr)
    if not ts:
        return "0"
    if order is not None:
        ts = [ts[i] for i in order]
    return "".join(term_code(c, m, i == 0, style, rev) for i, (c, m) in enumerate(ts))


def poly_forms(expr):
    """The usual order first, then other orders and the other fraction style."""
    ts = terms_of(expr)
    n = len(ts)
    forms = [poly_code(expr)]
    if n == 2:
        forms.append(poly_code(expr, [1, 0]))
    elif n == 3:
        forms += [poly_code(expr, [1, 0, 2]), poly_code(expr, [2, 0, 1])]
    if any(c.denominator != 1 and m != 1 for c, m in ts):
        forms.append(poly_code(expr, style=1))
        if n == 2:
            forms.append(poly_code(expr, [1, 0], style=1))
    if n == 1 and len(mono_code(ts[0][1])) >= 2 and "j" not in mono_code(ts[0][1]):
        forms.append(poly_code(expr, rev=True))
    out = []
    for f in forms:
        if f not in out:
            out.append(f)
    return out


def one_fraction(expr):
    """kDkNk: the expression over its common denominator, or None when it is whole."""
    expr = sp.expand(expr)
    num, den = sp.fraction(sp.together(expr))
    num, den = sp.expand(num), sp.expand(den)
    if den == 1:
        return []
    if den.is_number and den < 0:
        num, den = -num, -den
    forms = ["k%sk%sk" % (den, poly_code(num))]
    if len(terms_of(num)) == 2:
        forms.append("k%sk%sk" % (den, poly_code(num, [1, 0])))
    return forms


# ---------------------------------------------------------------- records

RIGHT = ["正解！やるじゃないか。", "お見事！", "その通りだ。まいった！", "正解だ。よく考えたな。",
         "くっ、正解だ……。", "見事だ。なかなかやるな。", "むむ、正解だ。", "正解！さすがだな。"]


class Problem:
    def __init__(self, head, body, truth, time):
        self.head, self.body, self.truth, self.time = head, body, truth, time
        self.answers = []

    def right(self, code, remark):
        self.answers.append((code, -1, remark))

    def wrong(self, code, remark):
        self.answers.append((code, 0, remark))


def part(p):
    kind, text = p
    return kind + text.replace(",", "q", 1) if kind == "g" else kind + text


def formula_code(p):
    """The text of a formula part as the checker in the tests reads it."""
    return p[1] if p[0] == "g" else None


def render(n, topic, problems, rewards):
    lines = ["# monster %d: %s" % (n, topic)]
    for k, pr in enumerate(problems, 1):
        time, damage, exp, gold = rewards[k - 1]
        lines += ["# problem %d" % k, "m", part(pr.head), "p", part(pr.body), "a",
                  "%d,%d,%d,%d" % (pr.time, damage, exp, gold)]
        for code, d, remark in pr.answers[:10]:
            lines.append("%s,%d,%s" % (code.replace(",", "q", 1), d if d == -1 else damage,
                                       remark))
        if len(pr.answers) < 10:
            lines.append("end")
    return "\r\n".join(lines) + "\r\n"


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


# ---------------------------------------------------------------- problem makers
# Each maker takes the random source and a step 1..3 (how hard within its kind) and returns a
# Problem, or None when the numbers drawn make a dull or awkward problem (the caller draws again).

def nz(rng, lo, hi):
    while True:
        v = rng.randint(lo, hi)
        if v:
            return v


def lin(rng, vars_, hi, const=False):
    e = sum(nz(rng, -hi, hi) * v for v in vars_)
    if const:
        e += nz(rng, -hi * 2, hi * 2)
    return e


def paren(expr):
    return "(%s)" % poly_code(expr)


def scaled(q, expr):
    """q(expr) as a pupil would read it: (A), -(A), 3(A)."""
    if q == 1:
        return paren(expr)
    if q == -1:
        return "-" + paren(expr)
    return "%d%s" % (q, paren(expr))


def addsub(rng, step):
    v1, v2 = rng.choice([(X, Y), (A, B)])
    if step == 1:
        p, q = rng.choice([1, 2, 3]), rng.choice([1, 2, 3, 4])
        e1, e2 = lin(rng, [v1, v2], 5), lin(rng, [v1, v2], 5)
    elif step == 2:
        p, q = rng.choice([1, 2, 3, 4, -2]), rng.choice([2, 3, 4, 5])
        sq = v1**2
        e1 = nz(rng, -4, 4) * sq + nz(rng, -6, 6) * v1
        e2 = nz(rng, -4, 4) * sq + nz(rng, -6, 6) * v1 + nz(rng, -5, 5)
        if rng.random() < 0.5:
            e1 = e1 + nz(rng, -5, 5)
    else:
        p, q = rng.choice([2, 3, 4, 5, -3]), rng.choice([3, 4, 5, 6])
        e1 = nz(rng, -5, 5) * v1**2 + nz(rng, -6, 6) * v1 * v2 + nz(rng, -5, 5) * v2**2
        e2 = sum(nz(rng, -5, 5) * t for t in rng.sample([v1**2, v1 * v2, v2**2], 2))
        if rng.random() < 0.5:
            e1, e2 = e2, e1
    sign = rng.choice([1, -1, -1])
    truth = sp.expand(p * e1 + sign * q * e2)
    if len(terms_of(truth)) < 2 or len(terms_of(e2)) < 2:
        return None
    op = "-" if sign < 0 else "+"
    code = scaled(p, e1) + op + ("" if q == 1 else str(q)) + paren(e2)
    pr = Problem(("t", rng.choice(["次の計算をしなさい。", "次の式を簡単にしなさい。"])),
                 ("g", code), ("expr", truth), 0)
    ts = terms_of(e2)
    first = ts[0][0] * ts[0][1]
    if sign < 0:
        w = sp.expand(p * e1 - q * first + q * (e2 - first))
        pr.wrong_later = [(poly_code(w), "-のかっこをはずすと、中の項の符号はすべて変わるぞ。")]
    else:
        pr.wrong_later = []
    if q != 1:
        w = sp.expand(p * e1 + sign * q * first + sign * (e2 - first))
        pr.wrong_later.append((poly_code(w), "%dはかっこの中のすべての項にかけよう。" % q))
    if abs(p) != 1:
        f1 = terms_of(e1)[0]
        w = sp.expand(p * f1[0] * f1[1] + (e1 - f1[0] * f1[1]) + sign * q * e2)
        pr.wrong_later.append((poly_code(w), "前のかっこも、すべての項に%dをかけるんだ。" % p))
    return pr


def fracsum(rng, step):
    v1, v2 = rng.choice([(X, Y), (A, B), (X, Y)])
    m, n = rng.sample([2, 3, 4, 5, 6] if step > 1 else [2, 3, 4, 5], 2)
    if math.lcm(m, n) > 20:
        return None
    const = step == 3
    e1, e2 = lin(rng, [v1, v2], 5, const), lin(rng, [v1, v2], 5, const)
    if sp.expand(e1 - e2) == 0 or sp.expand(e1 + e2) == 0:
        return None
    sign = rng.choice([1, -1, -1])
    truth = sp.expand(e1 / m + sign * e2 / n)
    L = math.lcm(m, n)
    num = sp.expand(truth * L)
    coefs = [int(c) for c in sp.Poly(num, *ORDER).coeffs()]
    if len(coefs) < 2 or math.gcd(math.gcd(*coefs), L) != 1 or any(c != int(c) for c in coefs):
        return None
    code = "k%dk%sk%sk%dk%sk" % (m, poly_code(e1), "-" if sign < 0 else "+", n, poly_code(e2))
    if step == 3 and rng.random() < 0.5:
        # A whole polynomial in front: 2x-y- (x-3y)/4
        e0 = lin(rng, [v1, v2], 4)
        truth = sp.expand(truth + e0)
        code = poly_code(e0) + ("+" if not code.startswith("-") else "") + code
        num = sp.expand(truth * L)
        coefs = [int(c) for c in sp.Poly(num, *ORDER).coeffs()]
        if len(coefs) < 2 or math.gcd(math.gcd(*coefs), L) != 1:
            return None
    pr = Problem(("t", "次の計算をしなさい。"), ("g", code), ("expr", truth), 0)
    pr.forms = one_fraction(truth) + poly_forms(truth)[:2]
    ts = terms_of(e2)
    wrongs = []
    if sign < 0:
        first = ts[0][0] * ts[0][1]
        w = sp.expand(num + 2 * (L // n) * (e2 - first))
        wrongs.append(("k%dk%sk" % (L, poly_code(w)), "分子の-は、ひく式のすべての項にかかるぞ。"))
    w = sp.expand(e1 + sign * e2)
    if sp.expand(w * 1) != num:
        wrongs.append(("k%dk%sk" % (L, poly_code(w)), "通分するときは、分子にも同じ数をかけよう。"))
    wrongs.append((poly_code(num), "分母の%dを忘れているぞ。分母をはらうのは方程式だけだ。" % L))
    pr.wrong_later = wrongs
    return pr


def power_factor(rng, letters, allow_neg=True):
    c = nz(rng, -3, 3) if allow_neg else rng.randint(1, 3)
    mono = sp.Mul(*rng.sample(letters, rng.randint(1, len(letters))))
    return c, mono


def monomial(rng, step):
    letters = rng.choice([[X, Y], [A, B]])
    factors = []  # (code, value, op)
    nf = 2 if step == 1 else 3
    ops = ["*", "/"] if step > 1 else [rng.choice(["*", "/"])]
    rng.shuffle(ops)
    has_power = False
    pieces = []
    for i in range(nf):
        c = nz(rng, -6, 8) if i == 0 else nz(rng, -4, 4)
        mono = sp.Mul(*[v**rng.randint(0, 2) for v in letters])
        if mono == 1:
            mono = rng.choice(letters)
        power = 0
        if not has_power and rng.random() < (0.3 if step == 1 else 0.5) and abs(c) <= 3 \
                and len(terms_of(mono)) == 1 and sp.Poly(mono, *ORDER).total_degree() == 1:
            power = rng.choice([2, 2, 3])
            has_power = True
        value = (c * mono) ** power if power else c * mono
        inner = term_code(F(c), mono, True)
        if power:
            text = "(%s)%dj" % (inner, power)
        elif i > 0 and c < 0:
            text = "(%s)" % inner
        else:
            text = inner
        pieces.append((text, value, c, mono, power))
    code = pieces[0][0]
    truth = pieces[0][1]
    for op, piece in zip(ops, pieces[1:]):
        code += op + piece[0]
        truth = truth * piece[1] if op == "*" else truth / piece[1]
    truth = sp.simplify(truth)
    num, den = sp.fraction(sp.together(truth))
    if not den.is_number or truth == 0 or len(terms_of(num)) != 1:
        return None
    tc, tm = terms_of(truth)[0]
    if tc.denominator != 1 and step < 3:
        return None
    if abs(tc) > 60 or sp.Poly(tm, *ORDER).total_degree() > 5 or tm == 1:
        return None
    if any(e > 4 for e in sp.Poly(tm, *ORDER).monoms()[0]):
        return None
    pr = Problem(("t", "次の計算をしなさい。"), ("g", code), ("expr", truth), 0)
    wrongs = []
    if any(piece[2] < 0 for piece in pieces):
        wrongs.append((poly_code(-truth), "符号は、負の数がいくつあるかで決まるぞ。"))
    if ops == ["*"] and not has_power:
        w = (pieces[0][2] + pieces[1][2]) * tm
        if w != truth:
            wrongs.append((poly_code(w), "係数どうしは、たすのではなくかけるんだ。"))
        w = pieces[0][2] * pieces[1][2] * sp.expand(pieces[0][3] + pieces[1][3])
        if len(terms_of(w)) == 1 and w != truth:
            pass
    if ops == ["/"] and not has_power:
        w = F(pieces[0][2]) * pieces[1][2]
        w = w * tm
        if w != truth:
            wrongs.append((poly_code(w), "わり算だ。係数どうしもわろう。"))
    for text, value, c, mono, power in pieces:
        if power:
            w = sp.simplify(truth / value * c * mono**power)
            if w != truth and len(terms_of(sp.fraction(sp.together(w))[0])) == 1 and \
                    sp.fraction(sp.together(w))[1].is_number:
                wrongs.append((poly_code(w), "かっこの外の累乗は、係数にもかかるぞ。"))
    if "/" in ops:
        w = sp.expand(truth * letters[0])
        wrongs.append((poly_code(w), "わるときは、同じ文字どうしを約分しよう。"))
    pr.wrong_later = wrongs
    return pr


def value(rng, step):
    v1, v2 = rng.choice([(X, Y), (A, B)])
    s1, s2 = nz(rng, -4, 4), nz(rng, -4, 4)
    if rng.random() < 0.6 or step == 1:
        p, q = rng.choice([2, 3, 4, 5]), rng.choice([2, 3, 4])
        e1, e2 = lin(rng, [v1, v2], 4), lin(rng, [v1, v2], 4)
        sign = rng.choice([1, -1])
        expr = p * e1 + sign * q * e2
        code = scaled(p, e1) + ("-" if sign < 0 else "+") + str(q) + paren(e2)
        simple = sp.expand(expr)
    else:
        c1 = nz(rng, -4, 6) * rng.choice([2, 3, 4])
        d = rng.choice([2, 3, 4, -2, -3])
        num = c1 * d * v1**2 * v2
        code = "%s/%s" % (term_code(F(c1 * d), v1**2 * v2, True), term_code(F(d), v1, True)) \
            if d > 0 else "%s/(%s)" % (term_code(F(c1 * d), v1**2 * v2, True),
                                       term_code(F(d), v1, True))
        simple = sp.expand(num / (d * v1))
        if step == 3 and rng.random() < 0.6:
            k = nz(rng, -3, 3)
            code += "*" + ("(%s)" % term_code(F(k), v2, True) if k < 0 else term_code(F(k), v2, True))
            simple = sp.expand(simple * k * v2)
    val = simple.subs({v1: s1, v2: s2})
    if abs(val) > 200 or val == 0:
        return None
    n1, n2 = LETTER[v1], LETTER[v2]
    pr = Problem(("g", code), ("t", "%s=%d、%s=%dのときの、この式の値を求めなさい。" % (n1, s1, n2, s2)),
                 ("expr", val), 0)
    pr.forms = [str(val)]
    wrongs = []
    w = simple.subs({v1: -s1, v2: s2})
    if w != val:
        wrongs.append((str(w), "負の数を代入するときは、かっこをつけて計算しよう。" if s1 < 0 else
                       "%sの符号を確かめよう。" % n1))
    w = simple.subs({v1: s1, v2: -s2})
    if w != val and str(w) not in [x[0] for x in wrongs]:
        wrongs.append((str(w), "%sの符号を確かめよう。式を簡単にしてから代入すると楽だ。" % n2))
    pr.wrong_later = wrongs
    return pr


def solve_for(rng, step):
    kind = rng.randint(1, 3) if step > 1 else 1
    if kind == 1:
        v1, v2 = rng.choice([(X, Y), (A, B), (Y, X)])
        p, q = nz(rng, -6, 6), rng.choice([2, 3, 4, 5, -2, -3])
        r = nz(rng, -12, 12)
        lhs, rhs = p * v1 + q * v2, r
        target = v2
        code = "%s=%d" % (poly_code(lhs, [0, 1] if terms_of(lhs)[0][1] == v1 else [1, 0]), r)
    elif kind == 2:
        # c=2(a+b) and the like
        v1, v2 = rng.choice([(A, B), (X, Y)])
        k = rng.choice([2, 3, 4, 5])
        s = rng.choice([1, -1])
        lhs, rhs = C, k * (v1 + s * v2)
        target = v1
        code = "c=%d(%s)" % (k, poly_code(v1 + s * v2))
    else:
        k = rng.choice([2, 3, 4, 5])
        v1, v2 = rng.choice([(A, B), (X, Y)])
        lhs, rhs = C, (v1 + v2 * nz(rng, -2, 3)) / k
        target = v2
        code = "c=k%dk%sk" % (k, poly_code(sp.expand(rhs * k)))
    sol = sp.solve(sp.Eq(lhs, rhs), target)[0]
    sol = sp.expand(sol)
    t = LETTER[target]
    pr = Problem(("t", "%sについて解きなさい。" % t), ("g", code), ("eq", {t: sol}), 0)
    pr.forms = ["%s=%s" % (t, f) for f in poly_forms(sol)[:3] + one_fraction(sol)]
    others = sp.expand(sol - sol.subs(target, 0))
    wrongs = []
    ts = terms_of(sol)
    if len(ts) >= 2:
        first = ts[0][0] * ts[0][1]
        w = sp.expand(sol - 2 * first)
        wrongs.append(("%s=%s" % (t, poly_code(w)), "移項すると、項の符号が変わるぞ。"))
        w = sp.expand(first + (sol - first) * 2)
        _, den = sp.fraction(sp.together(sol))
        if den != 1:
            w = None
            num = sp.expand(sol * den)
            nts = terms_of(num)
            if len(nts) == 2:
                w = sp.expand(nts[0][0] * nts[0][1] / den + nts[1][0] * nts[1][1])
            if w is not None and w != sol:
                wrongs.append(("%s=%s" % (t, poly_code(w)), "両辺をわるときは、すべての項をわろう。"))
    pr.wrong_later = wrongs
    _ = others
    return pr


def pair_answers(pr, sol, names=("x", "y")):
    xn, yn = names
    xv, yv = sol
    pr.forms = ["%s=%s[%s=%s" % (xn, frac_code(xv), yn, frac_code(yv)),
                "%s=%s[%s=%s" % (yn, frac_code(yv), xn, frac_code(xv))]
    wrongs = []
    if xv != yv:
        wrongs.append(("%s=%s[%s=%s" % (xn, frac_code(yv), yn, frac_code(xv)),
                       "%sと%sが入れかわっているぞ。" % (xn, yn)))
    if yv != 0:
        wrongs.append(("%s=%s[%s=%s" % (xn, frac_code(xv), yn, frac_code(-yv)),
                       "%sの符号を確かめよう。もとの式に代入して検算だ。" % yn))
    if xv != 0:
        wrongs.append(("%s=%s[%s=%s" % (xn, frac_code(-xv), yn, frac_code(yv)),
                       "%sの値は、もう一度代入して確かめよう。" % xn))
    pr.wrong_later = wrongs


def eq_code(lhs, rhs):
    return "%s=%s" % (lhs, rhs)


def simul(rng, step, form=None):
    form = form or rng.choice({1: ["int", "subst"], 2: ["int", "paren", "subst"],
                               3: ["frac", "dec", "paren", "int"]}[step])
    xv, yv = nz(rng, -6, 6), nz(rng, -6, 6)
    if step == 3 and form == "int" and rng.random() < 0.5:
        xv = F(nz(rng, -5, 5), 2)
    sol = {X: xv, Y: yv}
    lines = []
    if form == "subst":
        m, k = nz(rng, -4, 4), None
        k = yv - m * xv
        e1 = "y=%s" % poly_code(m * X + k) if rng.random() < 0.6 else None
        if e1 is None:
            m2 = nz(rng, -3, 3)
            k = xv - m2 * yv
            e1 = "x=%s" % poly_code(m2 * Y + k)
        a, b = nz(rng, -5, 6), nz(rng, -5, 5)
        e2 = eq_code(poly_code(a * X + b * Y), a * xv + b * yv)
        lines = [e1, e2]
    elif form == "int":
        hi = {1: 4, 2: 7, 3: 9}[step]
        for _ in range(2):
            a, b = nz(rng, -hi, hi), nz(rng, -hi, hi)
            lines.append((a, b))
        (a1, b1), (a2, b2) = lines
        if a1 * b2 - a2 * b1 == 0 or (step > 1 and (abs(a1) == abs(a2) or abs(b1) == abs(b2))):
            return None
        lines = [eq_code(poly_code(a * X + b * Y), a * xv + b * yv) for a, b in lines]
        if any(F(sp.Rational(str(a * xv + b * yv))).denominator != 1 for a, b in [(a1, b1), (a2, b2)]):
            return None
    elif form == "paren":
        p, q = rng.choice([2, 3, 4, -2]), nz(rng, -3, 3)
        inner = X + nz(rng, -3, 3) * Y
        e = p * inner + q * Y
        l1 = scaled(p, inner) + ("+" if q > 0 else "-") + term_code(F(abs(q)), Y, True)
        r1 = sp.expand(e).subs(sol)
        a, b = nz(rng, -5, 5), nz(rng, -5, 5)
        l2 = poly_code(a * X + b * Y)
        lines = [eq_code(l1, r1), eq_code(l2, a * xv + b * yv)]
        if sp.Matrix([[sp.expand(e).coeff(X), sp.expand(e).coeff(Y)], [a, b]]).det() == 0:
            return None
    elif form == "frac":
        m, n = rng.sample([2, 3, 4, 5], 2)
        a, b = nz(rng, -3, 3), nz(rng, -3, 3)
        r = F(a) * xv / m + F(b) * yv / n
        if r.denominator != 1:
            return None
        l1 = term_code(F(a, m), X, True, 1) + term_code(F(b, n), Y, False, 1)
        c, d = nz(rng, -5, 5), nz(rng, -5, 5)
        lines = [eq_code(l1, r.numerator), eq_code(poly_code(c * X + d * Y), c * xv + d * yv)]
        if F(a, m) * d - F(b, n) * c == 0:
            return None
    elif form == "dec":
        a, b = nz(rng, -9, 9), nz(rng, -9, 9)
        r = F(a * xv + b * yv, 10)
        if r == 0:
            return None
        rs = ("%.1f" % float(r)).replace(".0", "") if r.denominator in (1, 2, 5, 10) else None
        l1 = "%s%sx%s%sy" % ("-" if a < 0 else "", "0.%d" % abs(a), "-" if b < 0 else "+",
                             "0.%d" % abs(b))
        c, d = nz(rng, -5, 5), nz(rng, -5, 5)
        if a * d - b * c == 0:
            return None
        lines = [eq_code(l1, rs), eq_code(poly_code(c * X + d * Y), c * xv + d * yv)]
    if rng.random() < 0.5 and form != "subst":
        lines.reverse()
    code = "[".join(lines)
    truth = ("eq", {"x": sp.nsimplify(xv), "y": sp.nsimplify(yv)})
    pr = Problem(("t", "次の連立方程式を解きなさい。"), ("g", code), truth, 0)
    check_system(code, truth)
    pair_answers(pr, (F(xv), F(yv)))
    return pr


def check_system(code, truth):
    """The equations hold at the solution and at no other point."""
    eqs = []
    for line in code.split("["):
        l, r = line.split("=")
        eqs.append(sp.Eq(to_sympy(l), to_sympy(r)))
    got = sp.solve(eqs, [X, Y], dict=True)
    assert len(got) == 1 and got[0] == {X: truth[1]["x"], Y: truth[1]["y"]}, (code, got)


def abc_system(rng, step):
    """A=B=C form, shown as a formula in the first part."""
    xv, yv = nz(rng, -5, 5), nz(rng, -5, 5)
    e1 = lin(rng, [X, Y], 4)
    e2 = lin(rng, [X, Y], 4)
    v1, v2 = e1.subs({X: xv, Y: yv}), e2.subs({X: xv, Y: yv})
    if v1 != v2:
        e2 = e2 + (v1 - v2) if rng.random() < 0.5 else e2
        v2 = e2.subs({X: xv, Y: yv})
        if v1 != v2:
            return None
    M = sp.Matrix([[e1.coeff(X), e1.coeff(Y)], [e2.coeff(X), e2.coeff(Y)]])
    if M.det() == 0 or sp.expand(e2 - e2.subs({X: 0, Y: 0})) == 0 or len(terms_of(e1)) < 2:
        return None
    code = "%s=%s=%s" % (poly_code(e1), poly_code(e2), v1)
    truth = ("eq", {"x": sp.Integer(xv), "y": sp.Integer(yv)})
    check_system("%s=%s[%s=%s" % (poly_code(e1), v1, poly_code(e2), v1), truth)
    pr = Problem(("g", code), ("t", "A=B=Cの形の連立方程式だ。x、yの値を求めなさい。"), truth, 0)
    pair_answers(pr, (F(xv), F(yv)))
    return pr


def find_coefs(rng, step):
    """ax+by=..., bx+ay=... has the solution given: find a and b."""
    av, bv = nz(rng, -4, 5), nz(rng, -4, 5)
    xv, yv = nz(rng, -3, 4), nz(rng, -3, 4)
    if av == bv or abs(xv) == abs(yv):
        return None
    s = rng.choice([1, -1])
    r1 = av * xv + bv * yv
    r2 = bv * xv + s * av * yv
    code = "ax+by=%d[bx%say=%d" % (r1, "+" if s > 0 else "-", r2)
    M = sp.Matrix([[xv, yv], [s * yv, xv]])
    if M.det() == 0:
        return None
    truth = ("eq", {"a": sp.Integer(av), "b": sp.Integer(bv)})
    pr = Problem(("g", code), ("t", "の解がx=%d、y=%dのとき、a、bの値を求めなさい。" % (xv, yv)),
                 truth, 0)
    pair_answers(pr, (F(av), F(bv)), ("a", "b"))
    return pr


def ineq(rng, step, form=None):
    form = form or rng.choice({1: ["lin", "lin", "paren"], 2: ["paren", "frac", "lin"],
                               3: ["frac", "dec", "paren"]}[step])
    op = rng.choice("<>nm")
    if form == "lin":
        a, c = nz(rng, -6, 7), nz(rng, -6, 6)
        if a == c:
            return None
        b, d = nz(rng, -9, 9), nz(rng, -9, 9)
        lhs, rhs = a * X + b, c * X + d
        if rng.random() < 0.3:
            rhs = sp.Integer(d)
        code = "%s%s%s" % (poly_code(lhs), op, poly_code(rhs))
    elif form == "paren":
        p, q = rng.choice([2, 3, 4, 5, -2, -3]), nz(rng, -5, 5)
        c, d = nz(rng, -5, 5), nz(rng, -9, 9)
        lhs, rhs = p * (X + q), c * X + d
        code = "%s%s%s" % (scaled(p, X + q), op, poly_code(rhs))
    elif form == "frac":
        m = rng.choice([2, 3, 4, 5])
        n = rng.choice([2, 3, 4, 6])
        if m == n:
            return None
        e1, e2 = X + nz(rng, -5, 5), nz(rng, 1, 3) * X + nz(rng, -5, 5)
        if step == 3 or rng.random() < 0.5:
            lhs, rhs = e1 / m - e2 / n, sp.Integer(nz(rng, -3, 3))
            code = "k%dk%sk-k%dk%sk%s%s" % (m, poly_code(e1), n, poly_code(e2), op, rhs)
        else:
            lhs, rhs = e1 / m, e2 / n
            code = "k%dk%sk%sk%dk%sk" % (m, poly_code(e1), op, n, poly_code(e2))
    else:
        a, c = nz(rng, -9, 9), nz(rng, -9, 9)
        b, d = nz(rng, -20, 20), nz(rng, -20, 20)
        if a == c:
            return None
        lhs, rhs = F(a, 10) * X + F(b, 10), F(c, 10) * X + F(d, 10)
        lhs, rhs = sp.nsimplify(a / 10.0) * X + sp.nsimplify(b / 10.0), \
            sp.nsimplify(c / 10.0) * X + sp.nsimplify(d / 10.0)

        def dec(expr):
            out = ""
            for i, (co, mono) in enumerate(terms_of(expr)):
                s = ("%g" % float(abs(co)))
                s = "" if s == "1" and mono != 1 else s
                out += ("-" if co < 0 else ("+" if i else "")) + s + (mono_code(mono) if mono != 1 else "")
            return out
        code = "%s%s%s" % (dec(lhs), op, dec(rhs))
    k = sp.expand(lhs - rhs).coeff(X)
    k0 = sp.expand(lhs - rhs).subs(X, 0)
    if k == 0:
        return None
    bound = sp.nsimplify(-k0 / k)
    if step == 1 and not bound.is_integer:
        return None
    if sp.fraction(bound)[1] > 9 or abs(bound) > 20:
        return None
    flip = {"<": ">", ">": "<", "n": "m", "m": "n"}
    aop = op if k > 0 else flip[op]
    pr = Problem(("t", rng.choice(["次の不等式を解きなさい。", "次の一次不等式を解きなさい。"])),
                 ("g", code), ("ineq", "x", aop, bound), 0)
    b = frac_code(F(int(sp.fraction(bound)[0]), int(sp.fraction(bound)[1])))
    pr.forms = ["x%s%s" % (aop, b)]
    if b.startswith("-k"):
        pr.forms.append("x%sk%s" % (aop, b[2:].replace("k", "k-", 1)))
    wrongs = []
    if k < 0:
        wrongs.append(("x%s%s" % (op, b), "負の数でわると、不等号の向きが変わるぞ。"))
    else:
        wrongs.append(("x%s%s" % (flip[op], b), "xの係数が正なら、不等号の向きはそのままだ。"))
    if aop in "nm":
        wrongs.append(("x%s%s" % ({"n": "<", "m": ">"}[aop], b), "≦や≧のときは、等号もつけよう。"))
    if bound != 0:
        wrongs.append(("x%s%s" % (aop, frac_code(F(-F(int(sp.fraction(bound)[0]), int(sp.fraction(bound)[1]))))),
                       "移項するときの符号を確かめよう。"))
    pr.wrong_later = wrongs
    return pr


def num_text(q):
    """A number inside the Japanese text: 3, -2, 3分の2."""
    q = F(q)
    if q.denominator == 1:
        return str(q.numerator)
    return "%s%d分の%d" % ("-" if q < 0 else "", q.denominator, abs(q.numerator))


def line_expr_text(m, b):
    """y=2x+1 written in the text of a problem (fractions as 2分の1)."""
    m, b = F(m), F(b)
    s = "y="
    if m == 1:
        s += "x"
    elif m == -1:
        s += "-x"
    elif m.denominator == 1:
        s += "%dx" % m.numerator
    else:
        s += "%sx" % num_text(m)
    if b:
        s += ("+" if b > 0 else "") + num_text(b)
    return s


def line_forms(m, b):
    e = sp.nsimplify(m) * X + sp.nsimplify(b)
    return ["y=" + f for f in poly_forms(e)]


def line_problem(text, m, b, head="一次関数の問題だ。"):
    pr = Problem(("t", head), ("t", text), ("eq", {"y": sp.nsimplify(m) * X + sp.nsimplify(b)}), 0)
    pr.forms = line_forms(m, b)
    wrongs = []
    if b != 0 and F(b) != F(m):
        wrongs.append((line_forms(b, m)[0], "傾きはxの係数、切片は定数項だ。"))
    wrongs.append((line_forms(-F(m), b)[0], "傾きの符号に注意しよう。"))
    pr.wrong_later = wrongs
    return pr


def pt(p, q):
    return "(%s,%s)" % (num_text(p), num_text(q))


def linfunc(rng, step, kind=None):
    kind = kind or rng.choice({1: ["si", "sp", "tp", "par", "rate"],
                               2: ["tp", "par", "inc", "xint", "coef", "rate", "sp"],
                               3: ["tp", "range", "area", "cross", "coef", "tpf"]}[step])
    m = nz(rng, -5, 5)
    b = nz(rng, -8, 8)
    if kind == "si":
        return line_problem("傾きが%s、切片が%sの直線の式を求めなさい。" % (m, b), m, b)
    if kind == "sp":
        p = nz(rng, -4, 4)
        q = m * p + b
        pr = line_problem("傾きが%sで、点%sを通る直線の式を求めなさい。" % (m, pt(p, q)), m, b)
        pr.wrong_later.append((line_forms(m, q + m * p)[0], "切片は、%s-(%s)×(%s)で求めよう。" % (q, m, p)))
        return pr
    if kind in ("tp", "tpf"):
        p1, p2 = rng.sample(range(-4, 6), 2)
        if kind == "tpf":
            mm = F(nz(rng, -3, 3), rng.choice([2, 3]))
            if mm.denominator == 1:
                return None
            p2 = p1 + mm.denominator * rng.choice([1, 2, -1])
            bb = F(nz(rng, -6, 6), 1) if rng.random() < 0.5 else F(nz(rng, -5, 5), 2)
            m, b = mm, bb
        q1, q2 = F(m) * p1 + F(b), F(m) * p2 + F(b)
        if q1.denominator != 1 or q2.denominator != 1 or p1 == p2:
            return None
        pr = line_problem("2点%sと%sを通る直線の式を求めなさい。" % (pt(p1, q1), pt(p2, q2)), m, b)
        if q1 != q2:
            inv = F(p2 - p1) / (q2 - q1)
            if inv != F(m):
                pr.wrong_later.append((line_forms(inv, q1 - inv * p1)[0],
                                       "傾きは、yの増加量÷xの増加量だ。"))
        return pr
    if kind == "par":
        p = nz(rng, -4, 4)
        q = m * p + b
        k = nz(rng, -6, 6)
        if k == b:
            return None
        pr = line_problem("直線%sに平行で、点%sを通る直線の式を求めなさい。" % (line_expr_text(m, k), pt(p, q)),
                          m, b)
        if line_forms(m, k)[0] not in [w[0] for w in pr.wrong_later]:
            pr.wrong_later.append((line_forms(m, k)[0], "平行な直線は傾きが同じだが、切片はちがう。"))
        return pr
    if kind == "rate":
        p = nz(rng, -3, 4)
        q = m * p + b
        return line_problem("変化の割合が%sで、x=%sのときy=%sとなる一次関数の式を求めなさい。" % (m, p, q), m, b)
    if kind == "inc":
        x1 = rng.randint(-4, 2)
        x2 = x1 + rng.randint(2, 5)
        d = m * (x2 - x1)
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "一次関数%sで、xが%dから%dまで増加するときの、yの増加量を求めなさい。"
                      % (line_expr_text(m, b), x1, x2)), ("expr", sp.Integer(d)), 0)
        pr.forms = [str(d)]
        pr.wrong_later = [(str(m * x2 + b), "x=%dのときのyではなく、yの増えた量を答えよう。" % x2)]
        if x2 - x1 != d:
            pr.wrong_later.append((str(x2 - x1), "それはxの増加量だ。変化の割合をかけよう。"))
        return pr
    if kind == "xint":
        v = nz(rng, -5, 5)
        b = -m * v
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "直線%sとx軸との交点のx座標を求めなさい。" % line_expr_text(m, b)),
                     ("eq", {"x": sp.Integer(v)}), 0)
        pr.forms = ["x=%d" % v, str(v)]
        pr.wrong_later = [("x=%d" % -v, "y=0を代入して、xの方程式を解こう。")]
        if b != v and b != -v:
            pr.wrong_later.append(("x=%d" % b, "それはy軸との交点だ。x軸上ではy=0だよ。"))
        return pr
    if kind == "coef":
        p = nz(rng, -4, 4)
        q = m * p + b
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "直線y=ax%s%dが点%sを通るとき、aの値を求めなさい。" % ("+" if b > 0 else "", b, pt(p, q))),
                     ("eq", {"a": sp.Integer(m)}), 0)
        pr.forms = ["a=%d" % m, str(m)]
        pr.wrong_later = [("a=%d" % -m, "x=%d、y=%dを代入して、aの方程式を解こう。" % (p, q))]
        return pr
    if kind == "range":
        lo = rng.randint(-4, 1)
        hi = lo + rng.randint(2, 5)
        y1, y2 = m * lo + b, m * hi + b
        ymin, ymax = min(y1, y2), max(y1, y2)
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "一次関数%sで、xの変域が%d≦x≦%dのとき、yの変域を求めなさい。"
                      % (line_expr_text(m, b), lo, hi)), ("range", ymin, "n", "y", "n", ymax), 0)
        pr.forms = ["%dnyn%d" % (ymin, ymax)]
        if m < 0:
            pr.wrong_later = [("%dnyn%d" % (y1, y2), "傾きが負だから、xが増えるとyは減る。小さい方を左に書こう。")]
        else:
            pr.wrong_later = [("%d<y<%d" % (ymin, ymax), "xの変域に等号があるから、yの変域にも等号がつく。")]
        return pr
    if kind == "area":
        m2 = nz(rng, -4, 4)
        b2 = nz(rng, -8, 8)
        if m == m2 or b == b2:
            return None
        xc = F(b2 - b, m - m2)
        if xc.denominator != 1 or xc == 0:
            return None
        area = F(abs(b - b2)) * abs(xc) / 2
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "2直線%s、%sとy軸で囲まれた三角形の面積を求めなさい。"
                      % (line_expr_text(m, b), line_expr_text(m2, b2))),
                     ("expr", sp.nsimplify(area)), 0)
        pr.forms = [frac_code(area)]
        pr.wrong_later = [(frac_code(area * 2), "三角形の面積は、底辺×高さ÷2だ。")]
        return pr
    if kind == "cross":
        xv, yv = nz(rng, -4, 4), nz(rng, -6, 6)
        m2 = nz(rng, -4, 4)
        if m2 == m:
            return None
        b1, b2 = yv - m * xv, yv - m2 * xv
        code = "y=%s[y=%s" % (poly_code(m * X + b1), poly_code(m2 * X + b2))
        truth = ("eq", {"x": sp.Integer(xv), "y": sp.Integer(yv)})
        check_system(code, truth)
        pr = Problem(("t", "2直線の交点の座標を求めよう。x、yの値を答えなさい。"), ("g", code), truth, 0)
        pair_answers(pr, (F(xv), F(yv)))
        return pr
    raise ValueError(kind)


def word_simul(rng, step, kind=None):
    kind = kind or rng.choice({1: ["buy", "legs", "ticket"], 2: ["pen", "digits", "ticket", "buy"],
                               3: ["walk", "percent", "digits", "pen"]}[step])
    if kind == "buy":
        fruit = rng.choice([("りんご", "みかん"), ("ケーキ", "プリン"), ("おにぎり", "パン")])
        p, q = rng.sample([60, 80, 90, 100, 120, 150], 2)
        xv, yv = rng.sample(range(2, 10), 2)
        head = "%sをx個、%sをy個買ったとする。" % fruit
        body = "1個%d円の%sと1個%d円の%sを合わせて%d個買い、代金は%d円でした。x、yを求めなさい。" % (
            p, fruit[0], q, fruit[1], xv + yv, p * xv + q * yv)
    elif kind == "legs":
        xv, yv = rng.sample(range(3, 16), 2)
        head = "つるをx羽、かめをyひきとする。"
        body = "つるとかめが合わせて%dいて、足の数は合わせて%d本です。x、yを求めなさい。" % (xv + yv, 2 * xv + 4 * yv)
    elif kind == "ticket":
        p, q = rng.choice([(500, 300), (800, 500), (600, 400), (1200, 700), (900, 400)])
        xv, yv = rng.sample(range(2, 12), 2)
        head = "大人をx人、子どもをy人とする。"
        body = "入館料は大人%d円、子ども%d円です。%d人で入ると、合計%d円でした。x、yを求めなさい。" % (
            p, q, xv + yv, p * xv + q * yv)
    elif kind == "pen":
        p, q = rng.sample([40, 50, 60, 70, 80, 90, 120, 130, 150], 2)
        a1, b1, a2, b2 = rng.randint(1, 4), rng.randint(1, 4), rng.randint(1, 5), rng.randint(1, 4)
        if a1 * b2 == a2 * b1:
            return None
        xv, yv = p, q
        head = "えんぴつ1本をx円、ノート1冊をy円とする。"
        body = "えんぴつ%d本とノート%d冊で%d円、えんぴつ%d本とノート%d冊で%d円です。x、yを求めなさい。" % (
            a1, b1, a1 * p + b1 * q, a2, b2, a2 * p + b2 * q)
    elif kind == "digits":
        xv, yv = rng.sample(range(1, 10), 2)
        d = (10 * yv + xv) - (10 * xv + yv)
        head = "十の位の数をx、一の位の数をyとする。"
        word = "大きく" if d > 0 else "小さく"
        body = "2けたの自然数の各位の数の和は%d。位を入れかえると、もとの数より%dだけ%sなる。x、yを求めなさい。" % (
            xv + yv, abs(d), word)
    elif kind == "walk":
        v1, v2 = rng.choice([(3, 5), (4, 6), (2, 4), (3, 6), (4, 5)])
        xv = v1 * rng.randint(1, 3)
        yv = v2 * rng.randint(1, 3)
        if xv == yv:
            return None
        head = "峠までをxkm、峠からB町までをykmとする。"
        body = "A町から峠を越えてB町まで%dkm。峠までは時速%dkm、峠からは時速%dkmで歩き、%d時間かかった。" % (
            xv + yv, v1, v2, xv // v1 + yv // v2)
    else:  # percent
        p, q = rng.choice([(10, 5), (5, 10), (20, 10), (10, 20), (5, 5)])
        xv = 20 * rng.randint(5, 15)
        yv = 20 * rng.randint(5, 15)
        d = xv * p // 100 - yv * q // 100
        if xv == yv or d == 0:
            return None
        head = "昨年の男子をx人、女子をy人とする。"
        word = "増えた" if d > 0 else "減った"
        body = "昨年の生徒は%d人。今年は男子が%d%%増え、女子が%d%%減り、全体で%d人%s。x、yを求めなさい。" % (
            xv + yv, p, q, abs(d), word)
    if xv == yv:
        return None
    truth = ("eq", {"x": sp.Integer(xv), "y": sp.Integer(yv)})
    pr = Problem(("t", head), ("t", body), truth, 0)
    pair_answers(pr, (F(xv), F(yv)))
    pr.wrong_later = pr.wrong_later[:1]
    return pr


def word_ineq(rng, step, kind=None):
    kind = kind or rng.choice(["bread", "nat", "pens", "nat"] if step > 1 else ["bread", "nat"])
    if kind == "bread":
        p = rng.choice([80, 90, 110, 120, 130, 150])
        q = rng.choice([100, 120, 150, 200])
        t = rng.choice([1000, 1200, 1500, 2000])
        n = (t - q) // p
        if n < 2 or (t - q) % p == 0:
            return None
        pr = Problem(("t", "不等式を使って考えよう。"),
                     ("t", "1個%d円のパンを何個かと、%d円の箱を1つ買い、代金を%d円以下にしたい。パンは最大何個買えるか。"
                      % (p, q, t)), ("eq", {"x": sp.Integer(n)}), 0)
        pr.forms = [str(n), "x=%d" % n]
        pr.wrong_later = [(str(n + 1), "%d個だと%d円になって、%d円をこえてしまう。" % (n + 1, p * (n + 1) + q, t))]
        return pr
    if kind == "pens":
        p, q = rng.choice([(120, 80), (150, 90), (100, 60), (130, 70)])
        n = rng.randint(8, 15)
        t = rng.choice(range(q * n + (p - q) * 2 + 10, q * n + (p - q) * (n - 1), 10))
        k = (t - q * n) // (p - q)
        if (t - q * n) % (p - q) == 0 or k >= n or k < 1:
            return None
        pr = Problem(("t", "ペンをx本買うとする。"),
                     ("t", "1本%d円のペンと1本%d円のえんぴつを合わせて%d本、%d円以下で買う。ペンは最大何本か。"
                      % (p, q, n, t)), ("eq", {"x": sp.Integer(k)}), 0)
        pr.forms = [str(k), "x=%d" % k]
        pr.wrong_later = [(str(k + 1), "%d本だと%d円になって、予算をこえてしまう。" % (k + 1, p * (k + 1) + q * (n - k - 1)))]
        return pr
    # natural numbers that satisfy an inequality
    a = rng.choice([2, 3, 4, 5, -2, -3])
    top = rng.randint(2, 5)
    strict = rng.random() < 0.5
    b = nz(rng, -9, 9)
    c = a * top + b
    op = {(True, True): "<", (True, False): "n", (False, True): ">", (False, False): "m"}[(a > 0, strict)]
    sols = list(range(1, top if strict else top + 1))
    if not sols:
        return None
    code = "%s%s%d" % (poly_code(a * X + b), op, c)
    if len(sols) > 2:
        # Too many to list: ask how many there are.
        pr = Problem(("g", code), ("t", "を満たす自然数xは、全部で何個あるか答えなさい。"),
                     ("expr", sp.Integer(len(sols))), 0)
        pr.forms = [str(len(sols))]
        if strict:
            pr.wrong_later = [(str(len(sols) + 1), "等号がないので、%dはふくまないぞ。" % top)]
        else:
            pr.wrong_later = [(str(len(sols) - 1), "等号があるので、%dもふくまれるぞ。" % top)]
        return pr
    pr = Problem(("g", code), ("t", "を満たす自然数xを、すべて求めなさい。"), ("list", sols, "x"), 0)
    listing = ",".join(str(s) for s in sols)
    pr.forms = [listing, "x=" + listing]
    more = ",".join(str(s) for s in range(1, top + 1)) if strict else None
    pr.wrong_later = []
    if strict:
        pr.wrong_later.append((more, "等号がないので、%dはふくまないぞ。" % top))
    else:
        pr.wrong_later.append((",".join(str(s) for s in range(1, top)), "等号があるので、%dもふくまれるぞ。" % top))
    if len(sols) == 1:
        pr.wrong_later.append((",".join(str(s) for s in range(0, top if strict else top + 1)),
                               "0は自然数ではないぞ。自然数は1からだ。"))
    return pr


# ---------------------------------------------------------------- the monsters

BASE_TIME = {addsub: 75, fracsum: 100, monomial: 80, value: 80, solve_for: 90, simul: 115,
             abc_system: 130, find_coefs: 130, ineq: 105, linfunc: 100, word_simul: 170,
             word_ineq: 140}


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

LEVEL_ROWS = None


def level_table(root):
    rows = []
    for line in (root / "data" / "DATA1" / "LEVEL.DAT").read_text(encoding="cp932").splitlines():
        if line.strip():
            hp, exp = line.split(",")
            rows.append((int(hp), int(exp)))
    return rows


def rewards_for(n, levels):
    """Exp, gold and damage from the hero's expected level against monster n."""
    lv = 5 + 0.72 * (n - 6)
    lo = int(lv)
    gap = levels[lo + 1][1] - levels[lo][1] if lo + 1 < len(levels) else 1100
    hp = levels[lo - 1][0]
    exp = round(gap / 12)
    return exp, round(exp * 1.25), max(6, round(hp / 8))


FIRST = {simul: "正解！yから書いてもよい。", abc_system: "正解！yから書いてもよい。",
         find_coefs: "正解！bから書いてもよい。", word_simul: "正解！yから書いてもよい。"}


def columns(code):
    """Roughly how many columns the formula routine gives a code (the widest line)."""
    widest = 0
    for line in code.split("["):
        width, i = 0, 0
        while i < len(line):
            ch = line[i]
            if ch == "k":
                den_end = line.index("k", i + 1)
                num_end = line.index("k", den_end + 1)
                width += max(columns(line[i + 1:den_end]), columns(line[den_end + 1:num_end])) + 1
                i = num_end + 1
                continue
            if ch != "j":
                width += 1
            i += 1
        widest = max(widest, width)
    return widest


def fits(code):
    return columns(code) <= 25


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


rng_remark = ["正解！順番が違っても同じ式だ。", "正解！その形でも同じ式だ。"]


def main():
    root = Path(__file__).resolve().parents[2]
    levels = level_table(root)
    out_dir = root / "data" / "MON12"
    for n, (topic, plan) in PLAN.items():
        assert len(plan) == 10, n
        rng = random.Random(1200 + n)
        seen = set()
        problems = []
        for k, (maker, step, kind) in enumerate(plan, 1):
            pr = build(maker, step, kind, rng, n, seen)
            assemble(pr, maker, k, n)
            verify(n, k, pr)
            pr.time = BASE_TIME[maker] + 2 * (n - 6)
            problems.append(pr)
        exp, gold, dmg = rewards_for(n, levels)
        rewards = []
        for k, pr in enumerate(problems, 1):
            if n == 34 and k >= 6:
                rewards.append((pr.time + 30, dmg + 6, exp * 2, gold * 2))
            else:
                rewards.append((pr.time, dmg, exp, gold))
        text = render(n, topic, problems, rewards)
        (out_dir / ("MON%d.DAT" % n)).write_bytes(text.encode("cp932"))
        print("MON%d: %s exp %d gold %d damage %d" % (n, topic, exp, gold, dmg))


if __name__ == "__main__":
    sys.exit(main())
