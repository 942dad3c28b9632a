/*
 * Tests clause-level parse nodes by wiring them up by hand over a token stream from TTree. Each
 * node's plain text, pretty text, token walk and XML are then compared with expected strings. Most
 * tests go through the Case table and Check, where each case's Build lambda fills a fresh node and
 * Check derives default expectations from the plain text. Other tests install callbacks on the
 * shared Fake statement to record what analysis and linking methods report, then reset it so later
 * tests start clean. The last test runs Layout and checks which children get the clause as their
 * layout parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/layoutengine.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "nodetestutil.h"

using nodetest::Fake;

namespace clause_nodes_test {

// Turns a count into its decimal text as a WideString, e.g. 2 becomes u"2". The
// table-value-constructor test uses it as a row's field-list text.
WideString U8ToWide(size_t N) { return Utf8ToWide(std::to_string(N)); }

using nodetest::TTree;
using nodetest::U8;
using nodetest::Walk;

// One clause node built over Sql, with its expected texts. Walk: the tokens
// the walk visits ("=" when they are the plain text's words).
struct Case {
  const char* Name;
  const char16_t* Sql;
  // Build gets the tree made from Sql, where T(i) is the i-th token in source order. In "LIMIT 10
  // , 20", T(0) is LIMIT and T(3) is 20, so each case's indices follow the words of Sql.
  std::function<TLz_Node*(TTree&)> Build;
  const char* Plain;
  const char* Pretty;  // "=" when equal to the plain text
  const char* Walk;    // "=" when the plain text's words
};

// Rebuilds the token sequence a walk should visit from a plain text. Blanks, CR and LF only
// separate, while parentheses and commas become words of their own. For example, "INCLUDE(x a,y
// b)" becomes "INCLUDE ( x a , y b )".
std::string Words(const std::string& Text) {
  std::string out;
  bool blank = true;
  for (char c : Text) {
    bool sep = c == ' ' || c == '\r' || c == '\n';
    bool punct = c == '(' || c == ')' || c == ',';
    if (sep) {
      blank = true;
      continue;
    }
    // A space is inserted after any separator and before or after any punctuation, but never at
    // the start of the output. Runs of blanks therefore collapse to one space, and "a,\r\n b"
    // gives "a , b".
    if (!out.empty() && (blank || punct || out.back() == '(' || out.back() == ')' ||
                         out.back() == ','))
      out += ' ';
    out += c;
    blank = false;
  }
  return out;
}

void Check(const Case& c) {
  TTree t(c.Sql);
  TLz_Node* node = c.Build(t);
  std::string plain = U8(node->GetAsText());
  EXPECT_EQ(plain, c.Plain) << c.Name;
  // A Pretty of "=" means the pretty text must equal the plain text.
  EXPECT_EQ(U8(node->GetAsPrettyText()), std::string(c.Pretty) == "=" ? c.Plain : c.Pretty)
      << c.Name;
  // A Walk of "=" compares against Words(plain), i.e. the walk must visit exactly the tokens the
  // plain text shows.
  EXPECT_EQ(Walk(node), std::string(c.Walk) == "=" ? Words(c.Plain) : c.Walk) << c.Name;
  // XML is only checked for well-formedness here; content checks are done in the dedicated XML
  // tests.
  EXPECT_TRUE(nodetest::WellFormedXml(node->GetAsXml())) << c.Name;
}

TEST(QueryClauses, Texts) {
  const Case cases[] = {
      {"connect by first", u"CONNECT BY NOCYCLE a START WITH c",
       [](TTree& t) {
         auto* n = t.Make<TLz_hierarchial_query_clause>();
         // As both cases show, the arguments after the node are: the START and WITH tokens, the
         // CONNECT and BY tokens, the NOCYCLE token, the CONNECT BY condition, the START WITH
         // condition, and a flag. The flag is false here because CONNECT BY comes first, and the
         // text keeps that source order.
         TLz_hierarchial_query_clause::SetParts(n, t.T(4), t.T(5), t.T(0), t.T(1), t.T(2),
                                                t.Leaf(t.T(3)), t.Leaf(t.T(6)), false);
         return n;
       },
       "CONNECT BY NOCYCLE a START WITH c", "=", "="},
      {"start with first", u"START WITH c CONNECT BY a",
       [](TTree& t) {
         auto* n = t.Make<TLz_hierarchial_query_clause>();
         // With the flag true, START WITH is printed before CONNECT BY; no NOCYCLE token is
         // passed.
         TLz_hierarchial_query_clause::SetParts(n, t.T(0), t.T(1), t.T(3), t.T(4), nullptr,
                                                t.Leaf(t.T(5)), t.Leaf(t.T(2)), true);
         return n;
       },
       "START WITH c CONNECT BY a", "=", "="},
      {"limit offset, count", u"LIMIT 10 , 20",
       [](TTree& t) {
         auto* n = t.Make<TLz_SelectLimitClause>();
         // LimitKeyword is set, yet neither the text "10,20" nor the walk "10 , 20" includes it.
         // The comma form prints offset, comma and count without spaces.
         n->LimitKeyword = t.T(0);
         n->OffsetValue = t.T(1);
         n->CommaToken = t.T(2);
         n->RowCount = t.T(3);
         return n;
       },
       "10,20", "=", "10 , 20"},
      {"limit count offset", u"LIMIT 20 OFFSET 10",
       [](TTree& t) {
         auto* n = t.Make<TLz_SelectLimitClause>();
         // In the count-then-OFFSET form there is no comma, and the words keep their spaces: "20
         // OFFSET 10".
         n->RowCount = t.T(1);
         n->OffsetKeyword = t.T(2);
         n->OffsetValue = t.T(3);
         return n;
       },
       "20 OFFSET 10", "=", "="},
      {"SQL Server sample", u"TABLESAMPLE SYSTEM ( 10 PERCENT ) REPEATABLE ( 5 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_TableSample>();
         // With no vendor set, the token fields SampleMethod2, AmountToken and UnitToken print,
         // and the parentheses attach without spaces: "SYSTEM(10 PERCENT)".
         n->SampleKeyword = t.T(0);
         n->SampleMethod2 = t.T(1);
         n->OpenParen = t.T(2);
         n->AmountToken = t.T(3);
         n->UnitToken = t.T(4);
         n->CloseParen = t.T(5);
         n->RepeatKeyword = t.T(6);
         n->SeedOpen = t.T(7);
         n->SeedToken = t.T(8);
         n->SeedClose = t.T(9);
         return n;
       },
       "TABLESAMPLE SYSTEM(10 PERCENT) REPEATABLE(5)", "=", "="},
      {"sample of another vendor", u"TABLESAMPLE ( 10 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_TableSample>();
         // With vendor value 2, the node prints and walks nothing, although SampleKeyword is set.
         n->SetDbVendor(2);
         n->SampleKeyword = t.T(0);
         return n;
       },
       "", "=", ""},
      {"DB2 sample", u"TABLESAMPLE BERNOULLI ( 5 ) REPEATABLE ( 7 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_TableSample>();
         // With vendor value 5, the expression fields AmountExpr and SeedExpr print, and the
         // spaces around the parentheses are kept, unlike the form above.
         n->SetDbVendor(5);
         n->SampleKeyword = t.T(0);
         n->SampleMethod1 = t.T(1);
         n->OpenParen = t.T(2);
         n->AmountExpr = t.Leaf(t.T(3));
         n->CloseParen = t.T(4);
         n->RepeatKeyword = t.T(5);
         n->SeedOpen = t.T(6);
         n->SeedExpr = t.Leaf(t.T(7));
         n->SeedClose = t.T(8);
         return n;
       },
       "TABLESAMPLE BERNOULLI ( 5 ) REPEATABLE ( 7 )", "=", "="},
      {"Oracle sample", u"SAMPLE BLOCK ( 5 ) SEED ( 3 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_TableSample>();
         // Vendor value 1 uses the separate OracleSampleKeyword, OracleBlockKeyword and
         // SeedKeyword fields rather than SampleKeyword and RepeatKeyword.
         n->SetDbVendor(1);
         n->OracleSampleKeyword = t.T(0);
         n->OracleBlockKeyword = t.T(1);
         n->OpenParen = t.T(2);
         n->AmountExpr = t.Leaf(t.T(3));
         n->CloseParen = t.T(4);
         n->SeedKeyword = t.T(5);
         n->SeedOpen = t.T(6);
         n->SeedExpr = t.Leaf(t.T(7));
         n->SeedClose = t.T(8);
         return n;
       },
       "SAMPLE BLOCK ( 5 ) SEED ( 3 )", "=", "="},
      {"values clause", u"VALUES r1 , r2",
       [](TTree& t) {
         auto* n = t.Make<TLz_ValueClause>();
         n->ValuesKeyword = t.T(0);
         // t.List takes the items and then the separators between them: one comma for two rows.
         // The pretty text breaks after the comma and indents r2 by 7 spaces, the width of "VALUES
         // ".
         n->Rows = t.List({t.Leaf(t.T(1)), t.Leaf(t.T(3))}, {t.T(2)});
         return n;
       },
       "VALUES r1,r2", "VALUES r1,\r\n       r2", "VALUES r1 , r2"},
      {"include columns", u"INCLUDE ( x a , y b )",
       [](TTree& t) {
         auto* n = t.Make<TLz_IncludeColumns>();
         n->IncludeKeyword = t.T(0);
         n->OpenParen = t.T(1);
         // A dummy node built over the column token gets the alias leaf in Attr, so "x a" prints
         // as one column.
         TLz_DummyNode* first = t.Dummy({t.T(2)});
         first->Attr = t.Leaf(t.T(3));
         TLz_DummyNode* second = t.Dummy({t.T(5)});
         second->Attr = t.Leaf(t.T(6));
         n->Columns = t.List({first, second}, {t.T(4)});
         n->CloseParen = t.T(7);
         return n;
       },
       "INCLUDE(x a,y b)", "=", "="},
      {"xml query argument", u"'q' PASSING BY VALUE e RETURNING CONTENT",
       [](TTree& t) {
         auto* n = t.Make<TLz_XmlQueryParam>();
         n->XQueryToken = t.T(0);
         n->PassingKeyword = t.T(1);
         n->ByKeyword = t.T(2);
         n->ValueKeyword = t.T(3);
         n->PassingExpr = t.Leaf(t.T(4));
         n->ReturningToken1 = t.T(5);
         n->ReturningToken2 = t.T(6);
         return n;
       },
       "'q' PASSING BY VALUE e RETURNING CONTENT", "=", "="},
  };
  for (const Case& c : cases) Check(c);
}

TEST(QueryClauses, ClauseXmlEscapesItsText) {
  // The trailing "<" (token 4) exists only so the second check can see it escaped in the XML.
  TTree t(u"LIMIT 10 , 20 <");
  auto* limit = t.Make<TLz_SelectLimitClause>();
  limit->OffsetValue = t.T(1);
  limit->CommaToken = t.T(2);
  limit->RowCount = t.T(3);
  EXPECT_EQ(limit->GetAsXml(), u"<limitclause>10,20</limitclause>");
  limit->RowCount = t.T(4);
  // Putting the "<" token in as the count shows that the tokens' text is escaped as &lt; inside
  // the limitclause element.
  EXPECT_EQ(limit->GetAsXml(), u"<limitclause>10,&lt;</limitclause>");
  auto* values = t.Make<TLz_ValueClause>();
  values->Rows = t.List({t.Leaf(t.T(4))});
  EXPECT_EQ(values->GetAsXml(), u"<valueclause>&lt;</valueclause>");
}

TEST(QueryClauses, ValuesClauseAnalysesEachRow) {
  // The log is static so the capture-less lambda assigned to Fake can reach it. It is cleared
  // because a static keeps entries from any earlier run.
  static std::vector<std::string> log;
  log.clear();
  // Records each row's text together with the kind value that AnalyzeRows passes for it.
  Fake.OnAnalyzeExpression = [](TLz_Node* Row, uint8_t Kind) {
    log.push_back(U8(Row->GetAsText()) + " " + std::to_string(Kind));
  };
  TTree t(u"VALUES r1 , r2");
  auto* values = t.Make<TLz_ValueClause>();
  values->Rows = t.List({t.Leaf(t.T(1)), t.Leaf(t.T(3))}, {t.T(2)});
  values->AnalyzeRows(nullptr);
  EXPECT_TRUE(log.empty());  // no statement: nothing is analysed
  values->AnalyzeRows(&Fake);
  // Reset straight after the call, so no later test sees this hook.
  Fake.Reset();
  // Both rows are reported in list order, each with kind 11.
  EXPECT_EQ(log, (std::vector<std::string>{"r1 11", "r2 11"}));
}

// A row's field list as the statement model builds it: its parentheses, and
// the count of its values as its text.
class TRowStandIn : public TLz_DummyNode, public TLzRowFields {
 public:
  using TLz_DummyNode::TLz_DummyNode;
  TSourceToken* RowOpen() override { return AsSourceToken(Item1); }
  TSourceToken* RowClose() override { return AsSourceToken(Item2()); }
  WideString RowText() override { return Text1(); }
};

TEST(QueryClauses, TableValueConstructorPrintsItsRowFieldLists) {
  Fake.Reset();
  Fake.OnBuildRowFieldLists = [](TLz_Node*, TLz_Node* Node) {
    auto* tvc = static_cast<TLz_TableValueConstructor*>(Node);
    for (TLzVisitedAbs* item : tvc->Rows->Items) {
      auto* row = static_cast<TLz_RowValueExpressionListNode*>(item);
      auto* list = new TRowStandIn(tvc);
      list->Item1 = row->RowOpen;
      list->SetItem2(row->RowClose);
      list->SetText1(U8ToWide(row->RowValues->Items.size()));
      list->SeparatorToken = row->SeparatorToken;
      tvc->RowFieldLists->Add(list);
    }
  };
  // Tokens: 0 "(", 1 VALUES, 2 to 6 "( 1 , 2 )", 7 ",", 8 to 12 "( 3 , 4 )", 13 ")".
  TTree t(u"( VALUES ( 1 , 2 ) , ( 3 , 4 ) )");
  auto* tvc = t.Make<TLz_TableValueConstructor>();
  tvc->OpenParen = t.T(0);
  tvc->ValuesKeyword = t.T(1);
  tvc->CloseParen = t.T(13);
  // row(Open) takes the row's opening parenthesis index and closes it at Open + 4; row(2) spans
  // tokens 2 to 6. Its two values are empty targets, so its count text is 2.
  auto row = [&t](int Open) {
    auto* r = t.Make<TLz_RowValueExpressionListNode>();
    r->RowOpen = t.T(Open);
    r->RowClose = t.T(Open + 4);
    r->RowValues = t.List({t.Make<TLz_ResTarget>(), t.Make<TLz_ResTarget>()});
    return r;
  };
  TLz_RowValueExpressionListNode* second = row(8);
  // The comma between the rows, token 7, belongs to the second row.
  second->SeparatorToken = t.T(7);
  tvc->Rows = t.List({row(2), second});
  // Before the field lists are built: the parentheses and VALUES only.
  EXPECT_EQ(tvc->GetAsText(), u"(VALUES)");
  tvc->BuildRowFieldLists(nullptr, nullptr);
  EXPECT_EQ(tvc->GetAsText(), u"(VALUES)");  // no statement: nothing is built
  tvc->BuildRowFieldLists(&Fake, nullptr);
  // Each row prints as its parentheses around its count text, and the rows are joined by the
  // second row's separator.
  EXPECT_EQ(tvc->GetAsText(), u"(VALUES(2),(2))");
  // The walk offers the parentheses and the separator, but not the count text, since that text is
  // no token.
  EXPECT_EQ(Walk(tvc), "( VALUES ( ) , ( ) )");
  Fake.Reset();
}

// DB2 rows need no parentheses, and a constructor may stand without its own:
// the walk offers only the parts that are there.
TEST(QueryClauses, TableValueConstructorWalksBareRows) {
  // The rows carry no parentheses and their text comes from a token. The constructor has no
  // parentheses either, so the walk yields only VALUES and the second row's comma.
  TTree t(u"VALUES 1 , 2");
  auto* tvc = t.Make<TLz_TableValueConstructor>();
  tvc->ValuesKeyword = t.T(0);
  for (int i : {1, 3}) {
    auto* list = new TRowStandIn(tvc);
    list->SetText1(t.T(i)->GetAsText());
    if (i == 3) list->SeparatorToken = t.T(2);
    tvc->RowFieldLists->Add(list);
  }
  EXPECT_EQ(Walk(tvc), "VALUES ,");
}

TEST(QueryClauses, LimitClauseWalksWithoutAFrameOfItsOwn) {
  TTree t(u"10 , 20");
  auto* limit = t.Make<TLz_SelectLimitClause>();
  limit->OffsetValue = t.T(0);
  limit->CommaToken = t.T(1);
  limit->RowCount = t.T(2);
  // TRecordingVisitor logs every visit. The first entry here is the pre-visit of token 10, not of
  // the clause.
  node_fixtures::TRecordingVisitor v;
  limit->Accept(&v);
  ASSERT_FALSE(v.Log.empty());
  EXPECT_EQ(v.Log.front(), "pre 10 1");  // no PreVisit of the clause itself
}

TEST(Db2Options, Texts) {
  const Case cases[] = {
      {"check attributes form 2", u"NOT ENFORCED ENABLE QUERY OPTIMIZATION",
       [](TTree& t) {
         auto* n = t.Make<TLz_Db2CheckConstraintAttributes>();
         // Form 2 selects which token fields print. Token1 (OPTIMIZATION) is neither printed nor
         // walked, and the text keeps a trailing space after QUERY.
         n->Form = 2;
         n->Token3 = t.T(0);
         n->Token4 = t.T(1);
         n->Token5 = t.T(2);
         n->Token1 = t.T(3);
         return n;
       },
       "NOT ENFORCED ENABLE QUERY ", "=", "NOT ENFORCED ENABLE QUERY"},
      {"organize by list", u"ORGANIZE BY ( a , b , c ) X Y",
       [](TTree& t) {
         auto* n = t.Make<TLz_Db2OrganizeBy>();
         n->Token1 = t.T(0);
         n->Token2 = t.T(1);
         n->Token3 = t.T(2);
         // The plain text breaks after each comma and indents the next item by 16 spaces. The
         // pretty text also moves Token8 and Token9 (X Y) to a new line.
         n->List1 = t.List({t.Leaf(t.T(3)), t.Leaf(t.T(5)), t.Leaf(t.T(7))}, {t.T(4), t.T(6)});
         n->Token4 = t.T(8);
         n->Token8 = t.T(9);
         n->Token9 = t.T(10);
         return n;
       },
       "ORGANIZE BY   ( a,\r\n                b,\r\n                c ) X Y",
       "ORGANIZE BY   ( a,\r\n                b,\r\n                c )\r\nX Y",
       "ORGANIZE BY ( a , b , c ) X Y"},
      {"table options", u"OPTIONS ( k v , p q r )",
       [](TTree& t) {
         auto* n = t.Make<TLz_Db2CreateTableOptions>();
         n->Token1 = t.T(0);
         n->Token2 = t.T(1);
         // The first option's leading slot is null. The plain text still leaves a space for it
         // ("OPTIONS (  k v"), but the pretty text does not.
         n->List1 = t.List({t.Dummy({nullptr, t.T(2), t.T(3)}), t.Dummy({t.T(5), t.T(6), t.T(7)})},
                           {t.T(4)});
         n->Token3 = t.T(8);
         return n;
       },
       "OPTIONS (  k v,\r\n          p q r )", "OPTIONS ( k v,\r\n          p q r )",
       "OPTIONS ( k v , p q r )"},
      {"generated column form 2", u"AS IDENTITY ( a b , c )",
       [](TTree& t) {
         auto* n = t.Make<TLz_Db2GeneratedColumnSpec>();
         // Form 2 prints Token3, Token5, List1 between Token8 and Token9, with two spaces before
         // the parenthesis and none before c after the comma.
         n->Form = 2;
         n->Token3 = t.T(0);
         n->Token5 = t.T(1);
         n->Token8 = t.T(2);
         n->List1 = t.List({t.Dummy({t.T(3), t.T(4)}), t.Dummy({t.T(6)})}, {t.T(5)});
         n->Token9 = t.T(7);
         return n;
       },
       "AS IDENTITY  ( a b, c )", "=", "AS IDENTITY ( a b , c )"},
      {"column alteration", u"ALTER COLUMN c SET DATA TYPE x",
       [](TTree& t) {
         auto* n = t.Make<TLz_Db2ColumnAlteration>();
         // Only the first five tokens are assigned, so the text stops at DATA; TYPE and x belong
         // to no field.
         n->Form = 4;
         n->Token1 = t.T(0);
         n->Token2 = t.T(1);
         n->Token14 = t.T(2);
         n->Token15 = t.T(3);
         n->Token16 = t.T(4);
         return n;
       },
       "ALTER COLUMN c SET DATA", "=", "="},
  };
  for (const Case& c : cases) Check(c);
}

TEST(SqlServerClauses, Texts) {
  const Case cases[] = {
      {"option clause", u"OPTION ( HASH JOIN , FAST 10 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_MssqlOptionClause>();
         n->OptionKeyword = t.T(0);
         n->OpenParen = t.T(1);
         // Each hint is a dummy node over its two tokens, and the text joins them compactly:
         // "OPTION (HASH JOIN,FAST 10)".
         n->Hints = t.List({t.Dummy({t.T(2), t.T(3)}), t.Dummy({t.T(5), t.T(6)})}, {t.T(4)});
         n->CloseParen = t.T(7);
         return n;
       },
       "OPTION (HASH JOIN,FAST 10)", "=", "="},
      {"freetexttable", u"FREETEXTTABLE ( t , c , 'x' , LANGUAGE 1 , 5 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_MsSQLContainFreeTableRef>();
         n->FunctionKeyword = t.T(0);
         n->OpenParen = t.T(1);
         n->SearchTable = t.Leaf(t.T(2));
         n->Comma1 = t.T(3);
         n->ColumnSpec = t.Leaf(t.T(4));
         n->Comma2 = t.T(5);
         n->SearchCondition = t.Leaf(t.T(6));
         n->Comma3 = t.T(7);
         // The LANGUAGE part is one dummy node over two tokens, printed between the third and
         // fourth commas.
         n->LanguagePart = t.Dummy({t.T(8), t.T(9)});
         n->Comma4 = t.T(10);
         n->TopNToken = t.T(11);
         n->CloseParen = t.T(12);
         return n;
       },
       "FREETEXTTABLE ( t , c , 'x' , LANGUAGE 1 , 5 )", "=", "="},
      {"pivot clause", u"( SUM FOR c IN ( a , b ) )",
       [](TTree& t) {
         auto* n = t.Make<TLz_MssqlPivotClause>();
         n->OpenParen = t.T(0);
         n->Aggregate = t.Leaf(t.T(1));
         n->ForKeyword = t.T(2);
         n->PivotColumn = t.Leaf(t.T(3));
         n->InKeyword = t.T(4);
         n->InOpen = t.T(5);
         // InList holds tokens directly rather than leaf nodes.
         n->InList = t.List({t.T(6), t.T(8)}, {t.T(7)});
         n->InClose = t.T(9);
         n->CloseParen = t.T(10);
         return n;
       },
       "( SUM\r\nFOR c IN ( a,b ) )", "(SUM\r\n FOR c IN ( a,b ) )", "( SUM FOR c IN ( a , b ) )"},
      {"on partition scheme", u"ON ps ( c )",
       [](TTree& t) {
         auto* n = t.Make<TLz_MssqlOnFileGroupClause>();
         // StorageKind 3 makes the scheme fields print, attached without spaces: "ON ps(c)".
         n->StorageKind = 3;
         n->OnKeyword = t.T(0);
         n->SchemeName = t.Leaf(t.T(1));
         n->SchemeOpen = t.T(2);
         n->SchemeColumn = t.Leaf(t.T(3));
         n->SchemeClose = t.T(4);
         return n;
       },
       "ON ps(c)", "=", "="},
      {"named exec argument", u"@p = 5 OUTPUT",
       [](TTree& t) {
         auto* n = t.Make<TLz_MssqlExecParam>();
         n->ParamName = t.T(0);
         n->EqualsToken = t.T(1);
         n->ParamValue = t.Leaf(t.T(2));
         n->OutputKeyword = t.T(3);
         return n;
       },
       "@p = 5 OUTPUT", "=", "="},
      {"positional exec argument", u"5",
       [](TTree& t) {
         auto* n = t.Make<TLz_MssqlExecParam>();
         // With only a value, the argument prints as that value alone.
         n->ParamValue = t.Leaf(t.T(0));
         return n;
       },
       "5", "=", "="},
  };
  for (const Case& c : cases) Check(c);
}

TEST(SqlServerClauses, ContainsTableLinksItsColumns) {
  // Expressions stand in as general nodes: Int1 their kind, Attr their name,
  // List1 the items of a list.
  static std::vector<std::string> log;
  struct Row {
    const char* Name;
    int SpecKind;  // 28 one column, 21 a list, 0 anything else (a star)
    std::vector<std::string> Log;
  };
  const Row rows[] = {
      {"one column", 28, {"table t", "link a -> t 13"}},
      {"column list", 21, {"table t", "link a -> t 13", "link b -> t 13"}},
      {"star", 0, {"table t"}},
  };
  for (const Row& row : rows) {
    log.clear();
    Fake.Reset();
    Fake.OnRegisterTableToken = [](TLz_Node*, TSourceToken* t, int) {
      log.push_back("table " + U8(t->SourceCode));
    };
    Fake.OnLinkColumnToTable = [](TLz_Node*, TSourceToken* c,
                                     TSourceToken* t, int) {
      log.push_back("link " + U8(c->SourceCode) + " -> " + U8(t->SourceCode) + " " +
                    std::to_string(c->ClauseKind));
    };
    // The expression queries are answered from the dummy node's slots: Int1 as kind, Attr as name,
    // List1 as items.
    Fake.OnExpressionKind = [](TLz_Node* e) { return static_cast<TLz_DummyNode*>(e)->Int1; };
    Fake.OnExpressionName = [](TLz_Node* e) { return static_cast<TLz_DummyNode*>(e)->Attr; };
    Fake.OnExpressionItems = [](TLz_Node* e) { return static_cast<TLz_DummyNode*>(e)->List1; };
    TTree t(u"t a b");
    // column(N) builds a dummy expression of kind 28 named by token N (a for 1, b for 2).
    auto column = [&t](int N) {
      TLz_DummyNode* e = t.Dummy({});
      e->Int1 = 28;
      e->Attr = t.Name1(N);
      return e;
    };
    auto* ref = t.Make<TLz_MsSQLContainFreeTableRef>();
    ref->SearchTable = t.Name1(0);
    // For kind 28 the spec is itself a column named a. For kind 21 it gets a list of columns a and
    // b. Kind 0 stays a bare node with nothing to link.
    TLz_DummyNode* spec = row.SpecKind == 28 ? column(1) : t.Dummy({});
    spec->Int1 = row.SpecKind;
    if (row.SpecKind == 21) spec->List1 = t.List({column(1), column(2)});
    ref->ColumnSpec = spec;
    // The expected logs show the search table registered first, then each column linked to t with
    // ClauseKind 13.
    ref->LinkColumns(&Fake, nullptr);
    Fake.Reset();
    EXPECT_EQ(log, row.Log) << row.Name;
  }
}

TEST(SqlServerClauses, PivotLinksItsAggregateArgumentAndForColumn) {
  static std::vector<std::string> log;
  for (bool unpivot : {false, true}) {
    log.clear();
    Fake.Reset();
    Fake.OnExpressionName = [](TLz_Node* e) { return static_cast<TLz_DummyNode*>(e)->Attr; };
    Fake.OnLinkPivotColumn = [](TLz_Node*, TLz_Node*, TSourceToken* t) {
      log.push_back(U8(t->SourceCode) + " " + std::to_string(t->DBObjType));
    };
    TTree t(u"SUM amount year");
    auto* call = t.Make<TLz_FuncCall>();
    // The function name is a name node over SUM, and the call's single argument is a dummy node
    // whose name is amount.
    call->SetFuncname(static_cast<TLz_Attr*>(t.Name1(0)));
    TLz_DummyNode* argument = t.Dummy({});
    argument->Attr = t.Name1(1);
    call->args = t.List({argument});
    auto* clause = t.Make<TLz_MssqlPivotClause>();
    // A null aggregate stands for UNPIVOT.
    clause->Aggregate = unpivot ? nullptr : call;
    clause->PivotColumn = t.Name1(2);
    auto* pivot = t.Make<TLz_MssqlPivotTable>();
    pivot->PivotClause = clause;
    pivot->LinkColumns(&Fake, nullptr);
    Fake.Reset();
    // UNPIVOT (no aggregate) links nothing.
    const std::vector<std::string> expected =
        unpivot ? std::vector<std::string>{} : std::vector<std::string>{"amount 6", "year 6"};
    EXPECT_EQ(log, expected);
  }
}

TEST(SqlServerClauses, PivotXml) {
  TTree t(u"PIVOT ( SUM FOR c IN ( a ) ) p");
  auto* clause = t.Make<TLz_MssqlPivotClause>();
  clause->OpenParen = t.T(1);
  clause->Aggregate = t.Leaf(t.T(2));
  clause->ForKeyword = t.T(3);
  clause->PivotColumn = t.Leaf(t.T(4));
  clause->InKeyword = t.T(5);
  clause->InOpen = t.T(6);
  clause->InList = t.List({t.T(7)});
  clause->InClose = t.T(8);
  clause->CloseParen = t.T(9);
  auto* table = t.Make<TLz_MssqlPivotTable>();
  table->PivotKeyword = t.T(0);
  table->PivotClause = clause;
  table->PivotAlias = t.Leaf(t.T(10));
  // The clause's XML holds the aggregate, the FOR column and the IN list, but none of its keywords
  // or parentheses.
  EXPECT_EQ(U8(clause->GetAsXml()),
            "<pivotclause> <const>\r\n<sourcetoken toketype=\"\" dbobjtype=\"unknown\">SUM</sourcetoken>\r\n</const> "
            "<const>\r\n<sourcetoken toketype=\"\" dbobjtype=\"unknown\">c</sourcetoken>\r\n</const> "
            "<sourcetokenlist><sourcetoken toketype=\"\" dbobjtype=\"unknown\">a</sourcetoken></sourcetokenlist>"
            "</pivotclause>");
  WideString xml = table->GetAsXml();
  // rfind with position 0 succeeds only at index 0, so this is a starts-with check.
  EXPECT_EQ(xml.rfind(u"<pivottable pivottype=\"PIVOT\">\r\n<pivotclause>", 0), 0u);
  EXPECT_TRUE(nodetest::WellFormedXml(xml));
  // The table text puts PIVOT on its own line, then the clause, then the alias.
  EXPECT_EQ(U8(table->GetAsText()), "PIVOT\r\n( SUM\r\nFOR c IN ( a ) ) p");
}

TEST(MysqlClauses, TableOptionsAndGroupConcat) {
  const Case cases[] = {
      {"engine = InnoDB", u"ENGINE = InnoDB",
       [](TTree& t) {
         auto* n = t.Make<TLz_MySQLCreateTableOption>();
         // OptionName and OptionValue are written through right after Make, so a fresh node
         // already has both.
         n->OptionName->Item1 = t.T(0);
         n->EqualsToken = t.T(1);
         n->OptionValue->Item1 = t.T(2);
         return n;
       },
       "ENGINE = InnoDB", "=", "="},
      {"two-word name without =", u"DEFAULT CHARSET utf8",
       [](TTree& t) {
         auto* n = t.Make<TLz_MySQLCreateTableOption>();
         n->OptionName->Item1 = t.T(0);
         n->OptionName->SetItem2(t.T(1));
         n->OptionValue->Item1 = t.T(2);
         return n;
       },
       "DEFAULT CHARSET utf8", "=", "="},
      {"union list", u"UNION = ( t1 , t2 )",
       [](TTree& t) {
         auto* n = t.Make<TLz_MySQLCreateTableOption>();
         n->OptionName->Item1 = t.T(0);
         n->EqualsToken = t.T(1);
         n->OptionValue->Item1 = t.T(2);
         // The value's parentheses are Item1 and Item2 around List1. The text compacts them to
         // "(t1,t2)", while the walk keeps every token.
         n->OptionValue->List1 = t.List({t.T(3), t.T(5)}, {t.T(4)});
         n->OptionValue->SetItem2(t.T(6));
         return n;
       },
       "UNION = (t1,t2)", "=", "UNION = ( t1 , t2 )"},
  };
  for (const Case& c : cases) Check(c);

  TTree t(u"DISTINCT a ORDER BY b SEPARATOR ';'");
  auto* concat = t.Make<TLz_MySQLGroupConcat>();
  concat->DistinctToken = t.T(0);
  concat->ConcatArgs = t.List({t.Leaf(t.T(1))});
  concat->OrderToken = t.T(2);
  concat->OrderByToken = t.T(3);
  concat->OrderItems = t.List({t.Leaf(t.T(4))});
  concat->SeparatorKeyword = t.T(5);
  concat->SeparatorValue = t.T(6);
  EXPECT_EQ(Walk(concat), "DISTINCT a ORDER BY b SEPARATOR ';'");
  // Like the class table's entry for this class, the node's Nodetype is 0.
  EXPECT_EQ(concat->Nodetype, 0);
}

TEST(IndexAndViewOptions, Texts) {
  const Case cases[] = {
      {"with options", u"WITH ( FILLFACTOR = 80 , PAD_INDEX = ON )",
       [](TTree& t) {
         auto* n = t.Make<TLz_CreateIndexOption_With>();
         n->WithKeyword = t.T(0);
         n->OpenParen = t.T(1);
         // The plain text puts "=" tight and breaks before the second option. The pretty text
         // spaces "=" and indents the second option by 6 spaces, the width of "WITH (".
         n->IndexOptions = t.List({t.Dummy({t.T(2), t.T(3), t.T(4)}),
                                   t.Dummy({t.T(6), t.T(7), t.T(8)})},
                                  {t.T(5)});
         n->CloseParen = t.T(9);
         return n;
       },
       "WITH (FILLFACTOR=80,\r\nPAD_INDEX=ON )",
       "WITH (FILLFACTOR = 80,\r\n      PAD_INDEX = ON)",
       "WITH ( FILLFACTOR = 80 , PAD_INDEX = ON )"},
      {"on partition scheme", u"ON ps ( a , b )",
       [](TTree& t) {
         auto* n = t.Make<TLz_CreateIndexOption_On>();
         n->OnKeyword = t.T(0);
         n->SchemeToken = t.T(1);
         n->SchemeOpen = t.T(2);
         n->SchemeColumns = t.List({t.Leaf(t.T(3)), t.Leaf(t.T(5))}, {t.T(4)});
         n->SchemeClose = t.T(6);
         return n;
       },
       "ON ps(a,b)", "=", "="},
      {"include", u"INCLUDE ( a , b )",
       [](TTree& t) {
         auto* n = t.Make<TLz_CreateIndexOption_Include>();
         n->IncludeKeyword = t.T(0);
         n->OpenParen = t.T(1);
         n->IncludeColumns = t.List({t.Leaf(t.T(2)), t.Leaf(t.T(4))}, {t.T(3)});
         n->CloseParen = t.T(5);
         return n;
       },
       "INCLUDE (a,b)", "=", "="},
      {"view attributes", u"WITH ENCRYPTION , SCHEMABINDING",
       [](TTree& t) {
         auto* n = t.Make<TLz_CreateViewAttribute>();
         n->WithKeyword = t.T(0);
         n->ViewAttributes = t.List({t.T(1), t.T(3)}, {t.T(2)});
         return n;
       },
       "WITH ENCRYPTION,SCHEMABINDING", "=", "="},
  };
  for (const Case& c : cases) Check(c);

  // An option set prints its parts on their own lines, in source order.
  TTree t(u"INCLUDE ( a ) WITH x ON g");
  auto* include = t.Make<TLz_CreateIndexOption_Include>();
  include->IncludeKeyword = t.T(0);
  include->OpenParen = t.T(1);
  include->IncludeColumns = t.List({t.Leaf(t.T(2))});
  include->CloseParen = t.T(3);
  auto* with = t.Make<TLz_CreateIndexOption_With>();
  with->WithKeyword = t.T(4);
  // With no parentheses set, this part prints as "WITH x".
  with->IndexOptions = t.List({t.Dummy({t.T(5)})});
  auto* on = t.Make<TLz_CreateIndexOption_On>();
  on->OnKeyword = t.T(6);
  // The file-group token is used here instead of the scheme fields, so the part prints "ON g".
  on->FileGroupToken = t.T(7);
  auto* set = t.Make<TLz_CreateIndexOption>();
  set->Part1 = include;
  set->Part2 = with;
  set->Part3 = on;
  // The option set prints Part1, Part2 and Part3 each on its own line, joined by CRLF.
  EXPECT_EQ(set->GetAsText(), u"INCLUDE (a)\r\nWITH x\r\nON g");
  // The parts' XML is the tokens' own, without an element of the node.
  EXPECT_EQ(U8(include->GetAsXml()),
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">INCLUDE</sourcetoken> "
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">(</sourcetoken>"
            "<const>\r\n<sourcetoken toketype=\"\" dbobjtype=\"unknown\">a</sourcetoken>\r\n</const>"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">)</sourcetoken>");
  EXPECT_TRUE(nodetest::WellFormedXml(set->GetAsXml()));
}

}  // namespace clause_nodes_test

namespace clause_nodes_test {

// The layout of a hierarchical clause and a sort item reaches their
// conditions and key (each becomes a child of the clause in the layout); a
// missing START WITH part or a sub-query key is left alone.
TEST(QueryClauses, LayoutReachesConditionsAndKeys) {
  // Tokens: 0 START, 1 WITH, 2 c, 3 CONNECT, 4 BY, 5 a, 6 x.
  TTree t(u"START WITH c CONNECT BY a x");
  auto* h = t.Make<TLz_hierarchial_query_clause>();
  TLz_Node* start = t.Leaf(t.T(2));
  TLz_Node* connect = t.Leaf(t.T(5));
  TLz_hierarchial_query_clause::SetParts(h, t.T(0), t.T(1), t.T(3), t.T(4), nullptr, connect, start,
                                         true);
  // Layout runs with empty remaining arguments; only the parents it assigns are checked.
  Layout(h, nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(start->Layout().Parent, h);
  EXPECT_EQ(connect->Layout().Parent, h);

  auto* h2 = t.Make<TLz_hierarchial_query_clause>();
  TLz_Node* only = t.Leaf(t.T(5));
  // With no START WITH tokens or condition, Layout must still reach the CONNECT BY condition
  // without throwing.
  TLz_hierarchial_query_clause::SetParts(h2, nullptr, nullptr, t.T(3), t.T(4), nullptr, only,
                                         nullptr, false);
  EXPECT_NO_THROW(Layout(h2, nullptr, false, 0, 0, nullptr, 0));
  EXPECT_EQ(only->Layout().Parent, h2);

  auto* sort = t.Make<TLz_SortGroupBy>();
  TLz_Node* key = t.Leaf(t.T(6));
  sort->SortExpr = key;
  Layout(sort, nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(key->Layout().Parent, sort);
  // With ItemForm 3, Layout no longer makes the key its child. The parent is cleared first so the
  // check sees this run, not the earlier one.
  sort->ItemForm = 3;
  key->EditLayout().Parent = nullptr;
  Layout(sort, nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(key->Layout().Parent, nullptr);
}

}  // namespace clause_nodes_test
