// Records of the text tables of the engine's game data: system messages, game tips, credit
// pages, actions and chat commands.
#pragma once

#include "Core.h"

// A numbered system message (0 to 2999).
struct FQxSystemMsgData {
    INT Defined = 1;
    FString Text;
    INT DisplayType = 0;  // 4 opens a dialog; 6 goes to the scripts; the others are chat lines
    FColor Color;
    FString Sound;
    FString Sound2;
    TArray<INT> Values;     // five values the scripts receive
    TArray<FString> Texts;  // two texts the scripts receive
};

struct FQxGameTipData {
    INT Value1 = 0;
    INT Value2 = 0;
    INT Value3 = 0;
    INT Flag = 0;
    FString Text;
};

// A page of the credit roll.
struct FQxCreditData {
    FString HtmlFile;  // relative to "..\QxText\"
    FString Texture;   // may be empty
    INT Duration = 0;  // seconds
    INT Position = 0;  // 1 to 9
};

// An action of the action window. IDs: for pet and summon actions the NPC numbers the action
// applies to (-2 every one); for type-1 actions a first entry -1 makes it conditional.
struct FQxActionData {
    INT Leading = 1;  // 0: never offered by the action and summon lists
    INT ActionID = 0;
    INT Type = 0;
    TArray<INT> IDs;
    FString Name;
    FString IconName;
    FString Description;
    INT SocialAction = 0;  // above 0 for social actions
};

// A chat command: the word typed after "/", its number, and the action name and action id that
// lead to it.
struct FQxCommandData {
    INT Number = 0;
    FString Command;
    FString Action;
    INT ActionID = -1;
};
