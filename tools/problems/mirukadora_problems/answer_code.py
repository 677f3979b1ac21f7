"""Answer code, the text a pupil types on the keypad, read the way the battle reads it.

    k den k num k   a fraction                 r ... r     a square root
    2j 3j 4j        raise what stands before   p           plus or minus
    x y a b c       letters                    /           divides by the whole monomial after it

The code is read once into a small tree and folded into exact polynomials, to expand the problems
the generators write; and its width in the answer box is measured. Whether an answer is right is
never weighed here: the game's checker does that (see proof.py).
"""

from fractions import Fraction

LETTERS = "xyabc"


class CodeError(ValueError):
    """A code that is no answer the keypad can build."""


# ---------------------------------------------------------------- reading


class _Reader:
    def __init__(self, code):
        self.s, self.i = code, 0
        self.root_open = self.frac_open = False

    def peek(self):
        return self.s[self.i] if self.i < len(self.s) else ""

    def expect(self, c):
        if self.peek() != c:
            raise CodeError("expected %s at %d in %s" % (c, self.i, self.s))
        self.i += 1

    def sum(self):
        terms = []
        op = "+"
        if self.peek() in ("+", "-", "p"):
            op = self.peek()
            self.i += 1
        terms.append((op, self.product()))
        while self.peek() in ("+", "-", "p"):
            op = self.peek()
            self.i += 1
            terms.append((op, self.product()))
        return ("sum", terms)

    def starts_factor(self):
        c = self.peek()
        return c != "" and (c.isdigit() or c in ".(rk" or c in LETTERS)

    def closing(self):
        """A root or fraction mark that closes what is open."""
        return (self.peek() == "r" and self.root_open) or (self.peek() == "k" and self.frac_open)

    def product(self):
        v = self.power()
        while True:
            if self.peek() == "*":
                self.i += 1
                v = ("mul", v, self.power())
            elif self.peek() == "/":
                # As at school, the obelus divides by the whole monomial after it: 6a2jb/3ab is 2a.
                self.i += 1
                d = self.power()
                while self.starts_factor() and not self.closing():
                    d = ("mul", d, self.power())
                v = ("div", v, d)
            elif self.starts_factor() and not self.closing():
                v = ("mul", v, self.power())
            else:
                return v

    def power(self):
        v = self.primary()
        s = self.s
        if self.i + 1 < len(s) and s[self.i + 1] == "j" and s[self.i] in "234":
            v = ("pow", v, int(s[self.i]))
            self.i += 2
        return v

    def primary(self):
        c = self.peek()
        if c == "(":
            self.i += 1
            v = self.sum()
            self.expect(")")
            return v
        if c == "r" and not self.root_open:
            self.i += 1
            self.root_open = True
            v = self.sum()
            self.root_open = False
            self.expect("r")
            return ("root", v)
        if c == "k" and not self.frac_open:
            self.i += 1
            self.frac_open = True
            den = self.sum()
            self.expect("k")
            num = self.sum()
            self.frac_open = False
            self.expect("k")
            return ("frac", num, den)
        if c != "" and c in LETTERS:
            self.i += 1
            return ("letter", c)
        digits = ""
        while self.i < len(self.s) and (self.s[self.i].isdigit() or self.s[self.i] == "."):
            # A digit followed by j raises what stands before it.
            if digits and self.i + 1 < len(self.s) and self.s[self.i + 1] == "j":
                break
            digits += self.s[self.i]
            self.i += 1
        if not digits:
            raise CodeError("no number at %d in %s" % (self.i, self.s))
        return ("number", digits)


def parse(code):
    """The tree of an expression in answer code (no relation, one line)."""
    r = _Reader(code)
    tree = r.sum()
    if r.i != len(code):
        raise CodeError("trailing code at %d in %s" % (r.i, code))
    return tree


def fold(tree, arithmetic):
    """The value of a tree in the given arithmetic."""
    kind = tree[0]
    if kind == "sum":
        v = arithmetic.zero()
        for op, t in tree[1]:
            v = arithmetic.combine(v, fold(t, arithmetic), op)
        return v
    if kind == "number":
        return arithmetic.number(tree[1])
    if kind == "letter":
        return arithmetic.letter(tree[1])
    if kind == "pow":
        return arithmetic.power(fold(tree[1], arithmetic), tree[2])
    if kind == "root":
        return arithmetic.root(fold(tree[1], arithmetic))
    if kind == "frac":
        return arithmetic.combine(fold(tree[1], arithmetic), fold(tree[2], arithmetic), "/")
    op = "*" if kind == "mul" else "/"
    return arithmetic.combine(fold(tree[1], arithmetic), fold(tree[2], arithmetic), op)


# ---------------------------------------------------------------- exact polynomials


class Polynomial(dict):
    """A polynomial over the letters with exact coefficients: {(ex, ey, ea, eb, ec): Fraction}."""

    @staticmethod
    def const(c):
        p = Polynomial()
        if c:
            p[(0,) * len(LETTERS)] = Fraction(c)
        return p

    @staticmethod
    def letter(ch):
        e = [0] * len(LETTERS)
        e[LETTERS.index(ch)] = 1
        return Polynomial({tuple(e): Fraction(1)})

    def constant(self):
        """The value when no letter is left, else None."""
        if any(any(k) for k in self):
            return None
        return self.get((0,) * len(LETTERS), Fraction(0))

    def __add__(self, o):
        r = Polynomial(self)
        for k, v in o.items():
            r[k] = r.get(k, 0) + v
            if r[k] == 0:
                del r[k]
        return r

    def __neg__(self):
        return Polynomial({k: -v for k, v in self.items()})

    def __sub__(self, o):
        return self + (-o)

    def __mul__(self, o):
        r = Polynomial()
        for k1, v1 in self.items():
            for k2, v2 in o.items():
                r = r + Polynomial({tuple(a + b for a, b in zip(k1, k2)): v1 * v2})
        return r


class _Exact:
    @staticmethod
    def zero():
        return Polynomial()

    @staticmethod
    def number(text):
        return Polynomial.const(Fraction(text))

    @staticmethod
    def letter(c):
        return Polynomial.letter(c)

    @staticmethod
    def power(v, n):
        r = Polynomial.const(1)
        for _ in range(n):
            r = r * v
        return r

    @staticmethod
    def root(v):
        raise CodeError("a root has no exact polynomial value")

    @staticmethod
    def combine(a, b, op):
        if op == "+":
            return a + b
        if op == "-":
            return a - b
        if op == "*":
            return a * b
        if op == "/":
            d = b.constant()
            if d is None or d == 0:
                raise CodeError("a polynomial is divided only by a number other than 0")
            return a * Polynomial.const(1 / d)
        raise CodeError("± has no single exact value")


def exact(code):
    """The exact polynomial code stands for (no roots, no ±, dividing only by numbers)."""
    return fold(parse(code), _Exact())


# ---------------------------------------------------------------- the width in the answer box


def columns(code, fraction_margin=0):
    """Columns the widest line of code takes: a fraction takes its wider part (and the margin
    given), a root its sign and its inside, a raised digit one column and its j none."""
    widest = 0
    for line in code.split("["):
        n, i = 0, 0
        while i < len(line):
            c = line[i]
            if c == "k":
                j = line.index("k", i + 1)
                k = line.index("k", j + 1)
                n += max(columns(line[i + 1:j], fraction_margin),
                         columns(line[j + 1:k], fraction_margin)) + fraction_margin
                i = k + 1
                continue
            if c == "r":
                j = line.index("r", i + 1)
                n += 1 + columns(line[i + 1:j], fraction_margin)
                i = j + 1
                continue
            if c != "j":
                n += 1
            i += 1
        widest = max(widest, n)
    return widest
