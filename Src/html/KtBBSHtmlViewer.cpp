/*
 * Shows board pages, either whole or merged from pieces, and vets the form values of a post.
 * SetHtmlBuffData sends a whole page straight to LoadHtmlFormString and gives other text to the
 * piece collector, whose answer decides which merge runs. Clicks and buttons meet in
 * RunBoardAction, which sets the page lock when an action answers 1; loading a page or the timer
 * clears it.
 */
#include "KtBBSHtmlViewer.h"

#include "CodePage.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtHtmlEdit.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlMultiEdit.h"

IMPLEMENT_CLASS(KtBBSHtmlViewer)

namespace {

// A value is converted to the system's code page only up to this many characters: longer ones
// are too long for every field anyway.
constexpr INT MaxValueChars = 6000;

}  // namespace

INT KtBBSHtmlViewer::OnCreate() {
    guard(KtBBSHtmlViewer::OnCreate);
    KtScrollWnd::OnCreate();
    m_fInitWidth = m_rect.width;
    m_fInitHeight = m_rect.height;
    SetTimer(LockTimerID, LockTimerInterval);
    return 1;
    unguard;
}

INT KtBBSHtmlViewer::OnTimer(INT timerId) {
    // The timer runs from creation, not from the moment of locking, so ten seconds is the longest
    // wait: a lock set seven seconds after a tick is gone about three seconds later.
    if (timerId == LockTimerID) m_bPageLock = 0;
    return 1;
}

bool KtBBSHtmlViewer::LoadHtmlFormString(const TCHAR* text) {
    m_bPageLock = 0;
    return KtHtmlViewer::LoadHtmlFormString(text);
}

void KtBBSHtmlViewer::SetHtmlBuffData(const TCHAR* text) {
    guard(KtBBSHtmlViewer::SetHtmlBuffData);
    if (!text || !*text) return;
    if (text[0] == u'<') {
        LoadHtmlFormString(text);
        return;
    }
    // Take stores the piece and tells which pages are now ready to merge. The read page is loaded
    // before the write page, which follows it only when exactly two write pieces are held; a write
    // page that is ready without a read page is merged by itself.
    const KtBBSPieces::FMerged merged = m_Pieces.Take(text);
    if (merged.List) MergeListBuff();
    if (merged.Read) {
        MergeReadBuff();
        if (m_Pieces.GetWriteCount() == 2) MergeWriteBuff();
    } else if (merged.Write) {
        MergeWriteBuff();
    }
    unguard;
}

void KtBBSHtmlViewer::MergeListBuff() { LoadHtmlFormString(*m_Pieces.MergeList()); }

void KtBBSHtmlViewer::MergeReadBuff() { LoadHtmlFormString(*m_Pieces.MergeRead()); }

void KtBBSHtmlViewer::MergeWriteBuff() {
    guard(KtBBSHtmlViewer::MergeWriteBuff);
    const KtBBSPieces::FWritePage write = m_Pieces.MergeWrite();
    // Must come before the loop, which fills the controls of the loaded page.
    LoadHtmlFormString(*write.Page);
    // The first edit field in map order takes the writer and later ones take the title. With
    // writer "W", title "T" and two fields they get W and T; with an empty writer both get T.
    bool writerPlaced = write.Writer.IsEmpty();
    for (const auto& pair : m_ControlMap) {
        if (KtHtmlEdit* edit = Cast<KtHtmlEdit>(pair.Value)) {
            if (!writerPlaced) {
                edit->AddString(*write.Writer, 1);
                writerPlaced = true;
            } else if (!write.Title.IsEmpty()) {
                edit->AddString(*write.Title, 1);
            }
        } else if (KtHtmlMultiEdit* memo = Cast<KtHtmlMultiEdit>(pair.Value)) {
            if (!write.Content.IsEmpty()) memo->SetString(*write.Content);
        }
    }
    unguard;
}

INT KtBBSHtmlViewer::RunBoardAction(const TCHAR* text, bool sound) {
    // While locked, a request is swallowed as handled, without running or playing a sound.
    if (m_bPageLock) return 1;
    // A new request starts a new answer, so the piece counts start over.
    m_Pieces.ClearCounts();
    KtHtmlLayoutState::Get().SetLinkTarget(text);
    const FString action = KtHtmlLayoutState::Get().GetLinkTarget();
    // An anchor with an empty target runs nothing and just plays its sound; a button runs its
    // action even when it is empty.
    if (!action.IsEmpty() || !sound) {
        const INT answer = RunAction(*action);
        if (answer == 1) m_bPageLock = 1;
    }
    if (sound)
        if (KConsoleWnd* console = KModule().Console) console->PlayInterfaceSound(0);
    return 1;
}

INT KtBBSHtmlViewer::OnAction(const TCHAR* text) { return RunBoardAction(text, true); }

INT KtBBSHtmlViewer::OnHtmlButton(const TCHAR* text) { return RunBoardAction(text, false); }

void KtBBSHtmlViewer::ShowNoDataMessage(const TCHAR* name) {
    if (!name) return;
    const INT id = appStrcmp(name, u"Title") == 0 ? 328 : appStrcmp(name, u"Content") == 0 ? 2008
                 : appStrcmp(name, u"ToList") == 0 ? 2007 : 329;
    ShowSystemMessage(id);
}

bool KtBBSHtmlViewer::ShowLimitMessage(const TCHAR* name, INT length) {
    // A null name counts as too long, without a message, so the caller refuses the value.
    if (!name) return true;
    const bool shortField = appStrcmp(name, u"Title") == 0 || appStrcmp(name, u"ToList") == 0;
    const bool comment = appStrcmp(name, u"Comment") == 0;
    // The length GetData passes is in code page bytes, not characters: 81 two-byte characters in a
    // title make 162, which exceeds 160 and is refused.
    const INT limit = shortField ? 160 : comment ? 256 : 3000;
    if (length <= limit) return false;
    ShowSystemMessage(shortField ? 327 : comment ? 330 : 2009);
    return true;
}

// Returns the control's value only after it passes the checks in turn; null tells the caller not
// to use the field. A name without a control gives null silently, while the later refusals show a
// message.
const TCHAR* KtBBSHtmlViewer::GetData(const TCHAR* name) {
    guard(KtBBSHtmlViewer::GetData);
    KControl* control = FindControlByVar(name);
    if (!control) return nullptr;
    const TCHAR* value = control->GetFormValue();
    if (!value) {
        ShowNoDataMessage(name);
        return nullptr;
    }
    // Multi-line fields are exempt from the character check.
    if (!Cast<KtHtmlMultiEdit>(control) && KConsoleWnd::HasInvalidCharacter(value)) {
        ShowSystemMessage(204);
        return nullptr;
    }
    const INT chars = appStrlen(value);
    // Above 6000 characters the conversion is skipped and 12000 is used, which is over the highest
    // limit of 3000, so the value is refused just the same.
    const INT length = chars > MaxValueChars ? MaxValueChars * 2 : (INT)appToAnsi(value).size();
    if (length == 0) {
        ShowNoDataMessage(name);
        return nullptr;
    }
    if (ShowLimitMessage(name, length)) return nullptr;
    bool blanks = true;
    // Only the space character counts as blank; a tab or line break makes the value count as
    // filled.
    for (const TCHAR* p = value; *p; ++p) blanks = blanks && *p == u' ';
    if (blanks) {
        ShowSystemMessage(329);
        return nullptr;
    }
    return value;
    unguard;
}

INT KtBBSHtmlViewer::OnPaint(KtGDevice* device) {
    guard(KtBBSHtmlViewer::OnPaint);
    const INT x = m_rect.position.x, y = m_rect.position.y;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetOrigin(x, y);
    device->SetClip(x, y, w, h);
    // Leaves a margin of 3 at the sides and 10 at top and bottom: a 300 by 200 window draws its
    // page within 294 by 180.
    device->SetClip(x + 3, y + 10, w - 6, h - 20);
    // Shifts the page by the scroll offset; the matching pop must come before the origin is reset
    // at the end.
    device->PushOrigin(0, m_nScrollOffset);
    if (m_bLoaded) {
        DrawPage(device);
        SetMaxHeight(m_Page.GetMaxHeight());
    }
    device->PopOrigin();
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
