"""Builders of the 上級 problems: each problem is a dict with its head, its formula, the right answers
and the expected mistakes with the monster's remark; a story also holds the model its answers are
proved against, since the checker cannot read it from the wording."""

from .answer_code import LETTERS, exact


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
        mono = "".join(ch + ("" if e == 1 else "%dj" % e) for ch, e in zip(LETTERS, k) if e)
        body = coef_code(c) if (abs(c) != 1 or not mono) else ""
        sign = "-" if c < 0 else ("+" if out else "")
        out += sign + body + mono
    return out or "0"


def expand(code):
    return render(exact(code))


# ------------------------------------------------------------------------------ the monsters

PRAISE = [
    "正解！やるじゃないか。", "お見事！", "その通りだ。まいった！", "正解だ。よく考えたな。",
    "くやしいが正解だ！", "うむ、正しい。", "見事に解かれてしまった…。", "正解！計算が正確だな。",
    "ぐぬぬ、正解だ。", "すばらしい！その通り。",
]
ORDER_OK = ["正解！順番はどちらでもよい。", "正解！並べ方がちがっても同じだ。", "正解！それでもよい。"]


class Monster:
    def __init__(self, number, title, problems):
        self.number, self.title, self.problems = number, title, problems


def P(head, body, rights, wrongs, kind, model=None):
    """One problem: head text, body formula (or None), right answers, (wrong, remark) pairs.

    kind says what is asked: "value" (an expression), "solve" (the solutions of the body), "at"
    (the value at named letters), all read by the checker from the wording, or "text" and "given"
    (told in words), which the checker proves against their model line ("solve x(x+4)=60 if x>0",
    "value r20r").
    """
    return dict(head=head, body=body, rights=rights, wrongs=wrongs, kind=kind, model=model)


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
