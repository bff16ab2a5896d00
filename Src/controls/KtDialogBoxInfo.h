// The request to open the system dialog box: the opener fills one on its stack (kind, texts,
// reserved values) and hands it to the console's show-dialog operation, which copies it into
// the dialog box. A plain class, no engine object.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

struct KtWndHandle;

class KWINDOW_API KtDialogBoxInfo {
public:
    // Where an item is dropped; only the drop kinds set and use it.
    struct FLocation {
        INT x = 0, y = 0, z = 0;
    };

    KtDialogBoxInfo() {}

    // message = text; a null text empties it.
    void SetMessage(const TCHAR* text);
    // The message and its two sound names from the system message of that id; a message without
    // text empties the message and changes nothing else.
    void SetSystemMessage(INT id);
    // Each parameter copied; a null or empty one empties its parameter.
    void SetMessageParams(const TCHAR* p1, const TCHAR* p2, const TCHAR* p3);
    // The reserved text (null or empty empties it), or the three reserved numbers.
    void SetReserved(const TCHAR* text);
    void SetReserved(INT r1, INT r2, INT r3);

    INT Kind = -1;              // dialog kind 0-91; -1 none
    INT EditType = 3;           // edit type of the edit field; 3 (number) also shows the keypad
    KtWndHandle* Owner = nullptr;
    INT FirstBox = 1;           // 1: the first system dialog box, 0: the second
    INT EditShown = 0;
    INT LargeLimit = 0;         // a typed number may go up to 2,000,000,000
    INT ItemClassID = 0;
    INT ProgressShown = 0;
    INT ProgressTime = 10000;   // milliseconds
    FString Message;
    FString FormattedMessage;   // filled by the show-dialog operation
    FString Params[3];
    FString ReservedText;
    INT Reserved[3] = {0, 0, 0};
    FString DefaultEditText;
    INT AllAmount = 0;
    FLocation Location;
    FString Sound1;
    FString Sound2;
};
