"""The 中級 problem makers of calculations: sums of polynomials, fractions of polynomials,
monomials, values of expressions and formulas solved for a letter.

Each maker takes the random source and a step 1..3 (how hard within its kind) and returns a
Problem, or None when the numbers drawn make a dull or awkward problem (the caller draws again)."""

import math
from fractions import Fraction as F

import sympy as sp

from .mon12_forms import (ORDER, LETTER, A, B, C, X, Y, one_fraction, poly_code,
                         poly_forms, term_code, terms_of)


class Problem:
    def __init__(self, head, body, truth):
        self.head, self.body, self.truth = head, body, truth
        self.answers = []

    def right(self, code, remark):
        self.answers.append((code, -1, remark))

    def wrong(self, code, remark):
        self.answers.append((code, 0, remark))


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
                 ("g", code), ("expr", truth))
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
    last_c, last_m = terms_of(truth)[-1]
    w = sp.expand(truth - 2 * last_c * last_m)
    pr.wrong_later.append((poly_code(w), "最後の項の係数を計算し直そう。かっこをはずすときの符号に注意だ。"))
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
    pr = Problem(("t", "次の計算をしなさい。"), ("g", code), ("expr", truth))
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


def monomial(rng, step):
    letters = rng.choice([[X, Y], [A, B]])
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
    pr = Problem(("t", "次の計算をしなさい。"), ("g", code), ("expr", truth))
    wrongs = []
    if any(piece[2] < 0 for piece in pieces):
        wrongs.append((poly_code(-truth), "符号は、負の数がいくつあるかで決まるぞ。"))
    if ops == ["*"] and not has_power:
        w = (pieces[0][2] + pieces[1][2]) * tm
        if w != truth and w != 0:
            wrongs.append((poly_code(w), "係数どうしは、たすのではなくかけるんだ。"))
        w = pieces[0][2] * pieces[1][2] * sp.expand(pieces[0][3] + pieces[1][3])
        if len(terms_of(w)) == 1 and w != truth:
            pass
    if ops == ["/"] and not has_power:
        w = F(pieces[0][2]) * pieces[1][2]
        w = w * tm
        if w != truth:
            wrongs.append((poly_code(w), "わり算だ。係数どうしもわろう。"))
    for op, (text, value, c, mono, power) in zip(["*"] + ops, pieces):
        if power:
            # The power taken of the letter only: (2y)2j read as 2y2j, in a factor or a divisor.
            slip = c * mono**power
            w = sp.simplify(truth / value * slip if op == "*" else truth * value / slip)
            if w != truth and len(terms_of(sp.fraction(sp.together(w))[0])) == 1 and \
                    sp.fraction(sp.together(w))[1].is_number:
                wrongs.append((poly_code(w), "かっこの外の累乗は、係数にもかかるぞ。"))
    if "/" in ops:
        w = sp.expand(truth * letters[0])
        wrongs.append((poly_code(w), "わるときは、同じ文字どうしを約分しよう。"))
    if "*" in ops:
        v = next(v for v in letters if sp.Poly(tm, *ORDER).degree(v) >= 2) \
            if any(sp.Poly(tm, *ORDER).degree(v) >= 2 for v in letters) else None
        if v is not None:
            w = sp.expand(truth / v)
            wrongs.append((poly_code(w), "同じ文字をかけると指数はたし算だ。%sが何個あるか数えよう。"
                           % LETTER[v]))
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
        f2 = terms_of(e2)[0]
        slip = sp.expand(p * e1 + sign * q * f2[0] * f2[1] + sign * (e2 - f2[0] * f2[1]))
    else:
        c1 = nz(rng, -4, 6) * rng.choice([2, 3, 4])
        d = rng.choice([2, 3, 4, -2, -3])
        num = c1 * d * v1**2 * v2
        code = "%s/%s" % (term_code(F(c1 * d), v1**2 * v2, True), term_code(F(d), v1, True)) \
            if d > 0 else "%s/(%s)" % (term_code(F(c1 * d), v1**2 * v2, True),
                                       term_code(F(d), v1, True))
        simple = sp.expand(num / (d * v1))
        slip = sp.expand(num / d * v1)
        if step == 3 and rng.random() < 0.6:
            k = nz(rng, -3, 3)
            code += "*" + ("(%s)" % term_code(F(k), v2, True) if k < 0 else term_code(F(k), v2, True))
            simple = sp.expand(simple * k * v2)
            slip = sp.expand(slip * k * v2)
    val = simple.subs({v1: s1, v2: s2})
    if abs(val) > 200 or val == 0:
        return None
    n1, n2 = LETTER[v1], LETTER[v2]
    pr = Problem(("g", code), ("t", "%s=%d、%s=%dのときの、この式の値を求めなさい。" % (n1, s1, n2, s2)),
                 ("expr", val))
    pr.forms = [str(val)]
    wrongs = []
    w = simple.subs({v1: -s1, v2: s2})
    if w != val:
        wrongs.append((str(w), "負の数を代入するときは、かっこをつけて計算しよう。" if s1 < 0 else
                       "%sの符号を確かめよう。" % n1))
    w = simple.subs({v1: s1, v2: -s2})
    if w != val and str(w) not in [x[0] for x in wrongs]:
        wrongs.append((str(w), "%sの符号を確かめよう。式を簡単にしてから代入すると楽だ。" % n2))
    w = slip.subs({v1: s1, v2: s2})
    if w != val:
        wrongs.append((str(w), "かっこの前の数は、かっこの中のすべての項にかけよう。" if "(" in code
                       and "/" not in code else "わる式はひとまとまりだ。%sもわる数に入るぞ。" % n1))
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
    flipped = None
    if kind == 2:
        flipped = sp.expand(sp.solve(sp.Eq(lhs, rhs / k ** 2), target)[0])
    elif kind == 3:
        flipped = sp.expand(sp.solve(sp.Eq(lhs, rhs * k ** 2), target)[0])
    sol = sp.solve(sp.Eq(lhs, rhs), target)[0]
    sol = sp.expand(sol)
    t = LETTER[target]
    pr = Problem(("t", "%sについて解きなさい。" % t), ("g", code), ("eq", {t: sol}))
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
    if flipped is not None and flipped != sol:
        wrongs.append(("%s=%s" % (t, poly_code(flipped)), "両辺を%dでわるのか、%dをかけるのか確かめよう。"
                       % (k, k) if kind == 2 else "両辺に%dをかけて分母をはらおう。%dでわるのではないぞ。"
                       % (k, k)))
    if kind == 1 and abs(q) != 1:
        w = sp.expand(sp.Rational(r, q) - p * v1)
        wrongs.append(("%s=%s" % (t, poly_code(w)), "両辺を%dでわるときは、右辺のすべての項をわろう。" % q))
    pr.wrong_later = wrongs
    _ = others
    return pr
