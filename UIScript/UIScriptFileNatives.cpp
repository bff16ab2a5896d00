// The natives of UUIScript over files: ini values through the configuration cache, replays
// through the engine's replay manager, the character's inventory order file and folder
// listings. File names from scripts name the game folder's own files only.
#include "UUIScript.h"

#include "AppTime.h"
#include "EngineGlobals.h"
#include "FArchive.h"
#include "FConfigCache.h"
#include "FFileManager.h"
#include "FQxReplayManager.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtInventoryOrderFile.h"
#include "ScriptBinding.h"
#include "UEngine.h"
#include "WindowTwinNatives.h"

#include <vector>

KW_UISCRIPT_FILE_NATIVES(KW_EXPORT_NATIVE, UUIScript)

namespace {

// A path that a script gives: relative to the system folder, with no ".." component, no
// absolute start and no drive; with plainName, a bare file name without any folder. Anything
// else is refused with a log line naming the native.
UBOOL IsGameFolderPath(const TCHAR* native, const FString& path, UBOOL plainName = 0) {
    const UBOOL safe = KWndUtil::IsGameFolderPath(path, plainName);
    if (!safe) GWarn->Logf(u"%s: refused the file name \"%s\" (only the game folder's own files)", native, *path);
    return safe;
}

// An ini file that a script names: a bare file name ending in ".ini" (any letter case), so one
// of the system folder's own settings files; anything else is refused with a log line naming
// the native. A game-data table or a file of another folder is never written as settings.
UBOOL IsIniFile(const TCHAR* native, const FString& file) {
    const UBOOL safe = KWndUtil::IsGameFolderPath(file, 1) && file.Len() > 4 && appStricmp(*file.Right(4), u".ini") == 0;
    if (!safe) GWarn->Logf(u"%s: refused the file name \"%s\" (only .ini files of the system folder)", native, *file);
    return safe;
}

// A replay file that a script names: in the game folder's replay folder ("..\REPLAY\" and a
// bare file name) or a file of the system folder, as the other file natives take.
UBOOL IsReplayFile(const FString& file) {
    for (const TCHAR* folder : {u"..\\REPLAY\\", u"../REPLAY/"}) {
        const FString prefix(folder);
        if (file.StartsWith(prefix)) {
            const FString name = file.Mid(prefix.Len());
            const UBOOL safe = !name.IsEmpty() && KWndUtil::IsGameFolderPath(name, 1);
            if (!safe) GWarn->Logf(u"BeginReplay: refused the file name \"%s\" (only the game folder's own files)", *file);
            return safe;
        }
    }
    return IsGameFolderPath(u"BeginReplay", file);
}

FQxReplayManager* ReplayManager() {
    KConsoleWnd* console = KModule().Console;
    return console && console->m_Engine ? console->m_Engine->ReplayManager : nullptr;
}

// The longest folder listing pattern.
constexpr INT MaxPatternLength = 255;

} // namespace

// native function RefreshINI(string File): the cache writes the file and reads it again.
void UUIScript::execRefreshINI(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(File);
    P_FINISH;
    if (GConfig && IsIniFile(u"RefreshINI", File)) GConfig->Flush(1, *File);
}

// The ini natives read (section, key, value, file); the value is an out parameter of the getters.
// A refused file name runs Refused instead of Body.
#define KW_INI_NATIVE(Name, ValueMacro, Refused, Body)    \
    void UUIScript::exec##Name(FFrame& Stack, RESULT_DECL) { \
        P_GET_STR(Section);                               \
        P_GET_STR(Key);                                   \
        ValueMacro(Value);                                \
        P_GET_STR(File);                                  \
        P_FINISH;                                         \
        if (!GConfig || !IsIniFile(TEXT(#Name), File)) {   \
            Refused;                                      \
            return;                                       \
        }                                                 \
        Body;                                             \
    }

// The getters answer whether the key was found and assign the out value only then.
#define KW_INI_GETTER(Name, Type, ValueMacro, Getter)                             \
    KW_INI_NATIVE(Name, ValueMacro, *(UBOOL*)Result = 0, {                        \
        Type found{};                                                             \
        const UBOOL ok = GConfig->Getter(*Section, *Key, found, *File);           \
        if (ok) Value = found;                                                    \
        *(UBOOL*)Result = ok ? 1 : 0;                                             \
    })
KW_INI_GETTER(GetINIBool, UBOOL, P_GET_UBOOL_REF, GetBool)
KW_INI_GETTER(GetINIInt, INT, P_GET_INT_REF, GetInt)
KW_INI_GETTER(GetINIFloat, FLOAT, P_GET_FLOAT_REF, GetFloat)
KW_INI_GETTER(GetINIString, FString, P_GET_STR_REF, GetString)
#undef KW_INI_GETTER

// The setters: the cache keeps the value and writes the file.
KW_INI_NATIVE(SetINIBool, P_GET_UBOOL, {}, GConfig->SetBool(*Section, *Key, Value, *File))
KW_INI_NATIVE(SetINIInt, P_GET_INT, {}, GConfig->SetInt(*Section, *Key, Value, *File))
KW_INI_NATIVE(SetINIFloat, P_GET_FLOAT, {}, GConfig->SetFloat(*Section, *Key, Value, *File))
KW_INI_NATIVE(SetINIString, P_GET_STR, {}, GConfig->SetString(*Section, *Key, *Value, *File))
#undef KW_INI_NATIVE

// native function BeginReplay(string File, int First, int Second)
void UUIScript::execBeginReplay(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(File);
    P_GET_INT(First);
    P_GET_INT(Second);
    P_FINISH;
    FQxReplayManager* replays = ReplayManager();
    if (replays && IsReplayFile(File)) replays->OnPublicLoad(File, First, Second);
}

// native function EraseReplayFile(string Name): of the last 12 characters the first 8 name the
// file "..\REPLAY\<name>.QxR".
void UUIScript::execEraseReplayFile(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    const FString base = Name.Right(12).Left(8);
    if (!IsGameFolderPath(u"EraseReplayFile", base, 1)) return;
    GFileManager->Delete(*(FString(u"..\\REPLAY\\") + base + u".QxR"));
}

// native function BeginPlay(): nothing without a replay manager.
void UUIScript::execBeginPlay(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (FQxReplayManager* replays = ReplayManager()) replays->SetState(0);
}

// native function BeginBenchMark(): nothing without a replay manager.
void UUIScript::execBeginBenchMark(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    FQxReplayManager* replays = ReplayManager();
    if (!replays) return;
    GIsBenchmarking = 1;
    replays->SetState(0);
    replays->ResetBMData();
    appRandInit(0);
}

// native function SaveInventoryOrder(out array<int> Ids): the ids as 32-bit integers, low byte
// first, in the character's order file.
void UUIScript::execSaveInventoryOrder(FFrame& Stack, RESULT_DECL) {
    P_GET_TARRAY_REF(INT, Ids);
    P_FINISH;
    FString file;
    KWndUtil::GetInventoryOrderFileName(file);
    KtInventoryOrderFile::Save(file, Ids);
}

// native function LoadInventoryOrder(out array<int> Ids): replaced by the ids of the
// character's order file when it opens; trailing bytes short of an id are ignored.
void UUIScript::execLoadInventoryOrder(FFrame& Stack, RESULT_DECL) {
    P_GET_TARRAY_REF(INT, Ids);
    P_FINISH;
    FString file;
    KWndUtil::GetInventoryOrderFileName(file);
    KtInventoryOrderFile::Load(file, Ids);
}

// native function GetFileList(out array<string> Names, string Folder, string Extension): the
// names of the files matching "<folder>\*<extension>"; none for a longer pattern than 255.
void UUIScript::execGetFileList(FFrame& Stack, RESULT_DECL) {
    P_GET_TARRAY_REF(FString, Names);
    P_GET_STR(Folder);
    P_GET_STR(Extension);
    P_FINISH;
    const FString pattern = Folder + u"\\*" + Extension;
    TArray<FString> found;
    if (pattern.Len() > MaxPatternLength) GWarn->Logf(u"GetFileList: the pattern is longer than %d characters", MaxPatternLength);
    else GFileManager->FindFiles(found, *pattern, 1, 0);
    Names = found;
}
