/*
 * Builds the whole tessaro_ao type library as static tables at namespace scope: enumeration value
 * lists, two records, two pointer aliases, dual interface descriptors expanded from the interface
 * macro lists, event dispinterfaces and coclasses, all gathered in kLibrary. Dual interfaces take
 * their members from per-interface macro lists, while event interfaces get theirs by name through
 * EventMembers. A dual interface's parent is resolved by pasting its Parent argument onto
 * TLB_PARENT_, which gives nullptr for IDispatch or the address of the ILz_Node,
 * ILzCustomExpression or ICustomSqlStatement descriptor, so a parent has to come before its
 * children in the interface list. Definition order matters throughout, because each later table
 * takes an address of, or a span over, an earlier one. The lookups scan these tables linearly, and
 * DumpTypeLibrary walks kLibrary section by section to produce an IDL-like listing.
 */
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "com/dispatch.h"
#include "com/tessaro_ao.h"
#include "com/typelib.h"
#include "platform/wstr.h"

// Runs once per entry of TESSARO_TLB_INTERFACES, whose entries carry a name, parent, GUID text and
// help string, and makes each entry a global IID_Name that Guid parses at compile time. The GUID
// text must be the 38-character braced form, because Guid takes a char array of exactly 39
// including the terminator.
#define TLB_IID(Name, Parent, G, Help) const IID IID_##Name = Guid(G);
// These IIDs are defined outside typelibrary_cpp, so their names are global. TLB_INTERFACE reads
// IID_Name for each descriptor, so this expansion has to come first.
TESSARO_TLB_INTERFACES(TLB_IID)
#undef TLB_IID

namespace typelibrary_cpp {

// ---------------------------------------------------------------- enumerations

constexpr TlbEnumValue kISyntaxParseError[] = {{"spError", 0}, {"spFatalError", 1}, {"spWarning", 2}, {"spHint", 3}};
// Each value carries its number explicitly instead of taking it from its position, and the dump
// prints the stored number. kEnums takes each array's length with std::size, so adding a value
// needs no count edited anywhere else.
constexpr TlbEnumValue kISelectJoinType[] = {{"sjtNone", 0}, {"sjtCross", 1}, {"sjtNatural", 2}, {"sjtjoindefault", 3}, {"sjtfullouter", 4}, {"sjtrightouter", 5}, {"sjtleftouter", 6}, {"sjtfull", 7}, {"sjtright", 8}, {"sjtleft", 9}, {"sjtinnerouter", 10}, {"sjtunion", 11}};
constexpr TlbEnumValue kISelectJoinQual[] = {{"sjqNone", 0}, {"sjqUsing", 1}, {"sjqOn", 2}};
constexpr TlbEnumValue kIDbVendor[] = {{"DbVMssql", 0}, {"DbVOracle", 1}, {"DbVMysql", 2}, {"DbVAccess", 3}, {"DbVGeneric", 4}, {"DbVDB2", 5}, {"DbVSybase", 6}, {"DbVInformix", 7}, {"DbVPostgresql", 8}, {"DbVfirebird", 9}};
constexpr TlbEnumValue kISelectSetType[] = {{"sltNone", 0}, {"sltUnion", 1}, {"sltUnionAll", 2}, {"sltMinus", 3}, {"sltIntersect", 4}};
constexpr TlbEnumValue kISelectDistinctType[] = {{"sdtNone", 0}, {"sdtDistinct", 1}, {"sdtAll", 2}, {"sdtUnique", 3}};
constexpr TlbEnumValue kILzFieldType[] = {{"lftUnknown", 0}, {"lftAttr", 1}, {"lftExpression", 2}, {"lftSubquery", 3}};
constexpr TlbEnumValue kILzSortItemType[] = {{"sitNone", 0}, {"sitExpression", 1}, {"sitSubquery", 2}};
constexpr TlbEnumValue kILzTableType[] = {{"lttUnknown", 0}, {"lttAttr", 1}, {"lttExpr", 2}, {"lttSubquery", 3}, {"lttJoin", 4}};
constexpr TlbEnumValue kILzConstraintType[] = {{"ctUnknown", 0}, {"ctNotnull", 1}, {"ctNull", 2}, {"ctUnique", 3}, {"ctPrimarykey", 4}, {"ctForeignkey", 5}, {"ctCheck", 6}, {"ctDefault", 7}, {"ctReference", 8}};
constexpr TlbEnumValue kILzConstraintLevel[] = {{"clColumn", 0}, {"clTable", 1}};
constexpr TlbEnumValue kICodeSource[] = {{"csOriginal", 0}, {"csTokenlizer", 1}, {"csParser", 2}};
constexpr TlbEnumValue kITokenStatus[] = {{"tsOriginal", 0}, {"tsDeleted", 1}};
constexpr TlbEnumValue kICRKeyMatchType[] = {{"ckmNone", 0}, {"ckmFull", 1}, {"ckmPartial", 2}};
constexpr TlbEnumValue kICRKeyActionType[] = {{"catNone", 0}, {"catDelete", 1}, {"catUpdate", 2}, {"catDeleteUpdate", 3}};
constexpr TlbEnumValue kILzOPGroupCompareType[] = {{"gctNone", 0}, {"gctany", 1}, {"gctSome", 2}, {"gctAll", 3}};
constexpr TlbEnumValue kIActionOnRawSqlStatement[] = {{"arsNone", 0}, {"arsDelete", 1}, {"arsModify", 2}};
constexpr TlbEnumValue kIActionOnToken[] = {{"aotNone", 0}, {"aotDelete", 1}, {"aotInsert", 2}, {"aotModify", 3}};
constexpr TlbEnumValue kIDistinctType[] = {{"dtNone", 0}, {"dtDistinct", 1}, {"dtAll", 2}, {"dtUnique", 3}};
constexpr TlbEnumValue kIActionOnParseError[] = {{"aopAbort", 0}, {"aopContinue", 1}};
constexpr TlbEnumValue kINodeTag[] = {{"T_Invalid", 0}, {"T_Join", 1}, {"T_Limit", 2}};
constexpr TlbEnumValue kILzFuncType[] = {{"fntNormal", 0}, {"fntTrim", 1}, {"fntCast", 2}};
constexpr TlbEnumValue kILzTrimType[] = {{"trtnone", 0}, {"trtBoth", 1}, {"trtLeading", 2}, {"trtTrailing", 3}};
constexpr TlbEnumValue kILzForUpdateWaitType[] = {{"fwtNone", 0}, {"fwtNowait", 1}, {"fwtWait", 2}};
constexpr TlbEnumValue kILzForUpdateType[] = {{"futUpdate", 0}, {"futReadOnly", 1}, {"futUpdateonly", 2}};
constexpr TlbEnumValue kILzSortType[] = {{"srtNone", 0}, {"srtAsc", 1}, {"srtDesc", 2}};
constexpr TlbEnumValue kIInsertValueType[] = {{"ivtNone", 0}, {"ivtValue", 1}, {"ivtSubquery", 2}};
constexpr TlbEnumValue kIInsertColumnType[] = {{"ictNone", 0}, {"ictValue", 1}};
constexpr TlbEnumValue kILzTempTableType[] = {{"tttnone", 0}, {"tttTemporary", 1}, {"tttTemp", 2}, {"tttLocalTemporary", 3}, {"tttLocalTemp", 4}, {"tttGlobalTemporary", 5}, {"tttGlobalTemp", 6}};
constexpr TlbEnumValue kICRKeyReferenceType[] = {{"ckrNoAction", 0}, {"ckrRestrict", 1}, {"ckrCascade", 2}, {"ckrSetNull", 3}, {"ckrSetDefault", 4}};
constexpr TlbEnumValue kIWordType[] = {{"wtNotAWord", 0}, {"wtReservedWord", 1}, {"wtReservedWordDirective", 2}, {"wtBuiltInConstant", 3}, {"wtBuiltInType", 4}, {"wtIdentifier", 5}, {"wtOperator", 6}};
constexpr TlbEnumValue kICommentStyle[] = {{"eNotAComment", 0}, {"eDoubleSlash", 1}, {"eBracketStar", 2}, {"eCurlyBrace", 3}, {"eCompilerDirective", 4}, {"eSlashStar", 5}, {"eDoublehyphen", 6}};
constexpr TlbEnumValue kICaseOption[] = {{"coUppercase", 0}, {"coLowercase", 1}, {"coInitCap", 2}, {"coNoChange", 3}, {"coInitCapEachWord", 4}};
constexpr TlbEnumValue kILinefeedsCommaOption[] = {{"lfAfterComma", 0}, {"lfBeforeComma", 1}, {"lfbeforeCommaWithSpace", 2}, {"lfNolinebreakComma", 3}};
constexpr TlbEnumValue kILinefeedsAndOrOption[] = {{"lfbeforeAndOr", 0}, {"lfAfterAndOr", 1}, {"lfNolinebreak", 2}};
constexpr TlbEnumValue kIAssignmentOption[] = {{"aoCompact", 0}, {"aoFixed", 1}};
constexpr TlbEnumValue kIAlignOption[] = {{"aloLeft", 0}, {"aloRight", 1}};
constexpr TlbEnumValue kIAlignStyle[] = {{"asStacked", 0}, {"asWrapped", 1}};
constexpr TlbEnumValue kIAlignStyleStacked[] = {{"assCompact", 0}, {"assFixed", 1}};
constexpr TlbEnumValue kIOutputFmt[] = {{"ofSql", 0}, {"ofCsharp", 1}, {"ofCsharpsbd", 2}, {"ofdelphi", 3}, {"ofjava", 4}, {"ofjavasbf", 5}, {"ofphp", 6}, {"ofvb", 7}, {"ofvc", 8}, {"ofproc", 9}, {"ofprocobol", 10}};
constexpr TlbEnumValue kIDBObjectType[] = {{"ttObjUnknown", 0}, {"ttObjTable", 1}, {"ttObjField", 2}, {"ttObjTableAlias", 3}, {"ttObjFieldAlias", 4}, {"ttObjAlias", 5}, {"ttobjDataType", 6}, {"ttObjFunction", 7}, {"ttObjProcedure", 8}, {"ttObjTrigger", 9}, {"ttObjView", 10}, {"ttObjIndex", 11}};
constexpr TlbEnumValue kIJoinTableType[] = {{"jttNone", 0}, {"jttTable", 1}, {"jttJoin", 2}};
constexpr TlbEnumValue kICompactMode[] = {{"cpmNone", 0}, {"cpmugly", 1}, {"cpmpp", 2}};
constexpr TlbEnumValue kIEmptyLinesOption[] = {{"eloRemove", 0}, {"eloMergeIntoOne", 1}, {"eloPreserve", 2}};
constexpr TlbEnumValue kITokenType[] = {{"ttPunctuation", 0}, {"ttUnknown", 1}, {"ttReturn", 2}, {"ttWhiteSpace", 3}, {"ttSlashStarComment", 4}, {"ttDoublehyphenComment", 5}, {"ttNumber", 6}, {"ttSQString", 7}, {"ttDQString", 8}, {"ttDBString", 9}, {"ttIdentifier", 10}, {"ttKeyWord", 11}, {"ttBindVar", 12}, {"ttSubstitutionVar", 13}, {"ttSemicolon", 14}, {"ttColon", 15}, {"ttComma", 16}, {"ttDot", 17}, {"ttDoubleDot", 18}, {"ttAssign", 19}, {"ttUnknownChar", 20}, {"ttPlus", 21}, {"ttMinus", 22}, {"ttMulti", 23}, {"ttDiv", 24}, {"ttConcate", 25}, {"ttEquals", 26}, {"ttNotEqual", 27}, {"ttGreaterThan", 28}, {"ttLessThan", 29}, {"ttGreaterThanOrEqual", 30}, {"ttLessThanOrEqual", 31}, {"ttUnknownOperator", 32}, {"ttSingleCharOperator", 33}, {"ttMultiCharOperator", 34}, {"ttOpenBracket", 35}, {"ttCloseBracket", 36}, {"ttOpenSquareBracket", 37}, {"ttCloseSquareBracket", 38}, {"ttAtSign", 39}, {"ttHat", 40}, {"ttBackSlash", 41}, {"ttDolorSign", 42}, {"ttAnd", 43}, {"ttOr", 44}, {"ttAs", 45}, {"ttIn", 46}, {"ttIs", 47}, {"ttMod", 48}, {"ttNot", 49}, {"ttShl", 50}, {"ttShr", 51}, {"ttXor", 52}, {"ttOracleGeneralKeyword", 53}, {"ttSelect", 54}, {"ttInsert", 55}, {"ttUpdate", 56}, {"ttDelete", 57}, {"ttCreate", 58}, {"ttFrom", 59}, {"ttWhere", 60}, {"ttGroup", 61}, {"ttHaving", 62}, {"ttOrder", 63}, {"ttUnion", 64}, {"ttIntersect", 65}, {"ttSetMinus", 66}, {"ttAll", 67}, {"ttCaseCase", 68}, {"ttCaseWhen", 69}, {"ttCaseThen", 70}, {"ttCaseElse", 71}, {"ttCaseEnd", 72}, {"ttDecode", 73}, {"ttSTMT_DELIMITER", 74}, {"ttTobeDeleted", 75}, {"ttSqlplusConcateChar", 76}, {"ttTokenlizerErrorToken", 77}};
// The numbers run from 0 to 21 and then jump to 27. Because values are stored rather than counted,
// the dump prints 27 for sstCreateSequenceStmt even though it is the twenty-third entry.
constexpr TlbEnumValue kISqlStatementType[] = {{"sstUnknown", 0}, {"sstSelect", 1}, {"sstDelete", 2}, {"sstUpdate", 3}, {"sstInsert", 4}, {"sstCreateTable", 5}, {"sstCreateView", 6}, {"sstSqlplusCmd", 7}, {"sstDropSequenceStmt", 8}, {"sstDropTypeStmt", 9}, {"sstplsql_packages", 10}, {"sstplsql_objecttype", 11}, {"sstcreate_plsql_procedure", 12}, {"sstcreate_plsql_function", 13}, {"sstcreate_varray_type", 14}, {"sstcreate_nested_table_type", 15}, {"sstCreateObjectTableStmt", 16}, {"sstplsql_block", 17}, {"sstAlterSession", 18}, {"sstMerge", 19}, {"sstcommit", 20}, {"sstrollback", 21}, {"sstCreateSequenceStmt", 27}};
constexpr TlbEnumValue kILzOpType[] = {{"Expr_OP", 0}, {"Expr_AND", 1}, {"Expr_OR", 2}, {"Expr_NOT", 3}, {"Expr_Exists", 4}, {"Expr_Cursor", 5}, {"Expr_subquery", 6}, {"Expr_Attr", 7}, {"Expr_Ident", 8}, {"Expr_Const", 9}, {"Expr_FuncCall", 10}, {"Expr_namelist", 11}, {"Expr_QualifiedNamelist", 12}, {"Expr_exprlist", 13}, {"Expr_Arithmetic", 14}, {"Expr_Concate", 15}, {"Expr_Comparison", 16}, {"Expr_Logical", 17}, {"Expr_Set", 18}, {"Expr_Parenthesis", 19}, {"Expr_Other", 20}, {"Expr_Escape", 21}, {"Expr_IsNull", 22}, {"Expr_In", 23}, {"Expr_NotIn", 24}, {"Expr_Between", 25}, {"Expr_AllOp", 26}, {"Expr_AtTimeZone", 27}, {"Expr_NotLike", 28}, {"Expr_IsNotNull", 29}, {"Expr_NotBetween", 30}, {"Expr_DayToSecond", 31}, {"Expr_YearToMonth", 32}, {"Expr_Case", 33}, {"Expr_NotSupported", 34}};
constexpr TlbEnumValue kIFieldType[] = {{"ftUnknown", 0}, {"ftString", 1}, {"ftSmallint", 2}, {"ftInteger", 3}, {"ftWord", 4}, {"ftBoolean", 5}, {"ftFloat", 6}, {"ftCurrency", 7}, {"ftBCD", 8}, {"ftDate", 9}, {"ftTime", 10}, {"ftDateTime", 11}, {"ftBytes", 12}, {"ftVarBytes", 13}, {"ftAutoInc", 14}, {"ftBlob", 15}, {"ftMemo", 16}, {"ftGraphic", 17}, {"ftFmtMemo", 18}, {"ftParadoxOle", 19}, {"ftDBaseOle", 20}, {"ftTypedBinary", 21}, {"ftCursor", 22}, {"ftFixedChar", 23}, {"ftWideString", 24}, {"ftLargeint", 25}, {"ftADT", 26}, {"ftArray", 27}, {"ftReference", 28}, {"ftDataSet", 29}, {"ftOraBlob", 30}, {"ftOraClob", 31}, {"ftVariant", 32}, {"ftInterface", 33}, {"ftIDispatch", 34}, {"ftGuid", 35}, {"ftTimeStamp", 36}, {"ftFMTBcd", 37}};
constexpr TlbEnumValue kILzFieldDataType[] = {{"lfdNone", 0}, {"lfdUnknown", 1}, {"lfdGeneric", 2}, {"lfdFloat", 3}, {"lfdDoublePrecision", 4}, {"lfddecimal", 5}, {"lfdDec", 6}, {"lfdNumeric", 7}, {"lfdnumber", 8}, {"lfdInteger", 9}, {"lfdInt", 10}, {"lfdSmallint", 11}, {"lfdReal", 12}, {"lfdCharacter", 13}, {"lfdChar", 14}, {"lfdVarchar", 15}, {"lfdVarchar2", 16}, {"lfdNvarchar2", 17}, {"lfdNationalCharacter", 18}, {"lfdNationalChar", 19}, {"lfdNchar", 20}, {"lfdDate", 21}, {"lfdTimeStamp", 22}, {"lfdTimeStampWithTZ", 23}, {"lfdTimeStampWithLTZ", 24}, {"lfdIntervalYTM", 25}, {"lfdIntervalDTS", 26}, {"lfdLong", 27}, {"lfdRaw", 28}, {"lfdLongRaw", 29}, {"lfdBlob", 30}, {"lfdClob", 31}, {"lfdNClob", 32}, {"lfdBfile", 33}, {"lfdURowid", 34}};
constexpr TlbEnumValue kILzHighlightingElement[] = {{"sfkIdentifer", 0}, {"sfkNumber", 1}, {"sfkSymbol", 2}, {"sfkFunction", 3}, {"sfkBuiltInFunction", 4}, {"sfkDatatype", 5}, {"sfkParameter", 6}, {"sfksqlvar", 7}, {"sfkStandardkeyword", 8}, {"sfkSQString", 9}, {"sfkDQString", 10}, {"sfkComment_dh", 11}, {"sfkComment_ss", 12}, {"sfkopenbracket", 13}, {"sfkclosebracket", 14}, {"sfkMssqlsystemvar", 15}, {"sfkOraclerem", 16}, {"sfkOraclesqlplus", 17}, {"sfkOracleexception", 18}, {"sfkOraclepackage", 19}, {"sfkOraclecommand", 20}, {"sfkbindvar", 21}, {"sfkVendordbkeyword", 22}, {"sfkOracleplsqlkeyword", 23}, {"sfkOracleplsqlmethod", 24}, {"sfkDelimitedIdentifier", 25}, {"sfkComment_sign", 26}, {"sfkMssqlst1", 27}, {"sfkMssqlst2", 28}, {"sfkMssqlst3", 29}, {"sfkSybasesystemobj", 30}, {"sfkSybasest", 31}, {"sfkSybaseglobalvar", 32}};

// The order here is the order in which the dump lists enumerations. Each entry holds a raw pointer
// and a count instead of a span, and both are taken from the same array, so they stay in step.
const TlbEnum kEnums[] = {
    {"ISyntaxParseError", Guid("{AF7668ED-FD1E-5F86-8698-C8984A428614}"), kISyntaxParseError, std::size(kISyntaxParseError)},
    {"ISelectJoinType", Guid("{4015A9D8-7B50-5D12-BB57-16BE06252A44}"), kISelectJoinType, std::size(kISelectJoinType)},
    {"ISelectJoinQual", Guid("{8C8670D2-532E-5C4E-AD94-CC03DA49A3E7}"), kISelectJoinQual, std::size(kISelectJoinQual)},
    {"IDbVendor", Guid("{08087EAB-C13F-5880-AC23-ED4CF890D55D}"), kIDbVendor, std::size(kIDbVendor)},
    {"ISelectSetType", Guid("{2A5EDA89-27CF-58C7-8B24-5916AFE78D53}"), kISelectSetType, std::size(kISelectSetType)},
    {"ISelectDistinctType", Guid("{4728EDF5-EF44-5803-A671-7C5CD92A5B7A}"), kISelectDistinctType, std::size(kISelectDistinctType)},
    {"ILzFieldType", Guid("{CC1F16D7-BFCB-5E5F-AE16-8B10E77F1E30}"), kILzFieldType, std::size(kILzFieldType)},
    {"ILzSortItemType", Guid("{4FD308BB-FDA5-598C-B8AE-6CC2134F3E10}"), kILzSortItemType, std::size(kILzSortItemType)},
    {"ILzTableType", Guid("{3B52AEA6-3262-5619-89FB-FE242A4D35B0}"), kILzTableType, std::size(kILzTableType)},
    {"ILzConstraintType", Guid("{6C17E444-E3C1-5AE3-B63C-539B35970BCC}"), kILzConstraintType, std::size(kILzConstraintType)},
    {"ILzConstraintLevel", Guid("{A6BCD5B9-357E-5BC2-99FC-548ED05BC3FC}"), kILzConstraintLevel, std::size(kILzConstraintLevel)},
    {"ICodeSource", Guid("{E13FF1F2-9627-5D01-B6E0-C8E5402DB411}"), kICodeSource, std::size(kICodeSource)},
    {"ITokenStatus", Guid("{FBD719FF-9120-55E2-B505-DD52261141CC}"), kITokenStatus, std::size(kITokenStatus)},
    {"ICRKeyMatchType", Guid("{B06B0DAD-41C2-58E5-B2FF-B2448D7E6675}"), kICRKeyMatchType, std::size(kICRKeyMatchType)},
    {"ICRKeyActionType", Guid("{A001A819-C9C8-5B47-953F-749CC966CB73}"), kICRKeyActionType, std::size(kICRKeyActionType)},
    {"ILzOPGroupCompareType", Guid("{38089633-B9F0-5852-AB07-0B2266528612}"), kILzOPGroupCompareType, std::size(kILzOPGroupCompareType)},
    {"IActionOnRawSqlStatement", Guid("{A94BF7F3-8D84-52C4-ACF8-261EFAA10199}"), kIActionOnRawSqlStatement, std::size(kIActionOnRawSqlStatement)},
    {"IActionOnToken", Guid("{22C7F521-FDEE-5C0B-972A-E50A2DC4696E}"), kIActionOnToken, std::size(kIActionOnToken)},
    {"IDistinctType", Guid("{FBC3D31D-4698-59E9-8465-F7928F554896}"), kIDistinctType, std::size(kIDistinctType)},
    {"IActionOnParseError", Guid("{1C7C377D-0613-5C97-9522-1F228FD73956}"), kIActionOnParseError, std::size(kIActionOnParseError)},
    {"INodeTag", Guid("{F4861D27-6F98-5A89-940D-7BBE3EC33101}"), kINodeTag, std::size(kINodeTag)},
    {"ILzFuncType", Guid("{76C74573-9C84-54C9-9CF9-6E88385C3D7D}"), kILzFuncType, std::size(kILzFuncType)},
    {"ILzTrimType", Guid("{1631F138-97D6-526C-BDFE-BCF671CC2DBC}"), kILzTrimType, std::size(kILzTrimType)},
    {"ILzForUpdateWaitType", Guid("{78BE6238-1E6A-51C8-B781-F0DD045B738F}"), kILzForUpdateWaitType, std::size(kILzForUpdateWaitType)},
    {"ILzForUpdateType", Guid("{22E885CE-3568-5F82-846B-865DAF02FDFE}"), kILzForUpdateType, std::size(kILzForUpdateType)},
    {"ILzSortType", Guid("{DA7169E9-8C3B-5528-88EA-A670927E4871}"), kILzSortType, std::size(kILzSortType)},
    {"IInsertValueType", Guid("{946685CD-1CB2-5728-8641-D9DF06C4E3B3}"), kIInsertValueType, std::size(kIInsertValueType)},
    {"IInsertColumnType", Guid("{09D26310-1DBF-50D1-BAD4-577629B75FA9}"), kIInsertColumnType, std::size(kIInsertColumnType)},
    {"ILzTempTableType", Guid("{DCF1798F-FC61-5D98-8266-7B6B5AA8AB95}"), kILzTempTableType, std::size(kILzTempTableType)},
    {"ICRKeyReferenceType", Guid("{A37FE6AA-B304-5378-B10E-48A631F6A409}"), kICRKeyReferenceType, std::size(kICRKeyReferenceType)},
    {"IWordType", Guid("{FDC6DE49-7E0F-58E0-9F68-41526ABB74F9}"), kIWordType, std::size(kIWordType)},
    {"ICommentStyle", Guid("{2365092B-90BF-562D-A56C-F8FD5C19B543}"), kICommentStyle, std::size(kICommentStyle)},
    {"ICaseOption", Guid("{24796821-D7A4-5C98-8CE0-7374D03C55A1}"), kICaseOption, std::size(kICaseOption)},
    {"ILinefeedsCommaOption", Guid("{23F53585-E762-5196-8ADE-F3BF00259B33}"), kILinefeedsCommaOption, std::size(kILinefeedsCommaOption)},
    {"ILinefeedsAndOrOption", Guid("{BCF35CFC-FA04-5947-A2BC-2CE23D65F2E9}"), kILinefeedsAndOrOption, std::size(kILinefeedsAndOrOption)},
    {"IAssignmentOption", Guid("{C3791BE9-6731-5C82-A1B1-555A8D0A7013}"), kIAssignmentOption, std::size(kIAssignmentOption)},
    {"IAlignOption", Guid("{BDE7F89E-F8CB-5193-B34D-F7389ECA4B5C}"), kIAlignOption, std::size(kIAlignOption)},
    {"IAlignStyle", Guid("{9E9A7FF2-72E2-53A3-AA27-E019E8494178}"), kIAlignStyle, std::size(kIAlignStyle)},
    {"IAlignStyleStacked", Guid("{C8072FD6-72D8-526B-BB40-60510D1BDB0F}"), kIAlignStyleStacked, std::size(kIAlignStyleStacked)},
    {"IOutputFmt", Guid("{3FDABEBF-32F8-5EEF-9614-0E8AD813195B}"), kIOutputFmt, std::size(kIOutputFmt)},
    {"IDBObjectType", Guid("{19FDA32E-D16F-5071-94E6-ACC03A16A6AD}"), kIDBObjectType, std::size(kIDBObjectType)},
    {"IJoinTableType", Guid("{23A73F6D-8AF7-5535-A000-16C162C9CD0F}"), kIJoinTableType, std::size(kIJoinTableType)},
    {"ICompactMode", Guid("{91F67E1B-77D0-5DFC-A0F8-4502A578065E}"), kICompactMode, std::size(kICompactMode)},
    {"IEmptyLinesOption", Guid("{FEEFAA3C-2590-5125-8612-0DCDB045B1D9}"), kIEmptyLinesOption, std::size(kIEmptyLinesOption)},
    {"ITokenType", Guid("{17DC3760-73CB-5642-8CBD-74574FC62D4E}"), kITokenType, std::size(kITokenType)},
    {"ISqlStatementType", Guid("{B2EC831F-A6CA-537E-806C-A7EB27ED28CA}"), kISqlStatementType, std::size(kISqlStatementType)},
    {"ILzOpType", Guid("{6FA6C61A-0243-5B94-9F29-834B49C3198A}"), kILzOpType, std::size(kILzOpType)},
    {"IFieldType", Guid("{F8859F52-4CB5-5886-90C3-56F6F3798E85}"), kIFieldType, std::size(kIFieldType)},
    {"ILzFieldDataType", Guid("{87006222-086A-5CEF-9A9B-D7F0D3B3BC36}"), kILzFieldDataType, std::size(kILzFieldDataType)},
    {"ILzHighlightingElement", Guid("{62E4EF80-F0D2-5C93-8072-0F89EEB5C23B}"), kILzHighlightingElement, std::size(kILzHighlightingElement)},
};

// ---------------------------------------------------------------- records and aliases

constexpr TlbField kSyntaxErrorFields[] = {
    {"Token", TLB_T_BSTR, 0},
    {"XPosition", TLB_T_I4, 4},
    {"YPosition", TLB_T_I4, 8},
    {"Hint", TLB_T_BSTR, 12},
    {"ErrorType", TLB_T_E(ISyntaxParseError), 16},
};
// Offsets are byte positions inside the record. The 4-byte enum DistinctType takes bytes 0 to 3,
// so the pointer starts at 4 and the record size given in kRecords is 8. TypeText renders this
// Pointer kind as ISourceToken*.
constexpr TlbField kDistinctFields[] = {
    {"DistinctType", TLB_T_E(IDistinctType), 0},
    {"SourceToken", TlbType{TlbKind::Pointer, "ISourceToken"}, 4},
};
// Each size must agree with its field offsets. ISyntaxError has five fields at 0, 4, 8, 12 and 16,
// each counted as 4 bytes with BSTR included, so its size is 16 + 4 = 20. The fields spans come
// from the arrays above by implicit conversion.
const TlbRecord kRecords[] = {
    {"ISyntaxError", Guid("{CCC0248E-35C1-5D30-BBFB-EBFDC890F3B4}"), 20, kSyntaxErrorFields},
    {"ILz_Distinct", Guid("{B8A44DB2-8C3F-5AD8-8B99-640530C70559}"), 8, kDistinctFields},
};
// Both aliases name a pointer type, so the dump prints them as ILz_Node* and ISyntaxError*. The
// target name is a plain string and is not checked against the records or interfaces.
const TlbAlias kAliases[] = {
    {"ILz_Node_Class", Guid("{621B4029-E8A3-5954-B3D5-735A8A76473E}"), TlbType{TlbKind::Pointer, "ILz_Node"}},
    {"ISyntaxErrorArray", Guid("{BA2104AB-8011-5747-BC7F-1C8F9FDC22DA}"),
     TlbType{TlbKind::Pointer, "ISyntaxError"}},
};

// ---------------------------------------------------------------- interfaces

// Each interface's members, closed by an empty entry (an interface may have none).
#define TLB_MEMBER_LIST(Name, Parent, G, Help)                                   \
  namespace members_##Name {                                                     \
  using Self = Name;                                                             \
  const TlbMember kList[] = {TESSARO_TLB_MEMBERS_##Name(TLB_DESC) TlbMember{}}; \
  }
// This must expand before TLB_INTERFACE, because each descriptor spans members_Name::kList. The
// trailing TlbMember{} keeps the array non-empty, since C++ forbids a zero-length array, and the
// descriptor drops that entry by taking the size minus 1: for three members kList holds four
// entries and the span covers three. Self names the interface type while TLB_DESC expands inside
// each namespace.
TESSARO_TLB_INTERFACES(TLB_MEMBER_LIST)
#undef TLB_MEMBER_LIST

#define TLB_PARENT_IDispatch nullptr
#define TLB_PARENT_ILz_Node &kI_ILz_Node
#define TLB_PARENT_ILzCustomExpression &kI_ILzCustomExpression
#define TLB_PARENT_ICustomSqlStatement &kI_ICustomSqlStatement

#define TLB_INTERFACE(Name, Parent, G, Help)                                                    \
  extern const TlbInterface kI_##Name;                                                          \
  const TlbInterface kI_##Name{#Name, IID_##Name, TLB_PARENT_##Parent, Help,                    \
                               std::span(members_##Name::kList, std::size(members_##Name::kList) - 1), \
                               false};
TESSARO_TLB_INTERFACES(TLB_INTERFACE)
#undef TLB_INTERFACE

#define TLB_INTERFACE_ADDRESS(Name, Parent, G, Help) &kI_##Name,
const TlbInterface* const kInterfaces[] = {TESSARO_TLB_INTERFACES(TLB_INTERFACE_ADDRESS)};
#undef TLB_INTERFACE_ADDRESS

// ---------------------------------------------------------------- event interfaces

#define EV_IN(T, Name) TlbParam{TLB_T_##T, #Name, TlbDir::In}
// T is pasted before it expands, so EV_IN(IF(ISourceToken), st) becomes TLB_T_IF(ISourceToken) and
// E(IActionOnParseError) becomes TLB_T_E(IActionOnParseError), the same type macros the records
// use. #Name turns the bare parameter name into its string.
#define EV_INOUT(T, Name) TlbParam{TLB_T_##T, #Name, TlbDir::InOut}
// This is the shared first parameter of the parser and statement events: an in parameter named
// asqlstatement whose type is the ICustomSqlStatement interface.
#define EV_STATEMENT EV_IN(IF(ICustomSqlStatement), asqlstatement)

// Events of the main object; dispatch identifiers count from 1.
const TlbMember kTessaroEvents[] = {
    {"OnSubstitutionVar", 1, TlbMemberKind::Method, 1, {EV_IN(IF(ISubstitutionVarList), aSubstitutionVarList)}, nullptr},
    {"OnTokenlizerToken", 2, TlbMemberKind::Method, 2,
     {EV_IN(IF(ISourceToken), st), EV_INOUT(BOOL, DeleteThisToken)}, nullptr},
    {"OnTokenlizerTokenError", 3, TlbMemberKind::Method, 1, {EV_IN(IF(ISourceToken), st)}, nullptr},
    {"OnGetRawSqlStatement", 4, TlbMemberKind::Method, 1, {EV_STATEMENT}, nullptr},
    {"OnParserToken", 5, TlbMemberKind::Method, 2, {EV_STATEMENT, EV_IN(I4, pcurpos)}, nullptr},
    {"OnParserTokenError", 6, TlbMemberKind::Method, 5,
     {EV_STATEMENT, EV_IN(I4, pcurpos), EV_IN(BSTR, pExpectedTokens),
      EV_INOUT(E(IActionOnParseError), pAction), EV_INOUT(BOOL, pRollbackOneToken)},
     nullptr},
    {"OnBindVar", 7, TlbMemberKind::Method, 3,
     {EV_STATEMENT, EV_IN(BSTR, bindvarname), EV_INOUT(BSTR, replacestr)}, nullptr},
    {"OnStatementField", 8, TlbMemberKind::Method, 2, {EV_STATEMENT, EV_IN(IF(ILzField), pField)}, nullptr},
    {"OnStatementTable", 9, TlbMemberKind::Method, 2, {EV_STATEMENT, EV_IN(IF(ILzTable), pTable)}, nullptr},
};

// Events of every statement coclass.
const TlbMember kStatementEvents[] = {
    {"OnSubstitutionVar", 1, TlbMemberKind::Method, 1, {EV_IN(IF(ISubstitutionVarList), aSubstitutionVarList)}, nullptr},
    {"OnParserToken", 2, TlbMemberKind::Method, 2, {EV_STATEMENT, EV_IN(I4, pcurpos)}, nullptr},
    {"OnParserTokenError", 3, TlbMemberKind::Method, 5,
     {EV_STATEMENT, EV_IN(I4, pcurpos), EV_IN(BSTR, pExpectedTokens),
      EV_INOUT(E(IActionOnParseError), pAction), EV_INOUT(BOOL, pRollbackOneToken)},
     nullptr},
    {"OnBindVar", 4, TlbMemberKind::Method, 3,
     {EV_STATEMENT, EV_IN(BSTR, bindvarname), EV_INOUT(BSTR, replacestr)}, nullptr},
    {"OnStatementField", 5, TlbMemberKind::Method, 2, {EV_STATEMENT, EV_IN(IF(ILzField), pField)}, nullptr},
    {"OnStatementTable", 6, TlbMemberKind::Method, 2, {EV_STATEMENT, EV_IN(IF(ILzTable), pTable)}, nullptr},
};

// Its single member takes no parameters. The empty braces leave params zero-filled and paramCount
// at 0, so DumpMember prints an empty parameter list.
const TlbMember kProcessEvents[] = {
    {"SubstitutionVarProcessEvent", 1, TlbMemberKind::Method, 0, {}, nullptr},
};

// EventMembers gives each name listed here kStatementEvents, so these interfaces share one member
// table. Its dispatch identifiers are numbered independently of ITessaroEvents: dispid 2 is
// OnParserToken on these interfaces but OnTokenlizerToken on ITessaroEvents.
constexpr std::string_view kStatementEventInterfaces[] = {
    "ICustomSqlStatementEvents", "ISelectSqlStatementEvents", "IInsertSqlStatementEvents",
    "IUpdateSqlStatementEvents", "IDeleteSqlStatementEvents", "ICreateTableSqlStatementEvents",
    "IPlsqlStatementEvents", "ISqlplusCmdStatementEvents", "IUnknownSqlStatementEvents",
    "IAlterSessionStatementEvents",
};

// Picks an event interface's member table by name at compile time, for the kE_ initializers below.
// The comparison is exact and case-sensitive, so each string must match its event list entry
// letter for letter, including the capital S inside ISubStitutionVarProcessEvents.
constexpr std::span<const TlbMember> EventMembers(std::string_view name) {
  if (name == "ITessaroEvents") return kTessaroEvents;
  if (name == "ISubStitutionVarProcessEvents") return kProcessEvents;
  // Scans the ten statement event names in turn, and a hit on any of them returns the shared
  // statement table.
  for (std::string_view s : kStatementEventInterfaces)
    if (name == s) return kStatementEvents;
  // An unmatched name gives an empty span, so the descriptor still builds and simply lists no
  // members in the dump.
  return {};
}

// Unlike a dual interface, an event interface gets no global IID constant: its GUID is parsed in
// place, its parent is null and isEvent is true. Its members come from EventMembers, which needs
// the member tables above to be defined first.
#define TLB_EVENT_INTERFACE(Name, G, Help) \
  const TlbInterface kE_##Name{#Name, Guid(G), nullptr, Help, EventMembers(#Name), true};
TESSARO_TLB_EVENT_INTERFACES(TLB_EVENT_INTERFACE)
#undef TLB_EVENT_INTERFACE

#define TLB_EVENT_ADDRESS(Name, G, Help) &kE_##Name,
const TlbInterface* const kEventInterfaces[] = {TESSARO_TLB_EVENT_INTERFACES(TLB_EVENT_ADDRESS)};
#undef TLB_EVENT_ADDRESS

// ---------------------------------------------------------------- coclasses

#define TLB_SOURCE_None nullptr
// Default is pasted onto kI_, so it must name a dual interface descriptor. Events is pasted onto
// TLB_SOURCE_: None reaches the macro and becomes nullptr, while an event interface name X reaches
// the constexpr pointer TLB_SOURCE_X defined below and becomes &kE_X.
#define TLB_COCLASS(Name, Default, Events, G, Help) \
  TlbCoclass{#Name, Guid(G), &kI_##Default, TLB_SOURCE_##Events, Help},
// The address of a namespace-scope object is a constant expression, so each of these pointers can
// be constexpr. They must exist before kCoclasses expands TLB_COCLASS.
#define TLB_EVENT_SOURCE(Name, G, Help) constexpr const TlbInterface* TLB_SOURCE_##Name = &kE_##Name;
TESSARO_TLB_EVENT_INTERFACES(TLB_EVENT_SOURCE)
#undef TLB_EVENT_SOURCE

const TlbCoclass kCoclasses[] = {TESSARO_TLB_COCLASSES(TLB_COCLASS)};
#undef TLB_COCLASS

// The arrays above convert implicitly to TlbLibrary's spans in field order: enums, records,
// aliases, dual interfaces, event interfaces, coclasses. The version fields 0 and 9 appear in the
// dump as version(0.9), and 1033 appears as lcid(1033).
const TlbLibrary kLibrary{
    "tessaro_ao", Guid("{94428FD7-4E5B-5B33-8818-DF75F52A8C97}"), 0, 9, 1033, kEnums, kRecords, kAliases,
    kInterfaces, kEventInterfaces, kCoclasses,
};

// ---------------------------------------------------------------- dump

std::string TypeText(const TlbType& t) {
  // Renders a type the way the dump prints it: fixed names for the scalar kinds, an enum prefix
  // for enumerations, and a trailing star for interfaces, coclasses and pointers. The named kinds
  // read t.name, which must therefore be set for them.
  switch (t.kind) {
    case TlbKind::Void: return "void";
    case TlbKind::I4: return "long";
    case TlbKind::UI4: return "unsigned long";
    case TlbKind::Bool: return "VARIANT_BOOL";
    case TlbKind::Bstr: return "BSTR";
    case TlbKind::Variant: return "VARIANT";
    case TlbKind::Enum: return std::string("enum ") + t.name;
    case TlbKind::Interface: return std::string(t.name) + "*";
    case TlbKind::Coclass: return std::string(t.name) + "*";
    case TlbKind::Pointer: return std::string(t.name) + "*";
  }
  // Every enumerator returns above, so this is reached only by a value outside TlbKind's ten
  // enumerators. It also keeps the function from ending without a return.
  return "?";
}

// GuidToString yields wide text, and the dump builds a narrow std::string, so the text is
// converted to UTF-8 here.
std::string GuidText(const GUID& g) { return WideToUtf8(GuidToString(g)); }

std::string HelpText(const char* help) {
  // A null or empty help string gives nothing. Otherwise the text is inserted as is after a
  // leading space, so a help string Parser becomes helpstring("Parser").
  return help != nullptr && *help != '\0' ? std::string(" helpstring(\"") + help + "\")" : "";
}

void DumpMember(std::string& out, const TlbMember& m) {
  // Indexed by the numeric value of TlbMemberKind, so this order must stay Method, PropGet,
  // PropPut to match the enumeration.
  static const char* const kinds[] = {"method", "propget", "propput"};
  // For dispid 7 and a Method this writes [id(7), method] OnBindVar( after two spaces of
  // indentation, and the parameters follow.
  out += "  [id(" + std::to_string(m.dispid) + "), " + kinds[static_cast<int>(m.kind)] + "] " + m.name + "(";
  // paramCount bounds the loop, not the length of params, so entries past it are never read. It
  // must not exceed 5, the array's length.
  for (uint8_t i = 0; i < m.paramCount; ++i) {
    const TlbParam& p = m.params[i];
    // Indexed by TlbDir in its declared order In, Out, InOut, RetVal, so a RetVal parameter prints
    // as out, retval.
    static const char* const dirs[] = {"in", "out", "in, out", "out, retval"};
    if (i > 0) out += ", ";
    // Every direction except In adds a star after the type text. An InOut parameter of kind Bool
    // named flag therefore prints as [in, out] VARIANT_BOOL* flag, while an In parameter keeps its
    // type text unchanged.
    out += std::string("[") + dirs[static_cast<int>(p.dir)] + "] " + TypeText(p.type) +
           (p.dir == TlbDir::In ? " " : "* ") + p.name;
  }
  out += ")\n";
}

}  // namespace typelibrary_cpp

using namespace typelibrary_cpp;

// Hands out the static kLibrary, so the reference stays valid for the whole program.
const TlbLibrary& TessaroTypeLibrary() { return kLibrary; }

// Dual interfaces are searched before event interfaces, and the first exact, case-sensitive match
// wins. Returns nullptr when neither list holds the name.
const TlbInterface* FindTlbInterface(std::string_view name) {
  for (const TlbInterface* i : kInterfaces)
    if (name == i->name) return i;
  for (const TlbInterface* i : kEventInterfaces)
    if (name == i->name) return i;
  return nullptr;
}

// A linear scan by exact, case-sensitive name that returns nullptr when the name is absent.
const TlbCoclass* FindTlbCoclass(std::string_view name) {
  for (const TlbCoclass& c : kCoclasses)
    if (name == c.name) return &c;
  return nullptr;
}

// The same scan, keyed by CLSID instead of name and comparing whole GUIDs. A CLSID that is not in
// the list gives nullptr.
const TlbCoclass* FindTlbCoclass(const CLSID& clsid) {
  for (const TlbCoclass& c : kCoclasses)
    if (c.clsid == clsid) return &c;
  return nullptr;
}

// The listing follows the fixed order enums, records, aliases, dual interfaces, dispinterfaces,
// coclasses. Each declaration sits on its own line, with its members indented by two spaces.
std::string DumpTypeLibrary() {
  const TlbLibrary& lib = kLibrary;
  // The header line holds library tessaro_ao, the libid text, version(0.9) and lcid(1033).
  std::string out = std::string("library ") + lib.name + " " + GuidText(lib.libid) + " version(" +
                    std::to_string(lib.major) + "." + std::to_string(lib.minor) + ") lcid(" +
                    std::to_string(lib.lcid) + ")\n";
  for (const TlbEnum& e : lib.enums) {
    out += std::string("enum ") + e.name + " " + GuidText(e.guid) + "\n";
    // count comes from the enum entry rather than from a span. Every entry in kEnums takes it with
    // std::size from its own values array, so the two agree.
    for (size_t i = 0; i < e.count; ++i)
      out += std::string("  ") + e.values[i].name + " = " + std::to_string(e.values[i].value) + "\n";
  }
  for (const TlbRecord& r : lib.records) {
    out += std::string("record ") + r.name + " " + GuidText(r.guid) + " size(" + std::to_string(r.size) + ")\n";
    // Each field prints its type text, its name and its byte offset after @, so YPosition in
    // ISyntaxError ends in YPosition @8.
    for (const TlbField& f : r.fields)
      out += "  " + TypeText(f.type) + " " + f.name + " @" + std::to_string(f.offset) + "\n";
  }
  for (const TlbAlias& a : lib.aliases)
    out += std::string("alias ") + a.name + " " + GuidText(a.guid) + " = " + TypeText(a.target) + "\n";
  for (const TlbInterface* i : lib.interfaces) {
    // A null parent prints as IDispatch, and every interface in this list is labelled dual
    // whatever its parent.
    out += std::string("interface ") + i->name + " " + GuidText(i->iid) + " : " +
           (i->parent != nullptr ? i->parent->name : "IDispatch") + " dual" + HelpText(i->help) + "\n";
    for (const TlbMember& m : i->members) DumpMember(out, m);
  }
  for (const TlbInterface* i : lib.eventInterfaces) {
    // Event interfaces print as dispinterface with no parent clause, and their members go through
    // the same DumpMember as dual ones.
    out += std::string("dispinterface ") + i->name + " " + GuidText(i->iid) + HelpText(i->help) + "\n";
    for (const TlbMember& m : i->members) DumpMember(out, m);
  }
  for (const TlbCoclass& c : lib.coclasses) {
    out += std::string("coclass ") + c.name + " " + GuidText(c.clsid) + HelpText(c.help) + "\n";
    // defaultInterface needs no null test here: every coclass built by TLB_COCLASS holds the
    // address of a kI_ descriptor, and an object's address cannot be null.
    out += std::string("  [default] interface ") + c.defaultInterface->name + "\n";
    // source is null when the coclass was declared with None, and in that case the source line is
    // left out.
    if (c.source != nullptr) out += std::string("  [default, source] dispinterface ") + c.source->name + "\n";
  }
  return out;
}
