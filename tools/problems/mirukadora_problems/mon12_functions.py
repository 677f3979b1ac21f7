"""The 中級 problem makers of linear functions and of systems of equations told in words."""

from fractions import Fraction as F

import re

import sympy as sp

from .mon12_equations import arranged, check_system, pair_answers
from .mon12_expressions import Problem, nz
from .mon12_forms import X, frac_code, poly_code, poly_forms


def num_text(q):
    """A number inside the Japanese text: 3, -2, 3分の2."""
    q = F(q)
    if q.denominator == 1:
        return str(q.numerator)
    return "%s%d分の%d" % ("-" if q < 0 else "", q.denominator, abs(q.numerator))


def line_expr_text(m, b):
    """y=2x+1 written in the text of a problem (fractions as 2分の1)."""
    m, b = F(m), F(b)
    s = "y="
    if m == 1:
        s += "x"
    elif m == -1:
        s += "-x"
    elif m.denominator == 1:
        s += "%dx" % m.numerator
    else:
        s += "%sx" % num_text(m)
    if b:
        s += ("+" if b > 0 else "") + num_text(b)
    return s


def line_forms(m, b):
    e = sp.nsimplify(m) * X + sp.nsimplify(b)
    return ["y=" + f for f in poly_forms(e)]


def line_problem(text, m, b, head="一次関数の問題だ。"):
    pr = Problem(("t", head), ("t", text), ("eq", {"y": sp.nsimplify(m) * X + sp.nsimplify(b)}))
    pr.forms = line_forms(m, b)
    wrongs = []
    if b != 0 and F(b) != F(m):
        wrongs.append((line_forms(b, m)[0], "傾きはxの係数、切片は定数項だ。"))
    wrongs.append((line_forms(-F(m), b)[0], "傾きの符号に注意しよう。"))
    pr.wrong_later = wrongs
    return pr


def pt(p, q):
    return "(%s,%s)" % (num_text(p), num_text(q))


def linfunc(rng, step, kind=None):
    kind = kind or rng.choice({1: ["si", "sp", "tp", "par", "rate"],
                               2: ["tp", "par", "inc", "xint", "coef", "rate", "sp"],
                               3: ["tp", "range", "area", "cross", "coef", "tpf"]}[step])
    m = nz(rng, -5, 5)
    b = nz(rng, -8, 8)
    if kind == "si":
        return line_problem("傾きが%s、切片が%sの直線の式を求めなさい。" % (m, b), m, b)
    if kind == "sp":
        p = nz(rng, -4, 4)
        q = m * p + b
        pr = line_problem("傾きが%sで、点%sを通る直線の式を求めなさい。" % (m, pt(p, q)), m, b)
        pr.wrong_later.append((line_forms(m, q + m * p)[0], "切片は、%s-(%s)×(%s)で求めよう。" % (q, m, p)))
        return pr
    if kind in ("tp", "tpf"):
        p1, p2 = rng.sample(range(-4, 6), 2)
        if kind == "tpf":
            mm = F(nz(rng, -3, 3), rng.choice([2, 3]))
            if mm.denominator == 1:
                return None
            p2 = p1 + mm.denominator * rng.choice([1, 2, -1])
            bb = F(nz(rng, -6, 6), 1) if rng.random() < 0.5 else F(nz(rng, -5, 5), 2)
            m, b = mm, bb
        q1, q2 = F(m) * p1 + F(b), F(m) * p2 + F(b)
        if q1.denominator != 1 or q2.denominator != 1 or p1 == p2:
            return None
        pr = line_problem("2点%sと%sを通る直線の式を求めなさい。" % (pt(p1, q1), pt(p2, q2)), m, b)
        if q1 != q2:
            inv = F(p2 - p1) / (q2 - q1)
            if inv != F(m):
                pr.wrong_later.append((line_forms(inv, q1 - inv * p1)[0],
                                       "傾きは、yの増加量÷xの増加量だ。"))
        return pr
    if kind == "par":
        p = nz(rng, -4, 4)
        q = m * p + b
        k = nz(rng, -6, 6)
        if k == b:
            return None
        pr = line_problem("直線%sに平行で、点%sを通る直線の式を求めなさい。" % (line_expr_text(m, k), pt(p, q)),
                          m, b)
        if line_forms(m, k)[0] not in [w[0] for w in pr.wrong_later]:
            pr.wrong_later.append((line_forms(m, k)[0], "平行な直線は傾きが同じだが、切片はちがう。"))
        return pr
    if kind == "rate":
        p = nz(rng, -3, 4)
        q = m * p + b
        return line_problem("変化の割合が%sで、x=%sのときy=%sとなる一次関数の式を求めなさい。" % (m, p, q), m, b)
    if kind == "inc":
        x1 = rng.randint(-4, 2)
        x2 = x1 + rng.randint(2, 5)
        d = m * (x2 - x1)
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "一次関数%sで、xが%dから%dまで増加するときの、yの増加量を求めなさい。"
                      % (line_expr_text(m, b), x1, x2)), ("expr", sp.Integer(d)))
        pr.forms = [str(d)]
        pr.wrong_later = [(str(m * x2 + b), "x=%dのときのyではなく、yの増えた量を答えよう。" % x2)]
        if x2 - x1 != d:
            pr.wrong_later.append((str(x2 - x1), "それはxの増加量だ。変化の割合をかけよう。"))
        pr.wrong_later.append((str(m), "それは変化の割合だ。yの増加量は、変化の割合×xの増加量だ。"))
        pr.wrong_later.append((str(-d), "増加量は、あとの値-はじめの値だ。ひく順を確かめよう。"))
        return pr
    if kind == "xint":
        v = nz(rng, -5, 5)
        b = -m * v
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "直線%sとx軸との交点のx座標を求めなさい。" % line_expr_text(m, b)),
                     ("eq", {"x": sp.Integer(v)}))
        pr.forms = ["x=%d" % v, str(v)]
        pr.wrong_later = [("x=%d" % -v, "y=0を代入して、xの方程式を解こう。")]
        if b != v and b != -v:
            pr.wrong_later.append(("x=%d" % b, "それはy軸との交点だ。x軸上ではy=0だよ。"))
        if F(b, m) != v and F(b, m).denominator == 1:
            pr.wrong_later.append(("x=%d" % (b // m), "0=%s を解くとき、移項した%dの符号を変えよう。"
                                   % (line_expr_text(m, b)[2:], b)))
        return pr
    if kind == "coef":
        p = nz(rng, -4, 4)
        q = m * p + b
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "直線y=ax%s%dが点%sを通るとき、aの値を求めなさい。" % ("+" if b > 0 else "", b, pt(p, q))),
                     ("eq", {"a": sp.Integer(m)}))
        pr.forms = ["a=%d" % m, str(m)]
        pr.wrong_later = [("a=%d" % -m, "x=%d、y=%dを代入して、aの方程式を解こう。" % (p, q))]
        if (q + b) % p == 0 and (q + b) // p != m:
            pr.wrong_later.append(("a=%d" % ((q + b) // p), "%dを移項すると符号が変わる。%d-%sを計算しよう。"
                                   % (b, q, b if b > 0 else "(%d)" % b)))
        if q - b != m:
            pr.wrong_later.append(("a=%d" % (q - b), "%d×a=%dだから、最後に%dでわろう。" % (p, q - b, p)))
        return pr
    if kind == "range":
        lo = rng.randint(-4, 1)
        hi = lo + rng.randint(2, 5)
        y1, y2 = m * lo + b, m * hi + b
        ymin, ymax = min(y1, y2), max(y1, y2)
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "一次関数%sで、xの変域が%d≦x≦%dのとき、yの変域を求めなさい。"
                      % (line_expr_text(m, b), lo, hi)), ("range", ymin, "n", "y", "n", ymax))
        pr.forms = ["%dnyn%d" % (ymin, ymax)]
        pr.wrong_later = []
        if m < 0:
            pr.wrong_later.append(("%dnyn%d" % (y1, y2), "傾きが負だから、xが増えるとyは減る。小さい方を左に書こう。"))
        pr.wrong_later.append(("%d<y<%d" % (ymin, ymax), "xの変域に等号があるから、yの変域にも等号がつく。"))
        pr.wrong_later.append(("%dnyn%d" % (lo, hi), "それはxの変域だ。両はしのxを代入してyを求めよう。"))
        return pr
    if kind == "area":
        m2 = nz(rng, -4, 4)
        b2 = nz(rng, -8, 8)
        if m == m2 or b == b2:
            return None
        xc = F(b2 - b, m - m2)
        if xc.denominator != 1 or xc == 0:
            return None
        area = F(abs(b - b2)) * abs(xc) / 2
        pr = Problem(("t", "一次関数の問題だ。"),
                     ("t", "2直線%s、%sとy軸で囲まれた三角形の面積を求めなさい。"
                      % (line_expr_text(m, b), line_expr_text(m2, b2))),
                     ("expr", sp.nsimplify(area)))
        pr.forms = [frac_code(area)]
        pr.wrong_later = [(frac_code(area * 2), "三角形の面積は、底辺×高さ÷2だ。")]
        yc = F(m) * xc + b
        if yc != 0 and yc != xc:
            pr.wrong_later.append((frac_code(F(abs(b - b2)) * abs(yc) / 2),
                                   "高さは交点のx座標の大きさだ。y座標ではないぞ。"))
        if b * b2 > 0:
            pr.wrong_later.append((frac_code(F(abs(b) + abs(b2)) * abs(xc) / 2),
                                   "底辺は2つの切片の差だ。%dと%dは同じ側にあるぞ。" % (b, b2)))
        return pr
    if kind == "cross":
        xv, yv = nz(rng, -4, 4), nz(rng, -6, 6)
        m2 = nz(rng, -4, 4)
        if m2 == m:
            return None
        b1, b2 = yv - m * xv, yv - m2 * xv
        first = "y=%s" % poly_code(m * X + b1)
        # The second line is written y=mx+b, or as a textbook writes a line's equation otherwise
        # (3x+y=6, 2y=-x+4, x=-2y+8, 6=3x+y).
        general = rng.random() < 0.5
        if general:
            a, c = nz(rng, -4, 4), nz(rng, -3, 3)
            if F(-a, c) == m:
                return None
            second = arranged(rng, a, c, a * xv + c * yv)
        else:
            second = "y=%s" % poly_code(m2 * X + b2)
        lines = [first, second] if rng.random() < 0.5 or not general else [second, first]
        code = "[".join(lines)
        truth = ("eq", {"x": sp.Integer(xv), "y": sp.Integer(yv)})
        check_system(code, truth)
        pr = Problem(("t", "2直線の交点の座標を求めよう。x、yの値を答えなさい。"), ("g", code), truth)
        pair_answers(pr, (F(xv), F(yv)), code=code if general else None)
        if not general:
            # The two right sides set equal and a term moved without its sign turned: x comes
            # out with the wrong sign, and y is worked out from it on the first line.
            slip = ("x=%d[y=%d" % (-xv, -m * xv + b1),
                    "2つの式を等しいとおいて移項するとき、符号が変わるぞ。")
            pr.wrong_later = pr.wrong_later[:1] + [slip]
        return pr
    raise ValueError(kind)


def slip_pair(slip, remark):
    """The pair a pupil gets from a system set up with one slip, when it is a pair of whole numbers
    (a slip that gives fractions is seen by the pupil at once)."""
    xs, ys = sp.symbols("x y")
    got = sp.solve([sp.Eq(l, r) for l, r in slip(xs, ys)], [xs, ys], dict=True)
    if len(got) != 1:
        return None
    xv, yv = F(str(got[0][xs])), F(str(got[0][ys]))
    if xv.denominator != 1 or yv.denominator != 1:
        return None
    return ("x=%s[y=%s" % (frac_code(xv), frac_code(yv)), remark)


def word_simul(rng, step, kind=None):
    kind = kind or rng.choice({1: ["buy", "legs", "ticket", "coins", "stamps"],
                               2: ["pen", "digits", "ticket", "buy", "coins"],
                               3: ["walk", "percent", "digits", "pen"]}[step])
    slips = []
    if kind in ("buy", "ticket", "coins", "stamps"):
        if kind == "buy":
            fruit = rng.choice([("りんご", "みかん"), ("ケーキ", "プリン"), ("おにぎり", "パン")])
            p, q = rng.sample([60, 80, 90, 100, 120, 150], 2)
            xv, yv = rng.sample(range(2, 10), 2)
            head = "%sをx個、%sをy個買ったとする。" % fruit
            body = "1個%d円の%sと1個%d円の%sを合わせて%d個買い、代金は%d円でした。x、yを求めなさい。" % (
                p, fruit[0], q, fruit[1], xv + yv, p * xv + q * yv)
        elif kind == "ticket":
            p, q = rng.choice([(500, 300), (800, 500), (600, 400), (1200, 700), (900, 400)])
            xv, yv = rng.sample(range(2, 12), 2)
            head = "大人をx人、子どもをy人とする。"
            body = "入館料は大人%d円、子ども%d円です。%d人で入ると、合計%d円でした。x、yを求めなさい。" % (
                p, q, xv + yv, p * xv + q * yv)
        elif kind == "coins":
            p, q = rng.choice([(10, 50), (50, 100), (10, 100), (100, 500)])
            xv, yv = rng.sample(range(3, 15), 2)
            head = "%d円玉をx枚、%d円玉をy枚とする。" % (p, q)
            body = "%d円玉と%d円玉が合わせて%d枚あり、金額の合計は%d円です。x、yを求めなさい。" % (
                p, q, xv + yv, p * xv + q * yv)
        else:
            p, q = rng.choice([(63, 84), (84, 94), (63, 94)])
            xv, yv = rng.sample(range(2, 10), 2)
            head = "%d円切手をx枚、%d円切手をy枚買ったとする。" % (p, q)
            body = "%d円切手と%d円切手を合わせて%d枚買い、%d円はらいました。x、yを求めなさい。" % (
                p, q, xv + yv, p * xv + q * yv)
    elif kind == "legs":
        xv, yv = rng.sample(range(3, 16), 2)
        head = "つるをx羽、かめをy匹とする。"
        body = "つるとかめの数は合わせて%dで、足の数は合わせて%d本です。x、yを求めなさい。" % (
            xv + yv, 2 * xv + 4 * yv)
    elif kind == "pen":
        p, q = rng.sample([40, 50, 60, 70, 80, 90, 120, 130, 150], 2)
        a1, b1, a2, b2 = rng.randint(1, 4), rng.randint(1, 4), rng.randint(1, 5), rng.randint(1, 4)
        if a1 * b2 == a2 * b1:
            return None
        xv, yv = p, q
        head = "えんぴつ1本をx円、ノート1冊をy円とする。"
        body = "えんぴつ%d本とノート%d冊で%d円、えんぴつ%d本とノート%d冊で%d円です。x、yを求めなさい。" % (
            a1, b1, a1 * p + b1 * q, a2, b2, a2 * p + b2 * q)
        slips.append(slip_pair(lambda x, y: [(a1 * x + b1 * y, a1 * p + b1 * q),
                                             (b2 * x + a2 * y, a2 * p + b2 * q)],
                               "2つ目の式で、えんぴつとノートの数を取りちがえているぞ。"))
    elif kind == "digits":
        xv, yv = rng.sample(range(1, 10), 2)
        d = (10 * yv + xv) - (10 * xv + yv)
        head = "十の位の数をx、一の位の数をyとする。"
        word = "大きく" if d > 0 else "小さく"
        body = "2けたの自然数の各位の数の和は%d。位を入れかえると、もとの数より%dだけ%sなる。x、yを求めなさい。" % (
            xv + yv, abs(d), word)
        slips.append(slip_pair(lambda x, y: [(x + y, xv + yv), ((10 * x + y) - (10 * y + x), d)],
                               "入れかえた数は10y+xだ。どちらからどちらをひくか確かめよう。"))
    elif kind == "walk":
        v1, v2 = rng.choice([(3, 5), (4, 6), (2, 4), (3, 6), (4, 5)])
        xv = v1 * rng.randint(1, 3)
        yv = v2 * rng.randint(1, 3)
        if xv == yv:
            return None
        t = xv // v1 + yv // v2
        head = "峠までをxkm、峠からB町までをykmとする。"
        body = "A町から峠を越えてB町まで%dkm。峠までは時速%dkm、峠からは時速%dkmで歩き、%d時間かかった。" % (
            xv + yv, v1, v2, t)
        slips.append(slip_pair(lambda x, y: [(x + y, xv + yv), (v1 * x + v2 * y, t)],
                               "時間は、道のり÷速さだ。速さをかけてはいけない。"))
        slips.append(slip_pair(lambda x, y: [(x + y, xv + yv), (v2 * x + v1 * y, t * v1 * v2)],
                               "峠までが時速%dkmだ。速さと道のりの組を確かめよう。" % v1))
    else:  # percent
        p, q = rng.choice([(10, 5), (5, 10), (20, 10), (10, 20), (5, 5)])
        xv = 20 * rng.randint(5, 15)
        yv = 20 * rng.randint(5, 15)
        d = xv * p // 100 - yv * q // 100
        if xv == yv or d == 0:
            return None
        head = "昨年の男子をx人、女子をy人とする。"
        word = "増えた" if d > 0 else "減った"
        body = "昨年の生徒は%d人。今年は男子が%d%%増え、女子が%d%%減り、全体で%d人%s。x、yを求めなさい。" % (
            xv + yv, p, q, abs(d), word)
        slips.append(slip_pair(lambda x, y: [(x + y, xv + yv), (sp.Rational(p, 100) * x
                                                                + sp.Rational(q, 100) * y, d)],
                               "女子は減ったのだから、%d%%の項は-でつくろう。" % q))
        slips.append(slip_pair(lambda x, y: [(x + y, xv + yv), (sp.Rational(p, 100) * x
                                                                - sp.Rational(q, 100) * y, -d)],
                               "全体で%s人数は、式の右辺の符号で表そう。" % word))
    if xv == yv:
        return None
    truth = ("eq", {"x": sp.Integer(xv), "y": sp.Integer(yv)})
    pr = Problem(("t", head), ("t", body), truth)
    pair_answers(pr, (F(xv), F(yv)))
    swap = pr.wrong_later[0]
    if kind == "legs":
        swap = (swap[0], "つるの足は2本、かめの足は4本だ。足の数の式を確かめよう。")
    elif kind in ("buy", "ticket", "coins", "stamps"):
        swap = (swap[0], "xは%d円の方の数だ。値段と数の組を確かめよう。" % p)
    # Counts and prices are never negative: the slips of a story are those that give a pupil
    # numbers he believes, made while setting up or finishing the system.
    total = {"pen": None, "digits": xv + yv}.get(kind, xv + yv)
    if total is not None:
        slips.append(counted(total + yv, yv, "x+y=%dにy=%dを代入したら、x=%d-%dだ。移項すると符号が変わるぞ。"
                             % (total, yv, total, yv)))
        slips.append(counted(xv, total + xv, "x+y=%dにx=%dを代入したら、y=%d-%dだ。移項すると符号が変わるぞ。"
                             % (total, xv, total, xv)))
    if kind == "legs":
        slips.append(counted(xv - yv, 2 * yv, "2y=%dから、yは2でわって求めよう。" % (2 * yv)))
    if kind == "pen":
        slips.append(slip_pair(lambda x, y: [(a1 * x + b1 * y, a2 * p + b2 * q),
                                             (a2 * x + b2 * y, a1 * p + b1 * q)],
                               "%d円と%d円が入れかわっているぞ。どちらの買い方の代金か確かめよう。"
                               % (a1 * p + b1 * q, a2 * p + b2 * q)))
    pr.wrong_later = [swap] + [s for s in slips if s and counts(s[0], digits=kind == "digits")]
    return pr


def counted(xv, yv, remark):
    """The pair x=xv, y=yv a pupil writes after one slip, when it is a pair of counts."""
    return ("x=%d[y=%d" % (xv, yv), remark) if xv > 0 and yv > 0 else None


def counts(code, digits=False):
    """Whether the pair of a story's slip is one a pupil would believe: no negative count, and
    digits of one figure."""
    return "-" not in code and not (digits and any(len(v) > 1 for v in re.findall(r"[0-9]+", code)))
