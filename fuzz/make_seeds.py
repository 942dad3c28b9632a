#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets from the SQL corpus.

Each corpus script is cut at line ends into pieces of at most MAX bytes; every piece
becomes one input per target, with the header bytes that select its dialect (the
folder's vendor, MS Access taking the SQL Server scripts) and UTF-8 text. The client
target takes the client's own scripts (examples/*.tsc, examples/scripts/*.tsc) whole.
Usage: make_seeds.py CORPUS_DIR OUT_DIR [MAX]
"""
import hashlib
import os
import sys

# Corpus folder -> indexes of the vendors it seeds (harness.h: kVendors = 0, 1, 2, 3, 5).
FOLDERS = {"mssql": [0, 3], "oracle": [1], "mysql": [2], "db2": [4]}


def pieces(data, limit):
    piece = b""
    for line in data.splitlines(keepends=True):
        if piece and len(piece) + len(line) > limit:
            yield piece
            piece = b""
        piece += line[:limit]
    if piece:
        yield piece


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
    for folder, vendors in FOLDERS.items():
        path = os.path.join(corpus, folder)
        if not os.path.isdir(path):
            continue
        for script in sorted(os.listdir(path)):
            with open(os.path.join(path, script), "rb") as f:
                data = f.read()
            for piece in pieces(data, limit):
                for v in vendors:
                    # driver: UTF-8 text, Parse, every check; statement: UTF-8 text.
                    write(os.path.join(out, "driver"), bytes([v, 1, 0x80, 0]) + piece)
                    write(os.path.join(out, "statement"), bytes([v, 1]) + piece)
                    count += 1
    examples = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    for folder in (examples, os.path.join(examples, "scripts")):
        for script in sorted(os.listdir(folder)):
            if script.endswith(".tsc"):
                with open(os.path.join(folder, script), "rb") as f:
                    write(os.path.join(out, "client"), f.read())
    print("%d seeds per target in %s" % (count, out))


if __name__ == "__main__":
    main()
