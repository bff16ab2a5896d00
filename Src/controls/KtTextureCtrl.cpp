#include "KtTextureCtrl.h"

#include "KModuleState.h"
#include "KtGDevice.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"

IMPLEMENT_CLASS(KtTextureCtrl)

namespace {
// The lower bound for a value below it, the upper bound for a value at or above it: with an
// upper bound below the lower one the answer is the upper bound unless the value is below both.
INT ClampView(INT value, INT low, INT high) { return value < low ? low : (value >= high ? high : value); }
INT PointX(LPARAM l) { return GET_X_LPARAM(l); }
INT PointY(LPARAM l) { return GET_Y_LPARAM(l); }
}  // namespace

KtTextureCtrl::KtTextureCtrl() {}

KtTextureCtrl::KtTextureCtrl(const FString& name, INT type, KtRect coords)
    : m_nType(type), m_nU(coords.position.x), m_nV(coords.position.y), m_fUL(coords.width), m_fVL(coords.height) {
    // Not the virtual: a subclass is not built yet while this constructor runs.
    KtTextureCtrl::CreateTexture(name);
}

UClass* KtTextureCtrl::GetScriptHandleClass() { return UTextureHandle::StaticClass(); }

void KtTextureCtrl::LoadNamedTexture(const FString& name) {
    m_pTexture = name.IsEmpty() ? nullptr : KtObject::LoadTexture(name, 1);
    NotePaintChange();
}

void KtTextureCtrl::CreateTexture(const FString& name) { LoadNamedTexture(name); }

INT KtTextureCtrl::SetTexture(const FString& name) {
    CreateTexture(name);
    return GetTexture() ? 1 : 0;
}

void KtTextureCtrl::SetTextureAlpha(INT alpha) {
    m_nAlpha = Clamp(alpha, 0, 255);
    NotePaintChange();
}

INT KtTextureCtrl::OnPaint(KtGDevice* device) {
    guard(KtTextureCtrl::OnPaint);
    if (!device) return 0;
    const INT left = m_rect.position.x, top = m_rect.position.y;
    INT clipX = left, clipY = top;
    INT clipW = appTrunc(m_rect.width), clipH = appTrunc(m_rect.height);
    if (KtWnd* parent = GetParentWnd()) {
        KtRect p;
        parent->GetWindowRect(p);
        clipX = Max(left, p.position.x);
        clipY = Max(top, p.position.y);
        clipW = appTrunc(Min((FLOAT)left + m_rect.width, (FLOAT)p.position.x + p.width) - (FLOAT)left);
        clipH = appTrunc(Min((FLOAT)top + m_rect.height, (FLOAT)p.position.y + p.height) - (FLOAT)top);
    }
    device->SetClip(clipX, clipY, clipW, clipH);
    device->SetOrigin(left, top);

    UMaterial* texture = GetTexture();
    if (!texture) {
        if (m_nPledgeID != 0) device->DrawClanCrest(0, 0, m_nPledgeID);
    } else {
        const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
        const INT ul = m_fUL != 0.f ? appTrunc(m_fUL) : w;
        const INT vl = m_fVL != 0.f ? appTrunc(m_fVL) : h;
        const BYTE alpha = (BYTE)m_nAlpha;
        switch (m_nType) {
        case TYPE_Stretch: device->DrawTexture(0, 0, w, h, m_nU, m_nV, ul, vl, texture, alpha, 1); break;
        case TYPE_Normal:
        case TYPE_Control: device->DrawTexture(0, 0, ul, vl, m_nU, m_nV, ul, vl, texture, alpha, 1); break;
        case TYPE_Tile: {
            // A region without extent would tile without end.
            if (ul <= 0 || vl <= 0) break;
            const INT columns = w / ul + (w % ul ? 1 : 0);
            const INT rows = h / vl + (h % vl ? 1 : 0);
            for (INT row = 0; row < rows; ++row)
                for (INT column = 0; column < columns; ++column)
                    device->DrawTexture(column * ul, row * vl, ul, vl, m_nU, m_nV, ul, vl, texture, alpha, 1);
            break;
        }
        case TYPE_Draggable:
            m_nU = ClampView(m_nU, 0, appTrunc(m_fUL) - w);
            m_nV = ClampView(m_nV, 0, appTrunc(m_fVL) - h);
            device->DrawTexture(0, 0, w, h, m_nU, m_nV, w, h, texture, alpha, 1);
            break;
        default: break;
        }
    }
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

INT KtTextureCtrl::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    m_nPressX = PointX(lParam);
    m_nPressY = PointY(lParam);
    return KControl::OnLButtonDown(wParam, lParam);
}

INT KtTextureCtrl::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtTextureCtrl::OnMouseMove);
    const INT answer = KControl::OnMouseMove(wParam, lParam);
    if (!m_bLButtonDown || m_nType != TYPE_Draggable) return answer;
    const INT x = PointX(lParam), y = PointY(lParam);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    const INT oldU = m_nU, oldV = m_nV;
    m_nU = ClampView(m_nPressX - x + m_nU, 0, appTrunc(m_fUL) - w);
    m_nV = ClampView(m_nPressY - y + m_nV, 0, appTrunc(m_fVL) - h);
    NotePaintChange();
    // The markers anchored to the view move with the map; the list is taken now, as placing a
    // window may change the anchor lists.
    TArray<KtWnd*> anchored = GetAnchorChildren();
    for (INT i = 0; i < anchored.Num(); ++i) {
        KtWnd* marker = anchored(i);
        if (!UObject::IsValidObject(marker)) continue;
        const KtPoint offset = marker->GetAnchorOffset();
        marker->SetAnchorOffset(offset.x + oldU - m_nU, offset.y + oldV - m_nV);
        marker->ApplyAnchor();
    }
    m_nPressX = x;
    m_nPressY = y;
    KtObject::SetQxCursor(3, nullptr, nullptr);
    KtObject::LockQxCursor();
    return answer;
    unguard;
}

INT KtTextureCtrl::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    const INT answer = KControl::OnLButtonUp(wParam, lParam);
    if (m_nType == TYPE_Draggable) KtObject::UnlockQxCursor();
    return answer;
}
