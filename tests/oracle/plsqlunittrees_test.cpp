// Whole PL/SQL units as the PL/SQL grammar builds them, with no statement
// object between: each row states the walk of the unit's root, so that a
// label, a bind argument's mode word or any other part the grammar drops
// fails the row whatever the statement classes above the grammar make of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/parserfactory.h"
#include "grammartestutil.h"
#include "statements/lzexpression.h"
#include "treedump.h"

namespace plsqlunittreestest {

// The walk of the root of Sql parsed as one unit by the PL/SQL parser; a
// syntax error fails the row.
std::string UnitDump(const std::string& Sql) {
  std::unique_ptr<TSourceTokenList> tokens = grammartest::Scan(DbVOracle, Utf8ToWide(Sql));
  std::unique_ptr<TLzCustomParser> parser = TLzParserFactory(DbVOracle).CreatePlsqlParser();
  if (!parser) {
    ADD_FAILURE() << "no PL/SQL parser";
    return "";
  }
  parser->Builders = &StatementNodeBuilders();
  std::string errors;
  parser->SetOnSyntaxError([&errors](uint8_t, const WideString& Hint, const WideString& Token, int32_t, int32_t) {
    errors += WideToUtf8(Hint) + " at " + WideToUtf8(Token) + "; ";
    return true;
  });
  parser->TokenList = tokens.get();
  EXPECT_EQ(parser->yyparse(), 0);
  EXPECT_EQ(errors, "");
  return treedump::TreeDump(parser->RootNode);
}

struct TRow {
  const char* Unit;
  const char* Dump;  // the walk of the unit's root
};

void CheckRows(const TRow* Begin, const TRow* End) {
  for (const TRow* row = Begin; row != End; ++row) {
    SCOPED_TRACE(row->Unit);
    EXPECT_EQ(UnitDump(row->Unit), row->Dump);
  }
}

// A block's label and the name after its END; a labelled LOOP, WHILE and FOR
// loop with the label after END LOOP, a labelled loop closed without it and a
// loop without a label closed by a name.
TEST(PlsqlUnitTrees, Labels) {
  const TRow rows[] = {
      {"BEGIN NULL; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"<<b>> BEGIN NULL; END b;",
       "(_TLzPlsql_Block (TLzPlsql_Decl << b >>) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) b ;)"},
      // A declaration section walks the statements its analysis made:
      // unanalysed, it shows its label and DECLARE only.
      {"<<b>> DECLARE x NUMBER; BEGIN NULL; END b;",
       "(_TLzPlsql_Block (TLzPlsql_Decl << b >> DECLARE) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) b ;)"},
      {"BEGIN <<l>> LOOP NULL; END LOOP l; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_LoopStmt << l >> (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) l ;) ;)"},
      {"BEGIN <<w>> WHILE x < 3 LOOP NULL; END LOOP w; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_LoopStmt << w >> (TLzCustomExpression (TLzCustomExpression (TLz_Attr x)) < (TLzCustomExpression (TLz_Const 3))) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) w ;) ;)"},
      {"BEGIN <<f>> FOR i IN 1 .. 3 LOOP NULL; END LOOP f; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_LoopStmt << f >> i (TLzCustomExpression (TLz_Const 1)) (TLzCustomExpression (TLz_Const 3)) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) f ;) ;)"},
      {"BEGIN LOOP NULL; END LOOP l; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_LoopStmt (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) l ;) ;)"},
      {"BEGIN <<l>> LOOP NULL; END LOOP; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_LoopStmt << l >> (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;) ;)"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

// EXECUTE IMMEDIATE with each mode of a bind argument, first and later in
// the USING list, and with INTO and RETURNING.
TEST(PlsqlUnitTrees, ExecuteImmediate) {
  const TRow rows[] = {
      {"BEGIN EXECUTE IMMEDIATE s; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s USING x; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr x)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s USING IN x; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=2 i2=IN node1=(TLz_Attr x)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s USING OUT x; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=3 i2=OUT node1=(TLz_Attr x)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s USING IN OUT x; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr x)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s USING IN OUT x, y; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr x)) , (TLz_DummyNode int1=1 node1=(TLz_Attr y)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s USING 1, IN x, OUT y, IN OUT z; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr 1)) , (TLz_DummyNode int1=2 i2=IN node1=(TLz_Attr x)) , (TLz_DummyNode int1=3 i2=OUT node1=(TLz_Attr y)) , (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr z)) (TLz_DummyNode) ;) ;)"},
      {"BEGIN EXECUTE IMMEDIATE s INTO a, b USING IN OUT x RETURNING INTO r; END;",
       "(_TLzPlsql_Block (TLzPlsql_Decl) (_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) INTO (TLzCustomExpression (TLz_Attr a)) , (TLzCustomExpression (TLz_Attr b)) USING (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr x)) (TLz_DummyNode int1=2 i1=RETURNING i2=INTO list1=[r]) ;) ;)"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

}  // namespace plsqlunittreestest
