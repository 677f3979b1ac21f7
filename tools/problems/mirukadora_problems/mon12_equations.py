"""The 中級 problem makers of equations: systems of two equations, A=B=C systems and
coefficients from a given solution."""

from fractions import Fraction as F

import sympy as sp

from .answer_code import LETTERS, CodeError, exact
from .mon12_expressions import Problem, nz, lin, scaled
from .mon12_forms import X, Y, frac_code, poly_code, term_code, terms_of, truth_code


def linear_equations(code, names=("x", "y")):
    """The equations of a system's code as (A, B, C) for A·x + B·y = C, those that hold the two
    letters only and in the first degree, on one side (so that a value put in leaves a term to
    move across: not 3x=-y+4), and are not solved for one of them."""
    sides = [part.split("=") for part in code.split("[")]
    if len(sides) == 1 and len(sides[0]) == 3:  # A=B=C
        a, b, c = sides[0]
        sides = [[a, c], [b, c]]
    out = []
    for side in sides:
        # A value is put into a solved line (x=-2y-7) without moving anything.
        if len(side) != 2 or side[0] in names:
            continue
        try:
            left, right = exact(side[0]), exact(side[1])
        except CodeError:
            continue
        poly = left - right
        keys = {}
        for k, v in poly.items():
            keys[k] = v
        unit = [tuple(1 if i == LETTERS.index(n) else 0 for i in range(len(LETTERS))) for n in names]
        zero = (0,) * len(LETTERS)
        if any(k not in unit and k != zero for k in keys):
            continue
        if all(any(dict(side.items()).get(u) for u in unit) for side in (left, right)):
            continue
        out.append((keys.get(unit[0], F(0)), keys.get(unit[1], F(0)), -keys.get(zero, F(0))))
    return out


def back_substitution_slips(sol, names, equations):
    """The pair a pupil writes who found one letter right and, putting it into an equation, moved
    its term across without changing its sign: A·x = C + B·y for A·x = C - B·y."""
    xn, yn = names
    xv, yv = sol

    def remark(known, value):
        said = "%s=%d" % (known, value) if value.denominator == 1 else "%sの値" % known
        return "%sを代入したあと、%sの項を移項するときに符号を変え忘れているぞ。" % (said, known)

    found = {}
    for a, b, c in equations:
        if not a or not b:
            continue
        x_slip = (c + b * yv) / a
        if xn not in found and x_slip != xv and (x_slip.denominator == 1 or xv.denominator != 1):
            found[xn] = ("%s=%s[%s=%s" % (xn, frac_code(x_slip), yn, frac_code(yv)), remark(yn, yv))
        y_slip = (c + a * xv) / b
        if yn not in found and y_slip != yv and (y_slip.denominator == 1 or yv.denominator != 1):
            found[yn] = ("%s=%s[%s=%s" % (xn, frac_code(xv), yn, frac_code(y_slip)), remark(xn, xv))
    return [found[n] for n in (xn, yn) if n in found]


def pair_answers(pr, sol, names=("x", "y"), code=None, equations=None):
    """The right pair in either order and the foreseen mistakes of a system: the letters swapped,
    and the slips of putting one value back (from the system's code or its equations given)."""
    xn, yn = names
    xv, yv = sol
    pr.forms = ["%s=%s[%s=%s" % (xn, frac_code(xv), yn, frac_code(yv)),
                "%s=%s[%s=%s" % (yn, frac_code(yv), xn, frac_code(xv))]
    wrongs = []
    if xv != yv:
        wrongs.append(("%s=%s[%s=%s" % (xn, frac_code(yv), yn, frac_code(xv)),
                       "%sと%sが入れかわっているぞ。" % (xn, yn)))
    if equations is None and code is not None:
        equations = linear_equations(code, names)
    wrongs += back_substitution_slips(sol, names, equations or [])
    pr.wrong_later = wrongs


def eq_code(lhs, rhs):
    return "%s=%s" % (lhs, rhs)


def arranged(rng, a, b, c):
    """a·x + b·y = c written as a textbook does, in one of its arrangements: ax+by=c, the x term
    alone on the left (ax=-by+c), the y term alone on the left (by=-ax+c), or the number on the
    left (c=ax+by)."""
    how = rng.choice(["xy", "xy", "x", "y", "c"])
    # A term alone on the left is written without a minus (x=4y-25, not -x=-4y+25).
    if (how == "x" and a < 0) or (how == "y" and b < 0):
        a, b, c = -a, -b, -c
    if how == "x":
        return eq_code(poly_code(a * X), poly_code(-b * Y + c))
    if how == "y":
        return eq_code(poly_code(b * Y), poly_code(-a * X + c))
    if how == "c":
        return eq_code(c, poly_code(a * X + b * Y))
    return eq_code(poly_code(a * X + b * Y), c)


def simul(rng, step, form=None):
    form = form or rng.choice({1: ["int", "subst"], 2: ["int", "paren", "subst"],
                               3: ["frac", "dec", "paren", "int"]}[step])
    xv, yv = nz(rng, -6, 6), nz(rng, -6, 6)
    if step == 3 and form == "int" and rng.random() < 0.5:
        xv = F(nz(rng, -5, 5), 2)
    sol = {X: xv, Y: yv}
    lines = []
    if form == "subst":
        m, k = nz(rng, -4, 4), None
        k = yv - m * xv
        e1 = "y=%s" % poly_code(m * X + k) if rng.random() < 0.6 else None
        if e1 is None:
            m2 = nz(rng, -3, 3)
            k = xv - m2 * yv
            e1 = "x=%s" % poly_code(m2 * Y + k)
        a, b = nz(rng, -5, 6), nz(rng, -5, 5)
        e2 = eq_code(poly_code(a * X + b * Y), a * xv + b * yv)
        lines = [e1, e2]
    elif form == "int":
        hi = {1: 4, 2: 7, 3: 9}[step]
        for _ in range(2):
            a, b = nz(rng, -hi, hi), nz(rng, -hi, hi)
            lines.append((a, b))
        (a1, b1), (a2, b2) = lines
        if a1 * b2 - a2 * b1 == 0 or (step > 1 and (abs(a1) == abs(a2) or abs(b1) == abs(b2))):
            return None
        lines = [arranged(rng, a, b, a * xv + b * yv) for a, b in lines]
        if any(F(sp.Rational(str(a * xv + b * yv))).denominator != 1 for a, b in [(a1, b1), (a2, b2)]):
            return None
    elif form == "paren":
        p, q = rng.choice([2, 3, 4, -2]), nz(rng, -3, 3)
        inner = X + nz(rng, -3, 3) * Y
        e = p * inner + q * Y
        l1 = scaled(p, inner) + ("+" if q > 0 else "-") + term_code(F(abs(q)), Y, True)
        r1 = sp.expand(e).subs(sol)
        a, b = nz(rng, -5, 5), nz(rng, -5, 5)
        l2 = poly_code(a * X + b * Y)
        lines = [eq_code(l1, r1), eq_code(l2, a * xv + b * yv)]
        if sp.Matrix([[sp.expand(e).coeff(X), sp.expand(e).coeff(Y)], [a, b]]).det() == 0:
            return None
    elif form == "frac":
        m, n = rng.sample([2, 3, 4, 5], 2)
        a, b = nz(rng, -3, 3), nz(rng, -3, 3)
        r = F(a) * xv / m + F(b) * yv / n
        if r.denominator != 1:
            return None
        l1 = term_code(F(a, m), X, True, 1) + term_code(F(b, n), Y, False, 1)
        c, d = nz(rng, -5, 5), nz(rng, -5, 5)
        lines = [eq_code(l1, r.numerator), arranged(rng, c, d, c * xv + d * yv)]
        if F(a, m) * d - F(b, n) * c == 0:
            return None
    elif form == "dec":
        a, b = nz(rng, -9, 9), nz(rng, -9, 9)
        r = F(a * xv + b * yv, 10)
        if r == 0:
            return None
        rs = ("%.1f" % float(r)).replace(".0", "") if r.denominator in (1, 2, 5, 10) else None
        l1 = "%s%sx%s%sy" % ("-" if a < 0 else "", "0.%d" % abs(a), "-" if b < 0 else "+",
                             "0.%d" % abs(b))
        c, d = nz(rng, -5, 5), nz(rng, -5, 5)
        if a * d - b * c == 0:
            return None
        lines = [eq_code(l1, rs), arranged(rng, c, d, c * xv + d * yv)]
    if rng.random() < 0.5 and form != "subst":
        lines.reverse()
    code = "[".join(lines)
    truth = ("eq", {"x": sp.nsimplify(xv), "y": sp.nsimplify(yv)})
    pr = Problem(("t", "次の連立方程式を解きなさい。"), ("g", code), truth)
    check_system(code, truth)
    pair_answers(pr, (F(xv), F(yv)), code=code)
    return pr


# The checker that proves the systems drawn here; mon12.monster_files gives it before drawing.
CHECKER = None


def check_system(code, truth):
    """The equations hold at the solution and at no other point, as the game's checker solves them;
    an AssertionError draws the system again."""
    got = CHECKER.standing("solve " + code, truth_code(truth), errors_are_wrong=True)
    assert got == "right", (code, got)


def abc_system(rng, step):
    """A=B=C form, shown as a formula in the first part."""
    xv, yv = nz(rng, -5, 5), nz(rng, -5, 5)
    e1 = lin(rng, [X, Y], 4)
    e2 = lin(rng, [X, Y], 4)
    v1, v2 = e1.subs({X: xv, Y: yv}), e2.subs({X: xv, Y: yv})
    if v1 != v2:
        e2 = e2 + (v1 - v2) if rng.random() < 0.5 else e2
        v2 = e2.subs({X: xv, Y: yv})
        if v1 != v2:
            return None
    M = sp.Matrix([[e1.coeff(X), e1.coeff(Y)], [e2.coeff(X), e2.coeff(Y)]])
    if M.det() == 0 or sp.expand(e2 - e2.subs({X: 0, Y: 0})) == 0 or len(terms_of(e1)) < 2:
        return None
    code = "%s=%s=%s" % (poly_code(e1), poly_code(e2), v1)
    truth = ("eq", {"x": sp.Integer(xv), "y": sp.Integer(yv)})
    check_system("%s=%s[%s=%s" % (poly_code(e1), v1, poly_code(e2), v1), truth)
    pr = Problem(("g", code), ("t", "A=B=Cの形の連立方程式だ。x、yの値を求めなさい。"), truth)
    pair_answers(pr, (F(xv), F(yv)), code=code)
    return pr


def find_coefs(rng, step):
    """ax+by=..., bx+ay=... has the solution given: find a and b."""
    av, bv = nz(rng, -4, 5), nz(rng, -4, 5)
    xv, yv = nz(rng, -3, 4), nz(rng, -3, 4)
    if av == bv or abs(xv) == abs(yv):
        return None
    s = rng.choice([1, -1])
    r1 = av * xv + bv * yv
    # The second equation has a and b swapped (bx+ay, bx-ay) or kept with a sign turned (ax-by).
    swapped = rng.random() < 0.6
    if swapped:
        r2 = bv * xv + s * av * yv
        code = "ax+by=%d[bx%say=%d" % (r1, "+" if s > 0 else "-", r2)
        second = (F(s * yv), F(xv), F(r2))
    else:
        r2 = av * xv - bv * yv
        code = "ax+by=%d[ax-by=%d" % (r1, r2)
        second = (F(xv), F(-yv), F(r2))
    M = sp.Matrix([[xv, yv], list(second[:2])])
    if M.det() == 0:
        return None
    truth = ("eq", {"a": sp.Integer(av), "b": sp.Integer(bv)})
    # The brace takes two lines, which only the lower box holds.
    pr = Problem(("t", "次の連立方程式の解はx=%d、y=%dです。a、bの値を求めなさい。" % (xv, yv)),
                 ("g", code), truth)
    pair_answers(pr, (F(av), F(bv)), ("a", "b"),
                 equations=[(F(xv), F(yv), F(r1)), second])
    return pr
