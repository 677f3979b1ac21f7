"""How the 中級 answers are spelt in answer code, worked out with sympy: numbers, monomials and
polynomials in the orders a pupil writes them."""

from fractions import Fraction as F

import sympy as sp

X, Y, A, B, C = sp.symbols("x y a b c")
SYM = {"x": X, "y": Y, "a": A, "b": B, "c": C}
ORDER = [X, Y, A, B, C]
LETTER = {v: k for k, v in SYM.items()}


def truth_code(truth):
    """A worked-out solution as answer code: "x=3[y=5", "k4k1k", "-3nyn5"."""
    kind = truth[0]
    if kind == "expr":
        return poly_code(truth[1])
    if kind == "eq":
        return "[".join("%s=%s" % (letter, poly_code(v)) for letter, v in truth[1].items())
    _, lo, op1, var, op2, hi = truth
    return "%s%s%s%s%s" % (poly_code(lo), op1, var, op2, poly_code(hi))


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
