// Small hand-built token lists and node classes for the node and visitor tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

namespace node_fixtures {

// A token list that owns its tokens and, like the driver's list, writes
// Container and ListIndex into them.
class TTokenScript {
 public:
  TTokenScript() : List(std::make_unique<TSourceTokenList>(true)) {}

  TSourceToken* Add(const WideString& Text, uint8_t Type, int32_t Code) {
    auto* t = new TSourceToken();
    t->SourceCode = Text;
    t->TokenType = Type;
    t->TokenCode = Code;
    t->SetContainer(List.get());
    t->ListIndex = List->Add(t);
    return t;
  }

  // Splits a small SQL text: words, blanks, CR LF / LF line breaks, "--"
  // comments, "/* */" comments, quoted strings and single punctuation.
  void Scan(const WideString& Sql) {
    size_t i = 0;
    const size_t n = Sql.size();
    auto isWord = [](WideChar c) {
      return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
             c == u'_' || c == u'@' || c == u'#';
    };
    while (i < n) {
      WideChar c = Sql[i];
      size_t j = i + 1;
      if (c == u'\r' || c == u'\n') {
        if (c == u'\r' && j < n && Sql[j] == u'\n') ++j;
        Add(Sql.substr(i, j - i), ttReturn, 260);
      } else if (c == u' ' || c == u'\t') {
        while (j < n && (Sql[j] == u' ' || Sql[j] == u'\t')) ++j;
        Add(Sql.substr(i, j - i), ttWhiteSpace, 259);
      } else if (c == u'-' && j < n && Sql[j] == u'-') {
        while (j < n && Sql[j] != u'\r' && Sql[j] != u'\n') ++j;
        Add(Sql.substr(i, j - i), ttDoubleHyphenComment, 258);
      } else if (c == u'/' && j < n && Sql[j] == u'*') {
        size_t e = Sql.find(u"*/", j + 1);
        j = e == WideString::npos ? n : e + 2;
        Add(Sql.substr(i, j - i), ttSlashStarComment, 257);
      } else if (c == u'\'') {
        while (j < n && Sql[j] != u'\'') ++j;
        if (j < n) ++j;
        Add(Sql.substr(i, j - i), ttSingleQuoteString, 262);
      } else if (isWord(c)) {
        while (j < n && isWord(Sql[j])) ++j;
        Add(Sql.substr(i, j - i), ttIdentifier, 264);
      } else {
        uint8_t type = c == u',' ? ttComma : c == u';' ? ttSemicolon : c == u'.' ? ttPeriod
                     : c == u'<' ? ttLess : c == u'>' ? ttGreater : c == u'%' ? ttOtherChar
                     : c == u'(' ? ttLeftParenthesis : c == u')' ? ttRightParenthesis
                     : ttOtherChar;
        Add(Sql.substr(i, 1), type, static_cast<int32_t>(c));
      }
      i = j;
    }
  }

  TSourceToken* operator[](int Index) const { return List->GetSourceTokens(Index); }
  // The Nth solid token (0-based).
  TSourceToken* Solid(int N) const {
    for (TSourceToken* t : List->Items)
      if (t->IsSolid() && N-- == 0) return t;
    return nullptr;
  }
  int Count() const { return List->GetCount(); }

  std::unique_ptr<TSourceTokenList> List;
};

// A node whose parts are given as a plain list: the generic composite of the
// tests.
class TTestNode : public TLz_Node {
  LZ_NODE_CLASS(TTestNode, TLz_Node)

  bool ForEachChild(TLzChildFn Fn) override {
    for (TLzVisitedAbs* part : Parts) Fn(part);
    return true;
  }
  TTestNode* With(std::initializer_list<TLzVisitedAbs*> P) {
    Parts.insert(Parts.end(), P);
    return this;
  }
  // The node stands for a statement while Link is set.
  TLzStatementLink* AsStatementLink() override { return Link; }

  std::vector<TLzVisitedAbs*> Parts;
  TLzStatementLink* Link = nullptr;
};

// A stand-in for a statement as core sees it: it records what core hands it.
// Its statement pointer is its own address, never dereferenced.
class TFakeStatementLink : public TLzStatementLink {
 public:
  ~TFakeStatementLink() = default;
  TCustomSqlStatement* LinkedStatement() override {
    return reinterpret_cast<TCustomSqlStatement*>(this);
  }
  void RegisterNode(TLz_Node* Node) override { Registered.push_back(Node); }
  void KeepNode(TLz_Node* Node) override { Kept.emplace_back(Node); }
  void RecordVariable(bool Substitution, const WideString& Name, const WideString& ReplaceText,
                      TSourceToken* Token) override {
    Recorded.push_back((Substitution ? "subst " : "bind ") + WideToUtf8(Name) + "=" +
                       WideToUtf8(ReplaceText) + " " + WideToUtf8(Token->SourceCode));
  }
  TSourceToken* StatementEndToken() override { return EndToken; }
  int32_t StatementType() const override { return Type; }

  std::vector<TLz_Node*> Registered;
  std::vector<std::unique_ptr<TLz_Node>> Kept;
  std::vector<std::string> Recorded;
  TSourceToken* EndToken = nullptr;
  int32_t Type = 0;
};

inline LZ_DEFINE_NODE_CLASS(TTestNode, 900)
inline LZ_DEFINE_NODE_CTOR(TTestNode)

// Owns the nodes a test makes.
class TNodePool {
 public:
  template <class N, class... A>
  N* Make(A&&... Args) {
    auto* n = new N(std::forward<A>(Args)...);
    Nodes.emplace_back(n);
    return n;
  }
  TTestNode* Node(std::initializer_list<TLzVisitedAbs*> Parts = {}) {
    return Make<TTestNode>()->With(Parts);
  }
  std::vector<std::unique_ptr<TLz_Node>> Nodes;
};

// Records every hook call as "pre Class depth", "visit Text depth", "post ...".
class TRecordingVisitor : public TLzVisitorAbs {
 public:
  static WideString Label(TLzVisitedAbs* Item) {
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) return t->SourceCode;
    return Item->ClassName();
  }
  static std::string D(int Depth) { return std::to_string(Depth); }
  void PreVisit(TLzVisitedAbs* Item) override {
    Log.push_back("pre " + WideToUtf8(Label(Item)) + " " + D(Depth));
  }
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    Log.push_back("visit " + WideToUtf8(Label(Item)) + " " + D(Depth));
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    Log.push_back("post " + WideToUtf8(Label(Item)) + " " + D(Depth));
  }
  std::vector<std::string> Log;
};

}  // namespace node_fixtures
