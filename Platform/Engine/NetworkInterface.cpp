/*
 * Gives the network operations their bodies. Requests are generated from NetworkOps.def and answer
 * a default value, while the look-ups read the public tables and answer fields that others fill.
 * AddUser enters a creature in both user tables, and ClearKnownObjects empties the object tables
 * together with the prepared answers that point at such objects.
 */
#include "NetworkInterface.h"

#include "FRecordedCall.h"

// Requests: an empty body that answers 0. Look-ups are written out below.
#define NETWORK_OP(Ret, Name, Params, Args) \
    Ret NetworkInterface::Name Params { return SlotDefault<Ret>(); }
// Expands to nothing here, so the list produces bodies for requests only. An entry moved to
// NETWORK_LOOKUP needs its own body below, or the class does not link.
#define NETWORK_LOOKUP(Ret, Name, Params, Args)
#include "NetworkOps.def"
#undef NETWORK_OP
#undef NETWORK_LOOKUP

// Stores the pointer only, so the creature must outlive its entries. With an empty name it can be
// found by id alone.
void NetworkInterface::AddUser(INT creatureID, const FString& name, User* user) {
    Users.Set(creatureID, user);
    if (!name.IsEmpty()) UsersByName.Set(name, user);
}

// Drops pointers without deleting what they point to, since the records belong to whoever filled
// the tables. Login data, clan wars, surrenders, the quest list and the party lists are left as
// they are.
void NetworkInterface::ClearKnownObjects() {
    Users.Empty();
    UsersByName.Empty();
    ServerObjects.Empty();
    Pickups.Empty();
    Clans.Empty();
    Emblems.Empty();
    PledgeCrestsByID.Empty();
    AllianceCrestsByID.Empty();
    CrestsByClan.Empty();
    AllianceCrestsByClan.Empty();
    // Reset as well, so GetPetInfo answers 0 until a new filler is set.
    PetFiller = nullptr;
    NearestItem = nullptr;
    NearestObject = NextObject = nullptr;
}

UTexture* NetworkInterface::GetEmblemTexture(INT EmblemID) { return Emblems.FindRef(EmblemID); }

INT NetworkInterface::GetPetInfo(FPetRecord* Pet) {
    // An unset std::function throws when called, so it is tested first. On the answer 0 the
    // caller's record is untouched.
    if (!Pet || !PetFiller) return 0;
    PetFiller(*Pet);
    return 1;
}

User* NetworkInterface::GetUserInfoByName(const TCHAR* Name) { return Name ? UsersByName.FindRef(FString(Name)) : nullptr; }
User* NetworkInterface::GetUserInfo(INT CreatureID) { return Users.FindRef(CreatureID); }
FServerObjectRecord* NetworkInterface::GetServerObjectInfo(INT ServerObjectID) { return ServerObjects.FindRef(ServerObjectID); }
FPickupRecord* NetworkInterface::GetPickupInfo(INT ItemID) { return Pickups.FindRef(ItemID); }
FClanRecord* NetworkInterface::GetClanInfo(INT ClanID) { return Clans.FindRef(ClanID); }
UTexture* NetworkInterface::GetPledgeCrestTexFromPledgeCrestID(INT CrestID) { return PledgeCrestsByID.FindRef(CrestID); }
UTexture* NetworkInterface::GetAllianceCrestTexFromAllianceCrestID(INT CrestID) { return AllianceCrestsByID.FindRef(CrestID); }
UTexture* NetworkInterface::GetCrestTexture(INT ClanID) { return CrestsByClan.FindRef(ClanID); }
UTexture* NetworkInterface::GetAllianceCrestTexture(INT ClanID) { return AllianceCrestsByClan.FindRef(ClanID); }

// The engine chooses the nearest or next object; this stand-in answers what the test set.
FPickupRecord* NetworkInterface::GetNearestItem(FLOAT Range, INT ExcludedID) { return NearestItem; }
User* NetworkInterface::GetNearestObject(FLOAT Range, INT ExcludedID) { return NearestObject; }
User* NetworkInterface::GetNextObject(FLOAT Range, INT CurrentID) { return NextObject; }

// Points into the member's own text, so the pointer holds only until UserAccount is changed or the
// interface is destroyed.
const TCHAR* NetworkInterface::GetUserAccount() { return *UserAccount; }
const TCHAR* NetworkInterface::GetUserPassword() { return *UserPassword; }
INT NetworkInterface::GetUserOneTimePassword() { return UserOneTimePassword; }

// Order matters: the pair (1, 2) answers for a=1, b=2 but not for a=2, b=1. A war that counts for
// both sides needs two entries.
static UBOOL HasPair(const TArray<std::pair<INT, INT>>& pairs, INT a, INT b) {
    for (INT i = 0; i < pairs.Num(); ++i)
        if (pairs(i).first == a && pairs(i).second == b) return 1;
    return 0;
}

INT NetworkInterface::IsClanWar(INT PlayerClanID, INT TargetClanID) { return HasPair(ClanWars, PlayerClanID, TargetClanID); }
INT NetworkInterface::IsSurrenderWar(INT ClanID, INT SurrenderWarID) { return HasPair(Surrenders, ClanID, SurrenderWarID); }
// Hands out the address of the live member and not a copy, so later changes to the list show
// through a pointer already held.
const FQuestList* NetworkInterface::GetQuestList() { return &QuestList; }
const FPartyMemberList* NetworkInterface::GetPartyMemberList() { return &PartyMembers; }
const FPartyMemberMarks* NetworkInterface::GetPartyMemberMarks() { return &PartyMemberMarks; }
