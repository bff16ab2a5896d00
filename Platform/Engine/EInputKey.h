// The engine's input keys: the enumeration EInputKey that its interaction class declares for
// the scripts. Every code is the system's virtual-key code of the key; each named code has the
// value name "IK_<name>" (InputKeys.def), and the codes without a key of their own are named
// "IK_Unknown<two hex digits>", so that every code up to the last has a name.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "VirtualKeys.h"

enum EInputKey : BYTE {
#define INPUT_KEY(Code, Name) IK_##Name = Code,
#include "InputKeys.def"
#undef INPUT_KEY
};

// An enumeration of an engine class as the scripts see it: its value names in value order.
struct ENGINE_API FEngineEnum {
    FString Name;
    TArray<FString> ValueNames;
};

// The enumeration of that name declared by the engine class of that name (the class name
// without its prefix letter, as registered: "Interactions"); null when the class declares
// none of that name. Only the interaction class's "EInputKey" exists.
ENGINE_API const FEngineEnum* appFindEngineEnum(const TCHAR* className, const TCHAR* enumName);
