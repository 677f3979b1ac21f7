#!/usr/bin/python3
"""Writes the page's Japanese font: the desktop's face cut down to the characters the game can show
(every character of its data and its own texts, JIS X 0208 for the names a pupil types, ASCII and
the half-width katakana) as WOFF2.

Usage: subset_font.py FONT SOURCE_ROOT OUT.woff2
"""
import pathlib
import sys

from fontTools import subset


def characters_of_jis_x_0208():
    chars = set()
    for first in range(0xA1, 0xFF):
        for second in range(0xA1, 0xFF):
            try:
                chars.update(bytes([first, second]).decode("euc_jp"))
            except UnicodeDecodeError:
                pass
    return chars


def characters_of_files(root):
    chars = set()
    for path in list((root / "data").rglob("*")) + list((root / "src").rglob("*.cpp")):
        if not path.is_file() or path.suffix.lower() in {".ppm", ".png", ".wav", ".bmp"}:
            continue
        raw = path.read_bytes()
        for encoding in ("utf-8", "cp932"):
            try:
                chars.update(raw.decode(encoding))
                break
            except UnicodeDecodeError:
                continue
    return chars


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    font, root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    chars = characters_of_jis_x_0208() | characters_of_files(root)
    chars.update(chr(c) for c in range(0x20, 0x7F))
    chars.update(chr(c) for c in range(0xFF61, 0xFFA0))
    unicodes = sorted(ord(c) for c in chars if ord(c) >= 0x20)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    # Hinting instructions are most of the face; browsers draw it smoothly without them.
    options.hinting = False
    options.desubroutinize = True
    loaded = subset.load_font(str(font), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)
    print(f"{out}: {len(unicodes)} characters", file=sys.stderr)


if __name__ == "__main__":
    main()
