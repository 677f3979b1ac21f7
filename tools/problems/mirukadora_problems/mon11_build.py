"""Problem builders for the 初級 sets: each works out the right answers, their equal forms and the
answers of the typical mistakes it is given."""

import math
import re

from .mon11_forms import F, constant, decimal, fnum, lin_forms, linear, solve
from .mon11_slips import number_slips
from .records import Record
from .rewards import reward


class Problem:
    def __init__(self, head_text=None, head_code=None, body_text=None, body_code=None):
        self.head_text, self.head_code = head_text, head_code
        self.body_text, self.body_code = body_text, body_code
        self.answers = []  # (code, damage, remark)
        self.model = None  # what a problem told in words asks, for the checker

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

    def record(self):
        def parts(text, code):
            return ([("t", text)] if text else []) + ([("g", code)] if code else [])

        return Record(parts(self.head_text, self.head_code), parts(self.body_text, self.body_code),
                      tuple(self.nums), list(self.answers), self.model)


RIGHT = [
    "正解！やるじゃないか。", "お見事！", "その通りだ。まいった！", "正解だ。よく考えたな。",
    "くっ、正解だ……。", "なかなかやるな！", "ぐぬぬ、その通りだ。", "見事な計算だ！",
    "うむ、正しい。", "やられた！正解だ。", "ふむ、おまえの勝ちだ。", "正解！腕を上げたな。",
]

class Monster:
    def __init__(self, n, title):
        self.n, self.title, self.problems = n, title, []
        self.final = False
        self.pay(reward("MON11", n))

    def pay(self, r):
        self.nums = list(r.numbers())
        self.known = r.mistake_damage

    def finals(self):
        """The problems from here on are the last master's five last problems."""
        self.final = True
        self.pay(reward("MON11", self.n, final=True))

    def rightRemark(self):
        return RIGHT[(self.n * 7 + len(self.problems)) % len(RIGHT)]

    def push(self, p, nums=None):
        p.nums = nums or self.nums
        self.problems.append(p)
        return p


M = {}


def monster(n, title):
    M[n] = Monster(n, title)
    return M[n]


def eqcode(letter, v, minus_inside=False, dec=False):
    if dec and F(v).denominator != 1 and decimal(v):
        return "%s=%s" % (letter, decimal(v))
    return "%s=%s" % (letter, fnum(v, minus_inside))


def mistake(m, p, forms_of, wrongs):
    """The foreseen mistakes: a mistaken expression or equation is worked out to the answer it
    gives, "=code" is the answer itself. Whether it is really wrong is the checker's to prove."""
    for w, remark in wrongs:
        code = w[1:] if w.startswith("=") else forms_of(w)
        if code in [a[0] for a in p.answers]:
            raise SystemExit("mistake equals a right answer: %s in MON%d" % (code, m.n))
        p.wrong(code, m.known, remark)


def num_forms(v, plus=True, dec=False):
    v = F(v)
    out = []
    if dec and decimal(v) and v.denominator != 1:
        out.append(decimal(v))
    out.append(fnum(v))
    if v < 0 and v.denominator != 1:
        out.append(fnum(v, True))
    if not dec and decimal(v) and v.denominator != 1:
        out.append(decimal(v))
    if plus and v > 0:
        out.append("+" + out[0])
    return out


def calc(m, code, wrongs=(), head="次の計算をしなさい。", dec=False, plus=True, sign=True):
    p = Problem(head_text=head, body_code=code)
    v = constant(code)
    forms = num_forms(v, plus, dec)
    p.right(forms[0], m.rightRemark())
    for f in forms[1:]:
        if f.startswith("+"):
            p.right(f, "正解！+の符号はつけなくてもいいぞ。")
        elif "k" in f and "k-" in f:
            p.right(f, "正解！-は分数の前に書くのがふつうだ。")
        elif "." in f:
            p.right(f, "正解！小数でも答えられたな。")
        else:
            p.right(f, "正解！分数でも答えられたな。")

    def form(w):
        return fnum(constant(w)) if not (dec and decimal(constant(w))) else decimal(constant(w))

    mistake(m, p, form, wrongs)
    remark = sign_slip(code, v) if sign and v != 0 else None
    for w, why in chain_slips(code, v) + number_slips(code, constant):
        if sum(1 for a in p.answers if a[1] != -1) >= 2:
            break
        try:
            slip = constant(w.lstrip("="))
        except ZeroDivisionError:
            continue
        if slip != v and slip != 0 and slip.denominator <= 100 and abs(slip) < 10000:
            p.add(form(w.lstrip("=")), m.known, why)
    if remark and fnum(-v) not in [a[0] for a in p.answers]:
        p.wrong(fnum(-v) if not dec or not decimal(-v) else decimal(-v), m.known, remark)
    return m.push(p)


def chain_slips(code, v):
    """The slip of a chain of additions and subtractions: what follows a minus sign taken away
    as a whole ("7-3+2" worked as 7-(3+2))."""
    plain = re.sub(r"k[0-9]+k-?[0-9]+k", lambda f: "N" * len(f.group(0)), code)
    if any(ch in code for ch in "*/j") or "(" in re.sub(r"\([+-]?[0-9.N]+\)", "", plain):
        return []
    binary = [i for i, ch in enumerate(plain) if ch in "+-" and i > 0 and (plain[i - 1].isdigit() or plain[i - 1] in "N.)")]
    out = []
    for n, i in enumerate(binary[:-1]):
        if plain[i] == "-":
            w = code[:i + 1] + "(" + code[i + 1:] + ")"
            if constant(w) != F(v):
                out.append((w, "-のあとの項までまとめてひいてはいけない。左から順に計算しよう。"))
            break
    return out


def sign_slip(code, v):
    """The remark to the answer of the wrong sign where that is a slip of its own: the sign of a
    product or quotient from the number of negative factors, or the sum of two numbers of
    different signs given the sign of the smaller. Elsewhere a turned sign is no slip a pupil
    makes, and None is returned."""
    if "j" in code:
        return None
    fractions = re.findall(r"k[0-9]+k-?[0-9]+k", code)
    plain = re.sub(r"k[0-9]+k-?[0-9]+k", "N", code)
    binary = [i for i, ch in enumerate(plain) if ch in "+-" and i > 0 and (plain[i - 1].isdigit() or plain[i - 1] in ")N")]
    if not binary:
        negatives = plain.count("-") + sum(f.count("-") for f in fractions)
        if negatives == 0 or (negatives % 2 == 1) != (v < 0):
            return None
        return "負の数が%d個あるから、答えの符号は%sになるぞ。" % (negatives, "-" if v < 0 else "+")
    if len(binary) == 1 and not any(ch in plain for ch in "*/"):
        # The place in code of the one binary sign: the fractions before it are as long as before.
        i = binary[0] + sum(len(f) - 1 for f in fractions[:plain[:binary[0]].count("N")])
        first = constant(code[:i])
        second = F(v) - first
        if first * second < 0:
            return "符号のちがう2数の和は、絶対値の大きい方の符号になるぞ。"
    return None


def expr(m, code, wrongs=(), head="次の式を計算しなさい。", order=None, forms=None):
    p = Problem(head_text=head, body_code=code)
    v = linear(code)
    fs = forms or lin_forms(v, order)
    p.right(fs[0], m.rightRemark())
    for f in fs[1:5]:
        p.right(f, "正解！同じ式だ。")
    mistake(m, p, lambda w: lin_forms(linear(w), order)[0], wrongs)
    return m.push(p)


def eq(m, code, wrongs=(), head="次の方程式を解きなさい。", dec=False, sign=True):
    p = Problem(head_text=head, body_code=code)
    x, v = solve(code)
    p.right(eqcode(x, v, dec=dec), m.rightRemark())
    if F(v).denominator != 1:
        if v < 0:
            p.right(eqcode(x, v, True), "正解！-は分数の前に書くのがふつうだ。")
        if decimal(v):
            p.right(eqcode(x, v, dec=not dec), "正解！" + ("分数" if dec else "小数") + "でも答えられたな。")

    def form(w):
        return eqcode(*solve(w), dec=dec)

    mistake(m, p, form, wrongs)
    if sign:
        for w, remark in moving_slips(code, x, v):
            p.add(eqcode(x, w, dec=dec), m.known, remark)
        for w, remark in last_step_slips(code, x, v):
            if sum(1 for a in p.answers if a[1] != -1) >= 2:
                break
            p.add(eqcode(x, w, dec=dec), m.known, remark)
    return m.push(p)


def signed(c, letter=""):
    """A term as the pupil sees it moved: +5, -3x."""
    c = F(c)
    mag = "" if letter and abs(c) == 1 else str(abs(c).numerator)
    return ("+" if c > 0 else "-") + mag + letter


def moving_slips(code, x, v):
    """The solutions of an equation with one term moved across without its sign turned: the
    number of the left side, or the letter's term of the right side. A term is named in the
    remark where the equation shows it as it is (no brackets, no fractions)."""
    left, right = code.split("=")
    lhs, rhs = linear(left), linear(right)
    a, b = lhs.get(x, F(0)), lhs.get("", F(0))
    c, d = rhs.get(x, F(0)), rhs.get("", F(0))
    plain = not any(ch in code for ch in "(k.")
    out = []
    if b and a != c:
        w = (d + b) / (a - c)
        out.append((w, "左辺の%sを移項すると%sになるぞ。" % (signed(b), signed(-b)) if plain and b.denominator == 1
                    else "数の項を移項すると符号が変わるぞ。"))
    if c and a + c:
        w = (d - b) / (a + c)
        out.append((w, "右辺の%sを移項すると%sになるぞ。" % (signed(c, x), signed(-c, x))
                    if plain and c.denominator == 1 else "%sの項を移項すると符号が変わるぞ。" % x))
    return [(w, r) for w, r in out if w != v and w.denominator <= 10]


def collected(code, x):
    """The equation with its letter's terms on the left and its numbers on the right, ax = r, in
    whole numbers (both sides multiplied to clear fractions and decimals)."""
    left, right = code.split("=")
    lhs, rhs = linear(left), linear(right)
    a = lhs.get(x, F(0)) - rhs.get(x, F(0))
    r = rhs.get("", F(0)) - lhs.get("", F(0))
    scale = a.denominator * r.denominator // math.gcd(a.denominator, r.denominator)
    return a * scale, r * scale


def shown_term(a, x):
    return ("-" if a < 0 else "") + ("" if abs(a) == 1 else str(abs(a.numerator))) + x


def last_step_slips(code, x, v):
    """The slips of the last step, ax = r, where the terms are moved already: both terms moved
    across without their signs turned, the sign of the quotient of negative numbers, and the
    division turned round (a÷r for r÷a)."""
    left, right = code.split("=")
    lhs, rhs = linear(left), linear(right)
    a, b = lhs.get(x, F(0)), lhs.get("", F(0))
    c, d = rhs.get(x, F(0)), rhs.get("", F(0))
    out = []
    if b and c and a + c:
        plain = not any(ch in code for ch in "(k.") and b.denominator == 1 and c.denominator == 1
        out.append(((d + b) / (a + c),
                    "左辺の%sも右辺の%sも、移項すると符号が変わるぞ。" % (signed(b), signed(c, x)) if plain
                    else "数の項も%sの項も、移項すると符号が変わるぞ。" % x))
    ca, cr = collected(code, x)
    if ca and cr and (ca < 0 or cr < 0):
        lead = "%s=%sの両辺を%sでわると、%s=%sだ。" % (shown_term(ca, x), cr, ca, x, spoken(v))
        out.append((-v, lead + ("負の数どうしの商は正になるぞ。" if ca < 0 and cr < 0
                                else "符号のちがう数の商は負になるぞ。")))
    if ca and cr and abs(ca) != 1 and ca / cr != v:
        out.append((ca / cr, "%s=%sだから、%sは%s÷%sだ。%s÷%sではないぞ。"
                    % (shown_term(ca, x), cr, x, put(cr), put(ca), put(ca), put(cr))))
    return [(w, r) for w, r in out if w != v and w.denominator <= 10]


def text(m, head, body, rights, wrongs, right_remarks=None, model=None):
    """A problem told in words: rights and wrongs are answer codes worked out by the caller, and
    model is what the checker proves them against ("solve 80x+120=680", "value y=(-3)x")."""
    p = Problem(head_text=head, body_text=body)
    p.model = model
    for i, r in enumerate(rights):
        p.right(r, m.rightRemark() if i == 0 else (right_remarks or {}).get(r, "正解！同じ意味だ。"))
    for w, remark in wrongs:
        if not p.add(w, m.known, remark):
            raise SystemExit("mistake equals an answer: %s in MON%d" % (w, m.n))
    return m.push(p, list(reward("MON11", m.n, words=True, final=m.final).numbers()))


def y_forms(a, letter="x"):
    """y = a x in the forms a pupil types."""
    a = F(a)
    if a.denominator == 1:
        return ["y=" + lin_forms({letter: a})[0]]
    s = "-" if a < 0 else ""
    n, d = abs(a.numerator), a.denominator
    f = ["y=%sk%dk%dk%s" % (s, d, n, letter), "y=%sk%dk%s%sk" % (s, d, "" if n == 1 else n, letter)]
    if a < 0:
        f.append("y=k%dk-%d%sk" % (d, n, letter) if n != 1 else "y=k%dk-%sk" % (d, letter))
    return f


def inv_forms(a):
    a = F(a)
    assert a.denominator == 1
    if a < 0:
        return ["y=-kxk%dk" % -a, "y=kxk%dk" % a]
    return ["y=kxk%dk" % a]


def also(wrongs, rights, code, remark):
    """One more foreseen mistake, unless it is listed already or is a right answer."""
    if code not in rights and code not in [w for w, _ in wrongs]:
        wrongs.append((code, remark))


def spoken(value):
    """A number as a sentence writes it: a fraction is read denominator first ("-3/4" as
    "-4分の3"), since a slash belongs to answer code, not to a text."""
    text = str(value)
    if "/" not in text:
        return text
    sign = "-" if text.startswith("-") else ""
    num, den = text.lstrip("-").split("/")
    return "%s%s分の%s" % (sign, den, num)


def proportional(m, x0, y0, ask=None, head=None, wrong_extra=()):
    """y is proportional to x through (x0, y0); ask None: the formula, ('x', v): y at x, ('y', v): x at y."""
    a = F(y0) / F(x0)
    head = head or "yはxに比例し、x=%sのときy=%sです。" % (spoken(x0), spoken(y0))
    wrongs = list(wrong_extra)
    if ask is None:
        rights = y_forms(a)
        if F(x0) / F(y0) != a:
            wrongs.append((y_forms(F(x0) / F(y0))[0], "比例定数aは、y÷xで求めよう。"))
        if (F(x0) * F(y0)).denominator == 1:
            wrongs.append(("y=kxk%sk" % fnum(F(x0) * F(y0)), "比例はy=axの形だ。y=a/xは反比例だぞ。"))
        if len(wrongs) < 2:
            also(wrongs, rights, y_forms(-a)[0], sign_of("比例定数はy÷x", y0, "÷", x0))
        return text(m, head, "yをxの式で表しなさい。", rights, wrongs,
                    model="value y=(%s)x" % fnum(a))
    k, v = ask
    if k == "x":
        y = a * F(v)
        rights = ["y=" + fnum(y), fnum(y)]
        if F(x0) / F(y0) != a:
            also(wrongs, rights, "y=" + fnum(F(x0) / F(y0) * F(v)), "比例定数aはy÷xだ。x÷yではないぞ。")
        also(wrongs, rights, "y=" + fnum(F(v) / a), "y=axだ。xを比例定数でわるのではなく、かけよう。")
        if len(wrongs) < 2 and -y != y:
            also(wrongs, rights, "y=" + fnum(-y), sign_of("y=ax", a, "×", v))
        return text(m, head, "x=%sのときのyの値を求めなさい。" % v, rights, wrongs,
                    {fnum(y): "正解！y=をつけるともっといいぞ。"},
                    model="solve y=(%s)(%s)" % (fnum(a), fnum(F(v))))
    x = F(v) / a
    rights = ["x=" + fnum(x), fnum(x)]
    also(wrongs, rights, "x=" + fnum(F(v) * a), "xはy÷aで求めよう。yにaをかけてはいけない。")
    if F(v) != 0 and a / F(v) != x:
        also(wrongs, rights, "x=" + fnum(a / F(v)), "xはy÷aだ。わる順を逆にしてa÷yとしてはいけない。")
    if len(wrongs) < 2 and -x != x:
        also(wrongs, rights, "x=" + fnum(-x), sign_of("x=y÷a", v, "÷", a))
    return text(m, head, "y=%sのときのxの値を求めなさい。" % v, rights, wrongs,
                {fnum(x): "正解！x=をつけるともっといいぞ。"},
                model="solve (%s)=(%s)x" % (fnum(F(v)), fnum(a)))


def put(value):
    """A number as a remark writes it in a calculation: a negative one in brackets."""
    return "(%s)" % spoken(value) if F(value) < 0 else spoken(value)


def sign_of(lead, p, op, q):
    """The remark to a proportion's answer of the wrong sign: the sign of the product or quotient
    it is worked out from ("y=ax=(-3)×4") went wrong."""
    work = "%s%s%s" % (put(p), op, put(q))
    word = "積" if op == "×" else "商"
    if (F(p) < 0) != (F(q) < 0):
        return "%s=%sだ。符号のちがう数の%sは負になるぞ。" % (lead, work, word)
    if F(p) < 0:
        return "%s=%sだ。負の数どうしの%sは正になるぞ。" % (lead, work, word)
    return "%s=%sだ。正の数どうしの%sは正だ。" % (lead, work, word)


def inverse(m, x0, y0, ask=None, head=None, wrong_extra=()):
    a = F(x0) * F(y0)
    head = head or "yはxに反比例し、x=%sのときy=%sです。" % (spoken(x0), spoken(y0))
    wrongs = list(wrong_extra)
    if ask is None:
        rights = inv_forms(a)
        wrongs.append((y_forms(a)[0], "反比例はy=a/xの形だ。"))
        if len(wrongs) < 2:
            also(wrongs, rights, inv_forms(-a)[0], sign_of("比例定数はx×y", x0, "×", y0))
        return text(m, head, "yをxの式で表しなさい。", rights, wrongs,
                    {r: "正解！-は分数の前に書くのがふつうだ。" for r in rights[1:]},
                    model="value y=(%s)/x" % fnum(a))
    k, v = ask
    if k == "x":
        y = a / F(v)
        rights = ["y=" + fnum(y), fnum(y)]
        also(wrongs, rights, "y=" + fnum(F(y0) / F(x0) * F(v)), "反比例だ。x×yが一定になるぞ。")
        if F(v) / a != y:
            also(wrongs, rights, "y=" + fnum(F(v) / a), "y=a÷xだ。わる順を逆にしてx÷aとしてはいけない。")
        if len(wrongs) < 2 and -y != y:
            also(wrongs, rights, "y=" + fnum(-y), sign_of("y=a÷x", a, "÷", v))
        return text(m, head, "x=%sのときのyの値を求めなさい。" % v, rights, wrongs,
                    {fnum(y): "正解！y=をつけるともっといいぞ。"},
                    model="solve (%s)y=(%s)" % (fnum(F(v)), fnum(a)))
    x = a / F(v)
    rights = ["x=" + fnum(x), fnum(x)]
    also(wrongs, rights, "x=" + fnum(F(v) / (F(y0) / F(x0))), "反比例だ。x×yが一定になるぞ。")
    if F(v) / a != x:
        also(wrongs, rights, "x=" + fnum(F(v) / a), "x=a÷yだ。わる順を逆にしてy÷aとしてはいけない。")
    if len(wrongs) < 2 and -x != x:
        also(wrongs, rights, "x=" + fnum(-x), sign_of("x=a÷y", a, "÷", v))
    return text(m, head, "y=%sのときのxの値を求めなさい。" % v, rights, wrongs,
                {fnum(x): "正解！x=をつけるともっといいぞ。"},
                model="solve x(%s)=(%s)" % (fnum(F(v)), fnum(a)))


def word(m, head, body, equation, wrongs, letter="x"):
    """An equation told in words; equation (not shown) gives the answer, wrongs are equations or =codes."""
    x, v = solve(equation)
    assert x == letter
    rights = [eqcode(x, v), fnum(v)]
    if F(v).denominator != 1 and decimal(v):
        rights += [eqcode(x, v, dec=True), decimal(v)]
    ws = []
    for w, remark in wrongs:
        ws.append((w[1:] if w.startswith("=") else eqcode(*solve(w)), remark))
    return text(m, head, body, rights, ws, {fnum(v): "正解！x=をつけるともっといいぞ。"},
                model="solve " + equation)


def substitute(m, values, code, wrongs):
    """The value of code when the letters take the values ("-1/2"; the head text writes a
    fraction as a sentence does, "-2分の1")."""
    head = "、".join("%s=%s" % (k, spoken(v)) for k, v in values) + "のとき、次の式の値を求めなさい。"
    s = code
    for k, v in values:
        s = s.replace(k, "(%s)" % v)
    # As a factor in answer code, a value like 1/2 needs a fraction.
    s = s.replace("(1/2)", "(k2k1k)").replace("(-1/2)", "(-k2k1k)")
    val = constant(s)
    p = Problem(head_text=head, body_code=code)
    p.right(fnum(val), m.rightRemark())
    for w, remark in wrongs:
        if not p.add(w[1:], m.known, remark):
            raise SystemExit("mistake equals an answer in MON%d" % m.n)
    return m.push(p)
