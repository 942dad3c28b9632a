#!/usr/bin/env python3
"""Writes a libFuzzer dictionary from the dialect keyword tables.

Every word of dialects/*/lzkeywords*.inc (rows TESSARO_KEYWORD(word, code, class)),
plus the punctuation the scanners and splitters treat specially.
Usage: make_dict.py OUTPUT KEYWORDS.inc...
"""
import re
import sys

ROW = re.compile(r"^\s*TESSARO_KEYWORD\(\s*([^,\s]+)\s*,")

# Comment and string marks, delimiters, SQL*Plus and script words, variables.
EXTRA = [
    "--", "/*", "*/", "'", "''", "\"", "`", "[", "]", "N'", "X'", "q'[", "\\", "\\'",
    ";", "/\r\n", "\r\n", "\n", "\r", "@", "@@", "$$", "&", "&&", ":", ":=", "=>", "(+)",
    "<>", "!=", ">=", "<=", "||", "::", "..", "GO\r\n", "DELIMITER ", "BEGIN", "END;",
    "END\r\n", "CREATE PROCEDURE ", "CREATE TRIGGER ", "CREATE FUNCTION ", "AS\r\n",
    "SET ", "PROMPT ", "REM ", "echo ", "-\r\n", "-- ScriptOptions", "OPENROWSET(",
    "PRIMARY KEY (", "CONSTRAINT ", "BEGIN TRY", "BEGIN CATCH", "FOR ALL", "INNER JOIN",
    "NOT DEFERRABLE", "?", "%", "#", "\t", "\x00", "\u2028",
]


def quote(text):
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        if c in "\\\"":
            out.append("\\" + c)
        elif 32 <= b < 127:
            out.append(c)
        else:
            out.append("\\x%02X" % b)
    return '"' + "".join(out) + '"'


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    words = set()
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = ROW.match(line)
                if m:
                    words.add(m.group(1))
    entries = sorted(words) + EXTRA
    with open(sys.argv[1], "w", encoding="ascii") as f:
        for i, e in enumerate(entries):
            f.write("k%d=%s\n" % (i, quote(e)))


if __name__ == "__main__":
    main()
