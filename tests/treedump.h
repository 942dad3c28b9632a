// A compact dump of a tree as its visitor walk sees it, for grammar tests
// that state the whole tree a case expects:
//   TreeDump(node)     "(Class part part ...)": each node the walk enters as
//                      its class name with its parts inside, each token as its
//                      text, a leaf node as its text, a holder
//                      (TLz_DummyNode, whose walk is itself) as the fields
//                      its rule set
//   FirstNodeOf<T>(root) the first node of class T in that walk (root itself
//                      included); nil when there is none
// A part the grammar dropped, or a token put into the wrong node, changes the
// dump even where the printed text (made from the statement's tokens) stays.
#pragma once

#include <string>
#include <vector>

#include "core/lzcomponent.h"
#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

namespace treedump {

class TDumpVisitor : public TLzVisitorAbs {
 public:
  std::string Out;
  void PreVisit(TLzVisitedAbs* Item) override {
    TLz_Node* n = AsNode(Item);
    if (n == nullptr) return;
    Separate();
    Out += "(" + WideToUtf8(n->ClassName());
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    if (AsNode(Item) != nullptr) Out += ")";
  }
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* t = AsSourceToken(Item)) {
      Separate();
      Out += WideToUtf8(t->SourceCode);
    } else if (auto* h = dynamic_cast<TLz_DummyNode*>(AsNode(Item))) {
      const std::string parts = HolderParts(h);
      if (!parts.empty()) {
        Separate();
        Out += parts;
      }
    } else if (auto* n = AsNode(Item)) {
      const std::string text = WideToUtf8(n->GetAsText());
      if (!text.empty()) {
        Separate();
        Out += text;
      }
    }
  }

 private:
  void Separate() {
    if (!Out.empty() && Out.back() != '(') Out += " ";
  }
  // A holder's walk is the holder alone: its set fields, as
  // "int1=N iK=text node1=(...) list1=(...)", are what the rule put in it.
  static std::string HolderParts(TLz_DummyNode* H);
  // A list's items as "[item item]", each token as its text.
  static std::string ListParts(TLz_List* List);
};

// The walk of Root (a node or a statement) as "(Class part ...)"; "-" for nil.
inline std::string TreeDump(TLzVisitedAbs* Root);

inline std::string TDumpVisitor::ListParts(TLz_List* List) {
  std::string s;
  for (TLzVisitedAbs* item : List->Items) {
    auto* t = AsSourceToken(item);
    s += (s.empty() ? "" : " ") + (t != nullptr ? WideToUtf8(t->SourceCode) : TreeDump(item));
  }
  return "[" + s + "]";
}

inline std::string TDumpVisitor::HolderParts(TLz_DummyNode* H) {
  std::string s;
  auto add = [&](const std::string& Part) { s += (s.empty() ? "" : " ") + Part; };
  if (H->Int1 != TLz_DummyNode::Unset) add("int1=" + std::to_string(H->Int1));
  for (int i = 1; i <= 8; ++i)
    if (TLzVisitedAbs* item = H->Item(i)) {
      auto* t = AsSourceToken(item);
      add("i" + std::to_string(i) + "=" + (t != nullptr ? WideToUtf8(t->SourceCode) : TreeDump(item)));
    }
  if (H->Attr != nullptr) add("attr=" + TreeDump(H->Attr));
  if (H->Node1 != nullptr) add("node1=" + TreeDump(H->Node1));
  if (H->List1 != nullptr) add("list1=" + ListParts(H->List1));
  return s;
}

inline std::string TreeDump(TLzVisitedAbs* Root) {
  if (Root == nullptr) return "-";
  TDumpVisitor visitor;
  Root->Accept(&visitor);
  return visitor.Out;
}

// Collects the nodes of one class in walk order.
template <class T>
class TFindVisitor : public TLzVisitorAbs {
 public:
  std::vector<T*> Found;
  void PreVisit(TLzVisitedAbs* Item) override { Keep(Item); }
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    Keep(Item);
  }

 private:
  void Keep(TLzVisitedAbs* Item) {
    if (auto* n = dynamic_cast<T*>(AsNode(Item))) Found.push_back(n);
  }
};

template <class T>
T* FirstNodeOf(TLzVisitedAbs* Root) {
  if (Root == nullptr) return nullptr;
  TFindVisitor<T> visitor;
  Root->Accept(&visitor);
  return visitor.Found.empty() ? nullptr : visitor.Found.front();
}

}  // namespace treedump
