/*
 * Keeps a task bar with one button per conversation window: m_Tasks maps the window to its task,
 * and the list box holds a row for the task. AddTask updates a known session's button or builds a
 * task and files it through AdoptTask, while RemoveTask, Clear and a replacement in AdoptTask end
 * tasks through DestroyTask. A task leaves the map before it is destroyed, so lookups do not meet
 * a deleted one.
 */
#include "TaskWnd.h"

#include "ChatWnd.h"
#include "KtFrameCtrl.h"
#include "KtGDevice.h"
#include "SwitchboardSession.h"
#include "Task.h"
#include "TaskBox.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(TaskWnd)

TaskBox* TaskWnd::MakeList() { return ConstructObjectWith<TaskBox>(300, 6); }

INT TaskWnd::OnCreate() {
    guard(TaskWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex[0] = LoadTexture(u"QxUI_Tz3.msn6_back1", 1);
    m_pBackTex[1] = LoadTexture(u"QxUI_Tz3.msn6_back2", 1);
    m_pBackTex[2] = LoadTexture(u"QxUI_Tz3.msn6_back3", 1);
    m_pFrame = MakeChild<KtFrameCtrl>(KtChildPlace{GetFrameID(), 0, 0, 12, 132}, 1, 1, 1);
    m_pFrameCtrl = m_pFrame;
    m_nFrameCtrlID = GetFrameID();
    // MakeList and GetFrameID are virtual and called here, not in a constructor, so a derived
    // bar's overrides take effect. The cast relies on MakeList returning a TaskBox.
    m_pList = static_cast<TaskBox*>(AdoptChild(MakeList(), KtChildPlace{0, 14, 3, 155, 126}));
    return 1;
    unguard;
}

INT TaskWnd::OnDestroy() {
    // The map and the pointers are cleared before the base teardown, so a call that arrives during
    // it finds no task and no list.
    m_Tasks.Empty();
    m_pList = nullptr;
    m_pFrame = nullptr;
    m_pFrameCtrl = nullptr;
    return KtWnd::OnDestroy();
}

INT TaskWnd::OnPaint(KtGDevice* device) {
    guard(TaskWnd::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), Width, appTrunc(m_rect.height));
    if (m_pBackTex[0]) device->DrawTexture(12, 0, 180, 8, 0, 0, 180, 8, m_pBackTex[0], 255, 1);
    // The 8-pixel middle strip is stretched to 116, which with the two 8-pixel ends fills the
    // frame's height of 132.
    if (m_pBackTex[1]) device->DrawTexture(12, 8, 180, 116, 0, 0, 180, 8, m_pBackTex[1], 255, 1);
    if (m_pBackTex[2]) device->DrawTexture(12, 124, 180, 8, 0, 0, 180, 8, m_pBackTex[2], 255, 1);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

Task* TaskWnd::FindTaskBySession(SwitchboardSession* session) const {
    for (TMap<KtWnd*, Task*>::TConstIterator it(m_Tasks); it; ++it)
        if (it.Value()->GetSession() == session) return it.Value();
    return nullptr;
}

Task* TaskWnd::FindTask(KtWnd* window) const { return m_Tasks.FindRef(window); }

Task* TaskWnd::AdoptTask(Task* task, KtWnd* window) {
    if (!task) return nullptr;
    // A window has one task: one filed under it before goes with its button.
    if (Task* old = FindTask(window)) {
        m_Tasks.Remove(window);
        DestroyTask(old);
    }
    // A task the tree refused is gone: the conversation goes on without its button.
    if (!AdoptChild(task, KtChildPlace{0, 0, 0, 0, 0, 1})) return nullptr;
    // The task is filed only once the tree has accepted it, so the map never holds a refused one.
    m_Tasks.Set(window, task);
    return task;
}

void TaskWnd::AddTask(SwitchboardSession* session, ChatWnd* window, INT flash) {
    guard(TaskWnd::AddTask);
    const FString title = session ? session->GetSessionTitle() : FString();
    if (Task* known = FindTaskBySession(session)) {
        // Participants come and go during a session, so the button's title is refreshed each time.
        if (m_pList) m_pList->UpdateString(*title, known);
        // A visible window leaves the known task's flash as it was; only a hidden one takes the
        // new value.
        if (window && !window->IsShowWindow(0)) known->SetFlash(flash);
        return;
    }
    Task* task = AdoptTask(ConstructObjectWith<Task>(session, window, flash), window);
    if (task && m_pList) m_pList->AddItem(LoadTexture(u"QxUI_Tz3.Msn.msnicon6", 1), *title, task, 0xFFDCDCDCu);
    unguard;
}

void TaskWnd::SetTaskSession(SwitchboardSession* session, KtWnd* window) {
    // The window is the lasting key here, as the session is what changes; the button's text stays
    // until AddTask next updates it.
    if (Task* task = FindTask(window)) task->SetSession(session);
}

void TaskWnd::DestroyTask(Task* task) {
    // The row goes first because it holds the task's pointer, then the handle leaves the window
    // tree, and only then is the task deleted. Callers have already taken the task out of m_Tasks.
    if (m_pList) m_pList->RemoveItem(task);
    if (KtWndHandle* handle = task->GetHandle()) UnRegisterChildWindow(handle);
    delete task;
}

void TaskWnd::RemoveTask(KtWnd* window) {
    guard(TaskWnd::RemoveTask);
    Task* task = FindTask(window);
    if (!task) return;
    m_Tasks.Remove(window);
    DestroyTask(task);
    unguard;
}

void TaskWnd::Clear() {
    guard(TaskWnd::Clear);
    TArray<Task*> tasks;
    // The pointers are copied out so that the map is already empty when the first task is deleted.
    for (TMap<KtWnd*, Task*>::TIterator it(m_Tasks); it; ++it) tasks.AddItem(it.Value());
    m_Tasks.Empty();
    for (Task* task : tasks) DestroyTask(task);
    unguard;
}
