/*
 * Tests TLz_Attr, a dotted name node: how its plain text, pretty text, XML and walk come out for
 * each name form, how role tokens and lazily made placeholders are stored, and how Analyze links a
 * name through statement services. Each case builds a node over the solid tokens of a TTree with
 * Name, sets dots and forms by hand, then reads texts directly or calls Analyze. Analyze reports
 * through a recording FakeStatement whose hooks append lines to a shared static Log. Because Log,
 * Tables, VendorCode and the trigger and unit state are static, the Linking fixture reinstalls
 * them before each test and table-driven tests reinstall them per row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "nodes/nameparts.h"
#include "nodetestutil.h"

using nodetest::Fake;

namespace attr_test {

using nodetest::TTree;
using nodetest::U8;
using nodetest::Walk;

// A name over the solid tokens of Sql: relname at Rel, the name separator at
// Sep (-1: none), the parts at Parts, each later part with the dot before it
// as its separator. Form: the grammar's name form (-1: set by linking).
TLz_Attr* Name(TTree& t, int Rel, int Sep, std::vector<int> Parts, int Form = -1) {
  auto* attr = t.Make<TLz_Attr>();
  // A negative index leaves the role null rather than pointing at a token.
  attr->relname = Rel >= 0 ? t.T(Rel) : nullptr;
  attr->NameSeparator = Sep >= 0 ? t.T(Sep) : nullptr;
  // An empty Parts leaves attrs null instead of an empty list; Readings tests both shapes
  // separately.
  if (!Parts.empty()) {
    attr->attrs = t.Make<TLz_List>();
    for (size_t i = 0; i < Parts.size(); ++i) {
      TSourceToken* part = t.T(Parts[i]);
      // The token just before a part is taken as its dot, e.g. Parts {2, 4} over "a . b . c" gives
      // part 4 the separator T(3); the first part gets none because the name separator covers it.
      if (i > 0) part->EditLayout().SeparatorToken = t.T(Parts[i] - 1);
      attr->attrs->Add(part);
    }
  }
  attr->NameForm = Form;
  return attr;
}

// ---------------------------------------------------------------------------
// Texts, XML and walk
// ---------------------------------------------------------------------------

TEST(AttrText, FormLayoutsBeforeLinking) {
  struct Row {
    const char16_t* Sql;
    int Form;
    const char* Text;
  };
  // Each row pairs a form with its SQL and the text every form must print before any linking.
  const Row rows[] = {
      {u"a", 1, "a"},         {u"a . b . c", 0, "a.b.c"}, {u"a . b", -1, "a.b"},
      {u". t", 2, ".t"},      {u". s . t", 3, ".s.t"},    {u". . t", 4, "..t"},
      {u"d . . t", 5, "d..t"}, {u"d . . t", 7, "d..t"},   {u"s . . . t", 6, "s...t"},
      {u"s . d . . t", 8, "s.d..t"},
  };
  for (const Row& row : rows) {
    TTree t(row.Sql);
    TLz_Attr* a = t.Make<TLz_Attr>();
    a->NameForm = row.Form;
    // Each form places relname, parts and Dot1..Dot3 on fixed token positions; e.g. form 5 over "d
    // . . t" puts relname d at 0, Dot1 at 1, Dot2 at 2 and part t at 3, and form 8 adds
    // FormDatabaseToken between Dot1 and Dot2.
    switch (row.Form) {
      case 1: a->relname = t.T(0); break;
      // Form 0 gets two parts and form -1 one, both after separator token 1.
      case 0: case -1: a = Name(t, 0, 1, row.Form == 0 ? std::vector<int>{2, 4} : std::vector<int>{2}, row.Form); break;
      case 2: a->EditRare().Dot1 = t.T(0); a->relname = t.T(1); break;
      case 3: a = Name(t, 1, -1, {3}, 3); a->EditRare().Dot1 = t.T(0); a->EditRare().Dot2 = t.T(2); break;
      case 4: a = Name(t, -1, -1, {2}, 4); a->EditRare().Dot1 = t.T(0); a->EditRare().Dot2 = t.T(1); break;
      case 5: case 7: a = Name(t, 0, -1, {3}, row.Form); a->EditRare().Dot1 = t.T(1); a->EditRare().Dot2 = t.T(2); break;
      case 6: a = Name(t, 0, -1, {4}, 6); a->EditRare().Dot1 = t.T(1); a->EditRare().Dot2 = t.T(2); a->EditRare().Dot3 = t.T(3); break;
      case 8:
        a = Name(t, 0, -1, {5}, 8);
        a->EditRare().Dot1 = t.T(1); a->EditRare().FormDatabaseToken = t.T(2); a->EditRare().Dot2 = t.T(3); a->EditRare().Dot3 = t.T(4);
        break;
    }
    EXPECT_EQ(U8(a->GetAsText()), row.Text) << row.Form;
    EXPECT_EQ(U8(a->GetAsPrettyText()), row.Text) << row.Form;
    std::string walked;
    // Every token in these rows is one character, so the expected walk is the text with one space
    // between characters, e.g. "d..t" walks as "d . . t".
    for (char c : std::string(row.Text)) {
      if (!walked.empty()) walked += ' ';
      walked += c;
    }
    EXPECT_EQ(Walk(a), walked) << row.Form;
    EXPECT_TRUE(nodetest::WellFormedXml(a->GetAsXml())) << row.Form;
  }
}

TEST(AttrText, OverrideLinkSuffixAndXml) {
  TTree t(u"a . b @ lnk x");
  TLz_Attr* a = Name(t, 0, 1, {2}, 0);
  a->EditRare().DbLinkMarker = t.T(3);
  a->EditRare().DbLink = t.Leaf(t.T(4));
  a->SetSuffixToken(t.T(5));
  // The suffix token follows the link with a space, while the dots between name parts print
  // without spaces.
  EXPECT_EQ(a->GetAsText(), u"a.b@lnk x");
  EXPECT_EQ(a->GetAsPrettyText(), u"a.b@lnk x");
  EXPECT_EQ(a->GetDblink(), u"lnk");
  // The walk visits the name tokens and the suffix before the link marker and link, an order
  // unlike the text's.
  EXPECT_EQ(Walk(a), "a . b x @ lnk");
  EXPECT_EQ(U8(a->GetAsXml()),
            "<attr>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">a</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">.</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">b</sourcetoken>\r\n"
            "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">@</sourcetoken>\r\n"
            "<const>\r\n<sourcetoken toketype=\"\" dbobjtype=\"unknown\">lnk</sourcetoken>\r\n</const>\r\n"
            "</attr>");
  // SetAsText overrides only the plain text; the pretty text is still built from the tokens.
  a->SetAsText(u"other");
  EXPECT_EQ(a->GetAsText(), u"other");
  EXPECT_EQ(a->GetAsPrettyText(), u"a.b@lnk x");
}

TEST(AttrText, Readings) {
  TTree t(u"s . t . c");
  TLz_Attr* a = Name(t, 0, 1, {2, 4});
  EXPECT_EQ(a->GetLastName(), u"c");
  EXPECT_EQ(a->GetFirstName(), u"s");
  EXPECT_EQ(a->GetPrefix(), u"s.t");
  // The name token is the last part, and it records this node as its owner.
  EXPECT_EQ(a->GetNameToken(), t.T(4));
  EXPECT_EQ(t.T(4)->GetOwnerNode(), a);
  EXPECT_FALSE(a->IsField());
  // IsField follows the name token's DBObjType: setting it to 6 turns the answer true.
  t.T(4)->DBObjType = 6;
  EXPECT_TRUE(a->IsField());
  EXPECT_FALSE(a->IsTable());
  // Relname, separator and parts give form 0; a lone relname gives form 1 below.
  a->InitNameForm();
  EXPECT_EQ(a->NameForm, 0);

  TTree u(u"x");
  TLz_Attr* single = Name(u, 0, -1, {});
  single->InitNameForm();
  EXPECT_EQ(single->NameForm, 1);
  // A single name has no prefix, so the answer is empty rather than the name itself.
  EXPECT_EQ(single->GetPrefix(), u"");
  // Missing parts answer empty.
  TLz_Attr* empty = u.Make<TLz_Attr>();
  EXPECT_EQ(empty->GetNameToken(), nullptr);
  EXPECT_EQ(empty->GetLastName(), u"");
  EXPECT_EQ(empty->GetFirstName(), u"");
  EXPECT_EQ(empty->GetDblink(), u"");
  // An empty parts list still yields no name token, same as a null list.
  empty->attrs = u.Make<TLz_List>();
  EXPECT_EQ(empty->GetNameToken(), nullptr);
}

// With isfuncname set, the walk gives the last name token type 11 and leaves relname alone when
// there are parts; a lone relname is the one marked.
TEST(AttrText, WalkMarksFunctionNames) {
  TTree t(u"a . b");
  TLz_Attr* qualified = Name(t, 0, 1, {2}, 0);
  qualified->isfuncname = 1;
  Walk(qualified);
  EXPECT_EQ(t.T(2)->DBObjType, 11);
  EXPECT_EQ(t.T(0)->DBObjType, 0);
  TTree u(u"f");
  TLz_Attr* single = Name(u, 0, -1, {}, 0);
  single->isfuncname = 1;
  Walk(single);
  EXPECT_EQ(u.T(0)->DBObjType, 11);
}

TEST(AttrText, PlaceholdersAreOwnedTypedAndEmpty) {
  TLz_Attr a;
  // A fresh node starts unlinked: LinkState -2, Usage -1, NameForm -1.
  EXPECT_EQ(a.LinkState, -2);
  EXPECT_EQ(a.Usage, -1);
  EXPECT_EQ(a.NameForm, -1);
  // None is made before it is read; each is made once.
  for (auto which : {TLz_Attr::phSchema, TLz_Attr::phDatabase, TLz_Attr::phServer})
    EXPECT_EQ(a.PlaceholderIfMade(which), nullptr);
  // Each accessor makes its placeholder on first call, owned by the node, with the type listed
  // beside it and empty text.
  const std::pair<TSourceToken*, int> placeholders[] = {
      {a.SchemaPlaceholder(), 18}, {a.DatabasePlaceholder(), 19}, {a.ServerPlaceholder(), 20}};
  for (auto [token, type] : placeholders) {
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->Owner(), &a);
    EXPECT_EQ(token->DBObjType, type);
    EXPECT_EQ(token->SourceCode, u"");
  }
  // Later reads, through either PlaceholderIfMade or the accessor, return the same pointer.
  EXPECT_EQ(a.PlaceholderIfMade(TLz_Attr::phSchema), placeholders[0].first);
  EXPECT_EQ(a.DatabasePlaceholder(), placeholders[1].first);
  EXPECT_EQ(a.ServerPlaceholder(), placeholders[2].first);
}

// A role's token reads back whichever token it is: relname, any part, a
// placeholder, or a token outside the name; each role keeps its own, and
// setting nil clears only that role.
TEST(AttrText, RoleTokensReadBack) {
  // Six parts plus x, which at token 13 lies outside the name.
  TTree t(u"r . p1 . p2 . p3 . p4 . p5 . p6 x");
  TLz_Attr* a = Name(t, 0, 1, {2, 4, 6, 8, 10, 12});
  // The candidates cover relname, the first, fifth and last parts, an outside token, two
  // placeholders and null.
  TSourceToken* const candidates[] = {t.T(0), t.T(2), t.T(10), t.T(12), t.T(13),
                                      a->SchemaPlaceholder(), a->ServerPlaceholder(), nullptr};
  // All 64 pairs of object and column are tried, so no role may alias another whatever tokens they
  // hold.
  for (TSourceToken* object : candidates)
    for (TSourceToken* column : candidates) {
      a->SetObjectToken(object);
      a->SetColumnToken(column);
      a->SetOtherToken(t.T(13));
      a->SetSchemaToken(a->SchemaPlaceholder());
      EXPECT_EQ(a->ObjectToken(), object);
      EXPECT_EQ(a->ColumnToken(), column);
      EXPECT_EQ(a->OtherToken(), t.T(13));
      EXPECT_EQ(a->SchemaToken(), a->SchemaPlaceholder());
      // Clearing the other role must leave the object role as set.
      a->SetOtherToken(nullptr);
      EXPECT_EQ(a->OtherToken(), nullptr);
      EXPECT_EQ(a->ObjectToken(), object);
    }
  TLz_Attr b;
  EXPECT_EQ(b.ObjectToken(), nullptr);
  EXPECT_EQ(b.ColumnToken(), nullptr);
  // Reading role tokens on a fresh node does not allocate the rare fields.
  EXPECT_FALSE(b.RareFields.Made());
}

// ---------------------------------------------------------------------------
// Linking
// ---------------------------------------------------------------------------

// Statement services that record each call; the statement is a stand-in.
struct FakeStatement {
  // Each hook appends one line, "what text", with "nil" for a null token.
  static inline std::vector<std::string> Log;
  static inline std::set<std::u16string> Tables;  // names ResolveTableName accepts
  static inline uint8_t VendorCode = 0;
  static inline TSourceToken* TriggerTable = nullptr;
  static inline bool InTrigger = false;
  static inline TSourceToken* Unit = nullptr;

  static std::string N(TSourceToken* t) { return t == nullptr ? "nil" : U8(t->SourceCode); }
  static void Add(const std::string& What, TSourceToken* t) { Log.push_back(What + " " + N(t)); }

  // Clears every static and the Fake hooks, so no row sees tables, vendor or trigger state from an
  // earlier one.
  static void Install() {
    Log.clear();
    Tables.clear();
    VendorCode = 0;
    TriggerTable = nullptr;
    InTrigger = false;
    Unit = nullptr;
    Fake.Reset();
    Fake.OnVendor = []() { return VendorCode; };
    Fake.OnResolveTableName = [](TSourceToken* t, uint8_t, TLz_Node*) {
      Add("resolve", t);
      // Resolution succeeds only for names put into Tables beforehand.
      return Tables.count(t->SourceCode) > 0;
    };
    Fake.OnRegisterTableToken = [](TLz_Node*, TSourceToken* t, int f) {
      Add("register", t);
      // The register line carries the int flag passed with the table token, e.g. "register t 0".
      Log.back() += " " + std::to_string(f);
    };
    Fake.OnLinkColumnToTable = [](TLz_Node*, TSourceToken* c,
                                     TSourceToken* t, int f) {
      Log.push_back("link " + N(c) + " -> " + N(t) + " " + std::to_string(f));
    };
    Fake.OnAddServerToken = [](TLz_Node*, TSourceToken* t, uint8_t) {
      Add("server", t);
    };
    Fake.OnAddDatabaseToken = [](TLz_Node*, TSourceToken* t, uint8_t) {
      Add("database", t);
    };
    Fake.OnAddSchemaToken = [](TLz_Node*, TSourceToken* t, uint8_t) {
      Add("schema", t);
    };
    Fake.OnAddFunctionToken = [](TLz_Node*, TSourceToken* t, uint8_t) {
      Add("function", t);
    };
    Fake.OnAddTriggerToken = [](TLz_Node*, TSourceToken* t, uint8_t) {
      Add("trigger", t);
    };
    Fake.OnAddViewToken = [](TLz_Node*, TSourceToken* t) { Add("view", t); };
    Fake.OnAddSequenceToken = [](TLz_Node*, TSourceToken* t) {
      Add("sequence", t);
    };
    // The trigger table is written through the out pointer even when InTrigger is false.
    Fake.OnRootTrigger = [](TSourceToken** table) {
      *table = TriggerTable;
      return InTrigger;
    };
    Fake.OnEnclosingUnitName = []() { return Unit; };
  }
};

struct Linking : ::testing::Test {
  void SetUp() override { FakeStatement::Install(); }
  void TearDown() override { Fake.Reset(); }
  TLzStatementLink* Stmt() { return &Fake; }
  // Bound to the static log, so it sees entries from every hook.
  std::vector<std::string>& Log = FakeStatement::Log;
};

TEST_F(Linking, SqlServerFormsFillOmittedPartsWithPlaceholders) {
  // FROM db..t: database db, the empty schema placeholder, table t.
  TTree t(u"db . . t");
  TLz_Attr* a = Name(t, 0, -1, {3}, 5);
  a->EditRare().Dot1 = t.T(1);
  a->EditRare().Dot2 = t.T(2);
  // Analyzed with clause kind 8, which here gives Usage 2 and copies the kind to the object token.
  a->Analyze(Stmt(), nullptr, 8);
  // The schema line is "schema " with nothing after the space because the placeholder's text is
  // empty.
  EXPECT_EQ(Log, (std::vector<std::string>{"database db", "schema ", "register t 0"}));
  EXPECT_EQ(t.T(0)->DBObjType, 19);
  EXPECT_EQ(a->SchemaToken(), a->SchemaPlaceholder());
  EXPECT_EQ(t.T(3)->DBObjType, 1);
  EXPECT_EQ(t.T(3)->ClauseKind, 8);
  EXPECT_EQ(a->Usage, 2);
  EXPECT_EQ(a->GetAsText(), u"db..t");

  // .s.t linked as a table: giving the database placeholder a text shows in
  // the plain text, not in the pretty text.
  TTree u(u". s . t");
  TLz_Attr* b = Name(u, 1, -1, {3}, 3);
  b->EditRare().Dot1 = u.T(0);
  b->EditRare().Dot2 = u.T(2);
  b->Analyze(Stmt(), nullptr, 8);
  EXPECT_EQ(b->GetAsText(), u".s.t");
  // Once the database placeholder has text, the plain text prints it, while the pretty text stays
  // as written.
  b->DatabasePlaceholder()->SourceCode = u"d";
  EXPECT_EQ(b->GetAsText(), u"d.s.t");
  EXPECT_EQ(b->GetAsPrettyText(), u".s.t");
}

TEST_F(Linking, ObjectReadingsOfEveryForm) {
  struct Row {
    const char16_t* Sql;
    int Form;
    std::vector<int> Dots;   // Dot1, Dot2, Dot3 (-1: none)
    int Rel;                 // -1: none
    int FormDatabase;        // -1: none
    std::vector<int> Parts;  // solid token indexes of the parts
    const char* Roles;       // server/database/schema/object ("_" a placeholder)
  };
  const Row rows[] = {
      {u"a . b", 0, {}, 0, -1, {2}, "//a/b"},
      {u"d . s . t", 0, {}, 0, -1, {2, 4}, "/d/s/t"},
      {u"v . d . s . t", 0, {}, 0, -1, {2, 4, 6}, "v/d/s/t"},
      {u". s . t", 3, {0, 2}, 1, -1, {3}, "/_/s/t"},
      {u". d . s . t", 3, {0, 2}, 1, -1, {3, 5}, "_/d/s/t"},
      {u". . t", 4, {0, 1}, -1, -1, {2}, "/_/_/t"},
      {u". . s . t", 4, {0, 1}, -1, -1, {2, 4}, "_/_/s/t"},
      {u"d . . t", 5, {1, 2}, 0, -1, {3}, "/d/_/t"},
      {u"v . . s . t", 7, {1, 2}, 0, -1, {3, 5}, "v/_/s/t"},
      {u"v . . . t", 6, {1, 2, 3}, 0, -1, {4}, "v/_/_/t"},
      {u"v . d . . t", 8, {1, 3, 4}, 0, 2, {5}, "v/d/_/t"},
  };
  for (const Row& row : rows) {
    FakeStatement::Install();
    TTree t(row.Sql);
    // Only form 0 uses a name separator, at token 1; the other forms rely on the dot fields.
    TLz_Attr* a = Name(t, row.Rel, row.Form == 0 ? 1 : -1, row.Parts, row.Form);
    TSourceToken** dots[] = {&a->EditRare().Dot1, &a->EditRare().Dot2, &a->EditRare().Dot3};
    for (size_t i = 0; i < row.Dots.size(); ++i) *dots[i] = t.T(row.Dots[i]);
    if (row.FormDatabase >= 0) a->EditRare().FormDatabaseToken = t.T(row.FormDatabase);
    // Captured before Analyze so the printed text after linking can be compared to what was
    // written.
    const WideString written = a->GetAsText();
    a->Analyze(Stmt(), nullptr, 8);
    auto role = [&](TSourceToken* token) -> std::string {
      if (token == nullptr) return "";
      // A token owned by the node is one of its placeholders and shows as "_"; e.g. ". s . t" in
      // form 3 reads "/_/s/t": no server, database placeholder, schema s, object t.
      if (token->Owner() == a) return "_";
      return U8(token->SourceCode);
    };
    std::string roles = role(a->Rare().ServerToken) + "/" + role(a->Rare().DatabaseToken) + "/" +
                        role(a->SchemaToken()) + "/" + role(a->ObjectToken());
    EXPECT_EQ(roles, row.Roles) << U8(row.Sql);
    // Every form listed here links as an object, ending with LinkState 0 and an object token typed
    // 1.
    EXPECT_EQ(a->LinkState, 0) << U8(row.Sql);
    // Linked, the name is printed from its roles, and reads as written.
    EXPECT_EQ(a->GetAsText(), written) << U8(row.Sql);
    EXPECT_EQ(a->ObjectToken()->DBObjType, 1) << U8(row.Sql);
  }
}

TEST_F(Linking, ColumnReadingsOfTheFormsThatOmitParts) {
  struct Row {
    const char16_t* Sql;
    int Form;
    std::vector<int> Dots;
    int Rel;
    std::vector<int> Parts;
    // Only names in this list resolve, which decides between readings, e.g. ". . t . c" with and
    // without t.
    std::vector<std::u16string> Tables;  // names the statement resolves
    const char* Roles;  // server/database/schema/table/column/member, "_" a placeholder
    const char* Asked;  // the names the statement was asked about, in order
  };
  const Row rows[] = {
      {u". t . c", 3, {0, 2}, 1, {3}, {}, "//_/t/c/", "t"},
      {u". s . t . c", 3, {0, 2}, 1, {3, 5}, {u"t"}, "/_/s/t/c/", "t"},
      {u". t . c . m", 3, {0, 2}, 1, {3, 5}, {}, "//_/t/c/m", "c"},
      {u". . t . c", 4, {0, 1}, -1, {2, 4}, {u"t"}, "/_/_/t/c/", "t"},
      {u". . t . c", 4, {0, 1}, -1, {2, 4}, {}, "////c/", "t"},
      {u"d . . t . c . m", 5, {1, 2}, 0, {3, 5, 7}, {}, "/d/_/t/c/m", "t c"},
      {u"v . . s . t . c", 7, {1, 2}, 0, {3, 5, 7}, {u"t"}, "v/_/s/t/c/", "s t"},
      {u"v . . . t . c", 6, {1, 2, 3}, 0, {4, 6}, {}, "v/_/_/t/c/", "t"},
  };
  for (const Row& row : rows) {
    FakeStatement::Install();
    for (const auto& name : row.Tables) FakeStatement::Tables.insert(name);
    TTree t(row.Sql);
    TLz_Attr* a = Name(t, row.Rel, -1, row.Parts, row.Form);
    TSourceToken** dots[] = {&a->EditRare().Dot1, &a->EditRare().Dot2, &a->EditRare().Dot3};
    for (size_t i = 0; i < row.Dots.size(); ++i) *dots[i] = t.T(row.Dots[i]);
    // Clause kind 4 requests the column reading, unlike kind 8 in the object test.
    a->Analyze(Stmt(), nullptr, 4);
    auto role = [&](TSourceToken* token) -> std::string {
      if (token == nullptr) return "";
      if (token->Owner() == a) return "_";
      return U8(token->SourceCode);
    };
    std::string roles = role(a->Rare().ServerToken) + "/" + role(a->Rare().DatabaseToken) + "/" +
                        role(a->SchemaToken()) + "/" + role(a->ObjectToken()) + "/" +
                        role(a->ColumnToken()) + "/" + role(a->Rare().PropertyToken);
    std::string asked;
    for (const std::string& line : Log)
      if (line.rfind("resolve ", 0) == 0) asked += (asked.empty() ? "" : " ") + line.substr(8);
    EXPECT_EQ(asked, row.Asked) << U8(row.Sql);
    // With t unresolved, ". . t . c" finds no reading: LinkState -1 and no column role.
    if (std::string(row.Roles) == "////c/") {
      // No reading: nothing linked, the text as written.
      EXPECT_EQ(a->LinkState, -1) << U8(row.Sql);
      EXPECT_EQ(a->ColumnToken(), nullptr);
      continue;
    }
    EXPECT_EQ(roles, row.Roles) << U8(row.Sql);
  }
}

TEST_F(Linking, SingleTableNamesByVendorAndTokenType) {
  struct Row {
    const char* Name;
    uint8_t Vendor;
    uint8_t Kind;
    uint8_t TokenType;
    const char16_t* Sql;
    int ObjType;
  };
  const Row rows[] = {
      {"table variable", 0, 15, 17, u"@t", 5},
      {"temporary table", 0, 8, ttIdentifier, u"#tmp", 3},
      {"plain table", 0, 8, ttIdentifier, u"t", 1},
      {"temp name in Oracle", 1, 8, ttIdentifier, u"#tmp", 1},
      {"view name", 1, 43, ttIdentifier, u"v", 14},
      {"index name", 1, 42, ttIdentifier, u"i", 15},
  };
  for (const Row& row : rows) {
    TTree t(row.Sql);
    // Vendor is set without Install, so it carries to later rows; each row sets its own.
    FakeStatement::VendorCode = row.Vendor;
    TLz_Attr* a = Name(t, 0, -1, {});
    // The token type is set after Name so Analyze sees it; e.g. type 17 in kind 15 gives object
    // type 5.
    t.T(0)->TokenType = row.TokenType;
    a->Analyze(Stmt(), nullptr, row.Kind);
    // "#tmp" gets type 3 under vendor 0 but 1 under vendor 1, so the prefix matters only for
    // vendor 0.
    EXPECT_EQ(t.T(0)->DBObjType, row.ObjType) << row.Name;
    EXPECT_EQ(a->ObjectToken(), t.T(0)) << row.Name;
  }
}

TEST_F(Linking, ColumnReadings) {
  struct Row {
    const char* Name;
    uint8_t Vendor;
    const char16_t* Sql;  // name tokens: relname, separator, part, (separator, part)...
    std::vector<std::u16string> Tables;
    std::vector<std::string> Log;
    // DBObjType of relname and each part (a table's type is the statement's to set)
    std::vector<int> ObjTypes;
  };
  const Row rows[] = {
      {"alias.column", 0, u"a . b", {u"a"},
       {"resolve a", "register a 0", "link b -> a 0"}, {0, 6}},
      {"schema.table.column", 0, u"x . y . z", {},
       {"resolve y", "resolve x", "schema x", "register y 0", "link z -> y 0"}, {18, 0, 6}},
      {"table.column.member", 0, u"t . c . m", {u"t"},
       {"resolve c", "resolve t", "register t 0", "link c -> t 0"}, {0, 6, 27}},
      {"sequence value", 1, u"SEQ . NextVal", {},
       {"resolve SEQ", "sequence SEQ"}, {21, 22}},
      {"column with property", 0, u"c . p", {},
       {"resolve c", "link c -> nil 0"}, {6, 27}},
      {"four parts, table third", 0, u"s . d . o . t . c", {u"t"},
       {"resolve t", "server s", "database d", "schema o", "register t 0", "link c -> t 0"},
       {20, 19, 18, 0, 6}},
  };
  for (const Row& row : rows) {
    FakeStatement::Install();
    FakeStatement::VendorCode = row.Vendor;
    for (const auto& name : row.Tables) FakeStatement::Tables.insert(name);
    TTree t(row.Sql);
    std::vector<int> parts;
    // Parts sit at even indexes 2, 4, ... until the token runs out, with relname at 0 and
    // separators odd; "x . y . z" gives parts {2, 4}.
    for (int i = 2; t.T(i) != nullptr; i += 2) parts.push_back(i);
    TLz_Attr* a = Name(t, 0, 1, parts);
    a->Analyze(Stmt(), nullptr, 4);
    EXPECT_EQ(Log, row.Log) << row.Name;
    for (size_t i = 0; i < row.ObjTypes.size(); ++i)
      EXPECT_EQ(t.T(static_cast<int>(2 * i))->DBObjType, row.ObjTypes[i]) << row.Name << " " << i;
    // Every row, whichever reading it took, ends with Usage 1 and LinkState 0.
    EXPECT_EQ(a->Usage, 1) << row.Name;
    EXPECT_EQ(a->LinkState, 0) << row.Name;
  }
}

TEST_F(Linking, OracleTriggerRecordsAndUnitParameters) {
  FakeStatement::VendorCode = 1;
  TTree t(u"new . col tab P");
  // The text is replaced after tokenizing, giving relname ":new" on a single token.
  t.T(0)->SourceCode = u":new";
  FakeStatement::InTrigger = true;
  FakeStatement::TriggerTable = t.T(3);
  TLz_Attr* pseudo = Name(t, 0, 1, {2});
  t.T(0)->TokenType = 16;
  pseudo->Analyze(Stmt(), nullptr, 4);
  // Inside a trigger, col links to the trigger's table token with flag 1.
  EXPECT_EQ(Log.back(), "link col -> tab 1");

  // Outside a trigger: the pseudo-record is the column, col its property.
  FakeStatement::Install();
  FakeStatement::VendorCode = 1;
  TTree u(u"NEW . col");
  u.T(0)->SourceCode = u":NEW";
  TLz_Attr* outside = Name(u, 0, 1, {2});
  u.T(0)->TokenType = 16;
  outside->Analyze(Stmt(), nullptr, 4);
  // Outside a trigger the same shape reads the record as the column and col as its property.
  EXPECT_EQ(outside->ColumnToken(), u.T(0));
  EXPECT_EQ(outside->Rare().PropertyToken, u.T(2));

  // p.x inside procedure P: function and procedure parameter, nothing recorded.
  FakeStatement::Install();
  FakeStatement::VendorCode = 1;
  TTree w(u"p . x P");
  // The enclosing unit's name is token 3, "P", outside the attribute.
  FakeStatement::Unit = w.T(3);
  TLz_Attr* param = Name(w, 0, 1, {2});
  param->Analyze(Stmt(), nullptr, 4);
  EXPECT_EQ(w.T(0)->DBObjType, 11);
  EXPECT_EQ(w.T(2)->DBObjType, 24);
  // Only the resolve of p is logged: the parameter reading registers and links nothing.
  EXPECT_EQ(Log, (std::vector<std::string>{"resolve p"}));
}

TEST_F(Linking, Db2MemberReferences) {
  FakeStatement::VendorCode = 5;
  struct Row {
    uint8_t Kind;
    const char* Column;    // token in the column role
    const char* Schema;
    const char* Method;
    const char* Property;
  };
  const Row rows[] = {
      {0, "", "c", "", ""},    // the column reading itself: schema c, function m
      {65, "c", "", "", "m"},  // always a column: c the column, m a property
      {8, "", "", "m", ""},    // object position: m the method, c no role
  };
  for (const Row& row : rows) {
    TTree t(u"c _ m");
    // The separator's text becomes "..", so the two parts print as "c..m".
    t.T(1)->SourceCode = u"..";
    TLz_Attr* a = Name(t, 0, 1, {2});
    // The last part is typed 11 before linking, which changes how each clause kind reads it.
    t.T(2)->DBObjType = 11;
    if (row.Kind == 0) {
      // Analyze reads a function name as an object; the column reading is
      // reached directly.
      a->LastStatement = Stmt();
      a->ClauseKind = 4;
      a->InitNameForm();
      a->LinkAsColumn();
    } else {
      a->Analyze(Stmt(), nullptr, row.Kind);
    }
    auto name = [](TSourceToken* token) { return token ? U8(token->SourceCode) : ""; };
    EXPECT_EQ(name(a->ColumnToken()), row.Column) << int(row.Kind);
    EXPECT_EQ(name(a->SchemaToken()), row.Schema) << int(row.Kind);
    EXPECT_EQ(name(a->Rare().MethodToken), row.Method) << int(row.Kind);
    EXPECT_EQ(name(a->Rare().PropertyToken), row.Property) << int(row.Kind);
    // Whatever the reading, the plain text keeps the name as written.
    EXPECT_EQ(a->GetAsText(), u"c..m") << int(row.Kind);
  }
}

TEST_F(Linking, NamesWithoutAReadingKeepTheirText) {
  TTree t(u"a . b . c . d . e . f . g");
  TLz_Attr* seven = Name(t, 0, 1, {2, 4, 6, 8, 10, 12});
  // Seven names exceed every reading, so nothing links and the text stays as written.
  seven->Analyze(Stmt(), nullptr, 4);
  EXPECT_EQ(seven->LinkState, -1);
  EXPECT_EQ(seven->GetAsText(), u"a.b.c.d.e.f.g");
  TTree u(u". t");
  TLz_Attr* dotted = Name(u, 1, -1, {}, 2);
  dotted->EditRare().Dot1 = u.T(0);
  // Form 2 ".t" also has no reading; nothing is asked of the statement, so the log stays empty.
  dotted->Analyze(Stmt(), nullptr, 4);
  EXPECT_EQ(dotted->LinkState, -1);
  EXPECT_EQ(dotted->GetAsText(), u".t");
  EXPECT_TRUE(Log.empty());
  // A single name already typed as a function, in a column-only position.
  TTree w(u"f");
  TLz_Attr* function = Name(w, 0, -1, {});
  w.T(0)->DBObjType = 11;
  // Kind 65 with a name already typed 11 puts the token in the other role, with Usage 1.
  function->Analyze(Stmt(), nullptr, 65);
  EXPECT_EQ(function->OtherToken(), w.T(0));
  EXPECT_EQ(function->Usage, 1);
}

}  // namespace attr_test
