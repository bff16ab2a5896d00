// The console's services as windows see them: the native root window and the window-manager
// root, the first viewport, the drag-and-drop state, the interface sounds, the tooltip manager,
// the line-break text and the other rows of KConsoleServices.def. Controls, the framework, the
// game windows, the HTML viewer, the messenger's windows and the viewers include this header
// instead of KConsoleWnd.h, which stays the console's own (the include check refuses it
// elsewhere), so that a change to the console's packet or request lists does not rebuild them.
// The console object is one of these services (KConsoleWnd derives from the class); each
// operation is answered by KConsoleWnd's operation of the same name.
#pragma once

#include "KWindowApi.h"
#include "UIGameStateManager.h"

class APawn;
class KtConsole;
class KtConstantManager;
class KtCooltimeManager;
class KtDataManager;
class KtDialogBoxInfo;
class KtFishViewportWnd;
class KtGaraDialogBox;
class KtInventoryManager;
class KtItem;
class KtObject;
class KtShortcutManager;
class KtTooltipManager;
class KtVirtualWndMain;
class KtWnd;
class NetworkInterface;
class QxParamStack;
class UEngine;
class UTexture;
class UViewport;
struct User;

class KWINDOW_API KConsoleServices {
public:
    // Drag-and-drop states.
    enum : INT { DDS_None = 0, DDS_ShortcutItem = 1, DDS_Item = 2 };
    // The size of a name buffer (IsAllowedName masks within it).
    enum : INT { NAME_BUFFER = 256 };

    // The module's console, or null without one.
    static KConsoleServices* Get();
    // The console's native root window, or null without a console (or before it is made).
    static KtConsole* GetRoot();

#define CONSOLE_SERVICE(Ret, Name, Params, Args, Qual) Ret Name Params Qual;
#define CONSOLE_SERVICE_STATIC(Ret, Name, Params, Args) static Ret Name Params;
#include "KConsoleServices.def"
#undef CONSOLE_SERVICE
#undef CONSOLE_SERVICE_STATIC

protected:
    KConsoleServices() = default;
};
