#!/usr/bin/python3
"""Cuts the interface's fonts down to the characters the game can show, for the build to bundle.

    subset-fonts.py --texts FOLDER... --font SOURCE OUTPUT [--font SOURCE OUTPUT...]

The characters kept are printable ASCII, which covers every number and name put together at run time,
and every other character found in the texts: the string literals of the C++ files and the string
values of the JSON files below each FOLDER. A character a font does not have stops the build with a
message naming the character, the font and the file that uses it, rather than showing as a box in the
game. The same inputs give the same bytes, so that every checkout builds the same fonts.
"""

import argparse
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

PRINTABLE_ASCII = {chr(c) for c in range(0x20, 0x7F)}

# A C++ token that can hold a character: comments are skipped, raw strings and plain string or
# character literals are read. Shaders live in raw strings and are ASCII.
CPP_TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)"|"(?P<plain>(?:\\.|[^"\\\n])*)"|'(?:\\.|[^'\\\n])*'""",
    re.S,
)
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)", re.S)


def decode_cpp_literal(body):
    def replace(match):
        escape = match.group(1)
        if escape[0] in "uU":
            return chr(int(escape[1:], 16))
        # Hexadecimal and octal escapes are bytes of the UTF-8 text, as written; only their ASCII
        # values can stand for a character by themselves.
        if escape[0] == "x":
            value = int(escape[1:], 16)
            return chr(value) if value < 0x80 else ""
        if escape[0].isdigit():
            value = int(escape, 8)
            return chr(value) if value < 0x80 else ""
        return ""

    return ESCAPE.sub(replace, body)


def cpp_texts(text):
    for match in CPP_TOKEN.finditer(text):
        if match.group("raw") is not None:
            yield match.group("raw")
        elif match.group("plain") is not None:
            yield decode_cpp_literal(match.group("plain"))


def json_texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from json_texts(item)


def characters_of(folders):
    """Every character beyond printable ASCII the texts use, each with the first file using it."""
    found = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                texts = cpp_texts(path.read_text(encoding="utf-8"))
            elif path.suffix == ".json":
                try:
                    texts = json_texts(json.loads(path.read_text(encoding="utf-8")))
                except ValueError:
                    # The game reports a damaged asset itself; its characters are not shown.
                    continue
            else:
                continue
            for text in texts:
                for character in text:
                    if character >= " " and character not in PRINTABLE_ASCII:
                        found.setdefault(character, path)
    return found


def subset_font(source, output, characters, users):
    font = TTFont(source, recalcTimestamp=False)
    mapped = font.getBestCmap()
    missing = sorted(c for c in characters if ord(c) not in mapped)
    if missing:
        for character in missing:
            print(f"subset-fonts: {source} has no glyph for U+{ord(character):04X} '{character}', "
                  f"used in {users.get(character, 'the game')}", file=sys.stderr)
        sys.exit(1)
    options = subset.Options()
    # The renderer reads the outlines, the metrics and the kerning pairs; hinting is for small sizes
    # on screens the atlas never draws at. The copyright and licence stay in the name table.
    options.layout_features = ["kern"]
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in characters))
    subsetter.subset(font)
    font.save(output)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--texts", nargs="+", required=True, metavar="FOLDER")
    parser.add_argument("--font", nargs=2, action="append", required=True, metavar=("SOURCE", "OUTPUT"))
    arguments = parser.parse_args()
    users = characters_of(arguments.texts)
    characters = PRINTABLE_ASCII | set(users)
    for source, output in arguments.font:
        subset_font(source, output, characters, users)


if __name__ == "__main__":
    main()
