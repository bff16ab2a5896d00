// The quick-slot packets that take their values from the parameter stack (the registration of a
// slot, the automatic-shot switch), the deletion of a slot by index and the count of a list
// delivered whole: values from the input, as 32-bit words. No slot outside the 120 is touched,
// a registration reads no more values than its kind takes, and the list count never lets a loop
// read past the stack.
#include "FuzzConsole.h"
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KPacketList.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "QxParamStack.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static KConsoleWnd* console = [] {
        KConsoleWnd* c = FuzzMakeConsoleWithManagers();
        // An item of the player and one of the pet, so that item registrations can find theirs.
        ItemPacketData item;
        item.ItemType = 0;
        item.ServerId = 7;
        item.ClassId = 1;
        item.Count = 3;
        c->GetInventoryManager()->AddItem(item);
        item.ServerId = 8;
        c->GetDataManager()->PetInventoryAddItem(item);
        return c;
    }();
    KModule().Console = console;
    std::vector<INT> words(size / 4);
    if (!words.empty()) std::memcpy(words.data(), data, words.size() * 4);

    // The registration with every value of the input: it reads at most what its kind takes.
    QxParamStack stack;
    for (INT w : words) stack.PushBack(w);
    console->AddShortCutItem(stack);
    if (stack.GetUnderflowCount() != 0 && words.size() >= 9) __builtin_trap();

    // Registrations of the small kinds on slots from the input, then the other quick-slot
    // packets with the same words.
    KtShortcutItemManager* slots = console->GetShortcutItemManager();
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        QxParamStack one;
        for (INT v : {(INT)(words[i] & 7), words[i + 1], 7, 1, 0, 0, 0, 0, 0}) one.PushBack(v);
        console->AddShortCutItem(one);
        console->ReceiveShortCutDelete(words[i + 1]);
        console->UpdateShortCutMacro(words[i], words[i + 1]);
        QxParamStack shot;
        shot.PushBack(words[i]);
        shot.PushBack(words[i + 1]);
        console->OnExAutoSoulShot(shot);
        slots->SetShortcutPage(words[i + 1]);
        if ((DWORD)slots->GetShortcutPage() >= (DWORD)KtShortcutItemManager::PageCount) __builtin_trap();
    }
    for (INT slot = 0; slot < KtShortcutItemManager::SlotCount; ++slot) {
        const KtShortCutItem* item = slots->GetShortcutItem(slot);
        if (!item || (item->IsUsed() && item->Reserved != slot)) __builtin_trap();
    }
    console->UpdateShortCutItem(FShortcutRecord{0, 1, 7, 0});
    console->UpdatePetShortCutItem(FShortcutRecord{0, 1, 8, 0});

    // A list count: the first word is the count, the second the values per entry (1-8), the
    // third the limit; the entries the count allows are always on the stack.
    if (words.size() >= 3) {
        QxParamStack list;
        list.PushBack(words[0]);
        for (size_t i = 3; i < words.size(); ++i) list.PushBack(words[i]);
        const INT perEntry = (INT)(words[1] & 7) + 1;
        const INT limit = words[2] < 0 ? 0 : words[2];
        const INT count = KPacketList::ReadCount(list, perEntry, limit, u"Fuzz");
        if (count < 0 || count > limit) __builtin_trap();
        for (INT i = 0; i < count * perEntry; ++i) list.TopInt();
        if (list.GetUnderflowCount() != 0) __builtin_trap();
    }
    // The next input starts from empty slots and no cool-time icons (one is made per class id).
    slots->Clear();
    console->GetDataManager()->CoolTimeClear(0);
    return 0;
}
