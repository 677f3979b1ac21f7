#!/usr/bin/env python3
"""Writes the kept seed corpora of the fuzz targets, fuzz/corpus/<target>/, from the shipped data:
each target's input layout (a few leading choice bytes, files joined by NUL, then the player's
actions) wrapped around the files it reads. Run again after the data change."""
import hashlib
import pathlib
import random

root = pathlib.Path(__file__).resolve().parent.parent
data = root / "data"
corpus = root / "fuzz" / "corpus"
rng = random.Random(1)


def put(target, content):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(content).hexdigest()[:16]).write_bytes(content)


def actions(n):
    return bytes(rng.randrange(256) for _ in range(n))


def sample(paths, n):
    paths = sorted(paths)
    return paths if len(paths) <= n else rng.sample(paths, n)


data_files = sorted((data / "DATA1").glob("*.DAT")) + [data / "DATA1" / "lastmesg.txt"]
maps = sorted((data / "MAP1").glob("*.DAT"))
monsters = sorted((data / "MON11").glob("*.DAT")) + sorted((data / "MON12").glob("*.DAT")) + \
    sorted((data / "MON13").glob("*.DAT"))

for f in sample(data_files, 10) + sample(maps, 6) + sample(monsters, 4):
    put("records", bytes([rng.randrange(256)]) + f.read_bytes())

for f in sample(monsters, 24):
    put("monster_file", bytes([rng.randrange(4)]) + f.read_bytes())

for k, name in enumerate(["DATA1/FOOD.DAT", "DATA1/ITEM.DAT", "DATA1/LEVEL.DAT", "GRA1/mapban.dat",
                          "GRA1/mapxy.dat", "GRA1/ch1xy.dat", "GRA1/moncxy.dat", "GRA1/numxy.dat"]):
    put("master_tables", bytes([k]) + (data / name).read_bytes())

for k, name in enumerate(["DATA1/lastmesg.txt", "DATA1/MESSAGE.DAT"]):
    for hero in ["たろう", "はなこ", "*"]:
        put("story_files", bytes([k]) + hero.encode("cp932") + b"\0" + (data / name).read_bytes())

# A tiny picture of each raster operation, and the small shipped sheets.
tiny = b"P6\n4 3\n255\n" + bytes(range(36))
for op in range(3):
    put("picture", bytes([130, 129, 4, 3, 128, 128, op]) + tiny)
for name in ["hero.ppm", "glyphs.ppm"]:
    put("picture", bytes([128, 128, 32, 32, 128, 128, 0]) + (data / "GRA1" / name).read_bytes())

# Answers of the shipped monsters, typed on the three boxes.
codes = "0123456789+-p*/()xyabc=<>nm,.rjk[\b\r qZあ"
answers = []
for f in monsters:
    for line in f.read_bytes().decode("cp932").splitlines():
        if line.startswith("g"):
            answers.append(line[1:].replace("q", ","))
        elif line.count(",") >= 2 and not line[0].isdigit():
            answers.append(line.split(",")[0].replace("q", ","))
for text in sample(answers, 24) + ["k3k2k\r", "r2[x]\b\b\r"]:
    target = rng.randrange(3)
    keys = bytes((target << 6) | codes.index(c) for c in text if c in codes)
    put("formula_keys", keys + bytes([0xC0 | 13, 40, 20]))

for f in sample(maps, 16):
    put("map", bytes([rng.randrange(20), rng.randrange(12), rng.randrange(3)]) + f.read_bytes() + b"\0" +
        actions(40))

for _ in range(16):
    put("steps", bytes([rng.randrange(len(maps)), rng.randrange(20), rng.randrange(12),
                        rng.randrange(3)]) + actions(60))

for _ in range(16):
    put("battle", actions(80))

for k in range(0, 9):
    save = (data / "DATA1" / f"SAVE{k}.DAT").read_bytes()
    takara = (data / "DATA1" / f"TAKARA{k}.DAT").read_bytes()
    put("save_slot", save + b"\0" + takara + b"\0" + actions(30))

# Heroes on their way, with things in the bags and some chests already opened.
takara = (data / "DATA1" / "TAKARA0.DAT").read_bytes()
for save, chests in [
        ('"たろう",5,40,120,350,1,1\r\n"101",10,10,"101"\r\n18,3,5,0,0,0,0,0\r\n'
         '1,4,9,0,0,0,0,0\r\n0,0,0\r\n', takara),
        ('"はなこ",12,90,2000,35,2,1\r\n"1",4,6,"101"\r\n1,2,3,4,5,6,7,8\r\n'
         '2,3,12,15,20,0,0,0\r\n1,1,0\r\n', takara.replace(b",0\r\n", b",2\r\n", 5)),
        ('"ミルカ",1,20,0,100,0,1\r\n"201",3,3,"101"\r\n0,0,0,0,0,0,0,0\r\n'
         '0,0,0,0,0,0,0,0\r\n1,1,1\r\n', b"")]:
    put("save_slot", save.encode("cp932") + b"\0" + chests + b"\0" + actions(40))

# Names typed into the name box, two bytes a character.
for name in ["たろう", "はなこ", "ミルカドラ", "Taro", "ｱｲｳ"]:
    put("name_box", b"".join(ord(c).to_bytes(2, "big") for c in name))

# Pairs of answer codes, a byte a character of the alphabet, 0xff between the two.
answer_codes = "0123456789+-p*/()xyabc=<>nm,.rjk[ q"
for first, second in [("x=1pr2r", "x=1+r2r,1-r2r"), ("x2j-5x+6=0", "x=2,3"),
                      ("(x+2)(x+3)", "x2j+5x+6"), ("-x-6y=-25[5x+y=9", "y=4[x=1"),
                      ("k3k-2k", "-k3k2k"), ("-2x>6", "-3>x"), ("6a2jb/3ab", "2a"),
                      ("c=2(a-b)", "a=k2kck+b"), ("r12r", "2r3r"), ("(x+1", "x=")]:
    put("answers", bytes(answer_codes.index(c) for c in first) + b"\xff" +
        bytes(answer_codes.index(c) for c in second))
