/*
 * Turns the values of a packet into the parameter text of a UI event, driven by tables of rows.
 * Pop, PopEntry and PopList all end in PopOne, which takes one value off the stack per row and
 * adds it to the KtParam; Raise wraps Pop and sends the result as an event. Since each value is
 * found only by its position, the rows have to follow the packet's order exactly.
 */
#include "KPacketFields.h"

#include "FClanRecord.h"
#include "KPacketList.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

FString KPacketFields::PopText(QxParamStack& stack) { return FString(stack.TopString()); }

namespace {
void PopOne(QxParamStack& stack, const FPacketField& field, const FString& key, KtParam& param) {
    switch (field.Kind) {
    case FPacketField::Int: param.AddParam(key, stack.TopInt()); break;
    case FPacketField::Text: param.AddParam(key, KPacketFields::PopText(stack)); break;
    case FPacketField::Outside: param.AddOutsideText(key, KPacketFields::PopText(stack)); break;
    // The value is still popped although nothing is written; without that, each later row would
    // read the value before its own.
    case FPacketField::Skip: stack.Top(); break;
    }
}
}  // namespace

void KPacketFields::Pop(QxParamStack& stack, const FPacketField* fields, INT count, KtParam& param) {
    for (INT i = 0; i < count; ++i) PopOne(stack, fields[i], FString(fields[i].Key), param);
}

void KPacketFields::PopEntry(QxParamStack& stack, const FPacketField* fields, INT count, INT index, KtParam& param) {
    // The row's key serves as the format here: "ID%d" with index 2 is written as "ID2".
    for (INT i = 0; i < count; ++i) PopOne(stack, fields[i], FString::Printf(fields[i].Key, index), param);
}

INT KPacketFields::PopList(QxParamStack& stack, INT count, const TCHAR* countKey, const FPacketField* fields,
                           INT fieldCount, INT limit, const TCHAR* operation, KtParam& param) {
    // Each row pops one value, skipped ones included, so fieldCount is also the size of an entry.
    // With 10 values left, 3 rows and a count of 5, three entries are read, and countKey gets 3 to
    // match the keys that follow.
    const INT entries = KPacketList::BoundCount(stack, count, fieldCount, limit, operation);
    if (countKey) param.AddParam(countKey, entries);
    for (INT i = 0; i < entries; ++i) PopEntry(stack, fields, fieldCount, i, param);
    return entries;
}

void KPacketFields::Raise(INT eventID, QxParamStack& stack, const FPacketField* fields, INT count) {
    KtParam param;
    Pop(stack, fields, count, param);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}

// Pops nothing, so it can be mixed with Pop calls on the same param without moving the read
// position.
void KPacketFields::AddClanRecord(const FClanRecord& clan, KtParam& param) {
    param.AddParam(u"CrestID", clan.CrestId);
    param.AddParam(u"SkillLevel", clan.SkillLevel);
    param.AddParam(u"CastleID", clan.CastleId);
    param.AddParam(u"AgitID", clan.AgitId);
    param.AddParam(u"ClanRank", clan.Rank);
    param.AddParam(u"ClanNameValue", clan.NameValue);
    param.AddParam(u"Status", clan.Status);
    param.AddParam(u"Guilty", clan.Guilty);
    param.AddParam(u"AllianceID", clan.AllianceId);
    param.AddParam(u"AllianceName", clan.AllianceName);
    param.AddParam(u"AllianceCrestID", clan.AllianceCrestId);
    param.AddParam(u"InWar", clan.InWar);
}
