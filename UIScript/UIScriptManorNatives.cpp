// The manor natives: the manor list the client game data holds, and the five manor requests,
// rows of KRequestParamList (which refuses a count whose values would not fit a request).
#include "UUIScript.h"

#include "FeatureNatives.h"
#include "KConsoleWnd.h"
#include "KRequestParamList.h"
#include "KtDataManager.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

// Expands the manor list of native names, handing the export macro each name together with the
// class that owns it.
KW_UISCRIPT_MANOR_NATIVES(KW_EXPORT_NATIVE, UUIScript)

using namespace FeatureNatives;

namespace {
// Shared body of the five requests, which differ only in the row name. Result is not passed in, so
// they write no return value to the script.
void SendManorList(FFrame& Stack, const TCHAR* row) {
    P_GET_STR(ParamText);
    P_FINISH;
    KRequestParamList::Send(Console(), row, *ParamText);
}
}  // namespace

void UUIScript::execGetManorCount(FFrame& Stack, RESULT_DECL) {
    // Needed even without parameters: it moves the script code past the end-of-parameters mark,
    // where the interpreter goes on.
    P_FINISH;
    KtDataManager* store = Store();
    *(INT*)Result = store ? store->GetManorCount() : 0;
}

void UUIScript::execGetManorIDInManorList(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_FINISH;
    // Without a store the id is -1, whereas the count falls back to 0.
    KtDataManager* store = Store();
    *(INT*)Result = store ? store->GetManorID(Index) : -1;
}

void UUIScript::execGetManorNameInManorList(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_FINISH;
    // Without a store the script gets the word Invalid, so a test for an empty name does not catch
    // that case.
    KtDataManager* store = Store();
    *(FString*)Result = store ? store->GetManorName(Index) : FString(u"Invalid");
}

void UUIScript::execRequestBuySeed(FFrame& Stack, RESULT_DECL) { SendManorList(Stack, u"RequestBuySeed"); }
void UUIScript::execRequestProcureCrop(FFrame& Stack, RESULT_DECL) { SendManorList(Stack, u"RequestProcureCrop"); }
void UUIScript::execRequestSetSeed(FFrame& Stack, RESULT_DECL) { SendManorList(Stack, u"RequestSetSeed"); }
void UUIScript::execRequestSetCrop(FFrame& Stack, RESULT_DECL) { SendManorList(Stack, u"RequestSetCrop"); }
void UUIScript::execRequestProcureCropList(FFrame& Stack, RESULT_DECL) { SendManorList(Stack, u"RequestProcureCropList"); }
