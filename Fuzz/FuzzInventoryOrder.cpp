// Feeds arbitrary bytes to the inventory order file's reader, arbitrary character names to the
// order file's name, and arbitrary parameter texts to the multisell needed-item record reader.
#include "KWndUtil.h"
#include "KtInventoryOrderFile.h"
#include "KtVIPShopNeededItemWnd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes as an order file: one id per whole 4 bytes, the rest ignored.
    TArray<INT> ids;
    KtInventoryOrderFile::Decode(data, (INT)size, ids);
    if ((size_t)ids.Num() != size / 4) __builtin_trap();

    // The bytes as UTF-16 text: a character name and a needed-item parameter text.
    std::vector<TCHAR> units(size / 2 + 1, 0);
    if (size >= 2) std::memcpy(units.data(), data, (size / 2) * 2);
    const FString text(units.data(), (INT)(size / 2));

    const FString file = KWndUtil::MakeInventoryOrderFileName(text, (INT)(size % 7));
    const FString folder = FString(KtInventoryOrderFile::Folder()) + u"\\";
    if (!file.StartsWith(*folder)) __builtin_trap();
    for (INT i = folder.Len(); i < file.Len(); ++i) {
        const TCHAR c = file[i];
        if (c == u'\\' || c == u'/' || c == u':' || c < 0x20) __builtin_trap();
    }
    if (file.Mid(folder.Len()).InStr(u"..") != INDEX_NONE) __builtin_trap();

    FString icon;
    const MultiSellNeededItemRecord record = KtVIPShopNeededItemWnd::ParseRecord(text, icon);
    if (FString(record.Name).Len() >= MultiSellNeededItemRecord::NameSize) __builtin_trap();
    return 0;
}
