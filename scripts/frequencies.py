#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the word lists of the npm package @zxcvbn-ts/language-it (a word
list from subtitles, commonWords, and one from the Italian Wikipedia,
wikipedia; each one comma-separated string, commonest word first) into the
program's frequency file: one "word class" a line, where the class of the
word at rank r (1 first) is floor(log2(r)), at most 15, and a word in both
lists keeps its better class. Only words of letters (accents kept) are
written. Usage: frequencies.py PACKAGE_DIR OUTPUT_FILE"""
import math
import re
import sys

LISTS = ("commonWords", "wikipedia")
MAX_CLASS = 15
WORD = re.compile(r"^[a-zàèéìíòóùú]+$")


def read_list(package, name):
    with open(f"{package}/dist/{name}.json.js", encoding="utf-8") as f:
        text = f.read()
    match = re.search(r'var \w+ = "([^"]*)"', text)
    if not match:
        sys.exit(f"{name}: no word list found")
    return match.group(1).split(",")


def main():
    package, output = sys.argv[1], sys.argv[2]
    best = {}
    for name in LISTS:
        for rank, word in enumerate(read_list(package, name), start=1):
            word = word.strip().lower()
            if not WORD.match(word):
                continue
            cls = min(int(math.log2(rank)), MAX_CLASS)
            if word not in best or cls < best[word]:
                best[word] = cls
    with open(output, "w", encoding="utf-8") as f:
        for word, cls in sorted(best.items(), key=lambda item: (item[1], item[0])):
            f.write(f"{word} {cls}\n")


if __name__ == "__main__":
    main()
