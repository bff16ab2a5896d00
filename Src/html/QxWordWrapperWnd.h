// The Thai line-breaking tool: a developer window of the Thai HTML mode that converts every page
// of an input folder into one with explicit line breaks. It shows each page where its mode says;
// while the page is laid out, each run of text comes here with its frame's width, is sent to the
// line-breaking server on the local machine, and the marks of its answer are put into the page's
// own text. The spans that the marks cut are split, and the page is written to the output folder.
// The connection is a blocking one on the engine thread, to 127.0.0.1 only, with time-outs on
// connect and on each whole answer, and answers bounded by the exchange's buffer; a server that
// sends more than its answer loses the connection.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtComboBox;

class KWINDOW_API QxWordWrapperWnd : public KtWnd {
    DECLARE_CLASS(QxWordWrapperWnd, KtWnd, 0, KWindow)
public:
    enum : INT { GenerateButtonID = (INT)0xFF330001, ModeComboID = (INT)0xFF330002, DefaultPort = 7778 };
    // The modes: where a converted page is shown.
    enum : INT { MODE_Npc = 0, MODE_Petition = 1, MODE_Help = 2, MODE_ServerInfo = 3 };
    // The fixed folders of the batch.
    static const TCHAR* InputFolder() { return u"..\\INPUT_THAI_HTML\\"; }
    static const TCHAR* OutputFolder() { return u"..\\OUTPUT_THAI_HTML\\"; }
    // The settings (main configuration, section "ThaiWordWrap"): "Port", and the time-outs in
    // milliseconds "ConnectTimeout" and "ReadTimeout".
    enum : INT { DefaultConnectTimeout = 2000, DefaultReadTimeout = 5000 };

    ~QxWordWrapperWnd() override;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;

    // Connects to the line-breaking server; a host that is not the local machine is refused.
    bool Connect(const char* host, INT port);
    // Sends the request in one call and reads the whole answer (at most 4096 bytes) within the
    // read time-out; bytes beyond the answer close the connection (the answer is still given).
    bool SendAndReceive(INT length, const BYTE* request, TArray<BYTE>& reply);
    // Asks the server to break the text for the width and marks the page text.
    void InsertLineBreaks(const TCHAR* text, INT width);
    // Reads a page file into the page text (blank runs collapsed); false when it cannot be opened.
    bool ThaiHtmlConvertor(const TCHAR* path);
    void SplitSpansAtBreaks();
    // Writes the page text (UTF-16 little-endian, no mark, no terminator) to the output folder
    // under the name, replacing a read-only file too; a name that is not a plain file name is
    // refused.
    bool WriteOutputFile(const TCHAR* name);
    void ResetCursor() { m_nCursor = 0; }
    // Converts every file of the input folder; answers 1.
    INT ConvertAllFiles();
    // Shows the page text where the mode says.
    void ShowPage();

    INT GetConverted() const { return m_nConverted; }
    INT IsConnected() const { return m_Socket != 0; }
    const FString& GetPageText() const { return m_strPage; }
    void SetPageText(const FString& page) { m_strPage = page; }
    INT GetCursor() const { return m_nCursor; }
    KtComboBox* GetModeCombo() const { return m_pModeCombo; }

private:
    void CloseSocket();
    static void Say(const TCHAR* text);

    KtComboBox* m_pModeCombo = nullptr;
    KtButton* m_pGenerateButton = nullptr;
    INT m_nConverted = 0;
    UPTRINT m_Socket = 0;
    FString m_strPage;
    INT m_nCursor = 0;
};
