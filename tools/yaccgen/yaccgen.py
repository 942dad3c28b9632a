#!/usr/bin/env python3
"""yaccgen: LALR(1) tables and rule actions from a grammar file.

Reads a grammar (dialects/<d>/<name>.y) written in bison's notation with C++
actions, strips the actions, lets bison compute the automaton (bison --xml with
lr.default-reduction=consistent, so that only states with a single reduction and
no shift reduce without a look-ahead), and writes two C++ sources and a data file:

  <stem>_tables.cpp   the TLzGrammarTables object that the parse engine of
                      core/lzyacclib.h walks (layout documented in lzyacclib.cpp)
  <stem>_actions.cpp  <Class>::RunRuleAction(int rule), a switch over the rules
  <stem>.pairs        the action and goto pairs for tools/yaccindex, which writes
                      their lookup index (yy_<stem>::Index, named by the tables)

Grammar file, on top of bison's declarations:
  %parser-class NAME    class whose RunRuleAction is written (required)
  %value-type NAME      value record of one stack entry (required)
  %tables NAME          name of the generated TLzGrammarTables object (required)
  %{ ... %}             C++ copied to the top of the actions source (includes)
  %token NAME CODE      every named terminal carries its token code ...
  %token-code [<slot>] NAME CONST
                        ... or takes it by name: CONST = CODE in a header named by
  %token-codes FILE     (FILE relative to the source root); a name no header defines
                        fails the generation. A lexical code (257 to 300) is never
                        written as a number: it comes from a header, so that the grammar
                        and the scanner cannot disagree on it
  %keyword-codes FILE   ... or takes it from the scanner's keyword table (FILE, relative
                        to the grammar, holds TESSARO_KEYWORD(WORD, CODE, CLASS, CATEGORY)
                        rows, or TESSARO_GLOBAL_VARIABLE(name, CODE) rows, which name the
                        token GV_NAME); a code written in the grammar must agree with the table
  %keyword-categories FILE
                        the grammar categories of the words come from FILE (relative to
                        the grammar: TESSARO_KEYWORD_CATEGORY(WORD, CATEGORY) rows, each
                        WORD a word of the keyword table) instead of the keyword table's
                        own column; a word FILE does not name is "reserved". A second
                        grammar over one scanner states where it reads words as names so
  %keyword-names CATEGORY RULE...
                        the words the table gives CATEGORY are exactly the keywords that
                        stand alone as alternatives of the RULEs (other alternatives are
                        not counted); a word missing on either side fails the generation,
                        naming it. Every category of the table but "reserved" must be
                        named by one of these, so a row cannot carry an unchecked category
  %token-names ENTRY... the token-name table of the error hints, in table order: a word
                        as the hint shows it, its code the keyword table's (Select,
                        intersect); WORD:TOKEN, a word given the code of a declared
                        terminal or a number (Identifier:IDENT); a character literal
  %type <slot> NAME...  the slot of the value record that the nonterminals NAME deliver; a
                        nonterminal may be named with several slots
  %token <slot> NAME... the slot of the terminals' values (on any %token line) ...
  %token-slot SLOT      ... or of every terminal not given one there
  %operand-slot SLOT    $k.SLOT in an action reads the slot through the parser's
                        OperandNode (which makes the expression of a name handed on
                        bare); $k.operand reads SLOT as it is, for an operator rule
                        that stores such a name in its operand, or a rule that hands
                        it on
  %action-clears SLOT...
                        every action call first empties these slots of $$ (rules
                        without an action included): RunRuleAction starts so
  %left/%right/%nonassoc/%precedence   precedence, as in bison
  %expect N, %expect-rr N   the shift/reduce and reduce/reduce conflicts the
                        grammar is known to have (0 when absent); any other
                        count fails the generation, so a new conflict fails the build
  %start NAME
  %include FILE         a grammar fragment (FILE relative to the grammar): its
                        declarations join the declarations, its rules follow the
                        rules of the including file, its %expect counts add up.
                        A fragment is declarations, a line %%, then rules; a
                        nonterminal may have alternatives in several files.

Rules are numbered from 1 in the order they are written; an action may only
stand at the end of an alternative. In an action $$ names the result record
and $1..$n the records of the right-hand side. A rule without an action leaves
the result record as the parse loop left it (no implicit $$ = $1).

An action that is only $$ = $k; is marked in the rule table (its third
number, k): the loop copies the value itself, without calling the action or
the parser's hook before it. So is (k = 1) the action of a rule of one symbol
that only copies the one slot its left side delivers, as it stands ($$.X =
$1.X; or, for the operand slot, $$.X = $1.operand;), unless a slot the action
call empties (%action-clears) may hold something in $1's value. A state whose
only action is the reduction by such a rule of one symbol is passed: the
gotos into it lead on to the goto target of the rule's left side (the tables
list those of the left sides of rules that a state reduces on the error
token, which recovery asks about).

Slots: every $k.slot and $$.slot in an action names a slot that the symbol
delivers (declared with %type, %token <slot> or %token-slot), and $$ = $k;
copies a symbol that delivers every slot of the left side; anything else, a
symbol used so without a declared slot included, fails the generation with the
file, line and column of the use. Whole records passed on otherwise
($$ = F($1)) are not checked.
"""

import argparse
import array
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


class GrammarError(Exception):
    pass


class Token:
    __slots__ = ("kind", "text", "start", "end", "line")

    def __init__(self, kind, text, start, end, line):
        self.kind = kind
        self.text = text
        self.start = start
        self.end = end
        self.line = line

    def __repr__(self):
        return "%s(%r)@%d" % (self.kind, self.text, self.line)


def _skip_c_code(src, pos, closer, path, line_of):
    """Returns the index just after the closer that ends a C++ block starting at pos.

    Braces nest; strings, character literals and comments are skipped."""
    depth = 1
    i = pos
    n = len(src)
    while i < n:
        c = src[i]
        if c == '"' or c == "'":
            q = c
            i += 1
            while i < n and src[i] != q:
                if src[i] == "\\":
                    i += 1
                elif src[i] == "\n":
                    raise GrammarError("%s:%d: unterminated literal in action" % (path, line_of(i)))
                i += 1
            i += 1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            if j < 0:
                raise GrammarError("%s:%d: unterminated comment" % (path, line_of(i)))
            i = j + 2
            continue
        if closer == "}":
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth == 0:
                    return i + 1
        else:
            if src.startswith(closer, i):
                return i + len(closer)
        i += 1
    raise GrammarError("%s:%d: unterminated block" % (path, line_of(pos)))


def tokenize(src, path):
    line_starts = [0]
    for m in re.finditer("\n", src):
        line_starts.append(m.end())

    def line_of(pos):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    toks = []
    i = 0
    n = len(src)
    ident = re.compile(r"[A-Za-z_][A-Za-z0-9_.]*")
    directive = re.compile(r"%[A-Za-z][A-Za-z0-9_-]*")
    number = re.compile(r"-?[0-9]+")
    while i < n:
        c = src[i]
        if c in " \t\r\n\f":
            i += 1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            if j < 0:
                raise GrammarError("%s:%d: unterminated comment" % (path, line_of(i)))
            i = j + 2
            continue
        if src.startswith("%%", i):
            toks.append(Token("%%", "%%", i, i + 2, line_of(i)))
            i += 2
            continue
        if src.startswith("%{", i):
            j = src.find("%}", i + 2)
            if j < 0:
                raise GrammarError("%s:%d: unterminated %%{" % (path, line_of(i)))
            toks.append(Token("prologue", src[i + 2:j], i, j + 2, line_of(i)))
            i = j + 2
            continue
        m = directive.match(src, i)
        if m:
            toks.append(Token("directive", m.group(0), i, m.end(), line_of(i)))
            i = m.end()
            if m.group(0) == "%token-codes":
                # A path: the rest of the word.
                p = re.compile(r"[ \t]*([^\s]+)").match(src, i)
                if p:
                    toks.append(Token("ident", p.group(1), p.start(1), p.end(1), line_of(i)))
                    i = p.end()
            continue
        m = ident.match(src, i)
        if m:
            toks.append(Token("ident", m.group(0), i, m.end(), line_of(i)))
            i = m.end()
            continue
        m = number.match(src, i)
        if m:
            toks.append(Token("int", m.group(0), i, m.end(), line_of(i)))
            i = m.end()
            continue
        if c == "'":
            j = i + 1
            if j < n and src[j] == "\\":
                j += 2
            else:
                j += 1
            if j >= n or src[j] != "'":
                raise GrammarError("%s:%d: bad character literal" % (path, line_of(i)))
            toks.append(Token("char", src[i:j + 1], i, j + 1, line_of(i)))
            i = j + 1
            continue
        if c == '"':
            raise GrammarError("%s:%d: string aliases are not supported" % (path, line_of(i)))
        if c == "<":
            j = src.find(">", i)
            if j < 0:
                raise GrammarError("%s:%d: unterminated <tag>" % (path, line_of(i)))
            toks.append(Token("tag", src[i:j + 1], i, j + 1, line_of(i)))
            i = j + 1
            continue
        if c == "{":
            j = _skip_c_code(src, i + 1, "}", path, line_of)
            toks.append(Token("action", src[i:j], i, j, line_of(i)))
            i = j
            continue
        if c in ":|;":
            toks.append(Token(c, c, i, i + 1, line_of(i)))
            i += 1
            continue
        raise GrammarError("%s:%d: unexpected character %r" % (path, line_of(i), c))
    return toks, line_of


CHAR_ESCAPES = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, "'": 39, '"': 34}


def char_code(lit):
    body = lit[1:-1]
    if body.startswith("\\"):
        if body[1] not in CHAR_ESCAPES:
            raise GrammarError("unsupported escape in %s" % lit)
        return CHAR_ESCAPES[body[1]]
    return ord(body)


class Rule:
    def __init__(self, number, lhs, rhs, action, action_line, line, action_column=1):
        self.number = number
        self.lhs = lhs
        self.rhs = rhs
        self.action = action
        self.action_line = action_line
        self.action_column = action_column
        self.line = line

    def text(self):
        return "%s: %s" % (self.lhs, " ".join(self.rhs) if self.rhs else "%empty")


class Grammar:
    def __init__(self):
        self.token_codes = {}  # name -> code, named terminals
        self.options = {}  # own directives
        self.prologue = []
        self.expect_sr = 0
        self.expect_rr = 0
        self.start = None
        self.rules = []
        self.blank_spans = []  # (start, end) to blank out for bison
        self.insertions = []  # (position, text) to insert for bison
        self.keyword_codes = {}  # word -> code, from %keyword-codes files
        self.keyword_categories = {}  # word -> grammar category, from the same rows
        self.keyword_files = []
        self.keyword_names = []  # (category, [rule], line) of %keyword-names
        self.category_rows = None  # word -> category of a %keyword-categories file
        self.slots = {}  # symbol -> set of slots, from %type and %token <slot>
        self.type_lines = []  # (symbol, line) of each name in a %type
        self.named_codes = {}  # constant -> set of codes, from %token-codes headers
        self.code_files = []
        self.token_names = []  # (word, code) of %token-names, in table order
        self.cleared_slots = set()  # slots every action call empties first (%action-clears)


SUPPORTED_PASSTHROUGH = {"%token", "%left", "%right", "%nonassoc", "%precedence", "%start", "%define"}
OWN_DIRECTIVES = {"%parser-class", "%value-type", "%tables"}
KEYWORD_ROW = re.compile(r"^\s*TESSARO_KEYWORD\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,\s*(-?[0-9]+)\s*,\s*[0-9]+\s*"
                         r"(?:,\s*([A-Za-z_][A-Za-z0-9_]*)\s*)?\)", re.M)
RESERVED_CATEGORY = "reserved"
CATEGORY_ROW = re.compile(
    r"^\s*TESSARO_KEYWORD_CATEGORY\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,\s*([A-Za-z_][A-Za-z0-9_]*)\s*\)", re.M)
GLOBAL_VARIABLE_ROW = re.compile(
    r"^\s*TESSARO_GLOBAL_VARIABLE\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,\s*(-?[0-9]+)\s*\)", re.M)


# The root of the source tree, against which %token-codes files are named.
SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NAMED_CODE = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(-?[0-9]+)\s*[,;]")
# Codes of the lexical classes and of the lexing passes: below the keywords.
LEXICAL_CODES = range(257, 301)


def load_named_codes(fname, into):
    """Adds the NAME = CODE constants of a C++ header to into (name -> set of codes)."""
    try:
        with open(fname, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise GrammarError("cannot read token-code header %s: %s" % (fname, e))
    found = False
    for m in NAMED_CODE.finditer(text):
        into.setdefault(m.group(1), set()).add(int(m.group(2)))
        found = True
    if not found:
        raise GrammarError("no NAME = CODE constants in %s" % fname)


def load_keyword_codes(fname):
    """(word -> code, word -> category) of a keyword or global-variable table."""
    try:
        with open(fname, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise GrammarError("cannot read keyword table %s: %s" % (fname, e))
    codes = {}
    categories = {}
    for m in KEYWORD_ROW.finditer(text):
        codes[m.group(1).upper()] = int(m.group(2))
        if m.group(3):
            categories[m.group(1).upper()] = m.group(3)
    for m in GLOBAL_VARIABLE_ROW.finditer(text):
        codes["GV_" + m.group(1).upper()] = int(m.group(2))
    if not codes:
        raise GrammarError("no TESSARO_KEYWORD or TESSARO_GLOBAL_VARIABLE rows in %s" % fname)
    return codes, categories


def parse_grammar(src, path):
    toks, line_of = tokenize(src, path)
    g = Grammar()
    i = 0
    n = len(toks)
    uncoded = []  # named tokens declared without a code: (token, declared by %token)

    def err(tok, msg):
        raise GrammarError("%s:%d: %s" % (path, tok.line if tok else 0, msg))

    # Declarations.
    while i < n and toks[i].kind != "%%":
        t = toks[i]
        if t.kind == "prologue":
            g.prologue.append((t.line, t.text))
            g.blank_spans.append((t.start, t.end))
            i += 1
            continue
        if t.kind != "directive":
            err(t, "declaration expected, found %r" % t.text)
        d = t.text
        if d in OWN_DIRECTIVES or d in ("%token-slot", "%operand-slot"):
            if i + 1 >= n or toks[i + 1].kind != "ident":
                err(t, "%s needs a name" % d)
            g.options[d] = toks[i + 1].text
            g.blank_spans.append((t.start, toks[i + 1].end))
            i += 2
            continue
        if d == "%keyword-codes":
            if i + 1 >= n or toks[i + 1].kind != "ident":
                err(t, "%keyword-codes needs a file name")
            fname = os.path.join(os.path.dirname(os.path.abspath(path)), toks[i + 1].text)
            codes, categories = load_keyword_codes(fname)
            g.keyword_codes.update(codes)
            g.keyword_categories.update(categories)
            g.keyword_files.append(fname)
            g.blank_spans.append((t.start, toks[i + 1].end))
            i += 2
            continue
        if d == "%keyword-categories":
            if i + 1 >= n or toks[i + 1].kind != "ident":
                err(t, "%keyword-categories needs a file name")
            fname = os.path.join(os.path.dirname(os.path.abspath(path)), toks[i + 1].text)
            try:
                with open(fname, encoding="utf-8") as f:
                    text = f.read()
            except OSError as e:
                raise GrammarError("cannot read keyword categories %s: %s" % (fname, e))
            rows = {}
            for m in CATEGORY_ROW.finditer(text):
                word = m.group(1).upper()
                if word in rows:
                    raise GrammarError("%s: %s has two categories" % (fname, word))
                rows[word] = m.group(2)
            if not rows:
                raise GrammarError("no TESSARO_KEYWORD_CATEGORY rows in %s" % fname)
            g.category_rows = rows
            g.keyword_files.append(fname)
            g.blank_spans.append((t.start, toks[i + 1].end))
            i += 2
            continue
        if d == "%token-codes":
            if i + 1 >= n or toks[i + 1].kind != "ident":
                err(t, "%token-codes needs a file name")
            fname = os.path.join(SOURCE_ROOT, toks[i + 1].text)
            load_named_codes(fname, g.named_codes)
            g.code_files.append(fname)
            g.blank_spans.append((t.start, toks[i + 1].end))
            i += 2
            continue
        if d == "%token-code":
            j = i + 1
            slot = None
            if j < n and toks[j].kind == "tag":
                slot = toks[j].text[1:-1]
                j += 1
            if j + 1 >= n or toks[j].kind != "ident" or toks[j + 1].kind != "ident":
                err(t, "%token-code needs a token and a constant")
            sym, const = toks[j], toks[j + 1]
            if slot is not None:
                g.slots.setdefault(sym.text, set()).add(slot)
            codes = g.named_codes.get(const.text)
            if not codes:
                err(const, "token %s: no %%token-codes header defines %s" % (sym.text, const.text))
            if len(codes) > 1:
                err(const, "token %s: the %%token-codes headers give %s the codes %s" % (
                    sym.text, const.text, ", ".join(map(str, sorted(codes)))))
            code = next(iter(codes))
            old = g.token_codes.get(sym.text)
            if old is not None and old != code:
                err(sym, "token %s given two codes" % sym.text)
            g.token_codes[sym.text] = code
            g.blank_spans.append((t.start, const.end))
            g.insertions.append((t.start, "%%token %s %d" % (sym.text, code)))
            i = j + 2
            continue
        if d == "%token-names":
            j = i + 1
            while j < n and toks[j].kind in ("ident", "char"):
                if toks[j].kind == "char":
                    g.token_names.append((toks[j], chr(char_code(toks[j].text)), None))
                    j += 1
                elif j + 2 < n and toks[j + 1].kind == ":" and toks[j + 2].kind in ("ident", "int"):
                    g.token_names.append((toks[j], toks[j].text, toks[j + 2]))
                    j += 3
                else:
                    g.token_names.append((toks[j], toks[j].text, None))
                    j += 1
            if j == i + 1:
                err(t, "%token-names needs at least one entry")
            g.blank_spans.append((t.start, toks[j - 1].end))
            i = j
            continue
        if d == "%action-clears":
            j = i + 1
            while j < n and toks[j].kind == "ident" and toks[j].line == t.line:
                g.cleared_slots.add(toks[j].text)
                j += 1
            if j == i + 1:
                err(t, "%action-clears needs at least one slot")
            g.blank_spans.append((t.start, toks[j - 1].end))
            i = j
            continue
        if d in ("%keyword-names", "%type"):
            # Checks only: bison never sees them, so the tables do not depend on them.
            if d == "%type" and (i + 1 >= n or toks[i + 1].kind != "tag"):
                err(t, "%type needs a <slot>")
            j = i + 2
            while j < n and toks[j].kind == "ident":
                j += 1
            if j == i + 2 or toks[i + 1].kind not in ("ident", "tag"):
                err(t, "%s needs a %s and at least one rule" % (d, "category" if d == "%keyword-names" else "<slot>"))
            names = toks[i + 2:j]
            if d == "%type":
                for x in names:
                    g.slots.setdefault(x.text, set()).add(toks[i + 1].text[1:-1])
                    g.type_lines.append((x.text, x.line))
            else:
                g.keyword_names.append((toks[i + 1].text, [x.text for x in names], t.line))
            g.blank_spans.append((t.start, toks[j - 1].end))
            i = j
            continue
        if d in ("%expect", "%expect-rr"):
            if i + 1 >= n or toks[i + 1].kind != "int":
                err(t, "%s needs a count" % d)
            # Fragments bring their own counts; they add up.
            if d == "%expect":
                g.expect_sr += int(toks[i + 1].text)
            else:
                g.expect_rr += int(toks[i + 1].text)
            g.blank_spans.append((t.start, toks[i + 1].end))
            i += 2
            continue
        if d == "%define":
            # One line: %define variable value.
            j = i + 1
            while j < n and toks[j].line == t.line:
                j += 1
            if any(x.text == "lr.default-reduction" for x in toks[i + 1:j]):
                err(t, "lr.default-reduction is set by the generator")
            i = j
            continue
        if d == "%start":
            if i + 1 >= n or toks[i + 1].kind != "ident":
                err(t, "%start needs a symbol")
            g.start = toks[i + 1].text
            i += 2
            continue
        if d in ("%token", "%left", "%right", "%nonassoc", "%precedence"):
            j = i + 1
            slot = None
            if j < n and toks[j].kind == "tag":
                slot = toks[j].text[1:-1]
                g.blank_spans.append((toks[j].start, toks[j].end))
                j += 1
            while j < n and toks[j].kind in ("ident", "char"):
                sym = toks[j]
                if slot is not None:
                    g.slots.setdefault(sym.text, set()).add(slot)
                j += 1
                code = None
                if j < n and toks[j].kind == "int":
                    code = int(toks[j].text)
                    if code in LEXICAL_CODES:
                        err(toks[j], "token %s: %d is a lexical code; name it with %%token-code" % (
                            sym.text, code))
                    j += 1
                if sym.kind == "ident":
                    if code is not None:
                        old = g.token_codes.get(sym.text)
                        if old is not None and old != code:
                            err(sym, "token %s given two codes" % sym.text)
                        g.token_codes[sym.text] = code
                    elif d == "%token" or sym.text not in g.token_codes:
                        uncoded.append((sym, d == "%token"))
                elif code is not None:
                    err(sym, "a character token has its own code")
            i = j
            continue
        err(t, "directive %s is not supported" % d)
    # Codes from the keyword tables, and agreement with them.
    for name, code in g.token_codes.items():
        kw = g.keyword_codes.get(name.upper())
        if kw is not None and kw != code:
            raise GrammarError("%s: token %s has code %d, the keyword table says %d" % (path, name, code, kw))
    for sym, declared in uncoded:
        if sym.text in g.token_codes:
            continue
        kw = g.keyword_codes.get(sym.text.upper())
        if kw is None:
            if declared:
                err(sym, "token %s needs its token code" % sym.text)
            continue  # a precedence name; checked when bison lists it as a terminal
        g.token_codes[sym.text] = kw
        g.insertions.append((sym.end, " %d" % kw))
    # The token-name table, its codes resolved.
    entries = g.token_names
    g.token_names = []
    for tok, word, given in entries:
        if tok.kind == "char":
            code = char_code(tok.text)
        elif given is not None and given.kind == "int":
            code = int(given.text)
        else:
            name = given.text if given is not None else word
            code = g.keyword_codes.get(name.upper()) if given is None else None
            if code is None:
                code = g.token_codes.get(name, g.keyword_codes.get(name.upper()))
            if code is None:
                err(given or tok, "token name %s: no keyword or token %s" % (word, name))
        g.token_names.append((word, code))
    for d in OWN_DIRECTIVES:
        if d not in g.options:
            raise GrammarError("%s: %s is required" % (path, d))
    if i >= n:
        raise GrammarError("%s: no rules section" % path)
    i += 1  # %%

    # Rules.
    def is_rule_start(k):
        return k + 1 < n and toks[k].kind == "ident" and toks[k + 1].kind == ":"

    while i < n and toks[i].kind != "%%":
        if not is_rule_start(i):
            err(toks[i], "rule expected, found %r" % toks[i].text)
        lhs = toks[i].text
        if lhs in g.token_codes:
            err(toks[i], "%s is a token" % lhs)
        if g.start is None:
            g.start = lhs
        i += 2
        while True:
            rhs = []
            action = None
            action_line = 0
            action_column = 1
            line = toks[i - 1].line
            prec_seen = False
            while i < n and toks[i].kind not in ("|", ";", "%%") and not is_rule_start(i):
                t = toks[i]
                if t.kind == "action":
                    if action is not None:
                        err(t, "two actions in one alternative")
                    action = t.text
                    action_line = t.line
                    action_column = t.start - src.rfind("\n", 0, t.start)
                    g.blank_spans.append((t.start, t.end))
                    i += 1
                    continue
                if action is not None and t.kind in ("ident", "char"):
                    err(t, "actions inside a rule are not supported; move it to the end")
                if t.kind == "directive":
                    if t.text == "%empty":
                        i += 1
                        continue
                    if t.text == "%prec":
                        if i + 1 >= n or toks[i + 1].kind not in ("ident", "char"):
                            err(t, "%prec needs a symbol")
                        prec_seen = True
                        i += 2
                        continue
                    err(t, "%s is not supported in rules" % t.text)
                if t.kind in ("ident", "char"):
                    rhs.append(t.text)
                    i += 1
                    continue
                err(t, "unexpected %r in rule" % t.text)
            del prec_seen
            g.rules.append(Rule(len(g.rules) + 1, lhs, rhs, action, action_line, line, action_column))
            if i < n and toks[i].kind == "|":
                i += 1
                continue
            if i < n and toks[i].kind == ";":
                i += 1
            break
    if i < n and toks[i].kind == "%%":
        rest = src[toks[i].end:].strip()
        if rest:
            raise GrammarError("%s: code after the second %%%% is not supported" % path)
        g.blank_spans.append((toks[i].start, len(src)))
    if not g.rules:
        raise GrammarError("%s: no rules" % path)
    g.nonterminals = {r.lhs for r in g.rules}
    for sym, line in g.type_lines:
        if sym not in g.nonterminals:
            raise GrammarError("%s:%d: %%type names %s, which no rule defines" % (path, line, sym))
    check_keyword_names(g, path)
    return g


def check_keyword_names(g, path):
    """The words of each category named by %keyword-names against its rules."""
    if g.category_rows is not None:
        unknown = sorted(w for w in g.category_rows if w not in g.keyword_codes)
        if unknown:
            raise GrammarError("%s: keyword categories name words the keyword table lacks: %s" % (
                path, ", ".join(unknown)))
        g.keyword_categories = {w: g.category_rows.get(w, RESERVED_CATEGORY)
                                for w in g.keyword_codes if not w.startswith("GV_")}
    by_category = {}
    for word, category in g.keyword_categories.items():
        by_category.setdefault(category, set()).add(word)
    alone = {}  # rule -> keywords standing alone as one of its alternatives
    for r in g.rules:
        if len(r.rhs) == 1 and r.rhs[0].upper() in g.keyword_categories:
            alone.setdefault(r.lhs, set()).add(r.rhs[0].upper())
    problems = []
    named = set()
    for category, rules, line in g.keyword_names:
        where = "%s:%d" % (path, line)
        named.add(category)
        if category == RESERVED_CATEGORY:
            problems.append("%s: reserved words are not names; no rule lists them" % where)
            continue
        if category not in by_category:
            problems.append("%s: no word of the keyword table has the category %s" % (where, category))
            continue
        have = set()
        for rule in rules:
            if rule not in g.nonterminals:
                problems.append("%s: %s is not a rule of the grammar" % (where, rule))
            have |= alone.get(rule, set())
        want = by_category[category]
        if want - have:
            problems.append("%s: the keyword table gives the category %s to words that %s do not list: %s" % (
                where, category, ", ".join(rules), ", ".join(sorted(want - have))))
        if have - want:
            problems.append("%s: %s list words whose category in the keyword table is not %s: %s" % (
                where, ", ".join(rules), category,
                ", ".join("%s (%s)" % (w, g.keyword_categories[w]) for w in sorted(have - want))))
    for category in sorted(set(by_category) - named - {RESERVED_CATEGORY}):
        problems.append("%s: no %%keyword-names checks the category %s (%s)" % (
            path, category, ", ".join(sorted(by_category[category]))))
    if problems:
        raise GrammarError("\n".join(problems))


def blanked_source(src, spans, insertions=()):
    chars = list(src)
    for start, end in spans:
        for k in range(start, end):
            if chars[k] != "\n":
                chars[k] = " "
    for pos, text in sorted(insertions, reverse=True):
        chars[pos:pos] = list(text)
    return "".join(chars)


CONFLICT_RE = {
    "sr": re.compile(r"(\d+) shift/reduce conflicts?"),
    "rr": re.compile(r"(\d+) reduce/reduce conflicts?"),
}


def run_bison(bison, grammar_text, path):
    with tempfile.TemporaryDirectory(prefix="yaccgen") as tmp:
        ypath = os.path.join(tmp, os.path.basename(path))
        with open(ypath, "w", encoding="utf-8") as f:
            f.write(grammar_text)
        xpath = os.path.join(tmp, "grammar.xml")
        cmd = [bison, "-Dlr.default-reduction=consistent", "-Wno-other", "-Wno-counterexamples",
               "--xml=" + xpath, "-o", os.path.join(tmp, "grammar.c"), ypath]
        proc = subprocess.run(cmd, capture_output=True, text=True)
        msgs = proc.stderr.replace(ypath, path)
        if proc.returncode != 0:
            raise GrammarError("bison failed:\n" + msgs)
        counts = {}
        for key, rx in CONFLICT_RE.items():
            m = rx.search(msgs)
            counts[key] = int(m.group(1)) if m else 0
        return ET.parse(xpath).getroot(), counts


class SourceMap:
    """Lines of the assembled grammar -> (file, line) of the file they came from."""

    def __init__(self):
        self.segments = []  # (first assembled line, file, first file line, line count)
        self.files = []

    def add(self, fname, first_file_line, nlines):
        first = sum(seg[3] for seg in self.segments) + 1
        self.segments.append((first, os.path.abspath(fname), first_file_line, nlines))

    def where(self, line):
        for first, fname, file_first, count in self.segments:
            if first <= line < first + count:
                return fname, file_first + line - first
        return (self.segments[0][1] if self.segments else "?"), line

    def relocate(self, text, shown_path):
        """Rewrites "<shown_path>:LINE" in a message to the file and line of origin."""
        def repl(m):
            fname, line = self.where(int(m.group(1)))
            return "%s:%d" % (fname, line)
        return re.sub(re.escape(shown_path) + r":(\d+)", repl, text)


INCLUDE_LINE = re.compile(r"^%include[ \t]+(\S+)[ \t]*$")
SECTION_LINE = re.compile(r"^%%[ \t]*$")


def split_sections(fname, text):
    lines = text.split("\n")
    for k, line in enumerate(lines):
        if SECTION_LINE.match(line):
            return lines[:k], lines[k + 1:]
    raise GrammarError("%s: no %%%% line" % fname)


def assemble(path):
    """The grammar with its %include fragments joined in, and where each line came from."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    decls, rules = split_sections(path, text)
    smap = SourceMap()
    fragments = []
    for k, line in enumerate(decls):
        m = INCLUDE_LINE.match(line)
        if m:
            fname = os.path.join(os.path.dirname(os.path.abspath(path)), m.group(1))
            try:
                with open(fname, encoding="utf-8") as f:
                    fragments.append((fname, split_sections(fname, f.read())))
            except OSError as e:
                raise GrammarError("%s:%d: cannot read %s: %s" % (path, k + 1, m.group(1), e))
            decls[k] = ""
    if not fragments:
        smap.add(path, 1, text.count("\n") + 1)
        return text, smap, []
    out = []

    def put(fname, first_line, lines):
        out.extend(lines)
        smap.add(fname, first_line, len(lines))

    put(path, 1, decls)
    for fname, (fdecls, _) in fragments:
        put(fname, 1, fdecls)
    put(path, len(decls) + 1, ["%%"])
    # A trailing %% of the including file would end the rules early.
    main_rules = rules
    for k, line in enumerate(rules):
        if SECTION_LINE.match(line):
            main_rules = rules[:k]
            break
    put(path, len(decls) + 2, main_rules)
    for fname, (fdecls, frules) in fragments:
        put(fname, len(fdecls) + 2, frules)
    return "\n".join(out) + "\n", smap, [f for f, _ in fragments]


class Tables:
    pass


def build_tables(g, root, path):
    gram = root.find("grammar")
    rhs_symbols = {sym for rule in g.rules for sym in rule.rhs}
    term_code = {}
    for t in gram.find("terminals"):
        name = t.get("name")
        code = int(t.get("token-number"))
        if name == "$end":
            code = 0
        elif name == "error":
            code = 256
        elif name.startswith("'"):
            if code != char_code(name):
                raise GrammarError("%s: unexpected code %d for %s" % (path, code, name))
        elif name in ("$undefined", "YYUNDEF"):
            continue
        else:
            if name not in g.token_codes and (t.get("usefulness") == "unused-in-grammar" or
                                              name not in rhs_symbols):
                continue  # only names a precedence level (%prec), never read
            if name not in g.token_codes:
                raise GrammarError("%s: terminal %s has no token code" % (path, name))
            code = g.token_codes[name]
        term_code[name] = code

    nonterms = [nt.get("name") for nt in gram.find("nonterminals") if nt.get("name") != "$accept"]
    if g.start in nonterms:
        nonterms.remove(g.start)
        nonterms.insert(0, g.start)
    nt_number = {name: -(k + 2) for k, name in enumerate(nonterms)}

    # Map bison's rule numbers to ours: bison moves rules useless in the grammar
    # behind the others, keeping the relative order of both groups.
    useful, useless = [], []
    for r in gram.find("rules"):
        num = int(r.get("number"))
        if num == 0:
            continue
        lhs = r.find("lhs").text
        rhs = tuple(s.text for s in r.find("rhs").findall("symbol"))
        (useless if r.get("usefulness") == "useless-in-grammar" else useful).append((num, lhs, rhs))
    bison_to_ours = {}
    ui = li = 0
    for rule in g.rules:
        key = (rule.lhs, tuple(rule.rhs))
        if ui < len(useful) and useful[ui][1:] == key:
            bison_to_ours[useful[ui][0]] = rule.number
            ui += 1
        elif li < len(useless) and useless[li][1:] == key:
            bison_to_ours[useless[li][0]] = rule.number
            li += 1
        else:
            raise GrammarError("%s:%d: cannot match rule %s with bison's rules" % (path, rule.line, rule.text()))

    states = root.find("automaton").findall("state")
    tb = Tables()
    tb.actions = []  # (symbol, action)
    tb.gotos = []
    tb.default = []
    tb.action_low, tb.action_high, tb.goto_low, tb.goto_high = [], [], [], []
    reduced = set()
    accept_count = 0
    for st in states:
        number = int(st.get("number"))
        if number != len(tb.default):
            raise GrammarError("states out of order in bison's report")
        acts = st.find("actions")
        shifts, gotos, reductions = [], [], {}
        default = 0
        for tr in acts.find("transitions"):
            sym = tr.get("symbol")
            target = int(tr.get("state"))
            if tr.get("type") == "shift":
                if sym == "$end":
                    shifts.append((0, 0))  # accept
                    accept_count += 1
                else:
                    shifts.append((term_code[sym], target))
            else:
                gotos.append((nt_number[sym], target))
        for red in acts.find("reductions"):
            if red.get("enabled") != "true":
                continue
            rule = red.get("rule")
            sym = red.get("symbol")
            if rule == "accept":
                continue  # the state after end of input: never reached
            ours = bison_to_ours[int(rule)]
            reduced.add(ours)
            if sym == "$default":
                if shifts or default:
                    raise GrammarError("default reduction in an inconsistent state %d" % number)
                default = -ours
            else:
                reductions.setdefault(ours, []).append(term_code[sym])
        if default and reductions:
            raise GrammarError("state %d has a default and other reductions" % number)
        shifts.sort()
        entries = list(shifts)
        for rule in sorted(reductions):
            for code in sorted(reductions[rule]):
                entries.append((code, -rule))
        seen = set()
        for code, _ in entries:
            if code in seen:
                raise GrammarError("state %d lists token %d twice" % (number, code))
            seen.add(code)
        tb.default.append(default)
        tb.action_low.append(len(tb.actions) + 1)
        tb.actions.extend(entries)
        tb.action_high.append(len(tb.actions))
        gotos.sort(key=lambda p: -p[0])
        tb.goto_low.append(len(tb.gotos) + 1)
        tb.gotos.extend(gotos)
        tb.goto_high.append(len(tb.gotos))
    if accept_count != 1:
        raise GrammarError("expected one accepting entry, found %d" % accept_count)
    copies = copy_marks(g)
    tb.rules = [(len(r.rhs), nt_number[r.lhs], copies[r.number]) for r in g.rules]
    tb.unreduced = [r.number for r in g.rules if r.number not in reduced]
    tb.term_code = term_code
    tb.nonterms = nonterms
    pass_on_unit_copies(g, tb, nt_number)
    return tb


def pass_on_unit_copies(g, tb, nt_number):
    """Gotos past the states that only hand a value on.

    A state whose only action is the reduction by a rule of one symbol whose
    action is $$ = $1 gives the loop nothing to do but pop the value it was just
    given and push it again under the rule's left side. A goto into such a state
    leads on to the goto target of that left side (from the same state, so the
    chain of such rules is taken in one step). Recovery asks whether the
    target of a goto of the left side of a rule that a state reduces on the
    error token reduces without a look-ahead: such gotos that pass a state are
    listed (tb.passed, (nonterminal, state) by state and nonterminal)."""
    error_sides = {tb.rules[-action - 1][1] for code, action in tb.actions if code == 256 and action < 0}
    goto = {}
    for s in range(len(tb.default)):
        for i in range(tb.goto_low[s], tb.goto_high[s] + 1):
            symbol, target = tb.gotos[i - 1]
            goto[(s, symbol)] = target

    def passes_on(target):
        rule = -tb.default[target]
        if rule == 0:
            return None
        length, lhs, copies = tb.rules[rule - 1]
        return lhs if length == 1 and copies == 1 else None

    def follow(s, symbol):
        target = goto[(s, symbol)]
        lhs = passes_on(target)
        while lhs is not None:
            target = goto[(s, lhs)]
            lhs = passes_on(target)
        return target

    tb.passed = []
    for s in range(len(tb.default)):
        for i in range(tb.goto_low[s], tb.goto_high[s] + 1):
            symbol, target = tb.gotos[i - 1]
            tb.gotos[i - 1] = (symbol, follow(s, symbol))
            if symbol in error_sides and passes_on(target) is not None:
                tb.passed.append((symbol, s))
    tb.passed.sort(key=lambda p: (p[1], -p[0]))


# A whole action that copies one symbol's record: { $$ = $k; }.
COPY_ACTION_RE = re.compile(r"\{\s*\$\$\s*=\s*\$([0-9]+)\s*;\s*\}\Z")


def copied_symbol(rule):
    """k when the rule's action is only $$ = $k; (k within the rule), else 0."""
    m = COPY_ACTION_RE.match(rule.action.strip()) if rule.action is not None else None
    k = int(m.group(1)) if m else 0
    return k if 1 <= k <= len(rule.rhs) else 0


# An action of a rule of one symbol that copies one slot: { $$.X = $1.Y; }.
SLOT_COPY_RE = re.compile(r"\{\s*\$\$\.(\w+)\s*=\s*\$1\.(\w+)\s*;\s*\}\Z")
# $$ used as a whole record (not $$.slot).
WHOLE_RESULT_RE = re.compile(r"\$\$(?!\s*\.)")


def copy_marks(g):
    """Rule number -> k when the loop may copy $k into $$ for the rule's value.

    Besides $$ = $k; that is a rule of one symbol whose action copies, as it
    stands, the one slot its left side delivers ($$.X = $1.X; for a slot other
    than the operand slot, $$.X = $1.operand; for the operand slot): at the
    reduction $$ holds $1 (the loop pushed it last), so the copy changes only
    slots that no action may read of the left side. Where every action call
    first empties some slots (%action-clears), such a copy also leaves them as
    the action would: only when $1's value never holds them (the fixed point
    below), which a terminal's value (its token alone) and the value of a rule
    whose action call empties them and never writes them give."""
    marks = {r.number: copied_symbol(r) for r in g.rules}
    operand = g.options.get("%operand-slot")
    slot_copies = {}
    for r in g.rules:
        m = SLOT_COPY_RE.match(r.action.strip()) if r.action is not None and len(r.rhs) == 1 else None
        if m is None:
            continue
        x, y = m.groups()
        if ((y == x and x != operand) or (y == "operand" and x == operand)) and g.slots.get(r.lhs) == {x}:
            slot_copies[r.number] = x
    cleared = g.cleared_slots
    by_lhs = {}
    for r in g.rules:
        by_lhs.setdefault(r.lhs, []).append(r)
    # empty[s]: the nonterminals whose values never hold slot s.
    empty = {s: set(by_lhs) for s in cleared}

    def holds_nothing_in(s, sym):
        if sym in by_lhs:
            return sym in empty[s]
        return sym != "error" and s != "token"  # a shifted token's value: its token alone

    def keeps_empty(s, r):
        k = marks[r.number]
        if k:
            return holds_nothing_in(s, r.rhs[k - 1])
        if r.action is None:
            return True
        if r.number in slot_copies:
            return slot_copies[r.number] != s
        return (WHOLE_RESULT_RE.search(r.action) is None and
                re.search(r"\$\$\s*\.\s*%s\b" % re.escape(s), r.action) is None)

    changed = True
    while changed:
        changed = False
        for s in cleared:
            for lhs in list(empty[s]):
                if not all(keeps_empty(s, r) for r in by_lhs[lhs]):
                    empty[s].discard(lhs)
                    changed = True
    for number, x in slot_copies.items():
        rule = g.rules[number - 1]
        if all(holds_nothing_in(s, rule.rhs[0]) for s in cleared if s != x):
            marks[number] = 1
    return marks


def c_string(s):
    out = []
    for ch in s:
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "?":
            out.append("\\?")  # no trigraphs
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append("\\x%02x" % ord(ch))
    return '"' + "".join(out) + '"'


def wrap_pairs(pairs, per_line=6):
    lines = []
    for k in range(0, len(pairs), per_line):
        lines.append("    " + " ".join("{%d, %d}," % p for p in pairs[k:k + per_line]))
    return "\n".join(lines)


def wrap_triples(triples, per_line=4):
    lines = []
    for k in range(0, len(triples), per_line):
        lines.append("    " + " ".join("{%d, %d, %d}," % t for t in triples[k:k + per_line]))
    return "\n".join(lines)


def wrap_ints(values, per_line=16):
    lines = []
    for k in range(0, len(values), per_line):
        lines.append("    " + " ".join("%d," % v for v in values[k:k + per_line]))
    return "\n".join(lines)


def write_tables(g, tb, path, out, stem):
    name = g.options["%tables"]
    ns = "yy_" + re.sub(r"\W", "_", stem)
    term_names = sorted((code, nm) for nm, code in tb.term_code.items())
    o = []
    o.append("// Generated by tools/yaccgen from %s. Do not edit." % os.path.basename(path))
    o.append("// %d states, %d rules, %d action pairs, %d goto pairs." % (
        len(tb.default), len(tb.rules), len(tb.actions), len(tb.gotos)))
    if tb.unreduced:
        o.append("// Rules no state reduces: %s." % ", ".join(str(r) for r in tb.unreduced))
    o.append('#include "core/lzyacclib.h"')
    o.append("")
    o.append("namespace %s {" % ns)
    o.append("const TLzYyPair Actions[] = {\n    {0, 0},  // index 0 unused\n%s\n};" % wrap_pairs(tb.actions))
    o.append("const TLzYyPair Gotos[] = {\n    {0, 0},  // index 0 unused\n%s\n};" % wrap_pairs(tb.gotos))
    o.append("const int32_t DefaultReduction[] = {\n%s\n};" % wrap_ints(tb.default))
    o.append("const int32_t ActionLow[] = {\n%s\n};" % wrap_ints(tb.action_low))
    o.append("const int32_t ActionHigh[] = {\n%s\n};" % wrap_ints(tb.action_high))
    o.append("const int32_t GotoLow[] = {\n%s\n};" % wrap_ints(tb.goto_low))
    o.append("const int32_t GotoHigh[] = {\n%s\n};" % wrap_ints(tb.goto_high))
    o.append("const TLzYyRule Rules[] = {\n    {0, 0, 0},  // index 0 unused\n%s\n};" % wrap_triples(tb.rules))
    o.append("#ifndef NDEBUG")
    o.append("const TLzYyName TerminalNames[] = {\n%s\n};" % "\n".join(
        "    {%d, %s}," % (code, c_string(nm)) for code, nm in term_names))
    o.append("const char* const NonterminalNames[] = {\n%s\n};" % "\n".join(
        "    %s,  // %d" % (c_string(nm), -(k + 2)) for k, nm in enumerate(tb.nonterms)))
    o.append("const char* const RuleTexts[] = {\n    nullptr,\n%s\n};" % "\n".join(
        "    %s," % c_string("%d %s" % (r.number, r.text())) for r in g.rules))
    o.append("#endif")
    if g.token_names:
        o.append("const TLzTokenName TokenNames[] = {\n%s\n};" % "\n".join(
            "    {u%s, %d}," % (c_string(w), code) for w, code in g.token_names))
    o.append("const TLzYyPair PassedGotos[] = {\n    {0, 0},  // index 0 unused\n%s\n};" % wrap_pairs(tb.passed))
    o.append("extern const TLzActionIndex Index;  // %s_index.cpp" % stem)
    o.append("}  // namespace %s" % ns)
    o.append("")
    o.append("extern const TLzGrammarTables %s;" % name)
    o.append("const TLzGrammarTables %s = {" % name)
    o.append("    %d, %d, %d, %d," % (len(tb.default), len(tb.rules), len(tb.actions), len(tb.gotos)))
    o.append("    %s::Actions, %s::Gotos, %s::DefaultReduction," % (ns, ns, ns))
    o.append("    %s::ActionLow, %s::ActionHigh, %s::GotoLow, %s::GotoHigh," % (ns, ns, ns, ns))
    o.append("    %s::Rules," % ns)
    o.append("#ifndef NDEBUG")
    o.append("    %s::TerminalNames, %d, %s::NonterminalNames, %d, %s::RuleTexts," % (
        ns, len(term_names), ns, len(tb.nonterms), ns))
    o.append("#else")
    o.append("    nullptr, 0, nullptr, 0, nullptr,")
    o.append("#endif")
    if g.token_names:
        o.append("    %s::TokenNames, %d," % (ns, len(g.token_names)))
    else:
        o.append("    nullptr, 0,")
    o.append("    &%s::Index," % ns)
    o.append("    %s::PassedGotos, %d," % (ns, len(tb.passed)))
    o.append("};")
    o.append("")
    write_if_changed(os.path.join(out, stem + "_tables.cpp"), "\n".join(o))


def write_pairs(tb, out, stem):
    """The pairs file that tools/yaccindex reads (its layout is described there)."""
    values = array.array("i", [len(tb.default), len(tb.actions), len(tb.gotos)])
    for pairs in (tb.actions, tb.gotos):
        values.extend((0, 0))  # index 0 unused, as in the tables
        for symbol, value in pairs:
            values.extend((symbol, value))
    for ints in (tb.action_low, tb.action_high, tb.goto_low, tb.goto_high, tb.default):
        values.extend(ints)
    write_if_changed(os.path.join(out, stem + ".pairs"), values.tobytes())


DOLLAR_RE = re.compile(r"\$(\$|-?[0-9]+|<|[A-Za-z_])|@")
SLOT_USE_RE = re.compile(r"\s*\.\s*([A-Za-z_][A-Za-z0-9_]*)")
WHOLE_COPY_RE = re.compile(r"\s*=\s*\$([0-9]+)\s*;")


class SlotCheck:
    """Checks the slots that actions use against the declared ones."""

    def __init__(self, g):
        self.g = g
        self.problems = []
        self.undeclared = set()

    def slots_of(self, rule, sym, where):
        if sym in self.g.slots:
            return self.g.slots[sym]
        if sym not in self.g.nonterminals and "%token-slot" in self.g.options:
            return {self.g.options["%token-slot"]}
        if sym not in self.undeclared:
            self.undeclared.add(sym)
            self.problems.append("%s: in rule `%s`: %s has no %s" % (
                where, rule.text(), sym,
                "%type" if sym in self.g.nonterminals else "slot (%token <slot> or %token-slot)"))
        return None

    def use(self, rule, k, slot, where):
        """$k.slot (k = 0 for $$)."""
        sym = rule.lhs if k == 0 else rule.rhs[k - 1]
        have = self.slots_of(rule, sym, where)
        if have is not None and slot not in have:
            self.problems.append("%s: in rule `%s`: %s.%s, but %s delivers %s" % (
                where, rule.text(), "$$" if k == 0 else "$%d" % k, slot, sym, ", ".join(sorted(have))))

    def copy(self, rule, k, where):
        """$$ = $k;"""
        want = self.slots_of(rule, rule.lhs, where)
        have = self.slots_of(rule, rule.rhs[k - 1], where)
        if want is not None and have is not None and not want <= have:
            self.problems.append("%s: in rule `%s`: $$ = $%d, but %s delivers %s and %s needs %s" % (
                where, rule.text(), k, rule.rhs[k - 1], ", ".join(sorted(have)), rule.lhs,
                ", ".join(sorted(want))))


def translate_action(rule, path, check):
    """Replaces $$ and $k outside literals and comments; check (a SlotCheck)
    collects the slot uses that do not fit the declarations."""
    operand_slot = check.g.options.get("%operand-slot")
    src = rule.action
    out = []
    i = 0
    n = len(src)
    length = len(rule.rhs)
    while i < n:
        c = src[i]
        if c in "\"'":
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            out.append(src[i:j + 1])
            i = j + 1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            out.append(src[i:j])
            i = j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2) + 2
            out.append(src[i:j])
            i = j
            continue
        if c == "$" or c == "@":
            m = DOLLAR_RE.match(src, i)
            where = "%s:%d" % (path, rule.action_line + src.count("\n", 0, i))
            if c == "@" or m is None:
                raise GrammarError("%s: locations are not supported" % where)
            what = m.group(1)
            newline = src.rfind("\n", 0, i)
            at = "%s:%d" % (where, rule.action_column + i if newline < 0 else i - newline)
            if what == "$":
                slot = SLOT_USE_RE.match(src, i + 2)
                whole = WHOLE_COPY_RE.match(src, i + 2)
                if slot:
                    check.use(rule, 0, slot.group(1), at)
                elif whole and 1 <= int(whole.group(1)) <= length:
                    check.copy(rule, int(whole.group(1)), at)
                out.append("yyval")
                i += 2
                continue
            if what.lstrip("-").isdigit():
                k = int(what)
                if k < 1 or k > length:
                    raise GrammarError("%s: $%d outside the rule's %d symbols" % (where, k, length))
                slot = SLOT_USE_RE.match(src, m.end())
                if slot and operand_slot and slot.group(1) in (operand_slot, "operand"):
                    check.use(rule, k, operand_slot, at)
                    read = "YYV(%d).%s" % (k - length, operand_slot)
                    out.append(read if slot.group(1) == "operand" else "OperandNode(%s)" % read)
                    i = slot.end()
                    continue
                if slot:
                    check.use(rule, k, slot.group(1), at)
                out.append("YYV(%d)" % (k - length))
                i = m.end()
                continue
            raise GrammarError("%s: only $$ and $1..$n are supported" % where)
        out.append(c)
        i += 1
    return "".join(out)


def line_directive(lines, fname):
    """A #line naming the line that follows it in the output being built."""
    used = sum(s.count("\n") + 1 for s in lines)
    return '#line %d "%s"' % (used + 2, fname)


def translate_actions(g, path):
    """Rule number -> action body in C++, the slot uses checked."""
    check = SlotCheck(g)
    bodies = {r.number: translate_action(r, path, check) for r in g.rules if r.action is not None}
    if check.problems:
        raise GrammarError("\n".join(check.problems))
    return bodies


# Rules per function of the generated action switch (see write_actions).
ACTION_GROUP = 64


def write_actions(g, bodies, path, out, stem, smap=None):
    cls = g.options["%parser-class"]
    vtype = g.options["%value-type"]
    gen_name = stem + "_actions.cpp"
    ypath = os.path.abspath(path)
    o = []
    o.append("// Generated by tools/yaccgen from %s. Do not edit." % os.path.basename(path))
    def origin(line):
        return smap.where(line) if smap else (ypath, line)

    for line, text in g.prologue:
        o.append('#line %d "%s"' % origin(line)[::-1])
        o.append(text)
    o.append(line_directive(o, gen_name))
    o.append("")
    # The rules go in groups of ACTION_GROUP, each group's switch in a function of
    # its own (a lambda the compiler may not inline): the optimiser's time grows
    # faster than the size of a function, and one switch over every rule of a large
    # grammar takes several times longer to compile than the same cases in groups.
    # A reduction pays one more jump and call.
    groups = {}
    for r in g.rules:
        if r.action is not None:
            groups.setdefault(r.number // ACTION_GROUP, []).append(r)
    o.append("void %s::RunRuleAction(int32_t yyrule) {" % cls)
    for slot in sorted(g.cleared_slots):
        o.append("  YYVal().%s = {};" % slot)
    o.append("  switch (static_cast<uint32_t>(yyrule) / %d) {" % ACTION_GROUP)
    for group, rules in sorted(groups.items()):
        o.append("  case %d:" % group)
        o.append("    [this](int32_t yyrule) __attribute__((noinline)) {")
        o.append("      [[maybe_unused]] %s& yyval = YYVal();" % vtype)
        o.append("      switch (yyrule) {")
        for r in rules:
            body = bodies[r.number]
            o.append("        case %d: {  // %s" % (r.number, r.text().replace("\\", "\\\\")))
            o.append('#line %d "%s"' % origin(r.action_line)[::-1])
            o.append(body)
            o.append(line_directive(o, gen_name))
            o.append("          break;")
            o.append("        }")
        o.append("        default:")
        o.append("          break;")
        o.append("      }")
        o.append("    }(yyrule);")
        o.append("    break;")
    o.append("  default:")
    o.append("    break;")
    o.append("  }")
    o.append("}")
    o.append("")
    write_if_changed(os.path.join(out, gen_name), "\n".join(o))


def write_if_changed(fname, text):
    """Writes text (or bytes) to fname unless the file holds it already."""
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    try:
        with open(fname, "rb") as f:
            if f.read() == data:
                # Touch so that the build system sees the output as fresh.
                os.utime(fname, None)
                return
    except OSError:
        pass
    tmp = fname + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, fname)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("grammar")
    ap.add_argument("--out-dir", required=True)
    ap.add_argument("--stem", required=True, help="base name of the generated sources")
    ap.add_argument("--bison", default="bison")
    ap.add_argument("--report", help="write a summary (states, rules, conflicts) to this file")
    ap.add_argument("--depfile", help="write the files the output depends on, in make syntax")
    args = ap.parse_args(argv)
    smap = None
    try:
        src, smap, fragment_files = assemble(args.grammar)
        g = parse_grammar(src, args.grammar)
        root, counts = run_bison(args.bison, blanked_source(src, g.blank_spans, g.insertions), args.grammar)
        problems = []
        if counts["sr"] != g.expect_sr:
            problems.append("%d shift/reduce conflicts, %d expected (%%expect)" % (counts["sr"], g.expect_sr))
        if counts["rr"] != g.expect_rr:
            problems.append("%d reduce/reduce conflicts, %d expected (%%expect-rr)" % (counts["rr"], g.expect_rr))
        if problems:
            raise GrammarError("%s: %s" % (args.grammar, "; ".join(problems)))
        tb = build_tables(g, root, args.grammar)
        bodies = translate_actions(g, args.grammar)
        os.makedirs(args.out_dir, exist_ok=True)
        write_tables(g, tb, args.grammar, args.out_dir, args.stem)
        write_actions(g, bodies, args.grammar, args.out_dir, args.stem, smap)
        write_pairs(tb, args.out_dir, args.stem)
        if args.depfile:
            target = os.path.join(args.out_dir, args.stem + "_tables.cpp")
            deps = [os.path.abspath(args.grammar)] + fragment_files + g.keyword_files + g.code_files
            write_if_changed(args.depfile, "%s: %s\n" % (
                target.replace(" ", "\\ "), " ".join(d.replace(" ", "\\ ") for d in deps)))
        if args.report:
            with open(args.report, "w", encoding="utf-8") as f:
                f.write("states %d\nrules %d\naction pairs %d\ngoto pairs %d\n"
                        "default reductions %d\nunreduced rules %s\n" % (
                            len(tb.default), len(tb.rules), len(tb.actions), len(tb.gotos),
                            sum(1 for d in tb.default if d), " ".join(map(str, tb.unreduced)) or "none"))
    except GrammarError as e:
        msg = str(e)
        if smap is not None:
            msg = smap.relocate(msg, args.grammar)
        print("yaccgen: error: %s" % msg, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
