"""Answer code, the text a pupil types on the keypad: the generators never read it themselves. The
game's checker reads it, with the reader the battle uses, in the process a run keeps open
(proof.Weigher, handed here by use()), so that a new answer form is added in the game alone. What
the generators ask of a code:

    exact(code)     the exact polynomial it stands for, to expand the problems they write
    columns(code)   the columns its widest line takes in the answer box

Whether an answer is right is weighed by the checker too (see proof.py)."""

from fractions import Fraction

LETTERS = "xyabc"


class CodeError(ValueError):
    """A code that is no answer the keypad can build, or that has no value asked of it."""


_checker = None


def use(checker):
    """Sends the questions of this run to checker (a proof.Weigher)."""
    global _checker
    _checker = checker


def _answer(query, code, heading):
    if _checker is None:
        raise RuntimeError("no checker to read the answer code %s: answer_code.use() first" % code)
    answer = _checker.ask(query, code)
    if not answer.startswith(heading):
        raise CodeError("the checker gives no %s of %s: %s" % (query, code, answer))
    return answer[len(heading):]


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


def exact(code):
    """The exact polynomial code stands for (no roots, no ±, dividing only by numbers)."""
    p = Polynomial()
    for term in _answer("polynomial", code, "polynomial:").split():
        coefficient, powers = term.split("@")
        p[tuple(int(e) for e in powers.split(","))] = Fraction(coefficient)
    return p


def columns(code):
    """Columns the widest line of code takes in the answer box: a fraction its wider part and one
    column beside it, a root its sign and its inside, a raised digit one column."""
    return int(_answer("columns", code, "columns: "))
