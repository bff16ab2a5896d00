// The requests that dialog answers send with rules of their own: the crest, emblem and alliance
// crest uploads (a bitmap file of the game folder, checked and converted to DXT1 by the engine's
// canvas), the restart and the log-out.
#include "KConsoleWnd.h"

#include "FDxt1Converter.h"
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

// The largest picture file an upload reads: far above any bitmap of the three sizes at 8 bits,
// with its palette.
const INT MaxPictureFile = 65536;

enum class EReadResult { Read, CannotOpen, TooLarge };

// The whole file when its size is at most maxSize; the size is checked before anything is read.
EReadResult ReadWhole(const TCHAR* path, std::vector<BYTE>& out, INT maxSize) {
    FArchive* reader = GFileManager ? GFileManager->CreateFileReader(path, 0, GNull) : nullptr;
    if (!reader) return EReadResult::CannotOpen;
    const INT size = reader->TotalSize();
    EReadResult result = size < 0 ? EReadResult::CannotOpen : size > maxSize ? EReadResult::TooLarge : EReadResult::Read;
    if (result == EReadResult::Read) {
        out.assign((size_t)size, 0);
        if (size > 0) reader->Serialize(out.data(), size);
        if (reader->IsError()) result = EReadResult::CannotOpen;
    }
    reader->Close();
    delete reader;
    return result;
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
    const EReadResult read = ReadWhole(*path, file, MaxPictureFile);
    if (read == EReadResult::CannotOpen) {
        console.AddSystemMessage(528, 0xFFB09B79u);
        return 0;
    }
    const INT size = (INT)file.size();
    bool fits = read == EReadResult::Read && size >= 54 && file[0] == 0x42 && file[1] == 0x4D;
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
    // The converted picture is read by its own size, which a DXT1 picture of the kind's size
    // cannot exceed.
    std::vector<BYTE> dds;
    const INT largest = FDxt1Converter::DdsSize(kind.Width, kind.TargetSize > 0 ? 16 : kind.Height);
    const EReadResult converted = ReadWhole(CrestDds, dds, largest);
    INT answer = 0;
    if (converted == EReadResult::TooLarge)
        GWarn->Logf(NAME_Warning, u"%s upload: the converted picture is larger than %d bytes; nothing sent", kind.Name,
                    largest);
    else if (converted == EReadResult::Read)
        if (NetworkInterface* network = console.GetNetwork()) answer = (network->*kind.Upload)((INT)dds.size(), dds.data());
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
