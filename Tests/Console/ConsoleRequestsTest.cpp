// The console's request operations: each reaches its network operation with the caller's values
// unchanged (or with the values its rules add), answers that operation's result, and sends
// nothing without a network interface.
#include "ConsoleWorld.h"

#include "FLandMark.h"
#include "ItemPacketData.h"
#include "KtEditBox.h"
#include "KRequestParamList.h"
#include "KtHtmlViewer.h"
#include "RecordingNetwork.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// One row of a request table. Name labels a failure and is also the key that the coverage check
// compares with KConsoleWndRequests.def, so it must be spelled exactly like the operation. Call
// runs the request on the console. Sent holds the texts of the network calls expected from it, in
// order.
struct RequestCase {
    const char* Name;
    std::function<void(KConsoleWnd*)> Call;
    std::vector<std::string> Sent;
};

// Puts a recording network behind the console: a request travels from the console through m_Engine
// to the engine's network, where the recorder keeps the call with its arguments and hands back a
// set answer or 0. Look-ups such as GetUserInfo are recorded beside the requests, so they belong
// in the expected texts too.
class ConsoleRequestsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The recorder is tied to the engine it is given, and the console finds it through
        // m_Engine; with either link cut, a request sends nothing. The base SetUp has to run
        // first, because World and Console are used here.
        Network = new FRecordingNetwork(World->Engine);
        Console->m_Engine = World->Engine;
    }
    void TearDown() override {
        // One test points the engine at a landmark on its own stack, which is gone by now, so that
        // pointer is cleared first. The console is then cut off from the engine before the
        // recorder is deleted, so that the base teardown cannot reach a deleted network through
        // it.
        World->Engine->LandMark = nullptr;
        Console->m_Engine = nullptr;
        delete Network;
        ConsoleTest::TearDown();
    }
    const TArray<FRecordedCall>& Sent() const { return Network->Net.Recorder.GetCalls(); }
    // A text such as RequestTrade(4711) compares name, argument order and values in one go.
    // Strings appear in double quotes, floats with six decimals, and a parameter stack as an inner
    // pair of parentheses: RequestTargetCancel((1)) is one stack that holds 1.
    std::vector<std::string> SentTexts() const {
        std::vector<std::string> out;
        for (INT i = 0; i < Sent().Num(); ++i) out.push_back(Sent()(i).ToString().ToUtf8());
        return out;
    }
    void Clear() { Network->Net.Recorder.ClearCalls(); }
    // Each case on its own: exactly the calls it must record, in order.
    void Run(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.Name);
            // Dropping the calls of the previous row keeps the comparison exact: a request that
            // sends twice, or makes an extra look-up, fails in its own row. EXPECT lets the
            // remaining rows run after a failure.
            Clear();
            c.Call(Console);
            EXPECT_EQ(SentTexts(), c.Sent);
        }
    }
    NetworkInterface& Net() { return Network->Net; }
    FRecordingNetwork* Network = nullptr;
};

// The first argument is pushed first and is the first value a reader takes. It handles integers
// alone; rows with text in the stack build theirs by hand.
QxParamStack Ints(std::initializer_list<INT> values) {
    QxParamStack stack;
    for (INT v : values) stack.PushBack(v);
    return stack;
}

// Calls the operation of that name with plain values, or with a stack of integers.
#define REQUEST(Name, ...) #Name, [&](KConsoleWnd* c) { c->Name(__VA_ARGS__); }
// Expands to the first two members of a RequestCase, the name as text and a lambda, so a row adds
// just its expected texts. The stack is built inside the lambda, so a run of the row starts with a
// fresh one. With no values the stack is empty and prints as (()).
#define REQUEST_STACK(Name, ...) \
    #Name, [&](KConsoleWnd* c) {        \
        QxParamStack s = Ints({__VA_ARGS__}); \
        c->Name(s);                     \
    }

// Every operation of the list that only forwards, with values of its case.
std::vector<RequestCase> ForwarderCases(const ItemPacketData& item) {
    // The lambdas run after this function has returned. A static array still exists then, where a
    // local one captured by reference would not. The recorder prints the pointer as ptr, so the
    // four bytes themselves are not compared.
    static const BYTE rights[4] = {1, 0, 1, 1};
    // The expected texts are written out by hand and not derived from the arguments, so a swapped
    // or altered value shows. For example, 0x10 goes in and 16 is expected, and the item prints
    // the ID 301 and the count 12 that the caller set.
    return {
        // Targeting and actions.
        {REQUEST(RequestSocialAction, 7), {"RequestSocialAction(7)"}},
        {REQUEST(RequestSwitchCommandA, 1), {"RequestSwitchCommandA(1)"}},
        {REQUEST(RequestSwitchCommandB, 0), {"RequestSwitchCommandB(0)"}},
        {REQUEST_STACK(RequestTargetCancel, 1), {"RequestTargetCancel((1))"}},
        {REQUEST_STACK(EngineForwardD, 3, -4), {"EngineForwardD((3, -4))"}},
        {REQUEST_STACK(RequestActionUse, 20, 1, 0), {"RequestActionUse((20, 1, 0))"}},
        // Items, trade, shops and manor.
        {REQUEST(RequestItemList), {"RequestItemList()"}},
        {REQUEST(RequestTrade, 4711), {"RequestTrade(4711)"}},
        {REQUEST(RequestAddTradeItem, item), {"RequestAddTradeItem(Item{serverID=301 classID=0 count=12})"}},
        {REQUEST(RequestTradeDone, 0), {"RequestTradeDone(0)"}},
        {REQUEST(RequestDropItem, item, 1.5f, -2.f, 30.f),
         {"RequestDropItem(Item{serverID=301 classID=0 count=12}, 1.500000, -2.000000, 30.000000)"}},
        {REQUEST_STACK(RequestSellItem, 7, 2, 301, 1463, 5, 302, 57, 1),
         {"RequestSellItem((7, 2, 301, 1463, 5, 302, 57, 1))"}},
        {REQUEST_STACK(RequestBuyItem, 7, 1, 1463, 100), {"RequestBuyItem((7, 1, 1463, 100))"}},
        {REQUEST_STACK(RequestPreviewItem, 33, 7, 1, 2386), {"RequestPreviewItem((33, 7, 1, 2386))"}},
        {REQUEST_STACK(RequestBuySeed, 8, 1, 5016, 3), {"RequestBuySeed((8, 1, 5016, 3))"}},
        {REQUEST_STACK(RequestProcureCrop, 8, 1, 401, 5073, 9), {"RequestProcureCrop((8, 1, 401, 5073, 9))"}},
        {REQUEST_STACK(RequestWarehouseDeposit, 1, 9001, 4), {"RequestWarehouseDeposit((1, 9001, 4))"}},
        {REQUEST_STACK(RequestWarehouseWithdraw, 1, 9002, 6), {"RequestWarehouseWithdraw((1, 9002, 6))"}},
        {REQUEST_STACK(RequestUnequipItem, 0x10), {"RequestUnequipItem((16))"}},
        {REQUEST_STACK(AnswerTradeRequest, 1), {"AnswerTradeRequest((1))"}},
        {REQUEST(RequestDestroyItem, item), {"RequestDestroyItem(Item{serverID=301 classID=0 count=12})"}},
        {REQUEST(RequestCrystallizeItem, 301, 3), {"RequestCrystallizeItem(301, 3)"}},
        {REQUEST(RequestEnchantItem, 5), {"RequestEnchantItem(5)"}},
        {REQUEST_STACK(RequestMultiSellChoose, 12, 3, 2, 0, 0), {"RequestMultiSellChoose((12, 3, 2, 0, 0))"}},
        {REQUEST_STACK(RequestPackageSend, 61, 1, 9003, 2), {"RequestPackageSend((61, 1, 9003, 2))"}},
        {REQUEST_STACK(RequestPackageSendableItemList, 61), {"RequestPackageSendableItemList((61))"}},
        {REQUEST(RequestPrivateShopSellManage), {"RequestPrivateShopSellManage()"}},
        {REQUEST_STACK(SendPrivateShopSellList, 0, 1, 301, 2, 900), {"SendPrivateShopSellList((0, 1, 301, 2, 900))"}},
        {REQUEST(RequestQuitPrivateShopSell), {"RequestQuitPrivateShopSell()"}},
        {REQUEST(SetPrivateShopSellMessage, u"Fresh bread"), {"SetPrivateShopSellMessage(\"Fresh bread\")"}},
        {REQUEST_STACK(SendPrivateShopBuy, 44, 1, 301, 1, 900), {"SendPrivateShopBuy((44, 1, 301, 1, 900))"}},
        {REQUEST(RequestPrivateShopBuyManage), {"RequestPrivateShopBuyManage()"}},
        {REQUEST_STACK(SendPrivateShopBuyList, 1, 1463, 0, 0, 50, 7), {"SendPrivateShopBuyList((1, 1463, 0, 0, 50, 7))"}},
        {REQUEST(RequestQuitPrivateShopBuy), {"RequestQuitPrivateShopBuy()"}},
        {REQUEST(SetPrivateShopBuyMessage, u"Buying pelts"), {"SetPrivateShopBuyMessage(\"Buying pelts\")"}},
        {REQUEST_STACK(SendPrivateShopSell, 44, 1, 301, 1463, 0, 0, 5, 7),
         {"SendPrivateShopSell((44, 1, 301, 1463, 0, 0, 5, 7))"}},
        {REQUEST(RequestManorList), {"RequestManorList()"}},
        {REQUEST_STACK(RequestProcureCropList, 1, 7, 73, 3, 50), {"RequestProcureCropList((1, 7, 73, 3, 50))"}},
        {REQUEST_STACK(RequestSetSeed, 2, 1, 5016, 100, 40), {"RequestSetSeed((2, 1, 5016, 100, 40))"}},
        {REQUEST_STACK(RequestSetCrop, 2, 1, 5073, 80, 60, 1), {"RequestSetCrop((2, 1, 5073, 80, 60, 1))"}},
        {REQUEST(RequestConfirmTargetItem, 301), {"RequestConfirmTargetItem(301)"}},
        {REQUEST(RequestConfirmRefinerItem, 301, 302), {"RequestConfirmRefinerItem(301, 302)"}},
        {REQUEST(RequestConfirmGemStone, 301, 302, 303, 4), {"RequestConfirmGemStone(301, 302, 303, 4)"}},
        {REQUEST(RequestRefine, 301, 302, 303, 4), {"RequestRefine(301, 302, 303, 4)"}},
        {REQUEST(RequestConfirmCancelItem, 301), {"RequestConfirmCancelItem(301)"}},
        {REQUEST(RequestRefineCancel, 301), {"RequestRefineCancel(301)"}},
        // Clan, alliance and siege.
        {REQUEST_STACK(RequestFromDialog11, 11), {"RequestFromDialog11((11))"}},
        {REQUEST_STACK(RequestAnswerJoinPledge, 0), {"RequestAnswerJoinPledge((0))"}},
        {"RequestClanExpelMember",
         [](KConsoleWnd* c) {
             // Ints cannot carry text, so this row pushes its own value. The quotes inside the
             // inner parentheses show that the name travels as a string within the stack.
             QxParamStack s;
             s.PushBack(u"Mirelle");
             c->RequestClanExpelMember(s);
         },
         {"RequestClanExpelMember((\"Mirelle\"))"}},
        {REQUEST(RequestFromDialog12), {"RequestFromDialog12()"}},
        {REQUEST_STACK(RequestClanAskJoin, 4711, 0), {"RequestClanAskJoin((4711, 0))"}},
        {REQUEST(RequestClanLeave), {"RequestClanLeave()"}},
        {"RequestClanDeclareWar",
         [](KConsoleWnd* c) {
             QxParamStack s;
             s.PushBack(u"Ashen Oaks");
             c->RequestClanDeclareWar(s);
         },
         {"RequestClanDeclareWar((\"Ashen Oaks\"))"}},
        {"RequestAnswerClanDeclareWar",
         [](KConsoleWnd* c) {
             QxParamStack s;
             s.PushBack(u"Ashen Oaks");
             s.PushBack(1);
             c->RequestAnswerClanDeclareWar(s);
         },
         {"RequestAnswerClanDeclareWar((\"Ashen Oaks\", 1))"}},
        {REQUEST_STACK(RequestClanWithdrawWar, 5), {"RequestClanWithdrawWar((5))"}},
        {REQUEST_STACK(RequestAnswerClanWithdrawWar, 5, 0), {"RequestAnswerClanWithdrawWar((5, 0))"}},
        {REQUEST_STACK(RequestFromDialog78, 78), {"RequestFromDialog78((78))"}},
        {REQUEST_STACK(RequestFromDialog79, 79), {"RequestFromDialog79((79))"}},
        {REQUEST_STACK(RequestClanChangeNickName, 1, 2), {"RequestClanChangeNickName((1, 2))"}},
        {REQUEST(RequestClanAssignPupil, 1, u"Mirelle", u"Tobrin"),
         {"RequestClanAssignPupil(1, \"Mirelle\", \"Tobrin\")"}},
        {REQUEST(RequestClanGradeList), {"RequestClanGradeList()"}},
        {REQUEST(RequestClanMemberAuth, 3, u"Tobrin"), {"RequestClanMemberAuth(3, \"Tobrin\")"}},
        {REQUEST(RequestClanChangeGrade, u"Mirelle", 3), {"RequestClanChangeGrade(\"Mirelle\", 3)"}},
        {REQUEST(RequestClanMemberInfo, 0, u"Tobrin"), {"RequestClanMemberInfo(0, \"Tobrin\")"}},
        {REQUEST(RequestClanWarList, 1, 0), {"RequestClanWarList(1, 0)"}},
        {REQUEST_STACK(RequestClanReorganizeMember, 1, 2, 3, 4), {"RequestClanReorganizeMember((1, 2, 3, 4))"}},
        {REQUEST(RequestPCCafeCouponUse, FString(u"QX-0042")), {"RequestPCCafeCouponUse(\"QX-0042\")"}},
        {REQUEST_STACK(RequestFromChatCommand30, 4711), {"RequestFromChatCommand30((4711))"}},
        {REQUEST_STACK(RequestFromDialog51, 1), {"RequestFromDialog51((1))"}},
        {REQUEST_STACK(RequestFromDialog77, 77), {"RequestFromDialog77((77))"}},
        {REQUEST(RequestFromDialog49), {"RequestFromDialog49()"}},
        {REQUEST(RequestFromDialog48), {"RequestFromDialog48()"}},
        {REQUEST(RequestFromChatCommand35), {"RequestFromChatCommand35()"}},
        {REQUEST_STACK(EngineForwardA, 1), {"EngineForwardA((1))"}},
        {REQUEST_STACK(RequestFromDialog52, 52, 0), {"RequestFromDialog52((52, 0))"}},
        {REQUEST_STACK(EngineForwardB, 2), {"EngineForwardB((2))"}},
        {REQUEST_STACK(RequestFromDialog53, 53, 1), {"RequestFromDialog53((53, 1))"}},
        {REQUEST_STACK(RequestFromDialog76, 76), {"RequestFromDialog76((76))"}},
        {REQUEST_STACK(EngineForwardC, 3), {"EngineForwardC((3))"}},
        {REQUEST_STACK(RequestCastleSiegeAttackerList, 5), {"RequestCastleSiegeAttackerList((5))"}},
        {REQUEST_STACK(RequestCastleSiegeDefenderList, 5), {"RequestCastleSiegeDefenderList((5))"}},
        {REQUEST_STACK(RequestJoinCastleSiege, 5, 1, 0), {"RequestJoinCastleSiege((5, 1, 0))"}},
        {REQUEST_STACK(RequestConfirmCastleSiegeWaitingList, 5, 88, 1),
         {"RequestConfirmCastleSiegeWaitingList((5, 88, 1))"}},
        {REQUEST_STACK(RequestSetCastleSiegeTime, 5, 2), {"RequestSetCastleSiegeTime((5, 2))"}},
        {REQUEST(RequestClanAuth, 9, 2, rights), {"RequestClanAuth(9, 2, ptr)"}},
        // Party, command channel, party rooms and duel.
        {REQUEST_STACK(RequestFromChatCommand36, 36), {"RequestFromChatCommand36((36))"}},
        {REQUEST_STACK(RequestFromChatCommand38, 38), {"RequestFromChatCommand38((38))"}},
        {REQUEST(RequestFromChatCommand37), {"RequestFromChatCommand37()"}},
        {REQUEST_STACK(RequestFromDialog59, 0), {"RequestFromDialog59((0))"}},
        {REQUEST_STACK(RequestFromChatCommand43, 2), {"RequestFromChatCommand43((2))"}},
        {"RequestInviteParty",
         [](KConsoleWnd* c) {
             QxParamStack s;
             s.PushBack(u"Tobrin");
             s.PushBack(2);
             c->RequestInviteParty(s);
         },
         {"RequestInviteParty((\"Tobrin\", 2))"}},
        {REQUEST_STACK(RequestAnswerJoinParty, 1), {"RequestAnswerJoinParty((1))"}},
        {REQUEST_STACK(RequestFromChatCommand17), {"RequestFromChatCommand17(())"}},
        {REQUEST_STACK(RequestFromChatCommand18, 18), {"RequestFromChatCommand18((18))"}},
        {REQUEST_STACK(RequestCommandChannelAskJoin, 94), {"RequestCommandChannelAskJoin((94))"}},
        {REQUEST_STACK(RequestAnswerJoinMPCC, 1, 7), {"RequestAnswerJoinMPCC((1, 7))"}},
        {REQUEST_STACK(RequestCommandChannelBanParty, 95), {"RequestCommandChannelBanParty((95))"}},
        {REQUEST_STACK(RequestExMPCCShowPartyMembersInfo, 6), {"RequestExMPCCShowPartyMembersInfo((6))"}},
        {REQUEST_STACK(RequestPartyRoomList, 1, -1, 1), {"RequestPartyRoomList((1, -1, 1))"}},
        {REQUEST_STACK(RequestManagePartyRoom, 0, 12, 20, 40, 1), {"RequestManagePartyRoom((0, 12, 20, 40, 1))"}},
        {REQUEST_STACK(RequestJoinPartyRoom, 8, 0, 0, 0), {"RequestJoinPartyRoom((8, 0, 0, 0))"}},
        {REQUEST_STACK(RequestBanFromPartyRoom, 4711), {"RequestBanFromPartyRoom((4711))"}},
        {REQUEST_STACK(RequestDismissPartyRoom, 4711), {"RequestDismissPartyRoom((4711))"}},
        {REQUEST_STACK(RequestWithdrawPartyRoom, 8), {"RequestWithdrawPartyRoom((8))"}},
        {REQUEST_STACK(RequestFromChatCommand85, 85), {"RequestFromChatCommand85((85))"}},
        {REQUEST_STACK(RequestAskJoinPartyRoom, 4711), {"RequestAskJoinPartyRoom((4711))"}},
        {REQUEST_STACK(RequestAnswerJoinPartyRoom, 0), {"RequestAnswerJoinPartyRoom((0))"}},
        {REQUEST_STACK(RequestPartyMatchWaitList, 1, 0, 20, 40), {"RequestPartyMatchWaitList((1, 0, 20, 40))"}},
        {REQUEST_STACK(RequestExitPartyMatchingWaitingRoom), {"RequestExitPartyMatchingWaitingRoom(())"}},
        // Skills, macros, shortcuts, recipes, henna and pets.
        {REQUEST_STACK(RequestMakeMacro, 0, 3), {"RequestMakeMacro((0, 3))"}},
        {REQUEST_STACK(RequestDeleteMacro, 1001), {"RequestDeleteMacro((1001))"}},
        {REQUEST_STACK(RequestUseSkill, 101, 0, 1), {"RequestUseSkill((101, 0, 1))"}},
        {REQUEST_STACK(RequestSkillList), {"RequestSkillList(())"}},
        {REQUEST_STACK(RequestAcquireSkillInfo, 1, 2, 3), {"RequestAcquireSkillInfo((1, 2, 3))"}},
        {REQUEST_STACK(RequestAcquireSkill, 4, 5, 6), {"RequestAcquireSkill((4, 5, 6))"}},
        {REQUEST_STACK(RequestExEnchantSkillInfo, 7, 8), {"RequestExEnchantSkillInfo((7, 8))"}},
        {REQUEST_STACK(RequestExEnchantSkill, 9, 10), {"RequestExEnchantSkill((9, 10))"}},
        {REQUEST(RequestSkillCoolTime), {"RequestSkillCoolTime()"}},
        {REQUEST(RequestPetUseItem, 301), {"RequestPetUseItem(301)"}},
        {REQUEST_STACK(RequestRecipeBookOpen, 1), {"RequestRecipeBookOpen((1))"}},
        {REQUEST(RequestRecipeItemMakeInfo, 12), {"RequestRecipeItemMakeInfo(12)"}},
        {REQUEST(RequestRecipeItemMakeSelf, 13), {"RequestRecipeItemMakeSelf(13)"}},
        {REQUEST_STACK(RequestRecipeShopListSet, 1, 301, 50), {"RequestRecipeShopListSet((1, 301, 50))"}},
        {REQUEST(RequestRecipeShopManageQuit), {"RequestRecipeShopManageQuit()"}},
        {REQUEST(RequestRecipeShopSellList, 14), {"RequestRecipeShopSellList(14)"}},
        {REQUEST(RequestRecipeShopMakeInfo, 15, 16), {"RequestRecipeShopMakeInfo(15, 16)"}},
        {REQUEST(RequestRecipeShopMakeDo, 17, 18, 19), {"RequestRecipeShopMakeDo(17, 18, 19)"}},
        {REQUEST(RequestHennaItemInfo, 20), {"RequestHennaItemInfo(20)"}},
        {REQUEST(RequestHennaEquip, 21), {"RequestHennaEquip(21)"}},
        {REQUEST(RequestHennaUnEquipInfo, 22), {"RequestHennaUnEquipInfo(22)"}},
        {REQUEST(RequestHennaUnEquip, 23), {"RequestHennaUnEquip(23)"}},
        {REQUEST(RequestHennaItemList), {"RequestHennaItemList()"}},
        {REQUEST(RequestHennaUnEquipList), {"RequestHennaUnEquipList()"}},
        {REQUEST_STACK(RequestAutoSoulShot, 1463, 1), {"RequestAutoSoulShot((1463, 1))"}},
        // HTML, petition, GM and other requests.
        {REQUEST(RequestPetition, u"Stuck in a wall", 2), {"RequestPetition(\"Stuck in a wall\", 2)"}},
        {REQUEST(RequestPetitionCancel), {"RequestPetitionCancel()"}},
        {REQUEST(RequestFromChatCommand3), {"RequestFromChatCommand3()"}},
        {REQUEST_STACK(RequestLinkHtml, 1), {"RequestLinkHtml((1))"}},
        {REQUEST_STACK(RequestBBSWrite, 2), {"RequestBBSWrite((2))"}},
        {REQUEST_STACK(RequestBypassToServer, 3), {"RequestBypassToServer((3))"}},
        {REQUEST_STACK(RequestHtmlCtrlLinkHtml, 4), {"RequestHtmlCtrlLinkHtml((4))"}},
        {REQUEST_STACK(RequestHtmlCtrlBypass, 5), {"RequestHtmlCtrlBypass((5))"}},
        {REQUEST(RequestTutorialQuestionMark, 14), {"RequestTutorialQuestionMark(14)"}},
        {REQUEST_STACK(RequestOpenMinimap), {"RequestOpenMinimap(())"}},
        {REQUEST(RequestCursedWeaponList), {"RequestCursedWeaponList()"}},
        {REQUEST(RequestCursedWeaponLocation), {"RequestCursedWeaponLocation()"}},
        {REQUEST_STACK(RequestBBSBoard), {"RequestBBSBoard(())"}},
        {REQUEST(RequestDestroyQuest, 261), {"RequestDestroyQuest(261)"}},
        {REQUEST(RequestFromChatCommand53), {"RequestFromChatCommand53()"}},
        {REQUEST_STACK(SendCommandToServer, 97), {"SendCommandToServer((97))"}},
        {REQUEST(RequestSnoopEnd, 4711), {"RequestSnoopEnd(4711)"}},
        {REQUEST_STACK(RequestObserverModeEnd), {"RequestObserverModeEnd(())"}},
        {REQUEST(RequestSSQStatus, 2), {"RequestSSQStatus(2)"}},
        {REQUEST_STACK(RequestRestartPoint, 0), {"RequestRestartPoint((0))"}},
        {REQUEST(RequestAuthCardKeyLogin, 4, 815), {"RequestAuthCardKeyLogin(4, 815)"}},
        {"RequestPetitionFeedBack",
         [](KConsoleWnd* c) {
             QxParamStack s;
             // The number goes in before the text, the opposite of RequestInviteParty. A reader
             // takes the values in the order of the pushes, so exchanging these lines would change
             // the request.
             s.PushBack(4);
             s.PushBack(u"Quick help");
             c->RequestPetitionFeedBack(s);
         },
         {"RequestPetitionFeedBack((4, \"Quick help\"))"}},
        {REQUEST(RequestSendFriendMsg, u"Tobrin", u"See you at the gate"),
         {"RequestSendFriendMsg(\"Tobrin\", \"See you at the gate\")"}},
        {REQUEST(SendMsnChatToServer, u"wren@example.net", u"hello", 1),
         {"SendMsnChatToServer(\"wren@example.net\", \"hello\", 1)"}},
        {REQUEST(RequestWriteHeroWords, FString(u"For the vale")), {"RequestWriteHeroWords(\"For the vale\")"}},
        {REQUEST(RequestOlympiadObserverEnd), {"RequestOlympiadObserverEnd()"}},
        {REQUEST(RequestOlympiadMatchList), {"RequestOlympiadMatchList()"}},
        {REQUEST_STACK(RequestChangeName, 0, 2, 1), {"RequestChangeName((0, 2, 1))"}},

        // Dialog answers.
        {REQUEST_STACK(RequestGiveItemToPet, 301, 4), {"RequestGiveItemToPet((301, 4))"}},
        {REQUEST_STACK(RequestGetItemFromPet, 301, 4, 0), {"RequestGetItemFromPet((301, 4, 0))"}},
        {REQUEST(RequestChangePetName, u"Brindle"), {"RequestChangePetName(\"Brindle\")"}},
        {REQUEST(RequestRecipeItemDelete, 17), {"RequestRecipeItemDelete(17)"}},
        {REQUEST(RequestRecipeShopMessageSet, u"Fine boots"), {"RequestRecipeShopMessageSet(\"Fine boots\")"}},
        {REQUEST_STACK(RequestBuilderCommand, 5), {"RequestBuilderCommand((5))"}},
        {REQUEST_STACK(SendConfirmDlg, 1510, 1, 9), {"SendConfirmDlg((1510, 1, 9))"}},

        // The login and the server list.
        {REQUEST(RequestAuthLogin, u"wren", u"hedge-7", 4412), {"RequestAuthLogin(\"wren\", \"hedge-7\", 4412)"}},
        {REQUEST(RequestServerList), {"RequestServerList()"}},
        {REQUEST_STACK(RequestServerLogin, 3, 77, 12), {"RequestServerLogin((3, 77, 12))"}},
        {REQUEST(RequestServerTime, 3, 77, 12), {"RequestServerTime(3, 77, 12)"}},
        {REQUEST(NotifyServerListEnd), {"NotifyServerListEnd()"}},
        // The lobby.
        {REQUEST(RequestNewCharacter), {"RequestNewCharacter()"}},
    };
}

TEST_F(ConsoleRequestsTest, EveryForwarderReachesItsNetworkOperationWithTheValuesUnchanged) {
    // The lambdas in the table hold this item by reference and read it when a row is called, so it
    // has to stay alive and unchanged until Run is done.
    ItemPacketData item;
    item.ServerId = 301;
    item.Count = 12;
    const std::vector<RequestCase> cases = ForwarderCases(item);
    Run(cases);

    // The table covers every forwarding line of the list.
    std::set<std::string> covered;
    for (const RequestCase& c : cases) covered.insert(c.Name);
// The list file is expanded here into one check for each forwarding entry. A forwarder added to
// KConsoleWndRequests.def without a row in ForwarderCases therefore fails with its name. The
// reverse is not checked: a row whose name is not in the list passes.
#define REQUEST_FORWARD(Name, Params, Args) EXPECT_TRUE(covered.count(#Name)) << #Name;
#define REQUEST_FORWARD_SLOT(Name, Params, Args) EXPECT_TRUE(covered.count(#Name)) << #Name;
// Operations with rules of their own expand to nothing, since they add to or choose what is sent
// and do not belong in a table of plain forwarders.
#define REQUEST_OWN(Ret, Name, Params)
#define REQUEST_OWN_SLOT(Ret, Name, Params)
#include "KConsoleWndRequests.def"
#undef REQUEST_FORWARD
#undef REQUEST_FORWARD_SLOT
#undef REQUEST_OWN
#undef REQUEST_OWN_SLOT
}

TEST_F(ConsoleRequestsTest, TheCallersStackIsPassedOnUnread) {
    QxParamStack sell = Ints({7, 1, 301, 1463, 5});
    Console->RequestSellItem(sell);
    // The size alone would not show this, because reading moves the position and leaves the values
    // in place. Position 0 means that the console did not look into the stack, so the network
    // operation still finds the 7 first.
    EXPECT_EQ(sell.GetReadPos(), 0);
    EXPECT_EQ(sell.Num(), 5);
}

TEST_F(ConsoleRequestsTest, ForwardersAnswerTheNetworkResultAndNothingWithoutANetwork) {
    // Answers are set under the name of the network operation, not the console's.
    // RequestClanUnregisterCrest goes out as UploadClanCrest, so its 5 must be set under that name
    // to come back. An operation without a set answer gives 0, as RequestClanLeave shows.
    Network->Net.Recorder.SetAnswer(u"RequestTrade", 17);
    Network->Net.Recorder.SetAnswer(u"UploadClanCrest", 5);
    EXPECT_EQ(Console->RequestTrade(4711), 17);
    EXPECT_EQ(Console->RequestClanUnregisterCrest(), 5);
    EXPECT_EQ(Console->RequestClanLeave(), 0);

    Clear();
    // First the engine has no network, then the console has no engine; both links have to be
    // checked for null. The calls mix plain forwarders with requests that have rules, because
    // those do more before they send: RequestUseItem builds a stack and RequestAttack consults the
    // engine.
    World->Engine->Network = nullptr;
    EXPECT_EQ(Console->RequestTrade(4711), 0);
    EXPECT_EQ(Console->RequestClanUnregisterEmblem(), 0);
    EXPECT_EQ(Console->RequestUseItem(301), 0);
    EXPECT_EQ(Console->RequestDuelSurrender(), 0);
    Console->RequestClanAuth(9, 1, nullptr);
    Console->m_Engine = nullptr;
    EXPECT_EQ(Console->RequestItemList(), 0);
    EXPECT_EQ(Console->RequestAttack(1, 0, 0, 0, 1, 0), 0);
    Console->RequestCrystallizeItem(1, 1);
    EXPECT_EQ(Sent().Num(), 0);
}

// The engine reaches the console's slots through its base class.
TEST_F(ConsoleRequestsTest, SlotRequestsAreTheConsoleInterfacesOperations) {
    // Through the base pointer the console's version runs only if it overrides the base
    // declaration with the same signature. A slot that no longer matched would leave the recorder
    // without its call.
    UQxConsoleWnd* engineSide = Console;
    QxParamStack refuse = Ints({0});
    engineSide->AnswerTradeRequest(refuse);
    engineSide->RequestCrystallizeItem(44, 2);
    engineSide->RequestDestroyQuest(261);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"AnswerTradeRequest((0))", "RequestCrystallizeItem(44, 2)",
                                                      "RequestDestroyQuest(261)"}));
}

// ---- Requests with rules ----

TEST_F(ConsoleRequestsTest, RequestsWithRulesSendWhatTheirRulesMake) {
    // Taking a crest or emblem away is an upload of 0 and a null pointer. RequestForceAttack sends
    // an attack whose last value is 0. RequestUseItem appends the PK state, here 0, and the duel
    // requests pack their plain arguments into a stack, which is empty for the surrender.
    // RequestGMCommand exchanges its arguments: the number comes in first and goes out last.
    const std::vector<RequestCase> cases = {
        {REQUEST(RequestClanUnregisterCrest), {"UploadClanCrest(0, null)"}},
        {REQUEST(RequestClanUnregisterEmblem), {"UploadClanEmblem(0, null)"}},
        {REQUEST(RequestUnregisterAllianceCrest), {"UploadAllianceCrest(0, null)"}},
        {REQUEST(RequestForceAttack, 9, 1.f, 2.f, 3.f), {"RequestAttack(9, 1.000000, 2.000000, 3.000000, 0)"}},
        {REQUEST(RequestUseItem, 301), {"RequestUseItem((301, 0))"}},
        {REQUEST(RequestDuelStart, FString(u"Brannoc"), 1), {"RequestDuelStart((\"Brannoc\", 1))"}},
        {REQUEST(RequestDuelAnswerStart, 1, 0, 1), {"RequestDuelAnswerStart((1, 0, 1))"}},
        {REQUEST(RequestDuelSurrender), {"RequestDuelSurrender(())"}},
        {REQUEST(RequestGMCommand, 3, FString(u"summon")), {"RequestGMCommand(\"summon\", 3)"}},
    };
    Run(cases);
}

// Force picks the attack operation, otherwise the action; PK state and a held Shift override.
TEST_F(ConsoleRequestsTest, AttackChoosesAttackOrActionFromForcePkStateAndShift) {
    // Two separate decisions are made. The operation is RequestAttack if Force or the PK state is
    // set, else RequestAction. The last value is 1 while the Shift key is held, else the caller's
    // Shift: the fourth row passes 0 with the key down and sends 1. Shift does not change the
    // operation, and the PK state does not change the last value.
    struct Case {
        INT Force, Shift, PK;
        bool ShiftHeld;
        const char* Sent;
    } cases[] = {
        {0, 0, 0, false, "RequestAction(9, 1.000000, 2.000000, 3.000000, 0)"},
        {1, 0, 0, false, "RequestAttack(9, 1.000000, 2.000000, 3.000000, 0)"},
        {0, 0, 1, false, "RequestAttack(9, 1.000000, 2.000000, 3.000000, 0)"},
        {0, 0, 0, true, "RequestAction(9, 1.000000, 2.000000, 3.000000, 1)"},
        {1, 0, 0, true, "RequestAttack(9, 1.000000, 2.000000, 3.000000, 1)"},
        {0, 1, 0, false, "RequestAction(9, 1.000000, 2.000000, 3.000000, 1)"},
        // The action's flag is one byte: 0x100 becomes 0.
        {0, 0x100, 0, false, "RequestAction(9, 1.000000, 2.000000, 3.000000, 0)"},
        {1, 0x100, 0, false, "RequestAttack(9, 1.000000, 2.000000, 3.000000, 256)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sent);
        Clear();
        // Both states are set again for each row, also to 0 and false, so that nothing carries
        // over from the row before. Key 16 is the Windows virtual-key code of Shift.
        Console->PKModeAnswer = c.PK;
        World->Input->SetKeyDown(16, c.ShiftHeld);
        // An attack passes the caller's Shift on in full, so 0x100 arrives as 256. The two rows
        // with that value differ in their input by nothing but Force.
        Console->RequestAttack(9, 1.f, 2.f, 3.f, c.Force, c.Shift);
        EXPECT_EQ(SentTexts(), std::vector<std::string>{c.Sent});
    }
}

TEST_F(ConsoleRequestsTest, AttackWaitsForATargetChangeAndRemovesTheLandMark) {
    FLandMark mark;
    World->Engine->LandMark = &mark;
    // While this flag is set the attack returns 0 at once: nothing is sent, and the landmark
    // stays, as its empty log shows. The range test below ends with the flag raised, after a new
    // target has been taken.
    World->Engine->TargetChangeFlag = 1;
    EXPECT_EQ(Console->RequestAttack(9, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(Sent().Num(), 0);
    EXPECT_EQ(mark.Log.Lines.Num(), 0);

    World->Engine->TargetChangeFlag = 0;
    Console->RequestAttack(9, 0, 0, 0, 1, 0);
    EXPECT_EQ(Sent().Num(), 1);
    EXPECT_EQ(mark.Log.LastLine().ToUtf8(), "DeleteLandMark 0");
}

TEST_F(ConsoleRequestsTest, UseItemCarriesThePkStateOfTheMoment) {
    // The PK state is asked for during the call and added after the item ID. With the answer 0 the
    // same request is recorded as (301, 0), as in the table of rules above.
    Console->PKModeAnswer = 1;
    Console->RequestUseItem(301);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{"RequestUseItem((301, 1))"});
}

// Targeting from where the player stands, with the Shift state.
TEST_F(ConsoleRequestsTest, TargetingSendsThePlayersLocationAndNothingBeforePlay) {
    World->Input->SetKeyDown(16, 1);
    Console->RequestSelfTarget();
    Console->RequestTargetUser(77);
    // There is no player pawn yet and so no location to send. Both requests do nothing, even the
    // one that names user 77.
    EXPECT_EQ(Sent().Num(), 0);

    // The number given here is the player's own ID, so RequestSelfTarget sends 5 with the pawn's
    // location. RequestTargetUser sends 77 with that same location, the player's and not the
    // target's. RequestAction keeps the caller's 1, 2, 3 instead. The closing 1 in all three is
    // the held Shift.
    APawn* pawn = World->SpawnPlayerPawn(5);
    pawn->Location = FVector(10.f, 20.f, 30.f);
    Console->RequestSelfTarget();
    Console->RequestTargetUser(77);
    Console->RequestAction(6, 1.f, 2.f, 3.f);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"RequestAction(5, 10.000000, 20.000000, 30.000000, 1)",
                                                      "RequestAction(77, 10.000000, 20.000000, 30.000000, 1)",
                                                      "RequestAction(6, 1.000000, 2.000000, 3.000000, 1)"}));
}

TEST_F(ConsoleRequestsTest, AssistSelectsTheTargetOfTheHelpedCreature) {
    APawn* pawn = World->SpawnPlayerPawn(5);
    pawn->Location = FVector(1.f, 2.f, 3.f);
    // The request follows a chain: the user with ID 40, its pawn, the pawn's controller, the
    // controller's target and that actor's ID 41. The target is left unset at first, so the first
    // request stops after finding user 40.
    AController& controller = *ConstructObject<AController>();
    AActor& targetActor = *ConstructObject<AActor>();
    targetActor.ObjectId = 41;
    APawn& helpedPawn = *ConstructObject<APawn>();
    helpedPawn.Controller = &controller;
    User helped, target;
    helped.ObjectId = 40;
    helped.Pawn = &helpedPawn;
    target.ObjectId = 41;
    FServerObjectRecord gate;
    gate.ID = 41;

    // No target yet, then a known creature, then only a server object of that id.
    Net().AddUser(40, u"Wren", &helped);
    Console->RequestAssist(40, 0, 0, 0);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{"GetUserInfo(40)"});

    // Now ID 41 is reached, looked up as a user and made the target of the action. The location 1,
    // 2, 3 is that of the player's pawn; the zeros given by the caller do not appear.
    controller.Target = &targetActor;
    Net().AddUser(41, u"Tobrin", &target);
    Clear();
    Console->RequestAssist(40, 0, 0, 0);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"GetUserInfo(40)", "GetUserInfo(41)",
                                                      "RequestAction(41, 1.000000, 2.000000, 3.000000, 0)"}));

    // This drops user 41 but also user 40, who must be added again or the request would stop at
    // its first look-up. With 41 known just as a server object, GetServerObjectInfo is asked after
    // GetUserInfo has failed, and its record is enough for the action.
    Net().ClearKnownObjects();
    Net().AddUser(40, u"Wren", &helped);
    Net().ServerObjects.Set(41, &gate);
    Clear();
    Console->RequestAssist(40, 0, 0, 0);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"GetUserInfo(40)", "GetUserInfo(41)", "GetServerObjectInfo(41)",
                                                      "RequestAction(41, 1.000000, 2.000000, 3.000000, 0)"}));

    // With neither a user nor a server object of ID 41 left, both look-ups fail and no action is
    // sent, although the controller still has its target.
    Net().ServerObjects.Empty();
    Clear();
    Console->RequestAssist(40, 0, 0, 0);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"GetUserInfo(40)", "GetUserInfo(41)", "GetServerObjectInfo(41)"}));
    Net().ClearKnownObjects();
}

TEST_F(ConsoleRequestsTest, RangeTargetingAsksTheLookUpsFirst) {
    World->SpawnPlayerPawn(5);
    User nearest, next;
    nearest.ObjectId = 61;
    next.ObjectId = 62;
    FPickupRecord bone;
    bone.ID = 63;

    // Nothing in range: only the look-ups.
    Console->RequestTargetInRange(200, -1);
    Console->RequestNextTargetInRange(200, -1);
    Console->RequestPetOnNearestObject(200, -1);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{"GetNearestObject(200.000000, -1)", "GetNextObject(200.000000, -1)",
                                                      "GetNearestItem(200.000000, -1)"}));

    // A next creature without a pawn is not taken.
    Net().NextObject = &next;
    Clear();
    Console->RequestNextTargetInRange(200, 61);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{"GetNextObject(200.000000, 61)"});
    EXPECT_EQ(World->Engine->TargetChangeFlag, 0);

    // The pawn is the one thing that changes about next, so it is what lets that request go on.
    // The user nearest gets no pawn and is still targeted: RequestTargetInRange makes no such
    // demand. The pet request goes by the item look-up and sends just the ID 63, without a
    // location.
    next.Pawn = ConstructObject<APawn>();
    Net().NearestObject = &nearest;
    Net().NearestItem = &bone;
    Clear();
    Console->RequestTargetInRange(200, -1);
    Console->RequestNextTargetInRange(200, 61);
    Console->RequestPetOnNearestObject(200, -1);
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{
                               "GetNearestObject(200.000000, -1)", "RequestAction(61, 0.000000, 0.000000, 0.000000, 0)",
                               "GetNextObject(200.000000, 61)", "RequestAction(62, 0.000000, 0.000000, 0.000000, 0)",
                               "GetNearestItem(200.000000, -1)", "RequestPetOnObject(63)"}));
    // Taking a target leaves the flag at 1, the state in which RequestAttack sends nothing. The
    // refused creature above had left it at 0.
    EXPECT_EQ(World->Engine->TargetChangeFlag, 1);
    Net().NearestObject = nullptr;
    Net().NextObject = nullptr;
    Net().NearestItem = nullptr;
}

TEST_F(ConsoleRequestsTest, EachClientEventIsReportedOnceWhileItsBitIsInTheMask) {
    // 0x6 holds the bits 0x2 and 0x4. The first report of 0x2 is sent and takes its bit out of the
    // mask, so the second finds it missing. 0x8 was not in the mask to begin with. What remains is
    // 0x4.
    Console->SetClientEventMask(0x6);
    Console->ReportClientEvent(0x2);
    Console->ReportClientEvent(0x2);
    Console->ReportClientEvent(0x8);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{"ReportClientEvent(2)"});
    EXPECT_EQ(Console->GetClientEventMask(), 0x4);
}

// ---- Bypass commands of HTML pages ----

class ConsoleBypassTest : public ConsoleRequestsTest {
protected:
    void SetUp() override {
        ConsoleRequestsTest::SetUp();
        // The viewer's controls supply the values for tokens such as $word. A plain word is put
        // in, while a value with a blank and a value with a double quote each get the whole
        // command refused.
        Viewer = ConstructObject<KtHtmlViewer>();
        AddControl(u"word", u"Gorvash");
        AddControl(u"place", u"Red Ridge");
        AddControl(u"quoted", u"say\"hi");
    }
    void AddControl(const TCHAR* var, const TCHAR* text) {
        KtEditBox* box = KtEditBox::Make(EBT_DEFAULT);
        box->SetVarName(var);
        box->AddString(text, 1);
        Viewer->RegisterControl(box);
    }
    KtHtmlViewer* Viewer = nullptr;
};

TEST_F(ConsoleBypassTest, BypassJoinsItsTokensAndTheTypedValues) {
    // The four characters of npc_ count too: 4 + 251 = 255 is the longest token that passes, and 4
    // + 252 = 256 is the first that is refused.
    const FString longToken = FString::Printf(u"npc_%s", *FString(std::u16string(251, u'a').c_str()));
    const FString tooLong = FString::Printf(u"npc_%s", *FString(std::u16string(252, u'a').c_str()));
    // Answer is 0 when nothing was sent, 1 for a bypass that went out and 2 when it also carried
    // -h. That flag is taken out once, wherever it stands: -h -h sends the second as text. Its
    // case matters, so -H stays in the text, while the command word may be lower case. A name
    // without a control is dropped with its blank: quest $missing 3 becomes quest 3. A tutorial
    // viewer sends its text through RequestHtmlCtrlBypass.
    struct Case {
        FString Command;
        INT Tutorial;
        INT Answer;
        std::vector<std::string> Sent;
    } cases[] = {
        {u"BYPASS", 0, 0, {}},
        {u"BYPASS -h npc_12_Chat $word", 0, 2, {"RequestBypassToServer((\"npc_12_Chat Gorvash\"))"}},
        {u"BYPASS npc_12_Chat", 0, 1, {"RequestBypassToServer((\"npc_12_Chat\"))"}},
        {u"BYPASS npc_12_Chat -h", 0, 2, {"RequestBypassToServer((\"npc_12_Chat\"))"}},
        {u"BYPASS -h -h", 0, 2, {"RequestBypassToServer((\"-h\"))"}},
        {u"BYPASS -H npc_12_Chat", 0, 1, {"RequestBypassToServer((\"-H npc_12_Chat\"))"}},
        {u"bypass quest $missing 3", 0, 1, {"RequestBypassToServer((\"quest 3\"))"}},
        {u"BYPASS -h tutorial_close_2", 1, 2, {"RequestHtmlCtrlBypass((\"tutorial_close_2\"))"}},
        // A typed value with a blank would add an argument: refused like a typed double quote.
        {u"BYPASS travel $place 2", 0, 0, {}},
        // A token of 255 characters passes; 256 is refused, as is a typed double quote.
        {FString(u"BYPASS ") + longToken, 0, 1, {"RequestBypassToServer((\"" + longToken.ToUtf8() + "\"))"}},
        {FString(u"BYPASS ") + tooLong, 0, 0, {}},
        {u"BYPASS say $quoted", 0, 0, {}},
        // Links and board writes are not bypass commands.
        {u"Link npc_page.htm", 0, 0, {}},
    };
    Log->ExpectLine(u"BYPASS refused");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command.ToUtf8());
        Clear();
        Viewer->m_bTutorial = c.Tutorial;
        EXPECT_EQ(Console->ControllerExecution(*c.Command, Viewer), c.Answer);
        EXPECT_EQ(SentTexts(), c.Sent);
    }
}

TEST_F(ConsoleBypassTest, TheWholeTextIsBoundedAndAViewerIsOptional) {
    FString command = u"BYPASS";
    const FString token(std::u16string(200, u'b').c_str());
    for (INT i = 0; i < 5; ++i) command += FString(u" ") + token;  // 5 x 200 + 4 blanks = 1004
    // The 1004 characters are the tokens joined by single blanks, without the command word. Each
    // token stays below its own limit of 255, so this is about the length of the whole alone.
    EXPECT_EQ(Console->ControllerExecution(*command, Viewer), 1);
    ASSERT_EQ(Sent().Num(), 1);

    Log->ExpectLine(u"BYPASS refused");
    // The added token breaks no rule itself. The total of 1026 is refused where 1004 passed, so
    // the limit on the joined text lies between the two.
    command += u" bbbbbbbbbbbbbbbbbbbbb";  // 1004 + 1 + 21 = 1026
    Clear();
    EXPECT_EQ(Console->ControllerExecution(*command, Viewer), 0);
    EXPECT_EQ(Sent().Num(), 0);

    // Without a viewer there are no controls to ask, so $word is dropped like an unknown name and
    // quest is sent alone.
    EXPECT_EQ(Console->ControllerExecution(u"BYPASS quest $word", nullptr), 1);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{"RequestBypassToServer((\"quest\"))"});
    EXPECT_EQ(Console->ControllerExecution(nullptr, Viewer), 0);
}

// ---- Lists sent as a parameter text: the keys of each list, read into a stack in the request's
// order, with the count checked before it sizes the stack ----

TEST_F(ConsoleRequestsTest, EachListSendsItsKeysInTheRequestsOrder) {
    // The keys in Text may come in another order than in the request: the second row gives num
    // before merchant, yet 7 goes out first. Entry keys carry an index that starts at 0. Missing
    // entry keys still take their places: RequestProcureCrop with num=1 sends three zeros after
    // its header. A negative count is sent as it stands and adds no entries, so CropCnt=-3 gives
    // (2, -3) although CropID0 is present.
    struct Case {
        const TCHAR* List;
        const TCHAR* Text;
        const char* Sent;
    } cases[] = {
        {u"RequestSellItem", u"merchant=7 num=0", "RequestSellItem((7, 0))"},
        {u"RequestSellItem", u"num=2 merchant=7 serverID0=301 classID0=1463 count0=5 serverID1=302 classID1=57 count1=1",
         "RequestSellItem((7, 2, 301, 1463, 5, 302, 57, 1))"},
        {u"RequestBuyItem", u"merchant=7 num=1 classID0=1463 count0=100", "RequestBuyItem((7, 1, 1463, 100))"},
        {u"RequestPreviewItem", u"merchant=7 npc=33 num=1 classID0=2386", "RequestPreviewItem((33, 7, 1, 2386))"},
        {u"RequestWarehouseDeposit", u"num=1 dbID0=9001 count0=4", "RequestWarehouseDeposit((1, 9001, 4))"},
        {u"RequestWarehouseWithdraw", u"num=1 dbID0=9002 count0=6", "RequestWarehouseWithdraw((1, 9002, 6))"},
        {u"RequestPackageSend", u"targetID=61 num=1 dbID0=9003 count0=2", "RequestPackageSend((61, 1, 9003, 2))"},
        {u"RequestMultiSellChoose", u"ShopID=12 ItemID=3 ItemCount=2 RefineryOp1=8 RefineryOp2=9",
         "RequestMultiSellChoose((12, 3, 2, 8, 9))"},
        {u"buy", u"num=1 merchantID=44 serverID0=301 count0=1 price0=900", "SendPrivateShopBuy((44, 1, 301, 1, 900))"},
        {u"buyList", u"num=1 classID0=1463 enchanted0=0 damaged0=0 count0=50 price0=7",
         "SendPrivateShopBuyList((1, 1463, 0, 0, 50, 7))"},
        {u"SELL", u"num=1 merchantID=44 serverID0=301 classID0=1463 enchanted0=2 damaged0=0 count0=5 price0=7",
         "SendPrivateShopSell((44, 1, 301, 1463, 2, 0, 5, 7))"},
        {u"sellList", u"num=1 bulk=1 serverID0=301 count0=2 price0=900", "SendPrivateShopSellList((1, 1, 301, 2, 900))"},
        {u"RequestBuySeed", u"merchant=123 num=2 classID0=51 count0=10 classID1=52 count1=20",
         "RequestBuySeed((123, 2, 51, 10, 52, 20))"},
        {u"RequestProcureCrop", u"merchant=8 num=1", "RequestProcureCrop((8, 1, 0, 0, 0))"},
        {u"RequestSetSeed", u"ManorID=2 SeedCnt=1 SeedID0=5016 TomorrowSalesVolume0=100 TomorrowPrice0=40",
         "RequestSetSeed((2, 1, 5016, 100, 40))"},
        {u"RequestSetCrop", u"ManorID=2 CropCnt=0", "RequestSetCrop((2, 0))"},
        {u"RequestSetCrop", u"ManorID=2 CropCnt=-3 CropID0=5073", "RequestSetCrop((2, -3))"},
        {u"RequestProcureCropList", u"CropCnt=1 CropServerID0=7 CropID0=73 ManorID0=3 SellCount0=50",
         "RequestProcureCropList((1, 7, 73, 3, 50))"},
        // Missing keys are 0, never an unset value.
        {u"RequestSellItem", u"", "RequestSellItem((0, 0))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Text).ToUtf8());
        Clear();
        EXPECT_EQ(KRequestParamList::Send(Console, c.List, c.Text), 1);
        ASSERT_EQ(Sent().Num(), 1);
        EXPECT_EQ(Sent()(0).ToString().ToUtf8(), c.Sent);
    }
}

// A request carries at most 1024 values: 340 seed kinds of three values after the two of the
// header fit, 341 do not; a count far beyond is refused before it sizes anything.
TEST_F(ConsoleRequestsTest, ACountBeyondWhatARequestCarriesIsRefused) {
    QxParamStack stack;
    // The text holds no entry keys at all. The count alone sizes the request, here to 2 + 3 x 340
    // = 1022 values, and the entries are filled with 0.
    EXPECT_EQ(KRequestParamList::Build(u"RequestSetSeed", u"ManorID=2 SeedCnt=340", stack), 1);
    EXPECT_EQ(stack.Num(), 2 + 3 * 340);

    Log->ExpectLine(u"longer than a request carries");
    // 341 gives 2 + 3 x 341 = 1025, one more than fits. With 2147483647 the product with 3 no
    // longer fits into 32 bits, so the count has to be compared with the limit before it is
    // multiplied.
    for (const TCHAR* text : {u"ManorID=2 SeedCnt=341", u"ManorID=2 SeedCnt=2147483647"}) {
        SCOPED_TRACE(FString(text).ToUtf8());
        EXPECT_EQ(KRequestParamList::Build(u"RequestSetSeed", text, stack), 0);
        // The stack still held the 1022 values of the call that succeeded. Build empties it on a
        // refusal, so a caller that overlooks the answer has no old values left to send.
        EXPECT_EQ(stack.Num(), 0);
        EXPECT_EQ(KRequestParamList::Send(Console, u"RequestSetSeed", text), 0);
    }
    EXPECT_EQ(KRequestParamList::Send(Console, u"RequestSellItem", u"merchant=7 num=1000000"), 0);
    EXPECT_EQ(Sent().Num(), 0);
}

TEST_F(ConsoleRequestsTest, AnUnknownListSendsNothing) {
    // The text num=1 is the same in all three calls, so each refusal has a cause of its own: a
    // name that is not listed, a null name and a null console.
    EXPECT_EQ(KRequestParamList::Send(Console, u"barter", u"num=1"), 0);
    EXPECT_EQ(KRequestParamList::Send(Console, nullptr, u"num=1"), 0);
    EXPECT_EQ(KRequestParamList::Send(nullptr, u"RequestSellItem", u"num=1"), 0);
    EXPECT_EQ(Sent().Num(), 0);
}

}  // namespace
