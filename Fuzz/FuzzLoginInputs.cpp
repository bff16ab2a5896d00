// The outside inputs of the way into the game: server list rows (ten values each, from the
// input's words), the mark bytes, time answers and the server order and column sorts; the
// notice's stack; the auto-login file and the server time file as the configuration cache reads
// them; and the line-breaking server's answers put into a page. The list never holds more than
// its 100 rows, no value is read past a stack but by popping, and an answer is never read past
// its bytes.
#include "FConfigCache.h"
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtAutoLogWnd.h"
#include "KtServerSelectListCtrl.h"
#include "KtServerSelectWnd.h"
#include "KtServerTimeFile.h"
#include "KtThaiLineBreakText.h"
#include "KtVirtualWndMain.h"
#include "QxParamStack.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {
INT Word(const uint8_t* data, size_t size, size_t& at) {
    INT w = 0;
    if (at + 4 <= size) std::memcpy(&w, data + at, 4);
    at += 4;
    return w;
}

template <class T>
T* MakeTop(KtVirtualWndMain* root) {
    T* window = ConstructObject<T>();
    window->SetWindowSize(316.f, 330.f);
    window->SetHandle(root->RegisterKWindow(window, 2, nullptr));
    return window;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const std::string& game = FuzzGameDir();
    static KtVirtualWndMain* root = ConstructObject<KtVirtualWndMain>();
    static KtServerSelectWnd* select = MakeTop<KtServerSelectWnd>(root);
    static KConsoleWnd* console = [] {
        KConsoleWnd* c = ConstructObject<KConsoleWnd>();
        c->AddToRoot();
        return c;
    }();
    KModule().Console = nullptr;
    if (size < 1) return 0;
    const uint8_t kind = data[0] % 4;
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    switch (kind) {
    case 0: {
        // Server rows, time answers and sorts.
        select->Clear();
        select->SetServerMarkBits(restSize >= 16 ? rest : nullptr);
        size_t at = 16;
        const INT rows = restSize ? rest[0] % 120 : 0;
        for (INT r = 0; r < rows && at < restSize; ++r) {
            QxParamStack stack;
            for (INT v = 0; v < 10; ++v) stack.PushBack(Word(rest, restSize, at));
            select->AddServerList(stack);
        }
        for (INT t = 0; t < 8 && at < restSize; ++t) select->SetServerTime(Word(rest, restSize, at), Word(rest, restSize, at));
        select->OnSortBtnClick();
        if (KtServerSelectListCtrl* list = select->GetList()) {
            list->SortByColumn(restSize > 1 ? rest[1] % 6 : 0);
            if (list->GetRecordCount() > 100) __builtin_trap();
        }
        select->Clear();
        break;
    }
    case 1: {
        // The notice's stack: words and a text.
        KModule().Console = console;
        QxParamStack stack;
        size_t at = 0;
        while (at < restSize && stack.Num() < 8) stack.PushBack(Word(rest, restSize, at));
        console->ReceiveNotice(stack);
        KModule().Console = nullptr;
        break;
    }
    case 2: {
        // The auto-login file and the server time file, as ini files.
        appResetFileSystem();
        GFileManager->SetRoot(FString::FromUtf8(game.c_str()));
        const size_t half = restSize / 2;
        FuzzWriteFile(game + "/System/AutoLog.txt", rest, half);
        FuzzWriteFile(game + "/System/s_info.ini", rest + half, restSize - half);
        KtAutoLogWnd* autoLog = MakeTop<KtAutoLogWnd>(root);
        if (KtAutoLogWnd::GetAccount().Len() > KtAutoLogWnd::FieldLimit) __builtin_trap();
        root->UnRegisterKWindow(autoLog->GetHandle());
        delete autoLog;
        FuzzDeleteDetachedHandles();
        KtServerTimeFile::IsStale();
        for (INT id = -1; id < 4; ++id) KtServerTimeFile::GetTime(id);
        GConfig->Reset();
        break;
    }
    default: {
        // An answer of the line-breaking server, and a page made of the rest.
        FString answer;
        const INT need = KtThaiLineBreakText::AnswerSize(rest, (INT)restSize);
        const bool ok = KtThaiLineBreakText::ParseAnswer(rest, (INT)restSize, answer);
        if (ok && (need < 0 || (size_t)need > restSize)) __builtin_trap();
        const size_t pageAt = need > 0 && (size_t)need <= restSize ? (size_t)need : restSize;
        FString page = KtThaiLineBreakText::FromFileBytes(rest + pageAt, (INT)(restSize - pageAt));
        KtThaiLineBreakText::CollapseBlanks(page);
        INT cursor = 0;
        KtThaiLineBreakText::InsertMarks(page, cursor, answer);
        if (cursor < 0 || cursor > page.Len()) __builtin_trap();
        KtThaiLineBreakText::SplitSpansAtBreaks(page);
        break;
    }
    }
    // What the input made goes with it (the rows, the files the cache read, the names of the
    // objects it made), so that an input that keeps nothing is not taken for a leak.
    FuzzReuseObjectNames();
    return 0;
}
