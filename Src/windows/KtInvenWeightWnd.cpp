/*
 * Draws the player's load as a bar with its percentage, and on hover the exact figures as a
 * tooltip. The load itself is not kept here: painting, the tooltip and the paint key each fetch
 * the player again and do nothing without one. The window's own state is the textures loaded in
 * OnCreate and the pending weight, and a change to either is reported with NotePaintChange.
 * AddPaintKey must cover whatever OnPaint draws from, so a new input to OnPaint belongs there too.
 */
#include "KtInvenWeightWnd.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndPaintCache.h"
#include "UMaterial.h"
#include "User.h"

IMPLEMENT_CLASS(KtInvenWeightWnd)

namespace {
const User* Player() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetPlayerInfo() : nullptr;
}

// The constructor of this one global registers the key writer while the module's statics are
// initialised, so no window has to do it.
struct FWeightKey {
    FWeightKey() {
        KtWndPaintCache::RegisterClassKey(&KtInvenWeightWnd::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtInvenWeightWnd*>(window)->AddPaintKey(key);
        });
    }
} GWeightKey;
}  // namespace

INT KtInvenWeightWnd::OnCreate() {
    guard(KtInvenWeightWnd::OnCreate);
    KtWnd::OnCreate();
    AddWindowStyle(KWS_TOOLTIP);
    for (INT i = 0; i < BarCount; ++i)
        m_pBars[i] = KtObject::LoadTexture(*FString::Printf(u"QxUI_Tz3.PlayerStatusWnd.PS_weightbar%d", i + 1), 1);
    m_pPendingTexture = KtObject::LoadTexture(u"QxUI_Tz3.PlayerStatusWnd.PS_mpbar", 1);
    NotePaintChange();
    return 1;
    unguard;
}

INT KtInvenWeightWnd::OnDestroy() { return KtWnd::OnDestroy(); }

// Upper bounds are inclusive: 50 gives bar 0, 50.1 gives bar 1, and only a load above 100 reaches
// bar 4.
INT KtInvenWeightWnd::BarFor(FLOAT percent) {
    if (percent <= 50.f) return 0;
    if (percent <= 66.6f) return 1;
    if (percent <= 80.f) return 2;
    if (percent <= 100.f) return 3;
    return 4;
}

FString KtInvenWeightWnd::PercentText(INT current, INT maximum) {
    // Without a maximum the ratio is not a number: the bar shows no load.
    const FLOAT percent = maximum ? (FLOAT)current / (FLOAT)maximum * 100.f : 0.f;
    return FString::Printf(u"%.2f%s", (double)percent, u"%");
}

UBOOL KtInvenWeightWnd::AddPaintKey(KtWndPaintKey& key) const {
    if (!key.IsOutsideOnly()) {
        for (UTexture* t : m_pBars) key.AddPointer(t);
        key.AddPointer(m_pPendingTexture);
        key.Add((QWORD)(DWORD)m_nPending);
    }
    key.ReadsOutside();
    const User* player = Player();
    if (!player) return 0;
    // Both loads share one value, the current one in the upper 32 bits. The DWORD casts keep a
    // negative number's sign bits out of the other half.
    key.Add((QWORD)(DWORD)player->CarryWeight << 32 | (DWORD)player->MaxCarryWeight);
    return 1;
}

INT KtInvenWeightWnd::OnPaint(KtGDevice* device) {
    guard(KtInvenWeightWnd::OnPaint);
    const User* player = Player();
    if (!device || !player) return 0;
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), (FLOAT)width, (FLOAT)height);
    const INT cur = player->CarryWeight, max = player->MaxCarryWeight;
    const FLOAT ratio = max ? (FLOAT)cur / (FLOAT)max : 0.f;
    const FLOAT percent = ratio * 100.f;
    // With a width of 85 and a load of 50 out of 100, w is 42; 25 pending adds a segment of 21
    // pixels from there.
    const INT w = appTrunc((FLOAT)width * ratio);
    if (max != 0 && w > 0) {
        if (UTexture* bar = m_pBars[BarFor(percent)]) device->DrawTexture(0, 0, w, BarHeight, 0, 0, w, BarHeight, bar, 255, 1);
        if (m_nPending > 0 && percent < 100.f) {
            INT s = appTrunc((FLOAT)width * (FLOAT)m_nPending / (FLOAT)max);
            // The segment ends at the window's edge: at 75 of 100 with 50 pending, 63 + 42 passes
            // 85, so s becomes 22.
            if (w + s > width) s = width - w;
            UTexture* segment = cur + m_nPending < max ? m_pPendingTexture : m_pBars[BarCount - 1];
            if (segment && s > 0) device->DrawTexture(w, 0, s, BarHeight, 0, 0, s, BarHeight, segment, 255, 1);
        }
    }
    const FString text = PercentText(cur, max);
    KtSize size;
    KtGDevice::GetTextSize(size, *text);
    device->DrawSpecialDigit(1, appTrunc((FLOAT)width * 0.5f - (FLOAT)(size.width / 2)), 2, 0xFFDCDCDC, *text, 255);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtInvenWeightWnd::OnPostPaint(KtGDevice* device) {
    guard(KtInvenWeightWnd::OnPostPaint);
    const User* player = Player();
    KConsoleServices* console = KConsoleServices::Get();
    if (!device || !player || !m_pTooltip) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    TooltipInfo& info = m_pTooltip->GetTooltipInfo();
    // The record belongs to the tooltip and outlives this call, so it is emptied before it is
    // filled again.
    info.Clear();
    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
        manager->MakeTooltipInfo(FString::Printf(u"[%d]/[%d]", player->CarryWeight, player->MaxCarryWeight), &info, 0);
    m_pTooltip->DrawSimpleTooltip(device, info, 3, 3, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 0;
    unguard;
}
