// The type-library description against the library's published contents.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "com/typelib.h"

namespace typelib_test {

// Sums the members each listed interface declares itself, not counting any parent's; an empty span
// gives 0.
size_t MemberCount(std::span<const TlbInterface* const> list) {
  size_t n = 0;
  for (const TlbInterface* i : list) n += i->members.size();
  return n;
}

// Pins the library's identity (name, version 0.9, locale 1033) and the size of each declaration
// group. Enum values are totalled from each enum's count, 434 over 50 enums. withSource adds the
// bool result, 0 or 1, per coclass, so it counts the 46 of 57 coclasses that name a source
// interface; HelpStrings expects the same 46.
TEST(TypeLibrary, IdentityAndDeclarationCounts) {
  const TlbLibrary& lib = TessaroTypeLibrary();
  EXPECT_STREQ(lib.name, "tessaro_ao");
  EXPECT_EQ(lib.major, 0);
  EXPECT_EQ(lib.minor, 9);
  EXPECT_EQ(lib.lcid, 1033u);
  EXPECT_EQ(lib.enums.size(), 50u);
  size_t values = 0;
  for (const TlbEnum& e : lib.enums) values += e.count;
  EXPECT_EQ(values, 434u);
  EXPECT_EQ(lib.records.size(), 2u);
  EXPECT_EQ(lib.aliases.size(), 2u);
  EXPECT_EQ(lib.interfaces.size(), 58u);
  EXPECT_EQ(lib.eventInterfaces.size(), 49u);
  // The 49 event interfaces declare 70 members between them.
  EXPECT_EQ(MemberCount(lib.eventInterfaces), 70u);
  EXPECT_EQ(lib.coclasses.size(), 57u);
  size_t withSource = 0;
  for (const TlbCoclass& c : lib.coclasses) withSource += c.source != nullptr;
  EXPECT_EQ(withSource, 46u);
}

// Interfaces whose members are filled: their member counts (a property's get
// and put counted apart).
TEST(TypeLibrary, MembersOfTheFilledInterfaces) {
  // Each row is an interface and the members it declares itself. A 0 pins an interface that exists
  // but adds nothing to its parent's table. These 21 rows, the 36 in the next test and ILz_Ident,
  // which has none, make up the 58 interfaces.
  const struct {
    const char* name;
    size_t members;
  } cases[] = {
      {"ITessaro", 56}, {"ILzFmtOpt", 255}, {"ILzHighlighterAttributes", 11}, {"ILzLangConverter", 9},
      {"IParseTreeNode", 0}, {"ILzExpression", 0}, {"ISqlplusCmdStatement", 0},
      {"IUnknownSqlStatement", 0}, {"IAlterSessionStatement", 0},
      {"ICustomSqlStatement", 47}, {"ISelectSqlStatement", 49}, {"IInsertSqlStatement", 22},
      {"IUpdateSqlStatement", 12}, {"IDeleteSqlStatement", 11}, {"ICreateTableSqlStatement", 8},
      {"IPlsqlStatement", 2}, {"ILzStatementList", 11}, {"ILzCustomExpression", 12},
      {"ILzCaseExpression", 8}, {"ILzCaseWhen", 4}, {"ILzCaseWhenList", 10},
  };
  // SCOPED_TRACE labels any failure with the interface name. ASSERT_NE ends the whole test at the
  // first name FindTlbInterface does not know, so a missing interface is not then dereferenced.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TlbInterface* i = FindTlbInterface(c.name);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->members.size(), c.members);
  }
}

// The interfaces of the node, token, value, substitution-variable, list and
// clause wrappers: their member counts (get and put counted apart).
TEST(TypeLibrary, MembersOfTheNodeAndClauseWrapperInterfaces) {
  // The 36 wrapper interfaces, with their counts of members declared in each interface itself.
  const struct {
    const char* name;
    size_t members;
  } cases[] = {
      {"ILz_Node", 6},          {"ISourceToken", 20},         {"ISourceTokenList", 8},
      {"ILz_List", 8},          {"ILz_DummyNode", 12},        {"ILz_SelectDistinct", 6},
      {"ILzReturningClause", 6}, {"ILz_ParamNo", 6},          {"ILz_TrimList", 6},
      {"ILzValue", 5},          {"ILzValueList", 10},         {"ILzDBObject", 6},
      {"ILzDBObjectList", 4},   {"ISubstitutionVar", 6},      {"ISubstitutionVarList", 8},
      {"ISubStitutionVarProcess", 4}, {"ILz_Attr", 20},      {"ILz_TypeName", 34},
      {"ILz_FuncCall", 27},     {"ILzTableList", 13},         {"ILzFieldList", 13},
      {"ILzFieldListList", 2},  {"ILzTable", 24},             {"ILzField", 23},
      {"ILzJoin", 9},           {"ILzJoinItem", 8},           {"ILzJoinList", 4},
      {"ILzJoinItemList", 4},   {"ILzOrderBy", 8},            {"ILzTopClause", 8},
      {"ILzForUpdate", 8},      {"ILzConstraint", 12},        {"ILzConstraintRefClause", 12},
      {"ILzColumnDef", 8},      {"ILzOrderByList", 10},       {"ILzConstraintList", 11},
  };
  // total adds up the table's own figures, so the 379 check catches a mistyped row even when the
  // library agrees with it. The same 379 is the figure the wrapper-members test calls.
  size_t total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TlbInterface* i = FindTlbInterface(c.name);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->members.size(), c.members);
    total += c.members;
  }
  EXPECT_EQ(total, 379u);
}

// The library's full count of dual-interface members: every member of every
// interface's table (ILz_Ident declares none of its own).
TEST(TypeLibrary, AllInterfaceMembersDeclared) {
  // 906 is the first table's 527 (56 + 255 + 11 + 9 + 47 + 49 + 22 + 12 + 11 + 8 + 2 + 11 + 12 + 8
  // + 4 + 10) plus the 379 of the wrapper table.
  EXPECT_EQ(MemberCount(TessaroTypeLibrary().interfaces), 906u);
}

// Counts interfaces by direct parent, filing a null parent under "IDispatch". The four keys sum to
// 18 + 29 + 2 + 9 = 58, and size 4 proves that no other parent occurs.
TEST(TypeLibrary, InterfaceInheritance) {
  std::map<std::string, int> byParent;
  for (const TlbInterface* i : TessaroTypeLibrary().interfaces)
    ++byParent[i->parent != nullptr ? i->parent->name : "IDispatch"];
  EXPECT_EQ(byParent["IDispatch"], 18);
  EXPECT_EQ(byParent["ILz_Node"], 29);
  EXPECT_EQ(byParent["ILzCustomExpression"], 2);
  EXPECT_EQ(byParent["ICustomSqlStatement"], 9);
  EXPECT_EQ(byParent.size(), 4u);
}

// Each GUID goes into a set by its string form while total counts insertions. The two match only
// if no GUID repeats. total starts at 1 for the libid seeded into the set.
TEST(TypeLibrary, EveryGuidIsItsOwn) {
  const TlbLibrary& lib = TessaroTypeLibrary();
  std::set<std::u16string> seen{GuidToString(lib.libid)};
  size_t total = 1;
  auto add = [&](const GUID& g) {
    seen.insert(GuidToString(g));
    ++total;
  };
  for (const TlbEnum& e : lib.enums) add(e.guid);
  for (const TlbRecord& r : lib.records) add(r.guid);
  for (const TlbAlias& a : lib.aliases) add(a.guid);
  for (const TlbInterface* i : lib.interfaces) add(i->iid);
  for (const TlbInterface* i : lib.eventInterfaces) add(i->iid);
  for (const TlbCoclass& c : lib.coclasses) add(c.clsid);
  // 1 + 50 + 2 + 2 + 58 + 49 + 57 = 219 GUIDs, one per declaration.
  EXPECT_EQ(total, 1u + 50 + 2 + 2 + 58 + 49 + 57);
  EXPECT_EQ(seen.size(), total);
  // No declaration may use the null GUID.
  EXPECT_EQ(seen.count(GuidToString(GUID_NULL)), 0u);
}

// Within an interface and its ancestors a dispatch identifier names one member
// (a property's get and put share it).
TEST(TypeLibrary, DispatchIdentifiersAreUnique) {
  // The map is rebuilt per interface and filled from the interface up through its parents. When
  // emplace finds a dispid already used, the name stored for it must be the same. This lets a
  // property's get and put share an id but never two different members. Every member, inherited
  // ones included, must also have a thunk.
  for (const TlbInterface* i : TessaroTypeLibrary().interfaces) {
    SCOPED_TRACE(i->name);
    std::map<DISPID, std::string> names;
    for (const TlbInterface* a = i; a != nullptr; a = a->parent)
      for (const TlbMember& m : a->members) {
        auto [it, added] = names.emplace(m.dispid, m.name);
        if (!added) {
          EXPECT_EQ(it->second, m.name);
        }
        EXPECT_NE(m.thunk, nullptr);
      }
  }
}

// Returns the first member of the named interface with both this name and this kind; kind is
// needed because a property's get and put share a name. Gives nullptr for an unknown interface or
// no match.
const TlbMember* Member(const char* iface, const char* name, TlbMemberKind kind) {
  const TlbInterface* i = FindTlbInterface(iface);
  if (i == nullptr) return nullptr;
  for (const TlbMember& m : i->members)
    if (std::string(m.name) == name && m.kind == kind) return &m;
  return nullptr;
}

// Checks members by their position in the interface's members vector, which is vtable order.
// Dispids do not follow that order. For example, ILzFmtOpt puts LineWidth (225) at 42 and
// Select_Columnlist_Style (205) at 43, and SubstitutionVarList's get and put sit at 6 and 7 under
// the one id 8.
TEST(TypeLibrary, MemberRowsAndVtableOrder) {
  const struct {
    const char* iface;
    size_t index;  // position in the vtable part of the members
    const char* name;
    TlbMemberKind kind;
    DISPID dispid;
  } cases[] = {
      {"ITessaro", 0, "Parse", TlbMemberKind::Method, 2},
      {"ITessaro", 5, "CreateInstance", TlbMemberKind::Method, 3},
      {"ITessaro", 6, "SubstitutionVarList", TlbMemberKind::PropGet, 8},
      {"ITessaro", 7, "SubstitutionVarList", TlbMemberKind::PropPut, 8},
      {"ITessaro", 33, "SyntaxErrors", TlbMemberKind::PropPut, 23},
      {"ITessaro", 34, "XmlText", TlbMemberKind::PropGet, 201},
      {"ITessaro", 54, "CreateLangConverter", TlbMemberKind::Method, 204},
      {"ITessaro", 55, "ToRTF", TlbMemberKind::Method, 222},
      {"ILzFmtOpt", 0, "ConfigFile", TlbMemberKind::PropGet, 201},
      {"ILzFmtOpt", 20, "ReadConfig", TlbMemberKind::Method, 212},
      {"ILzFmtOpt", 36, "HighlightingElements", TlbMemberKind::PropGet, 222},
      {"ILzFmtOpt", 42, "LineWidth", TlbMemberKind::PropPut, 225},
      {"ILzFmtOpt", 43, "Select_Columnlist_Style", TlbMemberKind::PropGet, 205},
      {"ILzFmtOpt", 144, "CSharpFirstLineStr", TlbMemberKind::PropPut, 275},
      {"ILzFmtOpt", 214, "phpLastCharOfLastLine", TlbMemberKind::PropPut, 310},
      {"ILzFmtOpt", 215, "linenumber_enabled", TlbMemberKind::PropGet, 311},
      {"ILzFmtOpt", 254, "NoEmptyLinesBetweenMultiSetStmts", TlbMemberKind::PropPut, 330},
      {"ILzHighlighterAttributes", 0, "SetForegroundInRGB", TlbMemberKind::Method, 201},
      {"ILzLangConverter", 8, "SQLFormatKindAttrs", TlbMemberKind::PropGet, 209},
      {"ICustomSqlStatement", 0, "SourceTokenList", TlbMemberKind::PropGet, 36},
      {"ICustomSqlStatement", 10, "CreateInstance", TlbMemberKind::Method, 43},
      {"ICustomSqlStatement", 28, "OwnerTessaro", TlbMemberKind::PropPut, 1},
      {"ICustomSqlStatement", 31, "ToCSharp", TlbMemberKind::Method, 301},
      {"ICustomSqlStatement", 46, "ToProCobol", TlbMemberKind::Method, 316},
      {"ISelectSqlStatement", 4, "DoParseStatement", TlbMemberKind::Method, 32},
      {"ISelectSqlStatement", 48, "JoinTables", TlbMemberKind::PropGet, 408},
      {"IInsertSqlStatement", 21, "MultiValues", TlbMemberKind::PropPut, 401},
      {"IUpdateSqlStatement", 11, "UpdateTables", TlbMemberKind::PropGet, 402},
      {"IDeleteSqlStatement", 2, "IsHasFrom", TlbMemberKind::PropGet, 9},
      {"ICreateTableSqlStatement", 7, "TableConstraintList", TlbMemberKind::PropPut, 7},
      {"ILzStatementList", 8, "Insert", TlbMemberKind::Method, 9},
      {"ILzCustomExpression", 10, "toplevelExpr", TlbMemberKind::Method, 13},
      {"ILzCaseExpression", 7, "WhenThenClause", TlbMemberKind::PropPut, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.iface) + "." + c.name);
    const TlbInterface* i = FindTlbInterface(c.iface);
    ASSERT_NE(i, nullptr);
    // Bounds the index first so a too-short table fails instead of reading past the vector.
    ASSERT_LT(c.index, i->members.size());
    const TlbMember& m = i->members[c.index];
    EXPECT_STREQ(m.name, c.name);
    EXPECT_EQ(m.kind, c.kind);
    EXPECT_EQ(m.dispid, c.dispid);
  }
}

// Spot-checks parameter rows: enum and coclass types by name, and the in, in-out and retval
// directions. On a propget such as HighlightingElements, the retval parameter comes last, after
// the index argument.
TEST(TypeLibrary, ParameterTypes) {
  const TlbMember* create = Member("ITessaro", "CreateInstance", TlbMemberKind::Method);
  ASSERT_NE(create, nullptr);
  ASSERT_EQ(create->paramCount, 1);
  EXPECT_EQ(create->params[0].type.kind, TlbKind::Enum);
  EXPECT_STREQ(create->params[0].type.name, "IDbVendor");
  EXPECT_EQ(create->params[0].dir, TlbDir::In);

  const TlbMember* elements = Member("ILzFmtOpt", "HighlightingElements", TlbMemberKind::PropGet);
  ASSERT_NE(elements, nullptr);
  ASSERT_EQ(elements->paramCount, 2);
  EXPECT_STREQ(elements->params[0].type.name, "ILzHighlightingElement");
  EXPECT_EQ(elements->params[1].type.kind, TlbKind::Coclass);
  EXPECT_STREQ(elements->params[1].type.name, "LzHighlighterAttributes");
  EXPECT_EQ(elements->params[1].dir, TlbDir::RetVal);

  const TlbMember* style = Member("ILzHighlighterAttributes", "StyleBold", TlbMemberKind::PropGet);
  ASSERT_NE(style, nullptr);
  // StyleBold's get hands back a 4-byte integer kind, not the boolean kind.
  EXPECT_EQ(style->params[0].type.kind, TlbKind::I4);  // not a boolean

  const TlbMember* toJava = Member("ICustomSqlStatement", "ToJava", TlbMemberKind::Method);
  ASSERT_NE(toJava, nullptr);
  ASSERT_EQ(toJava->paramCount, 3);
  EXPECT_EQ(toJava->params[1].dir, TlbDir::InOut);
  EXPECT_EQ(toJava->params[2].type.kind, TlbKind::Bool);
  const TlbMember* owner = Member("ICustomSqlStatement", "OwnerTessaro", TlbMemberKind::PropGet);
  ASSERT_NE(owner, nullptr);
  EXPECT_STREQ(owner->params[0].type.name, "IUnknown");
  const TlbMember* multi = Member("IInsertSqlStatement", "MultiValues", TlbMemberKind::PropGet);
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->params[0].type.kind, TlbKind::Coclass);

  const TlbMember* tokenError = nullptr;
  // Scans the event interface by name only, keeping the last member named OnParserTokenError.
  for (const TlbMember& m : FindTlbInterface("ITessaroEvents")->members)
    if (std::string(m.name) == "OnParserTokenError") tokenError = &m;
  ASSERT_NE(tokenError, nullptr);
  EXPECT_EQ(tokenError->dispid, 6);
  ASSERT_EQ(tokenError->paramCount, 5);
  EXPECT_EQ(tokenError->params[3].dir, TlbDir::InOut);
  EXPECT_STREQ(tokenError->params[3].type.name, "IActionOnParseError");
}

// Each row gives an enum's size and one sample name with its value. Values are not positions:
// sstCreateSequenceStmt is 27 in a 23-entry enum.
TEST(TypeLibrary, EnumerationRows) {
  const struct {
    const char* name;
    size_t count;
    const char* sample;
    int32_t value;
  } cases[] = {
      {"IDbVendor", 10, "DbVfirebird", 9},
      {"ISqlStatementType", 23, "sstCreateSequenceStmt", 27},
      {"ITokenType", 78, "ttTokenlizerErrorToken", 77},
      {"ILzOpType", 35, "Expr_Concate", 15},
      {"IFieldType", 38, "ftFMTBcd", 37},
      {"ILzFieldDataType", 35, "lfdURowid", 34},
      {"ILzHighlightingElement", 33, "sfkDatatype", 5},
      {"IOutputFmt", 11, "ofprocobol", 10},
      {"IDBObjectType", 12, "ttObjIndex", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TlbEnum* found = nullptr;
    // Linear search by name; a later duplicate would win.
    for (const TlbEnum& e : TessaroTypeLibrary().enums)
      if (std::string(e.name) == c.name) found = &e;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->count, c.count);
    bool hit = false;
    for (size_t k = 0; k < found->count; ++k)
      if (std::string(found->values[k].name) == c.sample) hit = found->values[k].value == c.value;
    EXPECT_TRUE(hit) << c.sample;
  }
}

// Records are checked by position. ISyntaxError is 20 bytes, and its fifth field, ErrorType,
// starts at 16, leaving four bytes. ILz_Distinct is 8 bytes with a pointer as its second field.
// The first alias targets ILz_Node.
TEST(TypeLibrary, RecordsAndAliases) {
  const TlbLibrary& lib = TessaroTypeLibrary();
  const TlbRecord& error = lib.records[0];
  EXPECT_STREQ(error.name, "ISyntaxError");
  EXPECT_EQ(error.size, 20u);
  ASSERT_EQ(error.fields.size(), 5u);
  EXPECT_STREQ(error.fields[4].name, "ErrorType");
  EXPECT_EQ(error.fields[4].offset, 16u);
  const TlbRecord& distinct = lib.records[1];
  EXPECT_STREQ(distinct.name, "ILz_Distinct");
  EXPECT_EQ(distinct.size, 8u);
  EXPECT_EQ(distinct.fields[1].type.kind, TlbKind::Pointer);
  EXPECT_STREQ(lib.aliases[0].name, "ILz_Node_Class");
  EXPECT_STREQ(lib.aliases[0].target.name, "ILz_Node");
  EXPECT_STREQ(lib.aliases[1].name, "ISyntaxErrorArray");
}

// A coclass without a source interface has empty help. One with a source gives its default and
// source interfaces help built from its own. For example, help "ParseTreeNode Object" yields
// "Dispatch interface for ParseTreeNode Object". Interfaces of coclasses without a source, such as
// ILzFmtOpt, keep empty help.
TEST(TypeLibrary, HelpStrings) {
  const TlbLibrary& lib = TessaroTypeLibrary();
  size_t coclassHelp = 0;
  for (const TlbCoclass& c : lib.coclasses) {
    SCOPED_TRACE(c.name);
    const std::string help = c.help;
    if (c.source == nullptr) {
      EXPECT_EQ(help, "");
      continue;
    }
    ++coclassHelp;
    EXPECT_EQ(std::string(c.defaultInterface->help), "Dispatch interface for " + help);
    EXPECT_EQ(std::string(c.source->help), "Events interface for " + help);
  }
  EXPECT_EQ(coclassHelp, 46u);
  EXPECT_STREQ(FindTlbCoclass("Tessaro")->help, "CustomTessaro Object");
  EXPECT_STREQ(FindTlbCoclass("LzExpression")->help, "LzExpression_ao Object");
  EXPECT_STREQ(FindTlbCoclass("SourceToken")->help, "SourceToken Object");
  EXPECT_STREQ(FindTlbInterface("IParseTreeNode")->help, "Dispatch interface for ParseTreeNode Object");
  EXPECT_STREQ(FindTlbInterface("IParseTreeNodeEvents")->help, "Events interface for ParseTreeNode Object");
  EXPECT_STREQ(FindTlbInterface("ILzFmtOpt")->help, "");
  EXPECT_STREQ(FindTlbInterface("ILzLangConverterEvents")->help, "");
}

// Lookup by clsid must return the same row found by name. The null GUID and an unknown name both
// give nullptr.
TEST(TypeLibrary, CoclassInterfacesAndLookups) {
  EXPECT_STREQ(FindTlbCoclass("LzDbObjectList")->defaultInterface->name, "ILzDBObjectList");
  EXPECT_STREQ(FindTlbCoclass("Tessaro")->source->name, "ITessaroEvents");
  EXPECT_EQ(FindTlbCoclass("LzJoin")->source, nullptr);
  EXPECT_EQ(FindTlbCoclass("Lz_Ident")->source, nullptr);
  const TlbCoclass* fmt = FindTlbCoclass("LzFmtOpt");
  EXPECT_EQ(FindTlbCoclass(fmt->clsid), fmt);
  EXPECT_EQ(FindTlbCoclass(GUID_NULL), nullptr);
  EXPECT_EQ(FindTlbInterface("INothing"), nullptr);
}

// Each expected fragment starts with "\n", so it matches only at the start of a dump line.
TEST(TypeLibrary, DumpListsEveryDeclaration) {
  const std::string dump = DumpTypeLibrary();
  const char* lines[] = {
      "library tessaro_ao {94428FD7-4E5B-5B33-8818-DF75F52A8C97} version(0.9) lcid(1033)\n",
      "\n  DbVfirebird = 9\n",
      "\n  [id(3), method] CreateInstance([in] enum IDbVendor pDbVendor)\n",
      "\n  [id(222), propget] HighlightingElements([in] enum ILzHighlightingElement pIndex, "
      "[out, retval] LzHighlighterAttributes** Value)\n",
      "\n  [id(6), method] OnParserTokenError([in] ICustomSqlStatement* asqlstatement, [in] long pcurpos, "
      "[in] BSTR pExpectedTokens, [in, out] enum IActionOnParseError* pAction, "
      "[in, out] VARIANT_BOOL* pRollbackOneToken)\n",
      "\n  [default, source] dispinterface ITessaroEvents\n",
      "\nrecord ISyntaxError ",
      "\nalias ILz_Node_Class ",
  };
  for (const char* l : lines) EXPECT_NE(dump.find(l), std::string::npos) << l;
  size_t interfaces = 0, coclasses = 0;
  // Each search resumes at p + 1, so an occurrence is never counted twice. The counts must equal
  // the 58 interfaces and 57 coclasses of the declaration data.
  for (size_t p = dump.find("\ninterface "); p != std::string::npos; p = dump.find("\ninterface ", p + 1)) ++interfaces;
  for (size_t p = dump.find("\ncoclass "); p != std::string::npos; p = dump.find("\ncoclass ", p + 1)) ++coclasses;
  EXPECT_EQ(interfaces, 58u);
  EXPECT_EQ(coclasses, 57u);
}

}  // namespace typelib_test
