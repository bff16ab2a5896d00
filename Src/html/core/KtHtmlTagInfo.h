// The unit of a laid-out page: one text run, image, line break or form control. Text units
// measure and wrap their text, links and controls tell the page's window where they stand, and
// text runs and images draw themselves.
#pragma once

#include "HtmlElement.h"
#include "KtHtmlObject.h"

class KWINDOW_API KtHtmlTagInfo : public KtHtmlObject {
public:
    // What a unit is for.
    enum ERole : INT {
        ROLE_Plain = 0,
        ROLE_FileLink = 1,
        ROLE_ActionLink = 2,
        ROLE_Button = 3,
        ROLE_MultiEdit = 4,
        ROLE_Edit = 5,
        ROLE_Image = 6,
        ROLE_ComboBox = 7,
        ROLE_CommandLink = 8,
    };

    KtHtmlTagInfo(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT role, INT font);

    // Builds the unit from the element at index and moves index on by one (nothing at the end).
    void LoadHtml(const HtmlElementList& list, INT& index);
    void MakeTextCodeInfo(const HtmlElement& element);
    static INT GetEditBoxType(const TCHAR* text);
    // A page colour: null 0 (no colour), "LEVEL" 0xFFFFCC00, else "0xff" and the text read in
    // base 16 (reading stops at the first character that is no hexadecimal digit; more than
    // 32 bits give 0xFFFFFFFF).
    static DWORD GetMatchedColor(const TCHAR* text);

    void Align(INT width, INT height) override;
    void AlignPosition(INT width, INT height) override;
    void Draw(KtHtmlRunList& runs, INT ox, INT oy) const override;
    UBOOL IsRatioWidth() const override { return 0; }
    INT GetRatioWidth(INT) const override { return 0; }
    void Release() override;
    KtHtmlTagInfo* AsUnit() override { return this; }
    const KtHtmlTagInfo* AsUnit() const override { return this; }

    UBOOL IsLinkRole() const { return m_nRole == ROLE_FileLink || m_nRole == ROLE_ActionLink || m_nRole == ROLE_CommandLink; }
    // A plain text unit whose previous unit in the frame is a plain text unit too: the run's
    // first unit measures and draws the whole run.
    UBOOL IsLaterJoinedMember() const;

    INT m_nRole = 0;
    FString m_Target;
    FString m_Foreground;
    FString m_Background;
    FString m_Value;
    FString m_Selection;
    INT m_nLength = 0;
    FString m_ColorText;
    UBOOL m_bHasColor = 0;
    UTexture* m_pTexture = nullptr;
    INT m_nEditType = 0;
    FString m_Text;
    INT m_nStartX = 0;
    INT m_nEndX = 0;

private:
    // The texts of this unit and of the later members of its run.
    FString JoinedText() const;
    void DrawTextCode(KtHtmlRunList& runs, INT ox, INT oy, UBOOL isLink) const;
};
