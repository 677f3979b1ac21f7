"""What a problem is worth in each folder: time limit, damage, experience and gold.

Each folder has its own curve over the monster number, sized against the hero's level curve in
data/DATA1/LEVEL.DAT. A listed mistake hurts the hero by `mistake_damage`; the damage in the
problem's numbers line is what a mistake nobody foresaw costs.
"""

from dataclasses import dataclass, replace
from functools import lru_cache

from . import DATA_DIR


@dataclass(frozen=True)
class Reward:
    time: int
    damage: int
    exp: int
    gold: int
    mistake_damage: int

    def numbers(self):
        """The four numbers of the problem's line: time limit, damage, experience, gold."""
        return (self.time, self.damage, self.exp, self.gold)


# ---------------------------------------------------------------- 初級 (MON11)


def _basic(n, words, final):
    if final:
        # The last master's five problems, the finest of the folder.
        return Reward(240, 30, 100, 120, 24)
    time = min(100 + (n - 6) * 3, 180)
    damage = round(5 + (n - 6) * 0.9)
    exp = round(12 + (n - 6) * 2.0)
    gold = round(exp * 1.2 + 1)
    if words:
        # Problems told in words take longer to read.
        time = min(time + 30, 240)
    return Reward(time, damage, exp, gold, max(1, round(damage * 0.8)))


# ---------------------------------------------------------------- 中級 (MON12)

# Seconds each kind of problem needs at monster 6; two more per monster after it.
MIDDLE_BASE_TIME = {"addsub": 75, "fracsum": 100, "monomial": 80, "value": 80, "solve_for": 90,
                    "simul": 115, "abc_system": 130, "find_coefs": 130, "ineq": 105,
                    "linfunc": 100, "word_simul": 170, "word_ineq": 140,
                    "angles": 90, "chance": 110}


@lru_cache(maxsize=1)
def level_table():
    """(hit points, experience) of every level, from LEVEL.DAT."""
    rows = []
    for line in (DATA_DIR / "DATA1" / "LEVEL.DAT").read_text(encoding="cp932").splitlines():
        if line.strip():
            hp, exp = line.split(",")
            rows.append((int(hp), int(exp)))
    return rows


def _middle(n, kind, final):
    # Against monster n the hero is expected near level 5 + 0.72 (n - 6): a right answer is worth
    # about a twelfth of that level's experience step, a mistake costs an eighth of its hit points.
    levels = level_table()
    lv = 5 + 0.72 * (n - 6)
    lo = int(lv)
    gap = levels[lo + 1][1] - levels[lo][1] if lo + 1 < len(levels) else 1100
    hp = levels[lo - 1][0]
    exp = round(gap / 12)
    gold = round(exp * 1.25)
    damage = max(6, round(hp / 8))
    time = MIDDLE_BASE_TIME[kind] + 2 * (n - 6)
    if final:
        # The last master's five problems pay double and hurt more; their time is their kind's.
        return Reward(time, damage + 6, exp * 2, gold * 2, damage + 6)
    return Reward(time, damage, exp, gold, damage)


# ---------------------------------------------------------------- 上級 (MON13)

# The time limit of every monster's problems, set by hand for the kind of problems it asks.
ADVANCED_TIME = {7: 135, 8: 135, 9: 140, 10: 140, 11: 145, 12: 145, 13: 150, 14: 150, 15: 155,
                 16: 165, 17: 170, 18: 175, 19: 175, 20: 180, 21: 180, 22: 190, 23: 200, 24: 200,
                 25: 210, 26: 210, 27: 215, 28: 220, 29: 220, 30: 230, 31: 240, 32: 240, 33: 250,
                 34: 240}


def _advanced(n, final):
    # Sized so that a pupil fighting each monster about six times reaches level 26..27 by
    # monster 33.
    exp = round(0.1 * n * n + 1.4 * n + 1)
    gold = round(exp * 1.25)
    damage = round(0.5 + 0.8 * n)
    r = Reward(ADVANCED_TIME[n], damage, exp, gold, damage + max(1, damage // 5))
    if final:
        # The last master's five problems give half as much again and a minute more.
        r = replace(r, time=r.time + 60, exp=round(exp * 1.5), gold=round(gold * 1.5))
    return r


def reward(folder, monster, *, kind=None, words=False, final=False):
    """The numbers of one problem of monster 7..34 in folder MON11, MON12 or MON13.

    kind: the kind of problem (MON12 times it by kind); words: the problem is told in words
    (MON11 gives it more time); final: one of the last master's five last problems.
    """
    if folder == "MON11":
        return _basic(monster, words, final)
    if folder == "MON12":
        return _middle(monster, kind, final)
    if folder == "MON13":
        return _advanced(monster, final)
    raise ValueError("no problem folder " + folder)
