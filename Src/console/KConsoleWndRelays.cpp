// KConsoleWnd: relays of the engine to the native root window, the client game data and the
// scripts, the saved mark flag, and the engine settings that the options change.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KPacketList.h"
#include "KtConsole.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "KtGMData.h"
#include "KtParam.h"
#include "KtShortcutItemManager.h"
#include "KtTooltipManager.h"
#include "KtVirtualWndMain.h"
#include "KtXMasSealWnd.h"
#include "KtWndDefs.h"
#include "Memory.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
// The fog keys of "env.int" section "FOG" for one band of the terrain clipping range.
struct FFogBand {
    const TCHAR* StartKey;
    // Used when the key beside it cannot be read from the file.
    FLOAT StartDefault;
    const TCHAR* EndKey;
    FLOAT EndDefault;
};
// The index is the band chosen in UpdateFog, which goes up to 4, so five entries are needed. From
// band to band the default start grows by 0.5 and the default end by 1.0.
const FFogBand GFogBands[] = {
    {u"StartRange1", 0.5f, u"EndRange1", 3.5f}, {u"StartRange2", 1.0f, u"EndRange2", 4.5f},
    {u"StartRange3", 1.5f, u"EndRange3", 5.5f}, {u"StartRange4", 2.0f, u"EndRange4", 6.5f},
    {u"StartRange5", 2.5f, u"EndRange5", 7.5f},
};
}  // namespace

// Turns the terrain clipping range into one of five bands and publishes that band's fog start and
// end in the engine globals. Nothing is cached, so each call reads the configuration again.
void KConsoleWnd::UpdateFog() {
    guard(KConsoleWnd::UpdateFog);
    const FLOAT range = GQxOriginTerrainCR;
    // The last band is the starting value and stays for a range of 8.0 or more.
    INT band = 4;
    // Keeping the minimum frame rate forces the nearest fog whatever the range. Otherwise the
    // upper limits are exclusive: 6.0 and 6.5 both fail the test against 6.0 and pass the one
    // against 7.0, giving band 2 with defaults 1.5 and 5.5.
    if (GQxKeepMinFrameRate || range < 5.0f) band = 0;
    else if (range < 6.0f) band = 1;
    else if (range < 7.0f) band = 2;
    else if (range < 8.0f) band = 3;
    const FFogBand& fog = GFogBands[band];
    FLOAT start = fog.StartDefault, end = fog.EndDefault;
    // Start and end fall back separately, so a file with only one of the two keys still supplies
    // that one. The default is assigned again so that a failed read cannot leave another value
    // behind.
    if (!GConfig->GetFloat(u"FOG", fog.StartKey, start, u"env.int")) start = fog.StartDefault;
    if (!GConfig->GetFloat(u"FOG", fog.EndKey, end, u"env.int")) end = fog.EndDefault;
    GQxFogStart = start;
    GQxFogEnd = end;
    unguard;
}

// The scripts are told first, then the native windows, then the shortcut and tooltip managers.
// Each of the last three is tested on its own, so an absent one does not stop the rest.
void KConsoleWnd::ResetConsoleLanguage() {
    guard(KConsoleWnd::ResetConsoleLanguage);
    XMLUIManager::RaiseUIEvent(1900, FString());
    if (m_pVirtualWndMain) m_pVirtualWndMain->DispatchWndMsg(KWM_LANGCHANGED, 0, 0);
    if (m_pShortcutItemManager) m_pShortcutItemManager->ResetItemLanguage();
    if (m_pTooltipManager) m_pTooltipManager->ResetItemLanguage();
    unguard;
}

void KConsoleWnd::NotifyResolutionChanged(INT Width, INT Height) {
    guard(KConsoleWnd::NotifyResolutionChanged);
    KtParam param;
    param.AddParam(u"NewWidth", Width);
    param.AddParam(u"NewHeight", Height);
    XMLUIManager::RaiseUIEvent(2900, param.GetString());
    unguard;
}

void KConsoleWnd::AddSystemMessageString(const TCHAR* text, DWORD colour) {
    guard(KConsoleWnd::AddSystemMessageString);
    // The colour arrives as a packed DWORD and is unpacked by FColor. Without a console the
    // message is dropped.
    if (m_pConsole) m_pConsole->AddSystemMessage(text, 5, FColor(colour));
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Relays of the engine

void KConsoleWnd::IgnoreParamStack(QxParamStack& Stack) {
    // The values are taken and dropped; nothing else happens.
    QxParamStack discarded(Stack);
    discarded.Clear();
}

void KConsoleWnd::ShowMainWndDefault() {
    if (m_pConsole) m_pConsole->ShowMainWnd(0, false);
}

void KConsoleWnd::SetJoypadRadar(INT A, INT B, INT C, INT D) {
    if (m_pConsole) m_pConsole->SetJoypadRadar(A, B, C, D);
}

// The stack is passed by reference, so the caller's own stack moves on by three values.
void KConsoleWnd::ReadThreeValues(QxParamStack& Stack) {
    for (INT i = 0; i < 3; ++i) Stack.Top();
}

void KConsoleWnd::OnSendManorList(QxParamStack& Stack) {
    guard(KConsoleWnd::OnSendManorList);
    if (!m_pDataManager) return;
    // Emptied before the count is read, so a list with no entries leaves no old manors behind.
    m_pDataManager->ClearManorInfo();
    // The list has no limit of its own: the pairs the stack holds bound it.
    const INT count = KPacketList::ReadCount(Stack, 2, 0x7FFFFFFF, u"OnSendManorList");
    for (INT i = 0; i < count; ++i) {
        // Each entry takes two values, matching the 2 given to ReadCount: a count of 3 takes six
        // values. Both must be taken in every round, or the next id would be read from the wrong
        // place.
        const INT manorID = Stack.TopInt();
        Stack.Top();  // a second value the list does not use
        // The name is looked up from the id; the packet's values do not supply it.
        m_pDataManager->AddManorInfo(manorID, GetManorName(manorID));
    }
    unguard;
}

void KConsoleWnd::GMViewCharacterInfo(const User& Character) {
    if (KtGMData* gm = m_pDataManager ? m_pDataManager->GetGMData() : nullptr) gm->SetObservingUser(Character);
}

void KConsoleWnd::ShowMinimapWnd() {
    if (m_pConsole) m_pConsole->ShowMinimapWnd(0);
}

void KConsoleWnd::ShowSealWnd(INT ItemClassID) {
    if (!m_pConsole) return;
    // The item is set before the toggle. If the cast fails, the item is not passed on but the
    // toggle still runs.
    if (KtXMasSealWnd* seal = Cast<KtXMasSealWnd>(m_pConsole->GetXMasSealWnd())) seal->SetItem(ItemClassID);
    m_pConsole->ToggleXMasSealWnd();
}

// The leading :: selects the global function; without it this member would call itself without
// end.
void KConsoleWnd::appFree(void* Block) { ::appFree(Block); }

namespace {
KtEventMatchData* EventMatchData(KtDataManager* store) { return store ? store->GetEventMatchData() : nullptr; }
}  // namespace

void KConsoleWnd::OnEventMatchTeamInfoStart(INT A, BYTE Team, INT B) {
    // Team 2 is passed on as 1 and every other value as 0, so team 1 becomes 0.
    if (KtEventMatchData* match = EventMatchData(m_pDataManager)) match->UpdateTeamInfoStart(A, Team == 2 ? 1 : 0, B);
}

void KConsoleWnd::OnEventMatchTeamInfo(INT A, INT B, FString Name, INT V1, INT V2, INT V3, INT V4, INT V5, INT V6,
                                       INT V7, INT V8, INT V9, INT V10) {
    // Gathers the ten values in argument order. The array takes its size from ValueCount, so a
    // smaller count would not compile and a larger one would leave zeros at the end.
    const INT values[KtEventMatchData::ValueCount] = {V1, V2, V3, V4, V5, V6, V7, V8, V9, V10};
    if (KtEventMatchData* match = EventMatchData(m_pDataManager)) match->UpdateTeamInfo(A, B, Name, values);
}

void KConsoleWnd::OnEventMatchSpellInfoStart(INT A, INT B, INT C) {
    // Spell info of the event match is kept as buff info in the store, here and in the next
    // method.
    if (KtEventMatchData* match = EventMatchData(m_pDataManager)) match->UpdateBuffInfoStart(A, B, C);
}

void KConsoleWnd::OnEventMatchSpellInfo(INT A, INT B, INT C, INT D) {
    if (KtEventMatchData* match = EventMatchData(m_pDataManager)) match->UpdateBuffInfo(A, B, C, D);
}

KtWnd* KConsoleWnd::GetPawnViewerWnd() const { return m_pConsole ? m_pConsole->GetPawnViewerWnd() : nullptr; }
KtWnd* KConsoleWnd::GetNpcViewerWnd() const { return m_pConsole ? m_pConsole->GetNpcViewerWnd() : nullptr; }
KtWnd* KConsoleWnd::GetMSViewerWnd() const { return m_pConsole ? m_pConsole->GetMSViewerWnd() : nullptr; }

// ---------------------------------------------------------------------------------------------
// The mark flag kept across the observer mode

void KConsoleWnd::SetPrevQxMark(INT value) {
    // The value to keep comes from the caller and is not read from GIsQxMark. A second call before
    // a restore replaces the first value.
    m_nPrevQxMark = value;
    // A flag of its own is needed because 0 is also a value that can be saved.
    m_bPrevQxMarkSaved = 1;
    GIsQxMark = 0;
}

void KConsoleWnd::RestorePrevQxMark() {
    // Without this test a restore with nothing saved, such as a second one in a row, would
    // overwrite GIsQxMark with the 0 left below.
    if (!m_bPrevQxMarkSaved) return;
    GIsQxMark = m_nPrevQxMark;
    m_nPrevQxMark = 0;
    m_bPrevQxMarkSaved = 0;
}
