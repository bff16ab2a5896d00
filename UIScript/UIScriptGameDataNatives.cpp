// The natives of UUIScript that turn numbers of the game data into the texts, words, numbers
// and flags that windows show: system strings and messages, class, clan, castle, zone, looting
// and rank names, chat prefixes, item words and shown values, experience, accessories, amounts,
// the server and the quest target. Only CheckItemLimit changes anything (it may open a dialog).
#include "UUIScript.h"

#include "FClanRecord.h"
#include "FINT64.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KSystemMessageManager.h"
#include "KWndUtil.h"
#include "KtChatWnd.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "User.h"
#include "WindowTwinNatives.h"

KW_UISCRIPT_GAMEDATA_NATIVES(KW_EXPORT_NATIVE, UUIScript)

#define P_GET_VECTOR_REF(var) P_GET_TYPED_REF(FVector, ST_Vector, nullptr, var, FVector(0, 0, 0))

namespace {

KConsoleWnd* Console() { return KModule().Console; }

// A text the look-ups may answer as null, as a string result.
void AnswerText(RESULT_DECL, const TCHAR* text) { *(FString*)Result = text ? FString(text) : FString(); }

const TCHAR* SystemString(INT number) { return GQxGameData ? GQxGameData->GetSystemString(number) : nullptr; }

// The system message record of a number 0 to 2999, defined or not.
const FQxSystemMsgData* SystemMessageRecord(INT number) {
    if (!GQxGameData || number < 0 || number >= FQxGameData::MAX_SYSTEM_MESSAGES) return nullptr;
    return GQxGameData->SystemMessages.Find(number);
}

const FClanRecord* ClanOf(INT clanID) {
    KConsoleWnd* console = Console();
    return console ? console->GetClanInfo(clanID) : nullptr;
}

// The clan record of the player's clan; null without a player, a clan or its record.
const FClanRecord* PlayerClan() {
    KConsoleWnd* console = Console();
    const User* player = console ? console->GetPlayerInfo() : nullptr;
    if (!player || player->GetPledgeID() <= 0) return nullptr;
    return ClanOf(player->GetPledgeID());
}

// Decimal numbers joined by ",".
void AppendNumber(FString& text, INT number) {
    if (!text.IsEmpty()) text += u",";
    text += FString::Printf(u"%d", number);
}

// The fixed buffers of the composed texts, terminator included.
constexpr INT RoutingBufferSize = 512;

// A native of one int parameter that answers what a look-up gives for it.
template <const TCHAR* (*Lookup)(INT)> void AnswerTextOf(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_FINISH;
    AnswerText(Result, Lookup(Value));
}
template <class T, T (*Lookup)(INT)> void AnswerValueOf(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_FINISH;
    *(T*)Result = Lookup(Value);
}

} // namespace

// ---- System strings and system messages ----

// native function string GetSystemString(int Number)
void UUIScript::execGetSystemString(FFrame& Stack, RESULT_DECL) { AnswerTextOf<SystemString>(Stack, Result); }

// native function string GetSystemMessage(int Number): the record's text, defined or not; an
// empty text outside 0 to 2999.
void UUIScript::execGetSystemMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Number);
    P_FINISH;
    const FQxSystemMsgData* msg = SystemMessageRecord(Number);
    AnswerText(Result, msg ? *msg->Text : nullptr);
}

// native function GetSystemMsgInfo(int Number, out SystemMsgData Info): the listed fields are
// written, Value3 and every field of a number without a record keep their values.
void UUIScript::execGetSystemMsgInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Number);
    P_GET_STRUCT_REF(FSystemMsgData, Info);
    P_FINISH;
    const FQxSystemMsgData* msg = SystemMessageRecord(Number);
    if (!msg) return;
    // A record lists five integers and two texts; one that lists fewer reads 0 and "" for the rest.
    auto value = [msg](INT i) { return msg->Values.IsValidIndex(i) ? msg->Values(i) : 0; };
    auto text = [msg](INT i) { return msg->Texts.IsValidIndex(i) ? msg->Texts(i) : FString(); };
    Info.Value1 = text(1);
    Info.Color = msg->Color;
    Info.Sound = msg->Sound;
    Info.Sound2 = msg->Sound2;
    Info.Value2 = value(0);
    Info.Value4 = value(2);
    Info.Value5 = value(3);
    Info.Value6 = value(4);
    Info.Message = msg->Text;
    Info.Value7 = text(0);
}

// native function string MakeFullSystemMsg(string Format, string Text1, optional string Text2):
// the ordered substitution with two texts and no third.
void UUIScript::execMakeFullSystemMsg(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Format);
    P_GET_STR(Text1);
    P_GET_STR_OPTX(Text2, u"");
    P_FINISH;
    TCHAR out[KSystemMessageManager::MSG_BUFFER] = {};
    KSystemMessageManager::MakeFullSystemMsg(out, *Format, *Text1, *Text2, nullptr);
    *(FString*)Result = out;
}

// ---- Player, class, clan and inventory ----

void UUIScript::execGetClassStep(FFrame& Stack, RESULT_DECL) {
    AnswerValueOf<INT, static_cast<INT (*)(INT)>(&KConsoleWnd::GetClassStep)>(Stack, Result);
}

void UUIScript::execGetClassType(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetClassType>(Stack, Result); }

void UUIScript::execGetClassStr(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetClassStr>(Stack, Result); }

void UUIScript::execGetClassIconName(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetClassIconName>(Stack, Result); }

void UUIScript::execGetUserRankString(FFrame& Stack, RESULT_DECL) {
    AnswerValueOf<FString, &KConsoleWnd::GetUserRankString>(Stack, Result);
}

void UUIScript::execGetClanName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClanID);
    P_FINISH;
    const FClanRecord* clan = ClanOf(ClanID);
    *(FString*)Result = clan ? clan->ClanName : FString();
}

// -1 for a clan without a record.
void UUIScript::execGetClanNameValue(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClanID);
    P_FINISH;
    const FClanRecord* clan = ClanOf(ClanID);
    *(INT*)Result = clan ? clan->NameValue : -1;
}

void UUIScript::execHasClanCrest(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const FClanRecord* clan = PlayerClan();
    *(UBOOL*)Result = clan && clan->CrestId > 0;
}

void UUIScript::execHasClanEmblem(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const FClanRecord* clan = PlayerClan();
    *(UBOOL*)Result = clan && clan->LargeCrestId > 0;
}

// A crest texture of the console's look-up, passed on as it answers.
template <UTexture* (KConsoleWnd::*Lookup)(INT) const> void AnswerCrest(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(CrestID);
    P_FINISH;
    KConsoleWnd* console = Console();
    *(UTexture**)Result = console ? (console->*Lookup)(CrestID) : nullptr;
}
void UUIScript::execGetPledgeCrestTexFromPledgeCrestID(FFrame& Stack, RESULT_DECL) {
    AnswerCrest<&KConsoleWnd::GetPledgeCrestTexFromPledgeCrestID>(Stack, Result);
}
void UUIScript::execGetAllianceCrestTexFromAllianceCrestID(FFrame& Stack, RESULT_DECL) {
    AnswerCrest<&KConsoleWnd::GetAllianceCrestTexFromAllianceCrestID>(Stack, Result);
}

// native function bool GetAccessoryServerID(out int Bit4, out int Bit2, out int Bit32, out int
// Bit16): the server ids worn in the accessory slots of those slot bits, in this order.
void UUIScript::execGetAccessoryServerID(FFrame& Stack, RESULT_DECL) {
    P_GET_INT_REF(Second);
    P_GET_INT_REF(First);
    P_GET_INT_REF(SecondRing);
    P_GET_INT_REF(FirstRing);
    P_FINISH;
    KConsoleWnd* console = Console();
    const User* player = console ? console->GetPlayerInfo() : nullptr;
    if (!player) {
        *(UBOOL*)Result = 0;
        return;
    }
    Second = player->EarringServerId[1];
    First = player->EarringServerId[0];
    SecondRing = player->RingServerId[1];
    FirstRing = player->RingServerId[0];
    *(UBOOL*)Result = 1;
}

// native function INT64 GetExpByPlayerLevel(int Level): {0, 0} for a level outside 1 to 100.
void UUIScript::execGetExpByPlayerLevel(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Level);
    P_FINISH;
    const SQWORD exp = (Level >= 1 && Level <= KWndUtil::MaxLevel) ? KWndUtil::GetLevelExp(Level) : 0;
    KWndUtil::Int64ToStruct(exp, *(FINT64*)Result);
}

void UUIScript::execGetAdena(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    KtInventoryManager* inventory = console ? console->GetInventoryManager() : nullptr;
    *(INT*)Result = inventory ? (INT)inventory->GetAdena() : 0;
}

void UUIScript::execGetInventoryItemCount(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClassID);
    P_FINISH;
    KConsoleWnd* console = Console();
    KtInventoryManager* inventory = console ? console->GetInventoryManager() : nullptr;
    *(INT*)Result = inventory ? inventory->GetItemCount(ClassID) : 0;
}

template <INT (KConsoleWnd::*Value)() const> void AnswerConsoleValue(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    *(INT*)Result = console ? (console->*Value)() : 0;
}
void UUIScript::execGetServerNo(FFrame& Stack, RESULT_DECL) { AnswerConsoleValue<&KConsoleWnd::GetServerNo>(Stack, Result); }
void UUIScript::execGetServerType(FFrame& Stack, RESULT_DECL) { AnswerConsoleValue<&KConsoleWnd::GetServerType>(Stack, Result); }

// native function bool GetQuestLocation(out vector Location): false, the vector untouched, while
// the quest target arrow's position is (0, 0, 0).
void UUIScript::execGetQuestLocation(FFrame& Stack, RESULT_DECL) {
    P_GET_VECTOR_REF(Location);
    P_FINISH;
    KConsoleWnd* console = Console();
    KtDataManager* data = console ? console->GetDataManager() : nullptr;
    KtDataManager::FPosition position;
    if (data) data->GetTargetPos(position);
    if (position.X == 0.f && position.Y == 0.f && position.Z == 0.f) {
        *(UBOOL*)Result = 0;
        return;
    }
    Location = FVector(position.X, position.Y, position.Z);
    *(UBOOL*)Result = 1;
}

// ---- Places, chat and games ----

void UUIScript::execGetCastleName(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetCastleName>(Stack, Result); }

void UUIScript::execGetZoneNameWithZoneID(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetZoneNameWithZoneID>(Stack, Result); }

void UUIScript::execGetCurrentZoneName(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    AnswerText(Result, KConsoleWnd::GetCurrentZoneName());
}

void UUIScript::execGetLootingMethodName(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetLootingMethodName>(Stack, Result); }

// native function string GetRoutingString(int Method): "<label> : <method>" for methods 0 to 4.
void UUIScript::execGetRoutingString(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Method);
    P_FINISH;
    if (Method < 0 || Method > 4) {
        *(FString*)Result = FString();
        return;
    }
    const TCHAR* label = SystemString(489);
    const TCHAR* name = KConsoleWnd::GetLootingMethodName(Method);
    TCHAR out[RoutingBufferSize] = {};
    appSnprintf(out, RoutingBufferSize, u"%s : %s", label ? label : u"", name ? name : u"");
    *(FString*)Result = out;
}

// native function string GetChatPrefix(int Channel): the ASCII prefix of channels 0 to 17.
void UUIScript::execGetChatPrefix(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Channel);
    P_FINISH;
    *(FString*)Result = KtChatWnd::GetChannelPrefix(Channel, 0);
}

// native function bool IsSameChatPrefix(int Channel, string Text): the text as a whole is the
// channel's ASCII or full-width prefix; for a channel without prefixes the empty text is.
void UUIScript::execIsSameChatPrefix(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Channel);
    P_GET_STR(Text);
    P_FINISH;
    UBOOL same = 0;
    if (Channel >= 0 && Channel < KtChatWnd::ChannelCount)
        same = Text == KtChatWnd::GetChannelPrefix(Channel, 0) || Text == KtChatWnd::GetChannelPrefix(Channel, 1);
    *(UBOOL*)Result = same;
}

// native function string GetRaceTicketString(int Ticket): the first lane (bits 0-3) and the
// second (bits 4-15), each when above 0.
void UUIScript::execGetRaceTicketString(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Ticket);
    P_FINISH;
    const INT first = Ticket & 15;
    const INT second = (Ticket >> 4) & 4095;
    FString text;
    if (first > 0) text = FString::Printf(u"%d", first);
    if (second > 0) text += FString::Printf(u",%d", second);
    *(FString*)Result = text;
}

// native function string GetLottoString(int FirstMask, int SecondMask): the numbers 1 to 16 of
// the first mask's bits, then 17 to 32 of the second's, in ascending order.
void UUIScript::execGetLottoString(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(FirstMask);
    P_GET_INT(SecondMask);
    P_FINISH;
    FString text;
    for (INT i = 0; i < 16; ++i)
        if (FirstMask & (1 << i)) AppendNumber(text, i + 1);
    for (INT i = 0; i < 16; ++i)
        if (SecondMask & (1 << i)) AppendNumber(text, i + 17);
    *(FString*)Result = text;
}

// ---- Items and skills ----

void UUIScript::execIsStackableItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ConsumeType);
    P_FINISH;
    *(UBOOL*)Result = ConsumeType >= 1 && ConsumeType <= 3;
}

void UUIScript::execMakeFullItemName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClassID);
    P_FINISH;
    FString name;
    KConsoleWnd::MakeFullItemName(ClassID, name);
    *(FString*)Result = name;
}

void UUIScript::execGetItemGradeString(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetItemGradeString>(Stack, Result); }

void UUIScript::execGetSlotTypeString(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ItemKind);
    P_GET_INT(SlotMask);
    P_GET_INT(ArmorType);
    P_FINISH;
    FString text;
    KConsoleWnd::GetSlotTypeString(ItemKind, SlotMask, text, ArmorType);
    *(FString*)Result = text;
}

void UUIScript::execGetWeaponTypeString(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetWeaponTypeString>(Stack, Result); }

void UUIScript::execGetAttackSpeedString(FFrame& Stack, RESULT_DECL) { AnswerTextOf<KConsoleWnd::GetAttackSpeedString>(Stack, Result); }

// The shown damage of an enchanted weapon: weapon type, slot mask, grade, enchant level, base.
template <INT (*Damage)(INT, INT, INT, INT, INT)> void AnswerDamage(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(WeaponType);
    P_GET_INT(SlotMask);
    P_GET_INT(Grade);
    P_GET_INT(Enchant);
    P_GET_INT(Base);
    P_FINISH;
    *(INT*)Result = Damage(WeaponType, SlotMask, Grade, Enchant, Base);
}
void UUIScript::execGetPhysicalDamage(FFrame& Stack, RESULT_DECL) { AnswerDamage<&KConsoleWnd::GetPhysicalDamage>(Stack, Result); }
void UUIScript::execGetMagicalDamage(FFrame& Stack, RESULT_DECL) { AnswerDamage<&KConsoleWnd::GetMagicalDamage>(Stack, Result); }

// The shield, physical and magical defence are the same computation.
static void ArmorDefense(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Grade);
    P_GET_INT(Enchant);
    P_GET_INT(Base);
    P_FINISH;
    *(INT*)Result = KConsoleWnd::GetArmorDefense(Grade, Enchant, Base);
}
void UUIScript::execGetShieldDefense(FFrame& Stack, RESULT_DECL) { ArmorDefense(Stack, Result); }
void UUIScript::execGetPhysicalDefense(FFrame& Stack, RESULT_DECL) { ArmorDefense(Stack, Result); }
void UUIScript::execGetMagicalDefense(FFrame& Stack, RESULT_DECL) { ArmorDefense(Stack, Result); }

void UUIScript::execIsMagicalArmor(FFrame& Stack, RESULT_DECL) {
    AnswerValueOf<UBOOL, &KConsoleWnd::IsMagicalArmor>(Stack, Result);
}

void UUIScript::execIsDebuff(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_FINISH;
    *(UBOOL*)Result = KConsoleWnd::IsDeBuff(SkillID, Level) ? 1 : 0;
}

// native function bool CheckItemLimit(int ClassID, int Amount): false after the limit's dialog.
void UUIScript::execCheckItemLimit(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClassID);
    P_GET_INT(Amount);
    P_FINISH;
    KConsoleWnd* console = Console();
    *(UBOOL*)Result = console ? (console->CheckItemLimit(ClassID, Amount) ? 1 : 0) : 1;
}
