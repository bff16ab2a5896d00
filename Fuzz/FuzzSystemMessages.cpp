// Feeds arbitrary UTF-16 message formats and parameter texts to the three system-message
// substitution forms; every composed text must stay within its 1024-character buffer.
#include "FQxGameData.h"
#include "FuzzSupport.h"
#include "KSystemMessageManager.h"
#include "QxParamStack.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    // The units split at the first three zero units: the format, then up to three parameters.
    const size_t count = size / 2;
    std::vector<TCHAR> units(count + 1, 0);
    if (count) std::memcpy(units.data(), data, count * 2);
    FString parts[4];
    size_t at = 0;
    for (INT i = 0; i < 4 && at <= count; ++i) {
        parts[i] = FString(units.data() + at);
        at += (size_t)parts[i].Len() + 1;
    }
    if (!GQxGameData) return 0;
    GQxGameData->Empty();
    FQxSystemMsgData msg;
    msg.Text = parts[0];
    GQxGameData->SystemMessages.Set(1, msg);

    KSystemMessageManager* manager = KSystemMessageManager::GetInstance();
    QxParamStack stack;
    stack.PushBack(1);
    stack.PushBack(3);
    for (INT i = 1; i < 4; ++i) {
        stack.PushBack(0);
        stack.PushBack(*parts[i]);
    }
    // A guard after the buffer shows any write past it.
    TCHAR out[KSystemMessageManager::MSG_BUFFER + 1];
    out[KSystemMessageManager::MSG_BUFFER] = 0x5A5A;
    manager->SetSystemMessageParam(stack, out);
    if (out[KSystemMessageManager::MSG_BUFFER] != 0x5A5A) __builtin_trap();

    KSystemMessageManager::MakeFullSystemMsg(out, *parts[0], *parts[1], *parts[2], *parts[3]);
    if (out[KSystemMessageManager::MSG_BUFFER] != 0x5A5A) __builtin_trap();

    FString numbered;
    KSystemMessageManager::MakeFullSystemMsg(numbered, parts[0], parts[1], parts[2], parts[3]);
    if (numbered.Len() >= KSystemMessageManager::MSG_BUFFER) __builtin_trap();
    if (manager->GetParamCount() != 0) __builtin_trap();
    return 0;
}
