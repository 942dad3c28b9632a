// Visitors that walk a parse tree for the database objects it names: the
// column and table names of an expression, and the tables, columns, aliases
// and functions of a statement grouped per object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/lzbasetype.h"
#include "core/lzcomponent.h"
#include "platform/widestrings.h"

class TCustomSqlStatement;
class TLzTable;
class TLz_Attr;
class TLz_Node;

class TLzFldInExprVisitor : public TLzVisitorAbs {
 public:
  WideString ClassName() const override { return u"TLzFldInExprVisitor"; }
  // Mode 1 fires the statement's column and table events; mode 2 collects the
  // text of every column reference into Output. Always 0.
  int Execute();
  bool CanVisit() override;
  void PreVisit(TLzVisitedAbs* Item) override;
  void Visit(TLzVisitedAbs* Item) override;
  void PostVisit(TLzVisitedAbs* Item) override;

  std::vector<TCustomSqlStatement*> SelectStack;  // enclosing SELECT statements
  TLz_Node* Node = nullptr;
  TCustomSqlStatement* Statement = nullptr;
  TWideStringList* Output = nullptr;
  int Mode = 1;
  TLz_Attr* CurrentAttr = nullptr;
  TLzTable* CurrentTable = nullptr;
};

class TLzInspectDBObjVisitor : public TLzVisitorAbs {
 public:
  WideString ClassName() const override { return u"TLzInspectDBObjVisitor"; }
  int Execute();
  void PreVisit(TLzVisitedAbs* Item) override;
  void Visit(TLzVisitedAbs* Item) override;
  void PostVisit(TLzVisitedAbs* Item) override;

  std::vector<TLzVisitedAbs*> NodeStack;
  std::vector<TLzTable*> TablesInScope;  // each with its scope depth as node mark
  TCustomSqlStatement* Statement = nullptr;
  std::vector<std::unique_ptr<TLzInspectDBObj>>* Output = nullptr;

 private:
  TLzInspectDBObj* Find(uint8_t Kind, const WideString& Name) const;
};
