// The requests that dialog answers send with rules of their own: the crest, emblem and alliance
// crest uploads (a bitmap file of the game folder, checked and converted to DXT1 by the engine's
// canvas), the restart and the log-out.
#include "KConsoleWnd.h"

#include "FFileManager.h"
#include "FQxReplayManager.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "NetworkInterface.h"
#include "UCanvas.h"
#include "UEngine.h"

#include <vector>

namespace {

// One of the three picture kinds.
struct FCrestKind {
    const TCHAR* Name;
    INT RefusalMessage;
    INT MaxFileSizeField;  // 0: no limit
    INT MinFileBytes;      // what the converter's copy reads
    INT Width, Height;
    INT TargetSize;        // 0: the file is written as read
    INT ConvertA, ConvertC;
    INT (NetworkInterface::*Upload)(INT, const BYTE*);
};

const FCrestKind ClanCrest = {u"clan crest", 211, 3072, 1270, 16, 12, 1334, 1, 0, &NetworkInterface::UploadClanCrest};
const FCrestKind ClanEmblem = {u"clan emblem", 1478, 0, 54, 64, 64, 0, 1, 1, &NetworkInterface::UploadClanEmblem};
const FCrestKind AllianceCrest = {u"alliance crest", 529, 3072, 1174, 8, 12, 1206, 0, 0,
                                  &NetworkInterface::UploadAllianceCrest};

const TCHAR* const CrestFolder = u"..\\crest";
const TCHAR* const CrestBitmap = u"..\\crest\\bmp_crest.bmp";
const TCHAR* const CrestDds = u"..\\crest\\dxt1_crest.dds";

INT ReadInt(const std::vector<BYTE>& b, INT at) {
    return (INT)((DWORD)b[at] | ((DWORD)b[at + 1] << 8) | ((DWORD)b[at + 2] << 16) | ((DWORD)b[at + 3] << 24));
}
void WriteInt(std::vector<BYTE>& b, INT at, INT value) {
    for (INT i = 0; i < 4; ++i) b[at + i] = (BYTE)(((DWORD)value >> (8 * i)) & 0xFF);
}

// The whole file, or false when it cannot be opened or read.
bool ReadWhole(const TCHAR* path, std::vector<BYTE>& out) {
    FArchive* reader = GFileManager ? GFileManager->CreateFileReader(path, 0, GNull) : nullptr;
    if (!reader) return false;
    const INT size = reader->TotalSize();
    bool ok = size >= 0;
    if (ok) {
        out.assign((size_t)size, 0);
        if (size > 0) reader->Serialize(out.data(), size);
        ok = !reader->IsError();
    }
    reader->Close();
    delete reader;
    return ok;
}

bool WriteWhole(const TCHAR* path, const std::vector<BYTE>& bytes) {
    FArchive* writer = GFileManager ? GFileManager->CreateFileWriter(path, 0x1c, GNull) : nullptr;
    if (!writer) return false;
    writer->Serialize(const_cast<BYTE*>(bytes.data()), (INT)bytes.size());
    const bool ok = writer->Close();
    delete writer;
    return ok;
}

}  // namespace

// The shared body of the three uploads.
static INT UploadPicture(KConsoleWnd& console, QxParamStack& stack, const FCrestKind& kind) {
    guard(KConsoleWnd::UploadPicture);
    const TCHAR* popped = stack.TopString();
    const INT value = stack.TopInt();
    const FString path = popped ? FString(popped) : FString();
    // The typed name is a file of the game folder: no ".." component, no absolute path, no drive.
    if (path.IsEmpty() || !KWndUtil::IsGameFolderPath(path, 0)) {
        GWarn->Logf(u"%s upload: refused the file name \"%s\" (only the game folder's own files)", kind.Name, *path);
        console.AddSystemMessage(528, 0xFFB09B79u);
        return 0;
    }
    std::vector<BYTE> file;
    if (!ReadWhole(*path, file)) {
        console.AddSystemMessage(528, 0xFFB09B79u);
        return 0;
    }
    const INT size = (INT)file.size();
    bool fits = size >= 54 && file[0] == 0x42 && file[1] == 0x4D;
    if (fits && kind.MaxFileSizeField > 0)
        fits = (DWORD)ReadInt(file, 2) <= (DWORD)kind.MaxFileSizeField && size >= kind.MinFileBytes;
    if (fits) fits = ReadInt(file, 18) == kind.Width && ReadInt(file, 22) == kind.Height;
    if (fits) fits = ((INT)file[28] | ((INT)file[29] << 8)) <= 8;
    if (!fits) {
        console.AddSystemMessage(kind.RefusalMessage, 0xFFB09B79u);
        return 0;
    }
    std::vector<BYTE> bitmap = file;
    if (kind.TargetSize > 0) {
        // Twelve received rows under four rows of palette entry 255, 16 rows in all.
        bitmap.assign((size_t)kind.TargetSize, 0xFF);
        WriteInt(file, 2, kind.TargetSize);
        WriteInt(file, 18, kind.Width);
        WriteInt(file, 22, 16);
        WriteInt(file, 34, 16 * kind.Width);
        for (INT i = 0; i < 54 + 1024; ++i) bitmap[i] = file[i];
        for (INT i = 0; i < 12 * kind.Width; ++i) bitmap[1078 + i] = file[1078 + i];
    }
    if (!GFileManager->MakeDirectory(CrestFolder, 0)) return 0;
    if (!WriteWhole(CrestBitmap, bitmap)) return 0;
    UCanvas* canvas = KModule().Canvas;
    INT outSize = 0;
    if (!canvas || !canvas->MakeBMPToDXT1(CrestBitmap, CrestDds, outSize, kind.ConvertA, value, kind.ConvertC))
        return 0;
    std::vector<BYTE> dds;
    if (!ReadWhole(CrestDds, dds)) return 0;
    const INT sent = Min<INT>(outSize, (INT)dds.size());
    INT answer = 0;
    if (NetworkInterface* network = console.GetNetwork()) answer = (network->*kind.Upload)(sent, dds.data());
    GFileManager->Delete(CrestDds);
    return answer;
    unguard;
}

INT KConsoleWnd::RequestClanRegisterCrest(QxParamStack& Stack) { return UploadPicture(*this, Stack, ClanCrest); }
INT KConsoleWnd::RequestClanRegisterEmblem(QxParamStack& Stack) { return UploadPicture(*this, Stack, ClanEmblem); }
INT KConsoleWnd::RequestRegisterAllianceCrest(QxParamStack& Stack) {
    return UploadPicture(*this, Stack, AllianceCrest);
}

INT KConsoleWnd::RequestRestart(QxParamStack& Stack) {
    NetworkInterface* network = GetNetwork();
    const INT answer = network ? network->RequestRestart(Stack) : 0;
    if (m_Engine && m_Engine->ReplayManager) m_Engine->ReplayManager->OnSaveStop();
    return answer;
}

void KConsoleWnd::RequestLogOut() {
    if (NetworkInterface* network = GetNetwork()) network->RequestLogOut();
    if (m_Engine && m_Engine->ReplayManager) m_Engine->ReplayManager->OnSaveStop();
}
