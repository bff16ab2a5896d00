#include "KtTextBox.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "FQxTextData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtGDevice.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "UCanvas.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"

IMPLEMENT_CLASS(KtTextBox)

namespace {

// The shown text of a system string or system message id; an id outside the game data's
// tables shows nothing.
FString SystemStringText(INT id) {
    const TCHAR* text = GQxGameData && id >= 0 ? GQxGameData->GetSystemString(id) : nullptr;
    return text ? FString(text) : FString();
}

FString SystemMsgText(INT id) {
    const FQxSystemMsgData* msg = GQxGameData && id >= 0 ? GQxGameData->GetSystemMsgData(id) : nullptr;
    return msg ? msg->Text : FString();
}

KtSize MeasureText(const TCHAR* text, INT fontType) {
    KtSize size;
    KtGDevice::GetTextSize(size, text, 0, 0, 0, 0, 0, fontType);
    return size;
}

// Where a text of that width starts in a window of that width: centred (2) or at the right
// edge (3); 0 for the other alignments.
INT AlignedX(INT align, FLOAT windowWidth, INT textWidth) {
    if (align == KtTextBox::Align_Center) return appTrunc(windowWidth * 0.5f - (FLOAT)textWidth / 2.f);
    if (align == KtTextBox::Align_Right) return appTrunc(windowWidth - (FLOAT)textWidth);
    return 0;
}

}  // namespace

KtTextBox::KtTextBox() {}

KtTextBox::KtTextBox(const FString& text, INT align, INT fontType, const FString& backTex, INT digitOffset,
                     INT sysString, INT sysMsg, DWORD color, INT emoticon, INT autoSize)
    : m_nSysStringID(sysString), m_nSysMsgID(sysMsg), m_strText(text), m_nAlign(align), m_nFontType(fontType),
      m_nDigitOffset(digitOffset), m_dwColor(color), m_bEmoticon(emoticon), m_bAutoSize(autoSize) {
    if (!backTex.IsEmpty()) m_pBackTex = KtObject::LoadTexture(backTex, 1);
    SetProperText();
}

UClass* KtTextBox::GetScriptHandleClass() { return UTextBoxHandle::StaticClass(); }

void KtTextBox::SetText(const FString& text) {
    m_nSysStringID = -1;
    m_nSysMsgID = -1;
    m_strText = text;
    SetProperText();
}

void KtTextBox::SetToolTipText(const TCHAR* text) {
    m_Tooltip.Clear();
    if (!text || !*text) return;
    KConsoleServices* console = KConsoleServices::Get();
    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
        manager->MakeTooltipInfo(FString(text), &m_Tooltip, 0);
}

void KtTextBox::InitMultiLine() {
    NotePaintChange();
    m_pLineCanvas = nullptr;
    m_nLineCount = 0;
    m_Lines.Empty();
    m_LineWidths.Empty();
}

// A line mark is the backslash and "n" of a written text, or the carriage return and line feed
// that an earlier parse put in its place, so that a text parsed again (after a language change)
// keeps its lines.
namespace {
bool IsLineMarkAt(const TCHAR* chars, INT i, INT n) {
    return i + 1 < n && ((chars[i] == u'\\' && chars[i + 1] == u'n') || (chars[i] == u'\r' && chars[i + 1] == u'\n'));
}
}  // namespace

FString KtTextBox::ParseNewLineCharacter(const FString& source) {
    m_nLineCount = 1;
    const INT n = source.Len();
    const TCHAR* const chars = *source;
    // A text without a line mark (nearly every one) is kept as it is.
    INT first = 0;
    while (first < n && chars[first] != 0 && !IsLineMarkAt(chars, first, n)) ++first;
    if (first == n) return source;
    FString converted;
    FString line;
    INT marks = 0;
    for (INT i = 0; i < n; ++i) {
        const TCHAR c = chars[i];
        if (IsLineMarkAt(chars, i, n)) {
            m_Lines.AddItem(line);
            m_LineWidths.AddItem(MeasureText(*line, m_nFontType).width);
            line = FString();
            converted += u"\r\n";
            ++marks;
            ++i;
            continue;
        }
        const TCHAR one[2] = {c, 0};
        line += one;
        converted += one;
    }
    if (marks > 0) {
        const KtSize last = MeasureText(*line, m_nFontType);
        m_Lines.AddItem(line);
        m_LineWidths.AddItem(last.width);
        m_nLineHeight = last.height;
        m_nLineCount = marks + 1;
    }
    return converted;
}

void KtTextBox::SetProperText() {
    guard(KtTextBox::SetProperText);
    FString source = m_nSysStringID != -1 ? SystemStringText(m_nSysStringID)
                     : m_nSysMsgID != -1  ? SystemMsgText(m_nSysMsgID)
                                          : m_strText;
    InitMultiLine();
    m_strText = ParseNewLineCharacter(source);
    m_bPendingResize = m_bAutoSize;
    NotePaintChange();
    if (!m_strText.IsEmpty()) RefreshTextCoords();
    unguard;
}

void KtTextBox::RefreshTextCoords() {
    guard(KtTextBox::RefreshTextCoords);
    const KtSize size = MeasureText(*m_strText, m_nFontType);
    // The paint draws the text with this size while the canvas and its fonts stand as now.
    const UCanvas* canvas = KModule().Canvas;
    m_LineSize = size;
    m_pLineCanvas = canvas;
    m_nLineFonts = canvas ? canvas->GetFontGeneration() : 0;
    m_nLineLives = UObject::GetLifeGeneration();
    m_nLineFont = m_nFontType;
    m_nTextWidth = size.width + 1;
    m_nTextHeight = size.height;
    m_nAlignOffset = 0;
    NotePaintChange();
    if (!m_bAutoSize) {
        const INT x = AlignedX(m_nAlign, m_rect.width, m_nTextWidth);
        m_nAlignOffset = x < 0 ? 0 : x;
        return;
    }
    // The window moves so that the alignment point stays where it was, then takes the text's size.
    const INT dx = AlignedX(m_nAlign, m_rect.width, m_nTextWidth);
    MoveWindowAbs(m_rect.position.x + dx, m_rect.position.y, 0.0f);
    KtWnd::SetWindowSize((FLOAT)m_nTextWidth, (FLOAT)m_nTextHeight);
    unguard;
}

INT KtTextBox::OnLoad() {
    KControl::OnLoad();
    RefreshTextCoords();
    return 1;
}

void KtTextBox::SetWindowSize(FLOAT width, FLOAT height) { KControl::SetWindowSize(width, height); }

INT KtTextBox::OnLanguageChanged() {
    KControl::OnLanguageChanged();
    SetProperText();
    return 1;
}

INT KtTextBox::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    const INT x = (INT)(SWORD)LOWORD(lParam), y = (INT)(SWORD)HIWORD(lParam);
    if (IsTopWindowAt(x, y)) {
        m_bHover = 1;
        SetCapture();
    } else {
        m_bHover = 0;
        ReleaseCapture();
    }
    return 1;
}

const KtSize* KtTextBox::MeasuredLine(const KtGDevice* device) const {
    const UCanvas* canvas = device->GetCanvas();
    return canvas && canvas == m_pLineCanvas && m_nLineFonts == canvas->GetFontGeneration() &&
                   m_nLineLives == UObject::GetLifeGeneration() && m_nLineFont == m_nFontType
               ? &m_LineSize
               : nullptr;
}

void KtTextBox::DrawLine(KtGDevice* device, INT x, INT y, const TCHAR* text, const KtSize* line) {
    if (m_nFontType <= LastCanvasFont) {
        if (line) device->DrawTextOfLine(x, y, m_dwColor, text, *line, appTrunc(m_rect.width), m_nFontType, m_bEmoticon);
        else device->DrawTextW(x, y, m_dwColor, text, appTrunc(m_rect.width), 0, 1, m_nFontType, m_bEmoticon);
        return;
    }
    if (m_nFontType >= FirstDigitFont && m_nFontType <= FirstDigitFont + 2)
        device->DrawSpecialDigit(m_nFontType - FirstDigitFont, x, y, m_dwColor, text, 255);
}

void KtTextBox::PaintSingleLine(KtGDevice* device) {
    if (m_nAlign == Align_MacroIcon) {
        KWndUtil::DrawMacroText(device, 0, 0, m_dwColor, *m_strText);
        return;
    }
    DrawLine(device, m_nAlignOffset, m_nFontType <= LastCanvasFont ? 0 : m_nDigitOffset, *m_strText,
             MeasuredLine(device));
}

void KtTextBox::PaintMultiLine(KtGDevice* device) {
    INT smallestX = 0;
    for (INT i = 0; i < m_Lines.Num(); ++i) {
        const INT x = AlignedX(m_nAlign, m_rect.width, m_LineWidths(i));
        if (i == 0 || x < smallestX) smallestX = x;
        // Digit lines stand one below the other from the digit offset.
        const INT y = m_nFontType <= LastCanvasFont ? m_nLineHeight * i : m_nDigitOffset + m_nLineHeight * i;
        DrawLine(device, x, y, *m_Lines(i));
    }
    if (m_bAutoSize && m_bPendingResize) {
        m_bPendingResize = 0;
        NotePaintChange();
        MoveWindow(smallestX, 0, 0.0f);
        KtWnd::SetWindowSize((FLOAT)m_nTextWidth, (FLOAT)m_nTextHeight);
    }
}

INT KtTextBox::OnPaint(KtGDevice* device) {
    guard(KtTextBox::OnPaint);
    if (!device) return 0;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(m_rect.position.x, m_rect.position.y, w, h);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    if (m_pBackTex) device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackTex, 255, 1);
    if (!m_strText.IsEmpty()) {
        if (m_nLineCount <= 1) PaintSingleLine(device);
        else PaintMultiLine(device);
    }
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

INT KtTextBox::OnPostPaint(KtGDevice* device) {
    guard(KtTextBox::OnPostPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, appTrunc(m_rect.width), appTrunc(m_rect.height));
    if (m_bHover && m_pTooltip) m_pTooltip->DrawSimpleTooltip(device, m_Tooltip, 0, 0, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
