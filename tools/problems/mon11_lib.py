"""Answer code arithmetic for the 初級 problem sets: exact values, forms and file records."""

import math
from fractions import Fraction as F

LETTERS = "xyab"


class Lin(dict):
    """A linear form: letter ('' for the constant) -> exact coefficient."""

    def clean(self):
        return Lin({k: v for k, v in self.items() if v != 0})

    def __add__(self, o):
        r = Lin(self)
        for k, v in o.items():
            r[k] = r.get(k, 0) + v
        return r.clean()

    def __neg__(self):
        return Lin({k: -v for k, v in self.items()})

    def __sub__(self, o):
        return self + (-o)

    def const(self):
        if any(k for k in self):
            return None
        return self.get("", F(0))

    def __mul__(self, o):
        c = o.const()
        if c is None:
            c2 = self.const()
            if c2 is None:
                raise ValueError("not linear")
            return o * self
        return Lin({k: v * c for k, v in self.items()}).clean()

    def div(self, o):
        c = o.const()
        if c is None or c == 0:
            raise ValueError("bad divisor")
        return Lin({k: v / c for k, v in self.items()}).clean()


def num(v):
    return Lin({"": F(v)}).clean()


class Parser:
    def __init__(self, s):
        self.s, self.i = s, 0
        self.frac = self.root = False

    def peek(self):
        return self.s[self.i] if self.i < len(self.s) else ""

    def sum(self):
        v = Lin()
        op = "+"
        if self.peek() in "+-":
            op = self.peek()
            self.i += 1
        t = self.product()
        v = v + t if op == "+" else v - t
        while self.peek() in ("+", "-") and self.peek():
            op = self.peek()
            self.i += 1
            t = self.product()
            v = v + t if op == "+" else v - t
        return v

    def starts(self):
        c = self.peek()
        if not c:
            return False
        if c == "k" and self.frac:
            return False
        return c.isdigit() or c in ".(k" or c in LETTERS

    def product(self):
        v = self.power()
        while True:
            c = self.peek()
            if c == "*":
                self.i += 1
                v = v * self.power()
            elif c == "/":
                self.i += 1
                d = self.power()
                while self.starts():
                    d = d * self.power()
                v = v.div(d)
            elif self.starts():
                v = v * self.power()
            else:
                return v

    def power(self):
        v = self.primary()
        if self.i + 1 < len(self.s) and self.s[self.i + 1] == "j" and self.s[self.i] in "234":
            n = int(self.s[self.i])
            self.i += 2
            c = v.const()
            if c is None:
                raise ValueError("power of a letter")
            v = num(c**n)
        return v

    def primary(self):
        c = self.peek()
        if c == "(":
            self.i += 1
            v = self.sum()
            assert self.peek() == ")", self.s
            self.i += 1
            return v
        if c == "k" and not self.frac:
            self.i += 1
            self.frac = True
            den = self.sum()
            assert self.peek() == "k", self.s
            self.i += 1
            nu = self.sum()
            assert self.peek() == "k", self.s
            self.i += 1
            self.frac = False
            return nu.div(den)
        if c in LETTERS and c:
            self.i += 1
            return Lin({c: F(1)})
        d = ""
        while self.i < len(self.s) and (self.s[self.i].isdigit() or self.s[self.i] == "."):
            if d and self.i + 1 < len(self.s) and self.s[self.i + 1] == "j":
                break
            d += self.s[self.i]
            self.i += 1
        assert d, self.s + " at " + str(self.i)
        return num(F(d))


def value(code):
    p = Parser(code)
    v = p.sum()
    assert p.i == len(code), code
    return v


def solve(eq):
    left, right = eq.split("=")
    d = value(left) - value(right)
    letters = [k for k in d if k]
    assert len(letters) == 1, eq
    x = letters[0]
    return x, -d.get("", F(0)) / d[x]


# ---- forms -------------------------------------------------------------------------------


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
        w = Lin({k: c * den for k, c in v.items()})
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


# ---- records -----------------------------------------------------------------------------


class Problem:
    def __init__(self, head_text=None, head_code=None, body_text=None, body_code=None):
        self.head_text, self.head_code = head_text, head_code
        self.body_text, self.body_code = body_text, body_code
        self.answers = []  # (code, damage, remark)

    def right(self, code, remark):
        self.add(code, -1, remark)

    def wrong(self, code, damage, remark):
        self.add(code, damage, remark)

    def add(self, code, damage, remark):
        if any(a[0] == code for a in self.answers):
            return False
        assert "," not in code.replace(",", "", 1), code
        self.answers.append((code, damage, remark))
        return True


def record(p, number, numbers):
    lines = ["# problem %d" % number, "m"]
    if p.head_text:
        lines.append("t" + p.head_text)
    if p.head_code:
        lines.append("g" + p.head_code)
    lines.append("p")
    if p.body_text:
        lines.append("t" + p.body_text)
    if p.body_code:
        lines.append("g" + p.body_code)
    lines.append("a")
    lines.append(",".join(str(n) for n in numbers))
    assert 1 <= len(p.answers) <= 10, p.answers
    for code, dmg, remark in p.answers:
        lines.append("%s,%d,%s" % (code.replace(",", "q", 1), dmg, remark))
    if len(p.answers) < 10:
        lines.append("end")
    return lines
