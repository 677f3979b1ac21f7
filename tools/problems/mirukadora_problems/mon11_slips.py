"""The slips a pupil makes in a calculation with numbers, each as the expression the pupil really
works out and the remark naming it: the order of operations, a power of a negative number, a
negative number subtracted, the distributive law used on the first term only."""

import re

from .mon11_forms import fnum

FRACTION = r"k[0-9]+k-?[0-9]+k"


def masked(code):
    """code with each fraction and each bracket's inside hidden, of the same length, so that
    what stays shows the top level."""
    plain = re.sub(FRACTION, lambda f: "N" * len(f.group(0)), code)
    out, depth = [], 0
    for ch in plain:
        if ch == "(":
            depth += 1
            out.append("(" if depth == 1 else "N")
        elif ch == ")":
            depth -= 1
            out.append(")" if depth == 0 else "N")
        else:
            out.append("N" if depth else ch)
    return "".join(out)


def top_operators(code):
    plain = masked(code)
    return [(i, ch) for i, ch in enumerate(plain)
            if ch in "+-*/" and i > 0 and (plain[i - 1].isdigit() or plain[i - 1] in "N.)j")]


def order_slip(code):
    """The operations worked from left to right: a sum before a product ("-3+4*(-2)" worked as
    (-3+4)*(-2)), or a product before the sum that follows it ("18/(-3)-(-5)" as 18/((-3)-(-5)))."""
    ops = top_operators(code)
    for t in range(len(ops) - 1):
        (i, a), (j, b) = ops[t], ops[t + 1]
        if a in "+-" and b in "*/":
            return "(" + code[:j] + ")" + code[j:], "×÷は+-より先に計算しよう。左から順に計算してはいけない。"
        if a in "*/" and b in "+-":
            end = ops[t + 2][0] if t + 2 < len(ops) else len(code)
            return (code[:i + 1] + "(" + code[i + 1:end] + ")" + code[end:],
                    "×÷を先に計算しよう。%sのあとの+-を先にしてはいけない。" % ("×" if a == "*" else "÷"))
    return None


def power_slips(code):
    """A power of a negative number read the other way: (-3)2j as -(3の2乗), and -32j as (-3)の2乗."""
    out = []
    m = re.search(r"\(-([0-9]+|k[0-9]+k[0-9]+k)\)([0-9])j", code)
    if m:
        n, e = m.group(1), m.group(2)
        shown = re.sub(r"k([0-9]+)k([0-9]+)k", r"\2/\1", n)
        out.append((code[:m.start()] + "(-" + n + e + "j)" + code[m.end():],
                    "(-%s)の%s乗は(-%s)を%s回かけることだ。-(%sの%s乗)ではないぞ。"
                    % (shown, e, shown, e, shown, e)))
    # A decimal is raised whole: 0.52j is 0.5 squared, not 0. and 5 squared.
    m = re.search(r"(\([^()]+\)|k[0-9]+k[0-9]+k|[0-9]+(?:\.[0-9]+)?)([0-9])j", code)
    if m:
        base, e = m.group(1), m.group(2)
        shown = re.sub(r"k([0-9]+)k([0-9]+)k", r"\2/\1", base)
        out.append((code[:m.start()] + "(" + base + "*" + e + ")" + code[m.end():],
                    "%sの%s乗は%sを%s回かけることだ。%s倍ではないぞ。" % (shown, e, shown, e, e)))
    m = re.search(r"(?:^|(?<=[(*/]))-([0-9])([0-9])j", code)
    if m:
        n, e = m.group(1), m.group(2)
        out.append((code[:m.start()] + "(-" + n + ")" + e + "j" + code[m.end():],
                    "かっこがないので、%s乗するのは%sだけだ。-(%sの%s乗)だ。" % (e, n, n, e)))
    return out


def subtraction_slips(code):
    """A negative number subtracted as if it were positive: 5-(-9) worked as 5-9."""
    m = re.search(r"(?<=[0-9)j.k])-\(-([0-9.]+)\)(?![0-9])", code)
    if not m:
        return []
    n = m.group(1)
    return [(code[:m.start()] + "-" + n + code[m.end():], "負の数をひくときは符号を変えてたそう。-(-%s)は+%sだ。" % (n, n))]


def added_sign_slips(code):
    """A signed number added or subtracted with its sign lost: 8+(-15) worked as 8+15,
    -(+4) as +4."""
    out = []
    m = re.search(r"(?<=[0-9)j.k])\+\(-([0-9.]+)\)(?![0-9])", code)
    if m:
        n = m.group(1)
        out.append((code[:m.start()] + "+" + n + code[m.end():], "負の数をたすのは、その絶対値をひくことだ。+(-%s)は-%sだ。" % (n, n)))
    m = re.search(r"(?<=[0-9)j.k])-\(\+([0-9.]+)\)(?![0-9])", code)
    if m:
        n = m.group(1)
        out.append((code[:m.start()] + "+" + n + code[m.end():], "正の数をひくのは、その数をひくことだ。-(+%s)は-%sだ。" % (n, n)))
    return out


def distributive_slip(code):
    """A number times a bracket multiplied into its first term only: 3*(2-6) as 3*2-6."""
    m = re.search(r"([0-9]+)\*\(([0-9]+)([+-])([0-9]+)\)", code)
    if not m:
        return []
    return [(code[:m.start()] + "%s*%s%s%s" % m.groups() + code[m.end():],
             "分配法則では、かっこの中のどの項にも%sをかけよう。" % m.group(1))]


def two_number_slips(code, value_of):
    """The sum of the first two numbers of a chain of additions worked with the wrong rule: the
    absolute values added where the signs differ (-7+12 as -19), subtracted where they agree
    (-3+(-5) as -2)."""
    ops = top_operators(code)
    if not ops or any(op not in "+-" for _, op in ops):
        return []
    i, op = ops[0]
    j = ops[1][0] if len(ops) > 1 else len(code)
    try:
        p, q, rest = value_of(code[:i]), value_of(code[i + 1:j]), value_of(code[j + 1:]) if j < len(code) else 0
    except Exception:
        return []
    if p is None or q is None or rest is None:
        return []
    q = q if op == "+" else -q
    if p == 0 or q == 0:
        return []
    rest = 0 if j == len(code) else (rest if code[j] == "+" else -rest) if len(ops) == 2 else None
    if rest is None:
        return []
    first = 1 if p > 0 else -1
    if (p > 0) != (q > 0):
        return [("=" + fnum(first * (abs(p) + abs(q)) + rest),
                 "符号のちがう2数の和は、絶対値の差に、絶対値の大きい方の符号をつけるのだ。")]
    return [("=" + fnum(first * abs(abs(p) - abs(q)) + rest),
             "同じ符号の2数の和は、絶対値の和に、共通の符号をつけるのだ。")]


def bracket_times_slip(code):
    """A bracket times a number multiplied into its last term only: (a+b)*12 as a+b*12."""
    m = re.search(r"\(([^()]+?)([+-])([^()]+)\)\*([0-9]+)", code)
    if not m:
        return []
    return [(code[:m.start()] + "%s%s%s*%s" % m.groups() + code[m.end():],
             "分配法則では、かっこの中のどの項にも%sをかけよう。" % m.group(4))]


def factor_sign_slip(code):
    """A negative factor or divisor taken without its sign: 4*(-2) worked as 4×2."""
    m = re.search(r"([*/])\(-([0-9.]+|k[0-9]+k[0-9]+k)\)(?![0-9])", code)
    if not m:
        return []
    op, n = m.group(1), m.group(2)
    shown = re.sub(r"k([0-9]+)k([0-9]+)k", r"\2/\1", n)
    return [(code[:m.start()] + op + n + code[m.end():],
             "%s(-%s)の符号を落としていないか？負の数%sと符号が変わるぞ。"
             % ("×" if op == "*" else "÷", shown, "をかける" if op == "*" else "でわる"))]


def bracket_sign_slips(code, value_of):
    """Two numbers of different signs in brackets summed with the sign of the smaller: (4-9) worked
    as 5, (-2/3+1/2) as 1/6."""
    out = []
    for m in re.finditer(r"\(([^()]+)\)", code):
        inner = m.group(1)
        ops = top_operators(inner)
        if len(ops) != 1 or ops[0][1] not in "+-":
            continue
        i, op = ops[0]
        try:
            p, q = value_of(inner[:i]), value_of(inner[i + 1:])
        except Exception:
            continue
        if p is None or q is None:
            continue
        q = q if op == "+" else -q
        if p * q >= 0 or p + q == 0:
            continue
        shown = re.sub(r"k([0-9]+)k([0-9]+)k", r"\2/\1", inner)
        total = re.sub(r"k([0-9]+)k([0-9]+)k", r"\2/\1", fnum(p + q))
        why = ("小さい数から大きい数をひくと負になるぞ。" if op == "-" and p > 0 and q < 0 and "-" not in inner[i + 1:]
               else "絶対値の大きい方の符号になるぞ。")
        out.append((code[:m.start()] + "(" + fnum(-(p + q)) + ")" + code[m.end():],
                    "かっこの中の%sは%sだ。%s" % (shown, total, why)))
    return out


def number_slips(code, value_of=None):
    found = (subtraction_slips(code) + added_sign_slips(code)
             + (two_number_slips(code, value_of) if value_of else []) + power_slips(code))
    order = order_slip(code)
    if order:
        found.append(order)
    found += distributive_slip(code) + bracket_times_slip(code) + factor_sign_slip(code)
    return found + (bracket_sign_slips(code, value_of) if value_of else [])
