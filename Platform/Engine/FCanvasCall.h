// One drawing operation as the recording canvas keeps it: the operation and its decoded
// arguments. Describe() gives a one-line text that tests compare.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class UMaterial;

// A range of characters of a text drawn in its own colour (the HTML viewer's links).
struct FQxColorRange {
    INT First = 0;  // index of the first character
    INT Last = 0;   // index of the last character, inclusive
    DWORD Color = 0;
    bool operator==(const FQxColorRange& o) const { return First == o.First && Last == o.Last && Color == o.Color; }
};

// The layout values of the canvas's text operation, in the order the drawing device gives them.
struct FCanvasTextParams {
    INT Lead = 0;            // value before the width (0 from the drawing device)
    INT Width = 0;           // available width; with Wrap the text breaks into lines of this width
    INT Option1 = 0;
    FLOAT Scale = 0.0f;
    INT Option2 = 1;
    INT Font = 0;            // font slot
    INT Values[6] = {0, 0, 0, 0, 0, 0};  // emoticon flag and options, or the multi-colour values
    const TArray<FQxColorRange>* Ranges = nullptr;
    INT Tail[2] = {0, 0};
    INT Last = -1;
};

enum ECanvasOp {
    CANVAS_Text,           // text with its layout values
    CANVAS_3DCoordText,    // text at a world position (names over characters)
    CANVAS_Chatting,       // chat balloon at a world position
    CANVAS_Digit,          // digits from a digit texture
    CANVAS_Tile,           // texel region (float) into a rectangle
    CANVAS_TileUV,         // texel region (integer) into a rectangle
    CANVAS_TileRect,       // whole texture into a rectangle
    CANVAS_TileColor,      // texel region tinted with a colour
    CANVAS_FillRect,       // rectangle filled with a colour
    CANVAS_Line,
    CANVAS_Clip,
    CANVAS_Viewport,       // a scene rendered into a rectangle
    CANVAS_RadarBack,
    CANVAS_RadarEtc,
    CANVAS_RadarTarget,
    CANVAS_MinimapLoc,
    CANVAS_Flush,          // end of a batch
    CANVAS_RegisterFont,
    CANVAS_UnregisterFont,
    CANVAS_TextAnim,       // text animation switched on or off (Value 1/0, Scale the speed)
    CANVAS_StartTextAnim,
    CANVAS_EndTextAnim,
    CANVAS_EventMatchBegin,
    CANVAS_EventMatchEnd,
    CANVAS_ToggleTargetName,
    CANVAS_MakeBMPToDXT1,
    CANVAS_OpCount
};

struct ENGINE_API FCanvasCall {
    ECanvasOp Op = CANVAS_Flush;
    INT X = 0, Y = 0, W = 0, H = 0;        // position and size; a line's end point is (W, H)
    FLOAT U = 0, V = 0, UL = 0, VL = 0;    // texel region
    FVector Location;                       // world position of the 3D texts
    DWORD Color = 0;
    INT Alpha = 0;                          // alpha, or 255 - alpha for digits
    INT Value = 0;                          // texture flag, tile mode, line value, font slot, switch
    FString Text;                           // text, digits, glyph file, path
    FString Material;                       // path name of the material, empty for none
    UMaterial* Texture = nullptr;           // as drawn; may be stale after a collection (Material stays)
    PTRINT Handle = 0;                      // viewport scene handle
    FCanvasTextParams Params;               // text layout (Ranges copied into ColorRanges)
    TArray<FQxColorRange> ColorRanges;
    TArray<INT> Extra;                      // further values of the 3D texts and conversions

    // Name of an operation, e.g. "Text".
    static const TCHAR* OpName(ECanvasOp op);
    // One line: the operation name and its arguments, e.g.
    // "Tile 10,20 32x32 uv=0,0,32,32 tex=Default.WhiteTexture alpha=255 flag=0".
    FString Describe() const;
};
