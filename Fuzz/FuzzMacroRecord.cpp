// The server's 1020-byte macro record and the macro list packets that carry it: the record taken
// apart into a macro never holds more than its twelve steps nor a text longer than its field,
// every step starts without reading past the macro, and a sequence of list packets (counts,
// second values and change types from the input) stores at most one macro per packet and never
// more than one list can hold.
#include "ConsoleSlotRecords.h"
#include "FQxGameData.h"
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtMacro.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

bool Within(const TCHAR* text, INT capacity) { return !text || appStrlen(text) < capacity; }

void CheckMacro(const KtMacro& macro) {
    if (macro.GetStepCount() < 0 || macro.GetStepCount() > KtMacro::StepCount) __builtin_trap();
    if (!Within(macro.GetMacroName(), KtMacro::NameSize) || !Within(macro.GetMacroDescription(), KtMacro::DescriptionSize) ||
        !Within(macro.GetIconName(), KtMacro::IconNameSize))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static FQxGameData gameData;
    GQxGameData = &gameData;
    if (gameData.Commands.Num() == 0) {
        // The quick-slot commands that a macro line may name, so that their slot checks run.
        for (INT number : {12, 13, 14, 28, 29}) {
            FQxCommandData command;
            command.Number = number;
            command.Command = FString::Printf(u"/c%d", number);
            gameData.Commands.AddItem(command);
        }
    }
    static KConsoleWnd* console = [] {
        KConsoleWnd* c = ConstructObject<KConsoleWnd>();
        c->AddToRoot();
        c->CreateManagers();
        return c;
    }();
    KModule().Console = console;

    FMacroRecord record;
    std::memcpy(record.Bytes, data, std::min(size, (size_t)FMacroRecord::Size));
    KtMacro macro;
    macro.SetMacro(record);
    CheckMacro(macro);
    for (INT i = 0; i < KtMacro::StepCount; ++i) {
        const KtMacroItem* step = macro.GetStep(i);
        if (!step || step->Command.Len() >= KtMacroItem::CommandSize) __builtin_trap();
    }
    // Each step once, then a few frames of the run.
    for (INT i = -1; i <= KtMacro::StepCount; ++i) macro.ExecuteMacro(i);
    macro.SetUsed(1);
    for (INT i = 0; i < 30 && macro.IsUsed(); ++i) macro.Tick(0.5f);
    if (macro.GetCurrentStep() < 0 || macro.GetCurrentStep() > KtMacro::StepCount) __builtin_trap();

    // The bytes after the record: packets of three bytes (count, second value, change type),
    // each carrying the record with its first byte as the macro id.
    KtDataManager* store = console->GetDataManager();
    for (size_t at = FMacroRecord::Size; at + 3 <= size; at += 3) {
        const SBYTE count = (SBYTE)data[at], second = (SBYTE)data[at + 1], change = (SBYTE)data[at + 2];
        record.Bytes[0] = (BYTE)at;
        const INT before = store->MacroGetCount();
        console->ReceiveMacroList(count, second, record, change, (INT)at);
        const INT after = store->MacroGetCount();
        // A packet adds at most its own macro (a new list empties the store first), and a list's
        // count is a signed byte, so the store never holds more than 127 macros.
        if (after > before + 1 || after > 127) __builtin_trap();
        for (INT i = 0; i < after; ++i) CheckMacro(*store->MacroGetNth(i));
    }
    // The store's notices to the first running macro, on each of its steps.
    if (store->MacroGetCount() > 0) {
        KtMacro* running = store->MacroGetNth(0);
        running->SetUsed(1);
        for (INT i = 0; i < 30 && running->IsUsed(); ++i) {
            store->MacroSetUpHitTime(0, 1500);
            store->MacroNotifyToPickUp();
            store->MacroSetUpTarget();
            running->Tick(0.5f);
        }
        store->MacroSetUsedAll(0);
    }
    // A packet of count 0 ends a list still open, or starts an empty one; the next input begins
    // with no list open and no macro stored.
    console->ReceiveMacroList(0, 0, record, 0, 0);
    store->MacroClear();
    return 0;
}
