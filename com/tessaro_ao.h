// The interfaces of the type library tessaro_ao: their identifiers and members.
//
// Each interface's members are one list, in vtable order:
//   M(METHOD, Name, Dispid)                          no arguments
//   M(METHOD_R, Name, Dispid, Result)                out result
//   M(METHOD_A, Name, Dispid, Arg, ArgName)          one argument
//   M(METHOD_AR, Name, Dispid, Arg, ArgName, Result) one argument, out result
//   M(METHOD_AA, Name, Dispid, Arg, ArgName, Arg2, Arg2Name)          two arguments
//   M(METHOD_AAR, Name, Dispid, Arg, ArgName, Arg2, Arg2Name, Result) two arguments, out result
//   M(METHOD_AIR, Name, Dispid, Arg, ArgName, InOut, InOutName, Result)
//                                                    one argument, one in-out, out result
//   M(GET, Name, Dispid, Type)                       read-only property
//   M(PROP, Name, Dispid, Type)                      read-write property (get, then put)
//   M(GET_I, Name, Dispid, Index, IndexName, Type)   indexed read-only property
//   M(PROP_I, Name, Dispid, Index, IndexName, Type)  indexed read-write property
// Types: I4 (32-bit integer), UI4 (unsigned 32-bit integer), BOOL, BSTR, VARIANT, E(enumeration) (crosses as a
// 32-bit integer), IF(interface), CO(coclass) (its default interface), UNK (IUnknown).
// From these lists come the C++ interfaces below (get_Name / put_Name for
// properties), the dispatch tables and the type-library description.
// Adding an interface is filling its list and writing its class.
#pragma once

#include "com/typelib.h"
#include "platform/com/com.h"

// X(Interface, Parent, GUID, help string)
#define TESSARO_TLB_INTERFACES(X) \
  X(ITessaro, IDispatch, "{79E99C33-1337-5831-B8FF-76C06C531DD0}", "Dispatch interface for CustomTessaro Object") \
  X(ILzFmtOpt, IDispatch, "{F78A4C4F-B970-528B-A4DE-0F908A6CFCE0}", "") \
  X(ILzHighlighterAttributes, IDispatch, "{592F3044-4AD8-5F37-9100-157706962042}", "") \
  X(ILzLangConverter, IDispatch, "{3A204AD6-26DF-54FC-9A7B-0CE3A6E1758C}", "") \
  X(ISourceToken, IDispatch, "{7940B128-D02C-5B5C-BC62-F8BAE9D6FEF4}", "Dispatch interface for SourceToken Object") \
  X(ISourceTokenList, IDispatch, "{C282DA4D-AF38-51AC-86E4-1D519B38F6EF}", "Dispatch interface for SourceTokenList Object") \
  X(ISubstitutionVar, IDispatch, "{F1B74034-86C9-5333-A631-32F19C7B3C51}", "Dispatch interface for SubstitutionVar Object") \
  X(ISubstitutionVarList, IDispatch, "{2C51D48F-3B13-515C-9F71-04DFE7478308}", "Dispatch interface for SubstitutionVarList Object") \
  X(ISubStitutionVarProcess, IDispatch, "{6719D23E-6E8F-5913-9769-C947B36E4AFF}", "Dispatch interface for SubStitutionVarProcess Object") \
  X(ILzCaseWhenList, IDispatch, "{0D4434D4-083A-5CFC-8140-6AD9DCB059EA}", "Dispatch interface for LzCaseWhenList Object") \
  X(ILzValueList, IDispatch, "{24756965-2908-5ABA-8738-C3193FE39599}", "Dispatch interface for LzValueList Object") \
  X(ILzOrderByList, IDispatch, "{37160F1F-2269-5B2B-8BBD-3A53AC0B35B4}", "Dispatch interface for LzOrderByList Object") \
  X(ILzConstraintList, IDispatch, "{41946A7A-DBBB-5FCB-9730-9DDE927ADA13}", "Dispatch interface for LzConstraintList Object") \
  X(ILzStatementList, IDispatch, "{EBF415D2-8413-593E-A182-DF8C517DC3EC}", "Dispatch interface for LzStatementList Object") \
  X(ILzDBObject, IDispatch, "{53E42775-3604-5FD7-A6AD-D315109922F4}", "") \
  X(ILzDBObjectList, IDispatch, "{DD19456D-3A12-505A-B606-55496063654A}", "") \
  X(ILz_Node, IDispatch, "{51CF13ED-3388-52AF-AF92-0D8EE9F798C6}", "Dispatch interface for Lz_Node Object") \
  X(IParseTreeNode, IDispatch, "{D51C0112-63BA-55D4-8C2B-D3EADE9A98AB}", "Dispatch interface for ParseTreeNode Object") \
  X(ILz_List, ILz_Node, "{D0F869C7-F8B6-5462-B78F-5F6B6B337268}", "Dispatch interface for Lz_List Object") \
  X(ILz_TypeName, ILz_Node, "{BB63F8EC-F26B-5245-BA89-23120937C31D}", "Dispatch interface for Lz_TypeName Object") \
  X(ILz_ParamNo, ILz_Node, "{D98B49EE-A315-5E4E-B550-27ADE5F5E861}", "Dispatch interface for Lz_ParamNo Object") \
  X(ILz_SelectDistinct, ILz_Node, "{33D5753C-4DB0-5C7D-981F-D4F208A2D5F9}", "Dispatch interface for Lz_SelectDistinct Object") \
  X(ILz_Attr, ILz_Node, "{BE76B7FC-2484-5EAD-9A2C-0F401925EAAA}", "Dispatch interface for Lz_Attr Object") \
  X(ILz_TrimList, ILz_Node, "{E9174367-DADD-52F3-8CAF-C7443AB091B1}", "Dispatch interface for Lz_TrimList Object") \
  X(ILz_FuncCall, ILz_Node, "{8190AEB6-D8B0-5957-821C-A3ECF0D106FE}", "Dispatch interface for Lz_FuncCall Object") \
  X(ILz_DummyNode, ILz_Node, "{1836F6EA-F5C7-567B-BF37-A87502433050}", "Dispatch interface for Lz_DummyNode Object") \
  X(ILz_Ident, ILz_Node, "{8DC7A78C-71E0-517E-AE08-30FC7749C9D8}", "") \
  X(ILzCustomExpression, ILz_Node, "{29CE780E-C08E-5CEE-98EA-536A7BA247BB}", "Dispatch interface for LzCustomExpression Object") \
  X(ILzCaseWhen, ILz_Node, "{76BAC478-E3F4-565E-B199-9E89BDFEC29F}", "Dispatch interface for LzCaseWhen Object") \
  X(ILzReturningClause, ILz_Node, "{047D7815-689D-5905-85DA-F4293EF7DBF0}", "Dispatch interface for LzReturningClause Object") \
  X(ILzValue, ILz_Node, "{8DFD71CB-55F5-519C-9907-25EF3FCAE7D3}", "Dispatch interface for LzValue Object") \
  X(ILzTableList, ILz_Node, "{A1950E2C-3386-575A-855C-096D48863C28}", "Dispatch interface for LzTableList Object") \
  X(ILzFieldList, ILz_Node, "{E5A46E20-1B1F-5100-BD7F-12F18B88BFA3}", "Dispatch interface for LzFieldList Object") \
  X(ILzFieldListList, ILz_Node, "{8B7F7CAA-46CE-5DE7-9628-C459C2A6620B}", "") \
  X(ILzTable, ILz_Node, "{F8C5157F-CD65-5FB8-ABB6-9ACEE7F4A693}", "Dispatch interface for LzTable Object") \
  X(ILzField, ILz_Node, "{220EF0EC-363D-5740-9D2F-5F28B63CB1EE}", "Dispatch interface for LzField Object") \
  X(ILzJoin, ILz_Node, "{6FE8BDF8-821A-515A-9B51-8E32D27A4DB0}", "") \
  X(ILzJoinList, ILz_Node, "{D34669EB-FCB6-52D0-A4DA-8F9C26DCF1B4}", "") \
  X(ILzJoinItem, ILz_Node, "{B7444500-7D2C-5CB1-A5E0-29D5233332E6}", "") \
  X(ILzJoinItemList, ILz_Node, "{18CBD6F1-7C83-5773-9B53-72412638C004}", "") \
  X(ILzForUpdate, ILz_Node, "{9481CFD0-0D16-5C1D-ABA9-D8D9953E449D}", "Dispatch interface for LzForUpdate Object") \
  X(ILzTopClause, ILz_Node, "{AF25F224-260E-50EB-BC74-10D90A38403F}", "Dispatch interface for LzTopClause Object") \
  X(ILzOrderBy, ILz_Node, "{6583BFD0-752E-50EE-AA35-9CB471433ADE}", "Dispatch interface for LzOrderBy Object") \
  X(ILzConstraint, ILz_Node, "{B08B2998-702F-58D5-9D94-D508D7312D7E}", "Dispatch interface for LzConstraint Object") \
  X(ILzConstraintRefClause, ILz_Node, "{955ACC62-E38D-5BF1-B6EF-D9E1F84C9930}", "Dispatch interface for LzConstraintRefClause Object") \
  X(ILzColumnDef, ILz_Node, "{EE4D56C2-E424-5061-B9D0-A891BCEB29B6}", "Dispatch interface for LzColumnDef Object") \
  X(ICustomSqlStatement, ILz_Node, "{825C2820-D10C-55A6-836D-BA667993353B}", "Dispatch interface for CustomSqlStatement Object") \
  X(ILzExpression, ILzCustomExpression, "{221AE7D0-8C2F-5413-97DA-7A1B20BD6435}", "Dispatch interface for LzExpression_ao Object") \
  X(ILzCaseExpression, ILzCustomExpression, "{69CD664B-AB20-5B03-8106-48077C04E9D9}", "Dispatch interface for LzCaseExpression Object") \
  X(ISelectSqlStatement, ICustomSqlStatement, "{F4313BCE-FAF5-539F-A9C1-E9F418350F4D}", "Dispatch interface for SelectSqlStatement Object") \
  X(IInsertSqlStatement, ICustomSqlStatement, "{12CA749F-2DA2-57FD-B4B6-44CAE87DBE90}", "Dispatch interface for InsertSqlStatement Object") \
  X(IUpdateSqlStatement, ICustomSqlStatement, "{93582C88-B969-5D10-882A-1691358E5B7F}", "Dispatch interface for UpdateSqlStatement Object") \
  X(IDeleteSqlStatement, ICustomSqlStatement, "{72E3F76A-9F64-54DC-8869-8A3907EAA965}", "Dispatch interface for DeleteSqlStatement Object") \
  X(ICreateTableSqlStatement, ICustomSqlStatement, "{A130EB47-15A8-5729-BD91-8D616C8A70E3}", "Dispatch interface for CreateTableSqlStatement Object") \
  X(IPlsqlStatement, ICustomSqlStatement, "{87825181-C61B-5DAC-8589-039599082651}", "Dispatch interface for PlsqlStatement Object") \
  X(ISqlplusCmdStatement, ICustomSqlStatement, "{0BD6F012-7975-527A-86F7-B887C0B45F89}", "Dispatch interface for SqlplusCmdStatement Object") \
  X(IUnknownSqlStatement, ICustomSqlStatement, "{55F3348B-3B7C-54E5-8DFC-6FD3282BDC2B}", "Dispatch interface for UnknownSqlStatement Object") \
  X(IAlterSessionStatement, ICustomSqlStatement, "{AFA113A6-503B-5F69-BFD1-F3BC4748C4F0}", "Dispatch interface for AlterSessionStatement Object")

// X(Event interface, GUID, help string)
#define TESSARO_TLB_EVENT_INTERFACES(X) \
  X(ITessaroEvents, "{89126734-96AE-573B-AC52-8ADC2473924F}", "Events interface for CustomTessaro Object") \
  X(ILzCustomExpressionEvents, "{17F046AC-40C3-5D78-9E5C-2C26E62A312E}", "Events interface for LzCustomExpression Object") \
  X(ILzExpressionEvents, "{B3377EAE-E4EB-5110-AD51-D5C5E9F7DE9A}", "Events interface for LzExpression_ao Object") \
  X(ILzCaseExpressionEvents, "{EC0FFDD1-8384-54BD-8240-3476A38B2B48}", "Events interface for LzCaseExpression Object") \
  X(ILzCaseWhenEvents, "{511181E7-2532-5E2E-B1CB-5CA5818AE620}", "Events interface for LzCaseWhen Object") \
  X(ILzCaseWhenListEvents, "{7498307E-954B-5545-A57E-7F935AA7E2E8}", "Events interface for LzCaseWhenList Object") \
  X(ICustomSqlStatementEvents, "{FBD88DCD-626B-5103-9B14-C8602A281CD9}", "Events interface for CustomSqlStatement Object") \
  X(ISelectSqlStatementEvents, "{13813160-83B7-54AB-B004-E9C5FAFAE9F8}", "Events interface for SelectSqlStatement Object") \
  X(IInsertSqlStatementEvents, "{2404B7E5-7F13-5F88-81C6-6BCEFA6E5D6D}", "Events interface for InsertSqlStatement Object") \
  X(IUpdateSqlStatementEvents, "{17EFCD07-24C4-5533-9E97-428CCB14A179}", "Events interface for UpdateSqlStatement Object") \
  X(IDeleteSqlStatementEvents, "{E9EAEAEE-2076-5F1B-AD62-4E3ED292A642}", "Events interface for DeleteSqlStatement Object") \
  X(ICreateTableSqlStatementEvents, "{73F6B736-12A3-50CE-B28F-407759E2FF5D}", "Events interface for CreateTableSqlStatement Object") \
  X(IPlsqlStatementEvents, "{C0469528-CFEC-5197-A2E1-190DAB4B5771}", "Events interface for PlsqlStatement Object") \
  X(ISqlplusCmdStatementEvents, "{B0BD0599-6F59-5555-965A-39611B18D045}", "Events interface for SqlplusCmdStatement Object") \
  X(IUnknownSqlStatementEvents, "{27E33545-7CE8-5698-A850-E2AE8730291F}", "Events interface for UnknownSqlStatement Object") \
  X(IAlterSessionStatementEvents, "{3D252EDE-D287-5FBD-9D18-38F6C33711D1}", "Events interface for AlterSessionStatement Object") \
  X(ILzStatementListEvents, "{A2392A74-AD1E-5C2A-90CE-066BEFEB6977}", "Events interface for LzStatementList Object") \
  X(ILzTableEvents, "{1C2727A0-6509-5258-87C7-AA557FEB26E5}", "Events interface for LzTable Object") \
  X(ILzTableListEvents, "{7A750B84-E08A-5577-A00D-E733D06D1765}", "Events interface for LzTableList Object") \
  X(ILzFieldEvents, "{7D65A9EA-EE0E-57D2-A525-2FE6364A0A2F}", "Events interface for LzField Object") \
  X(ILzFieldListEvents, "{F160C68A-B64B-520D-ADC9-307EDCEBFDC8}", "Events interface for LzFieldList Object") \
  X(ILzOrderByEvents, "{98FA0FA8-2A70-555B-A523-9A645EA63DA8}", "Events interface for LzOrderBy Object") \
  X(ILzOrderByListEvents, "{4A0ECCD8-69F6-5D4C-80B2-40AF6191D3A5}", "Events interface for LzOrderByList Object") \
  X(ILzTopClauseEvents, "{20DF58EB-1D04-5376-A25A-63724ABFFC42}", "Events interface for LzTopClause Object") \
  X(ILzForUpdateEvents, "{6D874A8B-4896-58BA-9974-8DAE2FB8CA1C}", "Events interface for LzForUpdate Object") \
  X(ILzConstraintEvents, "{044EE3AD-FB5F-5CAB-819F-5C6966FE0322}", "Events interface for LzConstraint Object") \
  X(ILzConstraintListEvents, "{939BADA9-D5D5-532E-9E00-4C74D9D5A8EE}", "Events interface for LzConstraintList Object") \
  X(ILzConstraintRefClauseEvents, "{DF49D13E-60F2-573C-88B2-489D1FDA3D40}", "Events interface for LzConstraintRefClause Object") \
  X(ILzColumnDefEvents, "{F425F19D-4F8B-52C6-969A-1A0EF0960158}", "Events interface for LzColumnDef Object") \
  X(ILz_NodeEvents, "{8858AF05-440E-5E5D-A5C5-88C7B29CE2FE}", "Events interface for Lz_Node Object") \
  X(ILz_ListEvents, "{EA553A67-E863-51F2-BE86-7FAD0DBB80C5}", "Events interface for Lz_List Object") \
  X(ILz_DummyNodeEvents, "{05FE4EEF-0790-5964-98C1-0B78E259D2F1}", "Events interface for Lz_DummyNode Object") \
  X(ILz_TypeNameEvents, "{82383A30-FE95-551C-BF16-FE22F20F42E7}", "Events interface for Lz_TypeName Object") \
  X(ILz_ParamNoEvents, "{641FC2BB-D2A6-591D-BEB8-364EDB38D4EC}", "Events interface for Lz_ParamNo Object") \
  X(ILz_SelectDistinctEvents, "{02BBC137-4A18-50F4-899E-486DED660089}", "Events interface for Lz_SelectDistinct Object") \
  X(ILz_AttrEvents, "{54513DAD-FBEF-5D1B-891D-F12B6C172EEA}", "Events interface for Lz_Attr Object") \
  X(ILz_TrimListEvents, "{8ED1CFA7-F060-5BA2-BD0D-0219E8F10CFA}", "Events interface for Lz_TrimList Object") \
  X(ILz_FuncCallEvents, "{1D0E6300-CC43-52B1-A4DD-CA19F0769992}", "Events interface for Lz_FuncCall Object") \
  X(ILzReturningClauseEvents, "{85F1F0E2-BEE5-5E7D-A90F-600BEA416B4C}", "Events interface for LzReturningClause Object") \
  X(ILzValueEvents, "{BB089820-2B01-584E-AC52-2626A41370D4}", "Events interface for LzValue Object") \
  X(ILzValueListEvents, "{D45BC670-5E62-5ED2-B66F-C773F7C2E8B3}", "Events interface for LzValueList Object") \
  X(ISourceTokenEvents, "{D4E77EEA-CF3A-559C-A43D-298943E4FF20}", "Events interface for SourceToken Object") \
  X(ISourceTokenListEvents, "{AFA8E850-82BE-5848-8584-A03AADBB77CD}", "Events interface for SourceTokenList Object") \
  X(ISubstitutionVarEvents, "{EFF9F245-972D-530F-A93A-400D890DFF1C}", "Events interface for SubstitutionVar Object") \
  X(ISubstitutionVarListEvents, "{8BA02D31-578D-554E-B331-CE46B8C686F1}", "Events interface for SubstitutionVarList Object") \
  X(ISubStitutionVarProcessEvents, "{19557D64-EBF4-5AE7-BE37-EB03A4171037}", "Events interface for SubStitutionVarProcess Object") \
  X(IParseTreeNodeEvents, "{AD799928-C5E1-58F1-868D-4F9CC775EF26}", "Events interface for ParseTreeNode Object") \
  X(ILzHighlighterAttributesEvents, "{83B8705F-A0A3-58DE-BE1B-F6EAC838BD2F}", "") \
  X(ILzLangConverterEvents, "{14272A0C-1AA7-5BE6-BC8C-4E4AB21CAD44}", "")

// X(Coclass, default interface, event interface or None, GUID, help string)
#define TESSARO_TLB_COCLASSES(X) \
  X(Tessaro, ITessaro, ITessaroEvents, "{9AD0837B-6C24-5E0E-872C-9B87E9899C9E}", "CustomTessaro Object") \
  X(LzFmtOpt, ILzFmtOpt, None, "{4EFAFF1B-91CE-5288-A452-A040048ADB15}", "") \
  X(LzHighlighterAttributes, ILzHighlighterAttributes, None, "{FA1F7540-69E5-5E53-9ADB-B066CDF9E32A}", "") \
  X(LzLangConverter, ILzLangConverter, None, "{4B4BEE1B-A0BF-52F0-BF06-3BBD7EF41A81}", "") \
  X(LzCustomExpression, ILzCustomExpression, ILzCustomExpressionEvents, "{FF99199C-1E5C-5384-BB3D-1BEBA4D46E0F}", "LzCustomExpression Object") \
  X(LzExpression, ILzExpression, ILzExpressionEvents, "{7D1EB9E0-F84A-5E61-84E1-FE47C5139780}", "LzExpression_ao Object") \
  X(LzCaseExpression, ILzCaseExpression, ILzCaseExpressionEvents, "{B820106A-5806-5296-AF16-80A531358BCF}", "LzCaseExpression Object") \
  X(LzCaseWhen, ILzCaseWhen, ILzCaseWhenEvents, "{56E8963D-74FA-5AAA-94AC-4E14899F767E}", "LzCaseWhen Object") \
  X(LzCaseWhenList, ILzCaseWhenList, ILzCaseWhenListEvents, "{D3ECE9FC-6FA5-50D9-AC53-605AD667FF3B}", "LzCaseWhenList Object") \
  X(CustomSqlStatement, ICustomSqlStatement, ICustomSqlStatementEvents, "{75483B3B-77CB-5CEF-847A-E7E09959A036}", "CustomSqlStatement Object") \
  X(SelectSqlStatement, ISelectSqlStatement, ISelectSqlStatementEvents, "{9CE58E4A-A000-5070-8FF9-4AB02CB409E8}", "SelectSqlStatement Object") \
  X(InsertSqlStatement, IInsertSqlStatement, IInsertSqlStatementEvents, "{13CD7A81-7BA9-5489-BEED-178092CA5FED}", "InsertSqlStatement Object") \
  X(UpdateSqlStatement, IUpdateSqlStatement, IUpdateSqlStatementEvents, "{A58080E0-7448-5C1F-AA53-DAD8B1C085AB}", "UpdateSqlStatement Object") \
  X(DeleteSqlStatement, IDeleteSqlStatement, IDeleteSqlStatementEvents, "{E0C3299A-5511-5DF4-80E0-1FE699EAA141}", "DeleteSqlStatement Object") \
  X(CreateTableSqlStatement, ICreateTableSqlStatement, ICreateTableSqlStatementEvents, "{A8F617EB-5242-580A-9C30-CFDEA47450E7}", "CreateTableSqlStatement Object") \
  X(PlsqlStatement, IPlsqlStatement, IPlsqlStatementEvents, "{5023223B-6B25-588E-AF00-CECA3788D6D7}", "PlsqlStatement Object") \
  X(SqlplusCmdStatement, ISqlplusCmdStatement, ISqlplusCmdStatementEvents, "{0588EE96-5BF7-5550-904E-116353B52A57}", "SqlplusCmdStatement Object") \
  X(UnknownSqlStatement, IUnknownSqlStatement, IUnknownSqlStatementEvents, "{EDAC1BBE-D588-5579-ACA6-F87916E629BD}", "UnknownSqlStatement Object") \
  X(AlterSessionStatement, IAlterSessionStatement, IAlterSessionStatementEvents, "{8D2E4440-1680-5865-BE93-C509B98D76A5}", "AlterSessionStatement Object") \
  X(LzStatementList, ILzStatementList, ILzStatementListEvents, "{A698C032-E8C4-5D92-B05E-8BF839B4EFFE}", "LzStatementList Object") \
  X(LzTable, ILzTable, ILzTableEvents, "{CE6DCE60-9155-5E01-A24E-EA8E1FA158DF}", "LzTable Object") \
  X(LzTableList, ILzTableList, ILzTableListEvents, "{F4B0B366-1717-55AA-9AEB-9DE447FEDB37}", "LzTableList Object") \
  X(LzField, ILzField, ILzFieldEvents, "{5450FD5A-5F47-5F67-A2C8-7FA94345DDBC}", "LzField Object") \
  X(LzFieldList, ILzFieldList, ILzFieldListEvents, "{06A79DD5-4354-502B-8F29-1766BF3AFC3D}", "LzFieldList Object") \
  X(LzFieldListList, ILzFieldListList, None, "{F7B7AD2F-0512-55EA-91CA-4560FB69F378}", "") \
  X(LzJoin, ILzJoin, None, "{FAE3BD89-98FF-5718-B432-F5D54CF0E39A}", "") \
  X(LzJoinList, ILzJoinList, None, "{EB8F404A-7044-5A83-AB03-2DE46EBC2E44}", "") \
  X(LzJoinItem, ILzJoinItem, None, "{4E4901FD-B8D0-54D8-AF28-C7DD4F5F2955}", "") \
  X(LzJoinItemList, ILzJoinItemList, None, "{FB146CF6-B4AC-51FD-8949-A870A6838046}", "") \
  X(LzOrderBy, ILzOrderBy, ILzOrderByEvents, "{BDAAD120-B670-504F-B58C-254523ED342A}", "LzOrderBy Object") \
  X(LzOrderByList, ILzOrderByList, ILzOrderByListEvents, "{614F90B2-00DD-5CAB-8F5E-86E246696872}", "LzOrderByList Object") \
  X(LzTopClause, ILzTopClause, ILzTopClauseEvents, "{1353A09A-A0B4-54BA-9613-DB4254A8FFF4}", "LzTopClause Object") \
  X(LzForUpdate, ILzForUpdate, ILzForUpdateEvents, "{18D0E909-A881-5739-B200-87A1CEA6CC73}", "LzForUpdate Object") \
  X(LzConstraint, ILzConstraint, ILzConstraintEvents, "{7D8494EB-AD1B-53E1-9BA8-8CE5A15A174E}", "LzConstraint Object") \
  X(LzConstraintList, ILzConstraintList, ILzConstraintListEvents, "{0C55A88D-A33A-5AAD-9A1D-66FC410D9F39}", "LzConstraintList Object") \
  X(LzConstraintRefClause, ILzConstraintRefClause, ILzConstraintRefClauseEvents, "{5EBCE3C8-E82B-5F42-905B-34AF97B896FC}", "LzConstraintRefClause Object") \
  X(LzColumnDef, ILzColumnDef, ILzColumnDefEvents, "{A779A7B8-9FE7-5906-8669-3010195E2F6A}", "LzColumnDef Object") \
  X(Lz_Node, ILz_Node, ILz_NodeEvents, "{41F47BE5-02F9-5904-A3FC-44322BD9BA2A}", "Lz_Node Object") \
  X(Lz_List, ILz_List, ILz_ListEvents, "{ECC70416-BDAE-5F73-A57A-7B7AB27B2680}", "Lz_List Object") \
  X(Lz_DummyNode, ILz_DummyNode, ILz_DummyNodeEvents, "{BB2D30F1-9E22-5C8E-9F54-173933FA7DEC}", "Lz_DummyNode Object") \
  X(Lz_TypeName, ILz_TypeName, ILz_TypeNameEvents, "{1C1B1F91-D8C3-5D9D-B8FE-D6B468803363}", "Lz_TypeName Object") \
  X(Lz_ParamNo, ILz_ParamNo, ILz_ParamNoEvents, "{AF54A21A-41C1-57B7-9608-3119298BE848}", "Lz_ParamNo Object") \
  X(Lz_SelectDistinct, ILz_SelectDistinct, ILz_SelectDistinctEvents, "{3C1197AC-1F0C-57BD-9BE5-8553F3A3E3BB}", "Lz_SelectDistinct Object") \
  X(Lz_Attr, ILz_Attr, ILz_AttrEvents, "{28FB2DEC-1BAE-5D1F-B4BA-6ADE5ECC434D}", "Lz_Attr Object") \
  X(Lz_TrimList, ILz_TrimList, ILz_TrimListEvents, "{3E0AB164-F4B9-5B62-B9DE-87E22A9F6152}", "Lz_TrimList Object") \
  X(Lz_FuncCall, ILz_FuncCall, ILz_FuncCallEvents, "{133DF2CC-9BA0-5B94-A10D-A79FC77506A0}", "Lz_FuncCall Object") \
  X(LzReturningClause, ILzReturningClause, ILzReturningClauseEvents, "{A663F2EE-A91C-5B16-8E26-B6AAAA5031B8}", "LzReturningClause Object") \
  X(LzValue, ILzValue, ILzValueEvents, "{57D08A2C-9785-50FF-B629-26BE6CDBBB4D}", "LzValue Object") \
  X(LzValueList, ILzValueList, ILzValueListEvents, "{27100A3C-B95B-5181-8476-F65372115F42}", "LzValueList Object") \
  X(LzDBObject, ILzDBObject, None, "{D7E10187-7BD0-59A8-AAB2-0D915E8A2FB7}", "") \
  X(LzDbObjectList, ILzDBObjectList, None, "{83F410DA-6612-546C-A78E-D88C6231885B}", "") \
  X(SourceToken, ISourceToken, ISourceTokenEvents, "{686914A2-4044-551C-BFC5-05CE62EBC5D9}", "SourceToken Object") \
  X(SourceTokenList, ISourceTokenList, ISourceTokenListEvents, "{72B72AA7-5594-5288-9987-17114BA6B820}", "SourceTokenList Object") \
  X(SubstitutionVar, ISubstitutionVar, ISubstitutionVarEvents, "{53D911AC-1504-58E5-A4CC-91CF016AEFB0}", "SubstitutionVar Object") \
  X(SubstitutionVarList, ISubstitutionVarList, ISubstitutionVarListEvents, "{11446E70-67E2-56DF-985D-1476D4E94D18}", "SubstitutionVarList Object") \
  X(SubStitutionVarProcess, ISubStitutionVarProcess, ISubStitutionVarProcessEvents, "{F4D3535E-FADD-5721-B47F-B3F0F0B76A94}", "SubStitutionVarProcess Object") \
  X(Lz_Ident, ILz_Ident, None, "{DBF60902-402C-50AF-8023-47C00240C3DE}", "")

// Vtable order differs from dispid order here: CreateInstance (dispid 3) is sixth, after
// GetRawSqlStatements (7), and CreateLangConverter (204) sits near the end. Moving an entry moves
// its vtable slot but not its dispid. Result-only methods take no late-bound arguments, for
// example Parse(int32_t*). ToJava and the other METHOD_AR converters become ToJava(BSTR, BSTR*).
// SyntaxErrors becomes get_SyntaxErrors(int32_t, VARIANT*) and put_SyntaxErrors(int32_t, VARIANT).
// The six lists from DBObjectList to TriggerList are read-only.
#define TESSARO_TLB_MEMBERS_ITessaro(M) \
  M(METHOD_R, Parse, 2, I4) \
  M(METHOD_R, ParseSqlStatements, 4, I4) \
  M(METHOD_R, CheckSyntax, 5, I4) \
  M(METHOD_R, PrettyPrint, 6, I4) \
  M(METHOD_R, GetRawSqlStatements, 7, I4) \
  M(METHOD_A, CreateInstance, 3, E(IDbVendor), pDbVendor) \
  M(PROP, SubstitutionVarList, 8, IF(ISubstitutionVarList)) \
  M(PROP, Sqlfilename, 9, BSTR) \
  M(PROP, SqlText, 10, BSTR) \
  M(PROP, FormattedSqlfilename, 11, BSTR) \
  M(PROP, FormattedSqlText, 12, BSTR) \
  M(GET, ErrorCount, 13, I4) \
  M(PROP, CheckSyntaxOnly, 14, BOOL) \
  M(GET, SqlStatements, 15, IF(ILzStatementList)) \
  M(PROP, IsCreateStatements, 16, BOOL) \
  M(PROP, IsProcessSqlplusCmd, 17, BOOL) \
  M(PROP, IsProcessSubstitutionVar, 18, BOOL) \
  M(GET, ErrorMessages, 19, BSTR) \
  M(PROP, VersionMsg, 20, BSTR) \
  M(PROP, VersionId, 21, BSTR) \
  M(GET, HeaderSourceCode, 22, BSTR) \
  M(PROP_I, SyntaxErrors, 23, I4, piIndex, VARIANT) \
  M(GET, XmlText, 201, BSTR) \
  M(GET, SourceTokenList, 202, IF(ISourceTokenList)) \
  M(METHOD_R, GetTextFromParseTree, 203, BSTR) \
  M(METHOD_AR, ToJava, 205, BSTR, pcVar, BSTR) \
  M(METHOD_AR, ToJavaStringBuffer, 206, BSTR, pcVar, BSTR) \
  M(METHOD_AR, ToVb, 207, BSTR, pcVar, BSTR) \
  M(METHOD_AR, ToCSharp, 208, BSTR, pcVar, BSTR) \
  M(METHOD_AR, ToCSharpStringBuilder, 209, BSTR, pcVar, BSTR) \
  M(METHOD_AR, ToPascal, 210, BSTR, pcVar, BSTR) \
  M(METHOD_AR, ToVc, 211, BSTR, pcVar, BSTR) \
  M(METHOD_R, ToProc, 212, BSTR) \
  M(METHOD_R, ToProCobol, 213, BSTR) \
  M(METHOD_R, ToHtml, 214, BSTR) \
  M(METHOD_R, ToHtml2, 215, BSTR) \
  M(GET, DBObjectList, 216, IF(ILzDBObjectList)) \
  M(GET, TableList, 217, IF(ILzDBObjectList)) \
  M(GET, FieldList, 218, IF(ILzDBObjectList)) \
  M(GET, FunctionList, 219, IF(ILzDBObjectList)) \
  M(GET, ProcedureList, 220, IF(ILzDBObjectList)) \
  M(GET, TriggerList, 221, IF(ILzDBObjectList)) \
  M(METHOD_R, CreateLangConverter, 204, IF(ILzLangConverter)) \
  M(METHOD_R, ToRTF, 222, BSTR)

// Dispids 201 through 330 each appear once. Select_Columnlist_Style (205) is placed after
// LineWidth (225), so its get and put sit there in the vtable. Enumeration properties cross as
// int32_t, for example put_case_keywords(int32_t). HighlightingElements is indexed by an
// enumeration value and returns the LzHighlighterAttributes coclass as ILzHighlighterAttributes**.
// ReadConfig and SaveConfig return an I4 here, unlike the same names on ILzLangConverter.
#define TESSARO_TLB_MEMBERS_ILzFmtOpt(M) \
  M(PROP, ConfigFile, 201, BSTR) \
  M(PROP, case_keywords, 202, E(ICaseOption)) \
  M(PROP, case_identifier, 203, E(ICaseOption)) \
  M(PROP, case_funcname, 204, E(ICaseOption)) \
  M(PROP, LinefeedsAndOr_option, 206, E(ILinefeedsAndOrOption)) \
  M(PROP, Assignment_option, 207, E(IAssignmentOption)) \
  M(PROP, Select_keywords_alignOption, 208, E(IAlignOption)) \
  M(PROP, OutputFmt, 209, E(IOutputFmt)) \
  M(PROP, OutputVarname, 210, BSTR) \
  M(PROP, AndOrUnderWhere, 211, BOOL) \
  M(METHOD_R, ReadConfig, 212, I4) \
  M(METHOD_R, SaveConfig, 213, I4) \
  M(METHOD, QuickSetAllAlignStyle, 214) \
  M(METHOD, QuickSetAllAlignOption, 215) \
  M(PROP, UseTab, 216, BOOL) \
  M(PROP, TabSize, 217, I4) \
  M(PROP, MatheMaticalOption, 218, E(ILinefeedsAndOrOption)) \
  M(PROP, AlignAliasInSelectList, 219, BOOL) \
  M(PROP, CompactMode, 220, E(ICompactMode)) \
  M(PROP, MaxLengthPerLine, 221, I4) \
  M(GET_I, HighlightingElements, 222, E(ILzHighlightingElement), pIndex, CO(LzHighlighterAttributes)) \
  M(PROP, HighlightingFontname, 223, BSTR) \
  M(PROP, HighlightingFontsize, 224, I4) \
  M(PROP, LineWidth, 225, I4) \
  M(PROP, Select_Columnlist_Style, 205, E(IAlignStyle)) \
  M(PROP, Select_Columnlist_Comma, 226, E(ILinefeedsCommaOption)) \
  M(PROP, SelectItemInNewLine, 227, BOOL) \
  M(PROP, TreatDistinctAsVirtualColumn, 228, BOOL) \
  M(PROP, Select_fromclause_Style, 229, E(IAlignStyle)) \
  M(PROP, Select_fromclause_Comma, 230, E(ILinefeedsCommaOption)) \
  M(PROP, FromClauseInNewLine, 231, BOOL) \
  M(PROP, Select_FromclauseJoinOnInNewline, 232, BOOL) \
  M(PROP, Insert_Columnlist_Style, 233, E(IAlignStyle)) \
  M(PROP, Insert_Valuelist_Style, 234, E(IAlignStyle)) \
  M(PROP, DefaultCommaOption, 235, E(ILinefeedsCommaOption)) \
  M(PROP, BEStyle_createtable_leftBEOnNewline, 236, BOOL) \
  M(PROP, BEStyle_createtable_rightBEOnNewline, 237, BOOL) \
  M(PROP, Createtable_ListitemInNewLine, 238, BOOL) \
  M(PROP, Createtable_Fieldlist_Align_option, 239, E(IAlignOption)) \
  M(PROP, DefaultAligntype, 240, E(IAlignStyle)) \
  M(PROP, CTE_NewlineBeforeAs, 241, BOOL) \
  M(PROP, LinebreakAfterDeclare, 242, BOOL) \
  M(PROP, LinebreakBeforeParamInExec, 243, BOOL) \
  M(PROP, BEStyle_Function_leftBEOnNewline, 244, BOOL) \
  M(PROP, BEStyle_Function_leftBEIndentSize, 245, I4) \
  M(PROP, BEStyle_Function_rightBEOnNewline, 246, BOOL) \
  M(PROP, BEStyle_Function_rightBEIndentSize, 247, I4) \
  M(PROP, BEStyle_Function_FirstParamInNewline, 248, BOOL) \
  M(PROP, Parameters_Style, 249, E(IAlignStyle)) \
  M(PROP, Parameters_Comma, 250, E(ILinefeedsCommaOption)) \
  M(PROP, CaseWhenThenInSameLine, 251, BOOL) \
  M(PROP, Indent_CaseFromSwitch, 252, I4) \
  M(PROP, Indent_Case_Then, 253, I4) \
  M(PROP, InsertBlankLineInBatchSqls, 254, BOOL) \
  M(PROP, EmptyLines, 255, E(IEmptyLinesOption)) \
  M(PROP, WSPadding_OperatorArithmetic, 256, BOOL) \
  M(PROP, WSPadding_ParenthesesInFunction, 257, BOOL) \
  M(PROP, WSPadding_ParenthesesInExpression, 258, BOOL) \
  M(PROP, WSPadding_ParenthesesOfSubQuery, 259, BOOL) \
  M(PROP, WSPadding_ParenthesesInFunctionCall, 260, BOOL) \
  M(PROP, WSPadding_ParenthesesOfTypename, 261, BOOL) \
  M(PROP, IndentLen, 262, I4) \
  M(PROP, BEStyle_Function_BodyIndent, 263, I4) \
  M(PROP, BEStyle_Block_leftBEOnNewline, 264, BOOL) \
  M(PROP, BEStyle_Block_leftBEIndentSize, 265, I4) \
  M(PROP, BEStyle_Block_rightBEIndentSize, 266, I4) \
  M(PROP, BEStyle_BlockIndentSize, 267, I4) \
  M(PROP, BEStyle_IfElseSingleStmtIndentSize, 268, I4) \
  M(PROP, case_quoted_Identifier, 269, E(ICaseOption)) \
  M(PROP, case_datatype, 270, E(ICaseOption)) \
  M(PROP, DictionaryFile, 271, BSTR) \
  M(PROP, RemoveLinebreakBeforeParse, 272, BOOL) \
  M(PROP, TrimQuotedCharOfEachline, 273, BOOL) \
  M(PROP, QuotedCharOfEachLine, 274, BSTR) \
  M(PROP, CSharpFirstLineStr, 275, BSTR) \
  M(PROP, CSharpFirstCharOfEachLine, 276, BSTR) \
  M(PROP, CSharpLastCharOfEachLine, 277, BSTR) \
  M(PROP, CSharpLastCharOfLastLine, 278, BSTR) \
  M(PROP, CSharpsbFirstLineStr, 279, BSTR) \
  M(PROP, CSharpsbFirstCharOfEachLine, 280, BSTR) \
  M(PROP, CSharpsbLastCharOfEachLine, 281, BSTR) \
  M(PROP, CSharpsbLastCharOfLastLine, 282, BSTR) \
  M(PROP, vbFirstLineStr, 283, BSTR) \
  M(PROP, vbFirstCharOfEachLine, 284, BSTR) \
  M(PROP, vbLastCharOfEachLine, 285, BSTR) \
  M(PROP, vbLastCharOfLastLine, 286, BSTR) \
  M(PROP, vbsbFirstLineStr, 287, BSTR) \
  M(PROP, vbsbFirstCharOfEachLine, 288, BSTR) \
  M(PROP, vbsbLastCharOfEachLine, 289, BSTR) \
  M(PROP, vbsbLastCharOfLastLine, 290, BSTR) \
  M(PROP, javaFirstLineStr, 291, BSTR) \
  M(PROP, javaFirstCharOfEachLine, 292, BSTR) \
  M(PROP, javaLastCharOfEachLine, 293, BSTR) \
  M(PROP, javaLastCharOfLastLine, 294, BSTR) \
  M(PROP, javasbFirstLineStr, 295, BSTR) \
  M(PROP, javasbFirstCharOfEachLine, 296, BSTR) \
  M(PROP, javasbLastCharOfEachLine, 297, BSTR) \
  M(PROP, javasbLastCharOfLastLine, 298, BSTR) \
  M(PROP, vcFirstLineStr, 299, BSTR) \
  M(PROP, vcFirstCharOfEachLine, 300, BSTR) \
  M(PROP, vcLastCharOfEachLine, 301, BSTR) \
  M(PROP, vcLastCharOfLastLine, 302, BSTR) \
  M(PROP, PascalFirstLineStr, 303, BSTR) \
  M(PROP, PascalFirstCharOfEachLine, 304, BSTR) \
  M(PROP, PascalLastCharOfEachLine, 305, BSTR) \
  M(PROP, PascalLastCharOfLastLine, 306, BSTR) \
  M(PROP, phpFirstLineStr, 307, BSTR) \
  M(PROP, phpFirstCharOfEachLine, 308, BSTR) \
  M(PROP, phpLastCharOfEachLine, 309, BSTR) \
  M(PROP, phpLastCharOfLastLine, 310, BSTR) \
  M(PROP, linenumber_enabled, 311, BOOL) \
  M(PROP, linenumber_0_based, 312, BOOL) \
  M(PROP, linenumber_leftmargin, 313, I4) \
  M(PROP, linenumber_rightmargin, 314, I4) \
  M(PROP, remove_comment, 315, BOOL) \
  M(PROP, IntoClauseInNewline, 316, BOOL) \
  M(PROP, AlignJoinWithFromKeyword, 317, BOOL) \
  M(PROP, WhereClauseInNewline, 318, BOOL) \
  M(PROP, Select_Groupby_Style, 319, E(IAlignStyle)) \
  M(PROP, GroupByClauseInNewline, 320, BOOL) \
  M(PROP, HavingClauseInNewline, 321, BOOL) \
  M(PROP, Select_Orderby_Style, 322, E(IAlignStyle)) \
  M(PROP, OrderByClauseInNewline, 323, BOOL) \
  M(PROP, Insert_Parenthesis_in_separate_line, 324, BOOL) \
  M(PROP, Update_Columnlist_Style, 325, E(IAlignStyle)) \
  M(PROP, expr_remove_redundant_brackets, 326, BOOL) \
  M(PROP, expr_parenthesis_innewline, 327, BOOL) \
  M(PROP, FunctionCall_Parameters_Style, 328, E(IAlignStyle)) \
  M(PROP, FunctionCall_Parameters_Comma, 329, E(ILinefeedsCommaOption)) \
  M(PROP, NoEmptyLinesBetweenMultiSetStmts, 330, BOOL)

// The color is given as a string, while Foreground and the four Style properties are 32-bit
// integers. Because the style flags are I4 rather than BOOL, a late-bound boolean true reaches
// them as -1.
#define TESSARO_TLB_MEMBERS_ILzHighlighterAttributes(M) \
  M(METHOD_A, SetForegroundInRGB, 201, BSTR, color) \
  M(PROP, Foreground, 202, I4) \
  M(PROP, StyleBold, 203, I4) \
  M(PROP, StyleItalic, 204, I4) \
  M(PROP, StyleUnderline, 205, I4) \
  M(PROP, StyleStrikeout, 206, I4)

// ReadConfig and SaveConfig are methods without a result here: ReadConfig() and SaveConfig().
// SQLFormatKindAttrs is indexed by an ILzHighlightingElement value and yields
// ILzHighlighterAttributes. Dispids jump from 205 to 209.
#define TESSARO_TLB_MEMBERS_ILzLangConverter(M) \
  M(PROP, ConfigFile, 201, BSTR) \
  M(METHOD, ReadConfig, 202) \
  M(METHOD, SaveConfig, 203) \
  M(PROP, fontsize, 204, I4) \
  M(PROP, fontname, 205, BSTR) \
  M(GET_I, SQLFormatKindAttrs, 209, E(ILzHighlightingElement), piIndex, IF(ILzHighlighterAttributes))

// Interfaces whose members come with their wrapper classes.
#define TESSARO_TLB_MEMBERS_ISourceToken(M) \
  M(PROP, TokenType, 1, E(ITokenType)) \
  M(PROP, SourceCode, 2, BSTR) \
  M(PROP, TokenCode, 3, I4) \
  M(PROP, CodeSource, 4, E(ICodeSource)) \
  M(PROP, TokenStatus, 5, E(ITokenStatus)) \
  M(PROP, XPosition, 6, I4) \
  M(PROP, YPosition, 7, I4) \
  M(PROP, DBObjType, 301, E(IDBObjectType)) \
  M(PROP, Container, 302, IF(ISourceTokenList)) \
  M(PROP, AsText, 201, BSTR)

// Insert takes the index first, so it becomes Insert(int32_t, ISourceToken*); late-bound, the
// index sits in rgvarg[1]. Add returns an I4. SourceTokens is indexed read-write:
// put_SourceTokens(int32_t, ISourceToken*). Count is a read-only property (dispid 201), as on
// ILz_List, whereas the other list interfaces here make Count a METHOD_R.
#define TESSARO_TLB_MEMBERS_ISourceTokenList(M) \
  M(METHOD, Clear, 1) \
  M(METHOD_AR, Add, 2, IF(ISourceToken), pcToken, I4) \
  M(METHOD_AA, Insert, 3, I4, piIndex, IF(ISourceToken), pcItem) \
  M(METHOD_AR, Extract, 4, I4, piIndex, IF(ISourceToken)) \
  M(METHOD_A, Delete, 5, I4, piIndex) \
  M(PROP_I, SourceTokens, 6, I4, piIndex, IF(ISourceToken)) \
  M(GET, Count, 201, I4)

// Three read-write strings with dispids 1 to 3. Each put receives a BSTR borrowed from the caller,
// so an implementation that keeps the value must copy it.
#define TESSARO_TLB_MEMBERS_ISubstitutionVar(M) \
  M(PROP, VarName, 1, BSTR) \
  M(PROP, VarParam, 2, BSTR) \
  M(PROP, VarValue, 3, BSTR)

// This list has no Insert, Remove or Extract. Items are read through the read-only indexed
// SubstitutionVars, and GetSubstitutionVarIndexByName turns a name into an I4 index. Add returns
// nothing.
#define TESSARO_TLB_MEMBERS_ISubstitutionVarList(M) \
  M(METHOD_R, Count, 1, I4) \
  M(METHOD, Clear, 2) \
  M(METHOD, ClearAndFree, 3) \
  M(METHOD_A, Add, 4, IF(ISubstitutionVar), pcSubstitutionVar) \
  M(METHOD_R, First, 5, IF(ISubstitutionVar)) \
  M(METHOD_AR, GetSubstitutionVarIndexByName, 6, BSTR, psSubstitutionVarName, I4) \
  M(METHOD_AR, IndexOf, 7, IF(ISubstitutionVar), pcSubstitutionVar, I4) \
  M(GET_I, SubstitutionVars, 8, I4, piIndex, IF(ISubstitutionVar))

// SubstitutionVarList's put receives the caller's object, asked for ISubstitutionVarList and
// released after the call, so an implementation that keeps it must add its own reference.
#define TESSARO_TLB_MEMBERS_ISubStitutionVarProcess(M) \
  M(PROP, SubstitutionVarList, 1, IF(ISubstitutionVarList)) \
  M(PROP, SqlText, 2, BSTR)

// Items (dispid 8) comes before IndexOf (dispid 7) in the vtable. ExtractFirst and
// Extract(int32_t) return the item they take out. This list has no ClearAndFree, unlike
// ILzConstraintList and ILzStatementList.
#define TESSARO_TLB_MEMBERS_ILzCaseWhenList(M) \
  M(METHOD_R, Count, 1, I4) \
  M(METHOD, Clear, 2) \
  M(METHOD_A, Add, 3, IF(ILzCaseWhen), pcCaseWhen) \
  M(METHOD_R, First, 4, IF(ILzCaseWhen)) \
  M(METHOD_AA, Insert, 5, I4, piPos, IF(ILzCaseWhen), pcCaseWhen) \
  M(METHOD_A, Remove, 6, I4, piIndex) \
  M(GET_I, Items, 8, I4, piIndex, IF(ILzCaseWhen)) \
  M(METHOD_AR, IndexOf, 7, IF(ILzCaseWhen), pcCaseWhen, I4) \
  M(METHOD_R, ExtractFirst, 9, IF(ILzCaseWhen)) \
  M(METHOD_AR, Extract, 10, I4, piIndex, IF(ILzCaseWhen))
// IndexOf has dispid 3 but sits after Values (8) in the vtable; Add takes 4, since 3 is already
// IndexOf's.
#define TESSARO_TLB_MEMBERS_ILzValueList(M) \
  M(METHOD_R, Count, 1, I4) \
  M(METHOD, Clear, 2) \
  M(METHOD_A, Add, 4, IF(ILzValue), pcValue) \
  M(METHOD_R, First, 5, IF(ILzValue)) \
  M(METHOD_AA, Insert, 6, I4, piPos, IF(ILzValue), pcValue) \
  M(METHOD_A, Remove, 7, I4, piIndex) \
  M(GET_I, Values, 8, I4, piIndex, IF(ILzValue)) \
  M(METHOD_AR, IndexOf, 3, IF(ILzValue), pcValue, I4) \
  M(METHOD_R, ExtractFirst, 9, IF(ILzValue)) \
  M(METHOD_AR, Extract, 10, I4, piIndex, IF(ILzValue))

// Insert (dispid 8) comes after IndexOf here, while ILzValueList places Insert before Remove.
// Vtable slots follow this order, so an implementing class must keep its overrides matching.
#define TESSARO_TLB_MEMBERS_ILzOrderByList(M) \
  M(METHOD_R, Count, 1, I4) \
  M(METHOD, Clear, 2) \
  M(METHOD_A, Add, 4, IF(ILzOrderBy), pcOrderBy) \
  M(METHOD_R, First, 5, IF(ILzOrderBy)) \
  M(METHOD_A, Remove, 6, I4, piIndex) \
  M(GET_I, Items, 7, I4, piIndex, IF(ILzOrderBy)) \
  M(METHOD_AR, IndexOf, 3, IF(ILzOrderBy), pcOrderBy, I4) \
  M(METHOD_AA, Insert, 8, I4, piPos, IF(ILzOrderBy), pcOrderBy) \
  M(METHOD_R, ExtractFirst, 9, IF(ILzOrderBy)) \
  M(METHOD_AR, Extract, 10, I4, piIndex, IF(ILzOrderBy))

// IndexOf has dispid 1 but is eighth in the vtable, and Insert (11) comes last. Clear and
// ClearAndFree are separate methods, both without arguments.
#define TESSARO_TLB_MEMBERS_ILzConstraintList(M) \
  M(METHOD_R, Count, 2, I4) \
  M(METHOD, Clear, 3) \
  M(METHOD, ClearAndFree, 4) \
  M(METHOD_A, Add, 5, IF(ILzConstraint), pcConstraint) \
  M(METHOD_R, First, 6, IF(ILzConstraint)) \
  M(METHOD_A, Remove, 7, I4, piIndex) \
  M(GET_I, Constraints, 8, I4, piIndex, IF(ILzConstraint)) \
  M(METHOD_AR, IndexOf, 1, IF(ILzConstraint), pcConstraint, I4) \
  M(METHOD_R, ExtractFirst, 9, IF(ILzConstraint)) \
  M(METHOD_AR, Extract, 10, I4, piIndex, IF(ILzConstraint)) \
  M(METHOD_AA, Insert, 11, I4, piPos, IF(ILzConstraint), pcConstraint)

// Dispids 1 to 11 follow vtable order here. The C++ forms match TLzStatementList_AO's overrides in
// com/cosqlstatement.h: Count(int32_t*), Add(ICustomSqlStatement*), get_Statements(int32_t,
// ICustomSqlStatement**), Insert(int32_t, ICustomSqlStatement*) and Extract(int32_t,
// ICustomSqlStatement**).
#define TESSARO_TLB_MEMBERS_ILzStatementList(M) \
  M(METHOD_R, Count, 1, I4) \
  M(METHOD, Clear, 2) \
  M(METHOD, ClearAndFree, 3) \
  M(METHOD_A, Add, 4, IF(ICustomSqlStatement), pcStatement) \
  M(METHOD_R, First, 5, IF(ICustomSqlStatement)) \
  M(METHOD_A, Remove, 6, I4, piIndex) \
  M(GET_I, Statements, 7, I4, piIndex, IF(ICustomSqlStatement)) \
  M(METHOD_AR, IndexOf, 8, IF(ICustomSqlStatement), pcStatement, I4) \
  M(METHOD_AA, Insert, 9, I4, piPos, IF(ICustomSqlStatement), pcStatement) \
  M(METHOD_R, ExtractFirst, 10, IF(ICustomSqlStatement)) \
  M(METHOD_AR, Extract, 11, I4, piIndex, IF(ICustomSqlStatement))
// Every member is read-only. ObjectToken yields an ISourceToken, LinkedObjects an ILzTableList,
// and ObjectType an enumeration crossing as int32_t.
#define TESSARO_TLB_MEMBERS_ILzDBObject(M) \
  M(GET, ObjectName, 201, BSTR) \
  M(GET, ObjectPrefix, 202, BSTR) \
  M(GET, ObjectAlias, 203, BSTR) \
  M(GET, ObjectToken, 204, IF(ISourceToken)) \
  M(GET, ObjectType, 205, E(IDBObjectType)) \
  M(GET, LinkedObjects, 206, IF(ILzTableList))

// Items is indexed and read-only. Add's argument is named pcValue, and late-bound it must expose
// ILzDBObject or the call is refused.
#define TESSARO_TLB_MEMBERS_ILzDBObjectList(M) \
  M(METHOD_R, Count, 201, I4) \
  M(METHOD, Clear, 202) \
  M(METHOD_A, Add, 203, IF(ILzDBObject), pcValue) \
  M(GET_I, Items, 204, I4, piIndex, IF(ILzDBObject))

// This is the base of many interfaces below. Every list here whose interface derives from ILz_Node
// avoids dispids 2, 3, 61 and 201. Nodetype's put takes the tag as int32_t, and DbVendor is
// read-only.
#define TESSARO_TLB_MEMBERS_ILz_Node(M) \
  M(PROP, Nodetype, 2, E(INodeTag)) \
  M(PROP, AsText, 3, BSTR) \
  M(GET, AsPrettyText, 61, BSTR) \
  M(GET, DbVendor, 201, E(IDbVendor))

// The list is empty, so the interface adds no members to IDispatch; TLB_DEFINE still gives it
// InterfaceId.
#define TESSARO_TLB_MEMBERS_IParseTreeNode(M)
// Add takes a UI4 rather than an interface. A late-bound caller may pass the node's object, which
// is turned into its node handle through ObjectIdentityValue, or 0 when it exposes no live node.
// Insert becomes Insert(int32_t, ILz_Node*, int32_t*), and Remove returns an I4. Count is a
// read-only property, and next is a read-write ILz_List.
#define TESSARO_TLB_MEMBERS_ILz_List(M) \
  M(PROP, next, 6, IF(ILz_List)) \
  M(GET, Count, 7, I4) \
  M(GET_I, Items, 8, I4, piIndex, IF(ILz_Node)) \
  M(METHOD_AR, Remove, 5, I4, piIndex, I4) \
  M(METHOD_AAR, Insert, 10, I4, piPos, IF(ILz_Node), pNode, I4) \
  M(METHOD_A, Add, 11, UI4, pObj) \
  M(METHOD, Clear, 12)

// Intp1 has dispid 1 though it is fourteenth in the vtable; ids 1 and 4 to 19 each appear once. ft
// is an ILzFieldDataType enumeration crossing as int32_t, and len is a list while len1 and len2
// are tokens.
#define TESSARO_TLB_MEMBERS_ILz_TypeName(M) \
  M(PROP, name, 14, IF(ISourceToken)) \
  M(PROP, timezone, 15, BOOL) \
  M(PROP, setof, 16, BOOL) \
  M(PROP, typmod, 4, I4) \
  M(PROP, arrayBounds, 5, IF(ILz_List)) \
  M(PROP, attrname, 6, BSTR) \
  M(PROP, len, 7, IF(ILz_List)) \
  M(PROP, len1, 8, IF(ISourceToken)) \
  M(PROP, len2, 9, IF(ISourceToken)) \
  M(PROP, bytechar, 10, I4) \
  M(PROP, charset, 11, I4) \
  M(PROP, varying, 12, I4) \
  M(PROP, ft, 13, E(ILzFieldDataType)) \
  M(PROP, Intp1, 1, I4) \
  M(PROP, Intp2, 17, I4) \
  M(PROP, Strp1, 18, BSTR) \
  M(PROP, Strp2, 19, BSTR)

// paramtypename links to an ILz_TypeName and indirection to an ILz_List; number is a plain I4.
#define TESSARO_TLB_MEMBERS_ILz_ParamNo(M) \
  M(PROP, number, 4, I4) \
  M(PROP, paramtypename, 5, IF(ILz_TypeName)) \
  M(PROP, indirection, 6, IF(ILz_List))

// DistinctType crosses as int32_t; st is a token and exprlist a list.
#define TESSARO_TLB_MEMBERS_ILz_SelectDistinct(M) \
  M(PROP, DistinctType, 4, E(IDistinctType)) \
  M(PROP, st, 5, IF(ISourceToken)) \
  M(PROP, exprlist, 6, IF(ILz_List))

// The first five properties are read-write; the rest are read-only or methods. IsField and IsTable
// are result-only methods, IsField(VARIANT_BOOL*), answered late-bound as VT_BOOL. The 301 to 309
// ids follow 4 to 9.
#define TESSARO_TLB_MEMBERS_ILz_Attr(M) \
  M(PROP, relname, 7, IF(ISourceToken)) \
  M(PROP, paramNo, 8, IF(ILz_ParamNo)) \
  M(PROP, attrs, 9, IF(ILz_List)) \
  M(PROP, indirection, 4, IF(ILz_List)) \
  M(PROP, withas, 5, BOOL) \
  M(GET, lastname, 6, BSTR) \
  M(GET, firstname, 301, BSTR) \
  M(GET, Prefix, 302, BSTR) \
  M(GET, Dblink, 303, BSTR) \
  M(GET, isfuncname, 304, BOOL) \
  M(METHOD_R, IsField, 305, BOOL) \
  M(METHOD_R, IsTable, 306, BOOL) \
  M(METHOD_R, GetTableToken, 307, IF(ISourceToken)) \
  M(METHOD_R, GetFieldToken, 308, IF(ISourceToken)) \
  M(GET, DotToken, 309, IF(ISourceToken))

// trimtype is an I4 here, while ILz_FuncCall's trimtype is the ILzTrimType enumeration. Both are
// int32_t in C++, but the description records different types.
#define TESSARO_TLB_MEMBERS_ILz_TrimList(M) \
  M(PROP, expr, 4, IF(ILz_Node)) \
  M(PROP, exprlist, 5, IF(ILz_List)) \
  M(PROP, trimtype, 6, I4)

// functypename has dispid 1 but is eleventh in the vtable. funcname is an ILz_Attr, CastExpr any
// ILz_Node, and RemoteAccessStr is read-only.
#define TESSARO_TLB_MEMBERS_ILz_FuncCall(M) \
  M(PROP, funcname, 11, IF(ILz_Attr)) \
  M(PROP, funcnametoken, 12, IF(ISourceToken)) \
  M(PROP, args, 13, IF(ILz_List)) \
  M(PROP, agg_star, 4, BOOL) \
  M(PROP, agg_distinct, 5, BOOL) \
  M(PROP, agg_all, 6, BOOL) \
  M(PROP, FuncType, 7, E(ILzFuncType)) \
  M(PROP, trimlist, 8, IF(ILz_TrimList)) \
  M(PROP, trimtype, 9, E(ILzTrimType)) \
  M(PROP, CastExpr, 10, IF(ILz_Node)) \
  M(PROP, functypename, 1, IF(ILz_TypeName)) \
  M(PROP, FunctionName, 14, BSTR) \
  M(PROP, FunctionPrefix, 15, BSTR) \
  M(GET, RemoteAccessStr, 301, BSTR)

// Ids 1 and 4 to 8 skip 2 and 3, which ILz_Node's Nodetype and AsText hold.
#define TESSARO_TLB_MEMBERS_ILz_DummyNode(M) \
  M(PROP, int1, 1, I4) \
  M(PROP, int2, 4, I4) \
  M(PROP, int3, 5, I4) \
  M(PROP, int4, 6, I4) \
  M(PROP, str1, 7, BSTR) \
  M(PROP, str2, 8, BSTR)

// The list is empty, so ILz_Ident offers only ILz_Node's members.
#define TESSARO_TLB_MEMBERS_ILz_Ident(M)
// lexpr and rexpr take any ILz_Node. toplevelExpr takes an ILzCustomExpression and returns a BSTR,
// and AnalyzeIt takes nothing. ILzExpression and ILzCaseExpression derive from this interface, so
// their vtables start with ILz_Node's members and then these.
#define TESSARO_TLB_MEMBERS_ILzCustomExpression(M) \
  M(PROP, oper, 6, E(ILzOpType)) \
  M(PROP, groupcompareType, 7, E(ILzOPGroupCompareType)) \
  M(PROP, opname, 8, IF(ISourceToken)) \
  M(PROP, lexpr, 4, IF(ILz_Node)) \
  M(PROP, rexpr, 5, IF(ILz_Node)) \
  M(METHOD_AR, toplevelExpr, 13, IF(ILzCustomExpression), pexpr, BSTR) \
  M(METHOD, AnalyzeIt, 14)
// Both sides are ILzCustomExpression; late-bound, an argument lacking that interface is refused.
#define TESSARO_TLB_MEMBERS_ILzCaseWhen(M) \
  M(PROP, WhenExpr, 4, IF(ILzCustomExpression)) \
  M(PROP, ThenExpr, 5, IF(ILzCustomExpression))
// IntoType is a plain I4; RowList and NameList are ILz_List.
#define TESSARO_TLB_MEMBERS_ILzReturningClause(M) \
  M(PROP, RowList, 4, IF(ILz_List)) \
  M(PROP, NameList, 5, IF(ILz_List)) \
  M(PROP, IntoType, 6, I4)

// ValueName is read-only. ValueStr (303) precedes SourceToken (302) in the vtable.
#define TESSARO_TLB_MEMBERS_ILzValue(M) \
  M(GET, ValueName, 301, BSTR) \
  M(PROP, ValueStr, 303, BSTR) \
  M(PROP, SourceToken, 302, IF(ISourceToken))

// Dispids run 200, 202 to 210, 212, 213 and 301, skipping 201 (ILz_Node's DbVendor) and 211.
// GetTableIndexByName and GetTableIndexByAlias take a string and return an I4 index.
#define TESSARO_TLB_MEMBERS_ILzTableList(M) \
  M(METHOD_R, Count, 200, I4) \
  M(METHOD, Clear, 202) \
  M(METHOD, ClearAndFree, 203) \
  M(METHOD_A, Add, 204, IF(ILzTable), pcTable) \
  M(METHOD_R, First, 205, IF(ILzTable)) \
  M(METHOD_AA, Insert, 206, I4, piPos, IF(ILzTable), pcTable) \
  M(METHOD_A, Remove, 207, I4, piIndex) \
  M(METHOD_AR, GetTableIndexByName, 208, BSTR, psTablename, I4) \
  M(METHOD_AR, GetTableIndexByAlias, 209, BSTR, psTablealias, I4) \
  M(METHOD_AR, IndexOf, 210, IF(ILzTable), pcTable, I4) \
  M(METHOD_R, ExtractFirst, 212, IF(ILzTable)) \
  M(METHOD_AR, Extract, 213, I4, piIndex, IF(ILzTable)) \
  M(GET_I, Tables, 301, I4, piIndex, IF(ILzTable))

// Dispids 202 to 214 follow vtable order. Lookups by name and alias return an I4 index, and Fields
// is indexed read-only.
#define TESSARO_TLB_MEMBERS_ILzFieldList(M) \
  M(METHOD_R, Count, 202, I4) \
  M(METHOD, Clear, 203) \
  M(METHOD, ClearAndFree, 204) \
  M(METHOD_A, Add, 205, IF(ILzField), pcField) \
  M(METHOD_R, First, 206, IF(ILzField)) \
  M(METHOD_AR, GetFieldIndexByName, 207, BSTR, psFieldName, I4) \
  M(METHOD_AR, GetFieldIndexByAlias, 208, BSTR, psFieldAlias, I4) \
  M(METHOD_AA, Insert, 209, I4, piPos, IF(ILzField), pcField) \
  M(METHOD_A, Remove, 210, I4, piIndex) \
  M(GET_I, Fields, 211, I4, piIndex, IF(ILzField)) \
  M(METHOD_AR, IndexOf, 212, IF(ILzField), pcField, I4) \
  M(METHOD_R, ExtractFirst, 213, IF(ILzField)) \
  M(METHOD_AR, Extract, 214, I4, piIndex, IF(ILzField))

// Items yields an ILzFieldList. IInsertSqlStatement's MultiValues reaches this interface through
// CO(LzFieldListList).
#define TESSARO_TLB_MEMBERS_ILzFieldListList(M) \
  M(METHOD_R, Count, 301, I4) \
  M(GET_I, Items, 302, I4, piIndex, IF(ILzFieldList))

// Clear is a method placed among the properties. subquery is an ISelectSqlStatement, while
// TableDesc, DisplayName and TableFullname are read-only.
#define TESSARO_TLB_MEMBERS_ILzTable(M) \
  M(PROP, IsHasAs, 1, BOOL) \
  M(PROP, IsTable, 20, BOOL) \
  M(PROP, TableAlias, 30, BSTR) \
  M(PROP, TablePrefix, 4, BSTR) \
  M(PROP, TableType, 5, E(ILzTableType)) \
  M(PROP, TableConstraints, 8, IF(ILzConstraintList)) \
  M(PROP, TableExpr, 12, IF(ILzCustomExpression)) \
  M(PROP, subquery, 13, IF(ISelectSqlStatement)) \
  M(METHOD, Clear, 14) \
  M(PROP, TableName, 15, BSTR) \
  M(GET, TableDesc, 16, BSTR) \
  M(PROP, Dblink, 17, BSTR) \
  M(GET, DisplayName, 301, BSTR) \
  M(GET, TableFullname, 302, BSTR)

// FieldType crosses as int32_t, and FieldDataType is an ILz_TypeName. FieldDesc and FieldFullname
// are read-only, and Clear is a method between the properties.
#define TESSARO_TLB_MEMBERS_ILzField(M) \
  M(PROP, IsHasAs, 1, BOOL) \
  M(PROP, FieldType, 20, E(IFieldType)) \
  M(PROP, FieldExpr, 30, IF(ILzCustomExpression)) \
  M(PROP, FieldDataType, 4, IF(ILz_TypeName)) \
  M(PROP, ColumnConstraints, 6, IF(ILzConstraintList)) \
  M(PROP, subquery, 7, IF(ISelectSqlStatement)) \
  M(METHOD, Clear, 8) \
  M(PROP, FieldName, 9, BSTR) \
  M(GET, FieldDesc, 10, BSTR) \
  M(PROP, Dblink, 11, BSTR) \
  M(PROP, FieldAlias, 12, BSTR) \
  M(PROP, FieldPrefix, 13, BSTR) \
  M(GET, FieldFullname, 301, BSTR)

// Every member is read-only except RefreshOrderOfJoinItem, a method returning I4. JoinJoin yields
// another ILzJoin and JoinItems an ILzJoinItemList.
#define TESSARO_TLB_MEMBERS_ILzJoin(M) \
  M(GET, NestedLevel, 301, I4) \
  M(GET, Alias, 302, BSTR) \
  M(GET, AliasWithAs, 303, BOOL) \
  M(METHOD_R, RefreshOrderOfJoinItem, 304, I4) \
  M(GET, JoinTableType, 305, E(IJoinTableType)) \
  M(GET, JoinTable, 306, IF(ILzTable)) \
  M(GET, JoinJoin, 307, IF(ILzJoin)) \
  M(GET, LeftMostTable, 308, IF(ILzTable)) \
  M(GET, JoinItems, 309, IF(ILzJoinItemList))

// Dispids 301 to 304; Add's argument must expose ILzJoin when passed late-bound.
#define TESSARO_TLB_MEMBERS_ILzJoinList(M) \
  M(METHOD_R, Count, 301, I4) \
  M(METHOD, Clear, 302) \
  M(METHOD_A, Add, 303, IF(ILzJoin), pcValue) \
  M(GET_I, Items, 304, I4, piIndex, IF(ILzJoin))

// Every member is read-only. JoinItemJoin yields an ILzJoin, JoinQual an expression, and ParentId
// is a plain I4.
#define TESSARO_TLB_MEMBERS_ILzJoinItem(M) \
  M(GET, JoinItemTable, 301, IF(ILzTable)) \
  M(GET, JoinItemTableType, 302, E(IJoinTableType)) \
  M(GET, JoinItemJoin, 303, IF(ILzJoin)) \
  M(GET, JoinType, 304, E(ISelectJoinType)) \
  M(GET, JoinQualType, 305, E(ISelectJoinQual)) \
  M(GET, JoinQual, 306, IF(ILzCustomExpression)) \
  M(GET, LeftMostTable, 307, IF(ILzTable)) \
  M(GET, ParentId, 308, I4)

// Items is first in the vtable but has dispid 303, while Clear (301) and Add (302) follow Count.
#define TESSARO_TLB_MEMBERS_ILzJoinItemList(M) \
  M(GET_I, Items, 303, I4, piIndex, IF(ILzJoinItem)) \
  M(METHOD_R, Count, 304, I4) \
  M(METHOD, Clear, 301) \
  M(METHOD_A, Add, 302, IF(ILzJoinItem), pcValue)

// UpdateList is an ILzExpression; WaitType and ForUpdateType are enumerations crossing as int32_t.
#define TESSARO_TLB_MEMBERS_ILzForUpdate(M) \
  M(PROP, WaitType, 4, E(ILzForUpdateWaitType)) \
  M(PROP, WaitTime, 5, I4) \
  M(PROP, ForUpdateType, 6, E(ILzForUpdateType)) \
  M(PROP, UpdateList, 7, IF(ILzExpression))

// The number exists both as a token (topnumbertoken) and as an I4 (topnumber).
#define TESSARO_TLB_MEMBERS_ILzTopClause(M) \
  M(PROP, topnumbertoken, 4, IF(ISourceToken)) \
  M(PROP, topnumber, 5, I4) \
  M(PROP, percent, 6, BOOL) \
  M(PROP, withties, 7, BOOL)

// SortExpr is an ILzExpression and sortSubquery an ISelectSqlStatement; both enumerations cross as
// int32_t.
#define TESSARO_TLB_MEMBERS_ILzOrderBy(M) \
  M(PROP, SortType, 4, E(ILzSortType)) \
  M(PROP, SortExpr, 5, IF(ILzExpression)) \
  M(PROP, SortItemType, 6, E(ILzSortItemType)) \
  M(PROP, sortSubquery, 7, IF(ISelectSqlStatement))

// Dispids 4, 6, 7, 9, 10 and 11, with ColExpr taking any ILz_Node.
#define TESSARO_TLB_MEMBERS_ILzConstraint(M) \
  M(PROP, ConstraintName, 4, BSTR) \
  M(PROP, ConstraintType, 6, E(ILzConstraintType)) \
  M(PROP, ConstraintLevel, 7, E(ILzConstraintLevel)) \
  M(PROP, RefClause, 9, IF(ILzConstraintRefClause)) \
  M(PROP, ColumnList, 10, IF(ILz_List)) \
  M(PROP, ColExpr, 11, IF(ILz_Node))

// KeyDeleteReference and KeyUpdateReference share the ICRKeyReferenceType enumeration, and q_name
// is an ILz_Attr.
#define TESSARO_TLB_MEMBERS_ILzConstraintRefClause(M) \
  M(PROP, q_name, 4, IF(ILz_Attr)) \
  M(PROP, column_list, 5, IF(ILz_List)) \
  M(PROP, KeyMatch, 6, E(ICRKeyMatchType)) \
  M(PROP, KeyAction, 9, E(ICRKeyActionType)) \
  M(PROP, KeyDeleteReference, 10, E(ICRKeyReferenceType)) \
  M(PROP, KeyUpdateReference, 11, E(ICRKeyReferenceType))

// The constraints appear twice: RawColumnConstraintList as an ILz_List and ColumnConstraintList as
// an ILzConstraintList.
#define TESSARO_TLB_MEMBERS_ILzColumnDef(M) \
  M(PROP, RawColumnConstraintList, 4, IF(ILz_List)) \
  M(PROP, ColumnName, 5, BSTR) \
  M(PROP, ColumnType, 6, IF(ILz_TypeName)) \
  M(PROP, ColumnConstraintList, 7, IF(ILzConstraintList))

// OwnerTessaro's put takes any object, asked for IID_IUnknown. The converters become, for example,
// ToCSharp(BSTR, BSTR*, VARIANT_BOOL*). Late-bound, ToCSharp takes two arguments: pmVar from
// rgvarg[1] as Arg<BSTR> and pmResult from rgvarg[0] as Arg<BSTR*>. A caller must pass pmResult by
// reference to see the changed text. WhereClause is read-only, while WhereClauseText is
// read-write.
#define TESSARO_TLB_MEMBERS_ICustomSqlStatement(M) \
  M(PROP, SourceTokenList, 36, IF(ISourceTokenList)) \
  M(PROP, TempSourceTokenList, 37, IF(ISourceTokenList)) \
  M(PROP, SqlStatementType, 38, E(ISqlStatementType)) \
  M(PROP, Fields, 39, IF(ILzFieldList)) \
  M(PROP, Tables, 40, IF(ILzTableList)) \
  M(METHOD_A, CreateInstance, 43, E(IDbVendor), pDbVendor) \
  M(METHOD_R, CheckSyntax, 47, I4) \
  M(METHOD_R, ParseStatement, 48, I4) \
  M(METHOD_R, Parse, 49, I4) \
  M(PROP, Root, 50, IF(ILz_Node)) \
  M(GET, SqlDesc, 51, BSTR) \
  M(GET, PrettySql, 52, BSTR) \
  M(PROP, RawSqlText, 53, BSTR) \
  M(GET, PreparedSqlText, 54, BSTR) \
  M(GET, ErrorCount, 56, I4) \
  M(PROP, IsProcessSubstitutionVar, 57, BOOL) \
  M(PROP, WhereClauseText, 58, BSTR) \
  M(GET, WhereClause, 59, IF(ILzCustomExpression)) \
  M(PROP, OwnerTessaro, 1, UNK) \
  M(PROP_I, SyntaxErrors, 66, I4, piIndex, VARIANT) \
  M(METHOD_AIR, ToCSharp, 301, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(GET, ErrorMessages, 302, BSTR) \
  M(GET, ParentSQL, 303, IF(ICustomSqlStatement)) \
  M(METHOD, InspectDBObject, 304) \
  M(GET, CommentAfterStmt, 305, BSTR) \
  M(GET, Params, 306, IF(ILzValueList)) \
  M(METHOD_R, GetTextFromParseTree, 307, BSTR) \
  M(METHOD_AIR, ToPhp, 308, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToJava, 309, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToJavaStringBuffer, 310, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToVb, 311, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToVc, 312, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToCSharpStringBuilder, 313, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToPascal, 314, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToProc, 315, BSTR, pmVar, BSTR, pmResult, BOOL) \
  M(METHOD_AIR, ToProCobol, 316, BSTR, pmVar, BSTR, pmResult, BOOL)
// The list is empty, so ILzExpression exposes exactly ILzCustomExpression's members under its own
// interface identifier.
#define TESSARO_TLB_MEMBERS_ILzExpression(M)
// The WHEN/THEN pairs appear twice: WhenThenList as an ILz_List and WhenThenClause as an
// ILzCaseWhenList.
#define TESSARO_TLB_MEMBERS_ILzCaseExpression(M) \
  M(PROP, WhenThenList, 9, IF(ILz_List)) \
  M(PROP, ConditionExpr, 10, IF(ILzCustomExpression)) \
  M(PROP, ElseExpr, 11, IF(ILzCustomExpression)) \
  M(PROP, WhenThenClause, 12, IF(ILzCaseWhenList))
// Ids are not in vtable order: IntoClauseText (7) follows FromClauseText (34). LeftStmt and
// RightStmt are again ISelectSqlStatement. The clause expressions (dispids 403 to 407) are
// read-only, while their text forms are read-write. WithParenthesis is an I4, not a BOOL.
#define TESSARO_TLB_MEMBERS_ISelectSqlStatement(M) \
  M(PROP, SelectSetType, 29, E(ISelectSetType)) \
  M(PROP, WithParenthesis, 30, I4) \
  M(METHOD_R, DoParseStatement, 32, I4) \
  M(PROP, SelectClauseText, 33, BSTR) \
  M(PROP, FromClauseText, 34, BSTR) \
  M(PROP, IntoClauseText, 7, BSTR) \
  M(PROP, ConnectByClauseText, 9, BSTR) \
  M(PROP, StartwithClauseText, 10, BSTR) \
  M(PROP, GroupbyClauseText, 13, BSTR) \
  M(PROP, HavingClauseText, 15, BSTR) \
  M(PROP, LeftStmt, 18, IF(ISelectSqlStatement)) \
  M(PROP, RightStmt, 19, IF(ISelectSqlStatement)) \
  M(PROP, SortClauseText, 20, BSTR) \
  M(PROP, SortClause, 21, IF(ILzOrderByList)) \
  M(PROP, ForUpdateClauseText, 22, BSTR) \
  M(PROP, ForUpdateClause, 23, IF(ILzForUpdate)) \
  M(PROP, SelectDistinct, 24, IF(ILz_SelectDistinct)) \
  M(PROP, SelectDistinctText, 25, BSTR) \
  M(PROP, topclause, 26, IF(ILzTopClause)) \
  M(PROP, topclauseText, 27, BSTR) \
  M(PROP, limitclauseText, 28, BSTR) \
  M(GET, WithParenthesisBeforeOrderby, 401, I4) \
  M(GET, IsBulkInto, 402, BOOL) \
  M(GET, IntoClause, 403, IF(ILzCustomExpression)) \
  M(GET, StartwithClause, 404, IF(ILzCustomExpression)) \
  M(GET, ConnectByClause, 405, IF(ILzCustomExpression)) \
  M(GET, GroupbyClause, 406, IF(ILzCustomExpression)) \
  M(GET, HavingClause, 407, IF(ILzCustomExpression)) \
  M(GET, JoinTables, 408, IF(ILzJoinList))
// MultiValues uses CO, so its get is get_MultiValues(ILzFieldListList**) and its put takes
// ILzFieldListList*. Values is an ILzFieldList, and ValueType and ColumnType cross as int32_t.
#define TESSARO_TLB_MEMBERS_IInsertSqlStatement(M) \
  M(PROP, Values, 12, IF(ILzFieldList)) \
  M(PROP, subquery, 13, IF(ISelectSqlStatement)) \
  M(PROP, ValueType, 14, E(IInsertValueType)) \
  M(PROP, ColumnType, 4, E(IInsertColumnType)) \
  M(PROP, Table, 5, IF(ILzTable)) \
  M(PROP, ReturningClause, 7, IF(ILzReturningClause)) \
  M(PROP, ReturningClauseText, 8, BSTR) \
  M(PROP, ColumnListText, 9, BSTR) \
  M(PROP, ValueListText, 10, BSTR) \
  M(PROP, TableText, 11, BSTR) \
  M(PROP, MultiValues, 401, CO(LzFieldListList))
// JoinTables (401) and UpdateTables (402) are read-only ILzJoinList results; the other members are
// read-write.
#define TESSARO_TLB_MEMBERS_IUpdateSqlStatement(M) \
  M(PROP, Table, 7, IF(ILzTable)) \
  M(PROP, TableText, 9, BSTR) \
  M(PROP, ReturningClause, 4, IF(ILzReturningClause)) \
  M(PROP, ReturningClauseText, 5, BSTR) \
  M(PROP, SetClauseText, 6, BSTR) \
  M(GET, JoinTables, 401, IF(ILzJoinList)) \
  M(GET, UpdateTables, 402, IF(ILzJoinList))
// IsHasFrom is a BOOL; JoinTables is read-only, as on the update statement.
#define TESSARO_TLB_MEMBERS_IDeleteSqlStatement(M) \
  M(PROP, Table, 7, IF(ILzTable)) \
  M(PROP, IsHasFrom, 9, BOOL) \
  M(PROP, ReturningClause, 4, IF(ILzReturningClause)) \
  M(PROP, ReturningClauseText, 5, BSTR) \
  M(PROP, TableText, 6, BSTR) \
  M(GET, JoinTables, 401, IF(ILzJoinList))
// SelectStmt is an ISelectSqlStatement and TableConstraintList an ILzConstraintList.
#define TESSARO_TLB_MEMBERS_ICreateTableSqlStatement(M) \
  M(PROP, Table, 4, IF(ILzTable)) \
  M(PROP, TempTableType, 5, E(ILzTempTableType)) \
  M(PROP, SelectStmt, 6, IF(ISelectSqlStatement)) \
  M(PROP, TableConstraintList, 7, IF(ILzConstraintList))
// The single own member is the terminating token.
#define TESSARO_TLB_MEMBERS_IPlsqlStatement(M) \
  M(PROP, TerminatorToken, 4, IF(ISourceToken))
// These three statement interfaces add no members to ICustomSqlStatement; each still has its own
// InterfaceId, which QueryInterface can ask for.
#define TESSARO_TLB_MEMBERS_ISqlplusCmdStatement(M)
#define TESSARO_TLB_MEMBERS_IUnknownSqlStatement(M)
#define TESSARO_TLB_MEMBERS_IAlterSessionStatement(M)

// ---- C++ types of the member lists ----
#define TLB_IN_I4 int32_t
// Only ILz_List's Add takes a UI4.
#define TLB_IN_UI4 uint32_t
// True is VARIANT_TRUE, which is -1, not 1.
#define TLB_IN_BOOL VARIANT_BOOL
// The string is borrowed from the caller for the length of the call.
#define TLB_IN_BSTR BSTR
// Passed by value as a shallow copy, so any string or object inside it stays the caller's.
#define TLB_IN_VARIANT VARIANT
// The enumeration's name is dropped, so any 32-bit value reaches the callee.
#define TLB_IN_E(Name) int32_t
// May be null when a late-bound caller passes empty or VT_NULL.
#define TLB_IN_IF(Name) Name*
#define TLB_IN_CO(Name) I##Name*
// Any object, asked for its identity.
#define TLB_IN_UNK IUnknown*
// The callee writes here; on the late-bound path the value starts at 0.
#define TLB_OUT_I4 int32_t*
#define TLB_OUT_UI4 uint32_t*
// The callee writes VARIANT_TRUE or VARIANT_FALSE; late-bound, it returns as VT_BOOL.
#define TLB_OUT_BOOL VARIANT_BOOL*
// The string stored here belongs to the caller. On the late-bound path it is freed if the call
// fails or no result is wanted.
#define TLB_OUT_BSTR BSTR*
// On the late-bound path the callee fills a Variant whose contents are then moved into the
// caller's result.
#define TLB_OUT_VARIANT VARIANT*
// Enumeration results cross as int32_t, like the in form.
#define TLB_OUT_E(Name) int32_t*
// The pointer stored here must carry a reference for the caller; the late-bound path releases it
// when the result is not handed over.
#define TLB_OUT_IF(Name) Name**
// The same pasting as TLB_IN_CO, giving a pointer to the default interface's pointer.
#define TLB_OUT_CO(Name) I##Name**
// Returned late-bound as VT_UNKNOWN, not VT_DISPATCH.
#define TLB_OUT_UNK IUnknown**

// The dispid and parameter names are dropped from the C++ declarations; only the description
// entries keep them.
#define TLB_DECL(Shape, ...) TLB_DECL_##Shape(__VA_ARGS__)
// Becomes a pure virtual member with no parameters, such as Clear().
#define TLB_DECL_METHOD(Name, Dispid) virtual HRESULT Name() = 0;
// M(METHOD_R, Parse, 2, I4) becomes virtual HRESULT Parse(int32_t*) = 0.
#define TLB_DECL_METHOD_R(Name, Dispid, R) virtual HRESULT Name(TLB_OUT_##R) = 0;
// M(METHOD_A, CreateInstance, 3, E(IDbVendor), pDbVendor) becomes CreateInstance(int32_t).
#define TLB_DECL_METHOD_A(Name, Dispid, A, AName) virtual HRESULT Name(TLB_IN_##A) = 0;
// The in argument comes first and the result pointer last, the order CallWith expects.
#define TLB_DECL_METHOD_AR(Name, Dispid, A, AName, R) \
  virtual HRESULT Name(TLB_IN_##A, TLB_OUT_##R) = 0;
// The arguments stay in list order; CallWith undoes Invoke's reversal.
#define TLB_DECL_METHOD_AA(Name, Dispid, A, AName, B, BName) \
  virtual HRESULT Name(TLB_IN_##A, TLB_IN_##B) = 0;
// ILz_List's Insert becomes Insert(int32_t, ILz_Node*, int32_t*).
#define TLB_DECL_METHOD_AAR(Name, Dispid, A, AName, B, BName, R) \
  virtual HRESULT Name(TLB_IN_##A, TLB_IN_##B, TLB_OUT_##R) = 0;
// The in-out argument uses the out form, so a BSTR in-out becomes BSTR*, which the late-bound path
// fills through Arg<BSTR*>.
#define TLB_DECL_METHOD_AIR(Name, Dispid, A, AName, IO, IOName, R) \
  virtual HRESULT Name(TLB_IN_##A, TLB_OUT_##IO, TLB_OUT_##R) = 0;
// get_ is prefixed, so M(GET, ErrorCount, 13, I4) becomes get_ErrorCount(int32_t*).
#define TLB_DECL_GET(Name, Dispid, T) virtual HRESULT get_##Name(TLB_OUT_##T) = 0;
// The get comes before the put, taking two vtable slots in the same order as the two TLB_DESC_PROP
// entries.
#define TLB_DECL_PROP(Name, Dispid, T) \
  virtual HRESULT get_##Name(TLB_OUT_##T) = 0;  \
  virtual HRESULT put_##Name(TLB_IN_##T) = 0;
// The index comes first, then the result pointer.
#define TLB_DECL_GET_I(Name, Dispid, I, IName, T) \
  virtual HRESULT get_##Name(TLB_IN_##I, TLB_OUT_##T) = 0;
// The put takes the index and then the new value, both as in types.
#define TLB_DECL_PROP_I(Name, Dispid, I, IName, T)          \
  virtual HRESULT get_##Name(TLB_IN_##I, TLB_OUT_##T) = 0; \
  virtual HRESULT put_##Name(TLB_IN_##I, TLB_IN_##T) = 0;

// Forward declarations let a list name an interface defined later, as ITessaro's list names
// ISubstitutionVarList and ILzTable's names ISelectSqlStatement.
#define TLB_FORWARD(Name, Parent, Guid, Help) struct Name;
// Each struct derives from its Parent, so the parent must appear earlier in TESSARO_TLB_INTERFACES
// (ILz_Node before ILz_List, ICustomSqlStatement before ISelectSqlStatement). The protected
// destructor keeps objects from being deleted through an interface pointer, and InterfaceId gives
// the identifier that Arg<I*> asks for.
TESSARO_TLB_INTERFACES(TLB_FORWARD)
#undef TLB_FORWARD

#define TLB_DEFINE(Name, Parent, Guid, Help)        \
  extern const IID IID_##Name;                     \
  struct Name : Parent {                           \
    static const IID& InterfaceId() { return IID_##Name; } \
    TESSARO_TLB_MEMBERS_##Name(TLB_DECL)           \
                                                   \
   protected:                                      \
    ~Name() = default;                             \
  };
TESSARO_TLB_INTERFACES(TLB_DEFINE)
#undef TLB_DEFINE
