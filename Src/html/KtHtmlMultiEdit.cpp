/*
 * Builds and paints a page's multi-line edit. Creation loads two sets of border textures, starts
 * the caret timer, works out how many rows fit, and makes the scroll buttons and the slider
 * between them. Painting picks a border set by focus, draws it as a three by three grid and leaves
 * the lines to the base class. The scroll parts are stored in members the base class owns, so its
 * scrolling works on them unchanged.
 */
#include "KtHtmlMultiEdit.h"

#include "KtGDevice.h"
#include "KtHtmlClip.h"
#include "KtHtmlEdit.h"
#include "KtHtmlPushButton.h"
#include "KtHtmlSliderBar.h"
#include "KtIMEManager.h"
#include "KtSize.h"
#include "KtWndPaintKey.h"
#include "KtWndDefs.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtHtmlMultiEdit)

namespace {

// The border pieces' texture names ("...M_inputbox0N" and its disabled form, N from 1), made
// once for every page's multi-line edit.
struct FBorderNames {
    FString Normal[KtHtmlMultiEdit::BorderPieces];
    FString Disabled[KtHtmlMultiEdit::BorderPieces];
    FBorderNames() {
        for (INT i = 0; i < KtHtmlMultiEdit::BorderPieces; ++i) {
            // The index counts from 0 and the names from 1: piece 0 is M_inputbox01, piece 8 is
            // M_inputbox09. The fixed 0 in the format suits one digit only; a tenth piece would
            // ask for M_inputbox010.
            Normal[i] = FString::Printf(u"qxui_tz3.multiedit.M_inputbox0%d", i + 1);
            Disabled[i] = FString::Printf(u"qxui_tz3.multiedit.M_inputbox0%d_disable", i + 1);
        }
    }
};

// The names are built on the first call, not at program start.
const FBorderNames& BorderNames() {
    static const FBorderNames names;
    return names;
}

}  // namespace

INT KtHtmlMultiEdit::OnCreate() {
    guard(KtHtmlMultiEdit::OnCreate);
    // A failure here returns before any texture, timer or child is made.
    if (!KtWnd::OnCreate()) return 0;
    const FBorderNames& names = BorderNames();
    for (INT i = 0; i < BorderPieces; ++i) {
        m_pBorder[i] = LoadTexture(*names.Normal[i], 1);
        m_pBorderDisabled[i] = LoadTexture(*names.Disabled[i], 1);
    }
    m_pIMEManager = KtIMEManager::Make(0, 0);
    AttachChild(m_pIMEManager, KWS_VISIBLE);
    m_pWhiteTex = LoadTexture(u"Default.WhiteTexture", 1);
    m_nCaretTimer = SetTimer(CaretTimerID, CaretInterval);
    // A page's rows are measured by "A" and fill the whole height.
    KtSize letter;
    KtGDevice::GetTextSize(letter, u"A");
    m_nLineHeight = letter.height;
    m_nLineGap = LineGap;
    const INT W = appTrunc(m_rect.width), H = appTrunc(m_rect.height);
    // Whole rows only: a height of 100 with 14 for a letter and its gap gives 7 rows, and the last
    // 2 pixels hold none.
    m_nVisibleRows = H / (m_nLineHeight + LineGap);

    KtHtmlPushButton* up = MakeChild<KtHtmlPushButton>(KtChildPlace{UpButtonID, W - ScrollPart, 0, ScrollPart, ScrollPart},
                                                      FString(u"QxUI_Tz3.ScrollBar.ScrollBarUpBtn"),
                                                      FString(u"QxUI_Tz3.ScrollBar.ScrollBarUpOnBtn"));
    KtHtmlPushButton* down = MakeChild<KtHtmlPushButton>(
        KtChildPlace{DownButtonID, W - ScrollPart, H - ScrollPart, ScrollPart, ScrollPart},
        FString(u"QxUI_Tz3.ScrollBar.ScrollBarDownBtn"), FString(u"QxUI_Tz3.ScrollBar.ScrollBarDownOnBtn"));
    // A box lower than the two buttons has no room for the slider's track.
    const INT track = H >= 2 * ScrollPart ? H - 2 * ScrollPart : 0;
    // In a box 100 high the track runs from y 15 for 70 pixels, ending where the down button
    // begins at 85.
    m_pSlider = MakeChild<KtHtmlSliderBar>(KtChildPlace{SliderID, W - ScrollPart, ScrollPart, ScrollPart, track},
                                           FString(u"QxUI_Tz3.ScrollBar.SliderBarTop"),
                                           FString(u"QxUI_Tz3.ScrollBar.SliderBarCenter"),
                                           FString(u"QxUI_Tz3.ScrollBar.SliderBarBottom"));
    m_pUpButton = up;
    m_pDownButton = down;
    for (KtPushButton* button : {m_pUpButton, m_pDownButton})
        if (button) button->SetAutoHitTime(RepeatInterval);
    UpdateScrollBar();
    return 1;
    unguard;
}

UTexture* KtHtmlMultiEdit::GetBorderPiece(INT i, INT focused) const {
    // An index outside 0 to 8 gives null instead of reading past the arrays.
    if (i < 0 || i >= BorderPieces) return nullptr;
    return focused ? m_pBorder[i] : m_pBorderDisabled[i];
}

INT KtHtmlMultiEdit::OnPaint(KtGDevice* device) {
    guard(KtHtmlMultiEdit::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    KtHtmlClip::ClipToHolderRows(device, this);
    // The nine pieces: 4-pixel corners, the edges stretched between them, the centre over the rest.
    UTexture* const* pieces = IsFocused() ? m_pBorder : m_pBorderDisabled;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height), c = Corner;
    // A box 100 by 60 has columns at 0, 4 and 96, of widths 4, 92 and 4, and rows at 0, 4 and 56,
    // of heights 4, 52 and 4. Piece row * 3 + col fills each cell, and a null piece leaves its
    // cell undrawn.
    const INT xs[3] = {0, c, w - c}, ws[3] = {c, w - 2 * c, c};
    const INT ys[3] = {0, c, h - c}, hs[3] = {c, h - 2 * c, c};
    for (INT row = 0; row < 3; ++row)
        for (INT col = 0; col < 3; ++col)
            if (UTexture* piece = pieces[row * 3 + col])
                device->DrawTexture(xs[col], ys[row], ws[col], hs[row], 0, 0, piece->USize, piece->VSize, piece, 255, 1);
    PaintLines(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

UBOOL KtHtmlMultiEdit::AddPaintKey(KtWndPaintKey& key) {
    // Both sets are added whatever the focus, so a change of any border texture changes the key.
    if (!key.IsOutsideOnly())
        for (INT i = 0; i < BorderPieces; ++i) {
            key.AddPointer(m_pBorder[i]);
            key.AddPointer(m_pBorderDisabled[i]);
        }
    return KtMultiEdit::AddPaintKey(key);
}

INT KtHtmlMultiEdit::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtHtmlMultiEdit::OnLButtonDown);
    SetFocus();
    SendMessageToParent(KWM_NOTIFY, (WPARAM)GetControlID(), (LPARAM)KtHtmlEdit::PressNotice(this));
    return 1;
    unguard;
}
