// The PL/SQL parser: the grammar runtime (statements/sqlgrammarparser.h) over
// the tables and actions generated from lzyaccoracleplsql.y and its fragments.
// It reads the Oracle scanner's tokens. SQL statements inside a unit are not
// parsed here: the rule of their first keyword makes the statement object and
// moves the statement's raw tokens into it (CollectRawTokens); the statement
// parses them with the Oracle SQL grammar later.
#pragma once

#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_TypeName;
class TCustomSqlStatement;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct oracleplsqlYYSType {
  TLz_Attr* attr = nullptr;          // qualified names, function and type names
  TLz_Node* auxnode = nullptr;       // holders: precision, NOT NULL, optional clauses
  TLz_Node* node = nullptr;          // statements, expressions, embedded statements
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideStringView text;               // no rule reads or writes it (a view keeps the record flat)
};

extern const TLzGrammarTables OraclePlsqlTables;

class TLzParserOraclePlsql : public TLzSqlGrammarParser<oracleplsqlYYSType> {
 public:
  static constexpr uint8_t cGrammarKind = 10;
  // A look-ahead of this code goes to the error branch at once; no Oracle
  // token carries it.
  static constexpr int32_t cAbortToken = 1093;

  explicit TLzParserOraclePlsql(TLzComponent* AOwner = nullptr);

  WideString ClassName() const override { return u"TLzParserOraclePlsql"; }

  // The loop's settings for this grammar: recovery by the error token after
  // an implicit ';', no keyword re-read as a name, command lines fed to the
  // grammar.
  static const TLzGrammarProfile& Profile();

  // Index in the token list where the statement or declaration being read
  // began; a dummy statement of an unparsable one takes the tokens from here.
  int32_t StmtStartIndex = 0;

 protected:
  void RunRuleAction(int32_t Rule) override;
  void BeginParse() override { StmtStartIndex = 0; }

  // A node of a class walked by its fields, with the parts named in Parts;
  // with Tokens, these (nil ones skipped) go to its own token list, in order.
  using TLzSqlGrammarParser<oracleplsqlYYSType>::Build;
  template <class C>
  C* Build(const typename C::TParts& Parts, std::initializer_list<TSourceToken*> Tokens) {
    C* n = Build<C>(Parts);
    AddTokens(n, Tokens);
    return n;
  }
  // A PL/SQL statement or part of the class (the node factory; the statement
  // being parsed owns it).
  template <class C>
  C* NewStatement() {
    return this->template NewNode<C>();
  }
  // An embedded SQL statement of the class, made with the parser's vendor:
  // Keyword and the raw tokens after it up to its ';' (or before a ')' that
  // closes a parenthesis opened before it, or to the end of the input).
  template <class C>
  TLz_Node* EmbeddedStatement(TSourceToken* Keyword) {
    return CollectRawTokens(new C(DbVendor), Keyword);
  }
  TLz_Node* CollectRawTokens(TCustomSqlStatement* Embedded, TSourceToken* Keyword);
  // One more pair of parentheses around an embedded query's tokens.
  static TLz_Node* ParenQuery(TLz_Node* Query, TSourceToken* Open, TSourceToken* Close);
  // A statement or declaration has ended: the next one starts after the last
  // token consumed.
  void StatementEnded() { StmtStartIndex = LastConsumedIndex + 1; }
  // A statement or declaration ends with its ';' (nil: none of its own).
  TLz_Node* Ended(TLz_Node* Statement, TSourceToken* Semicolon);
  // A labelled statement: << name >> before it.
  TLz_Node* Labelled(TSourceToken* Start, TSourceToken* Name, TSourceToken* End, TLz_Node* Statement,
                     TSourceToken* Semicolon);
  // The error rules: the statement that could not be parsed, as a dummy
  // statement holding its tokens up to and with the next ';'.
  TLz_Node* DummyStatement();
};
