#!/usr/bin/env python3
"""Runs the grammar and scanner generators on the small fixtures of tests/data.

Every case runs in this one process (the generators are imported, not started
once per case) and passes or fails on its own: each prints its name with OK or
FAILED and why, and the exit status is 1 when any case failed. A case names the
generator, its input and arguments, the exit status it must give, the patterns
its error output must match and the patterns generated files must hold.

  generator_cases.py --tools DIR --data DIR --out-dir DIR --bison PATH
                     [--shard INDEX/COUNT] [--filter SUBSTRING]
"""
import argparse
import contextlib
import importlib.util
import io
import os
import re
import sys
import traceback
from dataclasses import dataclass, field

# The generators are loaded from the source tree: leave no compiled files there.
sys.dont_write_bytecode = True


@dataclass
class Case:
    name: str
    tool: str            # "yaccgen" or "lexgen"
    source: str          # fixture under the data folder
    stem: str = ""       # --stem of a yaccgen run (default: the fixture's name)
    status: int = 0      # the exit status the run must give
    errors: list = field(default_factory=list)   # regexes the error output must match
    files: list = field(default_factory=list)    # (file in the out dir, multi-line regex) pairs
    report: bool = False  # a yaccgen run that writes --report to <out>/report


def yacc_refuses(name, source, *errors):
    return Case(name, "yaccgen", source, status=1, errors=list(errors))


def lex_refuses(name, *errors):
    return Case(name, "lexgen", name + ".l", status=1, errors=list(errors))


CASES = [
    # What would break the build's guarantees is refused with its message.
    yacc_refuses("yaccgen_refuses_undeclared_conflict", "undeclared_conflict.y",
                 r"undeclared_conflict\.y: 1 shift/reduce conflicts, 0 expected \(%expect\)"),
    yacc_refuses("yaccgen_refuses_midrule_action", "midrule_action.y",
                 r"midrule_action\.y:7: actions inside a rule are not supported"),
    yacc_refuses("yaccgen_refuses_token_without_code", "token_without_code.y",
                 r"token_without_code\.y:5: token X needs its token code"),
    yacc_refuses("yaccgen_refuses_dollar_out_of_range", "dollar_out_of_range.y",
                 r"dollar_out_of_range\.y:7: \$3 outside the rule's 2 symbols"),
    yacc_refuses("yaccgen_refuses_keyword_not_in_table", "keyword_not_in_table.y",
                 r"keyword_not_in_table\.y:6: token NOSUCHWORD needs its token code"),
    Case("yaccgen_accepts_declared_conflict", "yaccgen", "dangling_else.y"),
    # Keyword codes and @@ variable codes from the scanner's rows; a %prec-only name.
    Case("yaccgen_takes_keyword_and_variable_codes", "yaccgen", "keyword_codes.y",
         files=[("keyword_codes_tables.cpp", r'\{1143, "GV_ROWCOUNT"\}'),
                ("keyword_codes_tables.cpp", r'\{628, "NULL"\}')]),
    # Lexical codes by name from a header of the source tree; the token-name table
    # with its codes from the keyword table, a terminal, a number and characters.
    Case("yaccgen_takes_lexical_codes_and_token_names", "yaccgen", "token_codes.y",
         files=[("token_codes_tables.cpp", r'\{275, "VARIABLE"\}'),
                ("token_codes_tables.cpp", r'\{u"Identifier", 264\},'),
                ("token_codes_tables.cpp", r'\{u"null", 628\},'),
                ("token_codes_tables.cpp", r'\{u"PACKAGE", 479\},'),
                ("token_codes_tables.cpp", r'TokenNames, 6,')]),
    # Rule numbers are kept when rules are never reduced.
    Case("yaccgen_keeps_numbers_of_unreduced_rules", "yaccgen", "useless_rules.y", report=True,
         files=[("report", r"^unreduced rules 2$"),
                ("useless_rules_actions.cpp", r"case 3: \{  // a: X")]),
    # Fragments: rules, tokens and conflict counts join the including grammar;
    # an action keeps the fragment's file and line; an error names the fragment.
    Case("yaccgen_joins_included_fragments", "yaccgen", "included_main.y", stem="included",
         files=[("included_actions.cpp", r"case 4: \{  // s: WHILE s"),
                ("included_actions.cpp", r"^#line 4 .*included_loop\.y")]),
    # An operand slot: $k.node reads go through the parser's OperandNode,
    # $k.operand reads the slot as it is.
    Case("yaccgen_reads_the_operand_slot", "yaccgen", "operand_slot.y",
         files=[("operand_slot_actions.cpp", r"Expr\(YYV\(-2\)\.node, YYV\(0\)\.node\)"),
                ("operand_slot_actions.cpp", r"Paren\(OperandNode\(YYV\(-1\)\.node\)\)")]),
    # An action that is only $$ = $k; gives k as the rule's third number, any other 0.
    Case("yaccgen_marks_copy_actions", "yaccgen", "copy_actions.y",
         files=[("copy_actions_tables.cpp",
                 r"\{3, -\d+, 2\}, \{3, -\d+, 0\}, \{1, -\d+, 1\}, \{1, -\d+, 0\},")]),
    # A goto into a state that only hands a value on by such a copy of one
    # symbol leads on along the chain (a, b and c from one state; e and f);
    # the one of f, reduced on the error token, is listed for recovery.
    Case("yaccgen_passes_gotos_on_past_unit_copies", "yaccgen", "unit_chain.y",
         files=[("unit_chain_tables.cpp", r"\{-3, (\d+)\}, \{-4, \1\}, \{-5, \1\}, \{-6, (\d+)\}, \{-7, \2\},"),
                ("unit_chain_tables.cpp", r"PassedGotos\[\] = \{\n.*\n    \{-7, \d+\},\n\};")]),
    Case("yaccgen_marks_slot_copies", "yaccgen", "slot_copies.y",
         files=[("slot_copies_tables.cpp",
                 r"(\{2, -\d+, 0\}, ){3}\{2, -\d+, 0\},\s*\{2, -\d+, 0\}, "
                 r"\{1, -\d+, 1\}, \{1, -\d+, 0\}, \{1, -\d+, 0\},\s*\{1, -\d+, 0\}, \{1, -\d+, 1\}, "),
                ("slot_copies_actions.cpp", r"RunRuleAction\(int32_t yyrule\) \{\n  YYVal\(\)\.token = \{\};")]),
    yacc_refuses("yaccgen_names_the_fragment_in_errors", "included_bad_main.y", r"included_bad\.y:3"),
    # Declared slots and keyword categories: each use of a slot the symbol does
    # not deliver, and each word where a keyword-as-name rule and the keyword
    # table's categories differ, is named with its place.
    yacc_refuses("yaccgen_refuses_wrong_slots", "wrong_slots.y",
                 r"wrong_slots\.y:14:25: in rule `s: '1' item`: \$2\.node, but item delivers clause",
                 r"wrong_slots\.y:15:43: in rule `s: '2' item ',' pair`: \$\$\.clause, but s delivers node",
                 r"wrong_slots\.y:16:16: in rule `s: '3' IDENT`: \$\$ = \$2, but IDENT delivers token and s needs node",
                 r"wrong_slots\.y:17:32: in rule `s: '4' STRING`: \$2\.token, but STRING delivers text",
                 r"wrong_slots\.y:18:26: in rule `s: '5' other`: other has no %type"),
    yacc_refuses("yaccgen_refuses_keyword_categories_differ", "keyword_categories_differ.y",
                 r"differ\.y:7: the keyword table gives the category name to words that name_keyword do not list: LOG",
                 r"differ\.y:7: name_keyword list words whose category in the keyword table is not name: AS \(reserved\)",
                 r"no %keyword-names checks the category cursor_name \(WORK\)"),
    yacc_refuses("yaccgen_refuses_lexical_code_as_number", "lexical_code_as_number.y",
                 r"lexical_code_as_number\.y:5: token IDENT: 265 is a lexical code; name it with %token-code"),
    yacc_refuses("yaccgen_refuses_token_code_unknown", "token_code_unknown.y",
                 r"token_code_unknown\.y:6: token IDENT: no %token-codes header defines cIdentifer"),
    yacc_refuses("yaccgen_refuses_token_name_unknown", "token_name_unknown.y",
                 r"token_name_unknown\.y:9: token name Selekt: no keyword or token Selekt"),
    Case("yaccgen_accepts_agreeing_keyword_categories", "yaccgen", "keyword_categories_agree.y"),
    # The scanner generator refuses rules files that would break the scanner's
    # guarantees, each with its own message.
    lex_refuses("empty_match", r"can match the empty text"),
    lex_refuses("trailing_context", r"trailing context"),
    lex_refuses("unknown_condition", r"unknown start condition"),
    lex_refuses("unmatchable_rule", r"can never be matched"),
    lex_refuses("dropped_characters", r"would be dropped"),
    lex_refuses("rule_numbers", r"rule numbers must ascend"),
    lex_refuses("unterminated_action", r"unterminated action"),
]
for case in CASES:
    if case.tool == "lexgen":
        case.name = "lexgen_refuses_" + case.name


def load(path):
    spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(path))[0], path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def run(case, tools, args):
    """The problems of one case: an empty list when it passed."""
    out = os.path.join(args.out_dir, case.tool, case.name)
    if case.tool == "yaccgen":
        argv = [os.path.join(args.data, "yaccgen", case.source), "--out-dir", out,
                "--stem", case.stem or os.path.splitext(case.source)[0], "--bison", args.bison]
        if case.report:
            argv += ["--report", os.path.join(out, "report")]
    else:
        argv = [os.path.join(args.data, "lexgen", case.source), "--werror", "--out-dir", out]
    errors = io.StringIO()
    try:
        with contextlib.redirect_stderr(errors), contextlib.redirect_stdout(errors):
            status = tools[case.tool].main(argv)
    except SystemExit as e:
        status = e.code
    except Exception:
        return ["the generator raised:\n" + traceback.format_exc()]
    problems = []
    if status != case.status:
        problems.append("exit status %r, %d expected" % (status, case.status))
    text = errors.getvalue()
    for pattern in case.errors:
        if not re.search(pattern, text):
            problems.append("no error matches /%s/" % pattern)
    for name, pattern in case.files:
        try:
            with open(os.path.join(out, name), encoding="utf-8") as f:
                content = f.read()
        except OSError as e:
            problems.append("cannot read %s: %s" % (name, e))
            continue
        if not re.search(pattern, content, re.M):
            problems.append("%s holds no match of /%s/" % (name, pattern))
    if problems and text:
        problems.append("error output:\n" + text.rstrip())
    return problems


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tools", required=True, help="the folder of yaccgen/ and lexgen/")
    ap.add_argument("--data", required=True, help="the folder of the yaccgen/ and lexgen/ fixtures")
    ap.add_argument("--out-dir", required=True)
    ap.add_argument("--bison", required=True)
    ap.add_argument("--shard", default="0/1", help="INDEX/COUNT: run every COUNT-th case from INDEX")
    ap.add_argument("--filter", default="", help="run only the cases whose name holds this text")
    args = ap.parse_args(argv)
    index, count = (int(n) for n in args.shard.split("/"))
    tools = {name: load(os.path.join(args.tools, name, name + ".py")) for name in ("yaccgen", "lexgen")}
    chosen = [c for i, c in enumerate(CASES) if i % count == index and args.filter in c.name]
    failed = []
    for case in chosen:
        problems = run(case, tools, args)
        if problems:
            failed.append(case.name)
            print("[  FAILED  ] %s\n  %s" % (case.name, "\n  ".join(problems)))
        else:
            print("[       OK ] %s" % case.name)
    print("%d of %d cases passed" % (len(chosen) - len(failed), len(chosen)))
    for name in failed:
        print("[  FAILED  ] %s" % name)
    return 1 if failed or not chosen else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
