/*
 * Turns numbers into game data text for the lobby screens, passes such text to the console, and
 * paints panels that are only a background. Every text lookup gives an empty string when the game
 * data or the entry is missing, so callers can use the result without a check.
 */
#include "KtLobbyCommon.h"

#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KSystemMessageManager.h"
#include "KtGDevice.h"
#include "KtRect.h"
#include "UMaterial.h"

FString KtLobbyCommon::SystemString(INT id) {
    const TCHAR* text = GQxGameData && id >= 0 ? GQxGameData->GetSystemString(id) : nullptr;
    return text ? FString(text) : FString();
}

FString KtLobbyCommon::SystemMessage(INT id) {
    const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(id) : nullptr;
    return msg ? msg->Text : FString();
}

FString KtLobbyCommon::SystemMessageWith(INT id, const TCHAR* parameter) {
    KConsoleWnd* console = KModule().Console;
    const FString format = SystemMessage(id);
    // Without a console the raw format comes back with its placeholder still in it; an empty
    // format has nothing to compose.
    if (!console || format.IsEmpty()) return format;
    TCHAR text[KSystemMessageManager::MSG_BUFFER] = {};
    console->MakeFullSystemMsg(text, *format, parameter, nullptr, nullptr);
    return FString(text);
}

void KtLobbyCommon::ShowMessage(INT id) {
    if (KConsoleWnd* console = KModule().Console) console->ShowMessageWndText(*SystemMessage(id));
}

INT KtLobbyCommon::PaintPanel(KtGDevice* device, const KtRect& panel, UTexture* background, INT texelW, INT texelH) {
    if (!device) return 0;
    device->SetClip(panel.X(), panel.Y(), panel.width, panel.height);
    // Moving the origin makes 0, 0 the panel's own corner. It is put back even when there is no
    // texture to draw.
    device->SetOrigin(panel.X(), panel.Y());
    if (background)
        device->DrawTexture(0, 0, appTrunc(panel.width), appTrunc(panel.height), 0, 0, texelW, texelH, background, 255, 1);
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
}
