/*
 * Tests the pretty-printer base classes: a node with no printer falls back to its plain text,
 * TCustomPP answers with its abstract-class message, and TPrintedNodePP prints "pretty" only when
 * its owner is a TLz_PrintedNode. LZ_DEFINE_NODE_CLASS_PP attaches a TPrintedNodePP to every
 * TLz_PrintedNode, and its Freed pointer lets a test see the node delete that printer. The last
 * test shows a TFmtOptPP copying GlobalFmtOpt when it is made, and SaveOptions and RestoreOptions
 * undoing a change made in between; the global options it changes are put back at its end.
 */
#include <gtest/gtest.h>

#include "core/basepp.h"
#include "core/lzfmtopt.h"
#include "core/u_nodes.h"
#include "node_fixtures.h"

namespace basepp_test {

using node_fixtures::TNodePool;
using node_fixtures::TTokenScript;

class TLz_PrintedNode;

// A printer that records its destruction and prints only its own node class.
class TPrintedNodePP : public TFmtOptPP {
 public:
  using TFmtOptPP::TFmtOptPP;
  ~TPrintedNodePP() override {
    // Freed stays null unless a test sets it, so printers freed in other tests write nothing.
    if (Freed != nullptr) *Freed = true;
  }
  void GetPrettyText(WideString& Text) override;
  bool* Freed = nullptr;
};

class TLz_PrintedNode : public TLz_Node {
  LZ_NODE_CLASS(TLz_PrintedNode, TLz_Node)
};
LZ_DEFINE_NODE_CLASS_PP(TLz_PrintedNode, 950, TPrintedNodePP)
LZ_DEFINE_NODE_CTOR(TLz_PrintedNode)

void TPrintedNodePP::GetPrettyText(WideString& Text) {
  // For an owner of another class, CheckOwnerClass leaves its error text in Text and returns
  // false, as BaseTextAndOwnerCheck shows, so "pretty" is written only for the right owner.
  if (CheckOwnerClass(TLz_PrintedNode::StaticClass(), Text)) Text = u"pretty";
}

TEST(PrinterBase, NodeWithoutPrinterPrintsItsPlainText) {
  TTokenScript s;
  s.Scan(u"a  b");
  node_fixtures::TTestNode node;
  node.With({s.Solid(0), s.Solid(1)});
  EXPECT_EQ(node.GetPrettyPrinter(), nullptr);
  EXPECT_EQ(node.GetAsPrettyText(), node.GetAsText());
  EXPECT_EQ(node.GetAsPrettyText(), u"a  b");
}

TEST(PrinterBase, BaseTextAndOwnerCheck) {
  TLz_Node node;
  auto* base = new TCustomPP(&node);  // freed with the node
  EXPECT_EQ(base->Owner(), &node);
  EXPECT_EQ(base->AlignWidth, 0);
  WideString text;
  base->GetPrettyText(text);
  EXPECT_EQ(text, u"Abstract class of Pretty printer can not return pretty text");

  auto* wrong = new TPrintedNodePP(&node);  // a printer given a node of another class
  wrong->GetPrettyText(text);
  EXPECT_EQ(text, u"Owner class should be TLz_PrintedNode, error classtype:TLz_Node");

  TLz_PrintedNode printed;
  EXPECT_EQ(printed.GetAsPrettyText(), u"pretty");
}

TEST(PrinterBase, PrinterIsFreedWithItsNode) {
  bool freed = false;
  {
    TLz_PrintedNode node;
    ASSERT_NE(node.GetPrettyPrinter(), nullptr);
    // The flag is set after the node is built, so only the printer's destruction is seen; the cast
    // holds because the class macro gives every TLz_PrintedNode a TPrintedNodePP.
    static_cast<TPrintedNodePP*>(node.GetPrettyPrinter())->Freed = &freed;
  }
  EXPECT_TRUE(freed);
}

TEST(PrinterBase, FmtOptPrinterKeepsItsOwnCopyOfTheOptions) {
  // GlobalFmtOpt is shared by every test in the process, so both options are saved here and put
  // back at the end; EXPECT failures do not stop the test, so the restore always runs.
  ILinefeedsAndOrOption andOr = GlobalFmtOpt->LinefeedsAndOr_option;
  IAlignStyle style = GlobalFmtOpt->Expression_List_Style;
  GlobalFmtOpt->LinefeedsAndOr_option = lfAfterAndOr;
  GlobalFmtOpt->Expression_List_Style = asWrapped;
  TLz_PrintedNode node;
  auto* pp = static_cast<TFmtOptPP*>(node.GetPrettyPrinter());
  EXPECT_EQ(pp->LinefeedsAndOr_option, lfAfterAndOr);
  EXPECT_EQ(pp->SavedLinefeedsAndOr_option, lfAfterAndOr);
  EXPECT_EQ(pp->Expression_List_Style, asWrapped);
  EXPECT_EQ(pp->CommaOption, lfAfterComma);
  // Later changes of the global options do not reach the printer.
  GlobalFmtOpt->LinefeedsAndOr_option = lfNolinebreak;
  EXPECT_EQ(pp->LinefeedsAndOr_option, lfAfterAndOr);
  // A parent printer's change lasts for one nested print.
  pp->SaveOptions();
  pp->LinefeedsAndOr_option = lfbeforeAndOr;
  pp->Expression_List_Style = asStacked;
  pp->CommaOption = lfBeforeComma;
  pp->RestoreOptions();
  EXPECT_EQ(pp->LinefeedsAndOr_option, lfAfterAndOr);
  EXPECT_EQ(pp->Expression_List_Style, asWrapped);
  EXPECT_EQ(pp->CommaOption, lfAfterComma);
  GlobalFmtOpt->LinefeedsAndOr_option = andOr;
  GlobalFmtOpt->Expression_List_Style = style;
}

}  // namespace basepp_test
