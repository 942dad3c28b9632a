#!/usr/bin/env python3
"""Writes a libFuzzer dictionary from the dialect keyword tables and the client's scripts.

Every word of dialects/*/lzkeywords*.inc (rows TESSARO_KEYWORD(word, code, class)),
plus the punctuation the scanners and splitters treat specially; from each client
script (*.tsc) its commands, programmatic identifiers and member names.
Usage: make_dict.py OUTPUT KEYWORDS.inc... [SCRIPT.tsc...]
"""
import re
import sys

ROW = re.compile(r"^\s*TESSARO_KEYWORD\(\s*([^,\s]+)\s*,")
# Unquoted words of a script line (strings removed first).
STRING = re.compile(r'"(?:[^"\\]|\\.)*"?')
SCRIPT_EXTRA = ["obj ", " = create ", " = get ", " = call ", "get ", "put ", "call ", "print ",
                "\\u", "\\r\\n", "tessaro_ao."]

# Comment and string marks, delimiters, SQL*Plus and script words, variables.
EXTRA = [
    "--", "/*", "*/", "'", "''", "\"", "`", "[", "]", "N'", "X'", "q'[", "\\", "\\'",
    ";", "/\r\n", "\r\n", "\n", "\r", "@", "@@", "$$", "&", "&&", ":", ":=", "=>", "(+)",
    "<>", "!=", ">=", "<=", "||", "::", "..", "GO\r\n", "DELIMITER ", "BEGIN", "END;",
    "END\r\n", "CREATE PROCEDURE ", "CREATE TRIGGER ", "CREATE FUNCTION ", "AS\r\n",
    "SET ", "PROMPT ", "REM ", "echo ", "-\r\n", "-- ScriptOptions", "OPENROWSET(",
    "PRIMARY KEY (", "CONSTRAINT ", "BEGIN TRY", "BEGIN CATCH", "FOR ALL", "INNER JOIN",
    "NOT DEFERRABLE", "?", "%", "#", "\t", "\x00", "\u2028",
    # Links of long chains, which a mutation repeats.
    " UNION ALL SELECT 1", " + 1", " || 'x'", " AND 1 = 1", " OR 1 = 1", " WHEN 1 THEN 1",
    " ELSE IF 1 = 1 SELECT 1", " JOIN t ON 1 = 1",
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
    script_words = set()
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if path.endswith(".tsc"):
                    if not line.lstrip().startswith("#"):
                        for word in STRING.sub(" ", line).split():
                            script_words.add(word)
                            if "." in word:
                                script_words.add(word[word.index("."):])
                    continue
                m = ROW.match(line)
                if m:
                    words.add(m.group(1))
    entries = sorted(words) + EXTRA + sorted(script_words - words) + SCRIPT_EXTRA
    with open(sys.argv[1], "w", encoding="ascii") as f:
        for i, e in enumerate(entries):
            f.write("k%d=%s\n" % (i, quote(e)))


if __name__ == "__main__":
    main()
