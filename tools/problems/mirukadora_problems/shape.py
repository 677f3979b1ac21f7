"""The shape of a problem as the teacher's checker sees it (mirukadora-check, folder_check.cpp,
and docs/problems.md): its texts and formulas with the numbers and signs left out. A number
written before a letter, a bracket or a root is a coefficient and goes altogether; any other
number, and in a text a number in kanji (五 of 五角形), stands for any number. The checker notes a
monster that asks more than MOST of one shape, and the generators stop on that note (proof.py),
so this copy cannot drift from it unseen."""

MOST = 3

DIGITS = set("0123456789０１２３４５６７８９")
KANJI_NUMERALS = set("〇一二三四五六七八九十百千万")
CODE_SIGNS = set("+-p")
TEXT_SIGNS = set("+-−－＋±∓")
BEFORE_A_COEFFICIENT = set("xyabc(（")


def _number_end(text, i, code):
    if not code and text[i] in KANJI_NUMERALS:
        while i < len(text) and text[i] in KANJI_NUMERALS:
            i += 1
        return i
    while i < len(text) and text[i] in DIGITS:
        i += 1
    if i + 1 < len(text) and text[i] in ".．" and text[i + 1] in DIGITS:
        i += 1
        while i < len(text) and text[i] in DIGITS:
            i += 1
    return i


def shape_of(text, code):
    """The shape of one part: code is true for a formula (answer code), false for a text."""
    out = []
    in_root = False
    i = 0
    while i < len(text):
        c = text[i]
        if c in DIGITS or (not code and c in KANJI_NUMERALS):
            end = _number_end(text, i, code)
            after = text[end] if end < len(text) else ""
            coefficient = after != "" and (after in BEFORE_A_COEFFICIENT
                                           or (code and after == "r" and not in_root))
            if not coefficient:
                out.append("#")
            i = end
            continue
        if code and c == "r":
            in_root = not in_root
        if c not in (CODE_SIGNS if code else TEXT_SIGNS):
            out.append(c)
        i += 1
    return "".join(out)


def problem_shape(head, body):
    """The shape of a problem whose head and body are each one part (kind, text): "g" a formula,
    "t" a text."""
    return tuple((kind, shape_of(text.replace(",", "q") if kind == "g" else text, kind == "g"))
                 for kind, text in (head, body))
