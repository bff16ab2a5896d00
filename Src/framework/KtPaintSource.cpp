#include "KtPaintSource.h"

namespace {
QWORD GSourceClock = 0;
}  // namespace

void KtPaintSource::NoteChange() { m_nChange = ++GSourceClock; }

KtPaintSource& KtPaintSource::DragState() {
    static KtPaintSource source;
    return source;
}
