// Writes a server macro record (FMacroRecord, 1020 bytes) byte by byte, as the server lays it
// out, for tests:
//   FMacroBytes(7, u"Hunt").Count(1).Step(0, 1, KtMacroItem::KIND_Wait, 3).Record
#pragma once

#include "ConsoleSlotRecords.h"

// Writes a macro record byte by byte, as the server lays it out.
class FMacroBytes {
public:
    FMacroBytes(INT id, const TCHAR* name) {
        Int(0, id);
        Text(4, name, 13);
        Text(96, u"Go", 5);
        Record.Bytes[106] = 2;
    }
    FMacroBytes& Description(const TCHAR* text) {
        Text(30, text, 33);
        return *this;
    }
    FMacroBytes& Count(INT count) {
        Record.Bytes[107] = (BYTE)(SBYTE)count;
        return *this;
    }
    // Record step `index` (0-11) with its number, kind, value, extra value and text.
    FMacroBytes& Step(INT index, INT number, INT kind, INT value, INT extra = 0, const TCHAR* text = u"") {
        const INT at = 108 + index * 76;
        Record.Bytes[at] = (BYTE)(SBYTE)number;
        Record.Bytes[at + 1] = (BYTE)kind;
        Int(at + 4, value);
        Record.Bytes[at + 8] = (BYTE)(SBYTE)extra;
        Text(at + 10, text, 33);
        return *this;
    }
    FMacroRecord Record;

private:
    void Int(INT at, INT v) {
        for (INT i = 0; i < 4; ++i) Record.Bytes[at + i] = (BYTE)((DWORD)v >> (8 * i));
    }
    void Text(INT at, const TCHAR* text, INT characters) {
        for (INT i = 0; text[i] && i < characters; ++i) {
            Record.Bytes[at + 2 * i] = (BYTE)(text[i] & 0xFF);
            Record.Bytes[at + 2 * i + 1] = (BYTE)(text[i] >> 8);
        }
    }
};
