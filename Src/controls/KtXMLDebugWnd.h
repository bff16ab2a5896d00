// The developer window that lists, with the time of day, the XML layer's error and debug
// messages and the script warnings of the engine's log. While it exists it is the engine's
// secondary log hook; of the log it takes the script-warning lines only. Its list keeps the
// latest 1000 lines, the newest in view.
#pragma once

#include "KtFrameWnd.h"
#include "OutputDevice.h"

class KtListBox;

class KWINDOW_API KtXMLDebugWnd : public KtFrameWnd, public FOutputDevice {
    DECLARE_CLASS(KtXMLDebugWnd, KtFrameWnd, 0, KWindow)
public:
    enum : INT { MaxLines = 1000, LineColor = (INT)0xFFDCDCDC };

    // A frame window with the black texture and no script.
    KtXMLDebugWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // A line of the engine's log: a script warning becomes "ScriptWarning: <text>".
    void Serialize(const TCHAR* text, EName event) override;

    // "(hh:mm:ss) <message>" of the system clock; nothing while the list does not exist.
    void AddErrorMsg(const FString& message);
    void AddMsg(const FString& message);

    KtListBox* GetListBox() const { return m_pDebugListBox; }

private:
    // The engine's hook calls this; it hands the line to the window that is the hook now.
    static void LogHook(const TCHAR* text, EName event);
    void AddLine(const FString& message);

    KtListBox* m_pDebugListBox = nullptr;
};
