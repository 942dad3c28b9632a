// Texts and layout of the rowset table sources OPENROWSET and OPENXML, and of
// the columns an OPENXML WITH clause declares.
#include <algorithm>

#include "core/layoutengine.h"
#include "core/texthelpers.h"
#include "dialects/mssql/mssqlnodes.h"

namespace mssqlrowsetnodes_cpp {

WideString RowsetToken(TSourceToken* Token, bool Pretty) {
  if (Token == nullptr) return WideString();
  return Pretty ? Token->GetAsPrettyText() : Token->GetAsText();
}
WideString RowsetItem(TLzVisitedAbs* Item, bool Pretty) {
  return Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item);
}
// Text without the blanks and line breaks at both ends.
WideString TrimBlanks(const WideString& Text) {
  // Every character at or below the blank counts as one, so tabs, line breaks and control
  // characters are stripped too; an all-blank text gives an empty result, e.g. u"  int\n" gives
  // u"int".
  size_t b = 0, e = Text.size();
  while (b < e && Text[b] <= u' ') ++b;
  while (e > b && Text[e - 1] <= u' ') --e;
  return Text.substr(b, e - b);
}
// A nil token is skipped; otherwise the token starts a fresh line with Spaces blanks before it.
void BreakBeforeAt(TSourceToken* Token, int Spaces) {
  if (Token == nullptr) return;
  Token->SetLinebreaksBefore(1);
  Token->SetSpacesBefore(Spaces);
}
// The OPENXML column list keeps its start values: stacked, a line break after
// each comma (the options object holds no settable value for it).
constexpr IAlignStyle SchemaListStyle = asStacked;
// Because both values are fixed, the asWrapped test in ApplyLinebreaks is always false and the
// stacked checks always pass.
constexpr ILinefeedsCommaOption SchemaListComma = lfAfterComma;

}  // namespace mssqlrowsetnodes_cpp

// ---------------------------------------------------------------------------
// OPENROWSET
// ---------------------------------------------------------------------------

WideString TMssqlOpenRowSet::ComposedText(bool Pretty) {
  using mssqlrowsetnodes_cpp::RowsetItem;
  using mssqlrowsetnodes_cpp::RowsetToken;
  // Parts are joined with no blanks between them; RowsetToken yields empty text for nil, so unset
  // optional tokens drop out without checks.
  auto tok = [Pretty](TSourceToken* T) { return RowsetToken(T, Pretty); };
  WideString s = tok(OpenRowSetToken) + tok(OpenParen);
  // The provider branch and the BULK branch are tested independently; when both are set, both are
  // written in that order.
  if (ProviderName != nullptr) {
    s += tok(ProviderName) + tok(Comma1);
    if (DataSource != nullptr)
      s += tok(DataSource) + tok(Semicolon1) + tok(UserId) + tok(Semicolon2) + tok(Password) + tok(Comma2);
    if (ProviderString != nullptr) s += tok(ProviderString) + tok(ProviderStringComma);
    // ObjectName is a node rather than a token, so its text is taken directly instead of through
    // tok.
    if (ObjectName != nullptr) s += Pretty ? ObjectName->GetAsPrettyText() : ObjectName->GetAsText();
    if (QueryString != nullptr) s += tok(QueryString);
  }
  if (BulkToken != nullptr) {
    // A blank follows BULK, e.g. "OPENROWSET(BULK 'a.dat',FORMATFILE='a.fmt' ...)".
    s += tok(BulkToken) + u" " + tok(DataFile) + tok(DataFileComma);
    if (FormatFileToken != nullptr) {
      s += tok(FormatFileToken) + tok(EqualsToken) + tok(FormatFile) + u" ";
      // Only TLz_DummyNode holders are written: each one's separator, then its items 1 to 3.
      if (BulkOptions != nullptr)
        for (TLzVisitedAbs* item : BulkOptions->Items)
          if (auto* option = dynamic_cast<TLz_DummyNode*>(item))
            s += tok(option->SeparatorToken) + RowsetItem(option->Item1, Pretty) + RowsetItem(option->Item2(), Pretty) +
                 RowsetItem(option->Item3(), Pretty);
    }
    // SINGLE_BLOB-style options are appended whether or not FORMATFILE was written.
    if (SingleLobOption != nullptr) s += tok(SingleLobOption);
  }
  return s + tok(CloseParen);
}

WideString TMssqlOpenRowSet::GetAsText() {
  // A non-empty TextOverride replaces the plain text; the pretty text ignores it.
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  return ComposedText(false);
}

WideString TMssqlOpenRowSet::GetAsPrettyText() { return ComposedText(true); }

void TMssqlOpenRowSet::ApplyLinebreaks() {
  using mssqlrowsetnodes_cpp::BreakBeforeAt;
  if (ProviderName != nullptr) {
    // Each set argument starts its own line at the provider name's column, so the arguments line
    // up under the name.
    const int column = GetTokenColumn(this, ProviderName, true);
    for (TSourceToken* t : {DataSource, ProviderString, ObjectName != nullptr ? ObjectName->GetStartToken() : nullptr,
                            QueryString})
      BreakBeforeAt(t, column);
  }
  if (BulkToken != nullptr && FormatFileToken != nullptr) {
    BreakBeforeAt(FormatFileToken, GetTokenColumn(this, BulkToken, true));
    // FORMATFILE goes under BULK, and each option, starting with its separator comma, is indented
    // one indent step past FORMATFILE.
    const int column = GetTokenColumn(this, FormatFileToken, true) + GlobalFmtOpt->GetIndentLen();
    if (BulkOptions != nullptr)
      for (TLzVisitedAbs* item : BulkOptions->Items)
        if (auto* option = dynamic_cast<TLz_DummyNode*>(item)) BreakBeforeAt(option->SeparatorToken, column);
  }
}

void TMssqlOpenRowSet::LayoutChildren() {
  // Re-indenting the query held in the string would change the string's value
  // (the text the provider receives): formatting keeps it as written.
}

// ---------------------------------------------------------------------------
// OPENXML and its declared columns
// ---------------------------------------------------------------------------

WideString _TMssqlSchemaDeclarationItem::ItemText(bool Pretty) {
  using mssqlrowsetnodes_cpp::RowsetToken;
  // Name and type are trimmed and then padded to the widths TMssqlOpenXml computed; a width of 0
  // keeps their own length.
  const WideString name = mssqlrowsetnodes_cpp::TrimBlanks(RowsetToken(ColumnName, Pretty));
  WideString type;
  if (TypeName != nullptr) type = mssqlrowsetnodes_cpp::TrimBlanks(Pretty ? TypeName->GetAsPrettyText() : TypeName->GetAsText());
  // One blank always separates name and type, even when the type is unset.
  WideString s = PadToWidth(NameWidth, name, true) + u" " + PadToWidth(TypeWidth, type, true);
  if (ColumnPattern != nullptr) s += u" " + RowsetToken(ColumnPattern, Pretty);
  return s;
}

WideString _TMssqlSchemaDeclarationItem::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  return ItemText(false);
}

WideString _TMssqlSchemaDeclarationItem::GetAsPrettyText() { return ItemText(true); }

void _TMssqlSchemaDeclarationItem::MarkAlignTokens() {
  // With the list style fixed to stacked, only a missing layout parent returns early here.
  if (mssqlrowsetnodes_cpp::SchemaListStyle != asStacked || LayoutParentOf(this) == nullptr) return;
  if (TypeName != nullptr)
    if (TSourceToken* start = TypeName->GetStartToken()) LayoutParentOf(this)->AlignTokens().Add(start);
}

WideString TMssqlOpenXml::GetAsPrettyText() {
  using mssqlrowsetnodes_cpp::RowsetToken;
  auto tok = [](TSourceToken* T) { return RowsetToken(T, true); };
  // Blanks go after OPENXML, after the first comma and after the second comma; the flags part is
  // written only when its comma is set.
  WideString r = tok(OpenXmlToken) + u" " + tok(OpenParen) + tok(DocHandle) + tok(Comma1) + u" " + tok(RowPattern);
  if (Comma2 != nullptr) r += tok(Comma2) + u" " + tok(Flags);
  r += tok(CloseParen);
  if (WithToken == nullptr) return r;
  // WITH is written on its own line, three blanks in, matching what ApplyLinebreaks sets on the
  // token.
  WideString w = u"   " + tok(WithToken) + u" " + tok(WithOpen);
  WideString body;
  if (Schema != nullptr) {
    std::vector<_TMssqlSchemaDeclarationItem*> items;
    for (TLzVisitedAbs* entry : Schema->Items)
      if (auto* item = dynamic_cast<_TMssqlSchemaDeclarationItem*>(entry)) items.push_back(item);
    // Widths are the longest last-line lengths of the trimmed plain texts, e.g. names "id" and
    // "title" give nameWidth 5.
    int nameWidth = 0, typeWidth = 0;
    for (auto* item : items) {
      nameWidth = std::max(nameWidth, LastLineLength(mssqlrowsetnodes_cpp::TrimBlanks(RowsetToken(item->ColumnName, false))));
      if (item->TypeName != nullptr)
        typeWidth = std::max(typeWidth, LastLineLength(mssqlrowsetnodes_cpp::TrimBlanks(item->TypeName->GetAsText())));
    }
    for (size_t i = 0; i < items.size(); ++i) {
      // The widths stay stored on the items, so their later GetAsText calls pad the same way.
      items[i]->NameWidth = nameWidth;
      items[i]->TypeWidth = typeWidth;
      body += items[i]->GetAsPrettyText();
      if (i + 1 < items.size()) {
        // The comma written between two items is the next item's separator, followed by a line
        // break; the first item's separator is never written.
        body += tok(items[i + 1]->SeparatorToken);
        EnsureTrailingLineBreakInPlace(body);
      }
    }
  } else if (TableName != nullptr) {
    body = TableName->GetAsPrettyText();
  }
  // Continuation lines are indented by the length of "   WITH (", so each column sits under the
  // first one.
  w += IndentSubsequentLines(body, LastLineLength(w)) + tok(WithClose);
  return EnsureTrailingLineBreak(r) + w;
}

void TMssqlOpenXml::ApplyLinebreaks() {
  // Matches the pretty text: a line break and three blanks before WITH.
  if (WithToken == nullptr) return;
  WithToken->SetLinebreaksBefore(1);
  WithToken->SetSpacesBefore(3);
  if (Schema == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* entry : Schema->Items) {
    TLz_Node* item = AsNode(entry);
    if (item == nullptr) continue;
    // Every item but the first gets its comma line break; the wrapped flag passed here is always
    // false.
    if (!first)
      SetCommaLinebreak(item->SeparatorToken, mssqlrowsetnodes_cpp::SchemaListStyle == asWrapped,
                        mssqlrowsetnodes_cpp::SchemaListComma, 0);
    first = false;
  }
}

void TMssqlOpenXml::LayoutChildren() {
  if (WithToken == nullptr) return;
  if (Schema == nullptr) {
    // In the table-name form, only the name is laid out.
    if (TableName != nullptr) Layout(TableName, this, false, 0, 0, nullptr, 0);
    return;
  }
  TLz_Node* first = nullptr;
  TLz_Node* last = nullptr;
  for (TLzVisitedAbs* entry : Schema->Items) {
    TLz_Node* item = AsNode(entry);
    if (item == nullptr) continue;
    Layout(item, this, false, 0, 0, nullptr, 0);
    if (first == nullptr) first = item;
    last = item;
  }
  if (first == nullptr) return;
  TSourceToken* start = first->GetStartToken();
  TSourceToken* end = last->GetEndToken();
  // All item tokens, from the first item's start to the last item's end, are indented to the
  // column of that first start token.
  if (start != nullptr && end != nullptr) IndentTokens(start, end, false, 0, GetTokenColumn(this, start, true), true);
}

void TMssqlOpenXml::AlignMarkedTokens() {
  // For right-aligned lists, each row's padding is moved in front of the name, e.g. 4 blanks
  // before the type and 0 after the name become 1 before the type and 3 more before the name.
  TLz_Node::AlignMarkedTokens();
  if (mssqlrowsetnodes_cpp::SchemaListStyle != asStacked || GlobalFmtOpt->Createtable_Fieldlist_Align_option != aloRight ||
      Schema == nullptr)
    return;
  for (TLzVisitedAbs* entry : Schema->Items) {
    auto* item = dynamic_cast<_TMssqlSchemaDeclarationItem*>(entry);
    TSourceToken* type = item != nullptr && item->TypeName != nullptr ? item->TypeName->GetStartToken() : nullptr;
    if (type == nullptr || item->ColumnName == nullptr) continue;
    const int a = type->Layout().SpacesBefore;
    const int b = item->ColumnName->Layout().SpacesAfter;
    type->SetSpacesBefore(1);
    item->ColumnName->SetSpacesAfter(0);
    item->ColumnName->SetSpacesBefore(item->ColumnName->Layout().SpacesBefore + std::max(0, a + b - 1));
  }
}
