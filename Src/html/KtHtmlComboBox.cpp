#include "KtHtmlComboBox.h"

#include "KtGDevice.h"
#include "KtHtmlButton.h"
#include "KtHtmlClip.h"
#include "KtSize.h"
#include "KtWndDefs.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtHtmlComboBox)

INT KtHtmlComboBox::OnCreate() {
    guard(KtHtmlComboBox::OnCreate);
    KtComboBox::OnCreate();
    // The page's box pieces replace the combo box's own (its hover pieces and letter height stay).
    LoadBoxPieces(u"QxUI_Tz3.Etc.inputbox");
    // The combo box's own drop button draws unclipped: the page's button, which is clipped to
    // the viewer, takes its place and its expand id, so that a click still opens the list.
    if (KtButton* plain = GetDropButton()) plain->HideWindow();
    m_pHtmlDropButton = MakeChild<KtHtmlButton>(
        KtChildPlace{DropButtonID, appTrunc(m_rect.width) - 16, 1, DropButtonSize, DropButtonSize, KWS_VISIBLE},
        u"QxUI_Tz3.Button.downbutton", u"QxUI_Tz3.Button.downbutton_down", nullptr);
    return 1;
    unguard;
}

INT KtHtmlComboBox::OnDestroy() {
    guard(KtHtmlComboBox::OnDestroy);
    if (m_pHtmlDropButton) {
        UnRegisterChildWindow(m_pHtmlDropButton->GetHandle());
        delete m_pHtmlDropButton;
        m_pHtmlDropButton = nullptr;
    }
    ClearStringArray();
    // The plain window's destruction (the rest of the tree), not the combo box's.
    return KtWnd::OnDestroy();
    unguard;
}

INT KtHtmlComboBox::OnPaint(KtGDevice* device) {
    guard(KtHtmlComboBox::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    if (IsOpen()) device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    else KtHtmlClip::ClipToViewer(device, this);
    const INT width = appTrunc(m_rect.width);
    const INT t = 9 - GetLetterHeight() / 2;
    const UBOOL enabled = IsEnable() != 0;
    DrawRow(device, 0, width, enabled ? m_pBoxTex : m_pDisabledBoxTex);
    const INT selected = GetSelectedNum();
    if (selected >= 0 && selected < GetNumOfItems())
        device->DrawTextW(m_nTextX, m_nTextY + t, enabled ? TextColour : DisabledColour, GetString(selected));
    if (IsOpen() && IsFocused()) {
        // One row more than items: the first lies under the box.
        for (INT i = 0; i <= GetNumOfItems(); ++i) DrawRow(device, i * RowHeight, width, m_pBoxTex);
        for (INT i = 0; i < GetNumOfItems(); ++i) {
            const INT r = (i + 1) * RowHeight;
            if (i == GetHoverIndex()) {
                device->DrawTexture(1, r, width - 16, 16, 0, 0, 16, 13, m_pSelectTex[0], 255, 1);
                device->DrawTexture(width - 15, r, 32, 16, 0, 0, 32, 13, m_pSelectTex[1], 255, 1);
            }
            device->DrawTextW(m_nTextX, r + t, TextColour, GetString(i));
        }
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtHtmlComboBox::SetList(const TCHAR* list, const TCHAR* selection) {
    if (!list || !*list) return;
    const FString wanted = selection ? selection : u"";
    INT found = -1;
    FString last;
    const TCHAR* p = list;
    while (*p) {
        while (*p == u';') ++p;
        if (!*p) break;
        const TCHAR* end = p;
        while (*end && *end != u';') ++end;
        const FString item(p, (INT)(end - p));
        AddString(*item);
        if (item.Equals(wanted)) found = GetNumOfItems() - 1;
        last = item;
        p = end;
    }
    if (GetNumOfItems() == 0) return;
    if (wanted.IsEmpty())
        found = 0;
    else if (last.Equals(wanted))
        found = GetNumOfItems() - 1;
    SetSelectedNum(found);
}
