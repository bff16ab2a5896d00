/*
 * Turns a recorded drawing operation into one line of text. Describe chooses the format by
 * operation, because fields such as Value, W and U change meaning from one operation to another.
 * The texture part comes from the stored path name and not from the Texture pointer, which may be
 * stale by then. Tests compare these lines, so a changed format changes what they see.
 */
#include "FCanvasCall.h"

namespace {

// Indexed by ECanvasOp, so the order must follow the enumeration. A name missing at the end would
// leave a null entry that OpName hands out.
const TCHAR* const GOpNames[CANVAS_OpCount] = {
    u"Text", u"3DCoordText", u"Chatting", u"Digit", u"Tile", u"TileUV", u"TileRect", u"TileColor", u"FillRect",
    u"Line", u"Clip", u"Viewport", u"RadarBack", u"RadarEtc", u"RadarTarget", u"MinimapLoc", u"Flush",
    u"RegisterFont", u"UnregisterFont", u"TextAnim", u"StartTextAnim", u"EndTextAnim", u"EventMatchBegin",
    u"EventMatchEnd", u"ToggleTargetName", u"MakeBMPToDXT1",
};

FString Tex(const FCanvasCall& c) { return c.Material.IsEmpty() ? FString(u"None") : c.Material; }

FString Values(const TArray<INT>& v)
{
    FString s;
    // The comma goes before every value but the first: 3, 0, 7 gives "3,0,7", and an empty array
    // gives an empty string.
    for (INT i = 0; i < v.Num(); ++i) s += FString::Printf(i ? u",%d" : u"%d", v[i]);
    return s;
}

} // namespace

const TCHAR* FCanvasCall::OpName(ECanvasOp op)
{
    // The range check also keeps CANVAS_OpCount itself, one past the last name, from indexing the
    // table.
    return (op >= 0 && op < CANVAS_OpCount) ? GOpNames[op] : u"Unknown";
}

FString FCanvasCall::Describe() const
{
    const TCHAR* name = OpName(Op);
    switch (Op) {
    case CANVAS_Text: {
        const FCanvasTextParams& p = Params;
        FString s = FString::Printf(u"Text %d,%d color=%08X \"%s\" lead=%d width=%d opt1=%d scale=%.2f opt2=%d font=%d "
                                    u"values=%d,%d,%d,%d,%d,%d tail=%d,%d last=%d",
                                    X, Y, Color, *Text, p.Lead, p.Width, p.Option1, p.Scale, p.Option2, p.Font,
                                    p.Values[0], p.Values[1], p.Values[2], p.Values[3], p.Values[4], p.Values[5],
                                    p.Tail[0], p.Tail[1], p.Last);
        // Prints the record's own ColorRanges, not the pointer in Params. Without ranges the
        // suffix is left out entirely.
        if (ColorRanges.Num()) {
            s += u" ranges=";
            for (INT i = 0; i < ColorRanges.Num(); ++i)
                s += FString::Printf(i ? u",%d-%d:%08X" : u"%d-%d:%08X", ColorRanges[i].First, ColorRanges[i].Last,
                                     ColorRanges[i].Color);
        }
        return s;
    }
    case CANVAS_3DCoordText:
    case CANVAS_Chatting:
        return FString::Printf(u"%s (%.2f,%.2f,%.2f) color=%08X \"%s\" %s", name, Location.X, Location.Y, Location.Z,
                               Color, *Text, *Values(Extra));
    case CANVAS_Digit:
        return FString::Printf(u"Digit %d,%d cell=%dx%d color=%08X \"%s\" tex=%s invalpha=%d", X, Y, W, H, Color, *Text,
                               *Tex(*this), Alpha);
    case CANVAS_Tile:
        return FString::Printf(u"Tile %d,%d %dx%d uv=%.2f,%.2f,%.2f,%.2f tex=%s alpha=%d flag=%d", X, Y, W, H, U, V, UL,
                               VL, *Tex(*this), Alpha, Value);
    case CANVAS_TileUV:
        // The casts match %d and cut off fractions, so a U of 31.9 prints as 31.
        return FString::Printf(u"TileUV %d,%d %dx%d uv=%d,%d,%d,%d tex=%s alpha=%d", X, Y, W, H, (INT)U, (INT)V,
                               (INT)UL, (INT)VL, *Tex(*this), Alpha);
    case CANVAS_TileRect:
        return FString::Printf(u"TileRect %d,%d %dx%d tex=%s mode=%d alpha=%d", X, Y, W, H, *Tex(*this), Value, Alpha);
    case CANVAS_TileColor:
        return FString::Printf(u"TileColor %d,%d %dx%d uv=%.2f,%.2f,%.2f,%.2f tex=%s color=%08X", X, Y, W, H, U, V, UL,
                               VL, *Tex(*this), Color);
    case CANVAS_FillRect:
        return FString::Printf(u"FillRect %d,%d %dx%d tex=%s color=%08X", X, Y, W, H, *Tex(*this), Color);
    case CANVAS_Line:
        return FString::Printf(u"Line %d,%d -> %d,%d color=%08X value=%d", X, Y, W, H, Color, Value);
    case CANVAS_Clip:
        return FString::Printf(u"Clip %d,%d %dx%d", X, Y, W, H);
    case CANVAS_Viewport:
        // Widened to long long so that the argument fits %lld whatever the size of PTRINT.
        return FString::Printf(u"Viewport handle=%lld %d,%d %dx%d", (long long)Handle, X, Y, W, H);
    case CANVAS_RadarBack:
        return FString::Printf(u"RadarBack color=%08X", Color);
    case CANVAS_RadarTarget:
        return FString::Printf(u"RadarTarget %d,%d", X, Y);
    case CANVAS_MinimapLoc:
        return FString::Printf(u"MinimapLoc %d,%d tex=%s alpha=%d", X, Y, *Tex(*this), Alpha);
    case CANVAS_RegisterFont:
        // Material is printed directly here, so an empty one leaves nothing after "tex=" instead
        // of None.
        return FString::Printf(u"RegisterFont slot=%d tex=%s file=%s", Value, *Material, *Text);
    case CANVAS_UnregisterFont:
        return FString::Printf(u"UnregisterFont slot=%d", Value);
    case CANVAS_TextAnim:
        return FString::Printf(u"TextAnim on=%d speed=%.3f", Value, U);
    case CANVAS_MakeBMPToDXT1:
        return FString::Printf(u"MakeBMPToDXT1 %s args=%s", *Text, *Values(Extra));
    // Operations without a case, such as Flush or RadarEtc, give their bare name, and a value
    // outside the enumeration gives "Unknown".
    default:
        return FString(name);
    }
}
