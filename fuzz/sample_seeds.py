#!/usr/bin/env python3
"""Copies a fixed sample of a target's seeds into a folder, for a short run.

A target whose inputs are slow (the format target parses and formats each one
twice) spends a run of seconds on its seeds alone, and never mutates one. The
sample is every input saved under tests/data/fuzz/<target>/ and the first COUNT of
the other seeds of at most MAX bytes, in the order of their names (hashes of their
bytes): the same seeds give the same sample. With a vendor code, only inputs whose
first byte selects that vendor (fuzz/harness.h: kVendors) are taken.
Usage: sample_seeds.py SEEDS_DIR OUT_DIR COUNT [VENDOR] [MAX]
"""
import os
import shutil
import sys

VENDORS = [0, 1, 2, 3, 5]  # harness.h: kVendors
TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    seeds, out, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    vendor = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[4] != "" else None
    limit = int(sys.argv[5]) if len(sys.argv) > 5 else 1024

    def wanted(data):
        return vendor is None or (data and VENDORS[data[0] % len(VENDORS)] == vendor)

    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    saved = os.path.join(TREE, "tests", "data", "fuzz", os.path.basename(os.path.normpath(seeds)))
    taken = set()
    for name in sorted(os.listdir(saved)) if os.path.isdir(saved) else []:
        data = read(os.path.join(saved, name))
        if wanted(data) and data not in taken:
            taken.add(data)
            shutil.copyfile(os.path.join(saved, name), os.path.join(out, name))
    picked = 0
    for name in sorted(os.listdir(seeds)):
        if picked >= count:
            break
        data = read(os.path.join(seeds, name))
        if len(data) > limit or not wanted(data) or data in taken:
            continue
        taken.add(data)
        shutil.copyfile(os.path.join(seeds, name), os.path.join(out, name))
        picked += 1
    print("%d of the seeds in %s and %d saved inputs in %s" % (picked, seeds, len(taken) - picked, out))


if __name__ == "__main__":
    main()
