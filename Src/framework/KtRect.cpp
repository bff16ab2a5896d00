/*
 * Tests points and rectangle corners against a rectangle with its edges included.
 */
#include "KtRect.h"

INT KtRect::PtInRect(INT px, INT py) const {
    const FLOAT fx = (FLOAT)px, fy = (FLOAT)py;
    return (FLOAT)position.x <= fx && fx <= (FLOAT)position.x + width && (FLOAT)position.y <= fy &&
           fy <= (FLOAT)position.y + height;
}

INT KtRect::Intersects(INT x, INT y, FLOAT w, FLOAT h) const {
    // Truncated toward zero: x 10 with w 5.7 tests the corner at 15.
    const INT right = appTrunc((FLOAT)x + w);
    const INT bottom = appTrunc((FLOAT)y + h);
    return PtInRect(x, y) || PtInRect(right, y) || PtInRect(x, bottom) || PtInRect(right, bottom);
}
