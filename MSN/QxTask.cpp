/*
 * Passes a null session to the base, so the name and window identify the task.
 */
#include "QxTask.h"

#include "QxChatWnd.h"

IMPLEMENT_CLASS(QxTask)

QxTask::QxTask(const FString& name, QxChatWnd* window, INT flash) : Task(nullptr, window, flash), m_FriendName(name) {}
