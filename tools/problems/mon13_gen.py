#!/usr/bin/env python3
"""Writes data/MON13/MON7.DAT .. MON34.DAT, the 上級 (中3) monsters, from the problem lists below.

Each problem is written by hand here: its formula, its right answers and the mistakes a pupil is
likely to make. The script only expands polynomials where that is error-prone by hand, checks every
answer numerically (right answers must be right, known wrong ones must be wrong) and writes CP932
with CR LF. Run from anywhere: python3 tools/problems/mon13_gen.py
"""

import math
import os
import random
import sys
from fractions import Fraction

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "MON13")

# ---------------------------------------------------------------- numeric evaluator of answer code


class Ev:
    """Values of answer code (± gives two), as the game's data checker reads it."""

    def __init__(self, s, env):
        self.s, self.i, self.env = s, 0, env
        self.root = self.frac = False

    def peek(self):
        return self.s[self.i] if self.i < len(self.s) else ""

    @staticmethod
    def comb(a, b, op):
        out = []
        for x in a:
            for y in b:
                if op == "+":
                    out.append(x + y)
                elif op == "-":
                    out.append(x - y)
                elif op == "p":
                    out += [x + y, x - y]
                elif op == "*":
                    out.append(x * y)
                else:
                    out.append(x / y)
        return out

    def sum(self):
        v, op = [0.0], "+"
        if self.peek() in ("+", "-", "p"):
            op = self.peek()
            self.i += 1
        v = self.comb(v, self.product(), op)
        while self.peek() in ("+", "-", "p"):
            op = self.peek()
            self.i += 1
            v = self.comb(v, self.product(), op)
        return v

    def starts(self):
        c = self.peek()
        return c != "" and (c.isdigit() or c in ".(rk" or c in self.env)

    def closing(self):
        return (self.peek() == "r" and self.root) or (self.peek() == "k" and self.frac)

    def product(self):
        v = self.power()
        while True:
            if self.peek() == "*":
                self.i += 1
                v = self.comb(v, self.power(), "*")
            elif self.peek() == "/":
                self.i += 1
                d = self.power()
                while self.starts() and not self.closing():
                    d = self.comb(d, self.power(), "*")
                v = self.comb(v, d, "/")
            elif self.starts() and not self.closing():
                v = self.comb(v, self.power(), "*")
            else:
                return v

    def power(self):
        v = self.primary()
        s = self.s
        if self.i + 1 < len(s) and s[self.i + 1] == "j" and s[self.i] in "234":
            n = int(s[self.i])
            self.i += 2
            v = [x**n for x in v]
        return v

    def expect(self, c):
        if self.peek() != c:
            raise ValueError("expected " + c + " in " + self.s)
        self.i += 1

    def primary(self):
        c = self.peek()
        if c == "(":
            self.i += 1
            v = self.sum()
            self.expect(")")
            return v
        if c == "r" and not self.root:
            self.i += 1
            self.root = True
            v = self.sum()
            self.root = False
            self.expect("r")
            return [math.sqrt(x) for x in v]
        if c == "k" and not self.frac:
            self.i += 1
            self.frac = True
            den = self.sum()
            self.expect("k")
            num = self.sum()
            self.frac = False
            self.expect("k")
            return self.comb(num, den, "/")
        if c != "" and c in self.env:
            self.i += 1
            return [self.env[c]]
        d = ""
        while self.i < len(self.s) and (self.s[self.i].isdigit() or self.s[self.i] == "."):
            if d and self.i + 1 < len(self.s) and self.s[self.i + 1] == "j":
                break
            d += self.s[self.i]
            self.i += 1
        if not d:
            raise ValueError("bad code " + self.s)
        return [float(d)]


def ev(code, env=None):
    e = Ev(code, env or {})
    v = e.sum()
    if e.i != len(code):
        raise ValueError("trailing code in " + code)
    return v


SAMPLES = [{"x": 1.3, "y": -0.7, "a": 2.1, "b": 0.4}, {"x": -2.6, "y": 1.9, "a": -1.2, "b": 3.3},
           {"x": 0.55, "y": 2.4, "a": 0.8, "b": -1.7}]


def same_value(p, q):
    for env in SAMPLES:
        a, b = ev(p, env), ev(q, env)
        if len(a) != 1 or len(b) != 1 or abs(a[0] - b[0]) > 1e-7:
            return False
    return True


def solutions(code):
    """The set of (letter, value) pairs an answer like x=2q3, a=1[x=-4 or 8q9 (for x) names."""
    out = set()
    for line in code.split("["):
        left, right = line.split("=", 1) if "=" in line else ("x", line)
        for piece in right.split("q"):
            for v in ev(piece):
                out.add((left, round(v, 7)))
    return frozenset(out)


# ------------------------------------------------------------------- polynomials for expansions


class Poly(dict):
    """Polynomial over the letters x, y, a, b: {(ex, ey, ea, eb): Fraction}."""

    LETTERS = "xyab"

    @staticmethod
    def const(c):
        p = Poly()
        if c:
            p[(0, 0, 0, 0)] = Fraction(c)
        return p

    @staticmethod
    def letter(ch):
        e = [0, 0, 0, 0]
        e[Poly.LETTERS.index(ch)] = 1
        p = Poly()
        p[tuple(e)] = Fraction(1)
        return p

    def __add__(self, o):
        r = Poly(self)
        for k, v in o.items():
            r[k] = r.get(k, 0) + v
            if r[k] == 0:
                del r[k]
        return r

    def __neg__(self):
        return Poly({k: -v for k, v in self.items()})

    def __sub__(self, o):
        return self + (-o)

    def __mul__(self, o):
        r = Poly()
        for k1, v1 in self.items():
            for k2, v2 in o.items():
                r = r + Poly({tuple(a + b for a, b in zip(k1, k2)): v1 * v2})
        return r


class PolyParser(Ev):
    """Reads answer code without roots into a Poly (fractions only with a number below)."""

    def __init__(self, s):
        super().__init__(s, {})

    def sum(self):
        v, op = Poly(), "+"
        if self.peek() in ("+", "-"):
            op = self.peek()
            self.i += 1
        t = self.product()
        v = v + t if op == "+" else v - t
        while self.peek() in ("+", "-"):
            op = self.peek()
            self.i += 1
            t = self.product()
            v = v + t if op == "+" else v - t
        return v

    def starts(self):
        c = self.peek()
        return c != "" and (c.isdigit() or c in ".(k" or c in Poly.LETTERS)

    def product(self):
        v = self.power()
        while True:
            if self.peek() == "*":
                self.i += 1
                v = v * self.power()
            elif self.starts() and not self.closing():
                v = v * self.power()
            else:
                return v

    def power(self):
        v = self.primary()
        s = self.s
        if self.i + 1 < len(s) and s[self.i + 1] == "j" and s[self.i] in "234":
            n = int(s[self.i])
            self.i += 2
            r = Poly.const(1)
            for _ in range(n):
                r = r * v
            v = r
        return v

    def primary(self):
        c = self.peek()
        if c == "(":
            self.i += 1
            v = self.sum()
            self.expect(")")
            return v
        if c == "k" and not self.frac:
            self.i += 1
            self.frac = True
            den = self.sum()
            self.expect("k")
            num = self.sum()
            self.frac = False
            self.expect("k")
            (d,) = den.values()
            return num * Poly.const(1 / d)
        if c in Poly.LETTERS and c:
            self.i += 1
            return Poly.letter(c)
        d = ""
        while self.i < len(self.s) and (self.s[self.i].isdigit() or self.s[self.i] == "."):
            if d and self.i + 1 < len(self.s) and self.s[self.i + 1] == "j":
                break
            d += self.s[self.i]
            self.i += 1
        return Poly.const(Fraction(d))


def poly(code):
    p = PolyParser(code)
    v = p.sum()
    assert p.i == len(code), code
    return v


def coef_code(c):
    c = abs(c)
    if c.denominator == 1:
        return str(c.numerator)
    return "k%dk%dk" % (c.denominator, c.numerator)


def render(p):
    """Descending degree, then by the letters in the order x, y, a, b."""
    keys = sorted(p, key=lambda k: (-sum(k), [-e for e in k]))
    out = ""
    for k in keys:
        c = p[k]
        mono = "".join(ch + ("" if e == 1 else "%dj" % e) for ch, e in zip(Poly.LETTERS, k) if e)
        body = coef_code(c) if (abs(c) != 1 or not mono) else ""
        sign = "-" if c < 0 else ("+" if out else "")
        out += sign + body + mono
    return out or "0"


def expand(code):
    return render(poly(code))


def without_degree(code, degree, letters=None):
    """The expansion with the terms of one degree dropped (the forgotten middle term)."""
    p = poly(code)
    return render(Poly({k: v for k, v in p.items() if sum(k) != degree}))


def flip_degree(code, degree):
    """The expansion with the sign of the terms of one degree turned (a sign slip)."""
    p = poly(code)
    return render(Poly({k: (-v if sum(k) == degree else v) for k, v in p.items()}))


def mixed_sign(code):
    """The expansion with the sign of every term holding two letters turned."""
    p = poly(code)
    return render(Poly({k: (-v if sum(1 for e in k if e) == 2 else v) for k, v in p.items()}))


# ------------------------------------------------------------------------------ the monsters

PRAISE = [
    "正解！やるじゃないか。", "お見事！", "その通りだ。まいった！", "正解だ。よく考えたな。",
    "くやしいが正解だ！", "うむ、正しい。", "見事に解かれてしまった…。", "正解！計算が正確だな。",
    "ぐぬぬ、正解だ。", "すばらしい！その通り。",
]
ORDER_OK = ["正解！順番はどちらでもよい。", "正解！並べ方がちがっても同じだ。", "正解！それでもよい。"]


class Monster:
    def __init__(self, number, title, limits, problems):
        self.number, self.title, self.limits, self.problems = number, title, limits, problems


def P(head, body, rights, wrongs, kind, check=None):
    """One problem: head text, body formula (or None), right answers, (wrong, remark) pairs.

    kind says how the answers are checked: "value" (equal expressions), "solve" (solutions of the
    body), "text" (a story problem: check holds the equation and the condition on its solutions).
    """
    return dict(head=head, body=body, rights=rights, wrongs=wrongs, kind=kind, check=check)


def E(body, wrongs, head="次の式を展開しなさい。", alts=()):
    """An expansion: the right answer is computed."""
    right = expand(body)
    return P(head, body, [right] + list(alts), wrongs, "value")


def F(answer, wrongs, body=None, head="次の式を因数分解しなさい。", alts=()):
    """A factorisation: the problem is the expansion of the answer unless given."""
    return P(head, body or expand(answer), [answer] + list(alts), wrongs, "value")


def C(body, rights, wrongs, head="次の計算をしなさい。"):
    return P(head, body, rights, wrongs, "value")


def S(body, rights, wrongs, head="次の二次方程式を解きなさい。"):
    return P(head, body, rights, wrongs, "solve")


def two(a, b):
    """Both orders of two solutions."""
    return ["x=%sq%s" % (a, b), "x=%sq%s" % (b, a)]


def pm(v):
    """x=±v and the two spellings with a comma."""
    return ["x=p%s" % v, "x=%sq-%s" % (v, v), "x=-%sq%s" % (v, v)]


def load_monsters():
    from mon13_problems import MONSTERS  # noqa: E402  (the lists live beside this file)
    return MONSTERS


# ------------------------------------------------------------------------------- checks, writing


def columns(code):
    """Columns an answer takes on the keypad's line (a fraction takes its wider part)."""
    n, i = 0, 0
    while i < len(code):
        c = code[i]
        if c == "k":
            j = code.index("k", i + 1)
            k = code.index("k", j + 1)
            n += max(columns(code[i + 1:j]), columns(code[j + 1:k]))
            i = k + 1
            continue
        if c not in "j[":
            n += 1
        if c == "r":
            # the closing r takes no column
            j = code.index("r", i + 1)
            n += columns(code[i + 1:j])
            i = j + 1
            continue
        i += 1
    return n


def check(m, k, pr):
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
        from mon13_problems import UNFINISHED
        for w, remark in pr["wrongs"]:
            if remark not in UNFINISHED:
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
            (a,), (b,) = ev(left, env), ev(right, env)
            assert abs(a - b) < 1e-5, where + ": a solution does not satisfy the equation"
        from mon13_problems import UNFINISHED
        for w, remark in pr["wrongs"]:
            if remark not in UNFINISHED:
                assert solutions(w) != want, where + ": " + w + " is right after all"
    else:  # a story: check = (equation code in x, condition on a solution)
        eq, ok = pr["check"]
        left, right = eq.split("=")
        want = solutions(rights[0])
        for r in rights:
            assert solutions(r) == want, where + ": " + r
        # a pair of numbers is named by the smaller one
        v = min(v for _, v in want)
        (a,), (b,) = ev(left, {"x": v}), ev(right, {"x": v})
        assert abs(a - b) < 1e-5 and ok(v), where + ": the answer does not fit the story"
        for w in wrongs:
            assert solutions(w) != want, where + ": " + w + " is right after all"


def rewards(n):
    """time limit, damage, experience, gold for monster n (the level curve of LEVEL.DAT)."""
    exp = round(0.1 * n * n + 1.4 * n + 1)
    gold = round(exp * 1.25)
    damage = round(0.5 + 0.8 * n)
    return exp, gold, damage


FAILURES = []


def write_monster(m):
    exp, gold, damage = rewards(m.number)
    known = damage + max(1, damage // 5)
    rng = random.Random(m.number)
    lines = ["# monster %d: %s" % (m.number, m.title)]
    for k, pr in enumerate(m.problems, 1):
        try:
            check(m, k, pr)
        except AssertionError as err:
            FAILURES.append(str(err))
        t = m.limits[k - 1] if isinstance(m.limits, list) else m.limits
        e, g, d, kd = exp, gold, damage, known
        if pr.get("final"):
            e, g = round(exp * 1.5), round(gold * 1.5)
        lines += ["# problem %d" % k, "m", "t" + pr["head"], "p"]
        if pr["body"] is not None and pr["kind"] != "text":
            lines.append("g" + pr["body"].replace(",", "q"))
        else:
            lines.append("t" + pr["body_text"])
        lines += ["a", "%d,%d,%d,%d" % (t, d, e, g)]
        praise = pr.get("praise") or rng.choice(PRAISE)
        for i, r in enumerate(pr["rights"]):
            remark = praise if i == 0 else (pr.get("praise2") or rng.choice(ORDER_OK))
            lines.append("%s,-1,%s" % (r, remark))
        for w, remark in pr["wrongs"]:
            lines.append("%s,%d,%s" % (w, kd, remark))
        lines.append("end")
    assert len(m.problems) == 10, "MON%d has %d problems" % (m.number, len(m.problems))
    text = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(OUT, "MON%d.DAT" % m.number), "wb") as f:
        f.write(text.encode("cp932"))


def main():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    for m in load_monsters():
        write_monster(m)
    if FAILURES:
        sys.exit("\n".join(FAILURES))
    print("wrote MON7..MON34 into", OUT)


if __name__ == "__main__":
    main()
