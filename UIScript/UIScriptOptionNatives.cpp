// The option, constant and volume natives of UUIScript: options of Option.ini through the
// console's option manager, the UI constants of the console's constant manager, and the audio
// volumes of the running engine.
#include "UUIScript.h"

#include "KConsoleWnd.h"
#include "KtConstantManager.h"
#include "KtOptionManager.h"
#include "ScriptFrame.h"

namespace {
KtOptionManager* OptionManager() { return KConsoleWnd::ModuleOptionManager(); }
KtConstantManager* ConstantManager() { return KConsoleWnd::ModuleConstantManager(); }

// The text buffer of GetOptionString: 1024 characters with the terminating zero.
const INT OptionStringBuffer = 1024;
}  // namespace

// native function SetOptionBool(string Section, string Key, bool Value)
void UUIScript::execSetOptionBool(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_UBOOL(Value);
    P_FINISH;
    if (KtOptionManager* options = OptionManager()) options->SetOptionBool(Section, Key, Value);
}

// native function SetOptionInt(string Section, string Key, int Value)
void UUIScript::execSetOptionInt(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_INT(Value);
    P_FINISH;
    if (KtOptionManager* options = OptionManager()) options->SetOptionInt(Section, Key, Value);
}

// native function SetOptionFloat(string Section, string Key, float Value)
void UUIScript::execSetOptionFloat(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_FLOAT(Value);
    P_FINISH;
    if (KtOptionManager* options = OptionManager()) options->SetOptionFloat(Section, Key, Value);
}

// native function SetOptionString(string Section, string Key, string Value)
void UUIScript::execSetOptionString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_GET_STR(Value);
    P_FINISH;
    if (KtOptionManager* options = OptionManager()) options->SetOptionString(Section, Key, Value);
}

// native function bool GetOptionBool(string Section, string Key): false when neither the file
// nor the engine has the option.
void UUIScript::execGetOptionBool(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    UBOOL value = 0;
    if (KtOptionManager* options = OptionManager()) options->GetOptionBool(Section, Key, value);
    *(UBOOL*)Result = value ? 1 : 0;
}

// native function int GetOptionInt(string Section, string Key)
void UUIScript::execGetOptionInt(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    INT value = 0;
    if (KtOptionManager* options = OptionManager()) options->GetOptionInt(Section, Key, value);
    *(INT*)Result = value;
}

// native function float GetOptionFloat(string Section, string Key)
void UUIScript::execGetOptionFloat(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    FLOAT value = 0.0f;
    if (KtOptionManager* options = OptionManager()) options->GetOptionFloat(Section, Key, value);
    *(FLOAT*)Result = value;
}

// native function string GetOptionString(string Section, string Key): at most 1023 characters.
void UUIScript::execGetOptionString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Section);
    P_GET_STR(Key);
    P_FINISH;
    FString value;
    if (KtOptionManager* options = OptionManager()) options->GetOptionString(Section, Key, value);
    *(FString*)Result = value.Left(OptionStringBuffer - 1);
}

// native function bool GetConstantInt(int ID, out int Value): the value only when found.
void UUIScript::execGetConstantInt(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_INT_REF(Value);
    P_FINISH;
    KtConstantManager* constants = ConstantManager();
    *(UBOOL*)Result = constants && constants->GetConstantInt(ID, Value) ? 1 : 0;
}

// native function bool GetConstantString(int ID, out string Value)
void UUIScript::execGetConstantString(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_STR_REF(Value);
    P_FINISH;
    KtConstantManager* constants = ConstantManager();
    *(UBOOL*)Result = constants && constants->GetConstantString(ID, Value) ? 1 : 0;
}

// native function bool GetConstantBool(int ID, out bool Value)
void UUIScript::execGetConstantBool(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_UBOOL_REF(Value);
    P_FINISH;
    KtConstantManager* constants = ConstantManager();
    *(UBOOL*)Result = constants && constants->GetConstantBool(ID, Value) ? 1 : 0;
}

// native function bool GetConstantFloat(int ID, out float Value)
void UUIScript::execGetConstantFloat(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_FLOAT_REF(Value);
    P_FINISH;
    KtConstantManager* constants = ConstantManager();
    *(UBOOL*)Result = constants && constants->GetConstantFloat(ID, Value) ? 1 : 0;
}

// native function SetSoundVolume(float Volume) and the other three channels: the engine's
// audio only (no file); exactly 0 also stops what the channel plays.
void UUIScript::execSetSoundVolume(FFrame& Stack, RESULT_DECL) {
    P_GET_FLOAT(Volume);
    P_FINISH;
    KtOptionManager::ApplyVolume(KtOptionManager::VC_Sound, Volume);
}

void UUIScript::execSetMusicVolume(FFrame& Stack, RESULT_DECL) {
    P_GET_FLOAT(Volume);
    P_FINISH;
    KtOptionManager::ApplyVolume(KtOptionManager::VC_Music, Volume);
}

void UUIScript::execSetWavVoiceVolume(FFrame& Stack, RESULT_DECL) {
    P_GET_FLOAT(Volume);
    P_FINISH;
    KtOptionManager::ApplyVolume(KtOptionManager::VC_WavVoice, Volume);
}

void UUIScript::execSetOggVoiceVolume(FFrame& Stack, RESULT_DECL) {
    P_GET_FLOAT(Volume);
    P_FINISH;
    KtOptionManager::ApplyVolume(KtOptionManager::VC_OggVoice, Volume);
}
