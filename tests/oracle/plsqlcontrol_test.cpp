// PL/SQL dynamic SQL, cursor and control statements: EXECUTE IMMEDIATE, PIPE
// ROW, CLOSE, OPEN, OPEN FOR, FETCH, IF and ELSIF, CASE (statement, part and
// WHEN clause) and the exception handler: trees, texts, printers, walks,
// analysis and layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/oracle/plsqlclasses.h"
#include "statements/plsqlstatement.h"
#include "tests/grammartestutil.h"
#include "tests/oracle/oracletestutil.h"
#include "tests/treedump.h"

namespace plsqlcontroltest {

using grammartest::Dump;
using oracletest::TOracleStmt;

TPlsqlStatement* Unit(const TOracleStmt& S) { return dynamic_cast<TPlsqlStatement*>(S.Statement); }

// The first statement of the block of the unit.
TCustomSqlStatement* FirstInBlock(const TOracleStmt& S) {
  TPlsqlStatement* u = Unit(S);
  auto* b = u != nullptr ? dynamic_cast<TLzPlsql_Block*>(u->RootStatement) : nullptr;
  if (b == nullptr || b->ProcSect->Stmts == nullptr || b->ProcSect->Stmts->Count() == 0) return nullptr;
  return b->ProcSect->Stmts->GetStatements(0);
}

// One statement in a block: its whole tree, its text and its pretty text.
TEST(PlsqlStatementsInBlocks, TreeTextAndPrettyText) {
  struct Row {
    const char* Statement;
    const char* Tree;
    const char* Text;
    const char* Pretty;  // nil: as Text
  };
  const Row rows[] = {
      // EXECUTE IMMEDIATE: a literal, INTO with USING in the four modes,
      // RETURN INTO, RETURNING INTO over two names.
      {"execute immediate 'drop table t';",
       "TLzPlsql_ExecImmeStmt(execute immediate TLzCustomExpression{'drop table t'} ;)",
       "execute immediate 'drop table t';",
       "EXECUTE IMMEDIATE 'drop table t';"},
      {"execute immediate v_sql into a, b using x, in y, out z, in out w;",
       "TLzPlsql_ExecImmeStmt(execute immediate TLzCustomExpression{v_sql} into TLzCustomExpression{a} , TLzCustomExpression{b} using TLz_Attr{x} , in TLz_Attr{y} , out TLz_Attr{z} , in out TLz_Attr{w} ;)",
       "execute immediate v_sql into a,b\r\n using x,in y,out z,in out w;",
       "EXECUTE IMMEDIATE v_sql INTO a,b\r\n USING x,IN y,OUT z,IN OUT w;"},
      {"execute immediate s using a, 1, 'x' return into r;",
       "TLzPlsql_ExecImmeStmt(execute immediate TLzCustomExpression{s} using TLz_Attr{a} , TLz_Attr{1} , TLz_Attr{'x'} return into r ;)",
       "execute immediate s\r\n using a,1,'x'\r\nreturn into r;",
       "EXECUTE IMMEDIATE s\r\n USING a,1,'x'\r\nRETURN INTO r;"},
      {"execute immediate s using a returning into r1, r2;",
       "TLzPlsql_ExecImmeStmt(execute immediate TLzCustomExpression{s} using TLz_Attr{a} returning into r1 , r2 ;)",
       "execute immediate s\r\n using a\r\nreturning into r1,r2;",
       "EXECUTE IMMEDIATE s\r\n USING a\r\nreturning INTO r1,r2;"},
      // PIPE ROW: no blanks around the parentheses whatever was written.
      {"pipe row ( r ) ;",
       "TLzPlsql_PipeRowStmt(pipe row ( TLzCustomExpression{r} ) ;)",
       "pipe row(r);",
       nullptr},
      {"<<l1>> pipe row (r);",
       "TLzPlsql_PipeRowStmt(<< l1 >> pipe row ( TLzCustomExpression{r} ) ;)",
       "<<l1>>\r\npipe row(r);",
       nullptr},
      // Cursor statements.
      {"close c;",
       "TLzPlsql_CloseStmt(close TLz_Attr{c} ;)",
       "close c;",
       "CLOSE c;"},
      {"<<l>> close s.c;",
       "TLzPlsql_CloseStmt(<< l >> close TLz_Attr{s.c} ;)",
       "<<l>>\r\nclose s.c;",
       "<<l>>\r\nCLOSE s.c;"},
      {"open c;",
       "TLzPlsql_OpenStmt(open TLz_Attr{c} ;)",
       "open c;",
       "OPEN c;"},
      {"open c(1, x);",
       "TLzPlsql_OpenStmt(open TLz_Attr{c} ( TLzCustomExpression{1} , TLzCustomExpression{x} ) ;)",
       "open c(1,x);",
       "OPEN c(1,x);"},
      {"open rc for select a from t;",
       "TLzPlsql_OpenforStmt(open rc for TSelectSqlStatement(select a from t ;))",
       "open rc for\r\n  Select a\r\n  From t;",
       "OPEN rc FOR\r\n  SELECT a\r\n  FROM   t;"},
      {"open rc for with q as (select 1 a from dual) select a from q;",
       "TLzPlsql_OpenforStmt(open rc for TSelectSqlStatement(with q as ( select 1 a from dual ) select a from q ;))",
       "open rc for\r\n  with q as (Select 1 a\r\n       From dual)\r\n  Select a\r\n  From q;",
       "OPEN rc FOR\r\n  WITH q\r\n       AS (SELECT 1 a\r\n           FROM   dual)\r\n  SELECT a\r\n  FROM   q;"},
      {"open rc for v_sql;",
       "TLzPlsql_OpenforStmt(open rc for TLzCustomExpression{v_sql} ;)",
       "open rc for v_sql;",
       "OPEN rc FOR v_sql;"},
      {"open rc for 'select 1 from dual' using a, b;",
       "TLzPlsql_OpenforStmt(open rc for TLzCustomExpression{'select 1 from dual'} using TLzCustomExpression{a} , TLzCustomExpression{b} ;)",
       "open rc for 'select 1 from dual' using a,b;",
       "OPEN rc FOR 'select 1 from dual' USING a,b;"},
      {"fetch c into a, b;",
       "TLzPlsql_FetchStmt(fetch TLz_Attr{c} into TLzCustomExpression{a} , TLzCustomExpression{b} ;)",
       "fetch c into a,b;",
       "FETCH c INTO a,b;"},
      {"fetch c bulk collect into t;",
       "TLzPlsql_FetchStmt(fetch TLz_Attr{c} bulk collect into TLzCustomExpression{t} ;)",
       "fetch c bulk collect into t;",
       "FETCH c bulk collect INTO t;"},
      {"fetch c bulk collect into t limit 100;",
       "TLzPlsql_FetchStmt(fetch TLz_Attr{c} bulk collect into TLzCustomExpression{t} limit 100 ;)",
       "fetch c bulk collect into t limit 100;",
       "FETCH c bulk collect INTO t limit 100;"},
      {"fetch c bulk collect into t limit n;",
       "TLzPlsql_FetchStmt(fetch TLz_Attr{c} bulk collect into TLzCustomExpression{t} limit n ;)",
       "fetch c bulk collect into t limit n;",
       "FETCH c bulk collect INTO t limit n;"},
      // IF without and with ELSE, with ELSIF branches, with both and a label,
      // and with a CASE part as its whole condition.
      {"if a > 0 then x := 1; end if;",
       "TLzPlsql_IfStmt(if TLzCustomExpression{a > 0} then TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{1} ;)) end if ;)",
       "if a > 0 then\r\n  x := 1;\r\nend if;",
       "IF a > 0 THEN\r\n  x := 1;\r\nEND IF;"},
      {"IF a > 0 THEN x := 1; ELSE x := 0; END IF;",
       "TLzPlsql_IfStmt(IF TLzCustomExpression{a > 0} THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{1} ;)) ELSE TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{0} ;)) END IF ;)",
       "IF a > 0 THEN\r\n  x := 1;\r\nELSE\r\n  x := 0;\r\nEND IF;",
       nullptr},
      {"IF a = 1 THEN x := 1; ELSIF a = 2 THEN x := 2; ELSIF a = 3 THEN NULL; END IF;",
       "TLzPlsql_IfStmt(IF TLzCustomExpression{a = 1} THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{1} ;)) TLzPlsql_ElsifStmt(ELSIF TLzCustomExpression{a = 2} THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{2} ;))) TLzPlsql_ElsifStmt(ELSIF TLzCustomExpression{a = 3} THEN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;))) END IF ;)",
       "IF a = 1 THEN\r\n  x := 1;\r\nELSIF a = 2 THEN\r\n  x := 2;\r\nELSIF a = 3 THEN\r\n  NULL;\r\nEND IF;",
       nullptr},
      {"<<chk>> IF a = 1 THEN x := 1; ELSIF a = 2 THEN x := 2; ELSE NULL; END IF;",
       "TLzPlsql_IfStmt(<< chk >> IF TLzCustomExpression{a = 1} THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{1} ;)) TLzPlsql_ElsifStmt(ELSIF TLzCustomExpression{a = 2} THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{2} ;))) ELSE TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END IF ;)",
       "<<chk>>\r\nIF a = 1 THEN\r\n  x := 1;\r\nELSIF a = 2 THEN\r\n  x := 2;\r\nELSE\r\n  NULL;\r\nEND IF;",
       nullptr},
      {"IF CASE WHEN a > 0 THEN TRUE END THEN NULL; END IF;",
       "TLzPlsql_IfStmt(IF TLzPlsql_CaseExpr(CASE TLzPlsql_CaseExprWhenClause(WHEN TLzCustomExpression{a > 0} THEN TLzCustomExpression{TRUE}) END) THEN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END IF ;)",
       "IF CASE\r\n     WHEN a > 0 THEN  TRUE\r\n   END THEN\r\n  NULL;\r\nEND IF;",
       nullptr},
      // CASE statements: searched with ELSE statements, with a selector and
      // an end label, labelled; CASE parts as values.
      {"case when a > 0 then x := 1; else x := 0; end case;",
       "TLzPlsql_CaseStmt(TLzPlsql_CaseExpr(case TLzPlsql_CaseExprWhenClause(when TLzCustomExpression{a > 0} then TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{1} ;))) else TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{0} ;)) end) case ;)",
       "case\r\n  when a > 0 then  x := 1;\r\n  else x := 0;\r\nend case;",
       "CASE\r\n  WHEN a > 0 THEN  x := 1;\r\n  ELSE x := 0;\r\nEND CASE;"},
      {"CASE x WHEN 1 THEN NULL; WHEN 2 THEN y := 1; z := 2; END CASE lbl;",
       "TLzPlsql_CaseStmt(TLzPlsql_CaseExpr(CASE TLzCustomExpression{x} TLzPlsql_CaseExprWhenClause(WHEN TLzCustomExpression{1} THEN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;))) TLzPlsql_CaseExprWhenClause(WHEN TLzCustomExpression{2} THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{y}) := TLzCustomExpression{1} ;) TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{z}) := TLzCustomExpression{2} ;))) END) CASE lbl ;)",
       "CASE x\r\n  WHEN 1 THEN  NULL;\r\n  WHEN 2 THEN  y := 1;\r\n\r\n               z := 2;\r\nEND CASE lbl;",
       nullptr},
      {"<<sel>> CASE x WHEN 1 THEN NULL; END CASE;",
       "TLzPlsql_CaseStmt(<< sel >> TLzPlsql_CaseExpr(CASE TLzCustomExpression{x} TLzPlsql_CaseExprWhenClause(WHEN TLzCustomExpression{1} THEN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;))) END) CASE ;)",
       "<<sel>>\r\nCASE x\r\n  WHEN 1 THEN  NULL;\r\nEND CASE;",
       nullptr},
      {"x := case x when 1 then 'a' else 'b' end;",
       "TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzPlsql_CaseExpr(case TLzCustomExpression{x} TLzPlsql_CaseExprWhenClause(when TLzCustomExpression{1} then TLzCustomExpression{'a'}) else TLzCustomExpression{'b'} end) ;)",
       "x := case x\r\n       when 1 then  'a'\r\n       else 'b'\r\n     end;",
       "x := CASE x\r\n       WHEN 1 THEN  'a'\r\n       ELSE 'b'\r\n     END;"},
      {"x := CASE WHEN a > 0 THEN 1 WHEN a < 0 THEN 2 END;",
       "TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzPlsql_CaseExpr(CASE TLzPlsql_CaseExprWhenClause(WHEN TLzCustomExpression{a > 0} THEN TLzCustomExpression{1}) TLzPlsql_CaseExprWhenClause(WHEN TLzCustomExpression{a < 0} THEN TLzCustomExpression{2}) END) ;)",
       "x := CASE\r\n       WHEN a > 0 THEN  1\r\n       WHEN a < 0 THEN  2\r\n     END;",
       nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Statement);
    TOracleStmt s(std::string("BEGIN ") + r.Statement + " END;", true);
    ASSERT_EQ(s.Statement->ErrorCount, 0);
    TCustomSqlStatement* st = FirstInBlock(s);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(Dump(st), r.Tree);
    EXPECT_EQ(WideToUtf8(st->GetAsText()), r.Text);
    EXPECT_EQ(WideToUtf8(st->GetAsPrettyText()), r.Pretty != nullptr ? r.Pretty : r.Text);
  }
}

// Exception handlers: kinds, their tokens and sections, their texts.
TEST(PlsqlExceptionHandler, KindsTreesAndTexts) {
  TOracleStmt s("BEGIN NULL; EXCEPTION WHEN no_data_found OR too_many_rows OR dup_val_on_index THEN x := 1; y := 2; "
                "WHEN OTHERS THEN NULL; END;",
                true);
  ASSERT_EQ(s.Statement->ErrorCount, 0);
  auto* block = dynamic_cast<TLzPlsql_Block*>(Unit(s)->RootStatement);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->ExceptionHandlers, nullptr);
  ASSERT_EQ(block->ExceptionHandlers->GetCount(), 2);
  auto* named = dynamic_cast<TLzPlsql_Exceptionhandler*>(block->ExceptionHandlers->GetItems(0));
  auto* others = dynamic_cast<TLzPlsql_Exceptionhandler*>(block->ExceptionHandlers->GetItems(1));
  ASSERT_NE(named, nullptr);
  ASSERT_NE(others, nullptr);
  EXPECT_EQ(named->HandlerKind, 2);
  EXPECT_EQ(others->HandlerKind, 1);
  // The names are joined left to right: ((a OR b) OR c).
  auto* top = dynamic_cast<TLzCustomExpression*>(named->ExceptionNames);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->oper, Expr_OR);
  EXPECT_EQ(static_cast<TLzCustomExpression*>(top->lexpr.Get())->oper, Expr_OR);
  EXPECT_EQ(static_cast<TLzCustomExpression*>(top->rexpr.Get())->oper, Expr_Attr);
  EXPECT_EQ(Dump(named),
            "TLzPlsql_Exceptionhandler(WHEN TLzCustomExpression{no_data_found or too_many_rows or dup_val_on_index} "
            "THEN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := "
            "TLzCustomExpression{1} ;) TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{y}) := "
            "TLzCustomExpression{2} ;)))");
  EXPECT_EQ(Dump(others),
            "TLzPlsql_Exceptionhandler(WHEN OTHERS THEN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt("
            "TLzCustomExpression{NULL} ;)))");
  EXPECT_EQ(WideToUtf8(others->GetAsText()), "WHEN OTHERS THEN\r\n  NULL;");
  EXPECT_EQ(WideToUtf8(others->GetAsPrettyText()), "WHEN OTHERS THEN\r\n  NULL;");
  EXPECT_EQ(WideToUtf8(named->GetAsText()),
            "WHEN no_data_found OR too_many_rows OR dup_val_on_index THEN\r\n  x := 1;\r\n\r\n  y := 2;");
  // Dropping the references leaves the handler of the first kind, empty.
  others->ClearReferences();
  named->ClearReferences();
  EXPECT_EQ(named->HandlerKind, 1);
  EXPECT_EQ(named->ExceptionNames, nullptr);
  EXPECT_EQ(named->Statements, nullptr);
  EXPECT_EQ(named->Section->Statements, nullptr);
  EXPECT_EQ(named->Section->Stmts->Count(), 0);
}

// The exception names of a handler keep each OR as written in the handler's
// text and in the texts of the units that hold it.
TEST(PlsqlExceptionHandler, OrOfTheNamesAsWritten) {
  struct Row {
    const char* Sql;
    const char* Handler;  // the first line of the first handler's text
  };
  const Row rows[] = {
      {"BEGIN NULL; EXCEPTION WHEN no_data_found OR too_many_rows THEN NULL; END;",
       "WHEN no_data_found OR too_many_rows THEN"},
      {"begin null; exception when no_data_found or too_many_rows then null; end;",
       "when no_data_found or too_many_rows then"},
      {"BEGIN NULL; EXCEPTION WHEN a Or b oR c THEN NULL; END;", "WHEN a Or b oR c THEN"},
      {"BEGIN NULL; EXCEPTION WHEN pkg.e OR e THEN NULL; WHEN OTHERS THEN NULL; END;", "WHEN pkg.e OR e THEN"},
      {"CREATE PROCEDURE p IS BEGIN NULL; EXCEPTION WHEN a OR b THEN NULL; END;", "WHEN a OR b THEN"},
      {"CREATE PACKAGE BODY pk AS PROCEDURE q IS BEGIN NULL; EXCEPTION WHEN a Or b THEN NULL; END; END;",
       "WHEN a Or b THEN"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Sql);
    TOracleStmt s(r.Sql, true);
    ASSERT_EQ(s.Statement->ErrorCount, 0);
    auto* handler = treedump::FirstNodeOf<TLzPlsql_Exceptionhandler>(s.Statement);
    ASSERT_NE(handler, nullptr);
    const std::string text = WideToUtf8(handler->GetAsText());
    EXPECT_EQ(text.substr(0, text.find('\r')), r.Handler);
    const std::string line = std::string(r.Handler) + "\r\n";
    EXPECT_NE(WideToUtf8(s.Statement->GetSqlDesc()).find(line), std::string::npos) << WideToUtf8(s.Statement->GetSqlDesc());
    EXPECT_NE(WideToUtf8(s.Statement->GetAsText()).find(line), std::string::npos) << WideToUtf8(s.Statement->GetAsText());
  }
}

// The WHEN clause's printer puts THEN on a line of its own unless the option
// keeps it after the condition; the layout does the same.
TEST(PlsqlCase, ThenOnItsOwnLine) {
  const bool saved = GlobalFmtOpt->CaseWhenThenInSameLine;
  const std::string sql = "BEGIN x := CASE WHEN a > 0 THEN 1 END; END;";
  for (bool same : {true, false}) {
    SCOPED_TRACE(same);
    GlobalFmtOpt->CaseWhenThenInSameLine = same;
    TOracleStmt s(sql, true);
    auto* assign = dynamic_cast<TLzPlsql_AssignStmt*>(FirstInBlock(s));
    ASSERT_NE(assign, nullptr);
    auto* c = dynamic_cast<TLzPlsql_CaseExpr*>(assign->Value);
    ASSERT_NE(c, nullptr);
    TLzVisitedAbs* when = c->WhenClauses->GetItems(0);
    EXPECT_EQ(WideToUtf8(ItemAsText(when)), "WHEN a > 0 THEN  1");
    EXPECT_EQ(WideToUtf8(ItemAsPrettyText(when)), same ? "WHEN a > 0 THEN  1" : "WHEN a > 0\r\nTHEN  1");
    TTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(sql));
    d.PrettyPrint();
    EXPECT_EQ(WideToUtf8(d.FormattedSqlText().GetText()),
              same ? "BEGIN\r\n    x := CASE\r\n           WHEN a > 0 THEN 1\r\n         END;\r\nEND;\r\n"
                   : "BEGIN\r\n    x := CASE\r\n           WHEN a > 0\r\n           THEN 1\r\n         END;\r\nEND;\r\n");
  }
  GlobalFmtOpt->CaseWhenThenInSameLine = saved;
}

// The formatted units: branches under their keywords, a block alone in a
// branch, blank lines between the statements of a branch, the handlers, the
// clauses of EXECUTE IMMEDIATE and the query of OPEN FOR on lines of their own.
TEST(PlsqlStatementsInBlocks, Layout) {
  TLzFmtOpt& o = *GlobalFmtOpt;
  const bool savedBlank = o.InsertBlankLineInBatchSqls;
  const bool savedBegin = o.BEStyle_Block_leftBEOnNewline;
  const struct {
    const char* Sql;
    bool BlankLines;
    bool BeginOnNewline;
    const char* Formatted;
  } cases[] = {
      {"BEGIN IF a THEN x := 1; y := 2; ELSE BEGIN NULL; END; END IF; END;", true, true,
       "BEGIN\r\n    IF a THEN\r\n      x := 1;\r\n\r\n      y := 2;\r\n    ELSE\r\n      BEGIN\r\n          NULL;\r\n"
       "      END;\r\n    END IF;\r\nEND;\r\n"},
      {"BEGIN IF a THEN x := 1; y := 2; ELSE BEGIN NULL; END; END IF; END;", false, false,
       "BEGIN\r\n    IF a THEN\r\n      x := 1;\r\n      y := 2;\r\n    ELSE BEGIN\r\n          NULL;\r\n"
       "      END;\r\n    END IF;\r\nEND;\r\n"},
      {"BEGIN IF a THEN NULL; ELSIF b THEN x := 1; END IF; END;", true, true,
       "BEGIN\r\n    IF a THEN\r\n      NULL;\r\n    ELSIF b THEN\r\n      x := 1;\r\n    END IF;\r\nEND;\r\n"},
      {"BEGIN NULL; EXCEPTION WHEN e THEN x := 1; y := 2; WHEN OTHERS THEN NULL; END;", true, true,
       "BEGIN\r\n    NULL;\r\nEXCEPTION\r\n    WHEN e THEN\r\n      x := 1;\r\n\r\n      y := 2;\r\n"
       "    WHEN OTHERS THEN\r\n      NULL;\r\nEND;\r\n"},
      {"BEGIN EXECUTE IMMEDIATE s INTO a USING b RETURNING INTO c; OPEN rc FOR SELECT a FROM t; END;", true, true,
       "BEGIN\r\n    EXECUTE IMMEDIATE s INTO a\r\n    USING b\r\n    RETURNING INTO c;\r\n\r\n"
       "    OPEN rc FOR\r\n      SELECT a\r\n      FROM   t;\r\nEND;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    o.InsertBlankLineInBatchSqls = c.BlankLines;
    o.BEStyle_Block_leftBEOnNewline = c.BeginOnNewline;
    TTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(c.Sql));
    d.PrettyPrint();
    EXPECT_EQ(WideToUtf8(d.FormattedSqlText().GetText()), c.Formatted);
  }
  o.InsertBlankLineInBatchSqls = savedBlank;
  o.BEStyle_Block_leftBEOnNewline = savedBegin;
}

// Where the parts are analysed, as the clause kinds the tokens record: IF and
// ELSIF conditions, FETCH and EXECUTE IMMEDIATE targets, USING of OPEN FOR and
// handler names as PL/SQL operands; OPEN arguments as cursor arguments; the
// PIPE ROW value as its own kind; nothing of a CASE, the dynamic SQL or the
// USING of EXECUTE IMMEDIATE.
TEST(PlsqlStatementsInBlocks, ClauseKindsOfTheAnalysedParts) {
  TOracleStmt s("BEGIN IF i1 > 0 THEN NULL; ELSIF e1 THEN NULL; END IF; FETCH c INTO f1; OPEN c(o1); PIPE ROW(p1); "
                "CASE s1 WHEN w1 THEN NULL; END CASE; EXECUTE IMMEDIATE d1 INTO t1 USING u1 RETURNING INTO r1; "
                "OPEN rc FOR q1 USING v1; EXCEPTION WHEN x1 THEN NULL; END;",
                true);
  ASSERT_EQ(s.Statement->ErrorCount, 0);
  std::string kinds;
  for (TSourceToken* t : s.Statement->SourceTokenList.Items)
    if (t->SourceCode.size() == 2 && t->SourceCode[1] == u'1')
      kinds += WideToUtf8(t->SourceCode) + ":" + std::to_string(t->ClauseKind) + " ";
  EXPECT_EQ(kinds, "i1:51 e1:51 f1:51 o1:53 p1:55 s1:0 w1:0 d1:0 t1:51 u1:0 r1:51 q1:0 v1:51 x1:51 ");
}

// The query of OPEN FOR is parsed as a statement under the OPEN FOR; its
// syntax errors are the unit's, and it is then printed from its tokens.
TEST(PlsqlCursors, QueryOfOpenForIsParsedUnderIt) {
  TOracleStmt ok("BEGIN OPEN rc FOR SELECT a FROM t; END;", true);
  auto* open = dynamic_cast<TLzPlsql_OpenforStmt*>(FirstInBlock(ok));
  ASSERT_NE(open, nullptr);
  ASSERT_NE(open->SelectStatement, nullptr);
  EXPECT_TRUE(open->SelectStatement->IsParsed);
  EXPECT_EQ(open->SelectStatement->Statement, open);
  TOracleStmt bad("BEGIN OPEN rc FOR SELECT a FROM t WHERE; END;", true);
  EXPECT_GT(bad.Statement->ErrorCount, 0);
}

// Tags and types: PIPE ROW shares the tag of CLOSE; the type tells them apart.
TEST(PlsqlStatementsInBlocks, TagsAndTypes) {
  TOracleStmt s("BEGIN CLOSE c; PIPE ROW (r); OPEN c; OPEN rc FOR s; FETCH c INTO a; IF a THEN NULL; "
                "ELSIF b THEN NULL; END IF; CASE WHEN a THEN NULL; END CASE; EXECUTE IMMEDIATE s; END;",
                true);
  auto* block = dynamic_cast<TLzPlsql_Block*>(Unit(s)->RootStatement);
  ASSERT_NE(block, nullptr);
  std::string got;
  for (int i = 0; i < block->ProcSect->Stmts->Count(); ++i) {
    TCustomSqlStatement* st = block->ProcSect->Stmts->GetStatements(i);
    got += std::to_string(st->Root->Nodetype) + "/" + std::to_string(st->SqlStatementType) + " ";
  }
  EXPECT_EQ(got, "244/596 244/621 245/609 246/608 247/602 249/605 252/595 255/600 ");
  auto* ifStmt = dynamic_cast<TLzPlsql_IfStmt*>(block->ProcSect->Stmts->GetStatements(5));
  ASSERT_NE(ifStmt, nullptr);
  TCustomSqlStatement* elsif = ifStmt->Elsifs->GetStatements(0);
  EXPECT_EQ(std::to_string(elsif->Root->Nodetype) + "/" + std::to_string(elsif->SqlStatementType), "248/599");
}

// A top-level EXECUTE IMMEDIATE is a unit whose root is the statement; its
// dynamic SQL literal is written as it stands in both texts and in the
// formatted script, even where it spans lines (its text is the value run).
TEST(PlsqlExecuteImmediate, LiteralAsWritten) {
  const struct {
    const char* Sql;
    const char* Text;
  } cases[] = {
      {"EXECUTE IMMEDIATE 'select a from t where b = 1';", "EXECUTE IMMEDIATE 'select a from t where b = 1';"},
      {"EXECUTE IMMEDIATE 'not valid sql at all';", "EXECUTE IMMEDIATE 'not valid sql at all';"},
      {"EXECUTE IMMEDIATE 'select a\r\nfrom t';", "EXECUTE IMMEDIATE 'select a\r\nfrom t';"},
      {"EXECUTE IMMEDIATE 'select ''x'' from dual';", "EXECUTE IMMEDIATE 'select ''x'' from dual';"},
      {"EXECUTE IMMEDIATE '';", "EXECUTE IMMEDIATE '';"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TOracleStmt s(c.Sql, true);
    TPlsqlStatement* u = Unit(s);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->SqlStatementType, 327);
    auto* e = dynamic_cast<TLzPlsql_ExecImmeStmt*>(u->RootStatement);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(WideToUtf8(e->GetAsText()), c.Text);
    // The unit's root statement ends its pretty text with a line end.
    EXPECT_EQ(WideToUtf8(e->GetAsPrettyText()), std::string(c.Text) + "\r\n");
    TTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(c.Sql));
    d.PrettyPrint();
    EXPECT_EQ(WideToUtf8(d.FormattedSqlText().GetText()), std::string(c.Text) + "\r\n");
  }
}

// A label on an EXECUTE IMMEDIATE statement is kept in its texts and its walk
// (the grammar gives none; a client may set one on the node).
TEST(PlsqlExecuteImmediate, LabelIsKept) {
  TOracleStmt s("BEGIN <<l>> NULL; EXECUTE IMMEDIATE s; END;", true);
  TPlsqlStatement* u = Unit(s);
  auto* block = dynamic_cast<_TLzPlsql_Block*>(u->Root);
  ASSERT_NE(block, nullptr);
  auto* labelled = dynamic_cast<_TLzPlsql_Stmt*>(block->Statements->GetItems(0));
  auto* exec = dynamic_cast<_TLzPlsql_ExecImmeStmt*>(block->Statements->GetItems(1));
  ASSERT_NE(labelled, nullptr);
  ASSERT_NE(exec, nullptr);
  std::swap(exec->LabelStartToken, labelled->LabelStartToken);
  std::swap(exec->LabelName, labelled->LabelName);
  std::swap(exec->LabelEndToken, labelled->LabelEndToken);
  // Analysed again over the same tree.
  ASSERT_EQ(u->ParseStatement(nullptr, true), 0);
  auto* b = dynamic_cast<TLzPlsql_Block*>(u->RootStatement);
  ASSERT_NE(b, nullptr);
  TCustomSqlStatement* e = b->ProcSect->Stmts->GetStatements(1);
  EXPECT_EQ(Dump(e), "TLzPlsql_ExecImmeStmt(<< l >> EXECUTE IMMEDIATE TLzCustomExpression{s} ;)");
  EXPECT_EQ(WideToUtf8(e->GetAsText()), "<<l>>\r\nEXECUTE IMMEDIATE s;");
  EXPECT_EQ(WideToUtf8(e->GetAsPrettyText()), "<<l>>\r\nEXECUTE IMMEDIATE s;");
}

// Dropping the references: each class lets go of what the parse holds; the
// expressions an analysis made stay, without their operand.
TEST(PlsqlStatementsInBlocks, ClearReferences) {
  TOracleStmt s("BEGIN PIPE ROW (r); OPEN c(1, 2); OPEN rc FOR s USING a; FETCH c INTO a, b; "
                "EXECUTE IMMEDIATE s INTO a USING b RETURNING INTO c; EXECUTE IMMEDIATE s; CLOSE c; "
                "IF a THEN NULL; ELSIF b THEN NULL; ELSE NULL; END IF; CASE x WHEN 1 THEN NULL; ELSE NULL; END CASE l; "
                "END;",
                true);
  auto* block = dynamic_cast<TLzPlsql_Block*>(Unit(s)->RootStatement);
  ASSERT_NE(block, nullptr);
  auto at = [block](int I) { return block->ProcSect->Stmts->GetStatements(I); };
  auto* pipe = dynamic_cast<TLzPlsql_PipeRowStmt*>(at(0));
  auto* open = dynamic_cast<TLzPlsql_OpenStmt*>(at(1));
  auto* openFor = dynamic_cast<TLzPlsql_OpenforStmt*>(at(2));
  auto* fetch = dynamic_cast<TLzPlsql_FetchStmt*>(at(3));
  auto* exec = dynamic_cast<TLzPlsql_ExecImmeStmt*>(at(4));
  auto* plain = dynamic_cast<TLzPlsql_ExecImmeStmt*>(at(5));
  auto* close = dynamic_cast<TLzPlsql_CloseStmt*>(at(6));
  auto* ifStmt = dynamic_cast<TLzPlsql_IfStmt*>(at(7));
  auto* caseStmt = dynamic_cast<TLzPlsql_CaseStmt*>(at(8));
  ASSERT_TRUE(pipe && open && openFor && fetch && exec && plain && close && ifStmt && caseStmt);
  TLzPlsql_CaseExpr* caseExpr = caseStmt->CaseExpr;
  ASSERT_NE(caseExpr, nullptr);
  EXPECT_EQ(plain->IntoExpr, nullptr);
  EXPECT_EQ(plain->ReturningExpr, nullptr);
  for (int i = 0; i < block->ProcSect->Stmts->Count(); ++i)
    dynamic_cast<TLzPlsql_Stmt*>(at(i))->ClearReferences();
  caseExpr->ClearReferences();
  // PIPE ROW lets go of its five references too.
  EXPECT_TRUE(!pipe->PipeKeyword && !pipe->RowKeyword && !pipe->LeftParenToken && !pipe->RightParenToken &&
              !pipe->RowExpr);
  EXPECT_TRUE(!open->CursorName && !open->Arguments && open->ArgumentExpr && !open->ArgumentExpr->lexpr.Peek());
  EXPECT_TRUE(!openFor->CursorVariableToken && !openFor->DynamicSqlExpr && !openFor->UsingArguments &&
              !openFor->SelectStatement && openFor->UsingExpr && !openFor->UsingExpr->lexpr.Peek());
  EXPECT_TRUE(!fetch->CursorName && !fetch->IntoTargets && fetch->IntoExpr && !fetch->IntoExpr->lexpr.Peek());
  EXPECT_TRUE(!exec->DynamicSql && !exec->IntoList && !exec->UsingList && !exec->ReturningClause &&
              !exec->IntoExpr->lexpr.Peek() && !exec->ReturningExpr->lexpr.Peek());
  EXPECT_TRUE(!plain->IntoExpr && !plain->ReturningExpr);
  EXPECT_EQ(close->CursorName, nullptr);
  EXPECT_TRUE(!ifStmt->Condition && !ifStmt->ThenStatements && !ifStmt->ElseStatements && !ifStmt->ElsifList);
  EXPECT_TRUE(!ifStmt->ThenSection->Statements && !ifStmt->ElseSection->Statements);
  EXPECT_EQ(ifStmt->Elsifs->Count(), 0);
  EXPECT_TRUE(!caseStmt->CaseExpr && !caseStmt->EndLabelToken);
  EXPECT_TRUE(!caseExpr->ConditionExpr && !caseExpr->WhenClauses && !caseExpr->ElseStatements &&
              !caseExpr->ElseExpr && !caseExpr->ElseClause && !caseExpr->ElseSection->Statements);
}

// Every printer given a node of another class names its class instead.
TEST(PlsqlStatementsInBlocks, PrinterOwnerCheck) {
  auto node = std::make_unique<TLz_DummyNode>();
  const struct {
    TCustomPP* Printer;
    const char* Class;
  } cases[] = {
      {new TLzPlsql_ExecImmeStmtPP(node.get()), "TLzPlsql_ExecImmeStmt"},
      {new TLzPlsql_CloseStmtPP(node.get()), "TLzPlsql_CloseStmt"},
      {new TLzPlsql_OpenStmtPP(node.get()), "TLzPlsql_OpenStmt"},
      {new TLzPlsql_OpenforStmtPP(node.get()), "TLzPlsql_OpenforStmt"},
      {new TLzPlsql_FetchStmtPP(node.get()), "TLzPlsql_FetchStmt"},
      {new TLzPlsql_IfStmtPP(node.get()), "TLzPlsql_IfStmt"},
      {new TLzPlsql_ElsifStmtPP(node.get()), "TLzPlsql_ElsifStmt"},
      {new TLzPlsql_CaseStmtPP(node.get()), "TLzPlsql_CaseStmt"},
      {new TLzPlsql_CaseExprPP(node.get()), "TLzPlsql_CaseExpr"},
      {new TLzPlsql_CaseExprWhenClausePP(node.get()), "TLzPlsql_CaseExprWhenClause"},
      {new TLzPlsql_ExceptionhandlerPP(node.get()), "TLzPlsql_Exceptionhandler"},
  };
  for (const auto& c : cases) {
    WideString text;
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(WideToUtf8(text), std::string("Owner class should be ") + c.Class + ", error classtype:TLz_DummyNode");
  }
}

// The script of tests/data/oracle uses every one of these statements: each
// unit parses without error, formats, and its formatted text scans back to its
// tokens.
TEST(PlsqlStatementsInBlocks, ScriptFormats) {
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "oracle" / "plsql_control.sql";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto run = grammartest::Verified({DbVOracle}, sql);
  ASSERT_NE(run, nullptr);
  int units = 0;
  for (TCustomSqlStatement* s : run->Statements)
    if (dynamic_cast<TPlsqlStatement*>(s) != nullptr) ++units;
  EXPECT_EQ(units, 4);
}

// A declaration section whose analysis fails: the analysis of the block that
// holds it stops there (the fault is reported on the unit).
class TFaultyDecl : public TLzPlsql_Decl {
 public:
  int32_t AnalyzeInStatement(TCustomSqlStatement* /*Statement*/) override {
    throw std::runtime_error("analysis fault");
  }
};

// The statements an analysis listed in a node part (a declaration section,
// a CASE part or WHEN clause, a handler); nil when it lists none.
TLzStatementList* ListedIn(TLzVisitedAbs* Part) {
  if (auto* d = dynamic_cast<TLzPlsql_Decl*>(Part)) return d->Stmts;
  if (auto* h = dynamic_cast<TLzPlsql_Exceptionhandler*>(Part)) return h->Section ? h->Section->Stmts : nullptr;
  if (auto* w = dynamic_cast<TLzPlsql_CaseExprWhenClause*>(Part))
    return w->StatementSection ? w->StatementSection->Stmts : nullptr;
  if (auto* c = dynamic_cast<TLzPlsql_CaseExpr*>(Part)) return c->ElseSection ? c->ElseSection->Stmts : nullptr;
  return nullptr;
}

void CollectParts(TLzVisitedAbs* Item, std::vector<TLzPlsql_Node*>& Parts) {
  auto* node = dynamic_cast<TLz_Node*>(Item);
  if (node == nullptr || dynamic_cast<TCustomSqlStatement*>(node) != nullptr) return;
  if (auto* part = dynamic_cast<TLzPlsql_Node*>(node)) Parts.push_back(part);
  node->ForEachChild([&Parts](TLzVisitedAbs* Child) { CollectParts(Child, Parts); });
}

// A unit analysed again whose analysis stops before it reaches the inner
// block: no node part of the parse lists a statement of the first analysis
// (those are freed), and a full analysis afterwards gives the first text.
TEST(PlsqlStatementsInBlocks, AnalysisStoppedPartwayListsNoFreedStatement) {
  TOracleStmt s("BEGIN NULL; DECLARE y NUMBER; BEGIN CASE y WHEN 1 THEN y := 2; ELSE NULL; END CASE; "
                "EXCEPTION WHEN OTHERS THEN NULL; END; END;",
                true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->ErrorCount, 0);
  const std::string text = WideToUtf8(u->GetAsText());
  std::vector<TLzPlsql_Node*> parts;
  CollectParts(u->Root, parts);
  std::string listed;
  for (TLzPlsql_Node* part : parts)
    if (TLzStatementList* list = ListedIn(part); list != nullptr && list->Count() > 0)
      listed += WideToUtf8(part->ClassName()) + " ";
  // The outer block's declaration section lists nothing.
  EXPECT_EQ(listed, "TLzPlsql_Decl TLzPlsql_CaseExpr TLzPlsql_CaseExprWhenClause TLzPlsql_Exceptionhandler ");

  auto* outer = dynamic_cast<_TLzPlsql_Block*>(u->Root);
  ASSERT_NE(outer, nullptr);
  TFaultyDecl faulty;
  TLz_Node* decl = outer->DeclSection;
  outer->DeclSection = &faulty;
  EXPECT_NE(u->ParseStatement(nullptr, true), 0);
  EXPECT_FALSE(u->IsParsed);
  EXPECT_GT(u->ErrorCount, 0);
  for (TLzPlsql_Node* part : parts) {
    SCOPED_TRACE(WideToUtf8(part->ClassName()));
    TLzStatementList* list = ListedIn(part);
    EXPECT_TRUE(list == nullptr || list->Count() == 0);
    ItemAsText(part);
    ItemAsPrettyText(part);
  }

  outer->DeclSection = decl;
  EXPECT_EQ(u->ParseStatement(nullptr, true), 0);
  EXPECT_EQ(WideToUtf8(u->GetAsText()), text);
}

}  // namespace plsqlcontroltest
