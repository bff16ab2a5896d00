// Feeds arbitrary bytes as the developer ini file ("System\Qx.ini") to the pawn viewer's two
// readers of its section: the saved equipment (nine slot keys into a character record) and the
// shortcut bar's commands and names. Nothing may be stored beyond the record's nine slots, and
// no command or name may outgrow its field.
#include "FuzzSupport.h"

#include "FConfigCache.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnView_ShortCutWnd.h"
#include "User.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const std::string& dir = FuzzGameDir();
    FuzzWriteFile(dir + "/System/Qx.ini", data, size);
    // The cache reads the file afresh at its next look-up.
    GConfig->Reset();

    // Equipment: only the nine saved slots may change.
    User record;
    const INT marker = 0x5EED;
    for (INT slot = 0; slot < User::EquipSlotCount; ++slot) record.Equipment[slot] = marker;
    KtPawnViewerWnd::ReadEquipment(record);
    INT count = 0;
    const KtPawnViewerWnd::FSlotKey* keys = KtPawnViewerWnd::SlotKeys(count);
    for (INT slot = 0; slot < User::EquipSlotCount; ++slot) {
        bool saved = false;
        for (INT i = 0; i < count; ++i) saved |= keys[i].Slot == slot;
        if (!saved && record.Equipment[slot] != marker) __builtin_trap();
    }

    // Shortcuts: the bar reads its ten commands and names into fixed fields. One bar serves
    // every input; it is never created as a window, only read into.
    static KtPawnView_ShortCutWnd* bar = [] {
        KtPawnView_ShortCutWnd* made = ConstructObject<KtPawnView_ShortCutWnd>();
        made->AddToRoot();
        return made;
    }();
    bar->ReadShortcuts();
    for (INT i = 0; i < KtPawnView_ShortCutWnd::ButtonCount; ++i) {
        if (appStrlen(bar->GetCommand(i)) >= KtPawnView_ShortCutWnd::CommandLength) __builtin_trap();
        if (appStrlen(bar->GetName(i)) >= KtPawnView_ShortCutWnd::NameLength) __builtin_trap();
    }
    // The file the cache read goes with the input, so that an input that keeps nothing is not
    // taken for a leak.
    GConfig->Reset();
    return 0;
}
