// KtGDevice: the state a paint handler leaves on the device, taken and put back whole.
#include "KtGDevice.h"

#include <algorithm>

// Textures are compared by address, not by content. A field added to the state must also be added
// to HasPaintState, GetPaintState and SetPaintState, or a replay would miss a difference or fail
// to restore it.
bool KtGDevice::FPaintState::operator==(const FPaintState& o) const {
    return OriginX == o.OriginX && OriginY == o.OriginY && OriginStack == o.OriginStack && DrawnTop == o.DrawnTop &&
           DrawnBottom == o.DrawnBottom && LastTextHeight == o.LastTextHeight && LineStartX == o.LineStartX &&
           Transparency == o.Transparency && Alpha == o.Alpha && UseBaseClip == o.UseBaseClip &&
           BaseClip == o.BaseClip && DigitTextures[0] == o.DigitTextures[0] &&
           DigitTextures[1] == o.DigitTextures[1] && DigitTextures[2] == o.DigitTextures[2] &&
           WhiteTexture == o.WhiteTexture;
}

// Compares the same fields as operator==, but against the live members. The device keeps its
// origin stack in a deque and the state in a vector, so they are compared element by element. The
// size test comes before std::equal, which would otherwise read past a shorter state stack.
bool KtGDevice::HasPaintState(const FPaintState& s) const {
    return m_nOriginX == s.OriginX && m_nOriginY == s.OriginY && m_nDrawnTop == s.DrawnTop &&
           m_nDrawnBottom == s.DrawnBottom && m_nLastTextHeight == s.LastTextHeight && m_nLineStartX == s.LineStartX &&
           m_bTransparency == s.Transparency && m_byAlpha == s.Alpha && m_bUseBaseClip == s.UseBaseClip &&
           m_rcBaseClip == s.BaseClip && m_pDigitTextures[0] == s.DigitTextures[0] &&
           m_pDigitTextures[1] == s.DigitTextures[1] && m_pDigitTextures[2] == s.DigitTextures[2] &&
           m_pWhiteTexture == s.WhiteTexture && m_OriginStack.size() == s.OriginStack.size() &&
           (m_OriginStack.empty() || std::equal(m_OriginStack.begin(), m_OriginStack.end(), s.OriginStack.begin()));
}

// Every field of out is overwritten, so a state object can be reused. The canvas is left out,
// because it is lent for the paint pass and is not part of the paint's result.
void KtGDevice::GetPaintState(FPaintState& out) const {
    out.OriginX = m_nOriginX;
    out.OriginY = m_nOriginY;
    // The stack is empty between windows nearly always: no copy then (a replay takes and puts
    // back the state of every window it replays).
    if (m_OriginStack.empty()) out.OriginStack.clear();
    else out.OriginStack.assign(m_OriginStack.begin(), m_OriginStack.end());
    out.DrawnTop = m_nDrawnTop;
    out.DrawnBottom = m_nDrawnBottom;
    out.LastTextHeight = m_nLastTextHeight;
    out.LineStartX = m_nLineStartX;
    out.Transparency = m_bTransparency;
    out.Alpha = m_byAlpha;
    out.UseBaseClip = m_bUseBaseClip;
    out.BaseClip = m_rcBaseClip;
    for (INT i = 0; i < 3; ++i) out.DigitTextures[i] = m_pDigitTextures[i];
    out.WhiteTexture = m_pWhiteTexture;
}

// Afterwards HasPaintState answers true for the same state. The origin and its stack must be
// restored together, since a later PopOrigin subtracts the offsets recorded there.
void KtGDevice::SetPaintState(const FPaintState& state) {
    m_nOriginX = state.OriginX;
    m_nOriginY = state.OriginY;
    if (state.OriginStack.empty()) {
        if (!m_OriginStack.empty()) m_OriginStack.clear();
    } else {
        m_OriginStack.assign(state.OriginStack.begin(), state.OriginStack.end());
    }
    m_nDrawnTop = state.DrawnTop;
    m_nDrawnBottom = state.DrawnBottom;
    m_nLastTextHeight = state.LastTextHeight;
    m_nLineStartX = state.LineStartX;
    m_bTransparency = state.Transparency;
    m_byAlpha = state.Alpha;
    m_bUseBaseClip = state.UseBaseClip;
    m_rcBaseClip = state.BaseClip;
    for (INT i = 0; i < 3; ++i) m_pDigitTextures[i] = state.DigitTextures[i];
    // This may differ from the texture last found by name; WhiteTexture notices that and looks it
    // up again before the next fill.
    m_pWhiteTexture = state.WhiteTexture;
}
