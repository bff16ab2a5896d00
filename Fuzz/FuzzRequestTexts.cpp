// Feeds arbitrary UTF-16 texts to the readers of request texts: the parameter-text lists that
// scripts send (every list row), and the bypass commands of HTML pages, with a typed value taken
// from the same input. A list never carries more than its bound, and nothing here may crash.
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KRequestParamList.h"
#include "KtEditBox.h"
#include "KtHtmlViewer.h"
#include "QxParamStack.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    // First unit: length of the typed value (0-63); then the value; the rest is the text.
    std::vector<TCHAR> units(size / 2 + 1, 0);
    if (size >= 2) std::memcpy(units.data(), data, (size / 2) * 2);
    const size_t count = size / 2;
    if (count == 0) return 0;
    size_t valueLen = units[0] % 64;
    if (valueLen > count - 1) valueLen = count - 1;
    const FString value = FString(*FString(units.data() + 1, (INT)valueLen));
    const FString text = FString(*FString(units.data() + 1 + valueLen, (INT)(count - 1 - valueLen)));

    static const TCHAR* const lists[] = {u"RequestSellItem", u"RequestPreviewItem", u"RequestMultiSellChoose",
                                         u"sell", u"buyList", u"RequestSetSeed", u"RequestProcureCropList"};
    QxParamStack stack;
    for (const TCHAR* list : lists)
        if (KRequestParamList::Build(list, *text, stack) && stack.Num() > KRequestParamList::MaxValues) __builtin_trap();

    static KConsoleWnd* console = ConstructObject<KConsoleWnd>();
    static KtHtmlViewer* viewer = [] {
        KtHtmlViewer* v = ConstructObject<KtHtmlViewer>();
        KtEditBox* box = KtEditBox::Make(0);
        box->SetVarName(u"v");
        v->RegisterControl(box);
        return v;
    }();
    KtEditBox* box = static_cast<KtEditBox*>(viewer->GetControlMap().begin()->Value);
    box->Clear();
    if (!value.IsEmpty()) box->AddString(*value, 1);
    const INT answer = console->ControllerExecution(*text, viewer);
    if (answer < 0 || answer > 2) __builtin_trap();
    const FString bypass = FString(u"BYPASS ") + text;
    console->ControllerExecution(*bypass, nullptr);
    return 0;
}
