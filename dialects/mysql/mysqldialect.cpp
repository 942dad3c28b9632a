#include "dialects/mysql/mysqldialect.h"

#include "core/tessaro.h"
#include "dialects/mysql/lzlexmysql.h"
#include "dialects/mysql/lzyaccmysqlsql.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "statements/roottags.h"
#include "statements/simplestmts.h"
#include "statements/splitdelimited.h"

TMysqlDialect::TMysqlDialect() : TLzStatementDialect(DbVMysql) {}

const TMysqlDialect& MysqlDialect() {
  static const TMysqlDialect dialect;
  return dialect;
}

bool TMysqlDialect::IsCodeComment(const TSourceToken& Comment) const {
  return Comment.TokenType == ttSlashStarComment && Comment.SourceCode.View().starts_with(u"/*!");
}

// "/*+" right after the first word of a query block or a data-changing
// statement.
bool TMysqlDialect::IsOptimizerHint(const TSourceToken& Comment) const {
  return Comment.TokenType == ttSlashStarComment && Comment.SourceCode.View().starts_with(u"/*+") &&
         FollowsWordOf(Comment, {u"SELECT", u"INSERT", u"REPLACE", u"UPDATE", u"DELETE"});
}

std::unique_ptr<TLzCustomLexer> TMysqlDialect::CreateLexer() const {
  return std::make_unique<TLzLexerMySQL>();
}

std::unique_ptr<TLzCustomParser> TMysqlDialect::CreateParser() const {
  return std::make_unique<TLzParserMySQLSql>();
}

namespace {

// The statement types that open a routine body.
constexpr uint16_t kUnitTypes[] = {stMysqlCreateFunction, stMysqlCreateProcedure,
                                   stMysqlCreateTrigger};

// No command lines; a routine's block delimiter becomes a deleted comment, and
// END; ends a routine.
constexpr TLzDelimitedSplitter::TTraits kSplitTraits{
    .DelimiterAsComment = true,
    .EndSemicolonEndsRoutine = true,
};

}  // namespace

int32_t TMysqlDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TLzDelimitedSplitter(Model, kSplitTraits, kUnitTypes).Run();
}

// The built classes of the dialect's list, else the shared ones.
TLzStatementCreator TMysqlDialect::ClassCreator(TLzStmtClass Class) const {
#define TESSARO_CLASS_LIST "dialects/mysql/mysqlstmtclasses.inc"
  static constexpr TLzStatementCreators creators =
#include "statements/classcreators.inc"
      ;
#undef TESSARO_CLASS_LIST
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return TLzStatementDialect::ClassCreator(Class);
}

// The root-tag map of the dialect's list.
TLzStmtClass TMysqlDialect::StatementClassOfTag(uint16_t Tag) const {
#define TESSARO_CLASS_LIST "dialects/mysql/mysqlstmtclasses.inc"
  static constexpr TLzClassesByTag classesByTag =
#include "statements/roottagmap.inc"
      ;
#undef TESSARO_CLASS_LIST
  return LzClassOfTag(classesByTag, Tag);
}

// ---- Statements of a routine body

TCustomSqlStatement* TMysqlDialect::BuildBodyStatement(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing) const {
  TLz_Node* node = AsNode(Item);
  if (node == nullptr) return nullptr;
  TCustomSqlStatement* made = nullptr;
  const TLzStmtClass cls = StatementClassOfTag(node->Nodetype);
  if (cls != TLzStmtClass::Count)
    if (TLzStatementCreator create = ClassCreator(cls)) made = create(DbVMysql);
  if (made == nullptr) made = new TUnknownSqlStatement(DbVMysql);
  made->Root = node;
  if (Enclosing != nullptr) {
    made->TakeHandlersOf(*Enclosing);
  }
  made->TerminatorToken = node->GetTerminatorToken();
  try {
    if (made->DoParseStatement(Enclosing) == 0) made->IsParsed = true;
  } catch (const std::bad_alloc&) {
    delete made;
    throw;
  } catch (const std::exception& e) {
    // The statement stays in the body, unparsed; the fault is the enclosing
    // statement's to report.
    made->IsParsed = false;
    if (Enclosing != nullptr)
      Enclosing->AddError(1, Utf8ToWide(e.what()), made->ClassName(), -1, -1);
  }
  return made;
}

// ---- Answers to the questions of the shared statements

TLzAlterTableForms TMysqlDialect::AlterTableForms() const {
  TLzAlterTableForms forms;
  forms.AlterColumn = TLzAlterTableForms::acSetDropDefault;
  forms.DropColumn = TLzAlterTableForms::dcOneColumn;
  forms.CommasBetweenActions = true;
  return forms;
}
