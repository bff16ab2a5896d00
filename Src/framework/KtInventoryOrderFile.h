// The inventory order file of the player's character: the class ids of the first inventory
// grid in display order, one 4-byte little-endian integer each, with no header, count or
// trailer. Its name comes from the character's name and the server number
// (KWndUtil::GetInventoryOrderFileName) and always lies in the order-file folder.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KWINDOW_API KtInventoryOrderFile {
public:
    // The folder of every order file, relative to the working directory.
    static const TCHAR* Folder() { return u"..\\iwo"; }

    // Writes the ids to file (the folder is made when missing); 0 when the folder or the file
    // cannot be made, which leaves any earlier file as it was.
    static UBOOL Save(const FString& file, const TArray<INT>& ids);
    // Replaces ids by those of file: size / 4 entries (a trailing partial entry is ignored);
    // 0 and ids unchanged when the file does not open.
    static UBOOL Load(const FString& file, TArray<INT>& ids);
    // The ids of a file's bytes, as Load reads them.
    static void Decode(const BYTE* bytes, INT size, TArray<INT>& ids);
};
