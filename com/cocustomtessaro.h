// The main automation object: a driver for the vendor the client names, its
// input and output texts, its runs and their results.
#pragma once

#include <memory>

#include "com/autoobject.h"
#include "com/langconverter.h"
#include "core/tessaro.h"

class TTessaroCom : public TAutoObject<ITessaro> {
 public:
  TTessaroCom() : TAutoObject("Tessaro") {}
  ~TTessaroCom() override;

  HRESULT Parse(int32_t* Value) override;
  HRESULT ParseSqlStatements(int32_t* Value) override;
  HRESULT CheckSyntax(int32_t* Value) override;
  HRESULT PrettyPrint(int32_t* Value) override;
  HRESULT GetRawSqlStatements(int32_t* Value) override;
  HRESULT CreateInstance(int32_t pDbVendor) override;
  HRESULT get_SubstitutionVarList(ISubstitutionVarList** Value) override;
  HRESULT put_SubstitutionVarList(ISubstitutionVarList*) override { return S_OK; }
  HRESULT get_Sqlfilename(BSTR* Value) override;
  HRESULT put_Sqlfilename(BSTR Value) override;
  HRESULT get_SqlText(BSTR* Value) override;
  HRESULT put_SqlText(BSTR Value) override;
  HRESULT get_FormattedSqlfilename(BSTR* Value) override;
  HRESULT put_FormattedSqlfilename(BSTR Value) override;
  HRESULT get_FormattedSqlText(BSTR* Value) override;
  HRESULT put_FormattedSqlText(BSTR Value) override;
  HRESULT get_ErrorCount(int32_t* Value) override;
  HRESULT get_CheckSyntaxOnly(VARIANT_BOOL* Value) override { return Stub(Value); }
  HRESULT put_CheckSyntaxOnly(VARIANT_BOOL) override { return S_OK; }
  HRESULT get_SqlStatements(ILzStatementList** Value) override;
  HRESULT get_IsCreateStatements(VARIANT_BOOL* Value) override { return Stub(Value); }
  HRESULT put_IsCreateStatements(VARIANT_BOOL) override { return S_OK; }
  HRESULT get_IsProcessSqlplusCmd(VARIANT_BOOL* Value) override { return Stub(Value); }
  HRESULT put_IsProcessSqlplusCmd(VARIANT_BOOL) override { return S_OK; }
  HRESULT get_IsProcessSubstitutionVar(VARIANT_BOOL* Value) override;
  HRESULT put_IsProcessSubstitutionVar(VARIANT_BOOL Value) override;
  HRESULT get_ErrorMessages(BSTR* Value) override;
  HRESULT get_VersionMsg(BSTR* Value) override { return Stub(Value); }
  HRESULT put_VersionMsg(BSTR) override { return S_OK; }
  HRESULT get_VersionId(BSTR* Value) override { return Stub(Value); }
  HRESULT put_VersionId(BSTR) override { return S_OK; }
  HRESULT get_HeaderSourceCode(BSTR* Value) override { return Stub(Value); }
  HRESULT get_SyntaxErrors(int32_t, VARIANT* Value) override { return Stub(Value); }
  HRESULT put_SyntaxErrors(int32_t, VARIANT) override { return S_OK; }
  HRESULT get_XmlText(BSTR* Value) override;
  HRESULT get_SourceTokenList(ISourceTokenList** Value) override;
  HRESULT GetTextFromParseTree(BSTR* Value) override;
  HRESULT ToJava(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 5, Value); }
  HRESULT ToJavaStringBuffer(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 6, Value); }
  HRESULT ToVb(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 3, Value); }
  HRESULT ToCSharp(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 1, Value); }
  HRESULT ToCSharpStringBuilder(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 2, Value); }
  HRESULT ToPascal(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 8, Value); }
  HRESULT ToVc(BSTR pcVar, BSTR* Value) override { return Convert(pcVar, 7, Value); }
  HRESULT ToProc(BSTR* Value) override { return Convert(nullptr, 10, Value); }
  HRESULT ToProCobol(BSTR* Value) override { return Convert(nullptr, 11, Value); }
  HRESULT ToHtml(BSTR* Value) override;
  HRESULT ToHtml2(BSTR* Value) override;
  HRESULT get_DBObjectList(ILzDBObjectList** Value) override { return Stub(Value); }
  HRESULT get_TableList(ILzDBObjectList** Value) override { return Stub(Value); }
  HRESULT get_FieldList(ILzDBObjectList** Value) override { return Stub(Value); }
  HRESULT get_FunctionList(ILzDBObjectList** Value) override { return Stub(Value); }
  HRESULT get_ProcedureList(ILzDBObjectList** Value) override { return Stub(Value); }
  HRESULT get_TriggerList(ILzDBObjectList** Value) override { return Stub(Value); }
  HRESULT CreateLangConverter(ILzLangConverter** Value) override;
  HRESULT ToRTF(BSTR* Value) override;

  // The driver, for the wrappers that expose its objects; null before CreateInstance.
  const std::shared_ptr<TCustomTessaro>& DriverRef() const { return FDriver; }
  // The main object behind an object passed in (asked through a private
  // identifier that only this class answers), or nil for any other object.
  static TTessaroCom* FromUnknown(IUnknown* Object);

 protected:
  void* Lookup(const IID& Iid) override;

 public:

 private:
  // The driver; a member called before CreateInstance fails.
  TCustomTessaro& Driver() const;
  // A stub: clears its out-parameter and succeeds.
  template <class T>
  HRESULT Stub(T* Value) {
    return SafeCall([&] { ClearOut(Value); });
  }
  HRESULT Run(int32_t (TCustomTessaro::*Request)(), int32_t* Value);
  HRESULT Text(WideString (*Read)(TCustomTessaro&), BSTR* Value);
  HRESULT Convert(BSTR Var, int32_t Format, BSTR* Value);

  // Shared with wrappers that may outlive this object or a later CreateInstance.
  std::shared_ptr<TCustomTessaro> FDriver;
  std::shared_ptr<TLzLangConverter> FConverter;
};

// Texts of a driver's run that the automation layer assembles from its statements.
// The statements of the last run rebuilt from their parse trees, joined by CR LF.
WideString DriverTextFromParseTree(TCustomTessaro& Driver);
// Text for a wide-string list: U+2028 also breaks a line.
WideString AutomationLines(WideStringView Text);
