/*
 * Lays invisible hit zones over an anchor's text and passes their clicks up to the viewer.
 * OnCreate measures a line, lets LayoutZones compute one to three rectangles and attaches a child
 * control for each. A clicked zone reads its text back from this linker and notifies it, and
 * DispatchWndMsg forwards that through NotifyParent under the linker's own control id.
 */
#include "KtDynamicLinker.h"

#include "KtActionLinker.h"
#include "KtFileLinker.h"
#include "KtGDevice.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtDynamicLinker)
IMPLEMENT_CLASS(KtHtmlLinker)
IMPLEMENT_CLASS(KtHtmlAction)

KtDynamicLinker::KtDynamicLinker(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message, INT zoneKind)
    : m_Place(place), m_Target(target), m_Message(message), m_bHasTarget(target != nullptr), m_nZoneKind(zoneKind) {
    SetNeverTextInput();
}

// With h 12 the line step is 18: a height up to 18 gives one zone, up to 36 two, and more gives
// three. For height 66 the first covers 0 to 12, the middle 18 to 48 as one block over the full
// wrap width, and the last 54 to 66. Entries past the returned count are left untouched.
INT KtDynamicLinker::LayoutZones(const KtHtmlLinkPlace& p, INT h, KtRect (&zones)[MaxZones]) {
    const INT lineStep = h + 6;
    const INT n = p.Height > 2 * lineStep ? 3 : p.Height > lineStep ? 2 : 1;
    const INT firstWidth = (n == 1 ? p.Width : p.WrapWidth) - p.X + p.FrameX + p.LineStartX;
    zones[0] = KtRect(0, 0, (FLOAT)firstWidth, (FLOAT)h);
    // Later lines start at the frame's left edge, and FrameX - X expresses that relative to the
    // linker.
    if (n == 2) zones[1] = KtRect(p.FrameX - p.X, lineStep, (FLOAT)p.EndX, (FLOAT)h);
    if (n == 3) {
        zones[1] = KtRect(p.FrameX - p.X, lineStep, (FLOAT)p.WrapWidth, (FLOAT)(p.Height - 2 * lineStep));
        zones[2] = KtRect(p.FrameX - p.X, p.Height - h, (FLOAT)p.EndX, (FLOAT)h);
    }
    return n;
}

INT KtDynamicLinker::OnCreate() {
    guard(KtDynamicLinker::OnCreate);
    KControl::OnCreate();
    // A null target makes no zones; an empty but non-null one still does.
    if (!m_bHasTarget) return 1;
    KtSize a;
    KtGDevice::GetCharSize(a, u'A', 0);
    KtRect zones[MaxZones];
    const INT n = LayoutZones(m_Place, a.height, zones);
    for (INT i = 0; i < n; ++i) {
        // A zone reads the target and the message from this linker (TargetOfZone).
        KControl* zone = m_nZoneKind == ZONE_File ? static_cast<KControl*>(ConstructObject<KtFileLinker>())
                                                  : ConstructObject<KtActionLinker>();
        if (!zone) continue;
        // Zones share one id, by which DispatchWndMsg recognises their notifications.
        zone->SetControlID(ZoneID);
        zone->SetPosition(zones[i].position.x, zones[i].position.y, 0, 0, 0, 0, 0);
        zone->SetWindowSize(zones[i].width, zones[i].height);
        // A zone the tree refused is gone: only the zones made are kept, in their order.
        if (!AttachChild(zone, ZoneStyle)) continue;
        // Stored at the running count, not at i, so the array has no gaps: if the second of three
        // zones is refused, the third takes slot 1.
        if (m_nZoneKind == ZONE_File) m_pFileZones[m_nZoneCount] = static_cast<KtFileLinker*>(zone);
        else m_pActionZones[m_nZoneCount] = static_cast<KtActionLinker*>(zone);
        ++m_nZoneCount;
    }
    return 1;
    unguard;
}

INT KtDynamicLinker::OnDestroy() {
    // The pointers are dropped before the base class tears the window down, so GetZone answers
    // null from here on.
    for (INT i = 0; i < MaxZones; ++i) {
        m_pFileZones[i] = nullptr;
        m_pActionZones[i] = nullptr;
    }
    m_nZoneCount = 0;
    return KControl::OnDestroy();
}

INT KtDynamicLinker::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtDynamicLinker::DispatchWndMsg);
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    // The id was widened to WPARAM when sent; casting back to INT makes it compare equal to the
    // negative ZoneID.
    if (message == KWM_NOTIFY && (INT)wParam == ZoneID) return NotifyParent(lParam) > 0;
    return 0;
    unguard;
}

INT KtDynamicLinker::NotifyParent(LPARAM value) {
    SendMessageToParent(KWM_NOTIFY, (WPARAM)GetControlID(), value);
    return 1;
}

namespace {
// One text of the linker a zone is registered under, or an empty text.
const FString& LinkerText(const KtWnd* zone, const FString& (KtDynamicLinker::*text)() const) {
    // Static because a reference to it is returned and must outlive the call.
    static const FString none;
    const KtDynamicLinker* linker = zone ? Cast<KtDynamicLinker>(zone->GetParentWnd()) : nullptr;
    return linker ? (linker->*text)() : none;
}
}  // namespace

const FString& KtDynamicLinker::TargetOfZone(const KtWnd* zone) {
    return LinkerText(zone, &KtDynamicLinker::GetTarget);
}

const FString& KtDynamicLinker::MessageOfZone(const KtWnd* zone) {
    return LinkerText(zone, &KtDynamicLinker::GetMessage);
}

KControl* KtDynamicLinker::GetZone(INT i) const {
    // Checked against the zones actually made, not MaxZones, so unused slots are never handed out.
    if (i < 0 || i >= m_nZoneCount) return nullptr;
    return m_nZoneKind == ZONE_File ? static_cast<KControl*>(m_pFileZones[i]) : m_pActionZones[i];
}
