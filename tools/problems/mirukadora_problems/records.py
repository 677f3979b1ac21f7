"""The monster file as the game reads it: CP932 text, lines ending in CR LF.

    # monster 7: title
    # problem 1
    #model ...    what a word problem asks, for the checker (the game skips it)
    m            the first part: t text, g formula in answer code
    p            the second part
    a
    time,damage,exp,gold
    code,-1,remark          a right answer
    code,damage,remark      a foreseen mistake
    end                     unless all ten answers are listed
"""

from dataclasses import dataclass, field


class ProblemError(Exception):
    """A problem that would ship wrong: the message names the monster and the problem."""


@dataclass
class Record:
    head: list  # parts: ("t", text) or ("g", answer code)
    body: list
    numbers: tuple  # time limit, damage, experience, gold
    answers: list = field(default_factory=list)  # (code, damage or -1, remark)
    model: str = None  # the checker's model of a problem told in words ("solve x(x+4)=60 if x>0")


def keypad(code):
    """A comma between solutions is typed as q: a comma would end the code in the record."""
    return code.replace(",", "q")


def record_lines(number, r):
    if not 1 <= len(r.answers) <= 10:
        raise ValueError("problem %d has %d answers, 1 to 10 fit" % (number, len(r.answers)))
    lines = ["# problem %d" % number] + (["#model " + r.model] if r.model else []) + ["m"]
    lines += [kind + (keypad(text) if kind == "g" else text) for kind, text in r.head]
    lines.append("p")
    lines += [kind + (keypad(text) if kind == "g" else text) for kind, text in r.body]
    lines.append("a")
    lines.append(",".join(str(n) for n in r.numbers))
    for code, damage, remark in r.answers:
        lines.append("%s,%d,%s" % (keypad(code), damage, remark))
    if len(r.answers) < 10:
        lines.append("end")
    return lines


def monster_file(number, title, records):
    """The bytes of MON<number>.DAT."""
    if len(records) != 10:
        raise ValueError("MON%d has %d problems, it needs ten" % (number, len(records)))
    lines = ["# monster %d: %s" % (number, title)]
    for k, r in enumerate(records, 1):
        lines += record_lines(k, r)
    return ("\r\n".join(lines) + "\r\n").encode("cp932")

