// Name resolution: qualifiers to tables, aliases and common table expressions,
// columns to their tables (outer references, derived tables, set operations,
// trigger tables), table-token registration and the word lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "growthtestutil.h"
#include "nodes/nameparts.h"
#include "statements/exprtestutil.h"

using namespace exprtest;

namespace {

// A statement with the answers a select gives name resolution.
class TQueryProbe : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TQueryProbe, TCustomSqlStatement)

  TSourceToken* FindSelectListToken(TSourceToken* Column, bool MatchAliases) override {
    for (TSourceToken* item : SelectList)
      if (item->SourceCode == Column->SourceCode && (MatchAliases || item->DBObjType != 8))
        return item;
    return nullptr;
  }
  bool IsCteBodyStatement() override { return CteBody; }
  void BuildSqlDesc() override { SqlDesc = u"select ..."; }
  void GetSetOperands(TCustomSqlStatement*& L, TCustomSqlStatement*& R) override {
    L = Left;
    R = Right;
  }
  TSourceToken* GetTriggerTableToken() override { return TriggerTable; }

  std::vector<TSourceToken*> SelectList;
  bool CteBody = false;
  TCustomSqlStatement* Left = nullptr;
  TCustomSqlStatement* Right = nullptr;
  TSourceToken* TriggerTable = nullptr;
};

LZ_DEFINE_STATEMENT_CLASS(TQueryProbe, 0)
TQueryProbe::TQueryProbe(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {}

// Statements, tables and tokens of one test; events recorded.
class TScene {
 public:
  TQueryProbe* Statement(uint8_t Vendor = 0, int Type = 2, TCustomSqlStatement* Parent = nullptr) {
    auto* s = new TQueryProbe(Vendor);
    Statements.emplace_back(s);
    s->SqlStatementType = static_cast<uint16_t>(Type);
    s->Statement = Parent;
    s->SetOnLinkColumn([this](TLz_Node*, TSourceToken* c, TCustomSqlStatement*) {
      Events += "link " + U8(c->SourceCode) + ";";
    });
    s->SetOnTableToken([this](TLz_Node*, TSourceToken* t, TCustomSqlStatement*) {
      Events += "table " + U8(t->SourceCode) + ";";
    });
    return s;
  }
  TSourceToken* Tok(const WideString& Text, uint8_t Kind = 0) {
    TSourceToken* t = Tree.Tok(Text);
    t->DBObjType = Kind;
    return t;
  }
  TLz_Attr* Name(const WideString& Text, uint8_t Kind = 1) {
    auto* a = Tree.Make<TLz_Attr>();
    a->relname = Tok(Text, Kind);
    a->InitNameForm();
    return a;
  }
  // A named table of S with an optional alias.
  TLzTable* Table(TCustomSqlStatement* S, const WideString& Name, const WideString& Alias = u"") {
    TLzTable* t = UnlistedTable(S, Name, Alias);
    S->Tables->Add(t);
    return t;
  }
  // The same, not yet in S's table list.
  TLzTable* UnlistedTable(TCustomSqlStatement* S, const WideString& Name, const WideString& Alias = u"") {
    auto* t = new TLzTable(S);
    t->TableType = 1;
    t->TableNameAttr = this->Name(Name);
    if (!Alias.empty()) {
      auto* clause = Tree.Make<TLz_AliasClause>();
      clause->AliasName = Tok(Alias, 7);
      t->AliasClause = clause;
      t->AliasToken = clause->AliasName;
    }
    return t;
  }
  TLzTable* Derived(TCustomSqlStatement* S, TCustomSqlStatement* Sub, const WideString& Alias) {
    auto* t = new TLzTable(S);
    t->TableType = 4;
    t->subquery = Sub;
    auto* clause = Tree.Make<TLz_AliasClause>();
    clause->AliasName = Tok(Alias, 7);
    t->AliasClause = clause;
    t->AliasToken = clause->AliasName;
    S->Tables->Add(t);
    S->RegisterTableToken(t, t->AliasToken, false);
    return t;
  }

  TTree Tree;
  std::vector<std::unique_ptr<TCustomSqlStatement>> Statements;
  std::string Events;
};

std::string Linked(TSourceToken* Token) {
  std::string out;
  if (Token->FindLinkedTokens())
    for (TSourceToken* t : Token->FindLinkedTokens()->Items) out += U8(t->SourceCode) + " ";
  return out;
}

// ---- Qualifiers ----

TEST(ResolveTableName, NamesAliasesCtesAndOuterStatements) {
  TScene s;
  TQueryProbe* outer = s.Statement();
  TLzTable* emp = s.Table(outer, u"emp", u"e");
  s.Table(outer, u"[dept]");
  TQueryProbe* inner = s.Statement(0, 2, outer);

  struct TCase {
    const char16_t* Text;
    bool Found;
    uint8_t Kind;
  };
  const TCase cases[] = {{u"EMP", true, 1}, {u"e", true, 7}, {u"\"dept\"", true, 1},
                         {u"x", false, 0}};
  for (const TCase& c : cases) {
    TSourceToken* q = s.Tok(c.Text);
    EXPECT_EQ(inner->ResolveTableName(q, 4, nullptr), c.Found) << U8(c.Text);
    EXPECT_EQ(q->DBObjType, c.Kind) << U8(c.Text);
  }
  TSourceToken* byAlias = s.Tok(u"E");
  ASSERT_TRUE(outer->ResolveTableName(byAlias, 4, nullptr));
  EXPECT_EQ(byAlias->GetDeclarationToken(), emp->AliasToken);
  EXPECT_EQ(Linked(emp->AliasToken), "e E ");

  // A CTE body does not see the statement that owns the WITH list.
  inner->CteBody = true;
  EXPECT_FALSE(inner->ResolveTableName(s.Tok(u"emp"), 4, nullptr));
}

// Where names repeat, the first table in list order wins, its name before its
// alias; tables added after a look-up are found, and a list emptied and filled
// again is looked up afresh. The same with tables of other names after those
// (a statement of a few tables and one of many are looked up differently).
TEST(ResolveTableName, FirstTableInListOrderWins) {
  for (const int others : {0, 9}) {
    TScene s;
    TQueryProbe* q = s.Statement();
    auto addOthers = [&] {
      for (int i = 0; i < others; ++i)
        s.Table(q, u"f" + Utf8ToWide(std::to_string(i)), u"g" + Utf8ToWide(std::to_string(i)));
    };
    TLzTable* first = s.Table(q, u"a", u"x");
    s.Table(q, u"x", u"a");
    s.Table(q, u"[X]", u"b");
    addOthers();
    struct TCase {
      const char16_t* Text;
      TSourceToken* Declaration;
      uint8_t Kind;
    };
    const TCase cases[] = {{u"x", first->AliasToken, 7},
                           {u"A", first->GetTableNameToken(), 1},
                           {u"b", nullptr, 7},
                           {u"[a]", first->GetTableNameToken(), 1}};
    for (const TCase& c : cases) {
      TSourceToken* ref = s.Tok(c.Text);
      ASSERT_TRUE(q->ResolveTableName(ref, 4, nullptr)) << U8(c.Text) << " " << others;
      EXPECT_EQ(ref->DBObjType, c.Kind) << U8(c.Text) << " " << others;
      if (c.Declaration != nullptr) {
        EXPECT_EQ(ref->GetDeclarationToken(), c.Declaration) << U8(c.Text) << " " << others;
      }
    }
    EXPECT_FALSE(q->ResolveTableName(s.Tok(u"late"), 4, nullptr)) << others;
    TLzTable* late = s.Table(q, u"late");
    TSourceToken* ref = s.Tok(u"LATE");
    ASSERT_TRUE(q->ResolveTableName(ref, 4, nullptr)) << others;
    EXPECT_EQ(ref->GetDeclarationToken(), late->GetTableNameToken()) << others;

    q->Tables->Clear();
    TLzTable* again = s.Table(q, u"x");
    addOthers();
    ref = s.Tok(u"x");
    ASSERT_TRUE(q->ResolveTableName(ref, 4, nullptr)) << others;
    EXPECT_EQ(ref->GetDeclarationToken(), again->GetTableNameToken()) << others;
    EXPECT_FALSE(q->ResolveTableName(s.Tok(u"a"), 4, nullptr)) << others;
  }
}

// A qualifier is found without a walk over the tables before it, and the
// index the look-ups use grows with the tables instead of being made anew:
// resolving each new table's name as it joins the statement (t1.a = t0.a of
// a long chain of joins) takes no longer than resolving, once all tables
// have joined, names of tables that joined early. Two runs over scenes of
// one size are compared: a walk from the first table takes sixteen times as
// long for the newest table as for one a sixteenth of the way back, and an
// index made anew for each new table grows with the square of the tables
// where one made once does not; an index that grows takes about as long for
// either. Both runs hold as many tables, tokens and links, so a busy
// machine, and the caches a larger scene misses, weigh on both alike (two
// sizes compared against each other drifted apart under load by more than
// the growth they measured).
TEST(ResolveTableName, GrowsLinearlyWithTheNumberOfTables) {
  static constexpr int kTables = 4000;
  static constexpr int kBack = 16;
  constexpr double kBound = 4;
  auto run = [](bool AsTheyJoin) {
    TScene s;
    TQueryProbe* q = s.Statement();
    std::vector<TLzTable*> tables;
    std::vector<TSourceToken*> refs;
    for (int i = 0; i < kTables; ++i) {
      tables.push_back(s.UnlistedTable(q, u"t" + Utf8ToWide(std::to_string(i)), u"a" + Utf8ToWide(std::to_string(i))));
      refs.push_back(s.Tok(u"T" + Utf8ToWide(std::to_string(AsTheyJoin ? i : i / kBack))));
    }
    // The tables, names and tokens are made before the clock starts: they
    // allocate more than the look-ups do.
    int found = 0;
    const double start = growthtest::ThreadSeconds();
    for (size_t i = 0; i < tables.size(); ++i) {
      q->Tables->Add(tables[i]);
      if (AsTheyJoin) found += q->ResolveTableName(refs[i], 4, nullptr) ? 1 : 0;
    }
    if (!AsTheyJoin)
      for (TSourceToken* ref : refs) found += q->ResolveTableName(ref, 4, nullptr) ? 1 : 0;
    const double seconds = growthtest::ThreadSeconds() - start;
    EXPECT_EQ(found, kTables);
    return seconds;
  };
  const double ratio = growthtest::LeastTimeRatio([&] { return run(false); }, [&] { return run(true); }, kBound);
  EXPECT_LT(ratio, kBound) << kTables << " tables, each looked up as it joins, against early ones looked up after";
}

// The same through a parse: a chain of joins, each ON condition naming the
// table it joins and the one before (t1.a = t0.a), parses in time that grows
// with the number of joins, not with its square.
TEST(ResolveTableName, JoinChainParsesInLinearTime) {
  auto seconds = [](int Joins) {
    WideString sql = u"select * from t0";
    for (int i = 1; i <= Joins; ++i) {
      const WideString n = Utf8ToWide(std::to_string(i)), p = Utf8ToWide(std::to_string(i - 1));
      sql += u" join t" + n + u" on t" + n + u".a = t" + p + u".a";
    }
    TCustomTessaro d(0);
    d.SetSqlText(sql);
    const double start = growthtest::ThreadSeconds();
    EXPECT_EQ(d.Parse(), 0);
    return growthtest::ThreadSeconds() - start;
  };
  // Four times the joins: about four times the time, sixteen when quadratic.
  const double ratio = growthtest::LeastTimeRatio([&] { return seconds(2000); }, [&] { return seconds(8000); }, 10);
  EXPECT_LT(ratio, 10) << "from 2000 joins to 8000";
}

TEST(ResolveTableName, CommonTableExpressionOfTheStatement) {
  TScene s;
  TQueryProbe* q = s.Statement();
  TLzCTE cte(q);
  q->CTE = &cte;
  auto* item = new TCommonTableExpression(q);
  item->NameAttr = s.Name(u"c", 2);
  cte.Items->Add(item);
  TSourceToken* ref = s.Tok(u"C");
  EXPECT_TRUE(q->ResolveTableName(ref, 4, nullptr));
  EXPECT_EQ(ref->DBObjType, 2);
  EXPECT_EQ(ref->GetDeclarationToken(), AttrNameToken(item->NameAttr));
  q->CTE = nullptr;
}

// ---- Columns ----

TEST(LinkColumnToTable, UnqualifiedColumnGoesToTheFirstPlainTable) {
  TScene s;
  TQueryProbe* q = s.Statement();
  TLzTable* t1 = s.Table(q, u"t1");
  s.Table(q, u"t2");
  TSourceToken* a = s.Tok(u"a", 6);
  q->LinkColumnToTable(nullptr, a, nullptr, true);
  EXPECT_EQ(a->Links().LinkTarget, t1->GetTableNameToken());
  EXPECT_EQ(Linked(a), "t1 t2 ");
  EXPECT_EQ(Linked(t1->GetTableNameToken()), "a ");
  EXPECT_EQ(s.Events, "link a;");
}

TEST(LinkColumnToTable, PseudoColumnsAliasesAndConstants) {
  struct TCase {
    const char* Name;
    uint8_t Vendor;
    const char16_t* Column;
    uint8_t Kind;
    bool Linked;
    const char* Events;
  };
  const TCase cases[] = {
      {"MssqlRank", 0, u"RANK", 6, false, ""},
      {"MssqlSystemUser", 0, u"system_user", 6, false, ""},
      {"MssqlStar", 0, u"*", 6, false, ""},
      {"MssqlBracketedRank", 0, u"[ Rank ]", 6, false, ""},
      {"MssqlRankPrefix", 0, u"ran", 6, true, "link ran;"},
      {"OracleRowid", 1, u"rowid", 6, false, ""},
      {"MysqlStar", 2, u"*", 6, true, "link *;"},
      {"OracleRank", 1, u"rank", 6, true, "link rank;"},
      {"FieldAlias", 0, u"a", 8, false, "link a;"},
      {"Constant", 0, u"1", 33, false, ""},
  };
  for (const TCase& c : cases) {
    TScene s;
    TQueryProbe* q = s.Statement(c.Vendor);
    s.Table(q, u"t");
    TSourceToken* col = s.Tok(c.Column, c.Kind);
    q->LinkColumnToTable(nullptr, col, nullptr, true);
    EXPECT_EQ(col->Links().LinkTarget != nullptr, c.Linked) << c.Name;
    EXPECT_EQ(s.Events, c.Events) << c.Name;
    if (WideString(c.Column) == u"*" && c.Vendor != 2) {
      EXPECT_EQ(col->GetOwnerStatement(), q) << c.Name;
    }
  }
}

TEST(LinkColumnToTable, QualifiedByTheAliasOfADerivedTable) {
  // SELECT x.a FROM (SELECT a FROM t) x
  TScene s;
  TQueryProbe* q = s.Statement();
  TQueryProbe* sub = s.Statement(0, 2, q);
  sub->NodeClauseKind = 8;
  TLzTable* t = s.Table(sub, u"t");
  TSourceToken* inner = s.Tok(u"a", 6);
  sub->LinkColumnToTable(nullptr, inner, nullptr, true);
  sub->SelectList.push_back(inner);
  s.Derived(q, sub, u"x");

  TSourceToken* qualifier = s.Tok(u"x");
  ASSERT_TRUE(q->ResolveTableName(qualifier, 22, nullptr));
  EXPECT_EQ(qualifier->DBObjType, 7);
  TSourceToken* a = s.Tok(u"a", 6);
  q->LinkColumnToTable(nullptr, a, qualifier, true);
  EXPECT_EQ(a->Links().LinkTarget, t->GetTableNameToken());

  // Unqualified, the derived table's select list answers too.
  TSourceToken* b = s.Tok(u"a", 6);
  q->LinkColumnToTable(nullptr, b, nullptr, true);
  EXPECT_EQ(b->Links().LinkTarget, t->GetTableNameToken());
}

TEST(LinkColumnToTable, OuterReferencesOnlyFromWhereSubqueries) {
  for (int kind : {4, 8}) {
    TScene s;
    TQueryProbe* q = s.Statement();
    TLzTable* outerTable = s.Table(q, u"o");
    outerTable->GetTableNameToken()->DBObjType = 2;  // not a candidate of the inner search
    TQueryProbe* sub = s.Statement(0, 2, q);
    sub->NodeClauseKind = static_cast<uint8_t>(kind);
    TLzTable* d = new TLzTable(sub);
    d->TableType = 2;  // a table expression: no candidates
    sub->Tables->Add(d);
    TSourceToken* c = s.Tok(u"c", 6);
    sub->LinkColumnToTable(nullptr, c, nullptr, true);
    // The outer table's name token is a candidate only when the outer statement is searched.
    EXPECT_EQ(c->FindLinkedTokens() && c->FindLinkedTokens()->GetCount() > 0, kind == 4) << kind;
  }
}

TEST(LinkColumnToTable, OrderByOfAUnionSearchesBothOperands) {
  // SELECT a FROM t1 UNION SELECT a FROM t2 ORDER BY a
  TScene s;
  TQueryProbe* u = s.Statement();
  TQueryProbe* left = s.Statement(0, 2, u);
  TQueryProbe* right = s.Statement(0, 2, u);
  TLzTable* t1 = s.Table(left, u"t1");
  s.Table(right, u"t2");
  u->Left = left;
  u->Right = right;
  TSourceToken* a = s.Tok(u"a", 6);
  a->ClauseKind = 5;
  u->LinkColumnToTable(nullptr, a, nullptr, true);
  EXPECT_EQ(a->Links().LinkTarget, t1->GetTableNameToken());
}

TEST(LinkColumnToTable, TriggerTablesLinkToTheTriggerTable) {
  // CREATE TRIGGER tr ON orders ... SELECT id FROM inserted
  TScene s;
  TQueryProbe* trigger = s.Statement(0, 41);
  trigger->TriggerTable = s.Tok(u"orders", 1);
  TQueryProbe* q = s.Statement(0, 2, trigger);
  TLzTable* inserted = s.Table(q, u"Inserted");
  TSourceToken* id = s.Tok(u"id", 6);
  q->LinkColumnToTable(nullptr, id, nullptr, true);
  EXPECT_EQ(id->Links().LinkTarget, trigger->TriggerTable);
  q->RegisterTableToken(inserted, inserted->GetTableNameToken(), true);
  EXPECT_EQ(q->TableTokens->GetCount(), 0);
  EXPECT_EQ(s.Events, "link id;");
}

// PL/SQL units as the Oracle dialect's statement classes answer name linking:
// a trigger's table-name token, a subprogram's name, a block's label.
#define PLSQL_UNIT_PROBE(Cls, Trigger, Unit)                                   \
  class Cls : public TCustomSqlStatement {                                     \
    LZ_STATEMENT_CLASS(Cls, TCustomSqlStatement)                               \
    void BuildSqlDesc() override {}                                            \
    bool IsPlsqlTrigger() const override { return Trigger; }                   \
    bool IsPlsqlUnit() const override { return Unit; }                         \
    TSourceToken* GetTriggerTableToken() override { return Answer; }           \
    TSourceToken* PlsqlUnitName() override { return Answer; }                  \
    TSourceToken* Answer = nullptr;                                            \
  };                                                                           \
  LZ_DEFINE_STATEMENT_CLASS(Cls, 0)                                            \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : TCustomSqlStatement(Vendor, AClass) {}
PLSQL_UNIT_PROBE(_TLzPlsql_Trigger, true, false)
PLSQL_UNIT_PROBE(_TLzPlsql_SubProgram, false, true)
PLSQL_UNIT_PROBE(_TLzPlsql_Block, false, true)
#undef PLSQL_UNIT_PROBE

TEST(PlsqlUnits, TriggerRootAndEnclosingUnitAnswerNameLinking) {
  struct Row {
    const char* Name;
    std::vector<const char*> Owners;  // outermost first
    const char* Trigger;              // the trigger table; nil: the root is no trigger
    const char* Unit;                 // the enclosing unit's name; nil: none
  };
  const Row rows[] = {
      {"no owner", {}, nullptr, nullptr},
      {"inside a trigger", {"_TLzPlsql_Trigger"}, "orders", nullptr},
      {"inside a subprogram", {"_TLzPlsql_SubProgram"}, nullptr, "p"},
      {"inside a labelled block", {"_TLzPlsql_Block"}, nullptr, "lbl"},
      {"block in a trigger", {"_TLzPlsql_Trigger", "_TLzPlsql_Block"}, "orders", "lbl"},
      {"nearest unit wins", {"_TLzPlsql_SubProgram", "_TLzPlsql_Block"}, nullptr, "lbl"},
      {"a trigger that is not the root", {"TQueryProbe", "_TLzPlsql_Trigger"}, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    TScene s;
    std::vector<std::unique_ptr<TCustomSqlStatement>> owners;
    TCustomSqlStatement* parent = nullptr;
    for (const std::string kind : row.Owners) {
      TCustomSqlStatement* unit = nullptr;
      auto answer = [&](auto* u, const char16_t* Text) {
        u->Answer = s.Tok(Text);
        unit = u;
      };
      if (kind == "_TLzPlsql_Trigger") answer(new _TLzPlsql_Trigger(1), u"orders");
      else if (kind == "_TLzPlsql_SubProgram") answer(new _TLzPlsql_SubProgram(1), u"p");
      else if (kind == "_TLzPlsql_Block") answer(new _TLzPlsql_Block(1), u"lbl");
      else unit = new TQueryProbe(1);
      unit->Statement = parent;
      owners.emplace_back(unit);
      parent = unit;
    }
    TQueryProbe* q = s.Statement(1, 2, parent);
    TLzNameServices& services = *static_cast<TLzStatementLink*>(q)->NameServices();
    TSourceToken* table = nullptr;
    EXPECT_EQ(services.RootTrigger(&table), row.Trigger != nullptr) << row.Name;
    EXPECT_EQ(table != nullptr ? U8(table->SourceCode) : "nil",
              row.Trigger != nullptr ? row.Trigger : "nil") << row.Name;
    TSourceToken* unit = services.EnclosingUnitName();
    EXPECT_EQ(unit != nullptr ? U8(unit->SourceCode) : "nil", row.Unit != nullptr ? row.Unit : "nil")
        << row.Name;
  }
}

// :new.col inside an Oracle trigger links col to the trigger's table.
TEST(PlsqlUnits, NewRecordColumnLinksToTheTriggerTable) {
  TScene s;
  std::unique_ptr<_TLzPlsql_Trigger> trigger(new _TLzPlsql_Trigger(1));
  trigger->Answer = s.Tok(u"orders", 1);
  TQueryProbe* q = s.Statement(1, 2, trigger.get());
  auto* name = s.Tree.Make<TLz_Attr>();
  name->relname = s.Tok(u":new");
  name->relname->TokenType = ttBindVariable;
  name->attrs = s.Tree.Make<TLz_List>();
  TSourceToken* col = s.Tok(u"col");
  name->attrs->Add(col);
  name->InitNameForm();
  name->Analyze(q, nullptr, 4);
  EXPECT_EQ(name->ColumnToken(), col);
  EXPECT_EQ(col->Links().LinkTarget, trigger->Answer);
}

TEST(LinkColumnToTable, CreateTableColumnsGoToTheNewTable) {
  TScene s;
  TQueryProbe* create = s.Statement(0, 6);
  create->Table = new TLzTable(create);
  create->Table->TableNameAttr = s.Name(u"newt");
  s.Table(create, u"other");
  TSourceToken* col = s.Tok(u"c", 6);
  create->LinkColumnToTable(nullptr, col, nullptr, true);
  EXPECT_EQ(U8(col->Links().LinkTarget->SourceCode), "newt");
}

// ---- Registration ----

TEST(RegisterTableToken, TablesAliasesAndCteReferences) {
  TScene s;
  TQueryProbe* q = s.Statement();
  TLzCTE cte(q);
  q->CTE = &cte;
  auto* item = new TCommonTableExpression(q);
  item->NameAttr = s.Name(u"c", 2);
  AttrNameToken(item->NameAttr)->ClauseKind = 27;
  cte.Items->Add(item);
  q->RegisterTableToken(item->NameAttr, AttrNameToken(item->NameAttr), false);

  TLzTable* t = s.Table(q, u"t", u"x");
  q->RegisterTableToken(t, t->GetTableNameToken(), false);
  q->RegisterTableToken(t, t->AliasToken, false);
  EXPECT_EQ(t->AliasToken->GetDeclarationToken(), t->GetTableNameToken());
  EXPECT_EQ(t->GetTableNameToken()->GetDeclarationToken(), t->AliasToken);

  TLzTable* fromCte = s.Table(q, u"C");
  TSourceToken* ref = fromCte->GetTableNameToken();
  q->RegisterTableToken(fromCte, ref, false);
  EXPECT_EQ(ref->DBObjType, 2);
  EXPECT_EQ(ref->Links().LinkTarget, AttrNameToken(item->NameAttr));

  // A name that is no table operand joins only with Flag.
  TLz_Attr* other = s.Name(u"v");
  q->RegisterTableToken(other, AttrNameToken(other), false);

  std::string tokens;
  for (TSourceToken* token : q->TableTokens->Items) tokens += U8(token->SourceCode) + " ";
  EXPECT_EQ(tokens, "c t ");
  EXPECT_EQ(s.Events, "table c;table t;table x;table C;table v;");
  q->CTE = nullptr;
}

TEST(ObjectTokens, GoToTheRootStatement) {
  TScene s;
  TQueryProbe* root = s.Statement();
  TQueryProbe* child = s.Statement(0, 2, root);
  child->AddIndexToken(nullptr, s.Tok(u"i"), 42);
  child->AddFunctionToken(nullptr, s.Tok(u"f"), 4);
  child->AddViewToken(nullptr, s.Tok(u"v"));
  EXPECT_EQ(root->EditExtras().IndexTokens->GetCount(), 1);
  EXPECT_EQ(root->FunctionTokens->GetCount(), 1);
  EXPECT_EQ(root->EditExtras().ViewTokens->GetCount(), 1);
  EXPECT_EQ(child->EditExtras().IndexTokens->GetCount(), 0);
  EXPECT_EQ(s.Events, "");
}

// ---- Word lists ----

TEST(WordLists, SearchAndHintPrefixes) {
  struct TCase {
    const char16_t* Text;
    bool MssqlPseudo;
    bool Hint;
  };
  const TCase cases[] = {{u"[rank]", true, false}, {u"KEY", true, false},   {u"rowid", false, false},
                         {u"nolock", false, true}, {u"INDEXES", false, true}, {u"idx", false, false},
                         {u"", false, false}};
  for (const TCase& c : cases) {
    EXPECT_EQ(SearchColumnWordList(0, 3, c.Text, MssqlPseudoColumns()) == 0, c.MssqlPseudo)
        << U8(c.Text);
    EXPECT_EQ(IsTableHintText(c.Text), c.Hint) << U8(c.Text);
  }
  EXPECT_EQ(SearchTableWordList(0, -1, u"deleted", MssqlTriggerTables()), -1);
  EXPECT_EQ(SearchTableWordList(0, 1, u"DELETED", MssqlTriggerTables()), 0);
}

}  // namespace
