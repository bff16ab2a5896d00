#include "HostPacketRecords.h"

#include "ItemPacketData.h"

#include <functional>
#include <limits>
#include <sstream>

namespace {

// One field of the item record: its key and how a value is stored, with its range.
struct FItemField {
    const char* Key;
    long long Min, Max;
    std::function<void(ItemPacketData&, long long)> Set;
};

template <class T> FItemField Field(const char* key, T ItemPacketData::* member) {
    return {key, (long long)std::numeric_limits<T>::min(), (long long)std::numeric_limits<T>::max(),
            [member](ItemPacketData& item, long long v) { item.*member = (T)v; }};
}

const std::vector<FItemField>& ItemFields() {
    static const std::vector<FItemField> fields = {
        Field("ItemType", &ItemPacketData::ItemType),       Field("ServerID", &ItemPacketData::ServerId),
        Field("ClassID", &ItemPacketData::ClassId),         Field("Count", &ItemPacketData::Count),
        Field("Price", &ItemPacketData::Price),             Field("SlotBitType", &ItemPacketData::SlotBitType),
        Field("Blessed", &ItemPacketData::Blessed),         Field("Equipped", &ItemPacketData::Equipped),
        Field("Enchanted", &ItemPacketData::Enchanted),     Field("Damaged", &ItemPacketData::Damaged),
        Field("DefaultPrice", &ItemPacketData::DefaultPrice), Field("Reserved", &ItemPacketData::Reserved),
        Field("RefineryOp1", &ItemPacketData::RefineryOp1), Field("RefineryOp2", &ItemPacketData::RefineryOp2),
        Field("CurrentDurability", &ItemPacketData::CurrentDurability),
    };
    return fields;
}

bool ParseWhole(const std::string& text, long long& out) {
    if (text.empty() || text.size() > 12) return false;
    size_t used = 0;
    try {
        out = std::stoll(text, &used, 0);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

}  // namespace

bool HostReadPacketRecord(const std::string& structName, const std::string& text, ItemPacketData& out,
                          std::string& error) {
    if (structName != "ItemPacketData") {
        error = "an item record is written struct ItemPacketData \"Key=value ...\", not struct " + structName;
        return false;
    }
    ItemPacketData item;
    std::istringstream words(text);
    std::string pair;
    while (words >> pair) {
        const size_t eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        const FItemField* field = nullptr;
        for (const FItemField& f : ItemFields())
            if (key == f.Key) field = &f;
        if (eq == std::string::npos || !field) {
            error = "ItemPacketData has no field \"" + key + "\"";
            return false;
        }
        long long value = 0;
        if (!ParseWhole(pair.substr(eq + 1), value) || value < field->Min || value > field->Max) {
            error = "ItemPacketData field " + key + " takes a whole number from " + std::to_string(field->Min) +
                    " to " + std::to_string(field->Max);
            return false;
        }
        field->Set(item, value);
    }
    out = item;
    return true;
}
