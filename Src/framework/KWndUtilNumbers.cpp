// KWndUtil: number, amount and time texts, amounts in words, 64-bit values and experience.
#include "KWndUtil.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KModuleState.h"

namespace {

// The experience at which each level from 1 to 100 begins.
constexpr SQWORD GLevelExp[KWndUtil::MaxLevel] = {
    0LL,              68LL,             363LL,            1168LL,           2884LL,
    6038LL,           11287LL,          19423LL,          31378LL,          48229LL,
    71202LL,          101677LL,         141193LL,         191454LL,         254330LL,
    331867LL,         426288LL,         540000LL,         675596LL,         835862LL,
    1023784LL,        1242546LL,        1495543LL,        1786379LL,        2118876LL,
    2497077LL,        2925250LL,        3407897LL,        3949754LL,        4555796LL,
    5231246LL,        5981576LL,        6812513LL,        7730044LL,        8740422LL,
    9850166LL,        11066072LL,       12395215LL,       13844951LL,       15422929LL,
    17137087LL,       18995665LL,       21007203LL,       23180550LL,       25524868LL,
    28049635LL,       30764654LL,       33680052LL,       36806289LL,       40154162LL,
    45525133LL,       51262490LL,       57383988LL,       63907911LL,       70853089LL,
    80700831LL,       91162654LL,       102265881LL,      114038596LL,      126509653LL,
    146308200LL,      167244337LL,      189364894LL,      212717908LL,      237352644LL,
    271975263LL,      308443198LL,      346827154LL,      387199547LL,      429634523LL,
    474207979LL,      532694979LL,      606322775LL,      696381369LL,      804225364LL,
    931275828LL,      1151275834LL,     1511275834LL,     2099275834LL,     4200000000LL,
    6300000000LL,     10500000000LL,    16800000000LL,    27300000000LL,    44100000000LL,
    71400000000LL,    115500000000LL,   186900000000LL,   302400000000LL,   489300000000LL,
    791700000000LL,   1281000000000LL,  2072700000000LL,  3353700000000LL,  5426400000000LL,
    8780100000000LL,  14206500000000LL, 22986600000000LL, 37193100000000LL, 99999999999999LL,
};

// A system string of the game data; empty when there is none.
FString SystemString(INT index) {
    const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(index) : nullptr;
    return text ? FString(text) : FString();
}

// A system string split at ",", every piece kept in its place (empty ones too).
TArray<FString> SystemWords(INT index) {
    TArray<FString> words;
    const FString text = SystemString(index);
    // Without this return an empty text would yield one empty word, and tests on the number of
    // words would take the list as present.
    if (text.IsEmpty()) return words;
    FString rest = text, left, right;
    while (rest.Split(u",", &left, &right)) {
        words.AddItem(left);
        rest = right;
    }
    words.AddItem(rest);
    return words;
}

// A list shorter than expected gives an empty text here instead of an access past its end.
FString Word(const TArray<FString>& words, INT index) { return words.IsValidIndex(index) ? words(index) : FString(); }

// The digits with "," before every group of three characters counted from the right.
FString GroupByThousands(const TCHAR* digits) {
    FString out;
    const INT n = appStrlen(digits);
    for (INT i = 0; i < n; ++i) {
        // "1234567" has 7 characters, so commas fall before i = 1 and i = 4, giving "1,234,567".
        // The characters are not checked, so a sign would be counted as a digit.
        if (i > 0 && (n - i) % 3 == 0) out += u",";
        out += digits[i];
    }
    return out;
}

// Copies text into out of size characters, cut to fit and terminated.
void CopyCut(TCHAR* out, INT size, const FString& text) {
    if (out && size > 0) appStrncpy(out, *text, size);
}

// The words of a digit text without leading zeros (1 to 12 digits).
FString SpellDigits(const TCHAR* digits) {
    const INT language = GLanguageType;
    // Numeral languages keep the digits and name only the groups of three; the others, language 5
    // apart, spell each digit and group by four.
    const UBOOL numerals = language == 1 || language == 6;
    const INT n = appStrlen(digits);
    const TArray<FString> digitWords = SystemWords(1278);
    const TArray<FString> placeWords = SystemWords(1279);
    const TArray<FString> groupWords = SystemWords(numerals ? 1281 : language == 5 ? 1282 : 1280);
    FString out;

    if (language == 5) {
        if (n > 6) {
            // Numerals, "," inside each six-digit group, and the word of the millions after
            // the digits above them.
            for (INT i = 0; i < n; ++i) {
                // r is the place within a six-digit group, 6 down to 1. "12345678" becomes "12",
                // string 1416, "345,678", then a space and the first group word.
                const INT r = (n - i - 1) % 6 + 1;
                if (i > 0 && r == 3) out += u",";
                out += digits[i];
                if (i == n - 7) out += SystemString(1416);
            }
            if (groupWords.Num() > 0) out += FString(u" ") + groupWords(0);
            return out;
        }
        for (INT i = 0; i < n; ++i) {
            const INT d = digits[i] - u'0';
            const INT r = n - i;
            if (d == 0) continue;
            // Language 5 has special words for a final 1 and for a 2 in the tens, held at places 1
            // and 2 of the group list. A 1 in the tens writes only its place word, so "21" is
            // group word 2, place word 0, group word 1.
            if (d == 1 && r == 1 && n > 1) out += Word(groupWords, 1);
            else if (d == 2 && r == 2 && n > 1) out += Word(groupWords, 2);
            else if (!(d == 1 && r == 2)) out += Word(digitWords, d - 1);
            if (r > 1) out += Word(placeWords, r - 2);
        }
        return out;
    }

    const INT groupSize = numerals ? 3 : 4;
    const TCHAR* separator = (numerals || language == 0) ? u"," : u"";
    // r counts down the places left in the current group and groups the groups still to follow.
    // For "10500" in groups of four, r starts at 1 and groups at 1; when n divides evenly, r
    // starts at 0 and the loop sets it to a full group.
    INT r = n % groupSize;
    INT groups = (n + groupSize - 1) / groupSize - 1;
    UBOOL separatorOwed = 0, groupHasOutput = 0, numeralOpen = 0;
    for (INT i = 0; i < n; ++i) {
        if (r == 0) r = groupSize;
        const INT d = digits[i] - u'0';
        // Zeros are skipped, except in numerals once the group has shown a digit: "050" is written
        // as "50", while "000" writes nothing.
        if (d != 0 || (numerals && numeralOpen)) {
            // The separator waits for the next written digit, so trailing groups of zeros leave
            // none behind. With numerals "1050000" gives "1", the second group word, ",", "50" and
            // the first group word.
            if (separatorOwed) out += separator;
            separatorOwed = 0;
            if (numerals) {
                out += FString::Printf(u"%d", d);
                numeralOpen = 1;
            } else {
                out += Word(digitWords, d - 1);
                if (r > 1) out += Word(placeWords, r - 2);
            }
            groupHasOutput = 1;
        }
        if (r == 1) {
            if (groupHasOutput) {
                // This bound keeps groupWords(groups - 1) inside the list; the last group has
                // groups = 0 and gets no word.
                if (groups <= groupWords.Num()) {
                    if (numerals) {
                        out += u" ";
                        numeralOpen = 0;
                    }
                    if (groups >= 1) out += groupWords(groups - 1);
                }
                separatorOwed = 1;
            }
            --groups;
            groupHasOutput = 0;
        }
        --r;
    }
    return out;
}

} // namespace

FString KWndUtil::MakeStackableNumStr(SQWORD value) {
    // The magnitude as unsigned, so that the most negative value has one too.
    QWORD magnitude = value < 0 ? (QWORD)0 - (QWORD)value : (QWORD)value;
    // The digits are filled from the end backwards. A 64-bit magnitude here has at most 19 digits,
    // so 24 characters hold it with its terminator, and the do loop writes "0" for zero.
    TCHAR digits[24];
    INT at = 23;
    digits[at] = 0;
    do {
        digits[--at] = (TCHAR)(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    // Grouping works on the magnitude and the sign is added afterwards; otherwise -123 would
    // become "-,123".
    const FString grouped = GroupByThousands(digits + at);
    return value < 0 ? FString::Printf(u"-%s", *grouped) : grouped;
}

void KWndUtil::MakeCostString(TCHAR* out, INT size, const TCHAR* digits) {
    // Null or empty digits leave out as it was, unlike ConvertNumToText, which empties it first.
    if (!digits || !*digits) return;
    CopyCut(out, size, GroupByThousands(digits));
}

DWORD KWndUtil::GetNumericColor(const TCHAR* text) {
    INT digits = 0;
    // Commas are not counted, so grouped and plain amounts get the same colour; null text counts
    // as 0 digits.
    for (const TCHAR* c = text; c && *c; ++c)
        if (*c != u',') ++digits;
    if (digits < 5) return 0xFFDCDCDC;
    static constexpr DWORD colours[4] = {0xFFFF80FF, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF};
    // The colours repeat every four digits: 5 digits give index 3, 6 give 0, 7 give 1, 8 give 2
    // and 9 give 3 again.
    return colours[(digits - 2) % 4];
}

// Writes the amount in words, or grouped digits from 13 characters on. The digits buffer must be
// writable, because leading zeros are removed in place when the words are not yet cached. "0" and
// texts with other characters leave out empty.
void KWndUtil::ConvertNumToText(TCHAR* out, INT size, TCHAR* digits, INT noUnit) {
    CopyCut(out, size, FString());
    if (!digits || !*digits || appStrcmp(digits, u"0") == 0) return;
    const INT n = appStrlen(digits);
    if (n >= 13) {
        MakeCostString(out, size, digits);
        return;
    }
    // This must run before the slot is computed, since another character could make the index
    // leave the cache.
    for (INT i = 0; i < n; ++i)
        if (digits[i] < u'0' || digits[i] > u'9') return;

    KModuleState& module = KModule();
    const INT a = (n - 1) / 2, b = (n - a - 1) / 2;
    // Two digits from the inside of the text pick the slot: "1234567" has a = 3 and b = 1, so 4 +
    // 2 = 6, modulo the slot count. Amounts that share a slot overwrite each other, which is why
    // the whole input is compared.
    const INT slot = ((digits[b] - u'0') + (digits[a] - u'0')) % KModuleState::AmountCacheSlots;
    FString words;
    if (module.AmountCacheInput[slot].Equals(digits)) {
        words = module.AmountCacheOutput[slot];
    } else {
        // The key is stored before the zeros are stripped, so the same text matches next time.
        module.AmountCacheInput[slot] = digits;
        INT zeros = 0;
        while (digits[zeros] == u'0') ++zeros;
        if (zeros > 0) {
            // Running to i = n moves the terminator too; a text of zeros only becomes empty and
            // spells to nothing.
            for (INT i = zeros; i <= n; ++i) digits[i - zeros] = digits[i];
        }
        words = SpellDigits(digits);
        module.AmountCacheOutput[slot] = words;
    }
    // The unit is added after the cache, so calls with and without it share one entry.
    if (!noUnit && !words.IsEmpty()) words += FString(u" ") + SystemString(469);
    CopyCut(out, size, words);
}

void KWndUtil::Int64ToStruct(SQWORD value, FINT64& out) {
    const QWORD bits = (QWORD)value;
    out.high = (INT)(DWORD)(bits >> 32);
    out.low = (INT)(DWORD)(bits & 0xFFFFFFFFull);
}

// low goes through DWORD first; a negative low would otherwise extend its sign over the high half.
// high 1 and low -1 give 8589934591.
SQWORD KWndUtil::StructToInt64(INT high, INT low) { return (SQWORD)(((QWORD)(DWORD)high << 32) | (QWORD)(DWORD)low); }

SQWORD KWndUtil::GetLevelExp(INT level) {
    if (level < 1) return 0;
    // Levels above MaxLevel take the last entry; the -1 is there because level 1 is stored at
    // index 0.
    return GLevelExp[Min(level, (INT)MaxLevel) - 1];
}

// The share of the current level that is done: at level 2, 127 experience gives (127 - 68) / (363
// - 68) = 0.2. The last level has no next one to measure against and gives 0. The result is not
// clamped when experience lies outside the level.
FLOAT KWndUtil::GetExpRate(SQWORD experience, INT level) {
    if (level < 1 || level >= MaxLevel) return 0.f;
    const SQWORD start = GetLevelExp(level);
    return (FLOAT)((DOUBLE)(experience - start) / (DOUBLE)(GetLevelExp(level + 1) - start));
}

FString KWndUtil::MakeTimeStr(INT seconds) {
    // All three units are written even when zero, and leftover seconds are dropped: 93784 gives 1,
    // 2 and 3 with their unit strings.
    return FString::Printf(u"%d%s %d%s %d%s", seconds / 86400, *SystemString(1109), (seconds % 86400) / 3600,
                           *SystemString(1110), (seconds % 3600) / 60, *SystemString(1111));
}

FString KWndUtil::MakeTimeStr(DWORD seconds) {
    const INT rest = (INT)seconds % 86400;
    const INT hours = rest / 3600, minutes = (rest % 3600) / 60;
    // Only the largest unit that is not zero is shown, rounded down: 3700 seconds give 1 with
    // string 1110, and 150 give 2 with string 1111.
    if (hours >= 1) return FString::Printf(u"%d%s", hours, *SystemString(1110));
    if (minutes >= 1) return FString::Printf(u"%d%s", minutes, *SystemString(1111));
    return FString::Printf(u"%d%s", rest % 60, u"\xCD08");
}
