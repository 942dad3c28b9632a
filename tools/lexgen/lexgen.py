#!/usr/bin/env python3
"""lexgen: builds the DFA tables and the action switch of a table-driven scanner.

Input: a rules file in a lex-like notation (python3 standard library only):

    %{
    C++ lines copied to the top of the generated source (includes, helpers)
    %}
    %option class="TLzLexerMssql" namespace="MssqlLexTables" caseless
    %s NORMAL                 inclusive start condition (unprefixed rules apply)
    %x COMMENT STRING         exclusive start conditions (only their own rules)
    name      pattern         a named sub-pattern, used as {name}
    %%
    <COND,COND2>pattern  { C++ action }    rule for the listed conditions
    <*>pattern           { ... }           rule for every condition
    pattern              single-line C++ action
    pattern              |                 same action as the next rule
    %rule 37                               the next rule gets number 37
    <COND><<EOF>>        { ... }           run at end of input in COND
    %%
    C++ copied to the end of the generated source

Start conditions are numbered 0 (INITIAL), 2, 4, ... in declaration order; the
automaton has two start states per condition: condition + 0 (not at the start of
a line) and condition + 1 (at the start of a line).  Rules are numbered from 1 in
the order written (or as %rule says); a lower number has priority.  Patterns:
"literal", [class], [^class], ., {name}, (...), (?i:...) (case-insensitive group),
|, *, +, ?, {n}, {n,}, {n,m}, escapes \\n \\r \\t \\f \\v \\a \\b \\e \\0 \\xHH \\ooo, and a
leading ^ (the rule applies only at the start of a line).  "." is any character
but LF.  Characters are table indexes 0..255: the runtime maps every UTF-16 unit
above 255 to 255, and U+0000 is an ordinary character (the end of input is not a
character).  Trailing context ("/", "$") is not supported.

Output: <stem>.h and <stem>.cpp.  The header declares, in the given namespace, a
constant per start condition and `Tables` (a TLzLexTables).  The tables:
  - per state: first and last index into the mark list, into the match list and
    into the transition list (1-based; an empty range has last < first);
  - mark list and match list: per state the rules whose pattern ends there, in
    ascending rule number (the two lists are equal: there is no trailing context);
  - transitions: a 256-bit character set (bit c % 8 of byte c / 8) and a target;
    the sets of one state are disjoint;
  - a dense form of the same transitions for the scan loop: a character class per
    character; per state two flags (1: the state ends a rule, 2: it has
    transitions); and per class a row of one entry per state: -1 for no
    transition, else 4 * target + the target's flags;
  - per rule: a kind and a code telling what the action does when it is one of
    the plain forms the runtime can carry out on a match in place (return a
    code, return the first character, look a word up, a line comment, a
    decimal number, a whole quoted text); 0 for any other action;
  - per state: its lowest rule, and whether a match ending there can hold a
    line break.
The source defines the tables, `RunScanAction` (Rule) (switch over the rule
actions) and `RunEofAction` (Condition) of the scanner class, and, when a rule
looks words up, `WordCodeSlot` (the member that receives a keyword's code).

Longest match wins, then the lowest rule number (the runtime's match stack and
rule marks implement the choice).
"""

import argparse
import os
import re
import sys


class LexError(Exception):
    pass


ALL = (1 << 256) - 1
LF = 10


def bit(c):
    return 1 << c


def bits_of(mask):
    out = []
    c = 0
    while mask:
        if mask & 1:
            out.append(c)
        mask >>= 1
        c += 1
    return out


def fold_case(mask):
    """Adds the other ASCII case of every letter in the set."""
    for c in range(ord('A'), ord('Z') + 1):
        if mask & bit(c) or mask & bit(c + 32):
            mask |= bit(c) | bit(c + 32)
    return mask


# ---------------------------------------------------------------------------
# Pattern parsing.  AST nodes are tuples:
#   ('set', mask)  ('cat', [nodes])  ('alt', [nodes])  ('star', n)  ('plus', n)
#   ('opt', n)  ('eps',)
# ---------------------------------------------------------------------------

SIMPLE_ESCAPES = {'n': 10, 'r': 13, 't': 9, 'f': 12, 'v': 11, 'a': 7, 'b': 8, 'e': 27}


class PatternParser:
    def __init__(self, text, definitions, caseless, where):
        self.s = text
        self.i = 0
        self.defs = definitions
        self.caseless = [caseless]
        self.where = where

    def error(self, msg):
        raise LexError('%s: %s in pattern %s' % (self.where, msg, self.s))

    def peek(self):
        return self.s[self.i] if self.i < len(self.s) else None

    def take(self):
        if self.i >= len(self.s):
            self.error('unexpected end')
        ch = self.s[self.i]
        self.i += 1
        return ch

    def char_code(self, ch):
        code = ord(ch)
        if code > 255:
            self.error('character above U+00FF (write it as \\xFF, the class of all such characters)')
        return code

    def escape(self):
        ch = self.take()
        if ch in SIMPLE_ESCAPES:
            return SIMPLE_ESCAPES[ch]
        if ch == 'x':
            digits = ''
            while len(digits) < 2 and self.peek() is not None and self.peek() in '0123456789abcdefABCDEF':
                digits += self.take()
            if not digits:
                self.error('\\x without hexadecimal digits')
            return int(digits, 16)
        if ch in '01234567':
            digits = ch
            while len(digits) < 3 and self.peek() is not None and self.peek() in '01234567':
                digits += self.take()
            value = int(digits, 8)
            if value > 255:
                self.error('octal escape above 255')
            return value
        return self.char_code(ch)

    def literal_set(self, code):
        mask = bit(code)
        if self.caseless[-1]:
            mask = fold_case(mask)
        return ('set', mask)

    def parse(self):
        node = self.alt()
        if self.i != len(self.s):
            ch = self.s[self.i]
            if ch == ')':
                self.error('unbalanced ")"')
            self.error('unexpected "%s"' % ch)
        return node

    def alt(self):
        items = [self.cat()]
        while self.peek() == '|':
            self.i += 1
            items.append(self.cat())
        return items[0] if len(items) == 1 else ('alt', items)

    def cat(self):
        items = []
        while self.peek() is not None and self.peek() not in '|)':
            items.append(self.post())
        if not items:
            return ('eps',)
        return items[0] if len(items) == 1 else ('cat', items)

    def post(self):
        node = self.atom()
        while True:
            ch = self.peek()
            if ch == '*':
                self.i += 1
                node = ('star', node)
            elif ch == '+':
                self.i += 1
                node = ('plus', node)
            elif ch == '?':
                self.i += 1
                node = ('opt', node)
            elif ch == '{' and self.i + 1 < len(self.s) and self.s[self.i + 1].isdigit():
                node = self.repeat(node)
            else:
                return node

    def repeat(self, node):
        close = self.s.find('}', self.i)
        if close < 0:
            self.error('unterminated repetition')
        body = self.s[self.i + 1:close]
        self.i = close + 1
        try:
            if ',' in body:
                lo_text, hi_text = body.split(',', 1)
                lo = int(lo_text)
                hi = int(hi_text) if hi_text.strip() else None
            else:
                lo = hi = int(body)
        except ValueError:
            self.error('bad repetition {%s}' % body)
        if hi is not None and hi < lo:
            self.error('bad repetition {%s}' % body)
        parts = [node] * lo
        if hi is None:
            parts.append(('star', node))
        else:
            parts.extend([('opt', node)] * (hi - lo))
        if not parts:
            return ('eps',)
        return parts[0] if len(parts) == 1 else ('cat', parts)

    def atom(self):
        ch = self.take()
        if ch == '(':
            if self.s.startswith('?i:', self.i):
                self.i += 3
                self.caseless.append(True)
                node = self.alt()
                self.caseless.pop()
            else:
                node = self.alt()
            if self.take() != ')':
                self.error('missing ")"')
            return node
        if ch == '"':
            items = []
            while True:
                c = self.take()
                if c == '"':
                    break
                code = self.escape() if c == '\\' else self.char_code(c)
                items.append(self.literal_set(code))
            if not items:
                return ('eps',)
            return items[0] if len(items) == 1 else ('cat', items)
        if ch == '[':
            return self.char_class()
        if ch == '.':
            return ('set', ALL & ~bit(LF))
        if ch == '{':
            close = self.s.find('}', self.i)
            if close < 0:
                self.error('unterminated {name}')
            name = self.s[self.i:close]
            self.i = close + 1
            if name not in self.defs:
                self.error('undefined name {%s}' % name)
            return self.defs[name]
        if ch == '\\':
            return self.literal_set(self.escape())
        if ch == '/':
            self.error('trailing context ("/") is not supported; quote a literal slash')
        if ch == '$' and self.i == len(self.s):
            self.error('an end-of-line anchor ("$") is not supported; quote a literal dollar')
        if ch == '^':
            self.error('"^" is an anchor only at the start of a rule; quote a literal caret')
        if ch in '*+?|)':
            self.error('"%s" has nothing to apply to' % ch)
        return self.literal_set(self.char_code(ch))

    def char_class(self):
        negate = False
        if self.peek() == '^':
            negate = True
            self.i += 1
        mask = 0
        first = True
        while True:
            c = self.take()
            if c == ']' and not first:
                break
            first = False
            lo = self.escape() if c == '\\' else self.char_code(c)
            if self.peek() == '-' and self.i + 1 < len(self.s) and self.s[self.i + 1] != ']':
                self.i += 1
                c2 = self.take()
                hi = self.escape() if c2 == '\\' else self.char_code(c2)
                if hi < lo:
                    self.error('reversed range in class')
                for code in range(lo, hi + 1):
                    mask |= bit(code)
            else:
                mask |= bit(lo)
        if self.caseless[-1]:
            mask = fold_case(mask)
        if negate:
            mask = ALL & ~mask
        if mask == 0:
            self.error('empty character class')
        return ('set', mask)


# ---------------------------------------------------------------------------
# Rules file reading.
# ---------------------------------------------------------------------------

class Rule:
    def __init__(self, number, conditions, anchored, pattern_text, node, action, line):
        self.number = number
        self.conditions = conditions      # None: the unprefixed set; '*': all; else list
        self.anchored = anchored
        self.pattern_text = pattern_text
        self.node = node
        self.action = action
        self.line = line


class Spec:
    def __init__(self):
        self.prologue = []           # (line, text)
        self.epilogue = []
        self.options = {}
        self.conditions = [('INITIAL', True)]   # (name, inclusive)
        self.definitions = {}
        self.rules = []
        self.eof_actions = []        # (conditions, action, line)
        self.caseless = False


def split_pattern(line, where):
    """Returns (pattern text, rest) where the pattern ends at the first blank
    outside quotes, classes and braces."""
    i = 0
    in_quote = False
    in_class = False
    depth_brace = 0
    class_start = False
    while i < len(line):
        c = line[i]
        if c == '\\':
            class_start = False
            i += 2
            continue
        if in_quote:
            if c == '"':
                in_quote = False
        elif in_class:
            if c == ']' and not class_start:
                in_class = False
            class_start = False
            if c == '^' and line[i - 1] == '[':
                class_start = True
        elif c == '"':
            in_quote = True
        elif c == '[':
            in_class = True
            class_start = True
        elif c == '{':
            depth_brace += 1
        elif c == '}':
            depth_brace -= 1
        elif c in ' \t' and depth_brace == 0:
            return line[:i], line[i:].strip()
        i += 1
    if in_quote or in_class:
        raise LexError('%s: unterminated quote or class in pattern %s' % (where, line))
    return line, ''


def read_action(first, lines, index, where):
    """Reads a braced C++ action that starts with `first` (text after the
    pattern) and may continue on the following lines.  Returns (text, next index)."""
    text = first
    depth = 0
    i = 0
    state = None       # None, '"', "'", '//', '/*'
    line_no = index
    while True:
        while i < len(text):
            c = text[i]
            nxt = text[i + 1] if i + 1 < len(text) else ''
            if state is None:
                if c == '"' or c == "'":
                    state = c
                elif c == '/' and nxt == '/':
                    state = '//'
                    i += 1
                elif c == '/' and nxt == '*':
                    state = '/*'
                    i += 1
                elif c == '{':
                    depth += 1
                elif c == '}':
                    depth -= 1
                    if depth == 0:
                        if text[i + 1:].strip():
                            raise LexError('%s: text after the action' % where)
                        return text[:i + 1], line_no + 1
            elif state in ('"', "'"):
                if c == '\\':
                    i += 1
                elif c == state:
                    state = None
            elif state == '/*':
                if c == '*' and nxt == '/':
                    state = None
                    i += 1
            i += 1
        if state == '//':
            state = None
        line_no += 1
        if line_no >= len(lines):
            raise LexError('%s: unterminated action' % where)
        text += '\n' + lines[line_no]


def parse_spec(path):
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    spec = Spec()
    section = 0
    i = 0
    raw_defs = []
    next_number = 1
    pending = []          # rules whose action is '|'
    last_number = 0
    while i < len(lines):
        line = lines[i]
        where = '%s:%d' % (path, i + 1)
        stripped = line.strip()
        if section == 2:
            spec.epilogue.append((i + 1, line))
            i += 1
            continue
        if stripped == '%%':
            section += 1
            if section == 1:
                for name, text, dwhere in raw_defs:
                    parser = PatternParser(text, spec.definitions, spec.caseless, dwhere)
                    spec.definitions[name] = parser.parse()
            i += 1
            continue
        if stripped == '%{':
            i += 1
            while i < len(lines) and lines[i].strip() != '%}':
                spec.prologue.append((i + 1, lines[i]))
                i += 1
            if i >= len(lines):
                raise LexError('%s: unterminated %%{' % where)
            i += 1
            continue
        if not stripped or stripped.startswith('//'):
            i += 1
            continue
        if section == 0:
            if stripped.startswith('%option'):
                for word in split_words(stripped[len('%option'):], where):
                    if '=' in word:
                        key, value = word.split('=', 1)
                        spec.options[key] = value.strip('"')
                    elif word == 'caseless':
                        spec.caseless = True
                    else:
                        raise LexError('%s: unknown option %s' % (where, word))
            elif stripped.startswith('%s ') or stripped.startswith('%x '):
                inclusive = stripped.startswith('%s')
                for name in stripped[3:].split():
                    if any(name == n for n, _ in spec.conditions):
                        raise LexError('%s: start condition %s declared twice' % (where, name))
                    spec.conditions.append((name, inclusive))
            elif stripped.startswith('%'):
                raise LexError('%s: unknown directive %s' % (where, stripped.split()[0]))
            else:
                parts = stripped.split(None, 1)
                if len(parts) != 2:
                    raise LexError('%s: definition without pattern' % where)
                raw_defs.append((parts[0], parts[1], where))
            i += 1
            continue
        # rules section
        if stripped.startswith('%rule'):
            try:
                number = int(stripped.split()[1])
            except (IndexError, ValueError):
                raise LexError('%s: %%rule needs a number' % where)
            if number <= last_number:
                raise LexError('%s: rule numbers must ascend' % where)
            next_number = number
            i += 1
            continue
        if line[0] in ' \t':
            raise LexError('%s: indented line outside an action' % where)
        conditions = None
        text = line
        if text.startswith('<') and not text.startswith('<<EOF>>'):
            close = text.find('>')
            if close < 0:
                raise LexError('%s: unterminated start condition list' % where)
            names = [n.strip() for n in text[1:close].split(',')]
            text = text[close + 1:]
            if names == ['*']:
                conditions = '*'
            else:
                known = [n for n, _ in spec.conditions]
                for n in names:
                    if n not in known:
                        raise LexError('%s: unknown start condition %s' % (where, n))
                conditions = names
        pattern_text, rest = split_pattern(text, where)
        if rest.startswith('{'):
            action, i = read_action(rest, lines, i, where)
        else:
            action = rest
            i += 1
        if not action:
            raise LexError('%s: rule without action' % where)
        if pattern_text == '<<EOF>>':
            if action == '|':
                raise LexError('%s: an end-of-input rule cannot share an action' % where)
            spec.eof_actions.append((conditions, action, int(where.rsplit(':', 1)[1])))
            continue
        anchored = pattern_text.startswith('^')
        body = pattern_text[1:] if anchored else pattern_text
        parser = PatternParser(body, spec.definitions, spec.caseless, where)
        node = parser.parse()
        rule_line = int(where.rsplit(':', 1)[1])
        if next_number > 5120:
            raise LexError('%s: too many rules (at most 5120)' % where)
        rule = Rule(next_number, conditions, anchored, pattern_text, node, action, rule_line)
        last_number = next_number
        next_number += 1
        spec.rules.append(rule)
        if action == '|':
            pending.append(rule)
        else:
            for r in pending:
                r.action = action
                r.line = rule_line
            pending = []
    if section < 1:
        raise LexError('%s: no rules section' % path)
    if pending:
        raise LexError('%s: the last rule has action "|"' % path)
    if not spec.rules:
        raise LexError('%s: no rules' % path)
    return spec


def split_words(text, where):
    words = []
    cur = ''
    in_quote = False
    for c in text:
        if c == '"':
            in_quote = not in_quote
            cur += c
        elif c in ' \t' and not in_quote:
            if cur:
                words.append(cur)
            cur = ''
        else:
            cur += c
    if in_quote:
        raise LexError('%s: unterminated quote' % where)
    if cur:
        words.append(cur)
    return words


# ---------------------------------------------------------------------------
# Automaton construction (positions of the patterns, subset construction).
# ---------------------------------------------------------------------------

class Positions:
    def __init__(self):
        self.masks = []        # per position: character set; None for a rule end
        self.rule_of_end = []  # per position: rule number for an end position
        self.follow = []

    def new(self, mask, rule=None):
        self.masks.append(mask)
        self.rule_of_end.append(rule)
        self.follow.append(set())
        return len(self.masks) - 1

    def walk(self, node):
        """Returns (nullable, first, last) of the node, making its positions."""
        kind = node[0]
        if kind == 'set':
            p = self.new(node[1])
            return False, {p}, {p}
        if kind == 'eps':
            return True, set(), set()
        if kind == 'cat':
            nullable, first, last = True, set(), set()
            for child in node[1]:
                n2, f2, l2 = self.walk(child)
                for p in last:
                    self.follow[p] |= f2
                if nullable:
                    first = first | f2
                last = (last | l2) if n2 else l2
                nullable = nullable and n2
            return nullable, first, last
        if kind == 'alt':
            nullable, first, last = False, set(), set()
            for child in node[1]:
                n2, f2, l2 = self.walk(child)
                nullable = nullable or n2
                first |= f2
                last |= l2
            return nullable, first, last
        if kind in ('star', 'plus', 'opt'):
            n2, f2, l2 = self.walk(node[1])
            if kind != 'opt':
                for p in l2:
                    self.follow[p] |= f2
            return (True if kind != 'plus' else n2), f2, l2
        raise AssertionError(kind)


class Automaton:
    def __init__(self, spec):
        self.spec = spec
        self.cond_values = {}
        for index, (name, _) in enumerate(spec.conditions):
            self.cond_values[name] = 2 * index
        pos = Positions()
        rule_first = {}
        for rule in spec.rules:
            nullable, first, last = pos.walk(rule.node)
            if nullable:
                raise LexError('rule %d (line %d) can match the empty text' % (rule.number, rule.line))
            end = pos.new(None, rule.number)
            for p in last:
                pos.follow[p].add(end)
            rule_first[rule.number] = frozenset(first)
        self.pos = pos
        # character classes: characters that no set tells apart share a class
        signatures = {}
        masks = [m for m in pos.masks if m is not None]
        for c in range(256):
            sig = tuple(1 if m & bit(c) else 0 for m in masks)
            signatures.setdefault(sig, []).append(c)
        self.classes = sorted(signatures.values(), key=lambda cs: cs[0])
        self.class_of = [0] * 256
        for index, chars in enumerate(self.classes):
            for c in chars:
                self.class_of[c] = index
        # start sets per condition and line-start flag
        starts = []
        for name, inclusive in spec.conditions:
            for at_line_start in (False, True):
                first = set()
                for rule in spec.rules:
                    if not self.rule_active(rule, name, inclusive):
                        continue
                    if rule.anchored and not at_line_start:
                        continue
                    first |= rule_first[rule.number]
                starts.append(frozenset(first))
        self.states = []
        self.ids = {}
        for s in starts:
            self.states.append(s)
            self.ids.setdefault(s, len(self.states) - 1)
        self.trans = []
        k = 0
        while k < len(self.states):
            state = self.states[k]
            row = []
            for chars in self.classes:
                c = chars[0]
                target = set()
                for p in state:
                    m = pos.masks[p]
                    if m is not None and m & bit(c):
                        target |= pos.follow[p]
                if not target:
                    row.append(-1)
                    continue
                target = frozenset(target)
                if target not in self.ids:
                    self.states.append(target)
                    self.ids[target] = len(self.states) - 1
                row.append(self.ids[target])
            self.trans.append(row)
            k += 1
        self.accepts = []
        for state in self.states:
            rules = sorted(pos.rule_of_end[p] for p in state if pos.rule_of_end[p] is not None)
            self.accepts.append(rules)

    def rule_active(self, rule, cond_name, inclusive):
        if rule.conditions == '*':
            return True
        if rule.conditions is None:
            return inclusive
        return cond_name in rule.conditions

    def warnings(self):
        out = []
        winners = set()
        for rules in self.accepts:
            if rules:
                winners.add(rules[0])
        for rule in self.spec.rules:
            if rule.number not in winners:
                out.append('rule %d (line %d) can never be matched' % (rule.number, rule.line))
        for index, (name, _) in enumerate(self.spec.conditions):
            for flag in (0, 1):
                row = self.trans[2 * index + flag]
                missing = [c for c in range(256) if row[self.class_of[c]] < 0]
                if missing:
                    out.append('start condition %s%s has no rule for %d characters (first: %d); '
                               'they would be dropped' % (name, ' at line start' if flag else '',
                                                        len(missing), missing[0]))
        return out


# ---------------------------------------------------------------------------
# C++ output.
# ---------------------------------------------------------------------------

def c_array(type_name, name, values, per_line=16, qualifier='const'):
    lines = ['%s %s %s[%d] = {' % (qualifier, type_name, name, max(len(values), 1))]
    if not values:
        values = [0]
    for k in range(0, len(values), per_line):
        lines.append('  ' + ', '.join(str(v) for v in values[k:k + per_line]) + ',')
    lines.append('};')
    return lines


# Rule kinds (TLzRuleKind in core/lzlexlib.h).
RULE_ACTION, RULE_CODE, RULE_FIRST_CHAR, RULE_WORD, RULE_LINE_COMMENT = 0, 1, 2, 4, 8
RULE_DECIMAL, RULE_WHOLE_QUOTED = 16, 32


def in_place_kind(action, cls):
    """(kind, code expression, word code member) of a rule action: ReturnToken
    with a named or numbered code, ReturnChar of the first matched character,
    ScanWord into a member, the runtime's LineComment and ScanDecimal, a whole
    quoted text (`if (!ReturnWholeQuoted(code)) ...;`); anything else runs as
    written."""
    body = action.strip()
    if body.startswith('{') and body.endswith('}'):
        body = body[1:-1].strip()

    def code_of(name):
        return name if name.isdigit() else 'static_cast<int32_t>(%s::%s)' % (cls, name)

    m = re.fullmatch(r'ReturnToken\(\s*(\w+)\s*\);', body)
    if m:
        return RULE_CODE, code_of(m.group(1)), None
    m = re.fullmatch(r'if \(!ReturnWholeQuoted\(\s*(\w+)\s*\)\)[^;{}]*;', body)
    if m:
        return RULE_WHOLE_QUOTED, code_of(m.group(1)), None
    if re.fullmatch(r'ScanDecimal\(\s*\);', body):
        return RULE_DECIMAL, '0', None
    if re.fullmatch(r'ReturnChar\(\s*MatchText\[0\]\s*\);', body):
        return RULE_FIRST_CHAR, '0', None
    if re.fullmatch(r'LineComment\(\s*\);', body):
        return RULE_LINE_COMMENT, '0', None
    m = re.fullmatch(r'ScanWord\(\s*(\w+)\s*\);', body)
    if m:
        return RULE_WORD, '0', m.group(1)
    return RULE_ACTION, '0', None


def generate(spec, auto, source_path, out_dir, stem):
    ns = spec.options.get('namespace')
    cls = spec.options.get('class')
    if not ns or not cls:
        raise LexError('%s: %%option class="..." and namespace="..." are required' % source_path)
    header_name = stem + '.h'
    src_rel = os.path.abspath(source_path)
    note = '// Generated by tools/lexgen from %s. Do not edit.' % os.path.basename(source_path)

    h = [note, '#pragma once', '', '#include <cstdint>', '', '#include "core/lzlexlib.h"', '',
         'namespace %s {' % ns, '']
    h.append('// Start conditions (the automaton starts in state condition + line-start flag).')
    for name, _ in spec.conditions:
        h.append('inline constexpr int32_t %s = %d;' % (name, auto.cond_values[name]))
    h.append('')
    h.append('inline constexpr int32_t StateCount = %d;' % len(auto.states))
    h.append('inline constexpr int32_t MaxRule = %d;' % spec.rules[-1].number)
    h.append('extern const TLzLexTables Tables;')
    h.append('')
    h.append('}  // namespace %s' % ns)
    h.append('')

    n = len(auto.states)
    mark_first, mark_last, match_first, match_last = [], [], [], []
    trans_first, trans_last = [], []
    mark_list, match_list = [0], [0]
    records = []          # (bytes list, target)
    nclass = len(auto.classes)
    for s in range(n):
        rules = auto.accepts[s]
        mark_first.append(len(mark_list))
        mark_list.extend(rules)
        mark_last.append(len(mark_list) - 1)
        match_first.append(len(match_list))
        match_list.extend(rules)
        match_last.append(len(match_list) - 1)
        groups = {}
        for cls_index, target in enumerate(auto.trans[s]):
            if target >= 0:
                groups.setdefault(target, []).extend(auto.classes[cls_index])
        ordered = sorted(groups.items(), key=lambda kv: min(kv[1]))
        trans_first.append(len(records) + 1)
        for target, chars in ordered:
            data = [0] * 32
            for c in chars:
                data[c // 8] |= 1 << (c % 8)
            records.append((data, target))
        trans_last.append(len(records))

    c = [note, '// Tables of the automaton and the rule actions of %s.' % cls, '',
         '#include "%s"' % header_name, '']
    for line_no, text in spec.prologue:
        c.append(text)
    c.append('')
    c.append('namespace %s {' % ns)
    c.append('namespace {')
    c.extend(c_array('int32_t', 'kMarkFirst', mark_first))
    c.extend(c_array('int32_t', 'kMarkLast', mark_last))
    c.extend(c_array('int32_t', 'kMatchFirst', match_first))
    c.extend(c_array('int32_t', 'kMatchLast', match_last))
    c.extend(c_array('int32_t', 'kTransFirst', trans_first))
    c.extend(c_array('int32_t', 'kTransLast', trans_last))
    c.extend(c_array('int32_t', 'kMarkList', mark_list))
    c.extend(c_array('int32_t', 'kMatchList', match_list))
    c.append('const TLzTransition kTransitions[%d] = {' % (len(records) + 1))
    c.append('  {{0}, 0},  // index 0 is unused: the list counts from 1')
    for data, target in records:
        c.append('  {{' + ','.join('0x%02x' % b for b in data) + '}, %d},' % target)
    c.append('};')
    flags = [(1 if auto.accepts[s] else 0) | (2 if any(t >= 0 for t in auto.trans[s]) else 0)
             for s in range(n)]
    c.extend(c_array('uint8_t', 'kCharClass', auto.class_of, 32))
    c.extend(c_array('uint8_t', 'kStateFlags', flags, 32))
    dense = []
    for k in range(nclass):
        dense.extend(-1 if auto.trans[s][k] < 0 else auto.trans[s][k] * 4 + flags[auto.trans[s][k]]
                     for s in range(n))
    c.extend(c_array('int32_t', 'kNext', dense, 16))
    # The class of each character premultiplied by the state count: the scan
    # loop adds the state to it to find the entry.
    class_base = [k * n for k in auto.class_of]
    c.extend(c_array('uint32_t', 'kClassBase', class_base, 16, 'constexpr'))
    # The same for every UTF-16 unit (one above U+00FF reads as U+00FF), so
    # that the scan loop looks a unit up without bounding it first. Only the
    # pages of the units a text holds are ever read.
    if max(class_base) > 0xFFFF:
        raise SystemExit('%s: %d classes of %d states do not fit the unit table' % (cls, nclass, n))
    c.append('constexpr std::array<uint16_t, 65536> kUnitBase = [] {')
    c.append('  std::array<uint16_t, 65536> base{};')
    c.append('  for (size_t u = 0; u < base.size(); ++u)')
    c.append('    base[u] = static_cast<uint16_t>(kClassBase[u < 256 ? u : 255]);')
    c.append('  return base;')
    c.append('}();')
    # What the scanner may do in place of a rule's action when it matches the
    # rule in place (see TLzRuleKind): actions of one of the plain
    # forms below are understood, every other action runs as written.
    kinds = [0] * (spec.rules[-1].number + 1)
    codes = ['0'] * (spec.rules[-1].number + 1)
    word_slot = None
    for rule in spec.rules:
        kind, code, slot = in_place_kind(rule.action, cls)
        if kind == RULE_WORD:
            if word_slot is None:
                word_slot = slot
            elif slot != word_slot:
                continue
        kinds[rule.number] = kind
        codes[rule.number] = code
    # Per state: what a match ending there does in place (the kind and code
    # of its lowest rule; none when it ends no rule), and whether the match can
    # hold a line break (some path from a start state to it takes CR or LF).
    break_classes = [k for k in range(nclass) if 10 in auto.classes[k] or 13 in auto.classes[k]]
    holds_break = [False] * n
    pending = [auto.trans[s][k] for s in range(n) for k in break_classes if auto.trans[s][k] >= 0]
    while pending:
        t = pending.pop()
        if holds_break[t]:
            continue
        holds_break[t] = True
        pending.extend(u for u in auto.trans[t] if u >= 0 and not holds_break[u])
    c.append('const TLzStateAccept kStateAccept[%d] = {' % n)
    for s in range(n):
        rule = auto.accepts[s][0] if auto.accepts[s] else 0
        c.append('  {%s, %d, %d},' % (codes[rule], kinds[rule], 1 if holds_break[s] else 0))
    c.append('};')
    c.append('}  // namespace')
    c.append('')
    c.append('const TLzLexTables Tables = {')
    c.append('  %d, %d, %d,' % (n, spec.rules[-1].number, nclass))
    c.append('  kMarkFirst, kMarkLast, kMatchFirst, kMatchLast, kTransFirst, kTransLast,')
    c.append('  kMarkList, %d, kMatchList, %d, kTransitions, %d,' %
             (len(mark_list) - 1, len(match_list) - 1, len(records)))
    c.append('  kCharClass, kNext, kStateFlags, kClassBase,')
    c.append('  kStateAccept, kUnitBase.data(),')
    c.append('};')
    c.append('')
    c.append('}  // namespace %s' % ns)
    c.append('')
    c.append('using namespace %s;' % ns)
    c.append('')
    # The runtime's shared actions name the first start conditions by number.
    shared = [(name, const) for name, const in (('NORMAL', 'scNormal'), ('COMMENT', 'scComment'),
                                                ('DQUOTE', 'scDoubleQuote'), ('STRING', 'scString'))
              if name in auto.cond_values]
    if shared:
        c.append('static_assert(' + ' && '.join(
            '%s == TLzCustomLexer::%s' % (name, const) for name, const in shared) + ');')
        c.append('')

    out_path = os.path.abspath(os.path.join(out_dir, stem + '.cpp'))

    def emit_action(rule_line, action):
        c.append('#line %d "%s"' % (rule_line, src_rel))
        c.extend((action if action.startswith('{') else '{ ' + action + ' }').split('\n'))
        # every entry of c is one line: the directive names the line after it
        c.append('#line %d "%s"' % (len(c) + 2, out_path))

    if word_slot is not None:
        c.append('int32_t* %s::WordCodeSlot() { return &%s; }' % (cls, word_slot))
        c.append('')
    c.append('void %s::RunScanAction(int32_t Rule) {' % cls)
    c.append('  switch (Rule) {')
    for rule in spec.rules:
        c.append('    case %d: {  /* %s */' % (rule.number, rule.pattern_text.replace('*/', '*\\/').replace('/*', '/\\*')))
        emit_action(rule.line, rule.action)
        c.append('    } break;')
    c.append('    default: break;')
    c.append('  }')
    c.append('}')
    c.append('')
    # end-of-input actions: a condition's own action, else an unprefixed one
    # for the conditions where unprefixed rules apply, else a <*> one
    by_cond = {}
    for conds, action, line in spec.eof_actions:
        if conds == '*':
            targets = [name for name, _ in spec.conditions]
            rank = 2
        elif conds is None:
            targets = [name for name, inclusive in spec.conditions if inclusive]
            rank = 1
        else:
            targets = conds
            rank = 0
        for name in targets:
            if name not in by_cond or by_cond[name][0] > rank:
                by_cond[name] = (rank, action, line)
    c.append('bool %s::RunEofAction(int32_t Condition) {' % cls)
    if by_cond:
        c.append('  switch (Condition) {')
        for name, _ in spec.conditions:
            if name in by_cond:
                _, action, line = by_cond[name]
                c.append('    case %d: {' % auto.cond_values[name])
                emit_action(line, action)
                c.append('    } return true;')
        c.append('    default: return false;')
        c.append('  }')
    else:
        c.append('  (void)Condition;')
        c.append('  return false;')
    c.append('}')
    c.append('')
    for line_no, text in spec.epilogue:
        c.append(text)
    c.append('')

    os.makedirs(out_dir, exist_ok=True)
    write_file(os.path.join(out_dir, header_name), '\n'.join(h))
    write_file(out_path, '\n'.join(c))


def write_file(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def report(spec, auto, path):
    """A readable listing of the automaton, for checking the tables by eye."""
    names = {v: k for k, v in auto.cond_values.items()}
    out = []
    for s, state in enumerate(auto.states):
        title = 'state %d' % s
        if s < 2 * len(spec.conditions):
            title += ' (start: %s%s)' % (names[s - s % 2], ', line start' if s % 2 else '')
        out.append(title + '  rules: ' + ' '.join(str(r) for r in auto.accepts[s]))
        groups = {}
        for cls_index, target in enumerate(auto.trans[s]):
            if target >= 0:
                groups.setdefault(target, []).extend(auto.classes[cls_index])
        for target, chars in sorted(groups.items(), key=lambda kv: min(kv[1])):
            out.append('    %s -> %d' % (describe_chars(chars), target))
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')


def describe_chars(chars):
    chars = sorted(chars)
    parts = []
    k = 0
    while k < len(chars):
        j = k
        while j + 1 < len(chars) and chars[j + 1] == chars[j] + 1:
            j += 1
        def show(c):
            return chr(c) if 33 <= c < 127 else '\\x%02x' % c
        parts.append(show(chars[k]) if j == k else '%s-%s' % (show(chars[k]), show(chars[j])))
        k = j + 1
    return '[' + ''.join(parts) + ']'


def main(argv):
    ap = argparse.ArgumentParser(description='Builds scanner tables and actions from a rules file.')
    ap.add_argument('rules', help='the .l rules file')
    ap.add_argument('--out-dir', required=True)
    ap.add_argument('--stem', help='output file stem (default: <rules name>_tables)')
    ap.add_argument('--report', help='also write a readable listing of the automaton')
    ap.add_argument('--werror', action='store_true', help='treat warnings as errors')
    args = ap.parse_args(argv)
    stem = args.stem or os.path.splitext(os.path.basename(args.rules))[0] + '_tables'
    try:
        spec = parse_spec(args.rules)
        auto = Automaton(spec)
        warnings = auto.warnings()
        for w in warnings:
            print('%s: warning: %s' % (args.rules, w), file=sys.stderr)
        if warnings and args.werror:
            return 1
        generate(spec, auto, args.rules, args.out_dir, stem)
        if args.report:
            report(spec, auto, args.report)
    except LexError as e:
        print('lexgen: error: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
