// Free utility operations of the window framework: number, amount and time texts, amounts in
// words, 64-bit script values, the experience rate, text helpers, key names and file helpers.
#pragma once

#include "FINT64.h"
#include "FindData.h"
#include "FString.h"
#include "TArray.h"

class KtGDevice;
class KtItem;
class KtParam;
struct FUserInfo;
struct ItemPacketData;
struct User;
struct FDrawItemInfo;
struct KtDrawItem;
struct KtRect;

class KWINDOW_API KWndUtil {
public:
    // ---- Names and file names (KWndUtilNames.cpp) ----
    // The bytes the text takes in the system's ANSI code page (without the terminator).
    static INT GetAnsiByteCount(const TCHAR* text);
    // A character name: 1 to 16 characters, every character drawable, allowed by the console
    // (no listed bad word, no NPC's name).
    static UBOOL CheckCharacterName(const FString& name);
    // A clan name: 1 to 16 characters and at most 16 ANSI bytes, every character drawable, no "&".
    static UBOOL CheckClanName(const FString& name);
    // A path of the game folder's own files: no ".." component, no absolute start ("\" or "/")
    // and no drive (":"); with plainName also no folder at all.
    static UBOOL IsGameFolderPath(const FString& path, UBOOL plainName);

    // ---- Numbers and amounts ----
    // The decimal digits of |value| with "," before every group of three from the right, and a
    // leading "-" for a negative value: 1000000 gives "1,000,000", -1000 gives "-1,000".
    static FString MakeStackableNumStr(SQWORD value);
    // Copies digits into out (of size characters, terminator included) with "," before every
    // group of three characters counted from the right. What does not fit is cut; out is left
    // untouched for a null or empty text, a null out or a size below 1.
    static void MakeCostString(TCHAR* out, INT size, const TCHAR* digits);
    // The colour of an amount by its number of non-comma characters: grey below 5, then cyan,
    // pink, yellow and green in turn for each further digit.
    static DWORD GetNumericColor(const TCHAR* text);
    // The amount in words by the engine's language setting, with " " and the money word
    // (system string 469) unless noUnit is set; written into out (size characters, cut to
    // fit). Leading zeros are removed from digits in place. An empty, "0" or non-digit text
    // gives an empty text; 13 or more characters are only grouped by commas.
    static void ConvertNumToText(TCHAR* out, INT size, TCHAR* digits, INT noUnit);

    // ---- 64-bit script values ----
    // Splits a 64-bit value into its high and low 32-bit halves (the low half keeps the bit
    // pattern of the low word, so it may read negative).
    static void Int64ToStruct(SQWORD value, FINT64& out);
    // Joins the halves again; the low half is taken unsigned.
    static SQWORD StructToInt64(INT high, INT low);
    static SQWORD StructToInt64(const FINT64& value) { return StructToInt64(value.high, value.low); }

    // ---- Experience ----
    enum : INT { MaxLevel = 100 };
    // The experience at which a level begins (levels 1 to 100); 0 below level 1, and the last
    // entry for a level above 100.
    static SQWORD GetLevelExp(INT level);
    // How far experience has come within level: (experience - E(level)) / (E(level + 1) -
    // E(level)), not clamped. A level outside 1 to 99 answers 0.
    static FLOAT GetExpRate(SQWORD experience, INT level);
    static FLOAT GetExpRate(INT high, INT low, INT level) { return GetExpRate(StructToInt64(high, low), level); }

    // ---- Time ----
    // "<days><day word> <hours><hour word> <minutes><minute word>" (system strings 1109 to 1111).
    static FString MakeTimeStr(INT seconds);
    // One unit of what remains after whole days: hours (system string 1110), else minutes
    // (1111), else seconds with the Korean unit syllable.
    static FString MakeTimeStr(DWORD seconds);

    // ---- Text ----
    // in with every two-character escape "\n" replaced by CR LF.
    static void GetNewLineString(const FString& in, FString& out);
    // One "*" per character.
    static FString GetPasswordString(const FString& text);
    // Splits a list of items separated by 0x08 in place: skips one leading separator; at the
    // end of the text answers it without setting piece; otherwise piece is the item (its
    // trailing blanks cut, never its first character) and the answer is the text after it.
    static TCHAR* GetLeftString(TCHAR* text, TCHAR** piece);
    // Display width in half-width units: 1 for printable ASCII and the half-width forms, 2 for
    // every other character.
    static INT GetNativeStrLen(const FString& text);
    // True for a character that is no Hangul syllable or a syllable without a final consonant.
    static UBOOL Han_ChongSung_AType_Check(TCHAR c);
    // The short text of a macro icon: 1 to 4 characters, one per cell of a 2 x 2 grid inside the
    // 32-pixel icon at (x, y); any other text draws nothing.
    static void DrawMacroText(KtGDevice* device, INT x, INT y, DWORD colour, const TCHAR* text);

    // ---- Draw-item lists (KWndUtilDrawItems.cpp) ----
    // Fills an item from a script item: kind, offsets, the new-line bit and the parameter text
    // always, then the fields of its kind (a script colour of 0 keeps the item's colour; a texel
    // size below 1 takes the drawn size; a texture name loads the texture, black when missing).
    static void DrawInfoToKtDrawItem(const FDrawItemInfo& info, KtDrawItem* out);
    // The reverse; texel sizes below 1 are not written.
    static void KtDrawItemToDrawInfo(const KtDrawItem* item, FDrawItemInfo& out);
    // Deletes every item of the list and empties it.
    static void DeleteDrawItems(TArray<KtDrawItem*>& items);
    // Lays the list out without drawing: the whole list's size, and the size of the items
    // before the lineCount-th line break. Texts wrap at the widest line seen so far, which
    // starts at minimumWidth. Only widths and heights are written.
    static void CalculateDrawItemListRect(const TArray<KtDrawItem*>& items, KtRect* fullSize, KtRect* shortSize,
                                          INT minimumWidth, INT lineCount);
    // Draws the list at (x, y) with the same layout; with lineCount above 0 drawing stops at
    // the lineCount-th line break. Each text item's live condition is applied first.
    static void DrawItemList(KtGDevice* device, const TArray<KtDrawItem*>& items, INT x, INT y, INT maximumWidth,
                             INT lineCount);
    // Applies the live condition that the item's parameter text names ("Type"): the text or
    // colour follows the player's items; anything incomplete leaves the item as it is.
    static void DrawItemApplyCondition(KtDrawItem* item);

    // ---- Record writers for script events (KWndUtilRecords.cpp) ----
    // The item writers append to out; texts are written through AddRecordText.
    // The server's item record with its static record; nothing and 0 for a class id that is
    // negative or has no static record.
    static BOOL ItemInfoToKtParam(const ItemPacketData& item, KtParam& out);
    // The client's item, for the pet inventory list.
    static void KtItemToKtParam(const KtItem* item, KtParam& out);
    // Every field of the client's item, for item tooltips.
    static void KtItemOnlyToKtParam(const KtItem* item, KtParam& out);
    // Empties out, then the 17 values of a henna record.
    static void HennaInfoToKtParam(const INT henna[17], KtParam& out);
    // Copies the engine's character record into the script structure.
    static void User2FUserInfo(const User* user, FUserInfo* out);
    // A text value that came from the server or the game data: the wrap character is dropped and
    // "=" becomes the full-width equals sign, so that the value can neither end its own wrapping
    // nor be found as another key's pair by a reader.
    static FString RecordText(const TCHAR* value);
    static void AddRecordText(KtParam& out, const TCHAR* key, const TCHAR* value);

    // ---- Keys ----
    // False for F1 to F12, Tab, Escape and Num Lock; true for every other key.
    static UBOOL IsTypingKey(INT key);
    // The key's name in the engine's input-key enumeration, less its prefix, in upper case
    // ("F1", "A", "SHIFT"); empty for a code the enumeration does not reach.
    static FString GetKeyStringFromInputKey(BYTE key);

    // ---- Files and folders ----
    // A listed entry that is a folder of its own: a directory whose name is neither "." nor "..".
    static BOOL IsValidDirectory(const WIN32_FIND_DATAW& entry);
    // A listed entry that is no directory.
    static BOOL IsValidFile(const WIN32_FIND_DATAW& entry);
    // The process's current directory.
    static FString GetSystemDir();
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
    // "..\iwo\<scrambled name>_<server>.dat" for the console's current character and server;
    // empty when there is no console or no character.
    static void GetInventoryOrderFileName(FString& out);
    // The same name for a given character name and server number. The name's bytes in the ANSI
    // code page (its UTF-16 bytes, after "u", when that page cannot hold it) are scrambled and
    // written as two hex digits each, so the name is file-name safe and distinct per character.
    static FString MakeInventoryOrderFileName(const FString& characterName, INT serverNo);
};
