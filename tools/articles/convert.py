#!/usr/bin/python3
"""Turns the article sources (UTF-8 text, one folder per article folder of the program) into the
program's article files: UTF-16 little-endian with a byte-order mark, extension ".B5".

    /usr/bin/python3 tools/articles/convert.py [--candidates engine/candidates.tsv]

An article may hold only characters that the candidate table gives a key code, the punctuation
marks of the table's punctuation list, and line breaks (which the program drops). With a table the
converter refuses any other character.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FOLDERS = ("DOCEX", "DOCTEST")
PUNCTUATION = "！：；。，、—？÷"


def typeable(table_path):
    """The punctuation and the characters of the two-key and three-key lists: one found only in a
    surname list has no key code that practice could lead to."""
    chars = set(PUNCTUATION)
    with open(table_path, encoding="utf-8") as lines:
        for line in lines:
            code, candidates = line.rstrip("\n").split("\t")
            if len(code) == 3 and code != "000":
                chars.update(candidates)
    return chars


def convert(source, target, allowed):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    lines = [line for line in text.splitlines() if line]
    problems = []
    for line in lines:
        for char in line:
            if ord(char) < 0x100 or (allowed is not None and char not in allowed):
                problems.append(char)
    if problems:
        raise ValueError(f"{source}: characters we cannot type: {''.join(sorted(set(problems)))}")
    body = "\r\n".join(lines) + "\r\n"
    with open(target, "wb") as out:
        out.write(b"\xff\xfe" + body.encode("utf-16-le"))
    return sum(len(line) for line in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--candidates", default=os.path.join(ROOT, "engine", "candidates.tsv"))
    args = parser.parse_args()
    allowed = typeable(args.candidates) if os.path.exists(args.candidates) else None
    if allowed is None:
        print("no candidate table: characters are not checked", file=sys.stderr)
    for folder in FOLDERS:
        target_dir = os.path.join(ROOT, "resources", folder)
        os.makedirs(target_dir, exist_ok=True)
        for name in sorted(os.listdir(os.path.join(HERE, folder))):
            if not name.endswith(".txt"):
                continue
            target = os.path.join(target_dir, name[:-4] + ".B5")
            count = convert(os.path.join(HERE, folder, name), target, allowed)
            print(f"{folder}/{name[:-4]}.B5: {count} characters")
    return 0


if __name__ == "__main__":
    sys.exit(main())
