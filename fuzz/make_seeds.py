#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets from the SQL corpus.

Each corpus script is cut at line ends into pieces of at most MAX bytes; every piece
becomes one input per target, with the header bytes that select its dialect (the
folder's vendor, MS Access taking the SQL Server scripts and its own small corpus of
tests/data/access) and UTF-8 text. The client
target takes the client's own scripts (examples/*.tsc, examples/scripts/*.tsc) whole.
The format target takes each piece twice: under the default options and under a setting
picked by the piece's hash; it also takes the pieces of the second sample beside the corpus
(../corpus-more), which no other target reads.
Every input saved under tests/data/fuzz/<target>/ seeds its target too.
A text of one blank seeds every vendor too.
Long chains (set operations, operator chains, AND/OR, CASE arms, ELSE IF, joins) are
seeded too, each as long as MAX allows, so that the targets meet the walks whose
depth follows the length of a list.
Usage: make_seeds.py CORPUS_DIR OUT_DIR [MAX]
"""
import hashlib
import os
import sys

# Corpus folder -> indexes of the vendors it seeds (harness.h: kVendors = 0, 1, 2, 3, 5).
FOLDERS = {"mssql": [0, 3], "oracle": [1], "mysql": [2], "db2": [4]}
# Folders of this tree seeded the same way (there is no Access corpus beside it).
TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TREE_FOLDERS = {os.path.join(TREE, "tests", "data", "access"): [3]}


# Long chains: (vendor indexes, head, item with %d for its number, separator, tail).
CHAINS = [
    ([0, 1, 2, 3, 4], "", "SELECT %d AS a FROM t", "\nUNION ALL\n", ";"),
    ([0, 1, 2, 3, 4], "SELECT ", "a%d", " + ", " FROM t;"),
    ([1, 4], "SELECT ", "a%d", " || ", " FROM t;"),
    ([0, 1, 2, 3, 4], "SELECT a FROM t WHERE ", "a = %d", " AND ", ";"),
    ([0, 1, 2, 3, 4], "SELECT a FROM t WHERE ", "a = %d", " OR ", ";"),
    ([0, 1, 2, 3, 4], "SELECT CASE", " WHEN a = %d THEN 1", "", " END FROM t;"),
    ([0, 3], "", "IF a = %d SELECT 1", "\nELSE ", ""),
    ([0, 1, 2, 3, 4], "SELECT * FROM t", " JOIN t%d ON 1 = 1", "", ";"),
]


def chain(head, item, sep, tail, limit):
    text = head
    i = 0
    while True:
        part = (sep if i > 0 else "") + item % i
        if len(text) + len(part) + len(tail) > limit:
            break
        text += part
        i += 1
    return (text + tail).encode("ascii")


def pieces(data, limit):
    piece = b""
    for line in data.splitlines(keepends=True):
        if piece and len(piece) + len(line) > limit:
            yield piece
            piece = b""
        piece += line[:limit]
    if piece:
        yield piece


def format_input(vendor, setting, text):
    """A format target input: byte 1 plus the text's length, modulo 256, names the
    setting (fuzz/harness.h: 0 the defaults, else a swept setting's number)."""
    return bytes([vendor, (setting - len(text)) % 256]) + text


def format_seeds(out, vendor, piece):
    """The format target's inputs of a piece: the defaults and a setting of its hash."""
    setting = 1 + hashlib.sha1(piece).digest()[0] % 255
    for s in (0, setting):
        write(os.path.join(out, "format"), format_input(vendor, s, piece))


def write(folder, data):
    os.makedirs(folder, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    corpus, out = sys.argv[1], sys.argv[2]
    limit = int(sys.argv[3]) if len(sys.argv) > 3 else 4000
    count = 0
    sources = [(os.path.join(corpus, f), v) for f, v in FOLDERS.items()] + list(TREE_FOLDERS.items())
    for path, vendors in sources:
        if not os.path.isdir(path):
            continue
        for script in sorted(os.listdir(path)):
            with open(os.path.join(path, script), "rb") as f:
                data = f.read()
            for piece in pieces(data, limit):
                for v in vendors:
                    # driver: UTF-8 text, PrettyPrint (the parse, the format and
                    # the format of its output), every check; statement: UTF-8 text.
                    write(os.path.join(out, "driver"), bytes([v, 1, 0x84, 0]) + piece)
                    write(os.path.join(out, "statement"), bytes([v, 1]) + piece)
                    format_seeds(out, v, piece)
                    count += 1
    more = os.path.join(os.path.dirname(os.path.abspath(corpus)), "corpus-more")
    for folder, vendors in FOLDERS.items():
        path = os.path.join(more, folder)
        if not os.path.isdir(path):
            continue
        for script in sorted(os.listdir(path)):
            if not script.endswith(".sql"):
                continue
            with open(os.path.join(path, script), "rb") as f:
                data = f.read()
            for piece in pieces(data, limit):
                for v in vendors:
                    format_seeds(out, v, piece)
    # A text of one blank: formatted, it gives an empty text and no error, and
    # that empty text is no input to format again.
    for v in range(5):
        write(os.path.join(out, "driver"), bytes([v, 1, 0x84, 0]) + b" ")
        write(os.path.join(out, "statement"), bytes([v, 1]) + b" ")
        count += 1
    for vendors, head, item, sep, tail in CHAINS:
        data = chain(head, item, sep, tail, limit)
        for v in vendors:
            write(os.path.join(out, "driver"), bytes([v, 1, 0x84, 0]) + data)
            write(os.path.join(out, "statement"), bytes([v, 1]) + data)
            count += 1
    # The saved inputs of each target (the replay test's) seed it as well: the shapes
    # of faults met before are where the next ones are.
    saved = os.path.join(TREE, "tests", "data", "fuzz")
    for target in sorted(os.listdir(saved)) if os.path.isdir(saved) else []:
        folder = os.path.join(saved, target)
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                write(os.path.join(out, target), f.read())
    examples = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    for folder in (examples, os.path.join(examples, "scripts")):
        for script in sorted(os.listdir(folder)):
            if script.endswith(".tsc"):
                with open(os.path.join(folder, script), "rb") as f:
                    write(os.path.join(out, "client"), f.read())
    print("%d seeds per target in %s" % (count, out))


if __name__ == "__main__":
    main()
