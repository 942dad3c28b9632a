/*
 * Checks the name and call nodes: TLz_FuncCall in each argument shape, TLz_TypeName layouts and
 * padding, alias and analytic clauses, DISTINCT, cast arguments, attr lists and join expressions.
 * Each case builds nodes by hand over a TTree's tokens and compares plain text, pretty text, the
 * space-joined token walk and XML well-formedness. It also checks the DBObjType marks that setters
 * leave on tokens. Analysis runs against the shared Fake statement through Recorder, whose hooks
 * log each call and are reset afterwards. Formatting tests set GlobalFmtOpt fields, apply the
 * hook, and restore the saved values before asserting, so the options do not leak into other
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzcodes.h"
#include "core/lzfmtopt.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodetestutil.h"
#include "statements/stmtnoderows.h"

using nodetest::Fake;

namespace name_nodes_test {

using nodetest::TTree;
using nodetest::U8;
using nodetest::Walk;

// Casts the node t.Name1 returns for the token at Index to TLz_Attr, the type that SetFuncname,
// name lists and name fields take.
TLz_Attr* Single(TTree& t, int Index) { return static_cast<TLz_Attr*>(t.Name1(Index)); }

// ---------------------------------------------------------------------------
// Function calls
// ---------------------------------------------------------------------------

struct CallRow {
  const char* Name;
  const char16_t* Sql;
  // The plain text, in which the node itself supplies the commas between arguments.
  const char* Text;
  // The tokens a walk visits, one space between each; only tokens that are set appear.
  const char* Walk;
};

TEST(FuncCall, TextAndWalkByShape) {
  const CallRow rows[] = {
      {"count star", u"count ( * )", "count(* )", "count ( * )"},
      {"arguments with separators", u"f ( a , b )", "f(a,b)", "f ( a , b )"},
      {"arguments without separators", u"f ( a b )", "f(a,b)", "f ( a b )"},
      {"two-token argument", u"f ( x y )", "f(x y)", "f ( x y )"},
      {"token-attr-token argument", u"f ( x a y )", "f(x a y)", "f ( x a y )"},
      {"extra words and trailer", u"f ( a e1 e2 ) t", "f(a e1 e2) t", "f ( a e1 e2 ) t"},
      {"argument node", u"f ( n )", "f(n)", "f ( n )"},
      {"type first", u"convert ( int , a , b )", "convert(int,a,b)", "convert ( int , a , b )"},
  };
  for (const CallRow& row : rows) {
    TTree t(row.Sql);
    auto* call = t.Make<TLz_FuncCall>();
    call->SetFuncname(Single(t, 0));
    call->LeftParen = t.T(1);
    std::string name = row.Name;
    // The branches set only the fields each shape uses; t.T(i) is the i-th token of row.Sql.
    if (name == "count star") {
      // COUNT(*): the star sits in ArgPrefixToken with no argument list, and the text prints it as
      // "* ".
      call->ArgPrefixToken = t.T(2);
      call->RightParen = t.T(3);
    } else if (name == "arguments with separators") {
      TLz_Node* b = t.Leaf(t.T(4));
      // The second list gives the separators, so the comma is a real token that the walk visits.
      call->args = t.List({t.Leaf(t.T(2)), b}, {t.T(3)});
      call->RightParen = t.T(5);
    } else if (name == "arguments without separators") {
      // With no separator tokens, the text still writes "f(a,b)" while the walk shows only "f ( a
      // b )".
      call->args = t.List({t.Leaf(t.T(2)), t.Leaf(t.T(3))});
      call->RightParen = t.T(4);
    } else if (name == "two-token argument") {
      TLz_DummyNode* arg = t.Dummy({t.T(2), t.T(3)});
      // This node type prints its two tokens as one argument with a space between them, "x y".
      arg->Nodetype = ntDummyTwoTokens;
      call->args = t.List({arg});
      call->RightParen = t.T(4);
    } else if (name == "token-attr-token argument") {
      TLz_DummyNode* arg = t.Dummy({t.T(2), t.T(4)});
      arg->Attr = Single(t, 3);
      // The attr sits between the two tokens in both text and walk, giving "x a y".
      arg->Nodetype = ntDummyTokenAttrToken;
      call->args = t.List({arg});
      call->RightParen = t.T(5);
    } else if (name == "extra words and trailer") {
      call->args = t.List({t.Leaf(t.T(2))});
      // Rare fields are written through EditRare(). The two extra words print after the argument,
      // and the trailer prints after the closing parenthesis.
      call->EditRare().ExtraWord1 = t.T(3);
      call->EditRare().ExtraWord2 = t.T(4);
      call->RightParen = t.T(5);
      call->EditRare().Trailer = t.Leaf(t.T(6));
    } else if (name == "argument node") {
      call->FuncType = TLz_FuncCall::fntArgNode;
      call->EditRare().ArgNode = t.Leaf(t.T(2));
      call->args = t.List({t.Leaf(t.T(2))});  // not printed in this shape
      call->RightParen = t.T(3);
    } else if (name == "type first") {
      call->FuncType = TLz_FuncCall::fntTypeFirst;
      // In the type-first shape the type operand leads, and each later operand carries its own
      // comma as SeparatorToken, giving "convert(int,a,b)".
      call->EditRare().TypeOperand = t.Leaf(t.T(2));
      call->EditRare().Operand1 = t.Leaf(t.T(4));
      // Rare() reads back the operand just stored through EditRare().
      call->Rare().Operand1->SeparatorToken = t.T(3);
      call->EditRare().Operand2 = t.Leaf(t.T(6));
      call->Rare().Operand2->SeparatorToken = t.T(5);
      call->RightParen = t.T(7);
    }
    EXPECT_EQ(U8(call->GetAsText()), row.Text) << row.Name;
    EXPECT_EQ(Walk(call), row.Walk) << row.Name;
    // Every shape must give XML that nodetest::WellFormedXml accepts.
    EXPECT_TRUE(nodetest::WellFormedXml(call->GetAsXml())) << row.Name;
    EXPECT_EQ(t.T(0)->DBObjType, 11) << row.Name;  // the name is typed function
  }
}

TEST(FuncCall, XmlShapeAndNames) {
  TTree t(u"s . f ( a )");
  auto* name = t.Make<TLz_Attr>();
  name->relname = t.T(0);
  name->NameSeparator = t.T(1);
  // Qualified name s.f: relname holds the qualifier, and attrs holds the function name.
  name->attrs = t.List({t.T(2)});
  name->NameForm = 0;
  auto* call = t.Make<TLz_FuncCall>();
  call->SetFuncname(name);
  call->LeftParen = t.T(3);
  call->args = t.List({t.T(4)});
  call->RightParen = t.T(5);
  // Only the function name token f is typed function in the XML; the qualifier and the punctuation
  // stay unknown.
  EXPECT_EQ(U8(call->GetAsXml()),
            "<funccall>\r\n"
            "<attr>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">s</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">.</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"function\">f</sourcetoken>\r\n"
            "</attr>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">(</sourcetoken>\r\n"
            "<funcargs>\r\n<funcarg>\r\n<sourcetoken toketype=\"\" dbobjtype=\"unknown\">a</sourcetoken>\r\n</funcarg>\r\n</funcargs>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">)</sourcetoken>\r\n"
            "</funccall>");
  EXPECT_EQ(call->GetFunctionName(), u"f");
  EXPECT_EQ(call->GetFunctionPrefix(), u"s");
  EXPECT_EQ(call->GetName(), u"s.f");
  // The setters change what GetName answers, but the text is still built from the tokens, as the
  // check on GetAsText below shows.
  call->SetFunctionName(u"g");
  call->SetFunctionPrefix(u"p");
  EXPECT_EQ(call->GetName(), u"p.g");
  // The name a component answers is the call's own.
  EXPECT_EQ(static_cast<const TLzComponent*>(call)->GetName(), u"p.g");
  EXPECT_EQ(call->GetAsText(), u"s.f(a)");
  // Without a name node the name token serves; without either, nothing.
  TLz_FuncCall bare;
  EXPECT_EQ(bare.GetFunctionName(), u"");
  EXPECT_EQ(bare.GetName(), u"");
  bare.EditRare().funcnametoken = t.T(2);
  EXPECT_EQ(bare.GetFunctionName(), u"f");
}

// Statement services that record the columns and expressions a call reports.
struct Recorder {
  static inline std::vector<std::string> Log;
  static void Install(uint8_t Vendor) {
    Log.clear();
    Fake.Reset();
    // The hook lambda cannot capture, so the vendor lives in this static and each Install
    // overwrites it.
    static uint8_t vendor;
    vendor = Vendor;
    Fake.OnVendor = []() { return vendor; };
    Fake.OnLinkColumnToTable = [](TLz_Node*, TSourceToken* c,
                                     TSourceToken*, int) {
      Log.push_back("column " + U8(c->SourceCode) + " " + std::to_string(c->ClauseKind));
    };
    Fake.OnAddFunctionToken = [](TLz_Node*, TSourceToken* t, uint8_t) {
      Log.push_back("function " + U8(t->SourceCode));
    };
    Fake.OnAnalyzeExpression = [](TLz_Node* e, uint8_t kind) {
      Log.push_back("expression " + U8(e->GetAsText()) + " " + std::to_string(kind));
    };
    // Gives the attr of a dummy expression, so the analysis can reach and type the first
    // argument's name token; any other node gives null.
    Fake.OnExpressionName = [](TLz_Node* e) -> TLz_Node* {
      auto* leaf = dynamic_cast<TLz_DummyNode*>(e);
      return leaf != nullptr ? leaf->Attr : nullptr;
    };
  }
};

// An expression stand-in: a node that answers it is an expression, as the
// expression classes do.
class TExpressionStandIn : public TLz_DummyNode {
  LZ_NODE_CLASS(TExpressionStandIn, TLz_DummyNode)
  bool IsExpression() const override { return true; }
  // Prints its attr's text, so the log reads "expression day"; with no attr it prints "e".
  WideString GetAsText() override { return Attr != nullptr ? Attr->GetAsText() : u"e"; }
};
LZ_DEFINE_NODE(TExpressionStandIn, ntCustomExpression)

TEST(FuncCall, AnalyzeMarksColumnsAndDateParts) {
  struct Row {
    const char* Name;
    uint8_t Vendor;
    int32_t NameCode;  // token code of the function name
    // Kind is the clause kind passed to Analyze. Log and FirstType are what the services record
    // and how the first argument's token ends up typed.
    uint8_t Kind;
    std::vector<std::string> Log;
    int FirstType;  // DBObjType of the first argument's name
  };
  // With vendor 0 the four date codes type the first argument's name 33, and the same code under
  // vendor 1 leaves it 0. Name code 300 with kind 8 logs 74 instead of 8 and types nothing. Column
  // x is typed 6 in every row.
  const Row rows[] = {
      {"DATEADD in SQL Server", 0, kwDateadd, 4, {"function DATEADD", "expression day 4", "column x 4"}, 33},
      {"DATEDIFF in SQL Server", 0, kwDatediff, 4, {"function DATEADD", "expression day 4", "column x 4"}, 33},
      {"DATENAME in SQL Server", 0, kwDatename, 4, {"function DATEADD", "expression day 4", "column x 4"}, 33},
      {"DATEPART in SQL Server", 0, kwDatepart, 4, {"function DATEADD", "expression day 4", "column x 4"}, 33},
      {"the same call in Oracle", 1, kwDateadd, 4, {"function DATEADD", "expression day 4", "column x 4"}, 0},
      {"table function", 0, 300, 8, {"function DATEADD", "expression day 74", "column x 74"}, 0},
  };
  for (const Row& row : rows) {
    Recorder::Install(row.Vendor);
    TTree t(u"DATEADD ( day , x )");
    // Only the token code changes; the source text stays DATEADD, so every row logs "function
    // DATEADD".
    t.T(0)->TokenCode = row.NameCode;
    auto* call = t.Make<TLz_FuncCall>();
    // The call's own vendor and the vendor Fake answers are set to the same value.
    call->SetDbVendor(row.Vendor);
    call->SetFuncname(Single(t, 0));
    auto* day = t.Make<TExpressionStandIn>();
    day->Attr = Single(t, 2);
    call->args = t.List({day, t.T(4)}, {t.T(3)});
    // The log order is the function name, then the expression argument, then the column argument.
    call->Analyze(&Fake, nullptr, row.Kind);
    EXPECT_EQ(Recorder::Log, row.Log) << row.Name;
    EXPECT_EQ(t.T(2)->DBObjType, row.FirstType) << row.Name;
    EXPECT_EQ(t.T(4)->DBObjType, 6) << row.Name;
  }
  // COUNT(*): the star is a column.
  Recorder::Install(0);
  TTree t(u"count ( * )");
  auto* call = t.Make<TLz_FuncCall>();
  call->SetFuncname(Single(t, 0));
  call->ArgPrefixToken = t.T(2);
  // The star is reported as a column with the clause kind passed in, 22.
  call->Analyze(&Fake, nullptr, 22);
  EXPECT_EQ(Recorder::Log, (std::vector<std::string>{"function count", "column * 22"}));
  Fake.Reset();
}

// ---------------------------------------------------------------------------
// Type names
// ---------------------------------------------------------------------------

TEST(TypeName, Layouts) {
  struct Row {
    const char* Name;
    const char16_t* Sql;
    const char* Plain;
    const char* Pretty;
  };
  // Plain and pretty text differ only in the five-trailer-word row, where plain keeps the first
  // three words and pretty keeps all five. The value list row's four-word trailer prints three
  // words in both.
  const Row rows[] = {
      {"precision and scale", u"NUMBER ( 10 , 2 )", "NUMBER(10,2)", "NUMBER(10,2)"},
      {"precision unit", u"VARCHAR2 ( 10 CHAR )", "VARCHAR2(10CHAR)", "VARCHAR2(10CHAR)"},
      {"interval", u"INTERVAL DAY ( 2 ) TO SECOND ( 6 )", "INTERVAL DAY(2) TO SECOND(6)",
       "INTERVAL DAY(2) TO SECOND(6)"},
      {"anchored", u"sal % TYPE", "sal%TYPE", "sal%TYPE"},
      {"name only", u"udt", "udt", "udt"},
      {"five trailer words", u"CHAR a b c d e", "CHAR a b c", "CHAR a b c d e"},
      {"value list", u"ENUM ( x , y ) a b c d", "ENUM(x,y) a b c", "ENUM(x,y) a b c"},
  };
  for (const Row& row : rows) {
    TTree t(row.Sql);
    auto* type = t.Make<TLz_TypeName>();
    std::string name = row.Name;
    if (name == "precision and scale") {
      type->SetTypeToken(t.T(0));
      type->OpenParen = t.T(1);
      type->Precision = t.T(2);
      // The comma between precision and scale.
      type->SetSeparatorToken2(t.T(3));
      type->EditRare().Scale = t.T(4);
      type->CloseParen = t.T(5);
    } else if (name == "precision unit") {
      type->SetTypeToken(t.T(0));
      type->OpenParen = t.T(1);
      type->Precision = t.T(2);
      // The unit prints right after the precision with no space, giving "10CHAR".
      type->EditRare().PrecisionUnit = t.T(3);
      type->CloseParen = t.T(4);
    } else if (name == "interval") {
      type->ft = 70;
      type->EditRare().IntervalWord1 = t.T(0);
      type->EditRare().IntervalWord2 = t.T(1);
      type->OpenParen = t.T(2);
      type->Precision = t.T(3);
      type->CloseParen = t.T(4);
      type->EditRare().IntervalWord3 = t.T(5);
      type->EditRare().IntervalWord4 = t.T(6);
      type->EditRare().OpenParen2 = t.T(7);
      type->EditRare().Scale = t.T(8);
      // The interval words and the second parenthesis pair are rare fields; each precision group
      // prints after its words.
      type->EditRare().CloseParen2 = t.T(9);
    } else if (name == "anchored") {
      type->ft = 91;
      type->EditRare().TypeNameNode = Single(t, 0);
      type->SetTypeToken(t.T(1));
      // The name node, then % and TYPE as type tokens, printed with no spaces as "sal%TYPE".
      type->SetTypeToken2(t.T(2));
    } else if (name == "name only") {
      type->ft = 100;
      type->EditRare().TypeNameNode = Single(t, 0);
    } else if (name == "five trailer words") {
      type->SetTypeToken(t.T(0));
      type->EditRare().TrailerNode = t.Dummy({t.T(1), t.T(2), t.T(3), t.T(4), t.T(5)});
    } else if (name == "value list") {
      type->ft = 57;
      type->SetTypeToken(t.T(0));
      type->OpenParen = t.T(1);
      // The values and their comma separator print inside the parentheses as "(x,y)".
      type->EditRare().ValueList = t.List({t.Leaf(t.T(2)), t.Leaf(t.T(4))}, {t.T(3)});
      type->CloseParen = t.T(5);
      type->EditRare().TrailerNode = t.Dummy({t.T(6), t.T(7), t.T(8), t.T(9)});
    }
    EXPECT_EQ(U8(type->GetAsText()), row.Plain) << row.Name;
    EXPECT_EQ(U8(type->GetAsPrettyText()), row.Pretty) << row.Name;
    std::string walked = U8(type->GetAsPrettyText());
    // This only checks that the walk yields some tokens.
    EXPECT_FALSE(Walk(type).empty()) << row.Name;
    EXPECT_TRUE(nodetest::WellFormedXml(type->GetAsXml())) << row.Name;
  }
}

TEST(TypeName, TypeWordsOverrideAndXml) {
  TTree t(u"a < b");
  auto* type = t.Make<TLz_TypeName>();
  type->SetTypeToken(t.T(0));
  // Both setters mark their tokens typed 10. The "<" at index 1 is set in no field, so text and
  // walk leave it out.
  type->SetTypeToken3(t.T(2));
  EXPECT_EQ(t.T(0)->DBObjType, 10);
  EXPECT_EQ(t.T(2)->DBObjType, 10);
  EXPECT_EQ(type->GetAsText(), u"a b");
  EXPECT_EQ(Walk(type), "a b");
  // SetAsText replaces the text built from the tokens.
  type->SetAsText(u"x<y");
  EXPECT_EQ(type->GetAsText(), u"x<y");
  // The text goes into the element escaped.
  EXPECT_EQ(type->GetAsXml(), u"<typename>x&lt;y</typename>");
  // The pretty text keeps the words (in the case the options give data types).
  EXPECT_EQ(SameTextIgnoringWhitespace(type->GetAsPrettyText(), u"A B", false), true);
}

TEST(TypeName, ParenthesisPadding) {
  struct Row {
    bool Padded;
    const char16_t* Sql;  // a closing parenthesis followed by a comma gets no space
    int SpaceAfterOpen, Gap, SpaceAfterClose;
  };
  const Row rows[] = {{true, u"N ( 1 ) x", 1, 1, 1}, {false, u"N ( 1 ) x", 0, 0, 1},
                      {true, u"N ( 1 ) , x", 1, 1, 0}};
  for (const Row& row : rows) {
    TTree t(row.Sql);
    auto* type = t.Make<TLz_TypeName>();
    type->SetTypeToken(t.T(0));
    type->OpenParen = t.T(1);
    type->Precision = t.T(2);
    type->CloseParen = t.T(3);
    // Saved and restored around ApplyWSPadding so the global option is unchanged for later tests;
    // the spaces are already stored on the tokens by then.
    const bool saved = GlobalFmtOpt->WSPadding_ParenthesesOfTypename;
    GlobalFmtOpt->WSPadding_ParenthesesOfTypename = row.Padded;
    type->ApplyWSPadding();
    GlobalFmtOpt->WSPadding_ParenthesesOfTypename = saved;
    // Padding puts one space after the open parenthesis, and none when it is off. The close
    // parenthesis gets one space after it unless a comma follows.
    EXPECT_EQ(t.T(1)->Layout().SpacesAfter, row.SpaceAfterOpen);
    EXPECT_EQ(t.T(3)->Layout().SpacesAfter, row.SpaceAfterClose);
  }
}

// ---------------------------------------------------------------------------
// Alias clause, analytic clause, DISTINCT, cast argument, name list
// ---------------------------------------------------------------------------

TEST(AliasClause, TextsXmlAndWalk) {
  TTree t(u"x");
  TTree d(u"a b c ( p , q )");
  struct Row {
    const char* Name;
    bool WithAs;
    bool Dotted;
    bool Columns;
    const char* Pretty;
    const char* AliasText;
    const char* Walk;
  };
  const Row rows[] = {
      {"one token", false, false, false, "a", "a", "a"},
      {"with as", true, false, false, "as a", "a", "as a"},
      {"dotted, middle separator missing", false, true, false, "a.bc", "a.b.c", "a . b c"},
      {"column list", false, false, true, "a(p,q)", "a (p,q)", "a ( p , q )"},
  };
  for (const Row& row : rows) {
    // Token indexes: 0 a, 1 b, 2 c, 3 (, 4 p, 5 comma, 6 q, 7 ), 8 dot.
    TTree s(u"a b c ( p , q ) .");
    auto* alias = s.Make<TLz_AliasClause>();
    alias->WithAs = row.WithAs;
    if (row.Dotted) {
      // Three names with a dot after the first and a null separator after the second; clearing
      // DefaultSeparator leaves that gap empty in the pretty text.
      alias->Names = s.List({s.T(0), s.T(1), s.T(2)}, {s.T(8), nullptr});
      alias->EditLayout().DefaultSeparator = nullptr;
    } else {
      alias->AliasName = s.T(0);
    }
    if (row.Columns) {
      alias->EditRare().OpenParen = s.T(3);
      alias->EditRare().Columns = s.List({s.T(4), s.T(6)}, {s.T(5)});
      alias->EditRare().CloseParen = s.T(7);
    }
    // In the dotted row, the pretty text "a.bc" and the walk "a . b c" follow the tokens, while
    // GetAliasText writes every dot, "a.b.c".
    EXPECT_EQ(U8(alias->GetAsPrettyText()), row.Pretty) << row.Name;
    EXPECT_EQ(U8(alias->GetAliasText()), row.AliasText) << row.Name;
    EXPECT_EQ(Walk(alias), row.Walk) << row.Name;
    WideString xml = alias->GetAsXml();
    EXPECT_TRUE(nodetest::WellFormedXml(xml)) << row.Name;
    // rfind at position 0 checks that the XML starts with the withas attribute.
    EXPECT_EQ(xml.rfind(row.WithAs ? u"<aliasclause withas=\"true\">" : u"<aliasclause withas=\"false\">", 0), 0u);
    // A dotted alias answers its last name token.
    EXPECT_EQ(alias->GetAliasNameToken(), row.Dotted ? s.T(2) : s.T(0)) << row.Name;
  }
  TLz_AliasClause empty;
  EXPECT_EQ(empty.GetAliasNameToken(), nullptr);
  EXPECT_EQ(empty.GetAliasText(), u"");
  // A default-constructed clause has an AS token of its own.
  ASSERT_NE(empty.AsToken, nullptr);
  EXPECT_EQ(empty.AsToken->Owner(), &empty);
  EXPECT_EQ(empty.AsToken->SourceCode, u"as");
}

TEST(AnalyticFunction, Texts) {
  struct Row {
    const char* Name;
    const char* Text;
  };
  // A node with no fields set prints "over()".
  const Row rows[] = {
      {"empty over", "over()"},
      {"partition and order", "OVER(PARTITION BY a,b ORDER BY c)"},
      {"prefix without over", "keep"},
      {"within group and over", "WITHIN GROUP ( ORDER BY c )\r\n"},
  };
  for (const Row& row : rows) {
    TTree t(u"OVER ( PARTITION BY a , b ORDER BY c ) keep WITHIN GROUP");
    auto* f = t.Make<TLz_AnalyticFunction>();
    std::string name = row.Name;
    if (name == "partition and order") {
      f->OverToken = t.T(0);
      f->OpenParen = t.T(1);
      f->PartitionToken = t.T(2);
      f->ByToken = t.T(3);
      f->PartitionList = t.List({t.Leaf(t.T(4)), t.Leaf(t.T(6))}, {t.T(5)});
      f->OrderBy = t.Keywords({t.T(7), t.T(8)});
      f->OrderBy->List1 = t.List({t.Leaf(t.T(9))});
      f->CloseParen = t.T(10);
    } else if (name == "prefix without over") {
      // With OverToken cleared, only the prefix clause prints.
      f->PrefixClause = t.Leaf(t.T(11));
      f->OverToken = nullptr;
    } else if (name == "within group and over") {
      f->WithinToken = t.T(12);
      f->GroupToken = t.T(13);
      f->WithinOpen = t.T(1);
      f->WithinOrderBy = t.Keywords({t.T(7), t.T(8)});
      f->WithinOrderBy->List1 = t.List({t.Leaf(t.T(9))});
      f->WithinClose = t.T(10);
      f->PrefixClause = t.Leaf(t.T(11));
      f->OverToken = nullptr;
    }
    std::string text = U8(f->GetAsText());
    // This row's Text is not used. The walk visits WITHIN GROUP before the prefix, the reverse of
    // the printed order.
    if (name == "within group and over") {
      // The clause before WITHIN GROUP comes first, on a line of its own.
      EXPECT_EQ(text, "keep\r\nWITHIN GROUP ( ORDER BY c )") << row.Name;
      EXPECT_EQ(Walk(f), "WITHIN GROUP ( ORDER BY c ) keep") << row.Name;
    } else {
      EXPECT_EQ(text, row.Text) << row.Name;
    }
    // Pretty text matches plain text for every row.
    EXPECT_EQ(U8(f->GetAsPrettyText()), text) << row.Name;
  }
}

TEST(SelectDistinct, TextsByKind) {
  struct Row {
    int Kind;
    const char* Text;
    const char* Walk;
  };
  // Kinds 1 and 4 print DISTINCT, kind 2 adds ON with the expression list, and kinds 0 and 6 print
  // nothing.
  const Row rows[] = {{1, "DISTINCT", "DISTINCT"}, {2, "DISTINCT ON(a,b)", "DISTINCT ON ( a , b )"},
                      {0, "", ""}, {6, "", ""}, {4, "DISTINCT", "DISTINCT"}};
  for (const Row& row : rows) {
    TTree t(u"DISTINCT ON ( a , b )");
    auto* d = t.Make<TLz_SelectDistinct>();
    d->DistinctType = static_cast<uint8_t>(row.Kind);
    // The token list holds DISTINCT, ON and both parentheses; the kind decides which of them
    // print.
    for (int i : {0, 1, 2, 6}) d->GetTokenList()->Add(t.T(i));
    d->exprlist = t.List({t.Leaf(t.T(3)), t.Leaf(t.T(5))}, {t.T(4)});
    EXPECT_EQ(U8(d->GetAsText()), row.Text) << row.Kind;
    EXPECT_EQ(U8(d->GetAsPrettyText()), row.Text) << row.Kind;
    EXPECT_EQ(Walk(d), row.Walk) << row.Kind;
  }
  TTree t(u"a b");
  WideString text;
  // A null slot before the first token yields one leading space, and nulls between tokens add
  // none. Each call overwrites text instead of appending to it.
  t.Dummy({nullptr, t.T(0), nullptr, nullptr, t.T(1)})->GetItemsPrettyText(text);
  EXPECT_EQ(text, u" a b");
  t.Dummy({t.T(0), nullptr, t.T(1)})->GetItemsPrettyText(text);
  EXPECT_EQ(text, u"a b");
}

TEST(CastArgAndNames, WalksAndTexts) {
  TTree t(u"x AS INT");
  auto* cast = t.Make<TLz_CastArg>();
  cast->Value = t.Leaf(t.T(0));
  cast->AsKeyword = t.T(1);
  auto* type = t.Make<TLz_TypeName>();
  type->SetTypeToken(t.T(2));
  cast->TargetType = type;
  EXPECT_EQ(Walk(cast), "x AS INT");

  // Tokens: 0 a, 1 dot, 2 b, 3 c, 4 semicolon, 5 d. The second name is b.c, with the dot token as
  // its name separator.
  TTree n(u"a . b c ; d");
  TLz_AttrList list(nullptr, false);
  TLz_Attr* first = Single(n, 0);
  auto* second = n.Make<TLz_Attr>();
  second->relname = n.T(2);
  second->NameSeparator = n.T(1);
  second->attrs = n.List({n.T(3)});
  second->NameForm = 0;
  TLz_Attr* third = Single(n, 5);
  third->SeparatorToken = n.T(4);
  // Add returns the new item's index.
  EXPECT_EQ(list.Add(first), 0);
  list.Add(second);
  list.Add(third);
  EXPECT_EQ(list.GetAsText(), u"ab.c;d");  // no separator before the second name
  EXPECT_EQ(list.GetAsPrettyText(), u"ab.c;d");
  // The walk visits relname, separator and attrs in that order, so the dot comes after b though it
  // stands before b in the source.
  EXPECT_EQ(Walk(&list), "a b . c ; d");
  list.SetNameTokensObjType(1);
  EXPECT_EQ(n.T(0)->DBObjType, 1);
  EXPECT_EQ(n.T(3)->DBObjType, 1);
  EXPECT_EQ(n.T(2)->DBObjType, 0);  // a qualifier stays as it was
  // The list has three items, so index 3 is out of range and throws.
  EXPECT_THROW(list.GetAttr(3), ETessaroError);
  EXPECT_EQ(list.GetAttr(2), third);

  // A join expression is data only: no tokens of its own in a walk.
  TLz_JoinExpr join;
  join.Left = first;
  EXPECT_EQ(Walk(&join), "");
}

}  // namespace name_nodes_test

namespace name_nodes_test {

TEST(FuncCall, FormattingHooks) {
  struct Row {
    const char* Name;
    const char16_t* Function;
    bool Padded;
    IAlignStyle Style;
    int PadAfterOpen, PadBeforeClose;
    int BreakAfterComma;  // line breaks after the argument comma
  };
  // Stacked arguments with lfAfterComma break once after the comma, and wrapped ones do not. A
  // call named Decode gets no break even when stacked. Padding puts one space after "(" and after
  // the last argument.
  const Row rows[] = {
      {"padded, stacked", u"f", true, asStacked, 1, 1, 1},
      {"unpadded, wrapped", u"f", false, asWrapped, 0, 0, 0},
      {"DECODE keeps its commas", u"Decode", false, asStacked, 0, 0, 0},
  };
  for (const Row& row : rows) {
    TTree t(u"x ( a , b )");
    // Only the function name's text changes between rows.
    t.T(0)->SourceCode = row.Function;
    auto* call = t.Make<TLz_FuncCall>();
    call->SetFuncname(Single(t, 0));
    call->LeftParen = t.T(1);
    call->args = t.List({t.Leaf(t.T(2)), t.Leaf(t.T(4))}, {t.T(3)});
    call->RightParen = t.T(5);
    // All three options are saved, set, applied and restored before any assertion, so a failing
    // check cannot leave them changed.
    const bool savedPad = GlobalFmtOpt->WSPadding_ParenthesesInFunctionCall;
    const IAlignStyle savedStyle = GlobalFmtOpt->FunctionCall_Parameters_Style;
    const ILinefeedsCommaOption savedComma = GlobalFmtOpt->FunctionCall_Parameters_Comma;
    GlobalFmtOpt->WSPadding_ParenthesesInFunctionCall = row.Padded;
    GlobalFmtOpt->FunctionCall_Parameters_Style = row.Style;
    GlobalFmtOpt->FunctionCall_Parameters_Comma = lfAfterComma;
    call->ApplyWSPadding();
    call->ApplyLinebreaks();
    GlobalFmtOpt->WSPadding_ParenthesesInFunctionCall = savedPad;
    GlobalFmtOpt->FunctionCall_Parameters_Style = savedStyle;
    GlobalFmtOpt->FunctionCall_Parameters_Comma = savedComma;
    EXPECT_EQ(t.T(1)->Layout().SpacesAfter, row.PadAfterOpen) << row.Name;
    // The spaces after b are the padding before ")".
    EXPECT_EQ(t.T(4)->Layout().SpacesAfter, row.PadBeforeClose) << row.Name;
    EXPECT_EQ(t.T(3)->Layout().LinebreaksAfter, row.BreakAfterComma) << row.Name;
  }
}

}  // namespace name_nodes_test
