// The values of a packet that are written under their keys in the order they are popped: one
// row per value, with its key and how it is read. A packet's fixed part is a table of rows and
// one call; a list's entry is the same table with keys formed with the entry's index ("%d").
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KtParam;
struct FClanRecord;
class QxParamStack;

struct FPacketField {
    enum EKind : INT {
        Int,      // an INT, written as it is
        Text,     // a text, written as it is (left out when empty)
        Outside,  // a text another player typed: through KtParam::AddOutsideText
        Skip,     // popped and not written
    };
    const TCHAR* Key;
    EKind Kind;
};

class KWINDOW_API KPacketFields {
public:
    // The next text of the stack as an engine string; empty for a null text or past the end.
    static FString PopText(QxParamStack& stack);
    // Pops one value per row and writes it under the row's key.
    static void Pop(QxParamStack& stack, const FPacketField* fields, INT count, KtParam& param);
    template <INT N> static void Pop(QxParamStack& stack, const FPacketField (&fields)[N], KtParam& param) {
        Pop(stack, fields, N, param);
    }
    // One UI event whose parameter text is the rows' values, popped in order.
    static void Raise(INT eventID, QxParamStack& stack, const FPacketField* fields, INT count);
    template <INT N> static void Raise(INT eventID, QxParamStack& stack, const FPacketField (&fields)[N]) {
        Raise(eventID, stack, fields, N);
    }
    // The same for entry index of a list: each key is a format with one "%d".
    static void PopEntry(QxParamStack& stack, const FPacketField* fields, INT count, INT index, KtParam& param);
    // The keys of an engine clan record from "CrestID" to "InWar", which the clan window's update
    // and the GM's view of a clan share.
    static void AddClanRecord(const FClanRecord& clan, KtParam& param);
    // A whole list: the count (already read) bounded by the limit and by the stack (KPacketList),
    // written under countKey (when not null), then each entry. Answers the bounded count.
    static INT PopList(QxParamStack& stack, INT count, const TCHAR* countKey, const FPacketField* fields, INT fieldCount,
                       INT limit, const TCHAR* operation, KtParam& param);
    template <INT N>
    static INT PopList(QxParamStack& stack, INT count, const TCHAR* countKey, const FPacketField (&fields)[N], INT limit,
                       const TCHAR* operation, KtParam& param) {
        return PopList(stack, count, countKey, fields, N, limit, operation, param);
    }
};
