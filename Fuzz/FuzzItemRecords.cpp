// A server item record and arbitrary game-data texts through the item text writer and the item
// built from the record: the texts never forge a key of the record's numbers, and the item's
// fixed text fields are never overrun.
#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtItem.h"
#include "KtParam.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < (size_t)ItemPacketData::WireSize) return 0;
    static FQxGameData gameData;
    GQxGameData = &gameData;
    ItemPacketData packet;
    if (!packet.FromBytes(data, ItemPacketData::WireSize)) __builtin_trap();
    // The rest: a name and a description, split at the first zero unit.
    const size_t count = (size - ItemPacketData::WireSize) / 2;
    std::vector<TCHAR> units(count + 1, 0);
    if (count) std::memcpy(units.data(), data + ItemPacketData::WireSize, count * 2);
    FString name(units.data());
    const size_t after = (size_t)name.Len() + 1;
    FString description(after < count ? units.data() + after : u"");
    gameData.Items.Empty();
    gameData.ItemRecords.Empty();
    FQxItemDataBase texts;
    texts.ClassID = packet.ClassId;
    texts.Name = name;
    texts.Description = description;
    gameData.Items.Set(packet.ClassId, texts);
    GameDataItemRecord record;
    record.ClassId = packet.ClassId;
    record.Kind = (INT)(data[0] % 4);
    record.Name = name;
    record.AdditionalName = description;
    gameData.ItemRecords.Set(packet.ClassId, record);

    KtParam param;
    const BOOL written = KWndUtil::ItemInfoToKtParam(packet, param);
    if (written != (packet.ClassId >= 0)) __builtin_trap();
    if (written) {
        INT value = 0;
        if (!param.GetValue(u"serverID", value) || value != packet.ServerId) __builtin_trap();
        if (!param.GetValue(u"itemNum", value) || value != packet.Count) __builtin_trap();
        if (!param.GetValue(u"classID", value) || value != packet.ClassId) __builtin_trap();
    }
    KtItem* item = ConstructObjectWith<KtItem>(packet);
    if (appStrlen(item->Name) >= KtItem::NameSize || appStrlen(item->Description) >= KtItem::DescriptionSize)
        __builtin_trap();
    delete item;
    GQxGameData = nullptr;
    return 0;
}
