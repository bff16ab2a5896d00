/*
 * Stores a list of ids as bare 4-byte values, so the number of entries follows from the file size
 * alone; Load reads the whole file into memory and leaves the splitting to Decode.
 */
#include "KtInventoryOrderFile.h"

#include "FArchive.h"
#include "FFileManager.h"

#include <vector>

UBOOL KtInventoryOrderFile::Save(const FString& file, const TArray<INT>& ids) {
    guard(KtInventoryOrderFile::Save);
    if (file.IsEmpty() || !GFileManager->MakeDirectory(Folder())) return 0;
    FArchive* writer = GFileManager->CreateFileWriter(*file, 0x04, GNull);
    if (!writer) return 0;
    for (INT i = 0; i < ids.Num(); ++i) {
        // The archive operator takes a modifiable reference while ids is const, so the element is
        // written from a local copy.
        INT id = ids(i);
        *writer << id;
    }
    writer->Close();
    delete writer;
    return 1;
    unguard;
}

void KtInventoryOrderFile::Decode(const BYTE* bytes, INT size, TArray<INT>& ids) {
    ids.Empty();
    if (!bytes || size < 4) return;
    // With a size of 10 the loop gives two ids, from offsets 0 and 4; at 8 the test 12 <= 10 ends
    // it.
    for (INT i = 0; i + 4 <= size; i += 4)
        ids.AddItem((INT)((DWORD)bytes[i] | (DWORD)bytes[i + 1] << 8 | (DWORD)bytes[i + 2] << 16 | (DWORD)bytes[i + 3] << 24));
}

UBOOL KtInventoryOrderFile::Load(const FString& file, TArray<INT>& ids) {
    guard(KtInventoryOrderFile::Load);
    FArchive* reader = file.IsEmpty() ? nullptr : GFileManager->CreateFileReader(*file, 0, GNull);
    if (!reader) return 0;
    const INT size = Max(reader->TotalSize(), 0);
    std::vector<BYTE> bytes((size_t)size + 2, 0);
    if (size > 0) reader->Serialize(bytes.data(), size);
    Decode(bytes.data(), size, ids);
    reader->Close();
    delete reader;
    return 1;
    unguard;
}
