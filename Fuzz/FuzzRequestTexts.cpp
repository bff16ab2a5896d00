// Feeds arbitrary UTF-16 texts to the readers of request texts: the parameter-text lists that
// scripts send (every list row), the bypass, link and board-write commands of HTML pages, with a
// typed value taken from the same input, the typed amount of the system dialog box and the
// bad-word filter. A list never carries more than its bound, an amount is refused or fits in 32
// bits, a filtered name stays within its buffer, and nothing here may crash.
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KRequestParamList.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtGaraDialogBox.h"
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

    // The native root window's page commands, with the console as the module's.
    static KtConsole* root = ConstructObject<KtConsole>();
    KModule().Console = console;
    for (const TCHAR* word : {u"Write ", u"Link "}) {
        const FString command = FString(word) + text;
        const INT done = root->ExecuteHtmlCommand(*command, viewer);
        if (done < 0 || done > 1) __builtin_trap();
    }
    KModule().Console = nullptr;

    // The typed amount: refused (a limit message) or within 32 bits.
    UBOOL ok = 1;
    const SQWORD typed = KtGaraDialogBox::ReadTypedNumber(*text, ok);
    const INT refusal = ok ? KtGaraDialogBox::LimitMessageFor(typed, 0, 0) : KtGaraDialogBox::MSG_LimitLarge;
    if (!refusal && typed > 0x7FFFFFFF) __builtin_trap();

    // The bad-word filter keeps within the name buffer, terminated.
    TCHAR name[KConsoleWnd::NAME_BUFFER + 1];
    name[KConsoleWnd::NAME_BUFFER] = 0x5A5A;
    appStrncpy(name, *text, KConsoleWnd::NAME_BUFFER);
    KConsoleWnd::FilterBadWords(name, KConsoleWnd::NAME_BUFFER);
    if (name[KConsoleWnd::NAME_BUFFER] != 0x5A5A || appStrlen(name) >= KConsoleWnd::NAME_BUFFER) __builtin_trap();
    return 0;
}
