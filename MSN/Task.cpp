/*
 * Runs the one-second timer that toggles the blink phase, whether or not the task flashes; TaskBox
 * combines the two when painting.
 */
#include "Task.h"

IMPLEMENT_CLASS(Task)

INT Task::OnCreate() {
    KtWnd::OnCreate();
    m_nBlinkTimerID = SetTimer(GetBlinkTimerID(), BlinkInterval);
    return 1;
}

INT Task::OnTimer(INT timerId) {
    if (timerId == GetBlinkTimerID()) m_nBlink = m_nBlink ? 0 : 1;
    return 1;
}

INT Task::OnDestroy() {
    if (m_nBlinkTimerID) KillTimer(m_nBlinkTimerID);
    m_nBlinkTimerID = 0;
    return KtWnd::OnDestroy();
}
