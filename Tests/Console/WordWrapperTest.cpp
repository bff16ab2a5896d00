// The Thai line-breaking tool over the loopback interface: a page's answer put into the page, a
// server that never answers or drips its answer, one that sends more than its answer, no server
// at all, and the batch over the input folder.
#include "LoginWorld.h"

#include "FConfigCache.h"
#include "KtComboBox.h"
#include "LoopbackListener.h"
#include "QxWordWrapperWnd.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

class WordWrapperTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        StartLogin();
    }
    void TearDown() override {
        if (Tool) {
            Console->GetWndMain()->UnRegisterKWindow(Tool->GetHandle());
            delete Tool;
            Tool = nullptr;
        }
        LoginTest::TearDown();
    }
    // The tool made as the console makes it, connecting to the port with the read time-out.
    void MakeTool(INT port, INT readTimeout = 1000) {
        GConfig->SetInt(u"ThaiWordWrap", u"Port", port);
        GConfig->SetInt(u"ThaiWordWrap", u"ReadTimeout", readTimeout);
        Tool = ConstructObject<QxWordWrapperWnd>();
        Tool->SetWindowSize(300.f, 300.f);
        Tool->SetHandle(Console->GetWndMain()->RegisterKWindow(Tool, KWS_VISIBLE, nullptr));
    }
    // An answer of the server: its length in code units and its text, little-endian.
    static std::string Answer(const std::u16string& text) {
        std::string bytes;
        const uint32_t n = (uint32_t)text.size();
        for (int i = 0; i < 4; ++i) bytes.push_back((char)((n >> (8 * i)) & 0xFF));
        for (char16_t c : text) {
            bytes.push_back((char)(c & 0xFF));
            bytes.push_back((char)(c >> 8));
        }
        return bytes;
    }
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    QxWordWrapperWnd* Tool = nullptr;
};

TEST_F(WordWrapperTest, APagesAnswerIsInsertedAtTheServersBreaks) {
    FLoopbackListener server;
    ASSERT_TRUE(server.IsListening());
    MakeTool(server.Port());
    EXPECT_TRUE(Tool->IsConnected());
    EXPECT_EQ(Message(), "Connection O~~~K~~~~ to WordWrap Server!!!!!");
    ASSERT_TRUE(server.Accept());
    ASSERT_NE(Tool->GetModeCombo(), nullptr);
    EXPECT_EQ(Tool->GetModeCombo()->GetSelectedNum(), 0);
    // The answer waits before the question, so that the blocking exchange finds it.
    ASSERT_TRUE(server.Write(Answer(u"ab<br1>cd<br1>")));
    Tool->SetPageText(FString(u"<body><font color=\"LEVEL\">ab</font>cd</body>"));
    Tool->InsertLineBreaks(u"abcd", 260);
    EXPECT_EQ(Tool->GetPageText().ToUtf8(), "<body><font color=\"LEVEL\">ab<br1></font>cd<br1></body>");
    // The request: width 260, four code units, the text.
    const std::string request = server.ReadUntil(std::string("d\0", 2), 1000);
    EXPECT_EQ(request, std::string("\x04\x01\0\0\x04\0\0\0a\0b\0c\0d\0", 16));
    Tool->SplitSpansAtBreaks();
    EXPECT_EQ(Tool->GetPageText().ToUtf8(),
              "<body><font color=\"LEVEL\">ab</font><br1><font color=\"LEVEL\"></font>cd<br1></body>");
    // An answer of exactly its length keeps the connection for the next run.
    EXPECT_TRUE(Tool->IsConnected());
    EXPECT_EQ(Log->Count(u"WordWrap: the server sent more than its answer"), 0);
}

TEST_F(WordWrapperTest, BytesBeyondAnAnswerCloseTheConnection) {
    FLoopbackListener server;
    MakeTool(server.Port());
    ASSERT_TRUE(server.Accept());
    // The answer and the start of another: the extra bytes must not answer the next run.
    ASSERT_TRUE(server.Write(Answer(u"ab<br1>cd") + Answer(u"zz<br1>")));
    Tool->SetPageText(FString(u"abcd"));
    Tool->InsertLineBreaks(u"abcd", 100);
    EXPECT_EQ(Tool->GetPageText().ToUtf8(), "ab<br1>cd");
    EXPECT_EQ(Log->Count(u"WordWrap: the server sent more than its answer; the connection is closed"), 1);
    EXPECT_FALSE(Tool->IsConnected());
    Tool->InsertLineBreaks(u"cd", 100);
    EXPECT_EQ(Tool->GetPageText().ToUtf8(), "ab<br1>cd");
}

TEST_F(WordWrapperTest, AnAnswerDrippedByteByByteIsGivenUpAtTheReadTimeOut) {
    FLoopbackListener server;
    MakeTool(server.Port(), 200);
    ASSERT_TRUE(server.Accept());
    // Each byte comes well inside the read time-out, the whole answer far beyond it: only a
    // bound on the whole answer gives up on it (each read alone would wait for ever).
    const std::string answer = Answer(u"ab<br1>cd<br1>");
    std::atomic<bool> stop{false};
    std::thread dripper([&] {
        for (char byte : answer) {
            for (int i = 0; i < 5 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (stop || !server.Write(std::string(1, byte))) return;
        }
    });
    Tool->SetPageText(FString(u"abcd"));
    Tool->InsertLineBreaks(u"abcd", 100);
    stop = true;
    dripper.join();
    EXPECT_EQ(Tool->GetPageText().ToUtf8(), "abcd");
    EXPECT_EQ(Message(), "Disconnect!!!!");
    EXPECT_FALSE(Tool->IsConnected());
}

TEST_F(WordWrapperTest, AServerThatNeverAnswersTimesOutWithAMessage) {
    FLoopbackListener server;
    MakeTool(server.Port(), 200);
    ASSERT_TRUE(server.Accept());
    Tool->SetPageText(FString(u"abcd"));
    Tool->InsertLineBreaks(u"abcd", 100);
    EXPECT_EQ(Tool->GetPageText().ToUtf8(), "abcd");
    EXPECT_EQ(Message(), "Disconnect!!!!");
    // The connection is given up: later runs fail at once.
    EXPECT_FALSE(Tool->IsConnected());
}

TEST_F(WordWrapperTest, WithoutAServerPagesAreConvertedWithoutMarks) {
    MakeTool(FLoopbackListener::UnusedPort());
    EXPECT_FALSE(Tool->IsConnected());
    EXPECT_EQ(Message(), "Connection Failed to WordWrap Server!!!!!");
    // Only the local machine serves.
    EXPECT_FALSE(Tool->Connect("10.1.2.3", 7778));
    // The batch: each input file read (its mark kept, blank runs collapsed) and written out.
    namespace fs = std::filesystem;
    fs::create_directories(GameDir() + "/INPUT_THAI_HTML");
    fs::create_directories(GameDir() + "/OUTPUT_THAI_HTML");
    const std::string page("\xFF\xFE<\0a\0>\0 \0 \0 \0b\0", 16);
    std::ofstream(GameDir() + "/INPUT_THAI_HTML/one.htm", std::ios::binary) << page;
    Log->ExpectLine(u"one.htm parsing SUCCESS!!");
    EXPECT_EQ(Tool->ConvertAllFiles(), 1);
    EXPECT_EQ(Tool->GetConverted(), 1);
    EXPECT_EQ(ReadFile(GameDir() + "/OUTPUT_THAI_HTML/one.htm"), std::string("\xFF\xFE<\0a\0>\0 \0b\0", 12));
    // A name that is not a plain file name is never written.
    EXPECT_FALSE(Tool->WriteOutputFile(u"..\\escape.htm"));
}

}  // namespace
