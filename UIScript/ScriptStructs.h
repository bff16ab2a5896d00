// The structures that the interface scripts and native code exchange. The scripts declare the
// same structures, so field order, types and widths match theirs field for field: int is 32
// bits, consecutive bool fields share one 32-bit word (the first in its lowest bit), a colour
// is one 32-bit word. Fields without a stated default start at 0.
//
// Every structure copies deeply (each string and array with its elements, member by member, in
// field order). The module exports the default construction, the copy construction, the
// assignment and the destruction of each one that holds strings or arrays, and the default
// construction and assignment of the plain ones.
#pragma once

#include "FINT64.h"

#include "CoreMath.h"
#include "FString.h"
#include "TArray.h"

// Declares the exported life operations of a structure that holds strings or arrays.
#define KW_SCRIPT_STRUCT_LIFE(T)   \
    T();                           \
    T(const T& other);             \
    T& operator=(const T& other);  \
    ~T()

// A window's position and size in whole pixels.
struct KWINDOW_API FRect {
    INT X = 0, Y = 0, Width = 0, Height = 0;
    FRect() = default;
    FRect(const FRect& other) = default;
    FRect& operator=(const FRect& other);
};

// One display mode as the render device lists it.
struct KWINDOW_API FResolutionInfo {
    INT Value1 = 0, Value2 = 0, Value3 = 0;
    FResolutionInfo() = default;
    FResolutionInfo(const FResolutionInfo& other) = default;
    FResolutionInfo& operator=(const FResolutionInfo& other);
};

// One texture drawn in a list-control cell; objTex 0 marks a free slot.
struct KWINDOW_API FLVTexture {
    INT objTex = 0, X = 0, Y = 0, Width = 0, Height = 0, U = 0, V = 0, UL = 0, VL = 0;
    FLVTexture();
    FLVTexture(const FLVTexture& other) = default;
    FLVTexture& operator=(const FLVTexture& other);
};

struct KWINDOW_API FHennaInfo {
    INT Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0, Value7 = 0, Value8 = 0, Value9 = 0,
        Value10 = 0, Value11 = 0, Value12 = 0, Value13 = 0, Value14 = 0, Value15 = 0, Value16 = 0, Value17 = 0;
    FHennaInfo();
    FHennaInfo(const FHennaInfo& other) = default;
    FHennaInfo& operator=(const FHennaInfo& other);
};

// An item as scripts see it (the names are those of the item's parameter-text keys).
struct KWINDOW_API FItemInfo {
    FString Name, AdditionalName, IconName, IconNameEx1, IconNameEx2, IconNameEx3, IconNameEx4, ForeTexture,
        Description, DragSrcName;
    INT DragSrcReserved = 0;
    FString MacroCommand;
    INT ItemType = -1, ItemSubType = -1;
    INT ServerID = 0, ClassID = 0, ItemNum = 0, Price = 0;
    INT Level = -1;
    INT SlotBitType = 0, Weight = 0;
    INT MaterialType = -1, WeaponType = -1;
    INT PhysicalDamage = 0, MagicalDamage = 0, PhysicalDefense = 0, MagicalDefense = 0, ShieldDefense = 0,
        ShieldDefenseRate = 0, Durability = 0, CrystalType = 0, RandomDamage = 0, Critical = 0, HitModify = 0,
        AttackSpeed = 0, MpConsume = 0;
    INT ArmorType = -1;
    INT AvoidModify = 0, Damaged = 0, Enchanted = 0, MpBonus = 0, SoulshotCount = 0, SpiritshotCount = 0,
        PopMsgNum = 0;
    INT BodyPart = -1;
    INT RefineryOp1 = 0, RefineryOp2 = 0;
    INT CurrentDurability = -1, Reserved = -1;
    INT DefaultPrice = 0, ConsumeType = 0, siBlessed = 0;
    INT AllItemCount = 0;
    // Which icon the item shows: 1 to 4 select IconNameEx1 to IconNameEx4, any other IconName.
    INT IconIndex = 0;
    UBOOL Equipped : 1 = 0;
    UBOOL Recipe : 1 = 0;
    UBOOL Arrow : 1 = 0;
    UBOOL ShowCount : 1 = 0;
    UBOOL Disabled : 1 = 0;
    UBOOL Lock : 1 = 0;
    KW_SCRIPT_STRUCT_LIFE(FItemInfo);
};

// A character as scripts see it.
struct KWINDOW_API FUserInfo {
    INT ID = 0;
    FString Name, Value1;
    INT Level = 0, ClassID = 0, Class = 0, Value2 = 0, HP = 0, MaxHP = 0, MP = 0, MaxMP = 0, Value3 = 0, Value4 = 0;
    FINT64 EXP;
    INT UserRank = 0, Value5 = 0, Value6 = 0, MaxCarryWeight = 0, CarryWeight = 0;
    INT Value7 = 0, Value8 = 0, Value9 = 0, Value10 = 0, Value11 = 0, Value12 = 0, Value13 = 0, Value14 = 0,
        Value15 = 0, Value16 = 0, Value17 = 0, Value18 = 0, Value19 = 0, Value20 = 0;
    FLOAT Value21 = 0.f;
    INT Value22 = 0, Value23 = 0, Value24 = 0, Value25 = 0, Value26 = 0, Value27 = 0, Value28 = 0, Value29 = 0,
        Value30 = 0, Value31 = 0;
    INT Value32 = 0, Value33 = 0;
    UBOOL IsHero : 1 = 0;
    UBOOL Value34 : 1 = 0;
    UBOOL IsNpc : 1 = 0;
    UBOOL IsPet : 1 = 0;
    UBOOL CanBeAttacked : 1 = 0;
    FVector Location;
    KW_SCRIPT_STRUCT_LIFE(FUserInfo);
};

// A skill of the engine's skill table.
struct KWINDOW_API FSkillInfo {
    FString Name, Description;
    INT SkillID = 0, Level = 0, OperateType = 0, MpConsume = 0, HpConsume = 0, CastRange = 0, Value1 = 0;
    FLOAT Value2 = 0.f;
    UBOOL Value3 : 1 = 0;
    INT Value4 = 0;
    FString Value5, Value6, IconName;
    UBOOL IsDebuff : 1 = 0;
    FString EnchantName, Value7;
    INT Value8 = 0, EnchantSkillLevel = 0, Value9 = 0, Value10 = 0;
    KW_SCRIPT_STRUCT_LIFE(FSkillInfo);
};

// The player's pet or summon.
struct KWINDOW_API FPetInfo {
    INT ID = 0;
    FString Name;
    INT Level = 0, SP = 0, HP = 0, MaxHP = 0, MP = 0, MaxMP = 0;
    FINT64 EXP, MaxEXP, MinEXP;
    INT CarryWeight = 0, CarringWeight = 0;
    INT Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0, Value7 = 0, Value8 = 0, Value9 = 0,
        Value10 = 0, Value11 = 0, Value12 = 0;
    INT Fatigue = 0, MaxFatigue = 0;
    UBOOL IsPetOrSummoned : 1 = 0;
    KW_SCRIPT_STRUCT_LIFE(FPetInfo);
};

// A macro of the client game data.
struct KWINDOW_API FMacroInfo {
    enum : INT { CommandCount = 12 };
    INT MacroID = 0;
    FString Name, IconName, IconTextureName, Description;
    FString CommandList[CommandCount];
    KW_SCRIPT_STRUCT_LIFE(FMacroInfo);
};

// One system message of the engine's system message table.
struct KWINDOW_API FSystemMsgData {
    FString Value1;
    FColor Color;
    FString Sound, Sound2;
    INT Value2 = -1, Value3 = -1, Value4 = -1, Value5 = -1, Value6 = -1;
    FString Message, Value7;
    KW_SCRIPT_STRUCT_LIFE(FSystemMsgData);
};

// One game tip of the engine's game-tip table.
struct KWINDOW_API FGameTipData {
    INT Value1 = 0, Value2 = 0, Value3 = 0;
    UBOOL Value4 : 1 = 0;
    FString Value5;
    KW_SCRIPT_STRUCT_LIFE(FGameTipData);
};

// One icon of a status icon control.
struct KWINDOW_API FStatusIconInfo {
    FString Name, IconName;
    INT Size = 0;
    FString Description, BackTexture;
    INT Reserved = 0, ID = 0, Level = 0;
    UBOOL ShowTooltip : 1 = 0;
    UBOOL Value1 : 1 = 0;
    UBOOL Value2 : 1 = 0;
    UBOOL IsDebuff : 1 = 0;
    KW_SCRIPT_STRUCT_LIFE(FStatusIconInfo);
};

// One item of a drawn list (tooltip lines, draw panels): 0 blank, 1 text, 2 texture.
struct KWINDOW_API FDrawItemInfo {
    BYTE eType = 0;
    INT OffsetX = 0, OffsetY = 0;
    UBOOL bLineBreak : 1 = 0;
    INT BlankHeight = 0, SysStringID = 0;
    FString Text;
    FColor TextColor = FColor(255, 255, 255, 255);
    UBOOL bOneLine : 1 = 0;
    INT Width = 0, Height = 0, UL = 0, VL = 0;
    FString Texture, Param;
    KW_SCRIPT_STRUCT_LIFE(FDrawItemInfo);
};

// One item of a tree node's line.
struct KWINDOW_API FXMLTreeNodeItemInfo {
    BYTE eType = 0;
    INT OffsetX = 0, OffsetY = 0;
    UBOOL bLineBreak : 1 = 0;
    UBOOL Value1 : 1 = 0;
    INT BlankHeight = 0, SysStringID = 0;
    FString Text;
    FColor TextColor = FColor(255, 255, 255, 255);
    UBOOL bOneLine : 1 = 0;
    INT Width = 0, Height = 0, UL = 0, VL = 0;
    FString Texture, Texture2, Texture3;
    KW_SCRIPT_STRUCT_LIFE(FXMLTreeNodeItemInfo);
};

// A tooltip built by a script; each size value is used only when positive.
struct KWINDOW_API FCustomTooltip {
    INT Value1 = 0, Value2 = 1;
    TArray<FDrawItemInfo> DrawList;
    KW_SCRIPT_STRUCT_LIFE(FCustomTooltip);
};

// One node of a tree control.
struct KWINDOW_API FXMLTreeNodeInfo {
    FString strName;
    INT OffsetX = 0, OffsetY = 0, DrawBack = 0, BackValue1 = 0, BackValue2 = 18;
    INT BackTexValue1 = 0, BackTexValue2 = 0, BackTexValue3 = 0, BackTexValue4 = 0, BackTexValue5 = 0;
    FString ExpandTexture1, ExpandTexture2;
    INT ExpandValue1 = 0, ExpandValue2 = 0, ExpandValue3 = 0, ExpandValue4 = 0, ExpandValue5 = 0, ExpandValue6 = 0,
        ExpandValue7 = 0, ExpandValue8 = 0;
    INT HasButton = 0, ButtonValue1 = 0, ButtonValue2 = 0, ButtonValue3 = 0, ButtonValue4 = 0;
    FString ButtonTexture1, ButtonTexture2, ButtonTexture3, ButtonTexture4;
    FCustomTooltip Tooltip; // both size values 0 here
    UBOOL Value1 : 1 = 0;
    KW_SCRIPT_STRUCT_LIFE(FXMLTreeNodeInfo);
};

// One cell of a list-control record.
struct KWINDOW_API FLVData {
    enum : INT { MaxTextures = 16 };
    FString szData, szReserved;
    UBOOL bUseTextColor : 1 = 0;
    FColor TextColor;
    INT nReserved1 = 0, nReserved2 = 0, nReserved3 = 0;
    FString szTexture;
    INT nTextureWidth = 0, nTextureHeight = 0;
    TArray<FLVTexture> arrTexture;
    KW_SCRIPT_STRUCT_LIFE(FLVData);
};

// One record (row) of a list control.
struct KWINDOW_API FLVDataRecord {
    TArray<FLVData> LVDataList;
    FString szReserved;
    INT nReserved1 = 0, nReserved2 = 0, nReserved3 = 0;
    KW_SCRIPT_STRUCT_LIFE(FLVDataRecord);
};

struct KWINDOW_API FClanMemberInfo {
    INT Value1 = 0;
    FString Value2;
    INT Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0, Value7 = 0, Value8 = 0;
    KW_SCRIPT_STRUCT_LIFE(FClanMemberInfo);
};

struct KWINDOW_API FClanInfo {
    TArray<FClanMemberInfo> MemberList;
    FString Value1, Value2;
    KW_SCRIPT_STRUCT_LIFE(FClanInfo);
};

// One member of an event-match team.
struct KWINDOW_API FEventMatchUserData {
    INT UserID = -1;
    FString Name;
    INT Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0, Value7 = 0, Value8 = 0, Value9 = 0,
        Value10 = 0;
    TArray<INT> BuffList1, BuffList2;
    KW_SCRIPT_STRUCT_LIFE(FEventMatchUserData);
};

struct KWINDOW_API FEventMatchTeamData {
    enum : INT { MemberCount = 9 };
    INT Score = 0;
    FString TeamName;
    INT PartyMemberCount = 0;
    FEventMatchUserData UserList[MemberCount];
    KW_SCRIPT_STRUCT_LIFE(FEventMatchTeamData);
};

// Team 0, then team 1.
struct KWINDOW_API FEventMatchData {
    FEventMatchTeamData TeamData[2];
    KW_SCRIPT_STRUCT_LIFE(FEventMatchData);
};
