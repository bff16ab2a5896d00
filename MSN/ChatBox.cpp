/*
 * Turns conversation text into list rows and paints them. Text is fitted first, then cut into
 * lines by the WrapTextFirst and WrapTextNext pair, and each line becomes a row with its colour,
 * an indent mark and perhaps an icon. OnPaint places rows by that mark and icon, so the widths
 * subtracted when wrapping and the offsets used when drawing have to change together.
 */
#include "ChatBox.h"

#include "KtGDevice.h"
#include "KtItemCell.h"
#include "MsnFriend.h"
#include "MsnGameText.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(ChatBox)

INT ChatBox::OnCreate() {
    KtListBox::OnCreate();
    SetTextOffset(4, 4);
    SetLineGap(6);
    return 1;
}

void ChatBox::Add(const TCHAR* text, DWORD color, INT indent) {
    guard(ChatBox::Add);
    if (!text) return;
    const FString working = MsnGameText::Fit(text, MsnGameText::LineText);
    // Clamped at 0 before the cast, as a negative width would turn into a huge unsigned one. A box
    // 238 wide gives 216 pixels, or 201 when indented.
    const UINT width = (UINT)Max(appTrunc(m_rect.width) - (indent ? 37 : 22), 0);
    for (const TCHAR* line = KtGDevice::WrapTextFirst(*working, width, 0); line; line = KtGDevice::WrapTextNext(width, 0))
        AddRow(line, color, indent ? 1 : 0, nullptr, 1);
    unguard;
}

FString ChatBox::MakeHeader(const FString& name) {
    FString header = MsnGameText::SystemMessage(HeaderMessage);
    // A system message without the parameter gets the name in front instead.
    if (!MsnGameText::Substitute(header, u"$s1", name)) header = name + header;
    return MsnGameText::Fit(header, MsnGameText::HeaderText);
}

void ChatBox::AddMessage(const TCHAR* text, const MsnFriend* sender, DWORD color) {
    guard(ChatBox::AddMessage);
    if (!sender) {
        Add(text, color, 0);
        return;
    }
    MsnFriend copy(*sender);
    Add(*MakeHeader(copy.GetDecodedNickname()), HeaderColor, 0);
    Add(text, TextColor, 1);
    unguard;
}

void ChatBox::AddIconLine(UTexture* icon, const TCHAR* text, DWORD color) {
    guard(ChatBox::AddIconLine);
    if (!text) return;
    const FString working = MsnGameText::Fit(text, MsnGameText::LineText);
    const INT width = appTrunc(m_rect.width);
    const TCHAR* line = KtGDevice::WrapTextFirst(*working, (UINT)Max(width - 35, 0), 0);
    if (!line) return;
    AddRow(line, color, -1, icon, 1);
    while ((line = KtGDevice::WrapTextNext((UINT)Max(width - 22, 0), 0))) AddRow(line, color, -1, nullptr, 1);
    unguard;
}

INT ChatBox::OnPaint(KtGDevice* device) {
    guard(ChatBox::OnPaint);
    const INT width = appTrunc(m_rect.width);
    PaintShownRows(device, [&](const KtLBData& row, INT, INT k) {
        const INT y = m_nTextY + k * RowPitch();
        const TCHAR* text = row.text.GetText() ? row.text.GetText() : u"";
        if (row.icon) {
            KtItemCell::DrawIcon(device, row.icon, m_nTextX, y, IconSize, IconSize);
            device->DrawTextW(m_nTextX + 17, y + 2, row.GetColor(), text, width - 35);
        } else {
            // Only rows marked 0 start at the left edge. The further rows of an icon line, marked
            // -1, are shifted by 15 pixels like indented ones.
            device->DrawTextW(m_nTextX + (row.reserved == 0 ? 0 : IndentWidth), y, row.GetColor(), text, width - 22);
        }
    });
    return 1;
    unguard;
}
