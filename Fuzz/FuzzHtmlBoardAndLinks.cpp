// Feeds arbitrary UTF-16 texts to the board's piece collector and merges, and to the texts of
// anchors: the confirmation question of an action and the path of a page link.
#include "KtBBSPieces.h"
#include "KtHtmlLinkText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<TCHAR> units(size / 2 + 1, 0);
    if (size >= 2) std::memcpy(units.data(), data, (size / 2) * 2);
    // Pieces are separated by U+0000 in the input; each goes to the board in turn.
    KtBBSPieces board;
    const TCHAR* p = units.data();
    const TCHAR* end = units.data() + size / 2;
    while (p < end) {
        const FString piece(p);
        const KtBBSPieces::FMerged merged = board.Take(piece);
        if (merged.List && board.MergeList().Len() > 3 * KtBBSPieces::PieceChars) __builtin_trap();
        if (merged.Read) (void)board.MergeRead();
        if (merged.Write) (void)board.MergeWrite();
        // An escaped field holds no markup.
        const FString escaped = KtBBSPieces::Escape(piece);
        if (escaped.InStr(u"<") >= 0 || escaped.InStr(u">") >= 0 || escaped.InStr(u"\"") >= 0) __builtin_trap();
        const FString question = KtHtmlLinkText::MakeLinkConfirmMessage(piece, [](INT id) -> const TCHAR* {
            return id % 2 ? u"Go to $s1 now? $s1" : nullptr;
        });
        if (question.Len() > KtHtmlLinkText::MaxZoneText) __builtin_trap();
        FString path;
        if (KtHtmlLinkText::MakeLinkPath(*piece, path) && path.InStr(u"..\\QxText\\") != 0) __builtin_trap();
        p += piece.Len() + 1;
    }
    return 0;
}
