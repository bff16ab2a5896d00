/*
 * Turns a page's text into a laid-out page with live child controls, and paints it. Loading parses
 * the text into elements, takes the title and background from them and runs the layout, which has
 * the host record each link, button and input box. Once the layout is done, the recorded places
 * become child windows, numbered in the control map. Painting replays the layout's runs under the
 * scroll offset, and a page number in the paint key tells one page's drawing from another's. The
 * layout state is shared through Get(), so releasing a page resets it before the next is laid out.
 */
#include "KtHtmlViewer.h"

#include "KConsoleWnd.h"
#include "KtBBSHtmlViewer.h"
#include "KControlPaintKeys.h"
#include "KModuleState.h"
#include "KtActionLinker.h"
#include "KtConsole.h"
#include "KtDynamicLinker.h"
#include "KtFileLinker.h"
#include "KtGDevice.h"
#include "KtGaraDialogBox.h"
#include "KtHtmlButton.h"
#include "KtHtmlClip.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlEdit.h"
#include "KtHtmlGameNames.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlMultiEdit.h"
#include "KtTutorialHtmlViewer.h"
#include "KtWndDefs.h"
#include "KtWndPaintCache.h"
#include "KtWndPaintKey.h"
#include "ListParser.h"
#include "UCanvas.h"
#include "UHtmlHandle.h"

#include <memory>

IMPLEMENT_CLASS(KtHtmlViewer)

namespace {

enum : INT { HTML_ImgSrc = 2, HTML_TextAni = 5 };
const TCHAR* const DefaultBackground = u"QxUI_Tz3.npcwnd.npc1_back_alpha01";

// Page numbers are never given twice, so that a page in a viewer is never taken for another.
QWORD GPageSerial = 0;

// The constructor of the one static object does the registering, so it happens at load without a
// call from elsewhere. The classes are handed over as functions, which this code does not call
// itself.
struct FPaintKeys {
    FPaintKeys() {
        const KtWndPaintCache::FKeyFunction viewer = &KtMemberPaintKey<KtHtmlViewer>;
        KtWndPaintCache::RegisterClassKey(&KtHtmlViewer::StaticClass, viewer);
        // The tutorial's viewer paints as the viewer does; the board's viewer reads less of it.
        KtWndPaintCache::RegisterClassKey(&KtTutorialHtmlViewer::StaticClass, viewer);
        KtWndPaintCache::RegisterClassKey(&KtBBSHtmlViewer::StaticClass, viewer);
        // A page's links are invisible controls and their zones; a page's button paints as a
        // button does, clipped to its viewer.
        const KtWndPaintCache::FKeyFunction nothing = [](KtWnd*, KtWndPaintKey&) -> UBOOL { return 1; };
        for (UClass* (*cls)() : {&KtHtmlLinker::StaticClass, &KtHtmlAction::StaticClass, &KtActionLinker::StaticClass,
                                 &KtFileLinker::StaticClass})
            KtWndPaintCache::RegisterClassKey(cls, nothing);
        // Moving or resizing the viewer changes what is cut off the button even when the button
        // itself stays the same, so the clip is part of the key. Without a viewer the default
        // rectangle is added in its place.
        KtWndPaintCache::RegisterClassKey(&KtHtmlButton::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            KtRect clip;
            if (KtWnd* viewer = KtHtmlClip::FindViewer(window)) viewer->GetWindowRect(clip);
            key.AddRect(clip);
            return KtButtonPaintKey(window, key);
        });
    }
} GPaintKeys;

}  // namespace

// ---- The layout's registrations ----

UTexture* KtHtmlViewerHost::RegisterImage(const TCHAR* name) {
    // An image without a name gets the black texture.
    return KtObject::LoadTexture(name && *name ? name : u"Default.BlackTexture");
}

namespace {

KtHtmlLinkPlace BoxPlace(INT x, INT y, INT width, INT height) {
    KtHtmlLinkPlace place;
    place.X = x, place.Y = y, place.Width = width, place.Height = height;
    return place;
}

// A link or an action zone: made at its place and laid on the page, under its line's offset.
template <class TLink>
void MakeLink(KtHtmlViewer* viewer, const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message,
              INT zone) {
    // The place's offset moves the link down from its line: Y 120 with an offset of 3 lays it at
    // 123. The control is laid with no size of its own; the width and height went to the
    // constructor with the place.
    if (TLink* link = ConstructObjectWith<TLink>(place, target, message, zone))
        viewer->AddPageControl(link, place.X, place.Y + place.VOffset, 0, 0, KtHtmlViewer::LinkerStyle);
}

}  // namespace

// Nothing is made yet, only recorded. The texts are kept as pointers, so they must stay alive
// until MakePlacedControls has run.
void KtHtmlViewerHost::RegisterLinker(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message) {
    m_Placed.push_back(FPlacedControl{FPlacedControl::Linker, place, 0, 0, {target, message}});
}

void KtHtmlViewerHost::RegisterAction(const KtHtmlLinkPlace& place, const TCHAR* target, const TCHAR* message) {
    m_Placed.push_back(FPlacedControl{FPlacedControl::Action, place, 0, 0, {target, message}});
}

void KtHtmlViewerHost::RegisterButton(INT x, INT y, INT width, INT height, const TCHAR* foreground,
                                      const TCHAR* background, const TCHAR* action, const TCHAR* value) {
    // MakeControl reads the texts by position: 0 foreground, 1 background, 2 action, 3 value. The
    // order here and there must change together.
    m_Placed.push_back(FPlacedControl{FPlacedControl::Button, BoxPlace(x, y, width, height), 0, 0,
                                      {foreground, background, action, value}});
}

void KtHtmlViewerHost::RegisterMultiEdit(INT x, INT y, INT width, INT height, const TCHAR* var) {
    m_Placed.push_back(FPlacedControl{FPlacedControl::MultiEdit, BoxPlace(x, y, width, height), 0, 0, {var}});
}

void KtHtmlViewerHost::RegisterEdit(INT x, INT y, INT width, INT height, const TCHAR* var, INT editType,
                                    const TCHAR* action, INT length) {
    m_Placed.push_back(FPlacedControl{FPlacedControl::Edit, BoxPlace(x, y, width, height), editType, length,
                                      {var, action}});
}

void KtHtmlViewerHost::RegisterComboBox(INT x, INT y, INT width, INT height, const TCHAR* var, const TCHAR* list,
                                        const TCHAR* selection) {
    m_Placed.push_back(FPlacedControl{FPlacedControl::ComboBox, BoxPlace(x, y, width, height), 0, 0,
                                      {var, list, selection}});
}

void KtHtmlViewerHost::MakePlacedControls() {
    // Controls are made in the order in which the layout recorded them.
    for (const FPlacedControl& placed : m_Placed) MakeControl(placed);
    // The list keeps its memory for the next page.
    m_Placed.clear();
}

void KtHtmlViewerHost::MakeControl(const FPlacedControl& p) {
    const KtHtmlLinkPlace& place = p.Place;
    const INT x = place.X, y = place.Y, width = place.Width, height = place.Height;
    switch (p.Kind) {
    case FPlacedControl::Linker:
        MakeLink<KtHtmlLinker>(m_pViewer, place, p.Texts[0], p.Texts[1], (INT)KtDynamicLinker::ZONE_File);
        break;
    case FPlacedControl::Action:
        MakeLink<KtHtmlAction>(m_pViewer, place, p.Texts[0], p.Texts[1], (INT)KtDynamicLinker::ZONE_Action);
        break;
    case FPlacedControl::Button: {
        KtHtmlButton* button = KtHtmlButton::Make(p.Texts[0], p.Texts[1], p.Texts[2]);
        if (!button) return;
        m_pViewer->AddPageControl(button, x, y, width, height, KtHtmlViewer::ControlStyle);
        const TCHAR* value = p.Texts[3];
        if (!value || !*value) return;
        // "&$" with a number and ";" names a system string; any other value is the caption itself.
        const INT len = appStrlen(value);
        // The value "&$130;" is six characters long; the number is read from the third and stops
        // at the ";", giving 130. A bare "&$;" has only three characters, so it is shown as it
        // stands.
        if (len > 3 && value[0] == u'&' && value[1] == u'$' && value[len - 1] == u';')
            button->SetButtonName(appAtoi(value + 2));
        else
            button->SetButtonName(FString(value));
        break;
    }
    case FPlacedControl::MultiEdit: {
        KtHtmlMultiEdit* edit = ConstructObject<KtHtmlMultiEdit>();
        if (!edit) return;
        edit->SetVarName(p.Texts[0]);
        m_pViewer->AddPageControl(edit, x, y, width, height, KtHtmlViewer::ControlStyle);
        break;
    }
    case FPlacedControl::Edit: {
        KtHtmlEdit* edit = KtHtmlEdit::Make(KtHtmlEdit::ExtraTextWidth, p.EditType);
        if (!edit) return;
        edit->SetVarName(p.Texts[0]);
        edit->SetAction(p.Texts[1]);
        edit->SetLimitedCharNum(p.Length);
        m_pViewer->AddPageControl(edit, x, y, width, height, KtHtmlViewer::ControlStyle);
        break;
    }
    case FPlacedControl::ComboBox: {
        KtHtmlComboBox* combo = ConstructObject<KtHtmlComboBox>();
        if (!combo) return;
        combo->SetVarName(p.Texts[0]);
        m_pViewer->AddPageControl(combo, x, y, width, height, KtHtmlViewer::ComboBoxStyle);
        combo->SetList(p.Texts[1], p.Texts[2]);
        break;
    }
    }
}

// ---- The viewer ----

KtHtmlViewer::KtHtmlViewer() : KtHtmlViewer(0) { m_pDefaultBGTexture = LoadTexture(DefaultBackground); }

// This constructor loads no default background; the one without arguments runs it with font 0 and
// then adds the texture.
KtHtmlViewer::KtHtmlViewer(INT font) : m_nFont(font) {
    SetScrollBarSize(BarWidth);
    KtHtmlLayoutState::Get().EnsureBottoms();
}

KtHtmlViewer::~KtHtmlViewer() = default;

UClass* KtHtmlViewer::GetScriptHandleClass() { return UHtmlHandle::StaticClass(); }

void KtHtmlViewer::AddPageControl(KControl* control, INT x, INT y, INT width, INT height, DWORD style) {
    // Negative sizes become 0 first, because -5 cast to DWORD would be 4294967291. The rectangle
    // has to be set before the control's OnCreate runs, since those of the multi-line edit and the
    // combo box place their parts by it.
    control->SetPosition(x, y, (DWORD)Max(width, 0), (DWORD)Max(height, 0), 0, 0, 0);
    control->SetWindowSize((FLOAT)Max(width, 0), (FLOAT)Max(height, 0));
    KtWndHandle* handle = RegisterChildWindow(control, style);
    if (!handle) {
        delete control;
        return;
    }
    RegisterControl(control);
    control->SetHandle(handle);
}

void KtHtmlViewer::RegisterControl(KControl* control) {
    if (!control) return;
    // The number is both the key in the map and what buttons and edits send with their notices, so
    // a notice can be traced back to its control.
    const INT id = GetUniqueControlID();
    control->SetControlID(id);
    m_ControlMap.Set(id, control);
}

INT KtHtmlViewer::OnCreate() {
    guard(KtHtmlViewer::OnCreate);
    KtScrollWnd::OnCreate();
    m_fInitWidth = m_rect.width;
    m_fInitHeight = m_rect.height;
    KtSize a;
    // The scroll step is the height of "A" in font 0, whatever font the page itself uses.
    KtGDevice::GetCharSize(a, u'A', 0);
    SetLineStep(a.height);
    return 1;
    unguard;
}

INT KtHtmlViewer::OnDestroy() {
    guard(KtHtmlViewer::OnDestroy);
    KtHtmlLayoutState::Get().Clear();
    m_Page.Release();
    // The page's controls are children: the window tree destroys them.
    m_ControlMap.Empty();
    m_bLoaded = 0;
    return KtScrollWnd::OnDestroy();
    unguard;
}

// Goes straight to KtWnd, past any version of KtScrollWnd's.
void KtHtmlViewer::ShowWindow() { KtWnd::ShowWindow(); }

bool KtHtmlViewer::LoadHtml(const TCHAR* fileName) {
    guard(KtHtmlViewer::LoadHtml);
    KtHtmlGameNames names;
    ListParser parser(&names);
    // This parser only reads the file; ShowPage makes its own to build the elements. When reading
    // fails, the page already on show stays, as nothing has been released yet.
    const TCHAR* text = parser.ReadFile(fileName);
    if (!text) {
        GLog->Logf(u"Can not open Html file : %s", fileName ? fileName : u"");
        return false;
    }
    return ShowPage(text);
    unguard;
}

bool KtHtmlViewer::LoadHtmlFormString(const TCHAR* text) {
    guard(KtHtmlViewer::LoadHtmlFormString);
    return text ? ShowPage(text) : false;
    unguard;
}

bool KtHtmlViewer::ShowPage(const TCHAR* text) {
    KtHtmlGameNames names;
    ListParser parser(&names);
    // Parsing comes before the release of the old page, so a text that gives no list leaves the
    // viewer as it was. The list is freed on return, after the layout and the making of the
    // controls.
    std::unique_ptr<HtmlElementList> list(parser.CreateElementList(text));
    if (!list) return false;
    if (m_bLoaded) ReleaseHtml();
    AnalyzeHtml(*list);
    m_bLoaded = 1;
    SetFocus();
    return true;
}

void KtHtmlViewer::AnalyzeHtml(const HtmlElementList& list) {
    guard(KtHtmlViewer::AnalyzeHtml);
    // This pass reads only the window's settings and ends at the first title element, so an html
    // element after the title has no effect on the background or the animation.
    for (INT i = 0; i < list.Num(); ++i) {
        const HtmlElement& e = *list[i];
        if (e.m_nKind == HTMLKIND_Title) {
            // The title goes to the window that holds the viewer, not to the viewer.
            if (e.m_bStart && m_pParentHandle && m_pParentHandle->window) m_pParentHandle->window->SetWindowTitle(*e.m_Text);
            break;
        }
        if (e.m_nKind == HTMLKIND_Html && e.m_bStart) {
            const TCHAR* background = e.GetAttribute(HTML_ImgSrc);
            // A page that names no background gets none: "Transparent" makes SetBGTexture drop the
            // texture of the page before.
            SetBGTexture(background ? background : u"Transparent");
            const TCHAR* animate = e.GetAttribute(HTML_TextAni);
            if (animate && appStrcmp(animate, u"1") == 0) {
                m_bTextAnim = 1;
                if (UCanvas* canvas = KModule().Canvas) canvas->SetTextAnim(1, 0.007f);
            }
        }
    }
    // Places left by a layout that stopped before its windows were made point into texts of
    // that layout, which this one replaces: they are dropped, never made.
    m_Host.DropPlacedControls();
    // The width leaves room for the scroll bar whether it shows or not, so the wrapping does not
    // depend on the bar.
    m_Page.Build(list, &m_Host, m_nFont, appTrunc(m_rect.width) - BarWidth, appTrunc(m_rect.height));
    m_Host.MakePlacedControls();
    NotePageChange();
    // Has to follow MakePlacedControls, as it links the handles of controls found in the map.
    InitTabOrder();
    unguard;
}

void KtHtmlViewer::ReleaseHtml() {
    guard(KtHtmlViewer::ReleaseHtml);
    if (m_bLoaded) m_Page.Release();
    KtConsole* root = KModule().Console ? KModule().Console->GetConsoleWnd() : nullptr;
    KtGaraDialogBox* dialog = root ? root->GetDialogBox(1) : nullptr;
    // The controls are copied out and the map emptied before the first delete, so the map never
    // holds a deleted control while the rest are being taken down.
    TArray<KControl*> controls;
    for (const auto& pair : m_ControlMap) controls.AddItem(pair.Value);
    m_ControlMap.Empty();
    for (INT i = 0; i < controls.Num(); ++i) {
        KControl* control = controls(i);
        if (!control) continue;
        // A link's confirmation question that is still open goes with its page.
        if (dialog && Cast<KtDynamicLinker>(control) && dialog->GetKind() == KtActionLinker::ConfirmDialogKind) {
            dialog->HideWindow();
            dialog->Clear();
        }
        // The handle is read from the control, so unregistering must come before the delete.
        UnRegisterChildWindow(control->GetHandle());
        delete control;
    }
    m_bLoaded = 0;
    NotePageChange();
    // Clearing and then ensuring the bottoms brings the shared layout state back to a fresh start,
    // so nothing of this page reaches the next layout.
    KtHtmlLayoutState::Get().Clear();
    KtHtmlLayoutState::Get().EnsureBottoms();
    SetScrollOffsetTo(0, 1);
    m_nLastChange = 0;
    unguard;
}

void KtHtmlViewer::SetBGTexture(const TCHAR* name) {
    // Null keeps the current background, while "Transparent" removes it.
    if (!name) return;
    m_pBGTexture = appStrcmp(name, u"Transparent") == 0 ? nullptr : LoadTexture(name);
    NotePaintChange();
}

void KtHtmlViewer::NotePageChange() {
    // The count is raised before use, so the first page is 1. A release takes a number too, which
    // keeps an emptied viewer apart from the page it showed.
    m_nPageSerial = ++GPageSerial;
    NotePaintChange();
}

// The key must hold whatever OnPaint reads. If the painting comes to depend on something new that
// is not added here, an old drawing could be shown again.
UBOOL KtHtmlViewer::AddPaintKey(KtWndPaintKey& key) const {
    // Animated text is drawn by the canvas over time.
    if (m_bTextAnim) return 0;
    key.Add(m_nPageSerial);
    // Three values share one number: the offset in the upper 32 bits, the loaded flag in bit 1 and
    // the bar flag in bit 0. An offset of -30 with a page loaded and the bar shown gives
    // 0xFFFFFFE200000003.
    key.Add((QWORD)(DWORD)m_nScrollOffset << 32 | (DWORD)m_bLoaded << 1 | (DWORD)(IsScrollBarShown() != 0));
    key.AddPointer(m_pBGTexture);
    // The paint sets the scroll height from the page it draws: the recording's paint set it for
    // this page already.
    return 1;
}

void KtHtmlViewer::InitTabOrder() {
    TArray<KControl*> ring;
    for (const auto& pair : m_ControlMap)
        if (Cast<KtHtmlEdit>(pair.Value) || Cast<KtHtmlMultiEdit>(pair.Value)) ring.AddItem(pair.Value);
    // One box alone has nowhere to go, so it gets no tab order. Combo boxes are not in the ring.
    if (ring.Num() < 2) return;
    for (INT i = 0; i < ring.Num(); ++i) {
        // With three boxes, the one after index 2 is 0 and the one before index 0 is (0 + 3 - 1) %
        // 3 = 2. Adding the count first avoids -1 % 3, which is -1 in C++.
        KControl* next = ring((i + 1) % ring.Num());
        KControl* previous = ring((i + ring.Num() - 1) % ring.Num());
        ring(i)->SetTabOrder(next->GetHandle(), previous->GetHandle());
    }
}

// ---- Painting ----

void KtHtmlViewer::DrawPage(KtGDevice* device) {
    // Runs are drawn in list order, so a later one covers an earlier one where they overlap. Each
    // counts from its own origin, and its push needs the pop at the end of the loop, because
    // OnPaint's scroll origin lies beneath.
    for (const KtHtmlRun& run : m_Page.GetRuns()) {
        device->PushOrigin(run.OriginX, run.OriginY);
        switch (run.Kind) {
        case KtHtmlRun::RUN_Text: {
            TArray<FQxColorRange> ranges;
            for (const KtHtmlColorRange& r : run.Ranges) ranges.AddItem(FQxColorRange{r.First, r.Last, r.Color});
            // Text without colour ranges passes null instead of an empty list.
            device->DrawMultiColorText(run.X, run.Y, run.Color, *run.Text, run.W, 0, 1, run.Font, run.IsLink,
                                       (INT)run.LinkColor, 0, ranges.Num() ? &ranges : nullptr);
            break;
        }
        case KtHtmlRun::RUN_Image:
            // The source size equals the drawn size, so an image is not stretched.
            device->DrawTexture(run.X, run.Y, run.W, run.H, 0, 0, run.W, run.H, (UMaterial*)run.Texture, 255, 0);
            break;
        case KtHtmlRun::RUN_Line:
            device->DrawLine(run.X, run.Y, run.X2, run.Y2, run.Color, 0);
            break;
        case KtHtmlRun::RUN_Fill:
            device->FillRect(run.X, run.Y, run.W, run.H, run.Color);
            break;
        }
        device->PopOrigin();
    }
}

INT KtHtmlViewer::OnPaint(KtGDevice* device) {
    guard(KtHtmlViewer::OnPaint);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(m_rect.position.x, m_rect.position.y, w, h);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    // Drawn before the scroll offset is pushed, so the background stays still while the page moves
    // over it.
    if (m_pBGTexture)
        device->DrawTexture(0, 0, w, h, 0, 0, IsScrollBarShown() ? w - BarWidth : w, h, (UMaterial*)m_pBGTexture, 255, 0);
    // Scrolling is a shift of the origin: with an offset of -30, what the layout put at y 50
    // appears at y 20.
    device->PushOrigin(0, m_nScrollOffset);
    // The canvas stays null without animated text, so the start and the end of the animation are
    // skipped together.
    UCanvas* canvas = m_bTextAnim ? device->GetCanvas() : nullptr;
    if (canvas) canvas->StartTextAnim();
    if (m_bLoaded) {
        DrawPage(device);
        // The scroll height follows the page only when it is painted; loading a page does not set
        // it.
        SetMaxHeight(m_Page.GetMaxHeight());
    }
    if (canvas) canvas->EndTextAnim();
    device->PopOrigin();
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}
