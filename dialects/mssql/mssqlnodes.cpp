#include "dialects/mssql/mssqlnodes.h"

LZ_DEFINE_NODE(_TMssqlElement, ntMssqlElement)
LZ_DEFINE_NODE(_TMssqlStmt, ntMssqlStmt)
LZ_DEFINE_NODE(_TMssqlErrorStmt, ntMssqlErrorStmt)
LZ_DEFINE_NODE(_TMssqlExecute, ntMssqlExecute)
LZ_DEFINE_NODE(_TMssqlTableHintItem, ntMssqlTableHintItem)
LZ_DEFINE_NODE(_TMssqlForClause, ntMssqlForClause)
LZ_DEFINE_NODE(_TMssqlForXmlClause, ntMssqlForXmlClause)
LZ_DEFINE_NODE(TLz_MssqlComputeClause, ntMssqlComputeClause)
LZ_DEFINE_NODE(TLz_MssqlCompute, ntMssqlCompute)
LZ_DEFINE_NODE(_TMssqlSchemaDeclarationItem, ntMssqlSchemaDeclarationItem)
LZ_DEFINE_NODE(TMssqlOpenXml, ntMssqlOpenXml)
LZ_DEFINE_NODE(TMssqlOpenRowSet, ntMssqlOpenRowSet)
