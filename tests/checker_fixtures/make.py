#!/usr/bin/env python3
"""Writes the checker's fixtures: good/MON1.DAT, a file the checker proves with nothing wrong, and
one file per fault, each the good file with one line changed (CP932, CR LF, as the game's files)."""
import os

GOOD = """# a file of ten problems that the checker can prove
m
t次の式を展開しなさい。
p
g(x+2)(x+3)
a
30,5,10,10
x2j+5x+6,-1,正解だ。
x2j+6,5,真ん中の項を忘れていないか？
end
m
t次の式を因数分解しなさい。
p
g2x2j-8
a
30,5,10,10
2(x+2)(x-2),-1,正解だ。
2(x2j-4),5,まだ因数分解できるぞ。
end
m
t次の二次方程式を解きなさい。
p
gx2j-5x+6=0
a
30,5,10,10
x=2q3,-1,正解だ。
x=2,5,解はもう1つあるぞ。
end
m
t次の計算をしなさい。
p
gk6k1k+k3k1k
a
30,5,10,10
k2k1k,-1,正解だ。
k9k2k,5,分母をそろえよう。
end
m
t次の数を簡単にしなさい。
p
gr12r
a
30,5,10,10
2r3r,-1,正解だ。
4r3r,5,12=4×3だ。
end
m
t次の連立方程式を解きなさい。
p
gx+y=5[x-y=1
a
30,5,10,10
x=3[y=2,-1,正解だ。
x=2[y=3,5,xとyが逆だ。
end
m
t次の不等式を解きなさい。
p
g2x-4>0
a
30,5,10,10
x>2,-1,正解だ。
x<2,5,不等号の向きを確かめよう。
end
m
tyについて解きなさい。
p
g2x+y=7
a
30,5,10,10
y=-2x+7,-1,正解だ。
y=2x+7,5,移項すると符号が変わるぞ。
end
m
t鉛筆が12本あります。3人で同じ数ずつ分けると、1人何本ですか。
p
t数で答えなさい。
a
30,5,10,10
4,-1,正解だ。
36,5,分けるのだからわり算だ。
end
m
t次の計算をしなさい。
p
g3x+2x
a
30,5,10,10
5x,-1,正解だ。
6x,5,たし算だぞ。
end
"""

# name: (the line of the good file, the line that replaces it)
FAULTS = {
    "malformed": ("x2j+5x+6,-1,正解だ。", "x2j+5x+,-1,正解だ。"),
    "untypeable": ("4r3r,5,12=4×3だ。", "r2rr3rr5rr6rr7rr3r,5,12=4×3だ。"),
    "too_wide": ("6x,5,たし算だぞ。", "6x+0x+0x+0x+0x+0x+0x+0x+0x+0x,5,たし算だぞ。"),
    "formula_too_wide": ("g3x+2x", "g3x+2x+0x+0x+0x+0x+0x+0x+0x+0x"),
    "wrong_right_answer": ("x2j+5x+6,-1,正解だ。", "x2j+5x+5,-1,正解だ。"),
    "incomplete_solutions": ("x=2q3,-1,正解だ。", "x=3,-1,正解だ。"),
    "unfactored": ("2(x+2)(x-2),-1,正解だ。", "2(x2j-4),-1,正解だ。"),
    "wrong_answer_right": ("x=2,5,解はもう1つあるぞ。", "x=3q2,5,解はもう1つあるぞ。"),
    "unfinished_untold": ("2(x2j-4),5,まだ因数分解できるぞ。", "2(x2j-4),5,符号を確かめよう。"),
    "wrong_answer_same_form": ("k9k2k,5,分母をそろえよう。", "(k2k1k),5,分母をそろえよう。"),
    "wrong_answer_decimal": ("x=2,5,解はもう1つあるぞ。", "x=2.0q3,5,小数で書かなくてよいぞ。"),
    "nine_problems": ("m\nt次の計算をしなさい。\np\ng3x+2x", "#\nt次の計算をしなさい。\np\ng3x+2x"),
    "damage_not_a_number": ("x2j+6,5,真ん中の項を忘れていないか？", "x=6,y=4,8,真ん中の項を忘れていないか？"),
    "numbers_cut_short": ("30,5,10,10\nx2j+5x+6,", "30,5,10\nx2j+5x+6,"),
    "fraction_numerator_first": ("k2k1k,-1,正解だ。", "k1k2k,-1,正解だ。"),
    "fraction_problem_turned": ("gk6k1k+k3k1k", "gk1k6k+k1k3k"),
    "value_at_unequal": ("t次の計算をしなさい。\np\ng3x+2x", "tx=-2のとき、次の式の値を求めなさい。\np\ng3x+2x"),
}

# name: [(a problem of the good file, the problem that replaces it), ...]: files with nothing wrong
# either
VARIANTS = {
    "other_solution": [("""t鉛筆が12本あります。3人で同じ数ずつ分けると、1人何本ですか。
p
t数で答えなさい。
a
30,5,10,10
4,-1,正解だ。
36,5,分けるのだからわり算だ。
""", """txの方程式の解の1つが3のとき、aの値ともう1つの解を求め、{で2行に分けて答えなさい。
p
gx2j+ax-12=0
a
30,5,10,10
a=1[x=-4,-1,正解だ。
x=-4[a=1,-1,正解！順番はどちらでもよい。
a=1,5,もう1つの解も答えよう。
a=-1[x=-4,5,もとの解を代入して、aの式を落ち着いて解こう。
""")],
    "value_at": [("""t次の計算をしなさい。
p
g3x+2x
a
30,5,10,10
5x,-1,正解だ。
6x,5,たし算だぞ。
""", """g4a2jb-2ab
p
ta=3、b=-1/2のときの、この式の値を求めなさい。
a
30,5,10,10
-15,-1,正解だ。
-21,5,符号を確かめよう。
-18+3,5,計算を最後までしよう。
""")],
    # A word problem proved by the model line before it, and a model on a problem whose wording is
    # read, which is not used (it would make that problem's answer wrong).
    "model_good": [("""m
t鉛筆が12本あります。3人で同じ数ずつ分けると、1人何本ですか。
p
t数で答えなさい。
a
30,5,10,10
4,-1,正解だ。
36,5,分けるのだからわり算だ。
""", """#model solve x(x+1)=72 if x>0 gives x,x+1
m
t続いた2つの正の整数があり、その積は72です。
p
t2つの整数を答えなさい。
a
30,5,10,10
8q9,-1,正解だ。
-9q-8,5,正の整数だぞ。
8q10,5,続いた2つの整数だぞ。
"""), ("""end
m
t次の計算をしなさい。
p
g3x+2x
""", """end
#model value 0
m
t次の計算をしなさい。
p
g3x+2x
""")],
}


def write(folder, text, name="MON1.DAT"):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp932"))


here = os.path.dirname(os.path.abspath(__file__))
write(os.path.join(here, "good"), GOOD)
# A folder that asks the good file's problems twice: ten notes of repeats, nothing wrong.
write(os.path.join(here, "repeated"), GOOD)
write(os.path.join(here, "repeated"), GOOD, "MON2.DAT")
# name: (the variant, its line, the line that replaces it): one fault in a variant
VARIANT_FAULTS = {
    "other_solution_wrong": ("other_solution", "a=1[x=-4,-1,正解だ。", "a=1[x=4,-1,正解だ。"),
    "model_refutes_right": ("model_good", "8q9,-1,正解だ。", "7q8,-1,正解だ。"),
    "model_rights_wrong": ("model_good", "8q10,5,続いた2つの整数だぞ。", "9q8,5,続いた2つの整数だぞ。"),
    "model_unusable": ("model_good", "#model solve x(x+1)=72 if x>0 gives x,x+1",
                       "#model solve x(x+1)=72 gives x,x+1"),
    "model_twice": ("model_good", "#model solve x(x+1)=72 if x>0 gives x,x+1",
                    "#model value 8,9\n#model solve x(x+1)=72 if x>0 gives x,x+1"),
}


def variant(name):
    text = GOOD
    for old, new in VARIANTS[name]:
        assert text.count(old) == 1, name
        text = text.replace(old, new)
    return text


for name, (old, new) in FAULTS.items():
    assert GOOD.count(old) == 1, name
    write(os.path.join(here, name), GOOD.replace(old, new))
for name in VARIANTS:
    write(os.path.join(here, name), variant(name))
for name, (name_of_variant, old, new) in VARIANT_FAULTS.items():
    text = variant(name_of_variant)
    assert text.count(old) == 1, name
    write(os.path.join(here, name), text.replace(old, new))
