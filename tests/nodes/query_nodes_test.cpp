/*
 * Tests parse-node classes through table-driven cases: how a select takes its trailing clauses and
 * rejects repeats, the start values constructors give, which view option a statement keeps, and
 * the texts, XML and token walk of constants and sort items. Each case scans a short SQL text into
 * a TTree and links nodes by hand as a grammar would. It then compares GetAsText, GetAsPrettyText
 * and the walk's blank-joined token texts with the row's expected strings. Nodes live in the
 * tree's pool, and each row starts from a fresh TTree.
 */
#include <gtest/gtest.h>

#include "nodes/u_parsenodes.h"
#include "nodetestutil.h"
#include "platform/errors.h"

namespace query_nodes_test {

using nodetest::TTree;
using nodetest::U8;
using nodetest::Walk;

// ---------------------------------------------------------------------------
// Trailing clauses of a query
// ---------------------------------------------------------------------------

TEST(SelectStmt, AttachTailClauses) {
  struct Row {
    const char* Name;
    // Clauses attached one call after the other: 'o' ORDER BY, 'u' FOR UPDATE,
    // 'x' SQL Server FOR clause, 'l' limit, 'n' a node of another tag as FOR.
    const char* Calls;
    const char* Error;  // message of the call that fails, or empty
  };
  // Traced: 'ux' stores the FOR UPDATE node, then the SQL Server FOR clause fails with the FOR
  // UPDATE message, so the two count as one clause kind; 'xx' and 'll' succeed and expect the
  // later node in the field.
  const Row rows[] = {
      {"one of each", "oul", ""},
      {"second order by", "oo", "Multiple ORDER BY clauses not allowed"},
      {"second for update", "uu", "Multiple FOR UPDATE clauses not allowed"},
      {"for clause after for update", "ux", "Multiple FOR UPDATE clauses not allowed"},
      {"two for clauses: the second replaces the first", "xx", ""},
      {"limit twice keeps the second", "ll", ""},
      {"node of another tag is not stored", "n", ""},
  };
  // Each row gets its own tree and select, so clauses stored by one row cannot show up in the
  // next.
  for (const Row& row : rows) {
    TTree t(u"x");
    auto* select = t.Make<TLz_SelectStmt>();
    // The last node made for each clause kind is what the select must hold after all calls; a kind
    // never called stays nullptr, so the checks also prove nothing else was stored.
    TLz_List* lastOrder = nullptr;
    TLz_Node *lastUpdate = nullptr, *lastFor = nullptr, *lastLimit = nullptr;
    std::string error;
    try {
      for (const char* c = row.Calls; *c; ++c) {
        // Each call passes only the clause under test; the other two arguments are nullptr.
        TLz_List* order = nullptr;
        TLz_Node* forNode = nullptr;
        TLz_Node* limit = nullptr;
        switch (*c) {
          case 'o': order = lastOrder = t.Make<TLz_List>(); break;
          case 'u': forNode = lastUpdate = t.Make<TLz_for_update_clause>(); break;
          case 'x':
            forNode = lastFor = t.Make<TLz_DummyNode>();
            // The tag, not the class, marks this dummy as a SQL Server FOR clause; case 'n' keeps
            // a plain dummy's tag and must land in neither ForUpdateNode nor ForClause.
            forNode->Nodetype = ntMssqlForClause;
            break;
          case 'n': forNode = t.Make<TLz_DummyNode>(); break;
          case 'l': limit = lastLimit = t.Make<TLz_SelectLimitClause>(); break;
        }
        // A throw leaves the loop, so no later call of the row runs.
        TLz_SelectStmt::AttachTailClauses(select, order, forNode, limit);
      }
    } catch (const ETessaroError& e) {
      // Converted to UTF-8 to compare with the row's narrow string.
      error = U8(e.Message());
    }
    // An empty Error means no call may throw: error stays empty only when the try block ran to its
    // end.
    EXPECT_EQ(error, row.Error) << row.Name;
    // A failing row checks only the message; its fields are not compared.
    if (*row.Error) continue;
    EXPECT_EQ(select->OrderByList, lastOrder) << row.Name;
    EXPECT_EQ(select->Rare().ForUpdateNode, lastUpdate) << row.Name;
    EXPECT_EQ(select->Rare().ForClause, lastFor) << row.Name;
    EXPECT_EQ(select->Rare().LimitClause, lastLimit) << row.Name;
  }
  // A nil select is left alone.
  TTree t(u"x");
  // An ORDER BY list with a nil select must not throw.
  EXPECT_NO_THROW(TLz_SelectStmt::AttachTailClauses(nullptr, t.Make<TLz_List>(), nullptr, nullptr));
}

TEST(SelectStmt, SetOperationCarriesItsOperandsAndTrailingClauses) {
  // Solid tokens here are ( a ) union ..., so T(3) is union.
  TTree t(u"( a ) union ( b ) order by c");
  auto* left = t.Make<TLz_SelectStmt>();
  auto* right = t.Make<TLz_SelectStmt>();
  auto* setop = t.Make<TLz_SelectStmt>();
  // SetKind 1 with both operand selects makes a set operation; the ORDER BY must go to this node
  // and not to its left operand.
  setop->EditRare().SetKind = 1;
  setop->EditRare().SetOperator = t.T(3);
  setop->EditRare().LeftSelect = left;
  setop->EditRare().RightSelect = right;
  TLz_List* order = t.List({t.Make<TLz_SortGroupBy>()});
  TLz_SelectStmt::AttachTailClauses(setop, order, nullptr, nullptr);
  EXPECT_EQ(setop->OrderByList, order);
  EXPECT_EQ(left->OrderByList, nullptr);
  // Data-only: the statement model walks the clauses, the node is a leaf.
  EXPECT_EQ(Walk(setop), "");
}

// Constructors start these fields at 1 or -9999 rather than zero; a changed default fails here.
TEST(DataNodes, ConstructorStartValues) {
  TLz_TableRef ref;
  EXPECT_EQ(ref.HintsWithKeyword, 1);
  TLz_InsertStmt insert;
  EXPECT_EQ(insert.InsertFlag, 1);
  TLz_SortGroupBy sort;
  EXPECT_EQ(sort.ItemForm, 1);
  EXPECT_EQ(sort.NullsOrder, -9999);
  TLz_Const constant;
  for (int32_t p : {constant.Rare().Param1, constant.Rare().Param2, constant.Rare().Param3, constant.Rare().Param4})
    EXPECT_EQ(p, -9999);
  TLz_TableValueConstructor tvc;
  // The table value constructor makes its RowFieldLists list itself and is its owner.
  ASSERT_NE(tvc.RowFieldLists, nullptr);
  EXPECT_EQ(tvc.RowFieldLists->Owner(), &tvc);
}

TEST(DataNodes, MergeRootOwnsItsWhenParts) {
  // Made with new, outside any pool, so the delete below is the one release of the statement.
  auto* merge = new TLz_MergeStmt();
  ASSERT_NE(merge->WhenMatched, nullptr);
  ASSERT_NE(merge->WhenNotMatched, nullptr);
  // The matched and not-matched parts must be separate objects, each owned by the merge.
  EXPECT_NE(merge->WhenMatched, merge->WhenNotMatched);
  EXPECT_EQ(merge->WhenMatched->Owner(), merge);
  EXPECT_EQ(merge->WhenNotMatched->Owner(), merge);
  EXPECT_EQ(merge->MergeFlag, 1);
  delete merge;  // frees both parts; a leak checker would complain otherwise
}

TEST(DataNodes, SetViewOptionKeepsOnlyTheLastByTag) {
  struct Row {
    std::vector<int> Tags;  // tags of the options set one after the other (-1: nil)
    int Kept;               // 23, 24, 25 or 0 for none
  };
  // Traced: {23, 99} sets option 23, then a node tagged 99, and expects nothing kept, so an
  // unknown tag clears the kept option; {24, -1} shows a nil option clears it too.
  const Row rows[] = {
      {{23, 24}, 24}, {{24, 23}, 23}, {{25}, 25}, {{23, 99}, 0}, {{24, -1}, 0}, {{}, 0},
  };
  for (const Row& row : rows) {
    TTree t(u"x");
    auto* view = t.Make<TLz_CreateViewSqlStatement>();
    TLz_Node* last = nullptr;
    for (int tag : row.Tags) {
      // Reset each round so that, after the loop, last is the final option passed, or nullptr when
      // that one was nil or none was passed.
      last = nullptr;
      if (tag >= 0) {
        last = t.Make<TLz_DummyNode>();
        last->Nodetype = static_cast<uint16_t>(tag);
      }
      view->SetViewOption(last);
    }
    // Only the field named by Kept may hold the final option; the other two must be nil.
    EXPECT_EQ(view->ViewOption23, row.Kept == 23 ? last : nullptr);
    EXPECT_EQ(view->ViewOption24, row.Kept == 24 ? last : nullptr);
    EXPECT_EQ(view->ViewOption25, row.Kept == 25 ? last : nullptr);
  }
}

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------

TEST(Const, TextsXmlAndWalkByKind) {
  struct Row {
    int Kind;
    const char16_t* Sql;  // the constant's tokens, all in its token list
    bool ThreePart;       // first and last token are lead and trail, the middle the value
    const char* Text;
    const char* Walk;
  };
  // Kinds 62, 302 and 999 give only the first token though the list holds two, while kinds 10, 163
  // and 358 give every token joined by one blank, so the two blanks of "a  b" become one.
  const Row rows[] = {
      {71, u"'abc'", false, "'abc'", "'abc'"},
      {62, u"42 17", false, "42", "42"},
      {302, u"N 'x'", false, "N", "N"},
      {999, u"7 8", false, "7", "7"},
      {10, u"date '2020-01-01' x", false, "date '2020-01-01' x", "date '2020-01-01' x"},
      {163, u"a  b", false, "a b", "a b"},
      {358, u"ts '1'", false, "ts '1'", "ts '1'"},
      {356, u"_utf8 v collate", true, "_utf8 v collate", "_utf8 v collate"},
  };
  for (const Row& row : rows) {
    TTree t(row.Sql);
    auto* c = t.Make<TLz_Const>();
    c->ConstKind = static_cast<int16_t>(row.Kind);
    c->ConstToken = t.T(0);
    // Every solid token goes into the constant's own token list, stopping at the first nullptr
    // from T.
    for (int i = 0; t.T(i) != nullptr; ++i) c->GetTokenList()->Add(t.T(i));
    // For kind 356 the lead and trail tokens and a value leaf over the middle token are set as
    // well, beside the three tokens already in the list.
    if (row.ThreePart) {
      c->EditRare().LeadToken = t.T(0);
      c->EditRare().ValueExpr = t.Leaf(t.T(1));
      c->EditRare().TrailToken = t.T(2);
    }
    // Plain and pretty text must match for every kind here.
    EXPECT_EQ(U8(c->GetAsText()), row.Text) << row.Kind;
    EXPECT_EQ(U8(c->GetAsPrettyText()), row.Text) << row.Kind;
    EXPECT_EQ(Walk(c), row.Walk) << row.Kind;
    EXPECT_TRUE(nodetest::WellFormedXml(c->GetAsXml())) << row.Kind;
  }
}

TEST(Const, XmlOfOneTokenAndOfNone) {
  TTree t(u"'it''s <b>'");
  auto* c = t.Make<TLz_Const>();
  c->ConstKind = 71;
  // With no tokens the element is empty and the plain text is empty, whatever ConstKind says.
  EXPECT_EQ(c->GetAsXml(), u"<const>\r\n</const>");
  EXPECT_EQ(c->GetAsText(), u"");
  c->GetTokenList()->Add(t.T(0));
  // The token's quotes come out as &apos; entities.
  EXPECT_EQ(U8(c->GetAsXml()),
            "<const>\r\n<sourcetoken toketype=\"\" dbobjtype=\"unknown\">&apos;it&apos;</sourcetoken>\r\n</const>");
  EXPECT_TRUE(nodetest::WellFormedXml(c->GetAsXml()));
}

TEST(Const, TextOverrideChangesOnlyThePlainText) {
  TTree t(u"1");
  auto* c = t.Make<TLz_Const>();
  c->ConstKind = 62;
  c->GetTokenList()->Add(t.T(0));
  // SetAsText replaces only what GetAsText returns; pretty text and the walk still come from the
  // token list.
  c->SetAsText(u"2");
  EXPECT_EQ(c->GetAsText(), u"2");
  EXPECT_EQ(c->GetAsPrettyText(), u"1");
  EXPECT_EQ(Walk(c), "1");
}

// ---------------------------------------------------------------------------
// Sort items
// ---------------------------------------------------------------------------

TEST(SortGroupBy, TextsAndWalkByForm) {
  struct Row {
    const char* Name;
    const char16_t* Sql;
    int Form;
    bool SubqueryKey;
    int NullsCode;  // -1: no NULLS node
    const char* Text;
  };
  // Traced: the sub-query key gives " desc" with a leading blank, so the select adds no text here;
  // a nulls node with code 0 adds no text; form 7 matches no form and gives empty text.
  const Row rows[] = {
      {"key", u"a", 1, false, -1, "a"},
      {"key desc nulls last", u"a desc nulls last", 1, false, 1, "a desc nulls last"},
      {"nulls node with code 0", u"a asc nulls last", 1, false, 0, "a asc"},
      {"sub-query key", u"s desc", 1, true, -1, " desc"},
      {"order of", u"order of t", 2, false, -1, "order of t"},
      {"input sequence", u"input sequence", 3, false, -1, "input sequence"},
      {"unknown form", u"a", 7, false, -1, ""},
  };
  for (const Row& row : rows) {
    TTree t(row.Sql);
    auto* item = t.Make<TLz_SortGroupBy>();
    item->ItemForm = row.Form;
    if (row.Form == 1) {
      if (row.SubqueryKey) {
        auto* sub = t.Make<TLz_SelectStmt>();
        sub->SelectKeyword = t.T(0);
        item->SortExpr = sub;
      } else {
        item->SortExpr = t.Leaf(t.T(0));
      }
      item->SortToken = t.T(1);
      if (row.NullsCode >= 0) {
        // The NULLS node is a dummy whose own token list holds tokens 2 and 3; its Int1 and the
        // item's NullsOrder both carry the row's code.
        TLz_DummyNode* nulls = t.Keywords({t.T(2), t.T(3)});
        nulls->Int1 = row.NullsCode;
        item->NullsNode = nulls;
        item->NullsOrder = row.NullsCode;
      }
    } else if (row.Form == 2) {
      item->Form2Token1 = t.T(0);
      item->Form2Token2 = t.T(1);
      item->Form2Node = t.Leaf(t.T(2));
    } else if (row.Form == 3) {
      item->Form3Token1 = t.T(0);
      item->Form3Token2 = t.T(1);
    }
    EXPECT_EQ(U8(item->GetAsText()), row.Text) << row.Name;
    EXPECT_EQ(U8(item->GetAsPrettyText()), row.Text) << row.Name;
    // A walk joins visited tokens with single blanks and never starts with one, so the expected
    // walk is the text without its leading blank.
    std::string walked = row.Text;
    if (!walked.empty() && walked[0] == ' ') walked.erase(0, 1);
    EXPECT_EQ(Walk(item), walked) << row.Name;
  }
}

}  // namespace query_nodes_test
