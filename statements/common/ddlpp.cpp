// Printers of CREATE VIEW, CREATE INDEX, the DROP statements, ALTER TABLE and
// CREATE DATABASE.
#include "statements/common/ddlpp.h"

#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/ddlcommon.h"
#include "statements/common/ddlstatement.h"
#include "statements/common/printingscope.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/stmtdialect.h"

using namespace ddlcommon;

namespace ddlpp_cpp {

// The statement parsed (a parse is run when none was tried); false leaves Text empty.
bool Parsed(TCustomSqlStatement* S, WideString& Text) {
  // The text is cleared before the parse check, so a failed parse leaves the caller with empty
  // text rather than whatever the buffer held before.
  Text.clear();
  return S->ParsedForText();
}

// Text followed by a blank and the part's pretty text, for a set part.
void Append(WideString& R, TLzVisitedAbs* Part) {
  // A nil part adds nothing, not even the blank, so optional tokens can be appended without a
  // check; for example R "CREATE" plus a part printing "VIEW" gives "CREATE VIEW".
  if (Part != nullptr) R += u" " + PrettyText(Part);
}

}  // namespace ddlpp_cpp

using namespace ddlpp_cpp;

// Builds CREATE VIEW text in source order: the header words on one line, then the option,
// attribute, the word before the query, the indented subquery and the check option, each starting
// a new line.
void TCreateViewSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TCreateViewSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TCreateViewSqlStatement*>(Node());
  if (!Parsed(s, Text)) return;
  TLzNestingGuard guard;
  TLz_CreateViewSqlStatement* root = s->ViewRoot();
  WideString r = PrettyText(OwnToken(root, 0));
  // Only a root with exactly five own tokens has words at indexes 3 and 4; they follow token 0 and
  // come before token 1.
  if (OwnTokenCount(root) == 5) {
    Append(r, OwnToken(root, 3));
    Append(r, OwnToken(root, 4));
  }
  // OwnToken already yields nil for a nil root, but ForceToken is read directly, so the root needs
  // its own check here.
  if (root != nullptr) Append(r, root->ForceToken);
  if (s->ViewPrefixClause != nullptr)
    for (int i = 1; i <= 3; ++i) Append(r, Item(s->ViewPrefixClause, i));
  Append(r, OwnToken(root, 1));
  if (s->ViewName != nullptr) Append(r, s->ViewName);
  // The brackets are the column-list node's own tokens 0 and 1, placed around the items with no
  // blank before the opening one.
  if (s->ViewColumnList != nullptr && root != nullptr) {
    WideString items;
    ExprListAsPrettyText(s->ViewColumnList, items);
    r += PrettyText(OwnToken(root->ColumnListNode, 0)) + items + PrettyText(OwnToken(root->ColumnListNode, 1));
  }
  // The option always gets a fresh line break, not EnsureTrailingLineBreak, so it starts a new
  // line even when the text already ends with one.
  if (TLz_Node* option = s->ViewOption()) r += u"\r\n" + option->GetAsPrettyText();
  if (root != nullptr && root->ViewAttribute != nullptr)
    r = EnsureTrailingLineBreak(r) + root->ViewAttribute->GetAsPrettyText();
  r = EnsureTrailingLineBreak(r) + PrettyText(OwnToken(root, 2));
  if (s->Subquery != nullptr)
    r = EnsureTrailingLineBreak(r) + u"  " + IndentSubsequentLines(s->Subquery->GetAsPrettyText(), 2);
  // Printed only when CheckOption is nonzero and the node exists; its own tokens are joined by
  // single blanks on one line.
  if (s->CheckOption != 0 && root != nullptr && root->CheckOptionNode != nullptr) {
    WideString words;
    for (int i = 0; i < OwnTokenCount(root->CheckOptionNode); ++i) {
      if (i > 0) words += u" ";
      words += PrettyText(OwnToken(root->CheckOptionNode, i));
    }
    r = EnsureTrailingLineBreak(r) + words;
  }
  Text = std::move(r);
}

void TCreateIndexSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TCreateIndexSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TCreateIndexSqlStatement*>(Node());
  if (!Parsed(s, Text)) return;
  TLzNestingGuard guard;
  TLz_CreateIndexSqlStatement* root = s->IndexRoot();
  // Unlike the view printer, a missing root returns at once, leaving Text empty because Parsed
  // cleared it.
  if (root == nullptr) return;
  WideString r = PrettyText(OwnToken(root, 0));
  Append(r, root->KindToken);
  Append(r, root->ClusterToken);
  Append(r, OwnToken(root, 1));
  Append(r, root->IndexName);
  // One blank goes before the MySQL clause, but its three items are joined with no blanks between
  // them.
  if (root->MysqlClause != nullptr) {
    r += u" ";
    for (int i = 1; i <= 3; ++i) r += PrettyText(Item(root->MysqlClause, i));
  }
  Append(r, OwnToken(root, 2));
  Append(r, root->IndexTable);
  Append(r, OwnToken(root, 3));
  r = EnsureTrailingLineBreak(r);
  WideString c;
  if (root->IndexColumns != nullptr) {
    bool first = true;
    // Each column after the first gets its separator and then a line break, so the columns print
    // one per line.
    for (TLzVisitedAbs* item : root->IndexColumns->Items) {
      if (!first) {
        c += PrettyText(ItemSeparator(item));
        EnsureTrailingLineBreakInPlace(c);
      }
      first = false;
      TLz_Node* column = AsNode(item);
      auto* d = dynamic_cast<TLz_DummyNode*>(column);
      // A holder column prints its Node1 and then its Item1 after a blank; any other item prints
      // as itself.
      c += PrettyText(d != nullptr ? static_cast<TLzVisitedAbs*>(d->Node1) : item);
      if (d != nullptr) Append(c, d->Item1);
    }
  }
  // Six blanks open the first column line and the same 6 is passed to IndentSubsequentLines, so
  // every column lines up; token 4 follows the last column with no blank.
  r += u"      " + IndentSubsequentLines(c, 6) + PrettyText(OwnToken(root, 4));
  if (root->IndexOptions != nullptr) r = EnsureTrailingLineBreak(r) + root->IndexOptions->GetAsPrettyText();
  // This clause uses GetAsText rather than pretty text, so it is printed as written.
  if (root->OracleIndexClause != nullptr) r = EnsureTrailingLineBreak(r) + root->OracleIndexClause->GetAsText();
  Text = std::move(r);
}

void TDropViewSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TDropViewSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TDropViewSqlStatement*>(Node());
  if (!Parsed(s, Text)) return;
  WideString r = PrettyText(OwnToken(s->Root, 0));
  Append(r, OwnToken(s->Root, 1));
  Append(r, s->ViewName);
  // Tokens 2 and 3 are printed only when CascadeConstraints is nonzero, and always as a pair.
  if (s->CascadeConstraints != 0) {
    Append(r, OwnToken(s->Root, 2));
    Append(r, OwnToken(s->Root, 3));
  }
  Text = std::move(r);
}

void TDropIndexSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TDropIndexSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TDropIndexSqlStatement*>(Node());
  if (!Parsed(s, Text)) return;
  TPrintingScope printing(s);
  WideString r = PrettyText(OwnToken(s->Root, 0));
  Append(r, OwnToken(s->Root, 1));
  Append(r, s->IndexName);
  // Token 2 is printed only when Force is nonzero.
  if (s->Force != 0) Append(r, OwnToken(s->Root, 2));
  Text = std::move(r);
}

// CREATE DATABASE [IF NOT EXISTS] name, then its CHARACTER SET and COLLATE
// options on a line of their own, and the terminator.
void TMySQLCreateDatbaseSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TCreateDatabaseSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TCreateDatabaseSqlStatement*>(Node());
  if (!Parsed(s, Text)) return;
  TLz_CreateDatabaseStmt* root = s->DatabaseRoot();
  if (root == nullptr) return;
  TPrintingScope printing(s);
  WideString r = PrettyText(root->Token1);
  Append(r, root->Token2);
  // Tokens 3 to 5 are printed only when Token3 is set, so the three-word part appears whole or not
  // at all.
  if (root->Token3 != nullptr) {
    Append(r, root->Token3);
    Append(r, root->Token4);
    Append(r, root->Token5);
  }
  Append(r, root->DatabaseName);
  WideString options;
  // The option's three items are joined by blanks; a collate option adds its two items, with one
  // blank between the groups when both exist.
  if (root->OptionNode != nullptr)
    options = PrettyText(Item(root->OptionNode, 1)) + u" " + PrettyText(Item(root->OptionNode, 2)) + u" " +
              PrettyText(Item(root->OptionNode, 3));
  if (root->CollateOption != nullptr) {
    if (!options.empty()) options += u" ";
    options += PrettyText(Item(root->CollateOption, 1)) + u" " + PrettyText(Item(root->CollateOption, 2));
  }
  // For example, options "CHARACTER SET x COLLATE y" go on a new line after two blanks, and the
  // terminator then follows them with no blank.
  if (!options.empty()) r = EnsureTrailingLineBreak(r) + u"  " + options;
  if (s->TerminatorToken != nullptr) r += PrettyText(s->TerminatorToken);
  Text = std::move(r);
}

void TDropTableSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TDropTableSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TDropTableSqlStatement*>(Node());
  Text.clear();
  // The parse is run for its effect only; the root is checked before IsParsed, so a missing tree
  // is handled first.
  s->ParsedForText();
  TLz_DropTableStmt* root = s->DropRoot();
  // With no tree, the raw SQL text is returned whether or not the parse succeeded.
  if (root == nullptr) {
    // Without a tree there is nothing to lay out: the statement as written.
    Text = s->GetRawSqlText();
    return;
  }
  // With a tree but no successful parse, Text stays empty.
  if (!s->IsParsed) return;
  WideString r = PrettyText(OwnToken(root, 0));
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(s->DbVendor);
  if (root->TemporaryNode != nullptr && dialect.DropTableTakesNameList()) {
    Append(r, Item(root->TemporaryNode, 1));
    Append(r, Item(root->TemporaryNode, 2));
  }
  Append(r, OwnToken(root, 1));
  if (dialect.SupportsIfExistsClauses())
    for (int i = 0; i < OwnTokenCount(root->IfExistsNode); ++i) Append(r, OwnToken(root->IfExistsNode, i));
  // The comma goes straight after the previous name and Append adds the blank, giving "a, b".
  for (int i = 0; i < s->Tables->Count(); ++i) {
    if (i > 0) r += u",";
    Append(r, s->Tables->GetTables(i));
  }
  // Name-list dialects print only RestrictCascadeToken; the others print the cascade and
  // constraints pair, when a cascade token is set, and then PurgeToken.
  if (dialect.DropTableTakesNameList()) {
    Append(r, root->RestrictCascadeToken);
  } else {
    if (root->CascadeToken != nullptr) {
      Append(r, root->CascadeToken);
      Append(r, root->ConstraintsToken);
    }
    Append(r, root->PurgeToken);
  }
  Text = std::move(r);
}

void TAlterTableStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TAlterTableStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TAlterTableStatement*>(Node());
  if (!Parsed(s, Text)) return;
  TLzNestingGuard guard;
  TPrintingScope printing(s);
  TLz_alterTableStmt* root = s->AlterRoot();
  if (root == nullptr) return;
  WideString r = PrettyText(root->AlterToken);
  Append(r, root->IgnoreToken);
  Append(r, root->TableToken);
  Append(r, root->AlterTableName);
  WideString t;
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(s->DbVendor);
  // This flag decides whether GetSeparatorToken2 may stand in for a missing separator between
  // actions.
  const bool commas = dialect.AlterTableForms().CommasBetweenActions;
  const int count = s->AlterTableOptions->Count();
  for (int i = 0; i < count; ++i) {
    TLz_Node* option = s->AlterTableOptions->Items[static_cast<size_t>(i)];
    t += option->GetAsPrettyText();
    if (i + 1 < count) {
      TLz_Node* next = s->AlterTableOptions->Items[static_cast<size_t>(i + 1)];
      // The separator belongs to the next option, since it comes before it; the fallback is used
      // only when that is nil and the dialect uses commas.
      TSourceToken* sep = next->SeparatorToken;
      if (sep == nullptr && commas) sep = next->GetSeparatorToken2();
      t += PrettyText(sep);
      // Every action after the first starts a new line after its separator.
      EnsureTrailingLineBreakInPlace(t);
    }
  }
  // When there are no actions, no line break is added after the table name.
  if (!t.empty()) r = EnsureTrailingLineBreak(r) + t;
  if (root->OracleTrailer != nullptr && dialect.SupportsAlterTableTrailer())
    r += u" " + IndentSubsequentLines(root->OracleTrailer->GetAsPrettyText(), LastLineLength(r) + 1);
  if (root->MysqlTableOptions != nullptr && dialect.SupportsTableOptions()) {
    r = EnsureTrailingLineBreak(r);
    bool first = true;
    // Each table option goes on its own line; a separator, when one is present, ends the line
    // before it.
    for (TLzVisitedAbs* item : root->MysqlTableOptions->Items) {
      if (!first) {
        if (TSourceToken* sep = ItemSeparator(item)) r += PrettyText(sep);
        EnsureTrailingLineBreakInPlace(r);
      }
      first = false;
      r += PrettyText(item);
    }
  }
  Text = std::move(r);
}
