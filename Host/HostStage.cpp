/*
 * Maps stage points to pixels through a fixed pinhole camera and paints each lobby pawn as a few
 * rectangles. Draw gathers the pawns, sorts them from far to near and sends their corners through
 * Project. Since later rectangles cover earlier ones, that order is what makes near figures hide
 * far ones.
 */
#include "HostStage.h"

#include "AActor.h"
#include "UCanvas.h"
#include "UQxConsoleWnd.h"

#include <algorithm>
#include <vector>

namespace {

// The camera: its place and its focal length in pixels.
const FLOAT CameraX = -420.f, CameraZ = 45.f, Focal = 1100.f;
const DWORD BodyColor = 0xFF6E6A8C, HeadColor = 0xFFD8C0A0, ShadowColor = 0xFF1C2430;

} // namespace

bool FHostStage::Project(FLOAT x, FLOAT y, FLOAT z, int width, int height, int& sx, int& sy)
{
    const FLOAT depth = x - CameraX;
    // Keeps the division below away from zero and from depths so small that the scale explodes.
    if (depth <= 1.f) return false;
    const FLOAT scale = Focal / depth;
    // At x = 680 the depth is 1100 and the scale 1, so y = 100, z = 145 on an 800 x 600 screen
    // lands at (500, 200).
    sx = (int)appClampCoord((double)(width / 2 + y * scale));
    sy = (int)appClampCoord((double)(height / 2 - (z - CameraZ) * scale));
    return true;
}

void FHostStage::Draw(UCanvas& canvas, const UQxConsoleWnd& console, bool creation)
{
    canvas.DrawViewport(0, 0, 0, canvas.SizeX, canvas.SizeY);
    std::vector<const APawn*> pawns;
    const User* characters = creation ? console.DefaultCharacters : console.LobbyCharacters;
    const INT count = creation ? UQxConsoleWnd::DefaultCharacterCount : UQxConsoleWnd::LobbyCharacterCount;
    // Slots without a pawn are skipped, and a pawn shared by several slots is drawn once.
    for (INT i = 0; i < count; ++i)
        if (characters[i].Pawn && std::find(pawns.begin(), pawns.end(), characters[i].Pawn) == pawns.end())
            pawns.push_back(characters[i].Pawn);
    // A larger X is farther from the camera; the stable sort keeps list order at equal X.
    std::stable_sort(pawns.begin(), pawns.end(), [](const APawn* a, const APawn* b) { return a->Location.X > b->Location.X; });
    for (const APawn* pawn : pawns) {
        const FVector& at = pawn->Location;
        int left, top, right, feet, ignored;
        // The shoulders at a fifth of the height above the centre, the head's top at four fifths.
        const FLOAT half = pawn->CollisionRadius * 0.35f;
        if (!Project(at.X, at.Y - half, at.Z + pawn->CollisionHeight * 0.2f, canvas.SizeX, canvas.SizeY, left, top) ||
            !Project(at.X, at.Y + half, at.Z - pawn->CollisionHeight, canvas.SizeX, canvas.SizeY, right, feet))
            continue;
        int headTop;
        // The result needs no test: this point has the same X, and so the same depth, as the two
        // accepted above.
        Project(at.X, at.Y, at.Z + pawn->CollisionHeight * 0.8f, canvas.SizeX, canvas.SizeY, ignored, headTop);
        const int width = std::max(right - left, 2), head = std::max(top - headTop, 2);
        // A shadow on the floor, the body from the shoulders down, the head above it.
        canvas.DrawFillRect(left - width / 4, feet - 3, width + width / 2, 6, nullptr, ShadowColor);
        canvas.DrawFillRect(left, top, width, std::max(feet - top, 1), nullptr, BodyColor);
        // With a head of 16 pixels this is 12 wide, centred on the body, and 14 tall, leaving a
        // gap of 2 above the shoulders.
        canvas.DrawFillRect(left + width / 2 - head * 3 / 8, headTop, head * 3 / 4, head - 2, nullptr, HeadColor);
    }
}
