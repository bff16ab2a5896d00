/*
 * Breaks message text into rows that fit the box and paints the rows in view. AddMessage chooses
 * the layout of a line and passes the text to Add, which wraps it and stores one row for each
 * piece. The wrapping in Add and the drawing in OnPaint share the same 22-pixel allowance, so the
 * two must change together.
 */
#include "QxChatBox.h"

#include "KtGDevice.h"
#include "MsnGameText.h"

IMPLEMENT_CLASS(QxChatBox)

void QxChatBox::Add(const TCHAR* text, DWORD color, INT indent) {
    // A width of 238 leaves 216 pixels for a plain line and 204 for an indented one; Max keeps a
    // very narrow box from turning into a huge unsigned width.
    guard(QxChatBox::Add);
    if (!text) return;
    const FString working = MsnGameText::Fit(text, MsnGameText::LineText);
    const UINT width = (UINT)Max(appTrunc(m_rect.width) - 22 - (indent ? 12 : 0), 0);
    // WrapTextNext is given no text: it continues the wrap that WrapTextFirst began, so nothing
    // inside the loop may start another one.
    for (const TCHAR* line = KtGDevice::WrapTextFirst(*working, width, 0); line; line = KtGDevice::WrapTextNext(width, 0)) {
        const FString row = indent ? MsnGameText::Fit(FString(u"   ") + line, MsnGameText::NoticeText) : FString(line);
        AddRow(*row, color, -1, nullptr, 1);
    }
    unguard;
}

// The colour counts only for a line without a name; a named line takes HeaderColor and TextColor.
void QxChatBox::AddMessage(const TCHAR* name, const TCHAR* text, DWORD color) {
    guard(QxChatBox::AddMessage);
    if (!name || !name[0]) {
        Add(text, color, 0);
        return;
    }
    FString header = MsnGameText::SystemMessage(HeaderMessage);
    // Without a $s1 to replace in the system message, the bare name serves as the header.
    if (!MsnGameText::Substitute(header, u"$s1", name)) header = name;
    Add(*MsnGameText::Fit(header, MsnGameText::HeaderText), HeaderColor, 0);
    Add(text, TextColor, 1);
    unguard;
}

INT QxChatBox::OnPaint(KtGDevice* device) {
    guard(QxChatBox::OnPaint);
    const INT width = appTrunc(m_rect.width);
    // Row k lies k times 18 pixels below m_nTextY, so k = 2 is drawn 36 pixels down.
    PaintShownRows(device, [&](const KtLBData& row, INT, INT k) {
        device->DrawTextW(m_nTextX, m_nTextY + k * RowPitchPixels, row.GetColor(), row.text.GetText() ? row.text.GetText() : u"",
                          width - 22);
    });
    return 1;
    unguard;
}
