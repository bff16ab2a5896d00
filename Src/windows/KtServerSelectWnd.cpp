/*
 * Fills the server list from the values of a parameter stack and turns the chosen row into a login
 * request. AddServerList builds a row and either takes its time value from the time file or asks
 * for it; EndServerList then sorts, and SetServerTime sorts again once the last awaited answer is
 * in. The numbers needed later travel in the reserved fields of the record and its cells, where
 * the list control's sort and SendServerLogin read them. The last server id and the mark bits must
 * be set before the rows arrive, since they are looked at only while a row is built.
 */
#include "KtServerSelectWnd.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KConsoleServices.h"
#include "KGameText.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtGDevice.h"
#include "KtWindowPaint.h"
#include "KtLVColumn.h"
#include "KtLVRecord.h"
#include "KtRouteTable.h"
#include "KtServerSelectListCtrl.h"
#include "KtServerTimeFile.h"
#include "QxParamStack.h"
#include "UMaterial.h"

#include <cstring>

IMPLEMENT_CLASS(KtServerSelectWnd)

namespace {
KtWnd* MakeServerList(KtWnd& owner, const KtChildRow& row) {
    // Room for 100 records with 15 shown. The 15 rows of height 17 and the column height of 19
    // make up the child's height: 255 + 19 = 274.
    KtServerSelectListCtrl* list = owner.MakeChild<KtServerSelectListCtrl>(row.Place(), 100, 15, 5, 12, 0, 17);
    if (list) list->SetRecordOffset(0, 3);
    return list;
}

// The development login servers and their internal server names are settings of the main
// configuration (section "DevServers": "Hosts" once per address, "Name<id>" per server id up to
// 40); there are none unless the settings name them.
const TCHAR* DevServerName(INT serverID, FString& out) {
    // The result points into out, so the caller must keep that string alive while it uses the
    // name. Null means that the ordinary name is to be used.
    if (!GConfig || serverID < 1 || serverID > 40) return nullptr;
    FString address;
    if (!GConfig->GetString(u"URL", u"ServerAddr", address)) return nullptr;
    TArray<FString> hosts;
    GConfig->GetValues(u"DevServers", u"Hosts", hosts);
    UBOOL development = 0;
    for (const FString& host : hosts)
        if (!host.IsEmpty() && appStricmp(*host, *address) == 0) development = 1;
    if (!development) return nullptr;
    if (!GConfig->GetString(u"DevServers", *FString::Printf(u"Name%d", serverID), out)) return nullptr;
    return *out;
}

void SetCell(KtLVRecord& record, INT column, const TCHAR* text) {
    if (KtLVData* cell = record.GetData(column)) cell->SetText(text);
}
}  // namespace

INT KtServerSelectWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtServerSelectWnd;
    static const KtRoute<W> routes[] = {
        // control id   event                 handler
        {LoginButtonID,  KtRoute<W>::AnyEvent, &W::OnLoginBtnClick},
        {CancelButtonID, KtRoute<W>::AnyEvent, &W::OnCancelBtnClick},
        {SortButtonID,   KtRoute<W>::AnyEvent, &W::OnSortBtnClick},
        {ListID,         KtRoute<W>::AnyEvent, &W::OnListDblClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtServerSelectWnd::OnTimer(INT timerId) {
    // The timer is started in OnCreate and not by a login request, so a tick can lift the lock
    // sooner than LockInterval after the request.
    if (timerId == LockTimerID) m_bRequestLock = 0;
    return 1;
}

INT KtServerSelectWnd::OnCreate() {
    guard(KtServerSelectWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Serverselectwnd.Serverselect_back", 1);
    m_nLockTimer = SetTimer(LockTimerID, LockInterval);
    using W = KtServerSelectWnd;
#define KT_SERVER_BUTTON {u"QxUI_Tz3.Button.Btn1_normal", u"QxUI_Tz3.Button.Btn1_normalOn"}
    static const KtChildRow children[] = {
        // kind            id              x    y    w    h    textures          caption  keep
        {&MakeServerList, ListID,         8,   10,  300, 274, {},               -1,      KtKeep<&W::m_pList>},
        {KtChild::Button, LoginButtonID,  121, 297, 76,  23,  KT_SERVER_BUTTON, 140,     KtKeep<&W::m_pLoginButton>},
        {KtChild::Button, CancelButtonID, 201, 297, 76,  23,  KT_SERVER_BUTTON, 141,     KtKeep<&W::m_pCancelButton>},
        {KtChild::Button, SortButtonID,   41,  297, 76,  23,  KT_SERVER_BUTTON, 603,     KtKeep<&W::m_pSortButton>},
    };
#undef KT_SERVER_BUTTON
    KtMakeChildren(*this, children);
    if (m_pList) {
        // The number column is left out (width 0) where servers are not numbered.
        const INT numberWidth = GLanguageType == 0 || GLanguageType == 2 || GLanguageType == 6 ? 0 : 32;
        struct Column {
            INT Title, Width, Numeric;
        };
        const Column columns[] = {{416, numberWidth, 0}, {451, numberWidth ? 111 : 143, 0}, {452, 59, 0},
                                  {601, 49, 1},          {602, 49, 0}};
        for (const Column& c : columns) {
            KtLVColumn column;
            column.m_nWidth = c.Width;
            column.m_nHeight = 19;
            column.m_bNumber = c.Numeric;
            // A column of width 0 gets no title but is still inserted, so that the column indexes
            // stay the same for the cells and the sorts.
            if (c.Width) column.SetSysStringID(c.Title);
            m_pList->InsertColumn(column);
        }
    }
    // Read once per window: the answer must hold for the whole list, even while new times are
    // being written to the file.
    m_bTimeStale = KtServerTimeFile::IsStale();
    return 1;
    unguard;
}

INT KtServerSelectWnd::OnDestroy() {
    m_pList = nullptr;
    m_pLoginButton = m_pCancelButton = m_pSortButton = nullptr;
    return KtWnd::OnDestroy();
}

// Sets the last server id back to 0, so SetLastServerID has to come after this call and before the
// first row. The mark bits, the request lock and the stale flag are kept.
void KtServerSelectWnd::Clear() {
    if (m_pList) m_pList->DeleteAllItems();
    m_nLastServerID = 0;
    m_nSelectedServerID = -1;
    m_nPendingTimes = 0;
}

void KtServerSelectWnd::SetServerMarkBits(const BYTE* bits) {
    if (bits)
        std::memcpy(m_MarkBits, bits, MarkBytes);
    else
        std::memset(m_MarkBits, 0, MarkBytes);
}

UBOOL KtServerSelectWnd::IsMarked(INT serverID) const {
    if (serverID < 1 || (serverID - 1) / 8 >= MarkBytes) return 0;
    // Ids count from 1 and the lowest bit comes first: id 10 is bit 1 of byte 1, and id 129 would
    // fall in byte 16, past the end.
    return (m_MarkBits[(serverID - 1) / 8] >> ((serverID - 1) % 8)) & 1;
}

FString KtServerSelectWnd::MakeServerNumber(INT serverID, INT flags) {
    // Flag 8 goes before flag 4, and both ignore the id. Without them id 7 gives "07" and id 12
    // gives "12".
    if (flags & 8) return FString::Printf(u"%03d", 127);
    if (flags & 4) return FString(u"1");
    return FString::Printf(serverID > 9 ? u"%d" : u"0%d", serverID);
}

FString KtServerSelectWnd::MakeServerName(INT serverID, INT flags, INT group) {
    const INT entry = (flags & 8) ? 127 : (flags & 4) ? 126 : serverID;
    FString devName;
    // Declared outside the call because name may point into devName. Rows with flag 4 or 8 skip
    // the settings and use their fixed entries 126 and 127.
    const TCHAR* name = (flags & 12) ? nullptr : DevServerName(serverID, devName);
    if (!name) name = GQxGameData ? GQxGameData->GetServerName(entry) : nullptr;
    FString text = name ? FString(name) : FString();
    if (group > 0) {
        // The group's name is server name 201 + group; a group number from the server so large
        // that the entry would pass the range of INT has no name.
        const TCHAR* groupName =
            GQxGameData && group <= 0x7FFFFFFF - 201 ? GQxGameData->GetServerName(201 + group) : nullptr;
        text = FString::Printf(u"[%s]%s", groupName ? groupName : u"", *text);
    }
    // The cut comes after the group is put in front, so the bracketed group name uses up part of
    // the limit.
    return text.Left(NameLimit);
}

void KtServerSelectWnd::AddServerList(QxParamStack& stack) {
    guard(KtServerSelectWnd::AddServerList);
    // The reads follow the order of the values on the stack, so none may be moved or left out,
    // even if its value is not used.
    const INT id = stack.TopInt();
    const INT valueA = stack.TopInt();
    const INT valueB = stack.TopInt();
    const INT age = stack.TopInt();
    const INT fifth = stack.TopInt();
    const INT current = (WORD)stack.TopInt();
    const INT maximum = (WORD)stack.TopInt();
    const INT state = stack.TopInt();
    const INT flags = stack.TopInt();
    const INT group = stack.TopInt();
    KtLVRecord* record = new KtLVRecord(5);
    // Only a row that matches the last server sets the selected id; ArrangeServers later puts that
    // row on top and selects it.
    if (id == m_nLastServerID) m_nSelectedServerID = id;
    const FString number = MakeServerNumber(id, flags);
    const FString name = MakeServerName(id, flags, group);
    if (GLog) GLog->Logf(u"Add ServerID=%d, ServerName=%s", id, *name);
    if (IsMarked(id)) record->GetData(1)->SetTextColor(MarkedColor);
    if (!(flags & 8) && GLanguageType != 2) SetCell(*record, 0, *number);
    SetCell(*record, 1, *name);

    KtLVData* status = record->GetData(2);
    struct Load {
        INT Text;
        DWORD Color;
    };
    const Load down = {456, 0xFFFF0000}, normal = {457, 0xFFBFAE64}, busy = {458, 0xFFFF8080}, light = {466, 0xFF64A3D9};
    const Load* load = nullptr;
    if (state == 0) {
        load = &down;
    } else if (state == 1) {
        const SQWORD ratio = maximum > 0 ? (SQWORD)current * 100 / maximum : 0;
        // The tests run from the highest load down: 1600 of 2000 is 80 percent and busy, 1200 is
        // normal, 1000 is exactly 50 and light. From 3700 users on a server is busy whatever its
        // maximum, unless the maximum is 0, which gives normal. States other than 0 and 1 leave
        // the cell without text.
        load = maximum <= 0 ? &normal : (ratio >= 80 || current >= 3700) ? &busy : ratio > 50 ? &normal : &light;
    }
    if (load) {
        status->SetText(KGameText::SystemString(load->Text));
        status->SetTextColor(load->Color);
    }

    // With a stale file the stored value is not even looked up, so each row asks for a new time.
    const INT stored = m_bTimeStale ? (INT)KtServerTimeFile::NoTime : KtServerTimeFile::GetTime(id);
    if (stored != KtServerTimeFile::NoTime) {
        SetCell(*record, 3, *FString::Printf(u"%d", stored));
    } else {
        // A stand-by value that falls in the last band of ArrangeServers, so rows still waiting
        // for a time come after the measured ones.
        SetCell(*record, 3, u"9999");
        if (KConsoleServices* console = KConsoleServices::Get()) console->RequestServerTime(id, valueA, valueB);
        ++m_nPendingTimes;
    }

    // These numbers are read elsewhere by position: the name cell holds the current users, the
    // status cell the flags, the time cell the age text, and the record the id, value A and, as
    // text, value B. A change here needs the same change in the list control and in
    // SendServerLogin.
    record->GetData(1)->SetReserved(current, maximum, -1);
    status->SetReserved(KGameText::SystemString(fifth == 1 ? 460 : 461));
    status->SetReserved(flags, -1, -1);
    record->GetData(3)->SetReserved(KGameText::SystemString(age == 18 ? 463 : age == 15 ? 464 : 539));
    if (flags & 2) record->GetData(4)->SetTexture(LoadTexture(u"symbol.sandglass", 1), 10, 12);
    record->SetReserved(id, valueA, -1);
    record->SetReserved(*FString::Printf(u"%d", valueB));
    // A record that the list does not take still belongs to this method and is deleted here.
    if (!m_pList || !m_pList->AddLVRecord(record)) delete record;
    unguard;
}

void KtServerSelectWnd::EndServerList() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->NotifyServerListEnd();
    // Rows without a time are sorted with 9999 for now; SetServerTime repeats the sort when the
    // answers are complete.
    OnSortBtnClick();
}

void KtServerSelectWnd::SetServerTime(INT valueA, INT time) {
    guard(KtServerSelectWnd::SetServerTime);
    if (!m_pList) return;
    // The rows are sorted after the walk, so that the sort does not move rows under it.
    UBOOL sort = 0;
    for (INT i = 0; i < m_pList->GetRecordCount(); ++i) {
        KtLVRecord* record = m_pList->GetLVRecord(i);
        if (!record || record->GetReserved2() != valueA) continue;
        SetCell(*record, 3, *FString::Printf(u"%d", time));
        KtServerTimeFile::SetTime(KtServerSelectListCtrl::ServerID(*record), time);
        // Counted per row and not per answer: two waiting rows with the same value A take the
        // count from 2 to 0 in one call. After a login or cancel click has set the count to 0, a
        // late answer takes it below zero, so the text changes but the rows do not move.
        if (--m_nPendingTimes == 0) sort = 1;
    }
    if (sort) OnSortBtnClick();
    NotePaintChange();
    unguard;
}

INT KtServerSelectWnd::OnSortBtnClick() {
    if (m_pList) m_pList->ArrangeServers(m_nSelectedServerID, GLanguageType);
    return 1;
}

INT KtServerSelectWnd::OnListDblClick() { return OnLoginBtnClick(); }

void KtServerSelectWnd::WriteStampWhenStale() {
    // A fresh file keeps its old stamp, so its times go on ageing from when they were measured and
    // not from the latest login.
    if (!m_bTimeStale) return;
    KtServerTimeFile::WriteStamp();
    m_bTimeStale = 0;
}

void KtServerSelectWnd::SendServerLogin(const KtLVRecord& record, UBOOL useLock) {
    guard(KtServerSelectWnd::SendServerLogin);
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return;
    const KtLVData* ageCell = record.GetData(3);
    console->SetServerAgeLimit(ageCell ? ageCell->GetReserved() : FString());
    QxParamStack stack(10);
    stack.PushBack(KtServerSelectListCtrl::ServerID(record));
    stack.PushBack(record.GetReserved2());
    stack.PushBack(appAtoi(*record.GetReserved()));
    // The age limit has already been handed over at this point; the lock holds back only the
    // request. Without useLock the lock is not consulted, but it is still set below.
    if (useLock && m_bRequestLock) return;
    console->RequestServerLogin(stack);
    WriteStampWhenStale();
    m_bRequestLock = 1;
    unguard;
}

INT KtServerSelectWnd::OnLoginBtnClick() {
    guard(KtServerSelectWnd::OnLoginBtnClick);
    KConsoleServices* console = KConsoleServices::Get();
    KtLVRecord* selected = m_pList ? m_pList->GetSelectedLVRecord() : nullptr;
    if (!selected) {
        if (console) console->PlayInterfaceSound(2);
        // Ends the wait for times, so that answers still to come do not sort the list again.
        m_nPendingTimes = 0;
        return 1;
    }
    SendServerLogin(*selected, 1);
    if (console) console->PlayInterfaceSound(0);
    m_nPendingTimes = 0;
    return 1;
    unguard;
}

INT KtServerSelectWnd::OnCancelBtnClick() {
    guard(KtServerSelectWnd::OnCancelBtnClick);
    if (KConsoleServices* console = KConsoleServices::Get()) {
        console->SendLogOut();
        console->SetUIState(u"LoginState");
        console->SetState(2);
    }
    m_nPendingTimes = 0;
    // Leaving by cancel also stamps the file, so the times gathered so far can be used the next
    // time.
    WriteStampWhenStale();
    return 1;
    unguard;
}

INT KtServerSelectWnd::OnPaint(KtGDevice* device) {
    guard(KtServerSelectWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    return 1;
    unguard;
}
