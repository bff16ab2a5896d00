// KConsoleWnd: the input-method mode of the keyboard layout. The text-input controls ask it
// (through KImeMode) which input method composes, to choose their composition and candidate
// handling.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "KModuleState.h"
#include "Win32.h"

namespace {
enum : WORD { LangChinese = 0x04, LangEnglish = 0x09, LangJapanese = 0x11, LangKorean = 0x12, LangThai = 0x1E };

// The Chinese input methods by the layout's high word (and, for some, the language type).
struct FChineseLayoutMode {
    WORD HighWord;
    INT LanguageType;  // -1: any
    INT Mode;
};
constexpr FChineseLayoutMode GChineseModes[] = {
    {0xE002, -1, 4}, {0xE006, -1, 5}, {0xE008, -1, 6}, {0xE001, 3, 6}, {0xE020, 3, 7}, {0xE00E, -1, 8},
    {0xE001, 4, 9},  {0xE004, -1, 10}, {0xE020, 4, 12}, {0xE025, 4, 12}, {0x0804, -1, 8}, {0x0404, -1, 6},
};

// The file name of the layout's input method is read into at most 259 bytes.
enum { IME_FILE_NAME = 259 };

INT ChineseMode(HKL layout) {
    const WORD high = HIWORD(layout);
    char file[IME_FILE_NAME + 1] = {};
    ImmGetIMEFileNameA(layout, file, IME_FILE_NAME);
    for (const FChineseLayoutMode& m : GChineseModes) {
        // The traditional-Chinese input method known by its file name, tried where the list puts it.
        if (m.HighWord == 0xE020 && m.LanguageType == 3 && lstrcmpiA(file, "CINTLGNT.IME") == 0) return 4;
        if (m.HighWord == high && (m.LanguageType < 0 || m.LanguageType == GLanguageType)) return m.Mode;
    }
    return 1;
}
}  // namespace

INT KConsoleWnd::GetIMEMode() {
    const HKL layout = GetKeyboardLayout(0);
    const WORD language = PRIMARYLANGID(LOWORD(layout));
    HIMC context = ImmGetContext(KModule().GameWindow);
    INT mode = -1;
    switch (language) {
    case LangChinese:
        mode = ChineseMode(layout);
        if (!ImmGetOpenStatus(context)) mode = 1;
        break;
    case LangJapanese: mode = ImmGetOpenStatus(context) ? 2 : 1; break;
    case LangKorean: {
        DWORD conversion = 0, sentence = 0;
        if (!ImmGetConversionStatus(context, &conversion, &sentence)) mode = 0;
        else mode = (conversion & IME_CMODE_NATIVE) ? 0 : 1;
        break;
    }
    case LangThai: mode = 13; break;
    case LangEnglish: mode = 1; break;
    default: mode = -1; break;
    }
    if (context) ImmReleaseContext(KModule().GameWindow, context);
    return mode;
}
