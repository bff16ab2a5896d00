/*
 * Turns one parsed element into a unit of the page and carries it through layout. The constructor
 * takes the open link and colour from the shared layout state, and LoadHtml reads the element's
 * attributes into size and text fields. Align then wraps text to the given width, AlignPosition
 * reports links, controls and images to the host, and Draw adds runs for text and loaded images.
 * The calls must come in that order, because each step reads fields the one before has set.
 * Neighbouring plain texts act as one run led by its first unit.
 */
#include "KtHtmlTagInfo.h"

#include "KtHtmlLayoutHost.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlTextMetrics.h"

namespace {

// Attribute numbers of the tags that make units.
enum : INT {
    IMG_Height = 1, IMG_Src = 2, IMG_Width = 4,
    BUTTON_Action = 1, BUTTON_Back = 2, BUTTON_Fore = 3, BUTTON_Height = 4, BUTTON_Value = 5, BUTTON_Width = 6,
    MULTIEDIT_Height = 1, MULTIEDIT_Var = 2, MULTIEDIT_Width = 3,
    EDIT_Action = 1, EDIT_Height = 2, EDIT_Length = 3, EDIT_Type = 4, EDIT_Var = 5, EDIT_Width = 6,
    COMBO_List = 1, COMBO_Sel = 2, COMBO_Var = 3, COMBO_Width = 4,
};
// Controls are 6 pixels taller than asked for, and so are text runs than their lines.
constexpr INT UnitSpacing = 6;

// The fallback stands in for a missing attribute; one that is present goes through LayoutNumber
// whatever its text is.
INT IntAttribute(const HtmlElement& e, INT number, INT fallback) {
    const TCHAR* value = e.GetAttribute(number);
    return value ? HtmlElement::LayoutNumber(value) : fallback;
}

FString TextAttribute(const HtmlElement& e, INT number) {
    const TCHAR* value = e.GetAttribute(number);
    return value ? FString(value) : FString();
}

// The -1 for anything else, the terminating zero included, is what ends the digit loop in
// GetMatchedColor.
INT HexDigit(TCHAR c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

KtHtmlTagInfo::KtHtmlTagInfo(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT role, INT font)
    : KtHtmlObject(parent, host, font), m_nRole(role) {
    KtHtmlLayoutState& state = KtHtmlLayoutState::Get();
    // LoadHtml overwrites m_Target and m_Value for buttons and edit controls, so the inherited
    // pair matters for link texts, which set neither there.
    if (role != ROLE_Plain) {
        if (!state.GetLinkTarget().IsEmpty()) m_Target = state.GetLinkTarget();
        if (!state.GetLinkMessage().IsEmpty()) m_Value = state.GetLinkMessage();
    }
    // The last entry is the innermost open colour. It is copied as text and turned into a number
    // when the unit is drawn.
    if (!state.Colors.empty()) {
        m_ColorText = state.Colors.back();
        m_bHasColor = 1;
    }
}

// A null or unlisted name falls back to 0, the same as "normal".
INT KtHtmlTagInfo::GetEditBoxType(const TCHAR* text) {
    if (!text) return 0;
    static const struct {
        const TCHAR* Name;
        INT Type;
    } Types[] = {{u"normal", 0}, {u"password", 2}, {u"number", 3}, {u"date", 4}, {u"time", 5}};
    for (const auto& t : Types)
        if (appStrcmp(text, t.Name) == 0) return t.Type;
    return 0;
}

DWORD KtHtmlTagInfo::GetMatchedColor(const TCHAR* text) {
    if (!text) return 0;
    if (appStrcmp(text, u"LEVEL") == 0) return 0xFFFFCC00u;
    // Starting at 0xFF puts an opaque top byte in front of exactly six digits: "00FF00" gives
    // 0xFF00FF00. Fewer digits leave it lower down, so "F00" gives 0x000FFF00, and a text with no
    // digit gives 0x000000FF.
    QWORD value = 0xFF;
    for (const TCHAR* p = text; HexDigit(*p) >= 0; ++p) {
        value = value * 16 + (QWORD)HexDigit(*p);
        // Checked at every digit, so the 64-bit value stays within 36 bits and cannot itself
        // overflow on a long text. A seventh digit always ends here.
        if (value > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    }
    return (DWORD)value;
}

// Every kind, unhandled ones included, moves index by exactly one, so a caller looping over the
// list makes progress. The role is not derived here: it comes from the constructor and must suit
// the element, since AlignPosition chooses by role.
void KtHtmlTagInfo::LoadHtml(const HtmlElementList& list, INT& index) {
    if (index >= list.Num()) return;
    const HtmlElement& e = *list[index];
    SetAlignType();
    switch (e.m_nKind) {
    case HTMLKIND_Text:
        MakeTextCodeInfo(e);
        break;
    case HTMLKIND_Img:
        m_nKind = HTMLKIND_Img;
        m_Target = TextAttribute(e, IMG_Src);
        m_nWidth = IntAttribute(e, IMG_Width, 0);
        m_nHeight = IntAttribute(e, IMG_Height, 0);
        // Unlike text, which can shrink to one letter, images and controls give their full width
        // as their minimum.
        m_nMinWidth = m_nWidth;
        break;
    case HTMLKIND_Br:
        m_nWidth = 1, m_nHeight = 9, m_nMinWidth = 1;
        break;
    case HTMLKIND_Br1:
        m_nWidth = 1, m_nHeight = 0, m_nMinWidth = 1;
        break;
    case HTMLKIND_Button:
        m_Target = TextAttribute(e, BUTTON_Action);
        m_nWidth = IntAttribute(e, BUTTON_Width, 10);
        // The spacing counts in the layout but is taken off again when the button is registered:
        // the default 10 takes up 16 and registers as 10. Edits and multi-line edits register the
        // enlarged height instead.
        m_nHeight = IntAttribute(e, BUTTON_Height, 10) + UnitSpacing;
        m_Foreground = e.GetAttribute(BUTTON_Fore) ? FString(e.GetAttribute(BUTTON_Fore)) : FString(u"Default.BlackTexture");
        m_Background = e.GetAttribute(BUTTON_Back) ? FString(e.GetAttribute(BUTTON_Back)) : FString(u"Default.WhiteTexture");
        m_Value = TextAttribute(e, BUTTON_Value);
        m_nMinWidth = m_nWidth;
        break;
    case HTMLKIND_MultiEdit:
        m_nWidth = IntAttribute(e, MULTIEDIT_Width, 50);
        m_nHeight = IntAttribute(e, MULTIEDIT_Height, 40) + UnitSpacing;
        m_Value = TextAttribute(e, MULTIEDIT_Var);
        m_nMinWidth = m_nWidth;
        break;
    case HTMLKIND_Edit:
        m_nWidth = IntAttribute(e, EDIT_Width, 50);
        m_nHeight = IntAttribute(e, EDIT_Height, 15) + UnitSpacing;
        m_Value = TextAttribute(e, EDIT_Var);
        m_Target = TextAttribute(e, EDIT_Action);
        m_nEditType = GetEditBoxType(e.GetAttribute(EDIT_Type));
        m_nLength = IntAttribute(e, EDIT_Length, 0);
        m_nMinWidth = m_nWidth;
        break;
    case HTMLKIND_ComboBox:
        m_nWidth = IntAttribute(e, COMBO_Width, 30);
        // Fixed, with no height attribute; it equals the default edit height, 15 + 6.
        m_nHeight = 21;
        m_Value = TextAttribute(e, COMBO_Var);
        m_Target = TextAttribute(e, COMBO_List);
        m_Selection = TextAttribute(e, COMBO_Sel);
        m_nMinWidth = m_nWidth;
        break;
    default:
        break;
    }
    ++index;
}

void KtHtmlTagInfo::MakeTextCodeInfo(const HtmlElement& element) {
    m_nKind = HTMLKIND_Text;
    m_Text = element.m_Text;
    KtHtmlTextMetrics& metrics = m_pHost->GetTextMetrics();
    INT w = 0, h = 0;
    // A wrap width of 0 measures the text on one unbroken line, which gives its natural width.
    // Align replaces this size for the first unit of a run and for links.
    metrics.MeasureText(*m_Text, m_nFont, 0, 0, w, h);
    m_nWidth = w;
    m_nHeight = h + UnitSpacing;
    INT aw = 0, ah = 0;
    metrics.CharSize(u'A', m_nFont, aw, ah);
    m_nMinWidth = aw;
}

// Looks at the immediate neighbour alone, so a link, image or break between two plain texts starts
// a new run.
UBOOL KtHtmlTagInfo::IsLaterJoinedMember() const {
    if (!IsText() || m_nRole != ROLE_Plain || !m_pPrev) return 0;
    const KtHtmlTagInfo* prev = m_pPrev->AsUnit();
    return prev && prev->IsText() && prev->m_nRole == ROLE_Plain;
}

// A link stands by itself and gives just its own text. A plain unit gathers followers until the
// first object that is not plain text.
FString KtHtmlTagInfo::JoinedText() const {
    if (m_nRole != ROLE_Plain) return m_Text;
    FString text = m_Text;
    for (const KtHtmlObject* o = m_pNext; o; o = o->m_pNext) {
        const KtHtmlTagInfo* unit = o->AsUnit();
        if (!unit || !unit->IsText() || unit->m_nRole != ROLE_Plain) break;
        text += unit->m_Text;
    }
    return text;
}

void KtHtmlTagInfo::Align(INT width, INT) {
    if (!IsText()) return;
    // The end is handed along the run from its first unit, so units must be aligned in list order.
    // A later member keeps the unwrapped size from MakeTextCodeInfo. The AsUnit call cannot give
    // null here, because IsLaterJoinedMember has just checked it.
    if (IsLaterJoinedMember()) {
        m_nEndX = m_pPrev->AsUnit()->m_nEndX;
        return;
    }
    const FString text = JoinedText();
    // Never narrower than one "A". This also keeps a width of 0 from reaching MeasureText, where
    // it would switch wrapping off, as long as the letter has a width.
    m_nWrapWidth = Max(width, m_nMinWidth);
    INT w = 0, h = 0;
    m_nEndX = m_pHost->GetTextMetrics().MeasureText(*text, m_nFont, m_nWrapWidth, m_nStartX, w, h);
    m_nWidth = w;
    m_nHeight = h + UnitSpacing;
    if (IsLinkRole()) m_nLinkEndX = m_nEndX;
}

// Needs Align to have run, since the size, wrap width and link end go to the host from here. Each
// call registers the unit again.
void KtHtmlTagInfo::AlignPosition(INT width, INT) {
    SetHAlignPosition(width);
    INT px = 0, py = 0, fx = 0, fy = 0;
    GetWndRelativePosition(px, py);
    if (m_pParent) m_pParent->GetWndRelativePosition(fx, fy);
    switch (m_nRole) {
    case ROLE_FileLink:
    case ROLE_CommandLink:
    case ROLE_ActionLink: {
        // The parent's vertical offset travels as its own field of the place and is not added to Y
        // here, whereas Draw adds it to the run's Y.
        m_nParentVOffset = m_pParent ? m_pParent->m_nVOffset : 0;
        KtHtmlLinkPlace place;
        place.X = px, place.Y = py, place.LineStartX = m_nLineStartX, place.VOffset = m_nParentVOffset;
        place.Width = m_nWidth, place.Height = m_nHeight, place.WrapWidth = m_nWrapWidth, place.EndX = m_nLinkEndX;
        place.FrameX = fx, place.FrameY = fy;
        if (m_nRole == ROLE_ActionLink)
            m_pHost->RegisterAction(place, *m_Target, *m_Value);
        else
            m_pHost->RegisterLinker(place, *m_Target, *m_Value);
        break;
    }
    case ROLE_Button:
        m_pHost->RegisterButton(px, py, m_nWidth, m_nHeight - UnitSpacing, *m_Foreground, *m_Background, *m_Target,
                                *m_Value);
        break;
    case ROLE_MultiEdit:
        m_pHost->RegisterMultiEdit(px, py, m_nWidth, m_nHeight, *m_Value);
        break;
    case ROLE_Edit:
        m_pHost->RegisterEdit(px, py, m_nWidth, m_nHeight, *m_Value, m_nEditType, *m_Target, m_nLength);
        break;
    case ROLE_Image:
        // Until this has run m_pTexture is null and Draw leaves the image out.
        m_pTexture = m_pHost->RegisterImage(*m_Target);
        break;
    case ROLE_ComboBox:
        m_pHost->RegisterComboBox(px, py, m_nWidth, m_nHeight, *m_Value, *m_Target, *m_Selection);
        break;
    default:
        break;
    }
}

// Form controls add nothing to the runs; they reach the page through their registration in
// AlignPosition.
void KtHtmlTagInfo::Draw(KtHtmlRunList& runs, INT ox, INT oy) const {
    const INT dy = m_pParent ? m_pParent->m_nVOffset : 0;
    if (IsText()) {
        DrawTextCode(runs, ox, oy, IsLinkRole());
    } else if (m_nKind == HTMLKIND_Img && m_pTexture) {
        KtHtmlRun run;
        run.Kind = KtHtmlRun::RUN_Image;
        run.OriginX = ox, run.OriginY = oy;
        run.X = m_nX, run.Y = m_nY + dy, run.W = m_nWidth, run.H = m_nHeight;
        run.Texture = m_pTexture;
        runs.push_back(std::move(run));
    }
}

void KtHtmlTagInfo::DrawTextCode(KtHtmlRunList& runs, INT ox, INT oy, UBOOL isLink) const {
    // The first unit of the run has already put this text into its own run, so drawing it again
    // would double it.
    if (IsLaterJoinedMember()) return;
    KtHtmlRun run;
    run.Kind = KtHtmlRun::RUN_Text;
    run.OriginX = ox, run.OriginY = oy;
    run.X = m_nX, run.Y = m_nY + (m_pParent ? m_pParent->m_nVOffset : 0);
    run.W = m_nWrapWidth;
    run.Font = m_nFont;
    run.Color = isLink ? LinkColor : TextColor;
    run.IsLink = isLink;
    // GetMatchedColor gives 0 for no colour, so 0 selects the standard link colour.
    const DWORD own = m_bHasColor ? GetMatchedColor(*m_ColorText) : 0;
    run.LinkColor = own ? own : (DWORD)LinkColor;
    // The run's members, each in its own "FONT" colour where it has one.
    const KtHtmlObject* o = this;
    INT at = 0;
    // Runs once before any test, because this unit always belongs to its own run. Ranges are
    // inclusive offsets into the joined text: a coloured "abc" followed by a coloured "de" gives 0
    // to 2 and 3 to 4. An empty text gets no range, as its end would lie before its start.
    do {
        const KtHtmlTagInfo* unit = o->AsUnit();
        const DWORD colour = unit->m_bHasColor ? GetMatchedColor(*unit->m_ColorText) : 0;
        if (colour && unit->m_Text.Len() > 0) run.Ranges.push_back({at, at + unit->m_Text.Len() - 1, colour});
        run.Text += unit->m_Text;
        at += unit->m_Text.Len();
        // A link ends after its own text, even when plain text follows it.
        if (m_nRole != ROLE_Plain) break;
        o = o->m_pNext;
    } while (o && o->AsUnit() && o->AsUnit()->IsText() && o->AsUnit()->m_nRole == ROLE_Plain);
    runs.push_back(std::move(run));
}

// Drops the strings and the colour flag; role, kind and measured geometry stay as they are.
void KtHtmlTagInfo::Release() {
    m_ColorText.Empty();
    m_bHasColor = 0;
    m_Text.Empty();
    m_Target.Empty();
    m_Foreground.Empty();
    m_Background.Empty();
    m_Value.Empty();
    m_Selection.Empty();
}
