// The message bar at the bottom of the pre-game screens: one line (or a wrapped block) of text,
// either a literal text or the text of a system message, over its background.
#pragma once

#include "KtWnd.h"

class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtMessageWnd : public KtWnd {
    DECLARE_CLASS(KtMessageWnd, KtWnd, 0, KWindow)
public:
    enum : DWORD { TextColor = 0xFFDCDCDC };

    // Shows system message n; the literal text is emptied.
    void SetMessage(INT n);
    // Shows the text (ignored when null); the message number becomes -1.
    void SetMessageText(const TCHAR* text);
    // Empties the literal text; the message number stays.
    void Clear() override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    // What the paint reads, for the paint cache (KtWndPaintCache).
    UBOOL AddPaintKey(KtWndPaintKey& key);

    const FString& GetText() const { return m_strText; }
    INT GetMessageNumber() const { return m_nMessage; }
    // What the bar shows: the literal text, else the system message's text, else nothing.
    FString GetShownText() const;

private:
    UTexture* m_pBackTex = nullptr;
    FString m_strText;
    INT m_nMessage = -1;
};
