/*
 * Draws a record's items in a framed box next to a point. Both public draw calls turn a size from
 * the record into a box size and hand it to DrawBox, which settles the position, sets the clip,
 * then draws the frame and the items over it. The frame textures are kept in the module state, and
 * a painter copies their pointers when it is made. Drawing coordinates are relative to the device
 * origin, while the clip and the screen tests add rect's position.
 */
#include "KtTooltip.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtGDevice.h"
#include "FMissingTextures.h"
#include "KtWnd.h"
#include "TSlabPool.h"
#include "UMaterial.h"

namespace {
// Distance below the point at which a tooltip that cannot go above it is drawn, clear of the
// mouse cursor.
constexpr INT CursorClearance = 32;
}  // namespace

static_assert((INT)KModuleState::TooltipPieceCount == (INT)KtTooltip::PieceCount, "the module keeps every piece");

// Every painter draws the same nine pieces, so they are loaded once (and reported missing once,
// as asked for by the window whose painter loaded them) rather than by each window made.
static UTexture* const* SharedPieces() {
    KModuleState& state = KModule();
    const UBOOL placeholder = FMissingTextures::IsPlaceholderOn();
    bool current = state.TooltipPiecesLoaded && state.TooltipPiecesPlaceholder == placeholder;
    // The pieces are tested for life only when the life generation has moved since the last look,
    // and one dead piece makes the whole set load again. A null entry does not count as dead, so a
    // piece that failed to load is not asked for again with each new window.
    if (current && state.TooltipPiecesLife != UObject::GetLifeGeneration()) {
        for (UTexture* piece : state.TooltipPieces)
            if (piece && !UObject::IsValidObject(piece)) current = false;
        state.TooltipPiecesLife = UObject::GetLifeGeneration();
    }
    if (!current) {
        for (INT i = 0; i < KtTooltip::PieceCount; ++i)
            state.TooltipPieces[i] = KtObject::LoadTexture(FString::Printf(u"QxUI_tz3.Tooltip.Tooltip%d", i + 1));
        state.TooltipPiecesLoaded = 1;
        state.TooltipPiecesPlaceholder = placeholder;
        state.TooltipPiecesLife = UObject::GetLifeGeneration();
    }
    return state.TooltipPieces;
}

void* KtTooltip::operator new(size_t size) { return SlabNew<KtTooltip>(size); }

void KtTooltip::operator delete(void* painter, size_t size) noexcept { SlabDelete<KtTooltip>(painter, size); }

KtTooltip::KtTooltip() {
    UTexture* const* pieces = SharedPieces();
    for (INT i = 0; i < PieceCount; ++i) m_pPieces[i] = pieces[i];
}

// The textures belong to the engine; they are not released here.
KtTooltip::~KtTooltip() { m_Info.Clear(); }

KtRect KtTooltip::ScreenRect() {
    KConsoleServices* console = KConsoleServices::Get();
    if (KtWnd* root = console ? console->GetRootWnd() : nullptr) {
        KtRect client;
        root->GetClientRect(client);
        return client;
    }
    return KtRect(0, 0, (FLOAT)GJovScreenX, (FLOAT)GJovScreenY);
}

// Shifts the box left by what sticks out on the right, or right to the screen's left edge. With
// rect at 700, dx 80, a box 100 wide and a screen of 800, the overflow is 80 and the answer 0: the
// box spans 700 to 800.
INT KtTooltip::PlaceX(INT dx, INT boxWidth, const KtRect& rect, const KtRect& screen) {
    const INT overflow = rect.X() + dx + boxWidth - appTrunc(screen.width);
    if (overflow > 0) return dx - overflow;
    if (rect.X() + dx < 0) return -rect.X();
    return dx;
}

void KtTooltip::DrawFrame(KtGDevice* device, INT x, INT y, INT width, INT height) {
    const INT c = CornerSize;
    // A box 100 wide at x 10 has its right corners at 102 and 84 units of stretched edge between
    // the corners.
    const INT innerW = width - 2 * c, innerH = height - 2 * c;
    // Corners texel for texel, edges and centre stretched.
    const INT cornerX[4] = {x, x + width - c, x, x + width - c};
    const INT cornerY[4] = {y, y, y + height - c, y + height - c};
    const INT corners[4] = {0, 2, 6, 8};
    for (INT i = 0; i < 4; ++i)
        if (UTexture* t = m_pPieces[corners[i]]) device->DrawTexture(cornerX[i], cornerY[i], c, c, 0, 0, c, c, t, 255, 1);
    struct FStretch {
        INT Piece, X, Y, W, H;
    };
    const FStretch stretches[] = {
        {1, x + c, y, innerW, c},          {3, x, y + c, c, innerH},
        {4, x + c, y + c, innerW, innerH}, {5, x + width - c, y + c, c, innerH},
        {7, x + c, y + height - c, innerW, c},
    };
    for (const FStretch& s : stretches)
        if (UTexture* t = m_pPieces[s.Piece]) device->DrawTextureRect(s.X, s.Y, s.W, s.H, t, 1, 255);
}

void KtTooltip::DrawBox(KtGDevice* device, const TooltipInfo& info, INT boxW, INT boxH, INT dx, INT dy,
                        const KtRect& rect, INT belowY, INT maximumWidth, INT lineCount) {
    const INT boxX = PlaceX(dx, boxW, rect, ScreenRect());
    INT boxY = dy - boxH;
    // With rect at y 10, dy 20 and a box 50 high, boxY is -30 and the top would be at -20 on the
    // screen, so the box goes to dy + belowY instead.
    if (rect.Y() + boxY < 0) boxY = dy + belowY;
    device->SetClip(rect.X() + boxX, rect.Y() + boxY, boxW, boxH);
    DrawFrame(device, boxX, boxY, boxW, boxH);
    KWndUtil::DrawItemList(device, info.GetItems(), boxX + Padding, boxY + Padding, maximumWidth, lineCount);
    device->EndPaint();
}

void KtTooltip::DrawTooltip(KtGDevice* device, const TooltipInfo& info, INT dx, INT dy, KtRect rect) {
    guard(KtTooltip::DrawTooltip);
    if (!device) return;
    const KtRect& full = info.GetFullSize();
    // An empty size gives an empty box, not one of bare padding; a width of 90 gives 100, with 5
    // on each side.
    const INT boxW = full.width > 0.f ? appTrunc(full.width + 2 * Padding) : 0;
    const INT boxH = full.height > 0.f ? appTrunc(full.height + 2 * Padding) : 0;
    DrawBox(device, info, boxW, boxH, dx, dy, rect, CursorClearance, info.GetMinimumWidth(), 0);
    unguard;
}

void KtTooltip::DrawSimpleTooltip(KtGDevice* device, const TooltipInfo& info, INT dx, INT dy, KtRect rect) {
    guard(KtTooltip::DrawSimpleTooltip);
    if (!device || info.GetItems().Num() == 0) return;
    const KtRect& brief = info.GetShortSize();
    DrawBox(device, info, appTrunc(brief.width + 2 * Padding), appTrunc(brief.height + 2 * Padding), dx, dy, rect, 0, 0,
            info.GetLineCount());
    unguard;
}
