/*
 * File and folder helpers built on the engine's file manager and configuration cache. They derive
 * the interface folder, list files recursively, decide whether a compiled script package is still
 * current, and name the inventory order file of a character. CheckDependency takes its class list
 * from GetUCList.
 */
#include "KWndUtil.h"

#include "FConfigCache.h"
#include "CodePage.h"
#include "FFileManager.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "User.h"

BOOL KWndUtil::IsValidDirectory(const WIN32_FIND_DATAW& entry) {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return 0;
    const WCHAR* name = entry.cFileName;
    return !(name[0] == u'.' && (name[1] == 0 || (name[1] == u'.' && name[2] == 0)));
}

BOOL KWndUtil::IsValidFile(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
}

FString KWndUtil::GetSystemDir() { return GFileManager->GetCurrentDirectory(); }

FString KWndUtil::GetInterfaceDir() {
    // Only the working folder's own name changes: a "system" in a folder above it (a game folder
    // kept under "systemtest") stays as it is, and the rest keeps its spelling on disk.
    const FString dir = GFileManager->GetCurrentDirectory();
    INT start = dir.Len();
    while (start > 0 && dir[start - 1] != u'/' && dir[start - 1] != u'\\') --start;
    // Matches are found in the lower-case copy and cut from the original, so both must have equal
    // length. "C:\systemtest\System" becomes "C:\systemtest\Interface"; the 6 added per match is
    // the length of "system".
    const FString name = dir.Mid(start), lower = name.Locs();
    FString replaced;
    INT from = 0;
    for (INT hit; (hit = lower.Mid(from).InStr(u"system")) >= 0; from += hit + 6) replaced += name.Mid(from, hit) + u"Interface";
    return dir.Left(start) + replaced + name.Mid(from);
}

void KWndUtil::GetFileList(const FString& directory, TArray<FString>* list, INT recursive, const FString& extension, INT append) {
    if (directory.IsEmpty() || !list) return;
    if (!append) list->Empty();
    const FString ending = extension.Locs();
    TArray<FString> files, folders;
    GFileManager->FindFiles(files, *(directory + u"\\*"), 1, 0);
    GFileManager->FindFiles(folders, *(directory + u"\\*"), 0, 1);
    // The two listings are each in name order; they are met as one listing would give them.
    INT f = 0, d = 0;
    while (f < files.Num() || d < folders.Num()) {
        // Takes the file when no folder is left or its name sorts first; on a tie the folder goes
        // first.
        const UBOOL takeFile = d >= folders.Num() || (f < files.Num() && appStricmp(*files(f), *folders(d)) < 0);
        if (takeFile) {
            if (ending.IsEmpty() || files(f).EndsWith(ending)) list->AddItem(directory + u"\\" + files(f));
            ++f;
        } else {
            // The dot entries are skipped because entering them would recurse without end. The
            // inner call appends, or it would empty what has been collected so far.
            if (recursive && !(folders(d) == u".") && !(folders(d) == u".."))
                GetFileList(directory + u"\\" + folders(d), list, recursive, extension, 1);
            ++d;
        }
    }
}

UBOOL KWndUtil::GetUCList(const TCHAR* section, const TCHAR* key, const TCHAR* file, TArray<FString>* list) {
    if (!list) return 0;
    TArray<FString> values;
    if (!GConfig || !GConfig->GetValues(section, key, values, file)) return 1;
    for (INT i = values.Num() - 1; i >= 0; --i) list->AddItem(values(i));
    return 1;
}

UBOOL KWndUtil::CheckDependency(const FString& package) {
    const FString compiled = package + u".u";
    const SQWORD packageTime = GFileManager->GetFileTime(*compiled);
    if (packageTime == 0) return 0;
    const FString classes = FString(u"..\\") + package + u"\\Classes";
    TArray<FString> sources;
    GFileManager->FindFiles(sources, *(classes + u"\\*.uc"), 1, 0);
    TArray<FString> listed;
    GetUCList(u"Classes", u"Class", *(classes + u"\\uclist.int"), &listed);
    // Equal counts plus every source being found means the list has no extra names. No sources and
    // an empty list also count as current.
    UBOOL current = listed.Num() == sources.Num();
    for (INT i = 0; current && i < sources.Num(); ++i) {
        UBOOL found = 0;
        for (const FString& l : listed) found = found || l == sources(i) || l + u".uc" == sources(i);
        // The package must be strictly newer: a source with the same time makes it stale.
        current = found && packageTime > GFileManager->GetFileTime(*(classes + u"\\" + sources(i)));
    }
    if (!current) GFileManager->Delete(*compiled, 0, 1);
    return current;
}

void KWndUtil::GetInventoryOrderFileName(FString& out) {
    KConsoleServices* console = KConsoleServices::Get();
    const User* player = console ? console->GetPlayerInfo() : nullptr;
    // A player exists only when the console does, so the server number is never asked of a null
    // console.
    out = player ? MakeInventoryOrderFileName(player->Name, console->GetServerNo()) : FString();
}

// "Ab" on server 3 has the bytes 41 62; with 5A and C3 they become 1B A1, giving
// "..\iwo\1BA1_3.dat". Changing the key, the marker or the format changes the names, and files
// saved under the old ones are no longer found.
FString KWndUtil::MakeInventoryOrderFileName(const FString& characterName, INT serverNo) {
    // The program's own scrambling key: one byte for even positions, one for odd ones.
    static constexpr BYTE key[2] = {0x5A, 0xC3};
    constexpr INT maxBytes = 512;
    // The name in the ANSI code page, when that page holds it whole; else its UTF-16 bytes,
    // marked, so that two names never share one file.
    char ansi[maxBytes + 1] = {};
    const INT written = appWideToMultiByte(CP_ANSI_DEFAULT, *characterName, characterName.Len(), ansi, maxBytes);
    TCHAR back[maxBytes + 1] = {};
    const INT read = written > 0 ? appMultiByteToWide(CP_ANSI_DEFAULT, ansi, written, back, maxBytes) : 0;
    // The conversion may replace characters the code page lacks, so the bytes are converted back
    // and must match the name. An empty name writes nothing and takes the UTF-16 branch.
    const UBOOL ansiHoldsIt = written > 0 && FString(back, read).Equals(characterName);
    TArray<BYTE> bytes;
    if (ansiHoldsIt) {
        for (INT i = 0; i < written; ++i) bytes.AddItem((BYTE)ansi[i]);
    } else {
        for (INT i = 0; i < characterName.Len() && bytes.Num() + 2 <= maxBytes; ++i) {
            bytes.AddItem((BYTE)(characterName[i] & 0xFF));
            bytes.AddItem((BYTE)(characterName[i] >> 8));
        }
    }
    // The lower-case "u" cannot be mistaken for a digit, since the hex digits are 0 to 9 and
    // upper-case A to F.
    FString scrambled(ansiHoldsIt ? u"" : u"u");
    for (INT i = 0; i < bytes.Num(); ++i) scrambled += FString::Printf(u"%02X", (INT)(BYTE)(bytes(i) ^ key[i % 2]));
    return FString::Printf(u"..\\iwo\\%s_%d.dat", *scrambled, serverNo);
}
