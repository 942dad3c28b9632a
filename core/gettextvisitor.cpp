#include "core/gettextvisitor.h"

#include "core/lzdialect.h"
#include "core/u_nodes.h"

namespace gettextvisitor_cpp {

bool IsLayout(const TSourceToken* T) {
  return T->TokenType == ttReturn || T->TokenType == ttWhiteSpace;
}

bool IsLayoutOrComment(const TSourceToken* T) { return IsLayout(T) || T->IsComment(); }

bool IsSemicolon(const TSourceToken* T) {
  return T->TokenType == ttSemicolon || T->TokenType == ttSemicolonRetyped1 ||
         T->TokenType == ttSemicolonRetyped2 || T->SourceCode == u";";
}

}  // namespace gettextvisitor_cpp

// ---------------------------------------------------------------------------
// TLzAsTextVisitor
// ---------------------------------------------------------------------------

void TLzAsTextVisitor::Execute() {
  if (Root == nullptr) return;
  Text.clear();
  Root->Accept(this);
}

bool TLzAsTextVisitor::CanVisit() {
  return Emitting && AsSourceToken(Current) != nullptr;
}

void TLzAsTextVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  if (!CanVisit()) return;
  Enclosing = NodeStack.empty() ? nullptr : NodeStack.back();
  if (Enclosing != nullptr) Enclosing->AppendTokenText(static_cast<TSourceToken*>(Item), Text);
}

void TLzAsTextVisitor::PreVisit(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  if (node == nullptr) return;
  Enclosing = NodeStack.empty() ? nullptr : NodeStack.back();
  node->InPlainText = Enclosing != nullptr ? Enclosing->InPlainText : true;
  if (!node->Layout().TextOverride.empty() || node->HasOwnPlainText())
    node->InPlainText = false;
  Emitting = node->InPlainText;
  NodeStack.push_back(node);
}

void TLzAsTextVisitor::PostVisit(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  if (node == nullptr) return;
  if (!NodeStack.empty()) NodeStack.pop_back();
  Enclosing = NodeStack.empty() ? nullptr : NodeStack.back();
  Emitting = Enclosing != nullptr ? Enclosing->InPlainText : true;
  if (!Emitting) return;
  if (node->HasOwnPlainText()) {
    Text += u" ";
    Text += node->GetAsText();
    Text += u" ";
  } else if (!node->Layout().TextOverride.empty()) {
    if (Text.empty())
      Text = node->Layout().TextOverride;
    else
      Text += u" " + node->Layout().TextOverride;
  }
}

// ---------------------------------------------------------------------------
// TLzGetTextVisitor
// ---------------------------------------------------------------------------

int TLzGetTextVisitor::Execute() {
  if (Statement == nullptr) return 0;
  Text.clear();
  // The statement's end token is its delimiter, or its last token when it has
  // none: the walk may have written it already.
  TLzStatementLink* stmt = Statement->AsStatementLink();
  EndToken = stmt != nullptr ? stmt->StatementEndToken() : nullptr;
  EndWritten = false;
  Statement->Accept(this);
  // The delimiter that ended the statement, unless a block statement.
  if (EndToken != nullptr && !EndWritten &&
      !TLzDialect::AnswersOf(Statement->DbVendor).IsBlockStatementType(stmt->StatementType()))
    Visit(EndToken);
  EndToken = nullptr;
  return 0;
}

bool TLzGetTextVisitor::CanVisit() {
  TSourceToken* token = AsSourceToken(Current);
  return token != nullptr && TSourceToken::IsSolidType(token->TokenType);
}

void TLzGetTextVisitor::Emit(TSourceToken* Token, bool Numbered) {
  Text += Token->SourceCode;
  if (Numbered) Token->EditLayout().EmitNumber = ++EmitCounter;
}

void TLzGetTextVisitor::Visit(TLzVisitedAbs* Item) {
  using namespace gettextvisitor_cpp;
  TLzVisitorAbs::Visit(Item);
  if (!CanVisit()) return;
  auto* T = static_cast<TSourceToken*>(Item);
  TSourceTokenList* L = T->Container;
  if (L == nullptr) {
    Text += u" ";
    Text += T->SourceCode;
    return;
  }
  const int count = L->GetCount();
  const int i = T->ListIndex;
  if (i < 0 || i >= count) return;
  if (IsSemicolon(T) && AfterTerminator) return;
  AfterTerminator = false;

  // Leading comments: the comment lines just above the token.
  int total = 0, run = 0, runFirst = -1, start = -1;
  for (int j = i - 1; j >= -1; --j) {
    TSourceToken* t = j >= 0 ? L->GetSourceTokens(j) : nullptr;
    if (t == nullptr || t->TokenType == ttReturn) {
      // A line break, or the start of the list, closes the current run.
      if (run > 0) {
        total += run;
        start = runFirst;
      }
      run = 0;
      if (t == nullptr) break;
    } else if (t->TokenType == ttWhiteSpace) {
      continue;
    } else if (t->IsComment()) {
      ++run;
      runFirst = j;
    } else {
      break;  // another token: comments on its line belong to it
    }
  }
  if (total > 0)
    for (int j = start; j < i; ++j) {
      TSourceToken* t = L->GetSourceTokens(j);
      Emit(t, t->IsComment());
    }

  Emit(T, true);
  if (T == EndToken) EndWritten = true;

  // Trailing part.
  if (i == count - 1) return;
  TSourceToken* lastSolid = L->LastSolidToken();
  bool last = lastSolid == T;
  int termEnd = -1;
  if (IncludeTerminator) {
    int j = i + 1;
    while (j < count && IsLayoutOrComment(L->GetSourceTokens(j))) ++j;
    if (j < count && IsSemicolon(L->GetSourceTokens(j))) {
      termEnd = j;
      last = lastSolid == L->GetSourceTokens(j);
      if (!last) {
        int k = j + 1;
        while (k < count && (L->GetSourceTokens(k)->TokenType == ttWhiteSpace ||
                             L->GetSourceTokens(k)->IsComment()))
          ++k;
        if (k < count && L->GetSourceTokens(k)->TokenType == ttReturn) termEnd = k;
      }
    }
  }
  int end = i;
  if (last) {
    end = count - 1;
  } else if (termEnd >= 0) {
    end = termEnd;
  } else {
    for (int j = i + 1; j < count; ++j) {
      TSourceToken* t = L->GetSourceTokens(j);
      if (t->TokenType == ttReturn) {
        end = j;
        break;
      }
      if (t->TokenType == ttWhiteSpace || t->IsComment())
        end = j;
      else
        break;
    }
  }
  for (int j = i + 1; j <= end; ++j) {
    TSourceToken* t = L->GetSourceTokens(j);
    if (t->IsComment()) {
      Emit(t, true);
    } else if (IsLayout(t)) {
      Emit(t, false);
    } else if (IsSemicolon(t) && IncludeTerminator) {
      Emit(t, true);
      AfterTerminator = true;
    }
  }
}

// ---------------------------------------------------------------------------
// TLzGetTokenVisitor
// ---------------------------------------------------------------------------

int TLzGetTokenVisitor::Execute() {
  Token = nullptr;
  if (Node != nullptr) Node->Accept(this);
  return 0;
}

bool TLzGetTokenVisitor::CanVisit() { return AsSourceToken(Current) != nullptr; }

void TLzGetTokenVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  if (!CanVisit()) return;
  auto* T = static_cast<TSourceToken*>(Item);
  if (T->Container == nullptr) return;
  if (Mode == gtFirst) {
    if (Token == nullptr) Token = T;
    Active = false;
  } else if (Token == nullptr || T->IsSolid()) {
    Token = T;
  }
}
