/*
 * Holds the SQL Server grammar's settings, the hooks the grammar loop calls when a statement ends
 * or fails, and the node builders its rule actions use. Profile fixes recovery and abort handling
 * once for every parser. IsImplicitStatementEnd lets CREATE or ALTER followed by PROCEDURE, PROC
 * or FUNCTION end the statement before it. When a stretch fails to parse, ErrorStatement turns it
 * into either an EXECUTE without its keyword, using IsImplicitProcedureCall, or an error
 * statement. The parser state BatchStart and StatementFirstIndex ties these together: EndStatement
 * moves StatementFirstIndex past the last consumed token, and both EndStatement and ErrorStatement
 * clear BatchStart, so only a batch's first statement can become such a call.
 */
#include "dialects/mssql/lzyaccmssqlsql.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/textcompare.h"

#include "core/lzstmttypes.h"
#include "dialects/mssql/mssqlcmds.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/mssqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/dbcmds.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"

namespace {

// Kept at namespace scope because the profile stores its address in BlockNotes, and the static
// profile keeps using it after Profile returns.
const TLzBlockKeywords BlockKeywords{mssql::kwBEGIN, mssql::kwCASE, mssql::kwEND,
                                     mssql::kwTRANSACTION, mssql::kwTRAN};

}  // namespace

// Built once, as a function-local static, and shared by every parser. The constructor hands it to
// the runtime, so changing it changes every instance.
const TLzGrammarProfile& TLzParserMssqlSql::Profile() {
  // Recovery by the error token; the abort token goes to the recovery event
  // first; a failed parse gives -1 with the "abort !!! " records.
  static const TLzGrammarProfile profile = GrammarProfile(
      MssqlSqlTables, {.Recovery = rsErrorToken,
                       .AbortToken = mssql::cAbortToken,
                       .OfferAbortToken = true,
                       .BindVariableAsIdentifier = true,
                       .FailResult = -1,
                       .AbortNotices = true,
                       .BlockNotes = &BlockKeywords,
                       .ImplicitEndTokens = {cCreate, cAlter}});
  return profile;
}

// The loop copies the value record itself (a flat record).
static_assert(TLzParserMssqlSql::kFlatValues);

TLzParserMssqlSql::TLzParserMssqlSql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}

// Made on first use, so a parser whose input never reaches the implicit-call check never allocates
// the command table. A const method can create it, which means FSqlCmds is declared mutable.
TLzSqlCmds* TLzParserMssqlSql::SqlCmds() const {
  if (!FSqlCmds) FSqlCmds = std::make_unique<TLzSqlCmds>();
  return FSqlCmds.get();
}

// Defined out of line in this file, which includes mssqlcmds.h, so the unique_ptr can destroy the
// TLzSqlCmds it owns.
TLzParserMssqlSql::~TLzParserMssqlSql() = default;

bool TLzParserMssqlSql::IsImplicitStatementEnd() {
  // Only CREATE or ALTER as the look-ahead can end a statement without a terminator. They do so
  // only when the next solid token is PROCEDURE, PROC or FUNCTION, so CREATE PROC answers true and
  // CREATE TABLE answers false.
  if ((Lookahead != cCreate && Lookahead != cAlter) || ReportToken == nullptr) return false;
  // The token's own list knows its neighbours (a statement's list is a view).
  const TSourceTokenList* list = ReportToken->Container() != nullptr ? ReportToken->Container() : TokenList;
  // The neighbour comes from the same list as ReportToken, so positions inside a statement's view
  // are not mixed with those of the whole token list.
  const TSourceToken* next = list != nullptr ? list->SolidNeighbour(ReportToken, 1, false) : nullptr;
  return next != nullptr &&
         (next->TokenCode == cProcedure || next->TokenCode == cProc || next->TokenCode == cFunction);
}

// Checks the tokens from First onward with a small state machine. A trace of dbo.p @a = 1, 'x'
// OUTPUT: dbo moves sName to sAfterName, the period goes back to sName, and p gives sAfterName. @a
// gives sAfterVariable, = gives sValue, 1 gives sAfterValue, the comma gives sArgument, 'x' gives
// sAfterValue and OUTPUT gives sAfterMode. The end of the tokens is then reached in an accepting
// state, so the answer is true.
bool TLzParserMssqlSql::IsImplicitProcedureCall(TSourceToken* First) const {
  using namespace mssql;
  // name [. name ...] [argument [, argument ...]], where an argument is
  // [@name =] value [OUTPUT | OUT] and a value a constant, a variable, a name,
  // NULL or DEFAULT; up to ';', the end or the next statement.
  const TSourceTokenList* list = TokenList;
  if (list == nullptr || First == nullptr) return false;
  // A value is a name part, a variable, a quoted string, a number, NULL, DEFAULT, or a token
  // longer than two characters that starts with "@@".
  auto isName = [](const TSourceToken* t) { return IsProcedureNamePart(*t); };
  auto isValue = [&isName](const TSourceToken* t) {
    return isName(t) || t->TokenCode == cVariable || t->TokenType == ttSingleQuoteString ||
           t->TokenType == ttNumber || t->TokenCode == kwNULL || t->TokenCode == kwDEFAULT ||
           (t->SourceCode.size() > 2 && t->SourceCode[0] == u'@' && t->SourceCode[1] == u'@');
  };
  // sName expects a part of the procedure name and sAfterName follows one. sArgument follows a
  // comma. sAfterVariable follows a bare variable, which may be the @name of @name = value. sValue
  // expects a value after = or a sign. sAfterValue and sAfterMode follow a value and OUTPUT or
  // OUT.
  enum { sName, sAfterName, sArgument, sAfterVariable, sValue, sAfterValue, sAfterMode } state = sName;
  // Allows one leading + or - before a value; a signed value must then be a number, so p -1 passes
  // and p -x fails.
  bool signSeen = false;
  const int index = IndexOfToken(First);
  // First must lie in the token list, or its position cannot be found and nothing is scanned.
  if (index < 0) return false;
  // The name opens the statement, and the statement was not recognised by its
  // first words (a statement keyword the grammar failed on is no procedure name).
  for (int i = std::max(StatementFirstIndex, 0); i < index; ++i)
    if (list->GetSourceTokens(i)->IsSolid()) return false;
  // A first word that the command table recognises as a statement start is a statement the grammar
  // failed on, not a procedure name.
  if (MssqlStatementTypeAt(*SqlCmds(), First) != stUnknown) return false;
  // A statement type that is already known, other than EXECUTE, rules out reading the stretch as a
  // call.
  if (Statement != nullptr) {
    const int32_t type = Statement->StatementType();
    if (type != 0 && type != stUnknown && type != stMssqlExecute) return false;
  }
  // The scan stops at the end of the input (code 0), at ';' or at a later token that starts a
  // recognised statement. The i > index test keeps First itself out of that stop, since it was
  // checked above.
  for (int i = index; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (!t->IsSolid()) continue;
    if (t->TokenCode == 0 || t->TokenType == ttSemicolon) break;
    if (i > index && MssqlStatementTypeAt(*SqlCmds(), t) != stUnknown) break;
    switch (state) {
      case sName:
        if (!isName(t)) return false;
        state = sAfterName;
        continue;
      case sAfterName:
        // A period after a name part asks for another part. For a..b the first period sees a
        // second one next and stays in sAfterName, so the second period then expects b.
        if (t->TokenType == ttPeriod) {
          state = sName;
          // a..b leaves a part out
          TSourceToken* next = list->SolidNeighbour(t, 1, false);
          if (next != nullptr && next->TokenType == ttPeriod) state = sAfterName;
          continue;
        }
        [[fallthrough]];
      case sArgument:
        // From sAfterName or sArgument a variable may open an argument; with no comma, p @a is
        // taken as its first argument.
        if (t->TokenCode == cVariable) {
          state = sAfterVariable;
          continue;
        }
        [[fallthrough]];
      case sValue:
        if ((t->TokenType == ttMinus || t->TokenType == ttPlus) && !signSeen) {
          signSeen = true;
          state = sValue;
          continue;
        }
        // Any other value ends the argument, and the sign flag is cleared so the next value may
        // take its own sign.
        if (!isValue(t) || (signSeen && t->TokenType != ttNumber)) return false;
        signSeen = false;
        state = sAfterValue;
        continue;
      case sAfterVariable:
        if (t->TokenType == ttEquals) {
          state = sValue;
          continue;
        }
        [[fallthrough]];
      case sAfterValue:
        // OUTPUT or OUT marks the value or variable before it as an output argument; after it only
        // a comma may come.
        if (t->TokenCode == kwOUTPUT || t->TokenCode == kwOUT) {
          if (state == sAfterValue || state == sAfterVariable) {
            state = sAfterMode;
            continue;
          }
        }
        [[fallthrough]];
      case sAfterMode:
        if (t->TokenType == ttComma) {
          state = sArgument;
          continue;
        }
        return false;
    }
  }
  // Ending on sName (a trailing period), sArgument (a trailing comma) or sValue (after = or a
  // sign) leaves the call incomplete, so the answer is false.
  return state == sAfterName || state == sAfterValue || state == sAfterVariable || state == sAfterMode;
}

TLz_Node* TLzParserMssqlSql::ErrorStatement() {
  // At the start of a batch, a procedure name with its arguments is a
  // procedure called without EXECUTE, as SQL Server takes it. Anything else
  // the grammar could not parse is an error statement with a recorded error:
  // a syntax error at the start of a batch (unless the recovery reported it
  // already), a notice of kind 8 elsewhere. A stretch that does not
  // start the token list (it stands in a block, a branch or a body) is never
  // such a call.
  auto* wrapper = NewNode<_TMssqlStmt>();
  // The first solid token of the whole token list. A failed stretch that starts anywhere else
  // stands inside a block or body, and the test below rejects it as a call.
  const TSourceToken* first = nullptr;
  if (TokenList != nullptr)
    for (TSourceToken* t : TokenList->Items)
      if (t->IsSolid()) {
        first = t;
        break;
      }
  if (BatchStart && ErrorStartToken != nullptr && ErrorStartToken == first &&
      IsImplicitProcedureCall(ErrorStartToken)) {
    // The call takes ErrorStartToken as the procedure's name token, and no error is reported for
    // it.
    auto* exec = NewNode<_TMssqlExecute>();
    exec->ExecKind = 3;
    exec->ProcNameToken = ErrorStartToken;
    wrapper->StmtNode = exec;
  } else {
    auto* error = NewNode<_TMssqlErrorStmt>();
    error->ErrorToken = ErrorStartToken;
    wrapper->StmtNode = error;
    if (OnSyntaxError) {
      if (BatchStart && ErrorStartToken != nullptr) {
        // One error, one record: only when the recovery reported none.
        if (SyntaxErrorReports == ReportsAtParseStart) {
          // ReportToken is pointed at the error start only for this report, so the record names
          // where the statement began. It is then restored for the reports that follow.
          TSourceToken* report = ReportToken;
          ReportToken = ErrorStartToken;
          ReportError(1, u"not a statement", ErrorStartToken->SourceCode);
          ReportToken = report;
        }
      } else {
        // At the end of the input the text names the blocks left open (a
        // BEGIN without its END), so that such input is never taken for a
        // whole one.
        const bool atEnd = ReportToken != nullptr && ReportToken->TokenCode == 0;
        ReportError(8, u" ",
                    atEnd ? SyntaxErrorTokenText(0)
                          : (ReportToken != nullptr ? ReportToken->SourceCode : WideString()));
      }
    }
  }
  // Cleared for both results, so a later failed stretch in the same batch is always an error
  // statement.
  BatchStart = false;
  return wrapper;
}

// ---- Node builders ----

TLz_Node* TLzParserMssqlSql::Quantified(TLz_Node* Comparison, TLz_Node* Quantifier) {
  // Copies the quantifier's kind (Int1) and token (Item1) from its holder node onto the
  // comparison. When either node is not of the expected class, the comparison is returned
  // unchanged.
  auto* x = dynamic_cast<TLzCustomExpression*>(Comparison);
  auto* q = dynamic_cast<TLz_DummyNode*>(Quantifier);
  if (x != nullptr && q != nullptr) {
    x->EditRare().groupcompareType = static_cast<uint8_t>(q->Int1);
    x->EditRare().GroupCompareToken = AsSourceToken(q->Item1);
  }
  return Comparison;
}

TLz_Node* TLzParserMssqlSql::ExprWithTokens(int32_t Op, TSourceToken* Token, TLz_Node* Left,
                                            TLz_Node* Right,
                                            std::initializer_list<TSourceToken*> Tokens) {
  // Builds the expression as Expr does, then records the extra tokens (the words an operator
  // spans) on it.
  TLz_Node* e = Expr(Op, Token, Left, Right);
  AddTokens(e, Tokens);
  return e;
}

TLz_Attr* TLzParserMssqlSql::Attr(TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts) {
  auto* a = NewNode<TLz_Attr>();
  a->relname = Name;
  a->NameSeparator = Dot;
  a->attrs = Parts;
  return a;
}

// A name with one part after the dot: the dot is stored as NameSeparator and Part goes into attrs
// through SetListField.
TLz_Attr* TLzParserMssqlSql::DottedAttr(TSourceToken* Name, TSourceToken* Dot, TSourceToken* Part) {
  TLz_Attr* a = Attr(Name, Dot);
  grammarbuilders::SetListField(*this, a->attrs, nullptr, Part);
  return a;
}

// Form selects the name's layout; the up to three dots live in the node's rare part.
TLz_Attr* TLzParserMssqlSql::AttrForm(int32_t Form, TSourceToken* Name, TSourceToken* Dot1,
                                      TSourceToken* Dot2, TSourceToken* Dot3, TLz_List* Parts) {
  auto* a = NewNode<TLz_Attr>();
  a->NameForm = Form;
  a->relname = Name;
  a->EditRare().Dot1 = Dot1;
  a->EditRare().Dot2 = Dot2;
  a->EditRare().Dot3 = Dot3;
  a->attrs = Parts;
  return a;
}

// Kind is narrowed to int16_t, and the token is both the constant's token and its only recorded
// token.
TLz_Const* TLzParserMssqlSql::Const(TSourceToken* Token, int32_t Kind) {
  auto* c = NewNode<TLz_Const>();
  c->ConstKind = static_cast<int16_t>(Kind);
  c->ConstToken = Token;
  AddTokens(c, {Token});
  return c;
}

TLz_FuncCall* TLzParserMssqlSql::Call(TLz_Node* Name, TLz_List* Args, TSourceToken* Open,
                                      TSourceToken* Close) {
  auto* f = NewNode<TLz_FuncCall>();
  f->SetFuncname(LzNodeAs<TLz_Attr>(Name));
  f->args = Args;
  f->LeftParen = Open;
  f->RightParen = Close;
  return f;
}

TLz_FuncCall* TLzParserMssqlSql::KeywordCall(TSourceToken* Keyword, TSourceToken* Open,
                                             TSourceToken* Close) {
  // A call with no argument list whose name is a keyword; funcnametoken keeps the keyword itself.
  TLz_FuncCall* f = Call(Attr(Keyword), nullptr, Open, Close);
  f->EditRare().funcnametoken = Keyword;
  return f;
}

TLz_FuncCall* TLzParserMssqlSql::ConvertCall(TSourceToken* Keyword, TSourceToken* Open,
                                             TLz_Node* Type, TSourceToken* Not,
                                             TSourceToken* Null, TSourceToken* ValueComma,
                                             TLz_Node* Value, TSourceToken* StyleComma,
                                             TLz_Node* Style, TSourceToken* Close) {
  // A CONVERT-style call: the target type, an optional NOT NULL, the value and an optional style.
  // The commas before the value and the style become those nodes' separators, so a missing value
  // or style also drops its comma.
  TLz_FuncCall* f = KeywordCall(Keyword, Open, Close);
  f->FuncType = 3;
  f->EditRare().CastExpr = Value;
  f->EditRare().functypename = dynamic_cast<TLz_TypeName*>(Type);
  f->EditRare().TypeOperand = Type;
  // NOT NULL prints as word 2, word 1.
  f->EditRare().TypeOperandWord1 = Null;
  f->EditRare().TypeOperandWord2 = Not;
  f->EditRare().Operand1 = Value;
  f->EditRare().Operand2 = Style;
  if (Value != nullptr) Value->SeparatorToken = ValueComma;
  if (Style != nullptr) Style->SeparatorToken = StyleComma;
  return f;
}

TLz_Node* TLzParserMssqlSql::MethodCall(TLz_Node* Access, TLz_Node* Object, TSourceToken* Dot,
                                        TSourceToken* Name, TSourceToken* Open, TLz_List* Args,
                                        TSourceToken* Close) {
  TLzObjectAccess* access = nullptr;
  // Chains methods: when Access is an expression whose left operand is an object access, as this
  // builder returns, the new method is appended to that access. For x.a().b() the second call
  // therefore adds b after a instead of starting a new access.
  if (auto* e = dynamic_cast<TLzCustomExpression*>(Access)) {
    access = dynamic_cast<TLzObjectAccess*>(e->lexpr.Peek());
  }
  if (access == nullptr) {
    access = NewNode<TLzObjectAccess>();
    access->ObjectExpr = Object;
  }
  // Keeps the method name's case as written when the text is printed.
  if (Name != nullptr) Name->AddFlags(TSourceToken::tfKeepFunctionCase);
  TLz_FuncCall* m = Call(Attr(Name), Args, Open, Close);
  m->SeparatorToken = Dot;
  // The method list is created on the first method, and each call returns a new object-access
  // expression over the same access node.
  if (access->Methods == nullptr) access->Methods = NewNode<TLz_List>(false);
  access->Methods->Add(m);
  return Expr(Expr_ObjectAccess, nullptr, access, nullptr);
}

TLz_TypeName* TLzParserMssqlSql::Type(int32_t Ft, TSourceToken* Word) {
  auto* t = NewNode<TLz_TypeName>();
  t->ft = static_cast<uint8_t>(Ft);
  t->SetTypeToken(Word);
  return t;
}

TLz_TypeName* TLzParserMssqlSql::Size(TLz_TypeName* Type, TSourceToken* Open, TSourceToken* First,
                                      TSourceToken* Comma, TSourceToken* Second,
                                      TSourceToken* Close) {
  Type->OpenParen = Open;
  Type->Precision = First;
  Type->SetSeparatorToken2(Comma);
  // Scale is written through EditRare only when Second differs from what Rare() already holds.
  if (Second != Type->Rare().Scale) Type->EditRare().Scale = Second;
  Type->CloseParen = Close;
  return Type;
}

TLz_TypeName* TLzParserMssqlSql::CharacterType(int32_t Ft, TSourceToken* Word, TSourceToken* National,
                                               TSourceToken* Varying) {
  TLz_TypeName* t = Type(Ft, Word);
  // The rare part is touched only when NATIONAL or VARYING was given, so a plain character type
  // leaves it as it is.
  if (National != nullptr || Varying != nullptr) {
    t->EditRare().LeadingWord = National;
    t->EditRare().WordAfterOptions = Varying;
  }
  return t;
}

TLz_AliasClause* TLzParserMssqlSql::Alias(TSourceToken* Name, TSourceToken* As) {
  auto* a = NewNode<TLz_AliasClause>();
  a->AliasName = Name;
  if (Name != nullptr) Name->DBObjType = 9;
  // WithAs records whether AS was written, so printing keeps or drops the keyword as in the
  // source.
  if (As != nullptr) a->AsToken = As;
  a->WithAs = As != nullptr;
  return a;
}

TLz_AliasClause* TLzParserMssqlSql::DottedAlias(TLz_List* Names, TSourceToken* As, TSourceToken* OneName) {
  auto* a = NewNode<TLz_AliasClause>();
  // The alias's names come from Names or, when there is no list, from the single token OneName,
  // through SetListField.
  grammarbuilders::SetListField(*this, a->Names, Names, OneName);
  if (As != nullptr) a->AsToken = As;
  a->WithAs = As != nullptr;
  return a;
}

// A set operation (Kind) between two queries; All is the second keyword after the operator, when
// written.
TLz_Node* TLzParserMssqlSql::SetSelect(uint8_t Kind, TSourceToken* Operator, TSourceToken* All,
                                       TLz_Node* Left, TLz_Node* Right) {
  auto* s = NewNode<TLz_SelectStmt>();
  s->EditRare().SetKind = Kind;
  s->EditRare().SetOperator = Operator;
  s->EditRare().SetKeyword2 = All;
  s->EditRare().LeftSelect = Left;
  s->EditRare().RightSelect = Right;
  return s;
}

TLz_Node* TLzParserMssqlSql::WithCte(TLz_Node* Stmt, TSourceToken* Semicolon, TSourceToken* With,
                                     TLz_List* Ctes) {
  // Attaches the WITH keyword, its leading ';' and the CTE list to a SELECT, INSERT, UPDATE or
  // DELETE node. Any other node is returned without them.
  if (auto* s = dynamic_cast<TLz_SelectStmt*>(Stmt)) {
    s->EditRare().WithKeyword = With;
    s->EditRare().WithSemicolon = Semicolon;
    s->EditRare().CteList = Ctes;
  } else if (auto* i = dynamic_cast<TLz_InsertStmt*>(Stmt)) {
    i->WithKeyword = With;
    i->WithSemicolon = Semicolon;
    i->CteList = Ctes;
  } else if (auto* u = dynamic_cast<TLz_UpdateStmt*>(Stmt)) {
    u->WithKeyword = With;
    u->WithSemicolon = Semicolon;
    u->CteList = Ctes;
  } else if (auto* d = dynamic_cast<TLz_DeleteStmt*>(Stmt)) {
    d->WithKeyword = With;
    d->WithSemicolon = Semicolon;
    d->CteList = Ctes;
  }
  return Stmt;
}

TLz_TableRef* TLzParserMssqlSql::TableRef(TLz_Node* Table, TLz_Node* AliasClause) {
  auto* r = NewNode<TLz_TableRef>();
  r->TableSource = Table;
  r->AliasClause = AliasClause;
  return r;
}

TLz_JoinExpr* TLzParserMssqlSql::Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right,
                                      TLz_Node* Condition,
                                      std::initializer_list<TSourceToken*> Keywords) {
  auto* j = NewNode<TLz_JoinExpr>();
  j->JoinType = Type;
  j->Left = Left;
  j->Right = Right;
  j->Qualifier = Condition;
  AddTokens(j, Keywords);
  return j;
}

TLz_Node* TLzParserMssqlSql::PivotTable(TSourceToken* Keyword, TLz_Node* Clause,
                                        TLz_Node* AliasClause) {
  auto* p = NewNode<TLz_MssqlPivotTable>();
  p->PivotKeyword = Keyword;
  p->PivotClause = Clause;
  p->PivotAlias = AliasClause;
  return p;
}

TLz_JoinExpr* TLzParserMssqlSql::KeywordJoin(TSourceToken* Word, TSourceToken* Outer, TSourceToken* Hint,
                                             TLz_Node* Left, TLz_Node* Right, TLz_Node* Condition,
                                             TSourceToken* JoinToken) {
  // The shared join builder works out the join type from the FULL, LEFT and RIGHT keyword codes
  // passed here; only the SQL Server join hint is added afterwards.
  TLz_JoinExpr* j = grammarbuilders::KeywordJoin(*this, Word, Outer, Left, Right, Condition, JoinToken, mssql::kwFULL,
                                                  mssql::kwLEFT, mssql::kwRIGHT);
  j->JoinHint = Hint;
  return j;
}

TLz_Node* TLzParserMssqlSql::FullText(TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Table,
                                      TSourceToken* Comma1, TLz_Node* Columns, TSourceToken* Comma2,
                                      TLz_Node* Search, TSourceToken* LanguageComma,
                                      TLz_Node* Language, TSourceToken* TopComma, TSourceToken* Top,
                                      TSourceToken* Close) {
  // Keeps every token of the full-text table function: the table, the columns, the search
  // condition, the optional language and the top-n count, with the comma before each optional
  // part.
  auto* f = NewNode<TLz_MsSQLContainFreeTableRef>();
  f->FunctionKeyword = Keyword;
  f->OpenParen = Open;
  f->SearchTable = Table;
  f->Comma1 = Comma1;
  f->ColumnSpec = Columns;
  f->Comma2 = Comma2;
  f->SearchCondition = Search;
  f->Comma3 = LanguageComma;
  f->LanguagePart = Language;
  f->Comma4 = TopComma;
  f->TopNToken = Top;
  f->CloseParen = Close;
  return f;
}

TMssqlOpenXml* TLzParserMssqlSql::OpenXml(TSourceToken* Keyword, TSourceToken* Open,
                                          TSourceToken* Handle, TSourceToken* Comma1,
                                          TSourceToken* Pattern, TSourceToken* Comma2,
                                          TSourceToken* Flags, TSourceToken* Close) {
  auto* x = NewNode<TMssqlOpenXml>();
  x->OpenXmlToken = Keyword;
  x->OpenParen = Open;
  x->DocHandle = Handle;
  x->Comma1 = Comma1;
  x->RowPattern = Pattern;
  x->Comma2 = Comma2;
  x->Flags = Flags;
  x->CloseParen = Close;
  return x;
}

TMssqlOpenRowSet* TLzParserMssqlSql::OpenRowSet(TSourceToken* Keyword, TSourceToken* Open,
                                                TSourceToken* Close) {
  auto* r = NewNode<TMssqlOpenRowSet>();
  r->OpenRowSetToken = Keyword;
  r->OpenParen = Open;
  r->CloseParen = Close;
  return r;
}

TLz_List* TLzParserMssqlSql::DottedParts(TSourceToken* First, TSourceToken* Dot, TLz_List* Rest) {
  // The dot becomes the separator of Rest's first part, and First's list is merged in front. For a
  // . [b, c] the result is [a, b, c], with b carrying the dot; an empty Rest gets no separator.
  if (Rest != nullptr && Rest->GetCount() > 0) {
    if (auto* t = AsSourceToken(Rest->Items[0])) t->EditLayout().SeparatorToken = Dot;
  }
  return MergeLists(List(First), Rest);
}

TLz_TypeName* TLzParserMssqlSql::NamedType(TSourceToken* Word) {
  // Starts as type kind 2; the four names in the table get their own kind instead. They are
  // compared in lower case, so TEXT and Text match alike.
  TLz_TypeName* t = Type(2, Word);
  static const struct {
    const char16_t* Name;
    uint8_t Ft;
  } spelled[] = {{u"text", 84}, {u"ntext", 85}, {u"image", 86}, {u"smallmoney", 28}};
  const WideString lower = WideLowerCaseText(Word->GetAsText());
  for (const auto& s : spelled) {
    if (lower == s.Name) {
      t->ft = s.Ft;
      break;
    }
  }
  return t;
}

void TLzParserMssqlSql::TimeZone(TLz_TypeName* Type, TSourceToken* With, TSourceToken* Local,
                                 TSourceToken* Time, TSourceToken* Zone) {
  Type->EditRare().TailWord1 = With;
  Type->EditRare().TailWord2 = Local;
  Type->EditRare().TailWord3 = Time;
  Type->EditRare().TailWord4 = Zone;
}

mssqlYYSType TLzParserMssqlSql::LowerCaseName(const mssqlYYSType& Value) {
  // The flag goes on the token the value points to, so the copy returned carries it as well.
  if (Value.token != nullptr) Value.token->AddFlags(TSourceToken::tfLowerCaseFunction);
  return Value;
}

TLz_DummyNode* TLzParserMssqlSql::TwoTokens(TSourceToken* First, TSourceToken* Second) {
  TLz_DummyNode* h = Holder();
  h->Item1 = First;
  h->SetItem2(Second);
  return h;
}

TLz_Node* TLzParserMssqlSql::XmlMode(int32_t Mode, TSourceToken* Word, TSourceToken* Open,
                                     TSourceToken* Name, TSourceToken* Close,
                                     TLz_List* Directives) {
  auto* x = NewNode<_TMssqlForXmlClause>();
  // Mode 1 to 4 picks the field that takes Word: RAW, AUTO, EXPLICIT or PATH, in that order.
  TSourceToken** modes[] = {&x->RawToken, &x->AutoToken, &x->ExplicitToken, &x->PathToken};
  *modes[Mode - 1] = Word;
  x->LParenToken = Open;
  x->ElementName = Name;
  x->RParenToken = Close;
  x->Directives = Directives;
  return x;
}

TLz_Node* TLzParserMssqlSql::Directive(TSourceToken* Comma,
                                       std::initializer_list<TSourceToken*> Words) {
  TLz_DummyNode* h = Holder();
  h->SeparatorToken = Comma;
  int n = 1;
  // Words fill item slots 1 to 4 in order; any word after the fourth is dropped.
  for (TSourceToken* w : Words)
    if (n <= 4) h->SetItem(n++, w);
  return h;
}

void TLzParserMssqlSql::Terminate(TLz_Node* Node, TSourceToken* Semicolon) {
  // A missing node is ignored. A statement wrapper passes the terminator on to its inner statement
  // as well, so either node prints it.
  if (Node == nullptr) return;
  Node->SetTerminatorToken(Semicolon);
  if (auto* w = LzNodeAs<_TMssqlStmt>(Node); w != nullptr && w->StmtNode != nullptr)
    w->StmtNode->SetTerminatorToken(Semicolon);
}

TLz_Node* TLzParserMssqlSql::EndStatement(TLz_Node* Node) {
  // The next statement starts after the last consumed token. IsImplicitProcedureCall scans from
  // here to make sure a procedure name opens its statement.
  StatementFirstIndex = LastConsumedIndex + 1;
  BatchStart = false;
  return Node;
}

TLz_Node* TLzParserMssqlSql::WrapStatement(TLz_Node* Node) {
  // A node that is already a wrapper is returned as it is, so wrapping twice never nests.
  if (Node != nullptr && Node->Nodetype == ntMssqlStmt) return Node;
  auto* wrapper = NewNode<_TMssqlStmt>();
  wrapper->StmtNode = Node;
  return wrapper;
}

