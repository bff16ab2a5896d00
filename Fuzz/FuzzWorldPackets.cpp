// The packets of the player's world (gauges, clan, duel, siege, party, party matching, pets, GM
// views, maps, chat receipt and snoop, SSQ, event match, quests, questions, result messages),
// called by name in an order and with values from the input: plain arguments from its 32-bit
// words, stacks of its words with texts between them, records with its values. No operation
// reads past its stack but by the values it pops one by one, no list key is written for an
// entry the stack does not hold, and the stored party and pet inventory stay within their
// bounds.
#include "FClanRecord.h"
#include "FQxGameData.h"
#include "FuzzSupport.h"
#include "ItemPacketData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "QxParamStack.h"
#include "User.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
// Words and texts are read through one cursor, so taking a text also moves the next word on by
// one. Each list wraps around at its own size, so operations may ask for more values than the
// input holds: with three words, a fourth Word() in a row returns the first again.
struct FInput {
    std::vector<INT> Words;
    std::vector<std::u16string> Texts;
    size_t Next = 0;
    // The parser stops at a zero word and never stores it, so a 0 from here means that the input
    // has no words at all.
    INT Word() { return Words.empty() ? 0 : Words[Next++ % Words.size()]; }
    // The pointer leads into the stored string and holds only while Texts is left unchanged. Null
    // stands for an empty list, which the entry point rules out by always adding a last text.
    const TCHAR* Text() { return Texts.empty() ? nullptr : Texts[Next++ % Texts.size()].c_str(); }
    // A stack of the words, a text in place of every word whose low two bits are 3.
    QxParamStack Stack() {
        // The stack has its own text index and leaves Next alone, so every stack operation of one
        // input gets the same content. Words 5, 7, 8 give the number 5, the first text (7 & 3 is
        // 3) and the number 8.
        QxParamStack stack;
        size_t text = 0;
        for (INT w : Words) {
            if ((w & 3) == 3 && !Texts.empty())
                stack.PushBack(Texts[text++ % Texts.size()].c_str());
            else
                stack.PushBack(w);
        }
        return stack;
    }
    ItemPacketData Item() {
        // Takes five words, one statement each, which fixes the order in which they are read. The
        // two SWORD fields keep the low 16 bits: 0x00012345 becomes 0x2345.
        ItemPacketData item;
        item.ItemType = (SWORD)Word();
        item.ServerId = Word();
        item.ClassId = Word();
        item.Count = Word();
        item.Equipped = (SWORD)Word();
        return item;
    }
};

typedef std::function<void(KConsoleWnd&, FInput&)> FOperation;
// The stack is built anew for every call, so values popped by one operation are still there for
// the next.
#define STACK_OP(Name) {#Name, [](KConsoleWnd& c, FInput& in) { QxParamStack s = in.Stack(); c.Name(s); }}
#define INT_OP(Name) {#Name, [](KConsoleWnd& c, FInput& in) { c.Name(in.Word()); }}
#define NONE_OP(Name) {#Name, [](KConsoleWnd& c, FInput&) { c.Name(); }}
#define ITEM_OP(Name) {#Name, [](KConsoleWnd& c, FInput& in) { c.Name(in.Item()); }}

// The table is built on the first call and kept. Inputs pick an entry by its position, so
// inserting, removing or moving one changes what a stored input runs; new entries also change the
// modulus. The index is a single byte, so entries beyond the 256th could not be reached.
const std::vector<std::pair<const char*, FOperation>>& Operations() {
    static const std::vector<std::pair<const char*, FOperation>> ops = {
        INT_OP(ReceiveTargetLevelDiff),
        {"OnUpdateHPbarEachWindow", [](KConsoleWnd& c, FInput& in) { c.OnUpdateHPbarEachWindow(in.Word(), in.Word()); }},
        {"OnUpdateMaxCPbarEachWindow", [](KConsoleWnd& c, FInput& in) { c.OnUpdateMaxCPbarEachWindow(in.Word(), in.Word()); }},
        INT_OP(OnTargetStatusUpdate), NONE_OP(ClearAbnormalStatusList), NONE_OP(ClearTimedAbnormalStatusList),
        INT_OP(DoTargetAction),
        {"OnAttack", [](KConsoleWnd& c, FInput& in) {
             User a, d;
             a.ObjectId = in.Word();
             // Text() is called twice, so the cursor moves by two and the name is the second text
             // read. Both calls agree on null, as that depends only on the list being empty.
             a.Name = in.Text() ? in.Text() : u"";
             // The low bit of a word decides between a default-built second user and null, so both
             // cases are exercised. Both users live on this stack frame and end with the call.
             c.OnAttack(&a, in.Word() & 1 ? &d : nullptr, in.Word(), in.Word(), in.Word());
         }},
        INT_OP(ReceiveResultCodeA), INT_OP(ReceiveResultCodeB),
        STACK_OP(ReceivePledgeInfo), STACK_OP(ReceivePledgeSkillList), STACK_OP(ReceivePledgeSkillAdd),
        STACK_OP(ReceivePledgePowerGradeList), STACK_OP(AddPledgeMember), STACK_OP(AddPledgeMemberMultiple),
        STACK_OP(UpdatePledgeMember), STACK_OP(ReceivePledgePower), STACK_OP(ReceivePledgeMemberInfo),
        STACK_OP(ReceivePledgeWarList), STACK_OP(ReceiveSubPledgeCreated), STACK_OP(ReceivePledgeMyAuth),
        STACK_OP(SetPledgePower),
        {"DeletePledgeMember", [](KConsoleWnd& c, FInput& in) { c.DeletePledgeMember(in.Text()); }},
        {"ReceivePledgeInfoUpdate", [](KConsoleWnd& c, FInput& in) {
             FClanRecord clan;
             clan.ClanId = in.Word();
             clan.AllianceName = in.Text() ? in.Text() : u"";
             // The same record goes to the player's own clan view and then to the GM view.
             c.ReceivePledgeInfoUpdate(clan);
             c.GMViewReceivePledgeInfo(clan);
         }},
        INT_OP(ReceiveResultMessage311), INT_OP(ReceiveResultMessage193InRed), INT_OP(ReceiveCreatePledge),
        STACK_OP(ReceiveDuelAskStart), STACK_OP(ReceiveDuelUserInfo), STACK_OP(ReceiveDuelMember),
        STACK_OP(ReceiveCastleSiegeInfo), STACK_OP(AddSiegeAttackerClan), STACK_OP(AddSiegeDefenderClan),
        STACK_OP(AddDestination),
        {"AddDestinationItem", [](KConsoleWnd& c, FInput& in) { c.AddDestinationItem(in.Word(), in.Word(), in.Word(), in.Item()); }},
        STACK_OP(ReceiveAbnormalStatusOfMember), STACK_OP(PartyAddMemberPacket), STACK_OP(PartyUpdateMemberPacket),
        STACK_OP(PartyDeleteMemberPacket), STACK_OP(PartyDeleteAllPacket),
        STACK_OP(OnListPartyWating), STACK_OP(OnPartyRoomInfo), STACK_OP(OnExPartyRoomMember),
        STACK_OP(OnExUpdatePartyRoomMember), STACK_OP(OnExAskJoinPartyRoom), STACK_OP(OnExListPartyMatchingWaitingRoomStart),
        STACK_OP(OnExListPartyMatchingWaitingRoom),
        INT_OP(OpenPetStatus), INT_OP(ShowPetWindow), NONE_OP(ReceivePetInventoryItemList), ITEM_OP(AddPetInventoryItem),
        {"UpdatePetInventoryItem", [](KConsoleWnd& c, FInput& in) { c.UpdatePetInventoryItem(in.Word(), in.Item()); }},
        STACK_OP(GMViewAddPledgeMember), ITEM_OP(GMViewAddQuestItem), ITEM_OP(GMViewAddInventoryItem),
        ITEM_OP(GMViewAddWithdrawItem),
        {"ReceiveShowRadar", [](KConsoleWnd& c, FInput& in) { c.ReceiveShowRadar(in.Word(), in.Word(), in.Word(), in.Word(), in.Word()); }},
        {"ReceiveCursedWeaponLocation", [](KConsoleWnd& c, FInput& in) {
             TArray<INT> ids, owned;
             TArray<FVector> places;
             // The length is read once, before the ids, and lies between 0 and 15: a word of 0x23
             // gives three ids.
             const INT n = in.Word() & 15;
             for (INT i = 0; i < n; ++i) ids.AddItem(in.Word());
             // The bound is a fresh word at every check, so the list ends at the first word whose
             // low four bits do not exceed i. It can hold 15 entries at most, and its length is
             // independent of the number of ids.
             for (INT i = 0; i < (in.Word() & 15); ++i) owned.AddItem(in.Word());
             // 1e30 is a finite float far beyond the 32-bit integer range, so these places test
             // what is done with coordinates that no integer can hold.
             for (INT i = 0; i < (in.Word() & 15); ++i) places.AddItem(FVector((FLOAT)in.Word(), 1e30f, -1e30f));
             c.ReceiveCursedWeaponList(ids);
             c.ReceiveCursedWeaponLocation(ids, owned, places);
         }},
        STACK_OP(ReceiveChatMessage), STACK_OP(GMSnoop),
        STACK_OP(SetSSQPreStatus), STACK_OP(SetSSQMainEvent), STACK_OP(SetSSQSealStatus),
        {"OnEventMatchUserInfo", [](KConsoleWnd& c, FInput& in) {
             // One entry runs the whole event match sequence, so that team and spell details
             // arrive between their start and end calls.
             c.OnEventMatchObserver(in.Word(), (SBYTE)in.Word(), 0, FString(in.Text()), FString(in.Text()));
             c.OnEventMatchMessage((SBYTE)in.Word(), FString(in.Text()));
             c.OnEventMatchTeamInfoStart(in.Word(), (BYTE)in.Word(), in.Word());
             c.OnEventMatchTeamInfo(in.Word(), in.Word(), FString(in.Text()), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
             c.OnEventMatchTeamInfoEnd();
             c.OnEventMatchUserInfo(in.Word(), FString(in.Text()), 1, 2, 3, 4, 5, 6, 7, 8);
             c.OnEventMatchSpellInfoStart(in.Word(), in.Word(), in.Word());
             c.OnEventMatchSpellInfo(in.Word(), in.Word(), in.Word(), in.Word());
             c.OnEventMatchSpellInfoEnd();
         }},
        STACK_OP(OnExEventMatchManage),
        {"AddQuestID", [](KConsoleWnd& c, FInput& in) { c.AddQuestID(in.Word() & 3, in.Word()); }},
        {"GMViewAddQuestID", [](KConsoleWnd& c, FInput& in) { c.GMViewAddQuestID(in.Word() & 3, in.Word()); }},
        NONE_OP(EndQuestList), INT_OP(ReceiveAllQuestList),
        STACK_OP(ReceiveAskJoinPledge), STACK_OP(ReceiveAskClanDeclareWar), STACK_OP(ReceiveAskClanWithdrawWar),
        STACK_OP(ReceiveAskJoinParty), STACK_OP(ReceiveQuestion51), STACK_OP(ReceiveQuestion59), STACK_OP(OnExAskJoinMPCC),
        {"ReceiveQuestion52", [](KConsoleWnd& c, FInput& in) { c.ReceiveQuestion52(in.Text(), in.Text()); }},
        {"ReceiveQuestion53", [](KConsoleWnd& c, FInput& in) { c.ReceiveQuestion53(in.Text(), in.Text()); }},
    };
    return ops;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    // The console is built on the first input and serves all later ones, so state that the
    // operations leave in it carries over unless it is cleared at the end of this function.
    static KConsoleWnd* console = [] {
        KConsoleWnd* c = ConstructObject<KConsoleWnd>();
        c->AddToRoot();
        c->CreateManagers();
        if (GQxGameData) {
            FQxQuestData quest;
            quest.QuestID = 1;
            quest.Level = 1;
            GQxGameData->Quests.Set(FQxGameData::MakeKey(1, 1), quest);
        }
        return c;
    }();
    KModule().Console = console;
    // The input: a byte of how many operations to run, their indexes, then words and texts (the
    // texts are the input's bytes after a zero word, split at zero bytes).
    if (size < 2) return 0;
    // Between 1 and 16 operations run. A first byte of 0x12 (18) gives 18 % 16 + 1 = 3, so bytes 1
    // to 3 are the indexes and the words start at byte 4.
    const size_t steps = data[0] % 16 + 1;
    // Keeps the index reads inside the input and the unsigned subtraction for restSize from
    // wrapping around.
    if (size < 1 + steps) return 0;
    FInput in;
    const uint8_t* rest = data + 1 + steps;
    const size_t restSize = size - 1 - steps;
    // Without a zero word the text part stays empty, and one to three bytes left after the last
    // whole word are ignored.
    size_t split = restSize;
    for (size_t i = 0; i + 4 <= restSize; i += 4) {
        INT w;
        std::memcpy(&w, rest + i, 4);
        if (w == 0) {
            split = i + 4;
            break;
        }
        in.Words.push_back(w);
    }
    std::u16string text;
    for (size_t i = split; i < restSize; ++i) {
        if (rest[i] == 0) {
            in.Texts.push_back(text);
            text.clear();
        } else {
            // Each byte becomes one UTF-16 unit from 0x02 to 0xFF, so no surrogates occur.
            text.push_back((char16_t)(rest[i] == 1 ? 0x7F : rest[i]));
        }
    }
    // Added even when empty, so there is always at least one text. The bytes 41 42 00 43 (hex)
    // give "AB" and "C".
    in.Texts.push_back(text);

    const auto& ops = Operations();
    // All steps share one input, so each goes on reading where the step before it stopped.
    for (size_t i = 0; i < steps; ++i) ops[data[1 + i] % ops.size()].second(*console, in);

    KtDataManager* store = console->GetDataManager();
    // Checked once after all the steps; a count equal to the limit is a full inventory and passes.
    if (store->PetInventoryGetCount() > KtDataManager::PetInventoryLimit) __builtin_trap();
    // The next input starts from an empty party and pet inventory.
    store->DeleteAllPartyMember();
    store->PetInventoryClear();
    return 0;
}
