/*
 * Turns a text of Key=value pairs into an engine record. One table per record type ties each key
 * to a setter and to the range of the member it fills, and a shared template walks the words,
 * looks up the key and stores through the setter. The public overloads differ only in the table
 * and the names they hand to that template. Pairs go into a local record that is copied out after
 * the last one was accepted, so a failed read leaves the caller's record as it was.
 */
#include "HostPacketRecords.h"

#include "ConsoleSlotRecords.h"
#include "ItemPacketData.h"
#include "User.h"

#include <functional>
#include <limits>
#include <sstream>

namespace {

// One field of a record: its key and how a value is stored, with its range; a text field takes
// the value as it is written (no blank in it).
template <class R> struct FRecordField {
    // Keys are compared exactly, case included.
    const char* Key;
    // Checked before Set is called, so Set can cast without losing digits. A text field leaves
    // both at 0 and they are not looked at.
    long long Min, Max;
    std::function<void(R&, long long)> Set;
    // When this is set, ReadRecord stores the text and skips the number path, which is why such a
    // field can have an empty Set.
    std::function<void(R&, const std::string&)> SetText = nullptr;
};

// The range comes from the member's type T, so a table line needs no limits of its own: an
// unsigned 8-bit member takes 0 to 255, and 256 is refused instead of being cut to 0 by the cast.
template <class R, class T> FRecordField<R> Field(const char* key, T R::* member) {
    return {key, (long long)std::numeric_limits<T>::min(), (long long)std::numeric_limits<T>::max(),
            [member](R& record, long long v) { record.*member = (T)v; }};
}

template <class R> FRecordField<R> TextField(const char* key, FString R::* member) {
    return {key, 0, 0, nullptr, [member](R& record, const std::string& v) { record.*member = FString::FromUtf8(v.c_str()); }};
}

// Built on the first call and shared by later ones. A key may be spelled differently from its
// member, as ServerID and ServerId are; scenarios depend on the key's spelling.
const std::vector<FRecordField<ItemPacketData>>& ItemFields() {
    static const std::vector<FRecordField<ItemPacketData>> fields = {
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

const std::vector<FRecordField<FHennaRecord>>& HennaFields() {
    using H = FHennaRecord;
    static const std::vector<FRecordField<H>> fields = {
        Field("HennaID", &H::HennaID),     Field("ClassID", &H::ClassID),     Field("NumberOfItem", &H::NumberOfItem),
        Field("Fee", &H::Fee),             Field("CanUse", &H::CanUse),       Field("INTnow", &H::INTnow),
        Field("INTchange", &H::INTchange), Field("STRnow", &H::STRnow),       Field("STRchange", &H::STRchange),
        Field("CONnow", &H::CONnow),       Field("CONchange", &H::CONchange), Field("MENnow", &H::MENnow),
        Field("MENchange", &H::MENchange), Field("DEXnow", &H::DEXnow),       Field("DEXchange", &H::DEXchange),
        Field("WITnow", &H::WITnow),       Field("WITchange", &H::WITchange),
    };
    return fields;
}

// The fields of a character record of the lobby's list.
const std::vector<FRecordField<User>>& UserFields() {
    // Some keys name another member than their text suggests: ClassID fills ClassStep and
    // PawnClass fills PawnClassName.
    static const std::vector<FRecordField<User>> fields = {
        TextField("Name", &User::Name),                 TextField("PawnClass", &User::PawnClassName),
        Field("ObjectID", &User::ObjectId),             Field("Level", &User::Level),
        Field("Exp", &User::Exp),                       Field("HP", &User::HP),
        Field("MaxHP", &User::MaxHP),                   Field("MP", &User::MP),
        Field("MaxMP", &User::MaxMP),                   Field("CriminalRate", &User::CriminalRate),
        Field("Blocked", &User::Blocked),               Field("DeleteSeconds", &User::DeleteSeconds),
        Field("Value218", &User::Value218),             Field("ClassID", &User::ClassStep),
        Field("LastUsed", &User::LastUsed),             Field("MeshType", &User::MeshType),
    };
    return fields;
}

bool ParseWhole(const std::string& text, long long& out) {
    // The longest plain decimal, -9223372036854775808, has 20 characters, so the limit cuts off no
    // value unless it is padded with zeros.
    if (text.empty() || text.size() > 20) return false;
    size_t used = 0;
    try {
        // Base 0 lets the prefix choose the base: "10" is 10, "0x10" is 16 and "010" is 8. A text
        // without digits or beyond long long makes stoll throw, which becomes a plain false.
        out = std::stoll(text, &used, 0);
    } catch (...) {
        return false;
    }
    // stoll stops at the first character it cannot use; for "12ab" it used 2 of 4, so the text is
    // refused.
    return used == text.size();
}

// Fills a record of the named structure from the text's pairs.
template <class R>
bool ReadRecord(const char* what, const char* name, const std::vector<FRecordField<R>>& fields,
                const std::string& structName, const std::string& text, R& out, std::string& error) {
    if (structName != name) {
        error = std::string(what) + " is written struct " + name + " \"Key=value ...\", not struct " + structName;
        return false;
    }
    // Filling starts from a new R and not from out, so values that out held before do not survive
    // a successful read.
    R record;
    std::istringstream words(text);
    std::string pair;
    // Words split at white space, so no value can hold a blank. A text without words succeeds and
    // yields the untouched new record; a key given twice keeps its last value.
    while (words >> pair) {
        // Only the first "=" separates, so "Name=a=b" stores "a=b". Without one, substr takes the
        // whole word as the key, and the error below can quote it.
        const size_t eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        const FRecordField<R>* field = nullptr;
        for (const FRecordField<R>& f : fields)
            if (key == f.Key) field = &f;
        if (eq == std::string::npos || !field) {
            error = std::string(name) + " has no field \"" + key + "\"";
            return false;
        }
        if (field->SetText) {
            field->SetText(record, pair.substr(eq + 1));
            continue;
        }
        long long value = 0;
        // The parse must come first because it fills value for the range tests. "Count=" fails
        // here on its empty text, while an empty text field has already been stored above.
        if (!ParseWhole(pair.substr(eq + 1), value) || value < field->Min || value > field->Max) {
            error = std::string(name) + " field " + key + " takes a whole number from " + std::to_string(field->Min) +
                    " to " + std::to_string(field->Max);
            return false;
        }
        field->Set(record, value);
    }
    out = record;
    return true;
}

}  // namespace

// The type of out picks the overload, and with it the one structure name that is accepted.
bool HostReadPacketRecord(const std::string& structName, const std::string& text, ItemPacketData& out,
                          std::string& error) {
    return ReadRecord("an item record", "ItemPacketData", ItemFields(), structName, text, out, error);
}

bool HostReadPacketRecord(const std::string& structName, const std::string& text, FHennaRecord& out,
                          std::string& error) {
    return ReadRecord("a henna record", "FHennaRecord", HennaFields(), structName, text, out, error);
}

bool HostReadPacketRecord(const std::string& structName, const std::string& text, User& out, std::string& error) {
    return ReadRecord("a character record", "User", UserFields(), structName, text, out, error);
}
