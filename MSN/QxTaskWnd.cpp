/*
 * Keeps the game-friend buttons on top of the base bar's window-to-task map, adding a lookup by
 * friend name and its own list type.
 */
#include "QxTaskWnd.h"

#include "QxChatWnd.h"
#include "QxTask.h"
#include "QxTaskBox.h"

IMPLEMENT_CLASS(QxTaskWnd)

TaskBox* QxTaskWnd::MakeList() { return ConstructObjectWith<QxTaskBox>(300, 6); }

QxTask* QxTaskWnd::FindTaskByName(const FString& name) const {
    for (TMap<KtWnd*, Task*>::TConstIterator it(m_Tasks); it; ++it)
        if (QxTask* task = Cast<QxTask>(it.Value()))
            if (task->GetFriendName().Equals(name)) return task;
    return nullptr;
}

void QxTaskWnd::AddTask(QxChatWnd* window, const FString& name, INT flash) {
    guard(QxTaskWnd::AddTask);
    if (QxTask* known = FindTaskByName(name)) {
        if (window && !window->IsShowWindow(0)) known->SetFlash(flash);
        return;
    }
    QxTask* task = static_cast<QxTask*>(AdoptTask(ConstructObjectWith<QxTask>(name, window, flash), window));
    // AdoptTask gives null when the window tree refuses the task, so no row is made that would
    // point to a deleted one.
    if (QxTaskBox* list = Cast<QxTaskBox>(m_pList); list && task) list->AddItem(*name, task, 0xFFDCDCDCu);
    unguard;
}
