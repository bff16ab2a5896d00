// The definition record of "EditBox": the edit type, the maximum length, the show-cursor flag
// and the chat-mark flag of a single-line edit box. Nothing is inherited through "extends".
#pragma once

#include "XMLUIData.h"

class KWINDOW_API XMLEditBoxData : public XMLUIData {
public:
    XMLEditBoxData();
    ~XMLEditBoxData() override;

    INT Process(XMLNode* node, FString parentName) override;
    INT Create(XMLWindowMap* nameMap, KtWnd* parentWnd) override;
    void Serialize(FArchive& ar) override;
    void Init() override;
    void Destroy() override;

    virtual void SetEditBoxType(INT type) { m_EditType = type; }
    // -1 (not given) becomes 0.
    virtual void SetChatMark(INT flag) { m_ChatMark = flag == -1 ? 0 : flag; }

    INT GetEditBoxType() const { return m_EditType; }
    INT GetMaxLength() const { return m_MaxLength; }
    INT GetShowCursor() const { return m_ShowCursor; }
    INT GetChatMark() const { return m_ChatMark; }

private:
    INT m_EditType = 0;
    INT m_MaxLength = -9999;
    INT m_ShowCursor = -1;
    INT m_ChatMark = -1;
};
