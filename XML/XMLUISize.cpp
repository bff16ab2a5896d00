/*
 * Works out a relative size anew on each call from the reference window's current rectangle, so
 * the result follows that window when it is resized.
 */
#include "XMLUISize.h"
#include "XMLUIManager.h"

#include "KtWnd.h"

XMLUIRelativeSize::XMLUIRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset, const FString& relativeTo)
    : XMLUISize(RELATIVE_SIZE),
      m_RelativeTo(relativeTo),
      m_WidthRate(appClampCoordFloat(widthRate)),
      m_HeightRate(appClampCoordFloat(heightRate)),
      m_WidthOffset(widthOffset == -9999 ? 0 : appClampCoord((SQWORD)widthOffset)),
      m_HeightOffset(heightOffset == -9999 ? 0 : appClampCoord((SQWORD)heightOffset)) {}

KtWnd* XMLUIRelativeSize::GetReferenceWnd() {
    // A name that is not in the window map gives null, and so a size of 0; the parent is used only
    // when no name was given.
    if (!m_RelativeTo.IsEmpty()) return XMLUIManager::HasInstance() ? XMLUIManager::GetInstance()->GetWindow(m_RelativeTo) : nullptr;
    return m_pParentWnd;
}

INT XMLUIRelativeSize::GetWidth() {
    KtWnd* reference = GetReferenceWnd();
    if (!reference) return 0;
    KtRect rect;
    reference->GetWindowRect(rect);
    // A rate of 0.5, a width of 800 and an offset of -10 give 390.
    return appClampCoord((DOUBLE)m_WidthRate * rect.width + m_WidthOffset);
}

INT XMLUIRelativeSize::GetHeight() {
    KtWnd* reference = GetReferenceWnd();
    if (!reference) return 0;
    KtRect rect;
    reference->GetWindowRect(rect);
    return appClampCoord((DOUBLE)m_HeightRate * rect.height + m_HeightOffset);
}
