"""How the 初級 answers are spelt in answer code: numbers, terms and linear forms in the ways a
pupil types them, and the exact value of a code as a linear form."""

import math
from fractions import Fraction as F

from .answer_code import LETTERS as CODE_LETTERS
from .answer_code import exact

# The letters of the 初級 problems, in the order a pupil writes their terms.
LETTERS = "xyab"


def _linear(p, code):
    out = {}
    for powers, c in p.items():
        if sum(powers) > 1:
            raise ValueError("not linear: " + code)
        out["".join(ch for ch, e in zip(CODE_LETTERS, powers) if e)] = c
    return out


def linear(code):
    """The linear form of code: letter ('' for the constant) -> exact coefficient, no zeros."""
    return _linear(exact(code), code)


def constant(code):
    """The exact number code stands for, or None when a letter is left."""
    return exact(code).constant()


def solve(eq):
    """The letter and the solution of a linear equation in one letter."""
    left, right = eq.split("=")
    d = _linear(exact(left) - exact(right), eq)
    letters = [k for k in d if k]
    assert len(letters) == 1, eq
    x = letters[0]
    return x, -d.get("", F(0)) / d[x]


def fnum(v, minus_inside=False):
    """A number in answer code: 5, -5, k3k2k, -k3k2k (or k3k-2k)."""
    v = F(v)
    if v.denominator == 1:
        return str(v.numerator)
    if minus_inside and v < 0:
        return "k%dk%dk" % (v.denominator, v.numerator)
    s = "-" if v < 0 else ""
    return "%sk%dk%dk" % (s, v.denominator, abs(v.numerator))


def decimal(v):
    v = F(v)
    d = v.denominator
    while d % 2 == 0:
        d //= 2
    while d % 5 == 0:
        d //= 5
    if d != 1:
        return None
    s = "%.6f" % float(v)
    s = s.rstrip("0").rstrip(".")
    if s.startswith("-0."):
        s = "-0." + s[3:]
    return s


def term(c, letter, first, style=0):
    """One term; style 0: k3k2kx, style 1: k3k2xk."""
    sign = "-" if c < 0 else ("" if first else "+")
    a = abs(c)
    if not letter:
        return sign + fnum(a)
    if a == 1:
        return sign + letter
    if a.denominator == 1:
        return sign + str(a.numerator) + letter
    if style == 0:
        return sign + "k%dk%dk%s" % (a.denominator, a.numerator, letter)
    n = "" if a.numerator == 1 else str(a.numerator)
    return sign + "k%dk%s%sk" % (a.denominator, n, letter)


def lin_forms(v, order=None):
    """Right forms of a linear form, the usual one first."""
    keys = [k for k in (order or LETTERS) if k in v] + ([""] if "" in v else [])
    if not keys:
        return ["0"]
    out = []

    def join(ks, style):
        return "".join(term(v[k], k, i == 0, style) for i, k in enumerate(ks))

    rev = keys[::-1]
    for ks in (keys, rev):
        for style in (0, 1):
            f = join(ks, style)
            if f not in out:
                out.append(f)
    # Over one denominator: k6k5x-1k, also k6k-1+5xk.
    den = 1
    for c in v.values():
        den = den * c.denominator // math.gcd(den, c.denominator)
    if den > 1:
        w = {k: c * den for k, c in v.items()}
        inner = "".join(term(w[k], k, i == 0) for i, k in enumerate(keys))
        over = ["k%dk%sk" % (den, inner)]
        if inner.startswith("-") and len(keys) > 1:
            # -a+3b over 12 is also written 3b-a over 12, or with the minus in front.
            turned = "".join(term(w[k], k, i == 0) for i, k in enumerate(rev))
            if not turned.startswith("-"):
                over.append("k%dk%sk" % (den, turned))
            over.append("-k%dk%sk" % (den, "".join(term(-w[k], k, i == 0) for i, k in enumerate(keys))))
        out = over[:1] + out[:1] + over[1:] + out[1:]
    seen = []
    for f in out:
        if f not in seen:
            seen.append(f)
    return seen
