/*
 * Checks, for each node class in the table, that its class descriptor creates a node with the
 * expected class name, Nodetype tag and TLz_Node ancestry. It also checks that an empty node
 * prints plain text, pretty text and XML without throwing and has no start token. Finally it
 * checks that the descriptor-based cast LzNodeAs agrees with dynamic_cast, including for a source
 * token and a null pointer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/node_fixtures.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"

namespace classes_test {

// Every class: its name, its tag and that it is made by its virtual constructor.
TEST(NodeClasses, NamesAndTags) {
  // One table entry: the descriptor to create from, the class name the node must report, and its
  // expected Nodetype. A tag of 0 is compared like any other value.
  struct Row {
    const TLzNodeClass* Class;
    const char16_t* Name;
    uint16_t Tag;
  };
// Stringizes the class identifier into a char16_t literal, so the expected name is exactly the
// row's spelling. For example, ROW(TLz_Const, 32) becomes {&TLz_Const::StaticClass(),
// u"TLz_Const", 32}.
#define ROW(Cls, Tag) {&Cls::StaticClass(), u"" #Cls, Tag}
  const Row rows[] = {
      ROW(TLz_SelectStmt, 300), ROW(TLz_ResTarget, 285), ROW(TLz_TableRef, 304),
      ROW(TLz_JoinQual, 77), ROW(TLz_for_update_clause, 61),
      ROW(TLz_Common_table_expression, 293), ROW(TLz_DataChangeTableRef, 317),
      ROW(TLz_RowValueExpressionListNode, 291), ROW(TLz_Const, 32), ROW(TLz_SortGroupBy, 295),
      ROW(TLz_hierarchial_query_clause, 69), ROW(TLz_SelectLimitClause, 290),
      ROW(TLz_TableSample, 359), ROW(TLz_ValueClause, 305), ROW(TLz_IncludeColumns, 43),
      ROW(TLz_TableValueConstructor, 292), ROW(TLz_XmlQueryParam, 406),
      ROW(TLz_Db2SequenceKeySpec, 306), ROW(TLz_Db2OrganizeBy, 307),
      ROW(TLz_Db2InTablespace, 308), ROW(TLz_Db2CreateTablePartition, 309),
      ROW(TLz_Db2CreateTableOptions, 310), ROW(TLz_Db2GeneratedColumnSpec, 311),
      ROW(TLz_Db2MaterializedQueryTableOptions, 312), ROW(TLz_Db2CheckConstraintAttributes, 313),
      ROW(TLz_Db2ColumnAlteration, 0), ROW(TLz_MssqlOptionClause, 95),
      ROW(TLz_MsSQLContainFreeTableRef, 318), ROW(TLz_MssqlPivotClause, 91),
      ROW(TLz_MssqlPivotTable, 94), ROW(TLz_MssqlOnFileGroupClause, 92),
      ROW(TLz_MssqlExecParam, 93), ROW(TLz_MySQLGroupConcat, 0),
      ROW(TLz_MySQLCreateTableOption, 335), ROW(TLz_CreateIndexOption, 29),
      ROW(TLz_CreateIndexOption_On, 26), ROW(TLz_CreateIndexOption_With, 27),
      ROW(TLz_CreateIndexOption_Include, 28), ROW(TLz_CreateViewAttribute, 20),
      ROW(TLz_DeleteStmt, 41), ROW(TLz_InsertStmt, 73), ROW(TLzinsert_rest, 0),
      ROW(TLz_UpdateStmt, 327), ROW(TLz_MergeStmt, 42), ROW(TLz_CreateTableStmt, 19),
      ROW(TLz_DropTableStmt, 49), ROW(TLz_alterTableStmt, 6),
      ROW(TLz_CreateViewSqlStatement, 21), ROW(TLz_DropViewSqlStatement, 51),
      ROW(TLz_DropIndexSqlStatement, 50), ROW(TLz_CreateIndexSqlStatement, 30),
      ROW(TLz_CreateDatabaseStmt, 55), ROW(TLz_Attr, 2), ROW(TLz_AttrList, 0),
      ROW(TLz_CastArg, 66), ROW(TLz_JoinExpr, 76), ROW(TLz_AliasClause, 5),
      ROW(TLz_AnalyticFunction, 7), ROW(TLz_SelectDistinct, 289), ROW(TLz_TypeName, 322),
      ROW(TLz_FuncCall, 64), ROW(TLzConstraint, 34), ROW(TLzConstraintList, 0),
      ROW(TLzConstraintColumn, 65), ROW(TLzConstraintColumnList, 0),
      ROW(TLzConstraintRefClause, 0), ROW(TLzColumnDef, 33),
  };
#undef ROW
  for (const Row& row : rows) {
    // The unique_ptr deletes each created node at the end of its iteration, before the next row is
    // created.
    std::unique_ptr<TLz_Node> node(TLz_Node::CreateNodeOfClass(*row.Class));
    EXPECT_EQ(node->ClassName(), row.Name);
    // The row's name, converted to UTF-8, labels a failure, since the loop's rows are otherwise
    // indistinguishable in the output.
    EXPECT_EQ(node->Nodetype, row.Tag) << WideToUtf8(row.Name);
    EXPECT_TRUE(node->InheritsFrom(TLz_Node::StaticClass()));
    // A node read with every optional part missing answers empty, never fails.
    EXPECT_NO_THROW(node->GetAsText()) << WideToUtf8(row.Name);
    EXPECT_NO_THROW(node->GetAsPrettyText()) << WideToUtf8(row.Name);
    EXPECT_NO_THROW(node->GetAsXml()) << WideToUtf8(row.Name);
    EXPECT_EQ(node->GetStartToken(), nullptr) << WideToUtf8(row.Name);
    // The cast by the class descriptors answers as the language's does.
    EXPECT_EQ(LzNodeAs<TLz_List>(node.get()), dynamic_cast<TLz_List*>(node.get())) << WideToUtf8(row.Name);
    EXPECT_EQ(LzNodeAs<TLz_Attr>(node.get()), dynamic_cast<TLz_Attr*>(node.get())) << WideToUtf8(row.Name);
    // Passing the node through its TLzVisitedAbs base checks that LzNodeAs also works from the
    // visited-base pointer type, not only from TLz_Node.
    TLzVisitedAbs* item = node.get();
    EXPECT_EQ(LzNodeAs<TLz_ResTarget>(item), dynamic_cast<TLz_ResTarget*>(node.get())) << WideToUtf8(row.Name);
  }
  TSourceToken token;
  // A source token is a TLzVisitedAbs but not a node, so the cast must give null; a null node
  // pointer must give null too.
  EXPECT_EQ(LzNodeAs<TLz_Attr>(static_cast<TLzVisitedAbs*>(&token)), nullptr);
  EXPECT_EQ(LzNodeAs<TLz_Attr>(static_cast<TLz_Node*>(nullptr)), nullptr);
}

}  // namespace classes_test
