// The tag table of the page dialect: 51 rows sorted by tag name (UTF-16 code units), each with
// its attribute names and its element kind. An attribute is known by its position in its tag's
// list, counted from 1; pages and layout refer to attributes by these numbers.
#pragma once

#include "KWindowApi.h"

// Element kinds of the dialect. Kinds 1 to 4 are also given to elements that are no known tag.
enum EHtmlKind : INT {
    HTMLKIND_Text = 1,
    HTMLKIND_Unknown = 2,
    HTMLKIND_Comment = 3,
    HTMLKIND_Title = 4,
    HTMLKIND_Extend = 5,
    HTMLKIND_Img = 6,
    HTMLKIND_A = 15,
    HTMLKIND_Br = 16,
    HTMLKIND_Center = 19,
    HTMLKIND_Font = 20,
    HTMLKIND_B = 21,
    HTMLKIND_Table = 41,
    HTMLKIND_Tr = 42,
    HTMLKIND_Td = 43,
    HTMLKIND_Html = 44,
    HTMLKIND_Button = 49,
    HTMLKIND_MultiEdit = 50,
    HTMLKIND_Edit = 51,
    HTMLKIND_ComboBox = 52,
    HTMLKIND_Br1 = 53,
};

class KWINDOW_API Dtdef {
public:
    enum : INT { RowCount = 51, MaxAttributes = 12 };
    struct FRow {
        const TCHAR* Name;
        const TCHAR* Attributes[MaxAttributes];  // null after the last
        INT Kind;
    };

    // Row index (0 to 50) of an upper-case tag name, or -1.
    INT FindTag(const TCHAR* name) const;
    // Attribute number (from 1) of an upper-case name in the row's list, or -1 (negative row, a
    // tag without attributes, an unknown name).
    INT FindAttribute(INT row, const TCHAR* name) const;
    // The row's element kind, 0 for an index outside the table.
    INT GetKind(INT row) const;
    static const FRow& Row(INT row);
};
