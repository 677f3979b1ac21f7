"""The 中級 problem maker of probability: dice, coins, balls in a bag, cards and lots.

Every answer is a fraction in lowest terms (or a whole number). The cases are counted here by
listing them all, so the count never rests on a formula; the known mistakes are the slips pupils
make: the fraction not reduced, counting the complement, dividing by the wrong total, counting
outcomes that are not equally likely, drawing with replacement."""

from fractions import Fraction as F
from itertools import combinations, permutations, product

import sympy as sp

from .mon12_expressions import Problem
from .mon12_forms import frac_code

HEAD = "確率の問題だ。"


def raw(num, den):
    """kDkNk without reducing: what a pupil writes before reducing."""
    return "k%dk%dk" % (den, num)


def chance_problem(kind, body, num, den, slips):
    """slips: (numerator, denominator, remark); an unreduced equal fraction is an unfinished form.
    kind names the experiment: a monster asks at most three problems of one, whatever the event."""
    p = F(num, den)
    pr = Problem(("t", HEAD), ("t", body), ("expr", sp.Rational(p.numerator, p.denominator)))
    pr.kind = kind
    pr.forms = [frac_code(p)]
    pr.wrong_later = []
    pr.unfinished = set()
    if p.denominator != den:
        pr.wrong_later.append((raw(num, den), "約分しよう。答えはそれ以上約分できない形にするんだ。"))
        pr.unfinished.add(raw(num, den))
    for n, d, remark in slips:
        if d <= 0 or n < 0 or F(n, d) == p:
            continue
        pr.wrong_later.append((frac_code(F(n, d)), remark))
    return pr


def die(rng):
    events = [("偶数", lambda v: v % 2 == 0), ("奇数", lambda v: v % 2 == 1),
              ("3の倍数", lambda v: v % 3 == 0), ("4以下", lambda v: v <= 4),
              ("5以上", lambda v: v >= 5), ("素数", lambda v: v in (2, 3, 5)),
              ("6の約数", lambda v: 6 % v == 0), ("2以下", lambda v: v <= 2)]
    name, ok = rng.choice(events)
    k = sum(1 for v in range(1, 7) if ok(v))
    return chance_problem(
        "die", "1つのさいころを投げるとき、%sの目が出る確率を求めなさい。" % name, k, 6,
        [(6 - k, 6, "それは%sの目が出ない確率だ。" % name),
         (6, k, "確率は1より大きくならない。起こる場合の数÷すべての場合の数で、分母と分子が逆だ。"),
         (1, 6, "%sの目は1通りではない。全部数えよう。" % name)])


def two_dice(rng):
    kind = rng.choice(["sum", "sum", "same", "differ", "product"])
    rolls = list(product(range(1, 7), repeat=2))
    if kind == "sum":
        s = rng.choice([4, 5, 6, 8, 9, 10])
        good = [r for r in rolls if sum(r) == s]
        body = "2つのさいころを同時に投げるとき、出る目の数の和が%dになる確率を求めなさい。" % s
    elif kind == "same":
        good = [r for r in rolls if r[0] == r[1]]
        body = "大小2つのさいころを同時に投げるとき、同じ目が出る確率を求めなさい。"
    elif kind == "differ":
        good = [r for r in rolls if r[0] != r[1]]
        body = "大小2つのさいころを同時に投げるとき、ちがう目が出る確率を求めなさい。"
    else:
        m = rng.choice([6, 12])
        good = [r for r in rolls if r[0] * r[1] == m]
        body = "2つのさいころを同時に投げるとき、出る目の数の積が%dになる確率を求めなさい。" % m
    k = len(good)
    unordered = len({tuple(sorted(r)) for r in good})
    return chance_problem("two_dice " + ("sum" if kind in ("sum", "product") else "same"), body, k, 36, [
        (unordered, 36, "(1,2)と(2,1)のように、大小の目の入れかわりも別の出方として数えよう。"),
        (unordered, 21, "目の組を21通りと数えると、同じように起こるとはいえない。36通りで考えよう。"),
        (36 - k, 36, "それは起こらない確率だ。")])


def coins(rng):
    n = rng.choice([2, 3])
    tosses = list(product("表裏", repeat=n))
    if n == 2:
        name, ok = rng.choice([("2枚とも表", lambda t: t.count("表") == 2),
                               ("1枚が表で1枚が裏", lambda t: t.count("表") == 1),
                               ("少なくとも1枚は表", lambda t: "表" in t)])
    else:
        name, ok = rng.choice([("3枚とも裏", lambda t: t.count("表") == 0),
                               ("表が2枚、裏が1枚", lambda t: t.count("表") == 2),
                               ("少なくとも1枚は表", lambda t: "表" in t)])
    good = [t for t in tosses if ok(t)]
    k = len(good)
    kinds = len({t.count("表") for t in good})
    return chance_problem(
        "coins", "%d枚の硬貨を同時に投げるとき、%sになる確率を求めなさい。" % (n, name), k, 2 ** n,
        [(kinds, n + 1, "表の枚数だけで%d通りと数えると、同じように起こるとはいえない。" % (n + 1)),
         (2 ** n - k, 2 ** n, "それは「%s」にならない確率だ。" % name),
         (1, 2 ** n, "「%s」になる出方は1通りではない。樹形図で全部数えよう。" % name)])


def balls(rng, step):
    red, white = rng.sample(range(2, 7), 2)
    total = red + white
    if step == 1 or rng.random() < 0.4:
        return chance_problem(
            "one ball", "赤玉%d個、白玉%d個が入った袋から玉を1個取り出すとき、赤玉が出る確率を求めなさい。"
            % (red, white), red, total,
            [(red, white, "分母は白玉の数ではなく、全部の玉の数%d個だ。" % total),
             (white, total, "それは白玉が出る確率だ。")])
    pairs = list(combinations(range(total), 2))
    good = [p for p in pairs if p[0] < red and p[1] < red]
    with_back = F(red * red, total * total)
    return chance_problem(
        "two balls", "赤玉%d個、白玉%d個が入った袋から同時に2個取り出すとき、2個とも赤玉である確率は？"
        % (red, white), len(good), len(pairs),
        [(with_back.numerator, with_back.denominator,
          "同時に取り出すので、同じ玉を2度取ることはない。取り出し方は%d通りだ。" % len(pairs)),
         (len(pairs) - len(good), len(pairs), "それは2個とも赤玉にならない確率だ。"),
         (red * (red - 1), len(pairs), "同時に取り出すから、(赤1,赤2)と(赤2,赤1)は同じ取り出し方だ。")])


def cards(rng):
    n = rng.choice([4, 5])
    name, ok = rng.choice([("偶数", lambda v: v % 2 == 0), ("奇数", lambda v: v % 2 == 1),
                           ("3の倍数", lambda v: v % 3 == 0), ("30以上", lambda v: v >= 30),
                           ("40より小さい数", lambda v: v < 40)])
    made = [10 * a + b for a, b in permutations(range(1, n + 1), 2)]
    good = [v for v in made if ok(v)]
    if not good or len(good) == len(made):
        return None
    all_with_back = [10 * a + b for a, b in product(range(1, n + 1), repeat=2)]
    good_back = [v for v in all_with_back if ok(v)]
    return chance_problem(
        "cards", "1から%dまでの%d枚のカードから2枚を順に引き、十の位、一の位と並べて2けたの数をつくる。"
        "%sになる確率は？" % (n, n, name),
        len(good), len(made),
        [(len(good_back), len(all_with_back),
          "取り出したカードはもどさないので、11や22のような数はできないぞ。"),
         (len(made) - len(good), len(made), "それは%sにならない確率だ。" % name)])


def lots(rng):
    n = rng.choice([5, 6, 7, 8])
    hit = rng.randint(2, 3)
    pairs = list(permutations(range(n), 2))
    if rng.random() < 0.5:
        good = [p for p in pairs if p[0] < hit and p[1] < hit]
        name = "2人とも当たる"
        back = F(hit * hit, n * n)
    else:
        good = [p for p in pairs if p[0] < hit or p[1] < hit]
        name = "少なくとも1人が当たる"
        back = 1 - F((n - hit) ** 2, n * n)
    return chance_problem(
        "lots", "当たり%d本をふくむ%d本のくじを、A、Bの順に1本ずつ引く（もどさない）。%s確率は？"
        % (hit, n, name), len(good), len(pairs),
        [(back.numerator, back.denominator, "Aが引いたくじはもどさない。Bが引くときは%d本だ。" % (n - 1)),
         (len(pairs) - len(good), len(pairs), "それは「%s」ことが起こらない確率だ。" % name)])


def chance(rng, step, kind=None):
    kind = kind or rng.choice({1: ["die", "coins", "balls", "die"],
                               2: ["two_dice", "coins", "balls", "cards"],
                               3: ["two_dice", "balls", "cards", "lots"]}[step])
    if kind == "die":
        return die(rng)
    if kind == "two_dice":
        return two_dice(rng)
    if kind == "coins":
        return coins(rng)
    if kind == "balls":
        return balls(rng, step)
    if kind == "cards":
        return cards(rng)
    if kind == "lots":
        return lots(rng)
    raise ValueError(kind)
