// KConsoleWnd: the saved window positions and sizes of WindowsInfo.ini, the layout after a
// screen size change, and the interface-wide drag state.
#include "KConsoleWnd.h"

#include "KtItem.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtPaintSource.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"

namespace {
// The section of a saved window: its name, or its save id in decimal for a window without one.
FString SectionOf(KtWnd* window) {
    FString name = window->GetWindowName();
    return name.IsEmpty() ? FString::Printf(u"%d", window->GetSaveWndID()) : name;
}

// The children of the root window, taken now; each is checked alive before use.
void RootChildren(KtWnd* root, TArray<KtWnd*>& out) {
    out.Empty();
    if (root) root->GetChildren(out);
}
}  // namespace

void KConsoleWnd::SaveWndInfo() {
    guard(KConsoleWnd::SaveWndInfo);
    if (!m_pRootWnd || !GConfig) return;
    const TCHAR* file = WindowsInfoFile();
    for (KtWnd* window : m_SavePositionWnds) {
        if (!window || !window->GetSavePosition()) continue;
        const FString section = SectionOf(window);
        KtRect rect;
        window->GetWindowRect(rect);
        GConfig->SetInt(*section, u"posX", rect.position.x, file);
        GConfig->SetInt(*section, u"posY", rect.position.y, file);
    }
    for (KtWnd* window : m_SaveSizeWnds) {
        if (!window || !window->GetSaveSize()) continue;
        const FString section = SectionOf(window);
        KtRect rect;
        window->GetWindowRect(rect);
        GConfig->SetInt(*section, u"width", appTrunc(rect.width), file);
        GConfig->SetInt(*section, u"height", appTrunc(rect.height), file);
    }
    // The chat window's "Height" entry is written here once the chat window is part of the
    // module.
    GConfig->Flush(0, file);
    unguard;
}

void KConsoleWnd::ReArrangeSavedWnd() {
    guard(KConsoleWnd::ReArrangeSavedWnd);
    if (!m_pRootWnd || !GConfig) return;
    const TCHAR* file = WindowsInfoFile();
    // Lists taken now: moving a window may make it leave or join them.
    const TArray<KtWnd*> positions = m_SavePositionWnds;
    for (KtWnd* window : positions) {
        if (!window || !UObject::IsValidObject(window) || !window->GetSavePosition()) continue;
        const FString section = SectionOf(window);
        INT x = 0, y = 0;
        if (!GConfig->GetInt(*section, u"posX", x, file) || !GConfig->GetInt(*section, u"posY", y, file)) continue;
        // The file's numbers are brought into the coordinate range before any arithmetic.
        window->SetPosition(appClampCoord((SQWORD)x), appClampCoord((SQWORD)y), 0, 0, 0, 0, 0);
        if (window->IsOutOfRange()) window->SetDefaultPosition();
    }
    const TArray<KtWnd*> sizes = m_SaveSizeWnds;
    for (KtWnd* window : sizes) {
        if (!window || !UObject::IsValidObject(window) || !window->GetSaveSize()) continue;
        const FString section = SectionOf(window);
        KtRect rect;
        window->GetWindowRect(rect);
        INT width = 0, height = 0;
        const UBOOL hasWidth = GConfig->GetInt(*section, u"width", width, file);
        const UBOOL hasHeight = GConfig->GetInt(*section, u"height", height, file);
        if (hasWidth && hasHeight) {
            width = appClampCoord((SQWORD)width);
            height = appClampCoord((SQWORD)height);
            if (window->GetWindowStyle() & KWS_RESIZEFRAME) {
                // An expandable window grows by its expand step, along its resize frame.
                const INT direction = window->GetResizeFrameDirection();
                if (direction == 2)
                    window->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KWND_RESIZEFRAME_ID, (LPARAM)(width - appTrunc(rect.width)));
                else if (direction == 3)
                    window->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KWND_RESIZEFRAME_ID, (LPARAM)(height - appTrunc(rect.height)));
            } else {
                window->SetWindowSize((FLOAT)width, (FLOAT)height);
            }
        } else {
            // A half-written section is completed with the current size, so that it exists.
            GConfig->SetInt(*section, u"width", appTrunc(rect.width), file);
            GConfig->SetInt(*section, u"height", appTrunc(rect.height), file);
        }
    }
    unguard;
}

void KConsoleWnd::RearrangePosition() {
    guard(KConsoleWnd::RearrangePosition);
    if (!m_pRootWnd || GJovScreenX == 0 || GJovScreenY == 0) return;
    if (!GIsOnlyXMLUI) {
        KtWnd* chat = m_pConsole ? m_pConsole->GetChatWnd() : nullptr;
        TArray<KtWnd*> children;
        RootChildren(m_pRootWnd, children);
        for (KtWnd* child : children)
            if (child != chat && UObject::IsValidObject(child) && child->IsMinimizedWindow()) child->MaximizeWindow();
    }
    m_pRootWnd->SetWindowSize((FLOAT)GJovScreenX, (FLOAT)GJovScreenY);
    unguard;
}

void KConsoleWnd::DefaultPosition() {
    guard(KConsoleWnd::DefaultPosition);
    if (!m_pRootWnd) return;
    m_pRootWnd->SetWindowSize((FLOAT)GJovScreenX, (FLOAT)GJovScreenY);
    KtWnd* chat = m_pConsole ? m_pConsole->GetChatWnd() : nullptr;
    TArray<KtWnd*> children;
    RootChildren(m_pRootWnd, children);
    for (KtWnd* child : children)
        if (child != chat && UObject::IsValidObject(child)) child->SetDefaultPosition();
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Drag state

INT KConsoleWnd::GetDragDropState(KtItem** item, KtWnd** source) {
    if (item) *item = m_pDragItem;
    if (source) *source = m_pDragSourceWnd;
    return m_DragDropState;
}

void KConsoleWnd::SetDragDropState(INT state, KtItem* item, UTexture* icon, KtWnd* source) {
    guard(KConsoleWnd::SetDragDropState);
    // Leaving a split drag clears the carried item's tooltip (it showed the dragged amount).
    if (m_DragDropState == DDS_Item && state != DDS_Item && m_pDragItem && UObject::IsValidObject(m_pDragItem))
        m_pDragItem->GetTooltipInfo().Clear();
    m_DragDropState = state;
    m_pDragItem = item;
    m_pDragSourceWnd = source;
    // An item grid's recorded paint left out the item dragged then.
    KtPaintSource::DragState().NoteChange();
    if (state == DDS_None) {
        m_pDragItem = nullptr;
        m_pDragSourceWnd = nullptr;
        m_pDropTargetWnd = nullptr;
        UnlockQxCursor();
    } else if (state == DDS_ShortcutItem || state == DDS_Item) {
        // The icon cursor replaces whatever a previous drag locked.
        UnlockQxCursor();
        UTexture* overlay = (state == DDS_Item && m_pConsole) ? m_pConsole->GetMoveAllItemTexture() : nullptr;
        SetQxCursor(4, icon, overlay);
        LockQxCursor();
    }
    unguard;
}

void KConsoleWnd::SetDropTargetWnd(KtWnd* window) {
    // Only a drag under way has a drop target; outside one the call is ignored.
    if (m_DragDropState != DDS_None) m_pDropTargetWnd = window;
}

void KConsoleWnd::SetCurrentDraggingWnd(KtWnd* window) {
    guard(KConsoleWnd::SetCurrentDraggingWnd);
    if (window == m_pCurrentDraggingWnd) return;
    if (m_pCurrentDraggingWnd && UObject::IsValidObject(m_pCurrentDraggingWnd))
        m_pCurrentDraggingWnd->DispatchWndMsg(KWM_DRAGEND, 0, 0);
    m_pCurrentDraggingWnd = window;
    unguard;
}
