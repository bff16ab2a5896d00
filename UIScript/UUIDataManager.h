// The script data manager: the engine object of script class "KWindow.UIDataManager" that the
// console makes once at start-up, and the base of the data classes. It sets up the shared result
// through which the data natives answer lists: one parameter-stack object that the scripts read
// ("Core.ParamStack"), pointing at one stack of 100 entries. Both are module-wide and null until
// Initialize has run.
#pragma once

#include "KWindowApi.h"
#include "UUIEventManager.h"

class QxParamStack;
class UParamStack;

class KWINDOW_API UUIDataManager : public UUIEventManager {
    DECLARE_CLASS(UUIDataManager, UUIEventManager, 0, KWindow)
public:
    // The most values one shared result holds.
    enum : INT { SharedResultCapacity = 100 };

    // Makes the shared result object (rooted, so that the collector keeps it) and the shared
    // stack, and points the object at the stack. A missing "Core.ParamStack" class stops the
    // program through the engine's check. Run again, it keeps what exists.
    virtual void Initialize();
    // Empties and frees the shared stack; the object stays rooted and reads nothing from then on.
    void UIDataManagerDestroy();

    // The shared result object and its stack (null before Initialize or after the destroy).
    static UParamStack* GetSharedResult();
    static QxParamStack* GetSharedStack();
    // The shared stack emptied for a new result of the given number of values; null, with a
    // log line naming the caller, when it is missing or that many values do not fit, so that a
    // list larger than the stack is refused rather than written past its room.
    static QxParamStack* BeginSharedResult(INT values, const TCHAR* caller);
    // Writes the shared result object into a native's result slot.
    static void AnswerSharedResult(void* result);
};
