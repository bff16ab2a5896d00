// One Thai display cell: a base character with the vowels and marks drawn with it.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class UCanvas;

// Units by position (0-based): 1 the base consonant; 0 SARA AM drawn after the base; 2 an upper
// vowel; 3 a lower vowel; 4 a tone mark; 6 the other marks (THANTHAKHAT); 5 a combining character
// met without a base; 7 any other character, shown on its own. An empty unit is 0.
struct ENGINE_API ThaiCharacter {
    TCHAR u[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Index in the source text of the cell's first character.
    DWORD SourceIndex = 0;

    // Number of source characters the cell stands for: 1 without a base, else 1 plus one for each
    // of the units 2, 3, 0, 4 and 6 that is set.
    INT GetLength() const;
    // Drawn width of the cell in the canvas font of the slot; 0 without canvas or font.
    INT GetWidth(UCanvas* canvas, INT fontSlot) const;

    // Splits text into cells (appended to cells after emptying it). When buffer is not null it
    // receives the characters of the cells in cell order, terminated; it must hold the text's
    // length plus one units.
    static void MakeArray(const TCHAR* text, TArray<ThaiCharacter>& cells, TCHAR* buffer);
};
static_assert(sizeof(ThaiCharacter) == 20, "a Thai cell is twenty bytes");
