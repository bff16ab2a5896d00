// The invisible control that makes an anchor of a page clickable: one to three hit zones cover
// the anchor's text over its lines, and a click on a zone climbs back to the viewer as the
// anchor's target. KtHtmlLinker stands for "LINK" and "CMD" anchors (file zones), KtHtmlAction
// for "ACTION" anchors (action zones with their confirmation question).
#pragma once

#include "KControl.h"
#include "KtHtmlLayoutHost.h"
#include "KtRect.h"

class KtActionLinker;
class KtFileLinker;

class KWINDOW_API KtDynamicLinker : public KControl {
    DECLARE_CLASS(KtDynamicLinker, KControl, 0, KWindow)
public:
    // The control id of every zone.
    enum : INT { ZoneID = (INT)0xFF00FF04, MaxZones = 3, ZoneStyle = 0x12 };
    // Zone kinds: 1 file zones, 0 action zones.
    enum : INT { ZONE_Action = 0, ZONE_File = 1 };

    // A linker and its zones never take text (KtWnd::SetNeverTextInput).
    KtDynamicLinker() { SetNeverTextInput(); }
    KtDynamicLinker(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message, INT zoneKind);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Tells the parent (the viewer) the value with the linker's own control id. Answers 1.
    virtual INT NotifyParent(LPARAM value);

    // The zones that cover an anchor's text: rectangles relative to the linker, for a line height
    // (of "A" in font 0). Answers how many (1 to 3).
    static INT LayoutZones(const KtHtmlLinkPlace& place, INT lineHeight, KtRect (&zones)[MaxZones]);

    const KtHtmlLinkPlace& GetPlace() const { return m_Place; }
    const FString& GetTarget() const { return m_Target; }
    const FString& GetMessage() const { return m_Message; }
    INT GetZoneKind() const { return m_nZoneKind; }
    INT GetZoneCount() const { return m_nZoneCount; }
    KControl* GetZone(INT i) const;
    // The target and message of the linker a zone is registered under (its zones report and ask
    // them); empty for a window that is not a linker's zone.
    static const FString& TargetOfZone(const KtWnd* zone);
    static const FString& MessageOfZone(const KtWnd* zone);

protected:
    KtHtmlLinkPlace m_Place;
    // The linker keeps copies of its texts: the page's layout is released before its controls.
    FString m_Target;
    FString m_Message;
    INT m_bHasTarget = 0;
    INT m_nZoneKind = 0;
    KtActionLinker* m_pActionZones[MaxZones] = {};
    KtFileLinker* m_pFileZones[MaxZones] = {};
    INT m_nZoneCount = 0;
};

class KWINDOW_API KtHtmlLinker : public KtDynamicLinker {
    DECLARE_CLASS(KtHtmlLinker, KtDynamicLinker, 0, KWindow)
public:
    KtHtmlLinker() = default;
    KtHtmlLinker(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message, INT zoneKind)
        : KtDynamicLinker(place, target, message, zoneKind) {}
};

class KWINDOW_API KtHtmlAction : public KtDynamicLinker {
    DECLARE_CLASS(KtHtmlAction, KtDynamicLinker, 0, KWindow)
public:
    KtHtmlAction() = default;
    KtHtmlAction(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message, INT zoneKind)
        : KtDynamicLinker(place, target, message, zoneKind) {}
};
