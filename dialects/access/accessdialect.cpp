#include "dialects/access/accessdialect.h"

#include "core/tessaro.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/accessnoderows.h"
#include "dialects/access/lzlexmsaccess.h"
#include "dialects/access/lzyaccmsaccesssql.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlsplitter.h"
#include "statements/roottags.h"

TMsaccessDialect::TMsaccessDialect() : TLzStatementDialect(DbVAccess) {}

const TMsaccessDialect& MsaccessDialect() {
  static const TMsaccessDialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TMsaccessDialect::CreateLexer() const {
  return std::make_unique<TLzLexerMsaccess>();
}

std::unique_ptr<TLzCustomParser> TMsaccessDialect::CreateParser() const {
  return std::make_unique<TLzParserMsaccessSql>();
}

int32_t TMsaccessDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TMssqlSplitter(Model).Run();
}

namespace {

// A character a date between "#" signs may hold.
bool IsDateChar(WideChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         c == u'_' || c == u'-' || c == u'/' || c == u':' || c == u' ' || c == u'\t' || c == u'\f';
}

}  // namespace

// "#", date characters, a blank and the text after up to a "#" scan as one date.
bool TMsaccessDialect::BlankBetweenChangesScan(WideStringView Before, WideStringView After) const {
  if (Before.empty() || Before.front() != u'#' || After.empty()) return false;
  for (size_t i = 1; i < Before.size(); ++i)
    if (!IsDateChar(Before[i])) return false;
  return After.front() == u'#' || IsDateChar(After.front());
}

// The built classes of the Access list, else those of SQL Server.
TLzStatementCreator TMsaccessDialect::ClassCreator(TLzStmtClass Class) const {
#define TESSARO_CLASS_LIST "dialects/access/accessstmtclasses.inc"
  static constexpr TLzStatementCreators creators =
#include "statements/classcreators.inc"
      ;
#undef TESSARO_CLASS_LIST
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return MssqlDialect().ClassCreator(Class);
}

// The root-tag map of the dialect's list, then SQL Server's (whose classes the dialect makes too).
TLzStmtClass TMsaccessDialect::StatementClassOfTag(uint16_t Tag) const {
#define TESSARO_CLASS_LIST "dialects/access/accessstmtclasses.inc"
  static constexpr TLzClassesByTag classesByTag =
#include "statements/roottagmap.inc"
      ;
#undef TESSARO_CLASS_LIST
  const TLzStmtClass own = LzClassOfTag(classesByTag, Tag);
  return own != TLzStmtClass::Count ? own : MssqlDialect().StatementClassOfTag(Tag);
}
