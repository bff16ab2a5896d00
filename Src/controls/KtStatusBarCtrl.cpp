/*
 * Draws a gauge from values that the setters push in. The point setters end in SetValues, which
 * stores the numbers and the mode, works out the warning and asks for a repaint. The regeneration
 * estimate has no timer of its own: SetRegenInfo starts it and SetValues moves it on when the
 * current value changes. OnPaint only reads this state, and AddPaintKey has to list the same
 * state, so a new field that affects the picture belongs in both.
 */
#include "KtStatusBarCtrl.h"

#include "KWndUtil.h"
#include "KtGDevice.h"
#include "KtGaugeFill.h"
#include "KtSize.h"
#include "KtWndPaintKey.h"
#include "UMaterial.h"

#include <cstring>

IMPLEMENT_CLASS(KtStatusBarCtrl)

namespace {
// The regeneration factor: 0.666 throughout, as the server's regeneration data expects.
const DOUBLE REGEN_FACTOR = 0.666;
const DWORD TEXT_COLOR = 0xFFDCDCDC;

// Null, the empty text and "undefined" all count as absent; the null test comes first because the
// others read the text.
UBOOL IsGiven(const TCHAR* text) { return text && *text && appStrcmp(text, TEXT("undefined")) != 0; }
}  // namespace

KtStatusBarCtrl::KtStatusBarCtrl() {}

KtStatusBarCtrl::KtStatusBarCtrl(const TCHAR* title, INT textureWidth, INT textureHeight, const TCHAR* fore,
                                 const TCHAR* back, const TCHAR* regen, const TCHAR* warning)
    : m_nTextureWidth(textureWidth), m_nTextureHeight(textureHeight) {
    m_pForeTexture = KtObject::LoadTexture(IsGiven(fore) ? fore : TEXT(""), 1);
    m_pBackTexture = KtObject::LoadTexture(IsGiven(back) ? back : TEXT(""), 1);
    if (IsGiven(regen)) {
        m_pRegenTexture = KtObject::LoadTexture(regen, 1);
        m_bRegen = 1;
    }
    if (IsGiven(warning)) {
        m_pWarnTexture = KtObject::LoadTexture(warning, 1);
        m_bWarning = 1;
    }
    if (IsGiven(title)) m_Title = title;
}

void KtStatusBarCtrl::SetPoint(SQWORD current, SQWORD maximum) { SetValues(current, 0, maximum, 0); }

void KtStatusBarCtrl::SetPointPercent(SQWORD current, SQWORD lower, SQWORD upper) { SetValues(current, lower, upper, 1); }

void KtStatusBarCtrl::SetPointExp(SQWORD experience, INT level) {
    if (level < 1) return;
    // The table ends at level 100: from there on the bar is full.
    if (level >= KWndUtil::MaxLevel) {
        // Current equals the upper bound here, so the percentage is 100 whatever experience was
        // passed in.
        const SQWORD last = KWndUtil::GetLevelExp(KWndUtil::MaxLevel);
        SetPointPercent(last, KWndUtil::GetLevelExp(KWndUtil::MaxLevel - 1), last);
        return;
    }
    // Level 99 is the last to get here; it reads the entries for 99 and 100, so level + 1 stays
    // within the table.
    SetPointPercent(experience, KWndUtil::GetLevelExp(level), KWndUtil::GetLevelExp(level + 1));
}

void KtStatusBarCtrl::SetValues(SQWORD current, SQWORD lower, SQWORD upper, INT percentMode) {
    m_bPercentMode = percentMode;
    // The division comes first and drops the remainder: an upper value of 1005 gives 100 * 3 =
    // 300, so 299 warns and 300 does not.
    m_bWarning = current < (upper / 10) * 3 ? 1 : 0;
    // Must run before m_Current is overwritten, as it compares with the old value. A repeated
    // value leaves the regeneration clock alone, and the next change then takes off the whole time
    // passed since the last step.
    if (current != m_Current) AdvanceRegen();
    m_Current = current;
    m_Maximum = upper;
    // Absolute mode keeps the old lower bound; neither GetRange nor the fill reads it in that
    // mode.
    if (percentMode) m_Lower = lower;
    // This also zeroes the period, so AdvanceRegen does nothing until SetRegenInfo is called
    // again.
    if (current <= 0) ResetRegen();
    NotePaintChange();
}

void KtStatusBarCtrl::SetRegenInfo(INT duration, INT period, FLOAT rate) {
    // A period of 0 or below gives no regeneration to show: every step divides by it.
    if (period <= 0) {
        ResetRegen();
        NotePaintChange();
        return;
    }
    m_nRegenPeriod = period;
    // With duration 20, period 4 and rate 10 the time is 20 - 2 * 0.666 = 18.668 and the amount
    // 18.668 / 2.664 * 10, about 70.08. AdvanceRegen takes off 10 / 4 / 0.666, about 3.75 a
    // second, so time and amount reach zero together. The half period is an integer division: a
    // period of 3 counts as 1.
    m_RegenTime = (DOUBLE)duration - (DOUBLE)(period / 2) * REGEN_FACTOR;
    m_RegenAmount = m_RegenTime / (REGEN_FACTOR * (DOUBLE)period) * (DOUBLE)rate;
    m_RegenRate = rate;
    // The clock starts now, so the first step takes off only the time since this call.
    m_LastRegenStep = appSecondsQPC();
    NotePaintChange();
}

UBOOL KtStatusBarCtrl::AddPaintKey(KtWndPaintKey& key) const {
    for (UTexture* t : {m_pForeTexture, m_pBackTexture, m_pRegenTexture, m_pWarnTexture}) key.AddPointer(t);
    key.Add((QWORD)(DWORD)m_nTextureWidth << 32 | (DWORD)m_nTextureHeight);
    key.Add((QWORD)m_Maximum);
    key.Add((QWORD)m_Current);
    key.Add((QWORD)m_Lower);
    key.Add((QWORD)(DWORD)m_bPercentMode << 2 | (DWORD)(m_bWarning != 0) << 1 | (DWORD)(m_bRegen != 0));
    QWORD regen = 0;
    // Copies the bits of the double, so that a change in its fraction alters the key too; a cast
    // to an integer would lose it.
    std::memcpy(&regen, &m_RegenAmount, sizeof(regen));
    key.Add(regen);
    key.AddText(m_Title);
    return 1;
}

void KtStatusBarCtrl::AdvanceRegen() {
    // Written as negated comparisons so that a NaN stops here as well. The period test protects
    // the division below.
    if (!(m_RegenTime > 0.0) || !(m_RegenAmount >= 0.0) || m_nRegenPeriod <= 0) return;
    const DOUBLE now = appSecondsQPC();
    const DOUBLE dt = now - m_LastRegenStep;
    m_RegenTime -= dt;
    m_RegenAmount -= dt * (m_RegenRate / (DOUBLE)m_nRegenPeriod / REGEN_FACTOR);
    // Whichever runs out first ends both, so the paint does not see a negative amount.
    if (!(m_RegenTime > 0.0) || m_RegenAmount < 0.0) {
        m_RegenTime = 0.0;
        m_RegenAmount = 0.0;
    }
    m_LastRegenStep = now;
}

void KtStatusBarCtrl::ResetRegen() {
    m_RegenTime = 0.0;
    m_nRegenPeriod = 0;
    m_RegenRate = 0.0;
    m_RegenAmount = 0.0;
}

FString KtStatusBarCtrl::GetPercentText() const {
    const SQWORD range = m_Maximum - m_Lower;
    // With bounds 1000 and 3000, a current value of 1500 gives 500 * 100 / 2000 = 25.00. An empty
    // range gives 0.00 instead of dividing by zero.
    const DOUBLE percent = range != 0 ? (DOUBLE)(m_Current - m_Lower) * 100.0 / (DOUBLE)range : 0.0;
    return FString::Printf(TEXT("%.2f%s"), percent, TEXT("%"));
}

INT KtStatusBarCtrl::OnPaint(KtGDevice* device) {
    guard(KtStatusBarCtrl::OnPaint);
    if (!device) return 0;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    const INT tw = m_nTextureWidth, th = m_nTextureHeight;
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    // From here on the drawing coordinates are relative to the bar's top left corner.
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->DrawTexture(0, 0, w, h, 0, 0, tw, th, m_pBackTexture, 255, 1);

    const SQWORD range = GetRange();
    const INT fill = m_Current == 0 ? 0 : GaugeFill((DOUBLE)(m_bPercentMode ? m_Current - m_Lower : m_Current), (DOUBLE)range, w);
    // Below the lower bound the bar is empty, never drawn with a negative width.
    const INT shown = Max(fill, 0);
    if (shown > 0) device->DrawTexture(0, 0, shown, h, 0, 0, tw, th, m_pForeTexture, 255, 1);
    if (m_bRegen && range != 0 && m_RegenAmount != 0.0) {
        // The translucent part starts where the fill ends and is measured against the maximum.
        const INT regen = GaugeFill(m_RegenAmount, (DOUBLE)m_Maximum, w);
        if (regen > 0) device->DrawTexture(shown, 0, regen, h, 0, 0, tw, th, m_pRegenTexture, 128, 1);
    }
    if (m_bWarning && m_pWarnTexture && shown > 0) device->DrawTexture(0, 0, shown, h, 0, 0, tw, th, m_pWarnTexture, 255, 1);

    const FLOAT centre = (FLOAT)w * 0.5f;
    KtSize size;
    if (!m_bPercentMode) {
        if (!m_Title.IsEmpty()) device->DrawSpecialDigit(1, 9, 2, TEXT_COLOR, *m_Title, 255);
        const TCHAR* separator = TEXT("/");
        KtGDevice::GetTextSize(size, separator);
        device->DrawSpecialDigit(1, appTrunc(centre - (FLOAT)(size.width / 2)), 2, TEXT_COLOR, separator, 255);
        const FString current = FString::Printf(TEXT("%I64d"), m_Current);
        size = KtSize();
        KtGDevice::GetTextSize(size, *current);
        // The current value ends 8 pixels left of the centre and the maximum starts 4 pixels right
        // of it. In a bar 200 wide, a text of 30 pixels starts at 62 and ends at 92, and the
        // maximum starts at 104.
        device->DrawSpecialDigit(1, appTrunc(centre - (FLOAT)size.width - 6.f - 2.f), 2, TEXT_COLOR, *current, 255);
        const FString maximum = FString::Printf(TEXT("%I64d"), m_Maximum);
        device->DrawSpecialDigit(1, appTrunc(centre + 6.f - 2.f), 2, TEXT_COLOR, *maximum, 255);
    } else {
        const FString text = GetPercentText();
        KtGDevice::GetTextSize(size, *text);
        device->DrawSpecialDigit(1, appTrunc(centre - (FLOAT)(size.width / 2)), 2, TEXT_COLOR, *text, 255);
    }
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}
