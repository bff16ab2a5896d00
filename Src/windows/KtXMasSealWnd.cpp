/*
 * Paints a background with one item's picture on top, below a frame control 20 pixels high.
 * SetItem looks the class id up in the game data and chooses the picture; OnPaint then draws
 * whichever textures are present.
 */
#include "KtXMasSealWnd.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataItemRecord.h"
#include "KtChild.h"
#include "KtGDevice.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtXMasSealWnd)

INT KtXMasSealWnd::OnCreate() {
    guard(KtXMasSealWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTexture = LoadTexture(u"QxUI.MinimapWnd.MinimapBack", 1);
    static const KtChildRow children[] = {
        // kind             id       x  y  w           h            textures caption                values
        {KtChild::FrameCtrl, FrameID, 0, 0, FrameWidth, FrameHeight, {},      KtChildRow::NoCaption, nullptr, {1, 0, 0}},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtXMasSealWnd::OnDestroy() { return KtWnd::OnDestroy(); }

INT KtXMasSealWnd::OnPaint(KtGDevice* device) {
    guard(KtXMasSealWnd::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    // Starts at y 20, right under the frame, and ends at 353. The picture drawn over it spans x 3
    // to 331 and y 21 to 350, leaving a border of 3 pixels at the left, right and bottom and 1 at
    // the top.
    if (m_pBackTexture) device->DrawTexture(0, 20, 334, 333, 0, 0, 334, 333, m_pBackTexture, 255, 1);
    if (m_pItemTexture) device->DrawTexture(3, 21, 328, 329, 0, 0, 328, 329, m_pItemTexture, 255, 1);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtXMasSealWnd::SetItem(INT classID) {
    guard(KtXMasSealWnd::SetItem);
    m_nItemClassID = classID;
    const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(classID) : nullptr;
    // Without game data or a record the picture becomes null, so the previous item's picture does
    // not linger, though the new class id is kept.
    m_pItemTexture = record ? LoadTexture(record->IconNameEx[0], 1) : nullptr;
    unguard;
}
