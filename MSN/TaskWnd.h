// The conversation task bar: a column of buttons in the lower right corner of the screen, one
// per open conversation window, titled with the participants' names. A click on a button shows
// its window; a button flashes while its window is hidden and a line has arrived. Removing a
// task destroys its button window and stops its blink timer.
#pragma once

#include "KtWnd.h"
#include "TMap.h"

class ChatWnd;
class KtFrameCtrl;
class SwitchboardSession;
class Task;
class TaskBox;
class UTexture;

class KWINDOW_API TaskWnd : public KtWnd {
    DECLARE_CLASS(TaskWnd, KtWnd, 0, KWindow)
public:
    enum : INT { FrameID = 0xA11, Width = 172, Height = 132 };

    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // Adds the conversation's task, or brings the title of the session's task up to date (and,
    // while the window is hidden, sets its flash flag to the value given).
    void AddTask(SwitchboardSession* session, ChatWnd* window, INT flash);
    // The window's task takes the session (null: the session ended).
    void SetTaskSession(SwitchboardSession* session, KtWnd* window);
    Task* FindTaskBySession(SwitchboardSession* session) const;
    Task* FindTask(KtWnd* window) const;
    void RemoveTask(KtWnd* window);
    INT GetTaskCount() const { return m_Tasks.Num(); }
    TaskBox* GetList() const { return m_pList; }

protected:
    // The frame's id and the list of this kind of bar.
    virtual INT GetFrameID() const { return FrameID; }
    virtual TaskBox* MakeList();
    // Makes a task under the bar (not shown) and files it under the window. Answers the task, or
    // null for a null task and for one the tree refused (then deleted, and not filed).
    Task* AdoptTask(Task* task, KtWnd* window);
    // The task's row and entry go, and the task's window is destroyed.
    void DestroyTask(Task* task);

    TMap<KtWnd*, Task*> m_Tasks;
    TaskBox* m_pList = nullptr;
    KtFrameCtrl* m_pFrame = nullptr;
    UTexture* m_pBackTex[3] = {};
};
