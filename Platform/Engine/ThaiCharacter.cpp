/*
 * Sorts characters into the slots of a display cell by their code, and answers a cell's length and
 * width from the slots that are filled. MakeArray builds the cells, starting a new one where a
 * character cannot join the current base; GetLength and GetWidth then read them without the source
 * text.
 */
#include "ThaiCharacter.h"

#include "FQxTextMetrics.h"
#include "UCanvas.h"
#include "UQxFont.h"

namespace {

// The numbers are indexes into ThaiCharacter::u, so they must stay in step with the layout of that
// array.
enum EThaiSlot { SLOT_AfterBase = 0, SLOT_Base = 1, SLOT_Upper = 2, SLOT_Lower = 3, SLOT_Tone = 4,
                 SLOT_NoBase = 5, SLOT_Mark = 6, SLOT_Alone = 7 };

// Where a character goes in a cell that has a base; SLOT_Base for a base, SLOT_Alone for a
// character that never combines.
EThaiSlot SlotOf(TCHAR c)
{
    if (c >= 0x0E01 && c <= 0x0E2F) return SLOT_Base;
    if (c == 0x0E33) return SLOT_AfterBase;
    if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47 || c == 0x0E4D) return SLOT_Upper;
    if (c >= 0x0E38 && c <= 0x0E3A) return SLOT_Lower;
    if (c >= 0x0E48 && c <= 0x0E4B) return SLOT_Tone;
    if (c == 0x0E4C) return SLOT_Mark;
    // This also takes Thai vowels with a column of their own, such as 0x0E30, 0x0E32 and 0x0E40 to
    // 0x0E44, so they end the cell before them.
    return SLOT_Alone;
}

} // namespace

INT ThaiCharacter::GetLength() const
{
    if (u[SLOT_Base] == 0) return 1;
    INT n = 1;
    for (INT slot : {SLOT_Upper, SLOT_Lower, SLOT_AfterBase, SLOT_Tone, SLOT_Mark})
        if (u[slot] != 0) ++n;
    return n;
}

INT ThaiCharacter::GetWidth(UCanvas* canvas, INT fontSlot) const
{
    UQxFont* font = canvas ? canvas->GetFont(fontSlot) : nullptr;
    if (!font) return 0;
    auto width = [font](TCHAR c) { return c ? FQxTextMetrics::CharWidth(font, c) : 0; };
    if (u[SLOT_Alone]) return width(u[SLOT_Alone]);
    if (u[SLOT_Base]) {
        // SARA AM is measured as SARA AA.
        const TCHAR after = u[SLOT_AfterBase] == 0x0E33 ? (TCHAR)0x0E32 : u[SLOT_AfterBase];
        // Upper and lower vowels, tones and marks are left out because they are drawn over or
        // under the base and do not widen the cell.
        return width(u[SLOT_Base]) + width(after);
    }
    if (u[SLOT_AfterBase]) return width(u[SLOT_AfterBase]);
    return width(u[SLOT_NoBase]);
}

void ThaiCharacter::MakeArray(const TCHAR* text, TArray<ThaiCharacter>& cells, TCHAR* buffer)
{
    cells.Empty();
    INT out = 0;
    if (!text) {
        if (buffer) buffer[0] = 0;
        return;
    }
    for (INT i = 0; text[i];) {
        ThaiCharacter cell;
        cell.SourceIndex = (DWORD)i;
        const TCHAR c = text[i];
        const EThaiSlot slot = SlotOf(c);
        if (slot == SLOT_Base) {
            cell.u[SLOT_Base] = c;
            ++i;
            // Combining characters join the base while their place is free; SARA AM ends the cell.
            while (text[i]) {
                const EThaiSlot next = SlotOf(text[i]);
                // A taken place starts a new cell: 0x0E01 0x0E48 0x0E48 gives the base with one
                // tone, then the second tone alone in SLOT_NoBase.
                if (next == SLOT_Base || next == SLOT_Alone || cell.u[next] != 0) break;
                cell.u[next] = text[i++];
                if (next == SLOT_AfterBase) break;
            }
        } else {
            cell.u[slot == SLOT_Alone ? SLOT_Alone : SLOT_NoBase] = c;
            ++i;
        }
        if (buffer)
            for (INT k = (INT)cell.SourceIndex; k < i; ++k) buffer[out++] = text[k];
        cells.AddItem(cell);
    }
    if (buffer) buffer[out] = 0;
}
