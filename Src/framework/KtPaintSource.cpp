/*
 * Stamps paint sources and builds the shared drag source on first use.
 */
#include "KtPaintSource.h"

void KtPaintSource::NoteChange() { m_nChange = ++s_nClock; }

KtPaintSource& KtPaintSource::DragState() {
    static KtPaintSource source;
    return source;
}
