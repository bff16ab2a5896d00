// The natives of UUIDATA_CLAN: clans by clan id, their crests and emblems.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FClanRecord.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "ScriptBinding.h"
#include "UMaterial.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_CLAN)
IMPLEMENT_AUTOCLASS(UUIDATA_CLAN)
KW_UIDATA_CLAN_NATIVES(KW_EXPORT_NATIVE, UUIDATA_CLAN)

using namespace DataNativeAnswers;

namespace {

KConsoleWnd* Console() { return KModule().Console; }

const FClanRecord* Clan(INT clanID) {
    KConsoleWnd* console = Console();
    return console ? console->GetClanInfo(clanID) : nullptr;
}

// The engine's load flags of a quiet look-up that warns of nothing.
constexpr DWORD QuietLoad = 0x2002;

// native function bool <Name>(int ClanID, out Texture Crest): true with the texture when one is
// found; false, the texture untouched, otherwise.
template <UTexture* (*Find)(INT)> void AnswerTexture(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClanID);
    P_GET_OBJECT_REF(UTexture, Texture);
    P_FINISH;
    UTexture* found = Find(ClanID);
    if (found) Texture = found;
    *(UBOOL*)Result = found != nullptr;
}

UTexture* Crest(INT clanID) {
    KConsoleWnd* console = Console();
    return console ? console->GetCrestTexture(clanID) : nullptr;
}
UTexture* AllianceCrest(INT clanID) {
    KConsoleWnd* console = Console();
    return console ? console->GetAllianceCrestTexture(clanID) : nullptr;
}

// The emblem texture "crest.crest_<number>_<emblem id>_l", found among the loaded textures or
// loaded quietly; none for a clan without an emblem.
UTexture* Emblem(INT clanID) {
    const FClanRecord* clan = Clan(clanID);
    if (!clan || clan->LargeCrestId <= 0) return nullptr;
    const FString name =
        FString(u"crest.") + FString::Printf(u"crest_%d_%d_l", Console()->GetEmblemTexture(), clan->LargeCrestId);
    UTexture* texture = Cast<UTexture>(UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, *name));
    return texture ? texture : UTexture::Load(*name, QuietLoad);
}

} // namespace

void UUIDATA_CLAN::execGetName(FFrame& Stack, RESULT_DECL) { TextOr<Clan, &FClanRecord::ClanName>(Stack, Result); }
void UUIDATA_CLAN::execGetAllianceName(FFrame& Stack, RESULT_DECL) { TextOr<Clan, &FClanRecord::AllianceName>(Stack, Result); }

// native function bool GetNameValue(int ClanID, out int NameValue)
void UUIDATA_CLAN::execGetNameValue(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ClanID);
    P_GET_INT_REF(NameValue);
    P_FINISH;
    const FClanRecord* clan = Clan(ClanID);
    if (clan) NameValue = clan->NameValue;
    *(UBOOL*)Result = clan != nullptr;
}

void UUIDATA_CLAN::execGetCrestTexture(FFrame& Stack, RESULT_DECL) { AnswerTexture<Crest>(Stack, Result); }
void UUIDATA_CLAN::execGetAllianceCrestTexture(FFrame& Stack, RESULT_DECL) { AnswerTexture<AllianceCrest>(Stack, Result); }
void UUIDATA_CLAN::execGetEmblemTexture(FFrame& Stack, RESULT_DECL) { AnswerTexture<Emblem>(Stack, Result); }
