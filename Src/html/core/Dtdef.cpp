/*
 * Answers lookups in one constant table of the dialect's tags, so Dtdef objects hold no data of
 * their own. FindTag turns a tag name into a row index, which is then passed to FindAttribute or
 * GetKind. Both accept the -1 of an unknown tag and answer -1 and 0 for it.
 */
#include "Dtdef.h"

namespace {

// Spellings are the dialect's own ("DEFFON", "CHECKED,", "TYP", "VALU", "ALIGN,", "READONL"):
// a page must spell them the same way to be understood.
const Dtdef::FRow Rows[Dtdef::RowCount] = {
    {u"A", {u"ACTION", u"CMD", u"HREF", u"LINK", u"MSG"}, 15},
    {u"ADDRESS", {}, 37},
    {u"B", {}, 21},
    {u"BAR", {u"ALIGN", u"DISABLED", u"HEIGHT", u"MAX", u"MIN", u"NAME", u"TOOLTIP", u"VALUE", u"WIDTH"}, 12},
    {u"BODY", {u"DEFFIXEDFONT", u"DEFFON"}, 45},
    {u"BR", {}, 16},
    {u"BR1", {}, 53},
    {u"BUTTON", {u"ACTION", u"BACK", u"FORE", u"HEIGHT", u"VALUE", u"WIDTH"}, 49},
    {u"CENTER", {}, 19},
    {u"COMBOBOX", {u"LIST", u"SEL", u"VAR", u"WIDTH"}, 52},
    {u"COMMENT", {}, 3},
    {u"EDIT", {u"ACTION", u"HEIGHT", u"LENGTH", u"TYPE", u"VAR", u"WIDTH"}, 51},
    {u"EXTEND", {}, 5},
    {u"FONT", {u"COLOR", u"FACE", u"SIZE", u"FG", u"B"}, 20},
    {u"H1", {}, 29},
    {u"H2", {}, 30},
    {u"H3", {}, 31},
    {u"H4", {}, 32},
    {u"H5", {}, 33},
    {u"H6", {}, 34},
    {u"H7", {}, 35},
    {u"HEAD", {}, 46},
    {u"HTML", {u"HEIGHT", u"IMGSRC", u"NOSCROLLBAR", u"QUERYDELAY", u"TEXTANI", u"WIDTH", u"X", u"Y"}, 44},
    {u"I", {}, 22},
    {u"IMG", {u"HEIGHT", u"SRC", u"TOOLTIP", u"WIDTH"}, 6},
    {u"INPUT",
     {u"CHECKED,", u"DISABLED", u"HEIGHT", u"MAX", u"MAXLENGTH", u"MIN", u"NAME", u"SIZE", u"TOOLTIP", u"TYPE",
      u"VALUE", u"WIDTH"},
     7},
    {u"LEFT", {}, 17},
    {u"LI", {}, 40},
    {u"MULTIEDIT", {u"HEIGHT", u"VAR", u"WIDTH"}, 50},
    {u"OL", {u"TYP"}, 39},
    {u"OPTION", {u"SELECTED", u"TOOLTIP", u"VALUE"}, 9},
    {u"P", {u"ALIGN"}, 28},
    {u"PRE", {}, 36},
    {u"RIGHT", {}, 18},
    {u"SELECT", {u"DISABLED", u"HEIGHT", u"MULTIPLE", u"NAME", u"SIZE", u"TOOLTIP", u"WIDTH"}, 8},
    {u"SPIN", {u"NAME", u"MAX", u"MIN", u"READONLY", u"SIZE", u"TOOLTIP", u"VALU"}, 11},
    {u"STRIKE", {}, 25},
    {u"SUB", {}, 26},
    {u"SUP", {}, 27},
    {u"TABLE",
     {u"ALIGN,", u"BACKGROUND", u"BGCOLOR", u"BORDER", u"BORDERCOLOR", u"BORDERCOLORDARK", u"BORDERCOLORLIGHT",
      u"CELLPADDING", u"CELLSPACING", u"HEIGHT", u"WIDTH"},
     41},
    {u"TD", {u"ALIGN", u"BACKGROUND", u"BGCOLOR", u"BORDER", u"FIXWIDTH", u"HEIGHT", u"VALIGN", u"WIDTH"}, 43},
    {u"TEXTAREA", {u"ALIGN", u"DISABLED", u"NAME", u"ROWS", u"TOOLTIP"}, 10},
    {u"TEXTCODE", {}, 1},
    {u"TITLE", {}, 4},
    {u"TR", {}, 42},
    {u"TT", {}, 24},
    {u"U", {}, 23},
    {u"UL", {u"TYPE"}, 38},
    {u"UNKNOWN", {}, 2},
    {u"VAR", {}, 14},
    {u"VOLUMN", {u"DISABLED", u"NAME", u"MIN", u"MAX", u"READONL", u"SIZE", u"TOOLTIP", u"VALUE"}, 13},
};

}  // namespace

// This lookup does not check its index, so the caller must keep it within 0 to 50 and test a
// result of FindTag for -1 first.
const Dtdef::FRow& Dtdef::Row(INT row) { return Rows[row]; }

// A binary search, so the rows must stay in appStrcmp order when a tag is added. For "BR" the
// middle rows are 25 ("INPUT"), 12 ("EXTEND") and 5, which matches.
INT Dtdef::FindTag(const TCHAR* name) const {
    if (!name) return -1;
    INT lo = 0, hi = RowCount - 1;
    while (lo <= hi) {
        const INT mid = (lo + hi) / 2;
        const INT order = appStrcmp(Rows[mid].Name, name);
        if (order == 0) return mid;
        if (order < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

INT Dtdef::FindAttribute(INT row, const TCHAR* name) const {
    if (row < 0 || row >= RowCount || !name) return -1;
    // The bound on i is needed besides the null test: "INPUT" fills all 12 places and has no null
    // after the last. The result is i + 1, so "WIDTH" of "TD" at index 7 gives 8. Reordering a
    // list would change the numbers.
    for (INT i = 0; i < MaxAttributes && Rows[row].Attributes[i]; ++i)
        if (appStrcmp(Rows[row].Attributes[i], name) == 0) return i + 1;
    return -1;
}

// No row has kind 0, so 0 clearly means that there is no such row.
INT Dtdef::GetKind(INT row) const { return row >= 0 && row < RowCount ? Rows[row].Kind : 0; }
