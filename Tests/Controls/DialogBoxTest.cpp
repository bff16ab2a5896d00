// The dialog base, the system dialog record and the warning dialog box; and what the button and
// the warning dialog draw.
#include "ButtonsWorld.h"

#include "FCanvasCall.h"
#include "GameDataBuilder.h"
#include "KtDialogBox.h"
#include "KtDialogBoxInfo.h"
#include "KtGDevice.h"
#include "KtWarningDialogBox.h"
#include "UCanvas.h"
#include "UMaterial.h"

namespace {
class DialogBoxTest : public ButtonsTest {
protected:
    // The warning is a child of the root window, not of a host, with its corner at 384,330. The
    // button and text positions expected below are offsets from that corner.
    KtWarningDialogBox* MakeWarning() {
        KtWarningDialogBox* warning = ConstructObject<KtWarningDialogBox>();
        warning->SetPosition(384, 330, 0, 0, 0, 0, 0);
        warning->SetWindowSize(256.f, 108.f);
        warning->SetHandle(RootWnd->RegisterChildWindow(warning, 0));
        return warning;
    }
    // The canvas operations of one paint of the window, described.
    std::string PaintOps(KtWnd* window) {
        KtGDevice* device = Root->GetGDevice();
        device->SetCanvas(World->Canvas);
        KModule().Canvas = World->Canvas;  // the canvas that texts are measured on
        World->Canvas->ClearCalls();
        window->OnPaint(device);
        // Both the device and the module let go of the canvas again, so neither keeps it beyond
        // this one paint.
        device->ReleaseCanvas();
        KModule().Canvas = nullptr;
        std::string s;
        // Only texts and tiles are kept; clips and other operations are left out. Lines are joined
        // by a newline without a trailing one, so two operations give exactly one '\n'.
        for (const FCanvasCall& call : World->Canvas->Calls)
            if (call.Op == CANVAS_Text || call.Op == CANVAS_Tile || call.Op == CANVAS_TileUV)
                s += (s.empty() ? "" : "\n") + call.Describe().ToUtf8();
        return s;
    }
};
}  // namespace

TEST_F(DialogBoxTest, OpenDialogStaysThroughAPlainHideAndEndModalClosesIt) {
    KtDialogBox* dialog = Place(ConstructObject<KtDialogBox>(), "Ask", 0, 0, 100, 50);
    // Place made the dialog visible, so it is hidden first; otherwise the check after DoModal
    // would not prove that DoModal shows it.
    dialog->HideWindow();
    dialog->DoModal();
    EXPECT_TRUE(dialog->IsShowWindow(0));
    EXPECT_TRUE(dialog->GetWindowStyle() & KWS_MODAL);
    EXPECT_TRUE(dialog->IsFocused());
    // While KWS_MODAL is set a hide request has no effect. EndModal removes the style and hides
    // the window, after which HideWindow works as usual.
    dialog->HideWindow();
    EXPECT_TRUE(dialog->IsShowWindow(0));
    dialog->EndModal();
    EXPECT_FALSE(dialog->IsShowWindow(0));
    EXPECT_FALSE(dialog->GetWindowStyle() & KWS_MODAL);
    dialog->ShowWindow();
    dialog->HideWindow();  // not modal: a plain hide
    EXPECT_FALSE(dialog->IsShowWindow(0));
}

TEST_F(DialogBoxTest, WarningWithoutTheExitFlagClosesOnOK) {
    KtWarningDialogBox* warning = MakeWarning();
    ASSERT_NE(warning->GetOKButton(), nullptr);
    EXPECT_EQ(warning->GetOKButton()->GetControlID(), 4100);
    // The button sits 90,75 from the dialog's corner and is 76 x 23, so the click below at offset
    // 100,80 lands 10,5 inside it.
    EXPECT_EQ(warning->GetOKButton()->GetRect(), KtRect(384 + 90, 330 + 75, 76, 23));
    warning->SetWarningMessage(u"The gate is closed.");
    warning->DoModal();
    // The OK button's click reaches the dialog as its notification.
    Click(384 + 100, 330 + 80);
    EXPECT_FALSE(warning->IsShowWindow(0));
    EXPECT_EQ(warning->GetExitFlag(), 0);
    EXPECT_EQ(appExitRequests().Num(), 0);
}

TEST_F(DialogBoxTest, WarningWithTheExitFlagEndsTheApplicationOnOK) {
    KtWarningDialogBox* warning = MakeWarning();
    warning->SetExitFlag(1);
    warning->DoModal();
    // The OK notification is sent straight to the dialog, with no mouse involved. The answer 1
    // means handled: one exit request with the value 0 is recorded, and the dialog stays open.
    EXPECT_EQ(warning->DispatchWndMsg(KWM_NOTIFY, 4100, 4100), 1);
    ASSERT_EQ(appExitRequests().Num(), 1);
    EXPECT_EQ(appExitRequests()(0), 0);
    EXPECT_TRUE(warning->IsShowWindow(0));
    EXPECT_EQ(warning->DispatchWndMsg(KWM_NOTIFY, 4101, 0), 0);  // another child: not the OK handler
}

TEST_F(DialogBoxTest, WarningDrawsBackIconAndTextOnlyWhenThereIsText) {
    UTexture::Declare(u"QxUI_tz3.dialog.system_back", 256, 128);
    UTexture::Declare(u"QxUI_tz3.dialog.warningicon", 32, 32);
    KtWarningDialogBox* warning = MakeWarning();
    const std::string empty = PaintOps(warning);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 1) << empty;  // the back texture and the icon
    EXPECT_EQ(empty.find("Text"), std::string::npos);
    warning->SetWarningMessage(u"Low light.");
    const std::string text = PaintOps(warning);
    // The text starts 41,16 from the dialog's corner (384 + 41, 330 + 16) and is given a width of
    // 200.
    EXPECT_NE(text.find("Text 425,346 color=FFDCDCDC \"Low light.\" lead=0 width=200"), std::string::npos) << text;
}

TEST_F(DialogBoxTest, ButtonNameIsCentredInTheEnabledOrDisabledColour) {
    KtButton* button = MakeButton();
    button->SetButtonName(FString(u"Go"));  // 12 x 12 in the fixed metrics
    std::string ops = PaintOps(button);
    // A 12 x 12 text starting at 124,114 has its middle at 130,120, the centre the name is aligned
    // to.
    EXPECT_NE(ops.find("Text 124,114 color=FFE6DCBE \"Go\""), std::string::npos) << ops;
    button->SetEnable(0);
    ops = PaintOps(button);
    EXPECT_NE(ops.find("color=FFA0A0A0 \"Go\""), std::string::npos) << ops;
}

TEST_F(DialogBoxTest, DialogRecordTextsParametersAndSystemMessage) {
    KtDialogBoxInfo info;
    EXPECT_EQ(info.Kind, -1);
    EXPECT_EQ(info.EditType, 3);
    EXPECT_EQ(info.FirstBox, 1);
    EXPECT_EQ(info.ProgressTime, 10000);
    // A null parameter leaves its slot empty and does not shift the later ones: "Cinder" still
    // lands in slot 2.
    info.SetMessageParams(u"Ash", nullptr, u"Cinder");
    EXPECT_EQ(info.Params[0].ToUtf8(), "Ash");
    EXPECT_TRUE(info.Params[1].IsEmpty());
    EXPECT_EQ(info.Params[2].ToUtf8(), "Cinder");
    info.SetMessage(u"Hello");
    // Null is a valid message and clears the one set before.
    info.SetMessage(nullptr);
    EXPECT_TRUE(info.Message.IsEmpty());
    info.SetReserved(u"Tarn");
    // The two overloads fill separate fields, so setting the three numbers must not disturb the
    // text stored just before.
    info.SetReserved(1, 2, 3);
    EXPECT_EQ(info.ReservedText.ToUtf8(), "Tarn");
    EXPECT_EQ(info.Reserved[2], 3);

    FQxSystemMsgData msg;
    msg.Text = u"Leave the hall?";
    msg.Sound = u"Snd.A";
    msg.Sound2 = u"Snd.B";
    // The record is looked up by its number in the game data, so message 44 has to be entered
    // before SetSystemMessage can copy its text and both sounds.
    GQxGameData->SystemMessages.Set(44, msg);
    info.SetSystemMessage(44);
    EXPECT_EQ(info.Message.ToUtf8(), "Leave the hall?");
    EXPECT_EQ(info.Sound1.ToUtf8(), "Snd.A");
    EXPECT_EQ(info.Sound2.ToUtf8(), "Snd.B");
    info.SetSystemMessage(45);  // no such message: the message goes, the sounds stay
    EXPECT_TRUE(info.Message.IsEmpty());
    EXPECT_EQ(info.Sound1.ToUtf8(), "Snd.A");
}
