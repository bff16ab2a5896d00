// The window that shows one HTML page: it loads a page from a file or from text, has it
// tokenized and laid out, makes the page's links and form controls as child windows, paints
// the page's runs every frame, scrolls it, and routes what the links, buttons and edits report:
// to another page, to the console's action handler (bypass, link and board requests) or to the
// window that hosts the viewer.
#pragma once

#include "KControl.h"
#include "KtHtmlDeviceMetrics.h"
#include "KtHtmlLayoutHost.h"
#include "KtHtmlPageLayout.h"
#include "KtScrollWnd.h"
#include "KtWndHandle.h"

#include <vector>

class HtmlElementList;
class KtHtmlViewer;
class KtWndPaintKey;

// The viewer's answers to its page's layout: metrics, images and the places of links and
// controls, which become the viewer's child windows. The places are kept while the layout runs
// and the windows made, in the order the layout gave them, once it is done (MakePlacedControls):
// making a window runs much code of its own, which, between the layout's steps, pushed the
// layout's code out of the processor's cache and back again for every link.
class KWINDOW_API KtHtmlViewerHost : public KtHtmlLayoutHost {
public:
    explicit KtHtmlViewerHost(KtHtmlViewer* viewer) : m_pViewer(viewer) {}
    KtHtmlTextMetrics& GetTextMetrics() override { return m_Metrics; }
    UTexture* RegisterImage(const TCHAR* name) override;
    void RegisterLinker(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message) override;
    void RegisterAction(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message) override;
    void RegisterButton(INT x, INT y, INT width, INT height, const TCHAR* foreground, const TCHAR* background,
                        const TCHAR* action, const TCHAR* value) override;
    void RegisterMultiEdit(INT x, INT y, INT width, INT height, const TCHAR* var) override;
    void RegisterEdit(INT x, INT y, INT width, INT height, const TCHAR* var, INT editType, const TCHAR* action,
                      INT length) override;
    void RegisterComboBox(INT x, INT y, INT width, INT height, const TCHAR* var, const TCHAR* list,
                          const TCHAR* selection) override;
    // Makes the windows of the places kept since the last call, in their order. The texts kept
    // belong to the page's layout, which lives until the next page is laid out.
    void MakePlacedControls();
    // Forgets the places kept without making their windows.
    void DropPlacedControls() { m_Placed.clear(); }

private:
    struct FPlacedControl {
        enum EKind : INT { Linker, Action, Button, MultiEdit, Edit, ComboBox };
        EKind Kind = Linker;
        KtHtmlLinkPlace Place;  // a link's place; X, Y, Width and Height of the others
        INT EditType = 0;
        INT Length = 0;         // an edit's length
        const TCHAR* Texts[4] = {};
    };
    void MakeControl(const FPlacedControl& placed);

    KtHtmlViewer* m_pViewer;
    KtHtmlDeviceMetrics m_Metrics;
    std::vector<FPlacedControl> m_Placed;
};

class KWINDOW_API KtHtmlViewer : public KtScrollWnd {
    DECLARE_CLASS(KtHtmlViewer, KtScrollWnd, 0, KWindow)
public:
    // The private message with which a viewer asks its hosting window to close the page.
    enum : UINT { MsgClosePage = 0xF0000004u };
    // The child-window styles of the page's controls.
    enum : DWORD { LinkerStyle = 0x20A, ControlStyle = 0x202, ComboBoxStyle = 0x12 };
    // The width of the scroll bar; the page is laid out that much narrower than the viewer.
    enum : INT { BarWidth = 16 };

    KtHtmlViewer();
    explicit KtHtmlViewer(INT font);
    ~KtHtmlViewer() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key: the page by its number (a page
    // built or released takes a new one and marks the viewer), the background, the scroll
    // offset and bar; 0 for animated text.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT position) override;

    // The value of the page's control of that variable name, checked for a request; null when
    // there is none or it is refused (with a system message).
    virtual const TCHAR* GetData(const TCHAR* var);
    virtual INT OnLink(const TCHAR* text);
    virtual INT OnAction(const TCHAR* text);
    virtual INT OnHtmlButton(const TCHAR* text);
    virtual INT OnEditAction(INT code, KControl* edit);
    virtual INT OnMultiEditAction(LPARAM value, KControl* control);
    virtual INT OnComboBoxAction(LPARAM value);

    // Pages. A page that cannot be read keeps the current one.
    bool LoadHtml(const TCHAR* fileName);
    bool LoadHtmlFormString(const TCHAR* text);
    void AnalyzeHtml(const HtmlElementList& list);
    void ReleaseHtml();
    void SetBGTexture(const TCHAR* name);
    // The number of the page shown (or of its absence): a new one with every page built or released.
    QWORD GetPageSerial() const { return m_nPageSerial; }
    INT GetFrameHeight() const { return m_Page.GetMaxHeight(); }
    INT IsLoaded() const { return m_bLoaded; }
    const KtHtmlPageLayout& GetPage() const { return m_Page; }
    UTexture* GetPageBackground() const { return m_pBGTexture; }
    UTexture* GetDefaultBackground() const { return m_pDefaultBGTexture; }
    INT IsTextAnimating() const { return m_bTextAnim; }

    void SetParentWndHandle(KtWndHandle* handle) { m_pParentHandle = handle; }
    KtWndHandle* GetParentWndHandle() const { return m_pParentHandle; }
    // The hosting window while its handle stands for it; null for none.
    KtWnd* GetHostWindow() const;

    // Controls of the page, by control id (in page order).
    void RegisterControl(KControl* control);
    INT GetUniqueControlID() { return ++m_nLastControlID; }
    const TMap<INT, KControl*>& GetControlMap() const { return m_ControlMap; }
    // Places a control of the page, registers it as a child with the style, and as a control.
    void AddPageControl(KControl* control, INT x, INT y, INT width, INT height, DWORD style);

    // 1 in tutorial viewers (an HTML control whose definition gives the view type "Tutorial").
    INT m_bTutorial = 0;

protected:
    // The first control of the page whose variable name is var (letter case counts), or null.
    KControl* FindControlByVar(const TCHAR* var) const;
    // A system message of the viewers, in their colour.
    static void ShowSystemMessage(INT id);
    // Runs an action text through the console; the answer 2 closes the page.
    INT RunAction(const TCHAR* text);
    // Asks the hosting window to close the page, or hides the viewer without one.
    void ClosePage();
    void MoveControl(INT dx, INT dy);
    void InitTabOrder();
    // Draws the page's runs under the current origin.
    void DrawPage(KtGDevice* device);
    bool ShowPage(const TCHAR* text);

    KtHtmlViewerHost m_Host{this};
    KtHtmlPageLayout m_Page;
    UTexture* m_pBGTexture = nullptr;
    INT m_nFont = 0;
    TMap<INT, KControl*> m_ControlMap;
    INT m_bLoaded = 0;
    FLOAT m_fInitWidth = 0.f, m_fInitHeight = 0.f;
    KtWndHandle* m_pParentHandle = nullptr;
    UTexture* m_pDefaultBGTexture = nullptr;
    BYTE m_bTextAnim = 0;
    INT m_nLastControlID = 0;
    QWORD m_nPageSerial = 0;
    // A new page number, and the viewer marked for the paint cache.
    void NotePageChange();
};
