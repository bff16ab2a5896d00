// Free utility operations of the window framework.
#pragma once

#include "FINT64.h"
#include "FString.h"
#include "TArray.h"

class KWINDOW_API KWndUtil {
public:
    // Splits a 64-bit value into its high and low 32-bit halves (the low half keeps the bit
    // pattern of the low word, so it may read negative).
    static void Int64ToStruct(SQWORD value, FINT64& out);
    // Joins the halves again; the low half is taken unsigned.
    static SQWORD StructToInt64(const FINT64& value);

    // The interface folder beside the system folder: the working directory with "system" (in any
    // letter case) replaced by "Interface" in its last component only.
    static FString GetInterfaceDir();
    // The files of directory whose names end in extension (compared without regard to case and
    // without a dot; empty takes every file), as "directory\name", files and sub-folders met in
    // name order; sub-folders are entered when recursive is set. The list is emptied first unless
    // append is set. Nothing happens for an empty directory or a null list.
    static void GetFileList(const FString& directory, TArray<FString>* list, INT recursive, const FString& extension, INT append);
    // Appends every value of key in section of the ini file, from the last to the first; 0 for a
    // null list, 1 otherwise (also when the file has no such section).
    static UBOOL GetUCList(const TCHAR* section, const TCHAR* key, const TCHAR* file, TArray<FString>* list);
    // Whether the compiled script package "<package>.u" is current: it exists, the class list
    // "uclist.int" of "..\<package>\Classes" names exactly its ".uc" sources, and it is newer than
    // each of them. A package that is not current is deleted so that it is compiled again.
    static UBOOL CheckDependency(const FString& package);
};
