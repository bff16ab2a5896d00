// Where the page's text macros find their names: system strings, castle texts, NPC and item
// names of the game data. The window side answers from the console; the tokenizer alone knows
// no names.
#pragma once

#include "KWindowApi.h"

class KWINDOW_API HtmlNameSource {
public:
    // Which name a macro asks for, by its prefix ("&$", "&%", "&^", "&*", "&@", "&#").
    enum EName : INT {
        NAME_SystemString,
        NAME_CastleName,
        NAME_CastleText2,
        NAME_CastleText3,
        NAME_NpcName,
        NAME_ItemName,
    };
    virtual ~HtmlNameSource() = default;
    // The name of that number, or false when there is none.
    virtual bool FindName(EName which, INT number, FString& out) = 0;
};
