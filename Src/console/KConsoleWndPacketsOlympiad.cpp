// Packet operations of the hero list, the olympiad (the fighters' status, the switch into and
// out of the observer view, the end of a match), the command channel that joins several parties
// and the PC cafe coupon window. Apart from the olympiad's mode switch they only raise their
// events; nothing is stored. Names from the packets reach the scripts as outside texts.
#include "KConsoleWnd.h"

#include "KPacketList.h"
#include "KtParam.h"
#include "KtWnd.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

// Both the comparisons and the switch of state use this one name, so entering the observer view
// and recognising it later cannot drift apart.
const TCHAR* const ObserverState = u"OlympiadObserverState";

// The keys of one numbered list entry, "Key_%d".
FString Numbered(const TCHAR* key, INT index) { return FString::Printf(u"%s_%d", key, index); }

}  // namespace

// Packs the whole list into a single event, unlike the manor lists with their event per entry. The
// index keeps the entries apart: the second hero's name is under "Name_1" and the win count under
// "WinCount_1".
void KConsoleWnd::OnHeroList(QxParamStack& Stack) {
    guard(KConsoleWnd::OnHeroList);
    if (!m_pConsole) return;
    KPacketReader in(Stack, u"OnHeroList");
    // The 7 is the number of values read per hero below, with a text counted as one; both must
    // change together.
    const INT count = in.Count(in.Int(), 7, KPacketReader::ListLimit);
    KtParam param;
    // Holds the bounded count, not the number the packet claimed, so a script that loops up to it
    // finds keys for each index.
    param.AddParam(u"Max", count);
    for (INT i = 0; i < count; ++i) {
        // Every read is a statement of its own, which keeps the packet's order; swapping two lines
        // would swap their values.
        param.AddOutsideText(Numbered(u"Name", i), in.Text());
        param.AddParam(Numbered(u"ClassId", i), in.Int());
        param.AddOutsideText(Numbered(u"PledgeName", i), in.Text());
        param.AddParam(Numbered(u"PledgeCrestId", i), in.Int());
        param.AddOutsideText(Numbered(u"AllianceName", i), in.Text());
        param.AddParam(Numbered(u"AllianceCrestId", i), in.Int());
        param.AddParam(Numbered(u"WinCount", i), in.Int());
    }
    XMLUIManager::RaiseUIEvent(880, param.GetString());
    unguard;
}

void KConsoleWnd::OnOlympiadUserInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::OnOlympiadUserInfo);
    // The engine has read the first value already: the packet is read from its start.
    Stack.TopInt();
    // Moves back to the first value, so that the reader below starts with the player number.
    Stack.Restart();
    KPacketReader in(Stack, u"OnOlympiadUserInfo");
    const INT playerNum = in.Byte(), id = in.Int();
    const FString name = in.Text();
    const INT classID = in.Int(), curHP = in.Int(), maxHP = in.Int(), curCP = in.Int(), maxCP = in.Int();
    // Tested only after all the reads, so the packet is consumed even when there is no console and
    // no event is raised.
    if (!m_pConsole) return;
    KtParam param;
    param.AddParam(u"PlayerNum", playerNum);
    param.AddParam(u"ID", id);
    param.AddOutsideText(u"Name", name);
    param.AddParam(u"ClassID", classID);
    param.AddParam(u"CurHP", curHP);
    param.AddParam(u"MaxHP", maxHP);
    param.AddParam(u"CurCP", curCP);
    param.AddParam(u"MaxCP", maxCP);
    // Not taken from the packet: it is 1 while this client's interface is in the observer state
    // and 0 in any other state.
    param.AddParam(u"IsPlayer", GetUIState() == ObserverState ? 1 : 0);
    XMLUIManager::RaiseUIEvent(920, param.GetString());
    unguard;
}

// Mode 0 leaves the olympiad view, 1 and 2 announce a fighter's number, and 3 enters the observer
// view. Other values change nothing.
void KConsoleWnd::OnOlympiadMode(SBYTE Mode) {
    guard(KConsoleWnd::OnOlympiadMode);
    // Taken once before the switch, because SetUIState in a branch may change the state being
    // asked about.
    const UBOOL observing = GetUIState() == ObserverState;
    KtParam param;
    switch (Mode) {
    case 0:
        if (observing) {
            SetUIState(u"GamingState");
        } else if (TSingleton<XMLUIManager>::HasInstance()) {
            // Reached when mode 0 arrives outside the observer view: no state is left, only the
            // target window is hidden, if it is found.
            if (KtWnd* target = XMLUIManager::GetInstance()->FindControl(u"OlympiadTargetWnd", nullptr))
                target->HideWindow();
        }
        break;
    case 1:
    case 2:
        // Mode 1 names the second fighter, mode 2 the first, as a text.
        param.AddParam(u"PlayerNum", Mode == 1 ? u"2" : u"1");
        XMLUIManager::RaiseUIEvent(900, param.GetString());
        break;
    case 3:
        // A repeated mode 3 does not set the state again; it raises the same event as the end of a
        // match.
        if (observing) XMLUIManager::RaiseUIEvent(910);
        else SetUIState(ObserverState);
        break;
    default: break;
    }
    unguard;
}

// Shares its event with mode 3 during observing, so a script cannot tell the two apart by the
// number.
void KConsoleWnd::OnOlympiadMatchEnd() { XMLUIManager::RaiseUIEvent(910); }
void KConsoleWnd::OnExOpenMPCC(INT /*Value*/) { XMLUIManager::RaiseUIEvent(1360); }
void KConsoleWnd::OnExCloseMPCC(INT /*Value*/) { XMLUIManager::RaiseUIEvent(1370); }

void KConsoleWnd::OnExMultiPartyCommandChannelInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExMultiPartyCommandChannelInfo);
    // The owner's name must be the first value read, wherever the stack stood on entry.
    Stack.Restart();
    KPacketReader in(Stack, u"OnExMultiPartyCommandChannelInfo");
    const FString owner = in.Text();
    const INT routing = in.Int(), parties = in.Int(), members = in.Int();
    KtParam param;
    param.AddOutsideText(u"OwnerName", owner);
    param.AddParam(u"RoutingType", routing);
    param.AddParam(u"PartyNum", parties);
    param.AddParam(u"PartyMemberNum", members);
    XMLUIManager::RaiseUIEvent(1380, param.GetString());
    unguard;
}

void KConsoleWnd::OnExMultiPartyCommandChannelInfoAddMember(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExMultiPartyCommandChannelInfoAddMember);
    Stack.Restart();
    KPacketReader in(Stack, u"OnExMultiPartyCommandChannelInfoAddMember");
    const FString master = in.Text();
    const INT masterID = in.Int(), party = in.Int();
    KtParam param;
    param.AddOutsideText(u"MasterName", master);
    param.AddParam(u"MasterID", masterID);
    param.AddParam(u"PartyNum", party);
    XMLUIManager::RaiseUIEvent(1390, param.GetString());
    unguard;
}

// Reads on from where the stack stands, without the Restart of the two handlers above, and puts
// all members into one event under numbered keys.
void KConsoleWnd::OnExMultiPartyCommandChannelInfoAddPartyMember(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExMultiPartyCommandChannelInfoAddPartyMember);
    KPacketReader in(Stack, u"OnExMultiPartyCommandChannelInfoAddPartyMember");
    // Three values per member: name, server id and class id. The bounded result also serves as
    // MemberCount, so it matches the keys written.
    const INT count = in.Count(in.Int(), 3, KPacketReader::ListLimit);
    KtParam param;
    param.AddParam(u"MemberCount", count);
    for (INT i = 0; i < count; ++i) {
        param.AddOutsideText(Numbered(u"Name", i), in.Text());
        param.AddParam(Numbered(u"ServerID", i), in.Int());
        param.AddParam(Numbered(u"ClassID", i), in.Int());
    }
    XMLUIManager::RaiseUIEvent(1420, param.GetString());
    unguard;
}

// Describes a single party, so the keys carry no index and there is no count to bound.
void KConsoleWnd::OnExMPCCPartyInfoUpdate(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExMPCCPartyInfoUpdate);
    KPacketReader in(Stack, u"OnExMPCCPartyInfoUpdate");
    const FString master = in.Text();
    const INT masterID = in.Int(), members = in.Int(), type = in.Int();
    KtParam param;
    param.AddOutsideText(u"MasterName", master);
    param.AddParam(u"MasterID", masterID);
    param.AddParam(u"MemberCount", members);
    param.AddParam(u"Type", type);
    XMLUIManager::RaiseUIEvent(1395, param.GetString());
    unguard;
}

void KConsoleWnd::OnShowPCCafeCouponShowUI() { XMLUIManager::RaiseUIEvent(530); }
