/*
 * Paints a column header and turns mouse input into one of three visual states and, on release, an
 * event. SetColumn copies the column's settings and fills texture tables indexed by state, from
 * which OnPaint later picks. The mouse handlers change the state through SetState, which marks the
 * window for repainting only on a real change. A release is reported only when a column index is
 * held as the event code.
 */
#include "KtHeaderCtrl.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtLVColumn.h"
#include "KtSize.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtHeaderCtrl)

namespace {
const TCHAR* const Black = u"Default.BlackTexture";
}  // namespace

KtHeaderCtrl::KtHeaderCtrl() { m_nControlID = HeaderID; }

void KtHeaderCtrl::SetState(INT state) {
    // Mouse moves keep arriving with the same state; returning here keeps them from marking the
    // window each time.
    if (state == m_nState) return;
    m_nState = state;
    NotePaintChange();
}

void KtHeaderCtrl::SetColumn(const KtLVColumn& column) {
    guard(KtHeaderCtrl::SetColumn);
    NotePaintChange();
    m_nWidth = column.m_nWidth;
    m_nHeight = column.m_nHeight;
    m_nTitle = column.m_nTitle;
    m_bClickEnable = column.m_bClickEnable;
    m_bNumber = column.m_bNumber;
    if (column.m_szBackTex[0]) m_pBack[HS_Normal] = LoadTexture(column.m_szBackTex, 1);
    if (column.m_szBackDownTex[0]) m_pBack[HS_Pressed] = LoadTexture(column.m_szBackDownTex, 1);
    // The hover background is optional: a column texture "Tab" is looked up as "Tab_over", and
    // while the entry stays null OnPaint uses the normal background.
    if (column.m_szBackTex[0] && !m_pBack[HS_Hover])
        m_pBack[HS_Hover] = LoadOptionalTexture(FString::Printf(u"%s_over", column.m_szBackTex));
    for (INT k = 0; k < KtLVColumn::PieceCount; ++k) {
        if (column.m_szTabTex[k][0]) {
            m_pPieces[HS_Normal][k] = LoadTexture(column.m_szTabTex[k], 1);
            m_pPieces[HS_Hover][k] = LoadOptionalTexture(FString::Printf(u"%s_over", column.m_szTabTex[k]));
        } else {
            m_pPieces[HS_Normal][k] = LoadTexture(Black, 1);
        }
        // Unnamed normal and pressed pieces get the black texture, so OnPaint has to substitute
        // pieces for the hover state only.
        m_pPieces[HS_Pressed][k] = LoadTexture(column.m_szTabDownTex[k][0] ? column.m_szTabDownTex[k] : Black, 1);
    }
    unguard;
}

INT KtHeaderCtrl::OnPaint(KtGDevice* device) {
    guard(KtHeaderCtrl::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // The state indexes three-entry arrays, so a value outside 0 to 2 is drawn as normal.
    const INT state = m_nState >= HS_Normal && m_nState <= HS_Hover ? m_nState : HS_Normal;
    UTexture* back = m_pBack[state];
    UTexture* pieces[3] = {m_pPieces[state][0], m_pPieces[state][1], m_pPieces[state][2]};
    if (state == HS_Hover) {
        if (!back) back = m_pBack[HS_Normal];
        for (INT k = 0; k < 3; ++k)
            if (!pieces[k]) pieces[k] = m_pPieces[HS_Normal][k];
    }
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    if (back) {
        device->DrawTexture(0, 0, width, height, 0, 0, 67, 15, back, 255, 1);
    } else {
        if (pieces[0]) device->DrawTexture(0, 0, 8, height, 0, 0, 8, 19, pieces[0], 255, 1);
        // The end pieces keep 8 pixels and the middle stretches over the rest: at width 100 it
        // covers 84 pixels from 8, and the right end starts at 92.
        if (pieces[1]) device->DrawTexture(8, 0, width - 16, height, 0, 0, 8, 19, pieces[1], 255, 1);
        if (pieces[2]) device->DrawTexture(width - 8, 0, 8, height, 0, 0, 8, 19, pieces[2], 255, 1);
    }
    const TCHAR* title = m_nTitle >= 0 && GQxGameData ? GQxGameData->GetSystemString(m_nTitle) : nullptr;
    if (title) {
        KtSize size;
        KtGDevice::GetTextSize(size, title);
        // Half the text size is an integer division: a 31-pixel title in a 100-pixel header starts
        // at 50 - 15 = 35. Vertically the title sits one pixel below centre.
        device->DrawTextW(appTrunc(m_rect.width * 0.5f - (FLOAT)(size.width / 2)),
                          appTrunc(m_rect.height * 0.5f - (FLOAT)(size.height / 2) + 1.f), (DWORD)TitleColor, title);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtHeaderCtrl::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    // The capture taken while the header is the top window under the mouse is let go by the first
    // move that finds it is not.
    if (IsTopWindowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
        SetState((wParam & MK_LBUTTON) ? HS_Pressed : HS_Hover);
        SetCapture();
    } else {
        SetState(HS_Normal);
        ReleaseCapture();
    }
    return 1;
}

INT KtHeaderCtrl::OnLButtonDown(WPARAM, LPARAM lParam) {
    if (!HitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return 1;
    SetState(HS_Pressed);
    // The pressed look and the sound do not depend on m_bClickEnable, which is tested only on
    // release.
    if (KConsoleServices* console = KConsoleServices::Get()) console->PlayInterfaceSound(IsEnable() ? 0 : 2);
    return 1;
}

INT KtHeaderCtrl::OnLButtonUp(WPARAM, LPARAM lParam) {
    guard(KtHeaderCtrl::OnLButtonUp);
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // Pressing and then releasing outside the header reports nothing, so a click can still be
    // abandoned.
    if (HitTest(x, y) && m_bClickEnable && m_nEventCode != -1) SendEventMessage(m_nEventCode);
    SetState(IsTopWindowAt(x, y) ? HS_Hover : HS_Normal);
    return 1;
    unguard;
}
