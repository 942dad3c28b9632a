// Names and the nodes built around them: qualified names (TLz_Attr), lists of
// names, function calls, type names, cast arguments, aliases, analytic clauses,
// join expressions and the DISTINCT node of a select.
#pragma once

#include <cstdint>

#include "core/nametables.h"
#include "core/rarefields.h"
#include "core/u_nodes.h"
#include "nodes/nodeitems.h"
#include "nodes/parsenoderows.h"

// ---------------------------------------------------------------------------
// Qualified names
// ---------------------------------------------------------------------------

// The statement services that name linking calls. A statement offers them
// through its link (TLzStatementLink::NameServices); nodes never include
// statement headers. Each service here does nothing and answers no, which is
// also what a name analysed without a statement gets.
class TLzNameServices {
 public:
  // The statement's vendor; 0xFF for none.
  virtual uint8_t NameVendor() { return 0xFF; }
  // True when Token names a table, alias or WITH item visible from the
  // statement (which also links it).
  virtual bool ResolveTableName(TSourceToken* /*Token*/, int /*ClauseKind*/, TLz_Node* /*Parent*/) {
    return false;
  }
  virtual void RegisterTableToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, bool /*Flag*/) {}
  virtual void LinkColumnToTable(TLz_Node* /*Node*/, TSourceToken* /*Column*/,
                                 TSourceToken* /*TableToken*/, bool /*Flag*/) {}
  virtual void AddServerToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, int /*ClauseKind*/) {}
  virtual void AddDatabaseToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, int /*ClauseKind*/) {}
  virtual void AddSchemaToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, int /*ClauseKind*/) {}
  virtual void AddFunctionToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, int /*ClauseKind*/) {}
  virtual void AddTriggerToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, int /*ClauseKind*/) {}
  virtual void AddIndexToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/, int /*ClauseKind*/) {}
  virtual void AddViewToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/) {}
  virtual void AddSequenceToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/) {}
  virtual void AddOtherObjectToken(TLz_Node* /*Node*/, TSourceToken* /*Token*/) {}
  // True when the statement's root statement is a PL/SQL trigger; TableToken
  // gets the name token of its table.
  virtual bool RootTrigger(TSourceToken** /*TableToken*/) { return false; }
  // The name token of the PL/SQL unit enclosing the statement (a subprogram's
  // name token or a block's label); nil when there is none.
  virtual TSourceToken* EnclosingUnitName() { return nullptr; }
  // Analyses an expression in the statement as a top-level expression of ClauseKind.
  virtual void AnalyzeExpression(TLz_Node* /*Expression*/, int /*ClauseKind*/) {}
  // The name (TLz_Attr) an expression consists of; nil for other expressions.
  virtual TLz_Node* ExpressionName(TLz_Node* /*Expression*/) { return nullptr; }
  // The kind of an expression (the two kinds below matter here; -1 for a node
  // that is none) and the items of a list expression.
  static constexpr int ekList = 21;        // a parenthesised expression list
  static constexpr int ekColumnName = 28;  // one column name
  virtual int ExpressionKind(TLz_Node* /*Expression*/) { return -1; }
  virtual TLz_List* ExpressionItems(TLz_Node* /*Expression*/) { return nullptr; }
  // Links a column Token (of the name node Name) of a pivoted Table: to the
  // matching select-list column of a sub-query table, to the name of a named
  // table; then tells the statement's top-level column-link handler.
  virtual void LinkPivotColumn(TLz_Node* /*Table*/, TLz_Node* /*Name*/, TSourceToken* /*Token*/) {}
  // Table value constructors: builds one field list per row into the node's
  // RowFieldLists (for Table, the table object built from the FROM item).
  virtual void BuildRowFieldLists(TLz_Node* /*Table*/, TLz_Node* /*Constructor*/) {}

 protected:
  ~TLzNameServices() = default;
};

// The name services of Statement: services that do nothing when it is nil or
// offers none.
TLzNameServices& NameServicesOf(TLzStatementLink* Statement);

// What a table value constructor reads of the field list built for one of its
// rows (the statement model's field list implements it).
class TLzRowFields {
 public:
  // The parentheses around the row.
  virtual TSourceToken* RowOpen() = 0;
  virtual TSourceToken* RowClose() = 0;
  // The plain texts of the row's fields joined by ",".
  virtual WideString RowText() = 0;

 protected:
  ~TLzRowFields() = default;
};

// The parts list of a name (TLz_Attr::attrs): most qualified names have one
// part after their first name (t.c, s.t), held without its list.
struct TLzNamePartsPlace {
  static TLz_Node* Node(const void* Field);
};
using TLzNameParts = TLzOneItemList<TLzNamePartsPlace>;

// A name where a database object or a column can stand: t, a.b, db..t, ...
class TLz_Attr : public TLz_Node {
  LZ_NODE_CLASS(TLz_Attr, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Attr)

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TSourceToken* DatabaseToken = nullptr;
    TSourceToken* ServerToken = nullptr;
    TSourceToken* PropertyToken = nullptr;
    TSourceToken* MethodToken = nullptr;
    TSourceToken* MethodToken2 = nullptr;
    TSourceToken* PropertyToken2 = nullptr;
    TSourceToken* SuffixToken = nullptr;
    TLz_DummyNode* Qualifier = nullptr;  // six tokens in Item1 .. Item6
    TLz_Node* paramNo = nullptr;
    TLz_List* indirection = nullptr;
    TLz_Node* DbLink = nullptr;
    TSourceToken* DbLinkMarker = nullptr;
    TSourceToken* Dot1 = nullptr;
    TSourceToken* Dot2 = nullptr;
    TSourceToken* Dot3 = nullptr;
    TSourceToken* FormDatabaseToken = nullptr;
    TSourceToken* Placeholders[3] = {};  // by TPlaceholder
    // A role's token that is none of the name's own parts (by TRole).
    TSourceToken* RoleTokens[4] = {};
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  // A qualified name is never broken between its parts.
  bool WrapsAsOneOperand() override { return true; }

  static constexpr int32_t Unlinked = -2;
  static constexpr int32_t NoReading = -1;

  void Accept(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;

  // Decides what each token of the name denotes in Statement (Parent: the
  // node the name is analysed for; ClauseKind: where it stands), types and
  // links the tokens and records them with the statement.
  void Analyze(TLzStatementLink* AStatement, TLz_Node* AParent, uint8_t AClauseKind);
  void LinkAsObject(uint8_t Kind);
  void LinkAsColumn();

  // NameForm := 1 (no parts) or 0 when still unset and relname is set.
  void InitNameForm();
  // The object-name token: the last part, else relname; nil when neither
  // (an empty part list gives nil). Marks the token as owned by this name.
  TSourceToken* GetNameToken();
  bool IsField();
  bool IsTable();
  WideString GetLastName();
  WideString GetFirstName();
  WideString GetPrefix();
  WideString GetDblink();
  void SetSuffixToken(TSourceToken* Token) { SetRare(&TRareFields::SuffixToken, Token); }
  void SetNameTokenObjType(uint8_t Kind);

  // Role setters: store the token and, when set, mark it as owned by this name
  // and (most of them) give it the role's object type.
  void SetObjectToken(TSourceToken* Token);
  void SetSchemaToken(TSourceToken* Token);
  void SetDatabaseToken(TSourceToken* Token);
  void SetServerToken(TSourceToken* Token);
  void SetColumnToken(TSourceToken* Token);
  void SetPropertyToken(TSourceToken* Token);
  void SetMethodToken(TSourceToken* Token);
  void SetOtherToken(TSourceToken* Token);
  void SetMethodToken2(TSourceToken* Token) { SetRare(&TRareFields::MethodToken2, Token); }
  void SetPropertyToken2(TSourceToken* Token) { SetRare(&TRareFields::PropertyToken2, Token); }

  // The part at Index of attrs as a token (nil when it is none).
  TSourceToken* Part(int Index) const;
  int PartCount() const;
  // Every part is a token (a reading links tokens only).
  bool PartsAreTokens() const;

  // The tokens of the roles the last analysis gave (nil: none). Each is one
  // of the name's own tokens (relname, a part, a placeholder), kept as its
  // place in the name in four bits of the node's class bits; another token
  // is kept in the rare fields.
  enum TRole : uint8_t { roObject, roSchema, roColumn, roOther };
  TSourceToken* RoleToken(TRole Role) const;
  TSourceToken* ObjectToken() const { return RoleToken(roObject); }
  TSourceToken* SchemaToken() const { return RoleToken(roSchema); }
  TSourceToken* ColumnToken() const { return RoleToken(roColumn); }
  TSourceToken* OtherToken() const { return RoleToken(roOther); }
  TLzStatementLink* LastStatement = nullptr;  // statement of the last analysis
  TLz_Node* ParentNode = nullptr;
  // The empty parts that stand for omitted ones in some name forms (db..t):
  // made at the first read, owned by the name and typed as the part they
  // stand for. Few names use one, so they are kept with the rare fields.
  enum TPlaceholder : uint8_t { phSchema, phDatabase, phServer };
  TSourceToken* Placeholder(TPlaceholder Which) const;
  // The placeholder when it was made, else nil (makes nothing).
  TSourceToken* PlaceholderIfMade(TPlaceholder Which) const { return Rare().Placeholders[Which]; }
  TSourceToken* SchemaPlaceholder() const { return Placeholder(phSchema); }
  TSourceToken* DatabasePlaceholder() const { return Placeholder(phDatabase); }
  TSourceToken* ServerPlaceholder() const { return Placeholder(phServer); }
  TSourceToken* relname = nullptr;
  TLzNameParts attrs;
  TSourceToken* NameSeparator = nullptr;
  // Small whole numbers (the forms and states above): a byte each, so that
  // they share one word with the bytes below.
  int8_t NameForm = -1;
  int8_t LinkState = Unlinked;
  int8_t Usage = -1;
  uint8_t ClauseKind = 0;
  uint8_t ClauseKindCopy = 0;
  uint8_t withas = 0;
  uint8_t isfuncname = 0;
  TLzRareFields<TRareFields> RareFields;

 private:
  WideString QualifierText(bool Pretty);
  WideString FormText(bool Pretty);
  WideString RoleText();
  WideString PartsText(bool Pretty);
  // The database link and the suffix after the name.
  WideString TrailerText(bool Pretty);
  TSourceToken* SeparatorBefore(int Index) const;
  void WalkParts(TLzVisitorAbs* Visitor);

  // Link steps of the readings.
  TLzNameServices& Services() const { return NameServicesOf(LastStatement); }
  uint8_t StatementVendor() const;
  bool Resolves(TSourceToken* Token);
  bool IsFunction(TSourceToken* Token) const {
    return Token != nullptr && Token->DBObjType == dotFunction;
  }
  TLz_Node* ObjectNode();
  TLz_Node* ColumnNode();
  void MarkKind(TSourceToken* Token);
  void StepServer(TSourceToken* Server, TSourceToken* Database);
  void StepDatabase(TSourceToken* Database, TSourceToken* Schema);
  void ObjectRule(TSourceToken* Object, uint8_t Kind);
  void TableColumn(TSourceToken* Table, TSourceToken* Column);
  void Member(TSourceToken* Token);
  // Server, database and schema steps, then the object (Column nil: an object
  // of Kind) or the table and column; then the member after the column.
  void Chain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
             TSourceToken* Object, TSourceToken* Column, TSourceToken* MemberToken,
             uint8_t Kind = 1);
  void FunctionChain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                     TSourceToken* Function, TLz_Node* FunctionNode);
  void SingleObject(uint8_t Kind);
  void TwoPartColumn();
  bool NamesEnclosingUnit();
  void LinkPlaceholderForm(int Form, int Count);
  // The token a slot of the reading tables names (relname, a part, a placeholder).
  TSourceToken* SlotToken(int Slot) const;
  // Stores Token (nil: none) as the token of Role, marks it as owned by this
  // name and, for ObjType 0 or more, gives it that object type.
  void SetRole(TRole Role, TSourceToken* Token, int ObjType);
};

// A list of qualified names with its own texts and walk.
class TLz_AttrList : public TLz_Node, public nodeitems::TLzItemList<TLz_Attr> {
  LZ_NODE_CLASS(TLz_AttrList, TLz_Node)
  LZ_NODE_TEXT_FORM

  TLz_AttrList(TLzComponent* AOwner, bool AOwnsItems);

  TLz_Attr* GetAttr(int Index) const { return GetItem(Index); }
  void SetNameTokensObjType(uint8_t Kind);
};

// value AS type of a CAST-like call.
#define TLz_CastArg_FIELDS(T, N, P, V) \
  N(Value) T(AsKeyword) \
  N(TargetType) /* a TLz_TypeName */
class TLz_CastArg : public TLz_Node {
  LZ_NODE_CLASS(TLz_CastArg, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CastArg)
  LZ_NODE_FIELDS(TLz_CastArg)
};

// One join of a FROM clause (data only; the statement model reads it).
class TLz_JoinExpr : public TLz_Node {
  LZ_NODE_CLASS(TLz_JoinExpr, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_JoinExpr)

  uint8_t JoinType = 0;
  TLz_Node* Left = nullptr;
  TLz_Node* Right = nullptr;
  TLz_Node* Qualifier = nullptr;    // a TLz_JoinQual
  TLz_Node* AliasClause = nullptr;  // a TLz_AliasClause
  // FULL, LEFT, RIGHT or INNER, and OUTER: the statement's join item takes
  // them as its own tokens, before the hint and JOIN.
  TLzKeywordPair JoinKeywords;
  TSourceToken* JoinHint = nullptr;
};

// ---------------------------------------------------------------------------
// Alias, analytic clause, DISTINCT
// ---------------------------------------------------------------------------

// The dotted name of an alias (TLz_AliasClause::Names): mostly one word (AS
// total), held without its list.
struct TLzAliasNamesPlace {
  static TLz_Node* Node(const void* Field);
};

class TLz_AliasClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_AliasClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_AliasClause)
  LZ_NODE_TEXT_FORM

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TSourceToken* OpenParen = nullptr;
    TSourceToken* CloseParen = nullptr;
    TLz_List* Columns = nullptr;
    TSourceToken* InnerToken = nullptr;
    TLz_List* InnerList = nullptr;
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  void WriteXml(WideString& Out) override;
  WideString GetAliasText();
  TSourceToken* GetAliasNameToken();

  TSourceToken* AliasName = nullptr;
  TLzOwnTokenOnUse<u"as"> AsToken{this};
  TLzOneItemList<TLzAliasNamesPlace> Names;
  bool WithAs = false;
  TLzRareFields<TRareFields> RareFields;
};

// WITHIN GROUP and OVER part of an analytic function call.
class TLz_AnalyticFunction : public TLz_Node {
  LZ_NODE_CLASS(TLz_AnalyticFunction, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_AnalyticFunction)
  LZ_NODE_TEXT_FORM

  // Own defaults that the grammars may replace.
  TLzOwnTokenOnUse<u"partition"> PartitionToken{this};
  TLzOwnTokenOnUse<u"by"> ByToken{this};
  TLzOwnTokenOnUse<u"over"> OverToken{this};
  TLzOwnTokenOnUse<u"("> OpenParen{this};
  TLzOwnTokenOnUse<u")"> CloseParen{this};
  TLz_List* PartitionList = nullptr;
  TLz_DummyNode* OrderBy = nullptr;
  TLz_DummyNode* Window = nullptr;
  TLz_Node* PrefixClause = nullptr;
  TSourceToken* WithinToken = nullptr;
  TSourceToken* GroupToken = nullptr;
  TSourceToken* WithinOpen = nullptr;
  TSourceToken* WithinClose = nullptr;
  TLz_DummyNode* WithinOrderBy = nullptr;

 private:
  void SortItems(TLzTextForm& L, TLz_DummyNode* Order, bool CommaFallback);
};

class TLz_SelectDistinct : public TLz_Node {
  LZ_NODE_CLASS(TLz_SelectDistinct, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_SelectDistinct)
  LZ_NODE_TEXT_FORM

  uint8_t DistinctType = 0;  // 1, 3, 4, 5 one word; 2 DISTINCT ON (list)
  TSourceToken* st = nullptr;
  TLz_List* exprlist = nullptr;
};

// ---------------------------------------------------------------------------
// Type names and function calls
// ---------------------------------------------------------------------------

class TLz_TypeName : public TLz_Node {
  LZ_NODE_CLASS(TLz_TypeName, TLz_Node)
  LZ_NO_DESTRUCTOR_UNLESS_RARE(TLz_TypeName)
  LZ_NODE_TEXT_FORM

  static constexpr int32_t Unset = -9999;

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TSourceToken* TypeWord3 = nullptr;
    TSourceToken* TypeWord2 = nullptr;
    TSourceToken* name = nullptr;
    TLz_Node* TypeNameNode = nullptr;
    uint8_t timezone = 0;
    uint8_t setof = 0;
    int32_t typmod = 0;
    TLz_List* arrayBounds = nullptr;
    TLzNearText attrname;
    TLz_List* ValueList = nullptr;
    int32_t Intp1 = Unset;
    int32_t Intp2 = Unset;
    TLzNearText Strp1;
    TLzNearText Strp2;
    int32_t bytechar = Unset;
    int32_t charset = Unset;
    int32_t varying = Unset;
    TSourceToken* Scale = nullptr;
    TSourceToken* PrecisionUnit = nullptr;
    TSourceToken* OpenParen2 = nullptr;
    TSourceToken* CloseParen2 = nullptr;
    TSourceToken* LeadingWord = nullptr;
    TSourceToken* WordAfterOptions = nullptr;
    TSourceToken* TailWord1 = nullptr;
    TSourceToken* TailWord2 = nullptr;
    TSourceToken* TailWord3 = nullptr;
    TSourceToken* TailWord4 = nullptr;
    TSourceToken* InnerWord = nullptr;
    TSourceToken* IntervalWord1 = nullptr;
    TSourceToken* IntervalWord2 = nullptr;
    TSourceToken* IntervalWord3 = nullptr;
    TSourceToken* IntervalWord4 = nullptr;
    TLz_List* OptionList = nullptr;  // TLz_DummyNode items: five token items each
    TSourceToken* AfterParenWord1 = nullptr;
    TSourceToken* AfterParenWord2 = nullptr;
    TLz_DummyNode* TrailerNode = nullptr;
    TSourceToken* WordBeforeName = nullptr;
    bool NeedsNoDestructor() const {
      return attrname.NeedsNoDestructor() && Strp1.NeedsNoDestructor() && Strp2.NeedsNoDestructor();
    }
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)
  // The record and its texts are made next to the node: a text too large for
  // the arena marks it. A new type name may thus be plain.
  LZ_REPORTS_GAINS(TLz_TypeName)

  void WriteXml(WideString& Out) override;
  void ApplyWSPadding() override;

  void SetTypeToken(TSourceToken* Token);
  void SetTypeToken2(TSourceToken* Token);
  void SetTypeToken3(TSourceToken* Token);

  TSourceToken* TypeWord1 = nullptr;
  TSourceToken* Precision = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* TimeZoneWords[3] = {nullptr, nullptr, nullptr};
  uint8_t ft = 0;
  TLzRareFields<TRareFields> RareFields;
};

class TLz_FuncCall : public TLz_Node {
  LZ_NODE_CLASS(TLz_FuncCall, TLz_Node)
  LZ_NO_DESTRUCTOR_UNLESS_RARE(TLz_FuncCall)
  // The rare record and its texts are made next to the node: one too large
  // for the arena marks it.
  LZ_REPORTS_GAINS(TLz_FuncCall)

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TLzNearText FunctionName;
    TLzNearText FunctionPrefix;
    TSourceToken* funcnametoken = nullptr;
    TLz_Node* trimlist = nullptr;
    uint8_t trimtype = 0;
    TLz_Node* CastExpr = nullptr;
    TLz_TypeName* functypename = nullptr;
    TLz_Node* Trailer = nullptr;
    TLz_Node* TypeOperand = nullptr;
    TSourceToken* TypeOperandWord1 = nullptr;
    TSourceToken* TypeOperandWord2 = nullptr;
    TLz_Node* Operand1 = nullptr;
    TLz_Node* Operand2 = nullptr;
    TSourceToken* ExtraWord1 = nullptr;
    TSourceToken* ExtraWord2 = nullptr;
    TLz_Node* ArgNode = nullptr;
    bool NeedsNoDestructor() const {
      return FunctionName.NeedsNoDestructor() && FunctionPrefix.NeedsNoDestructor();
    }
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  static constexpr uint8_t fntNormal = 0;
  static constexpr uint8_t fntTrim = 1;
  static constexpr uint8_t fntCast = 2;
  static constexpr uint8_t fntTypeFirst = 3;
  static constexpr uint8_t fntArgNode = 6;

  void Accept(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  void WriteXml(WideString& Out) override;

  // Analyses the name as a function and the arguments as columns and
  // expressions of Statement (ClauseKind 8, a table position, analyses the
  // arguments with 74).
  void Analyze(TLzStatementLink* Statement, TLz_Node* AParent, uint8_t ClauseKind);
  // Spaces inside the parentheses by WSPadding_ParenthesesInFunctionCall.
  void ApplyWSPadding() override;
  // Line breaks at the argument separators unless the arguments are wrapped
  // (not for DECODE).
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void SetFuncname(TLz_Attr* Attr);
  WideString GetFunctionName() const;
  WideString GetFunctionPrefix() const;
  void SetFunctionName(const WideString& Text) { SetRare(&TRareFields::FunctionName, Text); }
  void SetFunctionPrefix(const WideString& Text) { SetRare(&TRareFields::FunctionPrefix, Text); }
  WideString GetName() const override;
  // The separator printed before argument Index (1 or later); nil when the
  // item names none.
  static TSourceToken* ArgSeparator(TLzVisitedAbs* Item);

  TLz_Attr* funcname = nullptr;
  uint8_t agg_star = 0;
  uint8_t agg_distinct = 0;
  uint8_t agg_all = 0;
  uint8_t FuncType = fntNormal;
  TLz_List* args = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  // The word before the arguments: the '*' of COUNT(*), DISTINCT, ALL, ...
  // (aggregate calls are common: a field of its own rather than a rare one).
  TSourceToken* ArgPrefixToken = nullptr;

  // The call is of the type-first form and the dialect writes it so.
  bool IsTypeFirst() const;
  TLzRareFields<TRareFields> RareFields;
};
