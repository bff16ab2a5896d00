// The edit-box natives by handle and by name and the multi-line edit natives by name: each
// reaches only its control (or a subclass); on any other window it does nothing.
#include "BridgeWorld.h"

#include "KtEditBox.h"
#include "KtMultiEdit.h"

namespace {
// Sets up the two routes to an edit control: its own script handle, and an API object that is told
// the window's name in each call.
class EditNativesTest : public BridgeTest {
protected:
    // The name given here is what the by-name natives are called with, so it must match the first
    // argument of those calls. The box is added to Windows like the other windows of the fixture.
    KtEditBox* MakeBox(const char* name, INT type = EBT_DEFAULT) {
        KtEditBox* box = KtProbeWnd::PlaceTestWnd(KtEditBox::Make(type), name, 0, 0, 200, 17, KWS_VISIBLE, RootWnd);
        Windows.AddItem(box);
        return box;
    }
    // Builds the object from its script class name, as the by-name classes are reached here
    // without their C++ types. It goes into Scripts, the fixture's list of objects to delete.
    UObject* ByName(const TCHAR* cls) {
        UObject* o = UObject::StaticConstructObject(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, cls));
        Scripts.AddItem(o);
        return o;
    }
    // Text puts quotes around a string, so expected values carry them too and an empty box reads
    // as two quotes.
    std::string HandleString(KtEditBox* box) {
        FScriptResult text(ST_String);
        Call(box->GetScriptHandle(), u"GetString", {}, &text);
        return Text(text);
    }
};
}  // namespace

// Writes by one route and reads by the other where it can, which shows that the name and the
// handle lead to the same control.
TEST_F(EditNativesTest, TextTypesAndLimitsByHandleAndByName) {
    KtEditBox* box = MakeBox("Account");
    UObject* api = ByName(u"KWindow.UIAPI_EDITBOX");
    Call(api, u"SetString", {FScriptValue::String(u"Account"), FScriptValue::String(u"abc")});
    EXPECT_EQ(HandleString(box), "\"abc\"");
    Call(box->GetScriptHandle(), u"AddString", {FScriptValue::String(u"de")});
    FScriptResult byName(ST_String);
    Call(api, u"GetString", {FScriptValue::String(u"Account")}, &byName);
    EXPECT_EQ(Text(byName), "\"abcde\"");
    Call(box->GetScriptHandle(), u"SimulateBackspace", {});
    EXPECT_EQ(HandleString(box), "\"abcd\"");

    // The maximum length by handle; a negative count is ignored.
    Call(box->GetScriptHandle(), u"SetMaxLength", {FScriptValue::Int(5)});
    // Sent after a valid limit on purpose: the 5 read back below shows that -1 neither replaced
    // nor removed it.
    Call(box->GetScriptHandle(), u"SetMaxLength", {FScriptValue::Int(-1)});
    FScriptResult max(ST_Int);
    Call(box->GetScriptHandle(), u"GetMaxLength", {}, &max);
    EXPECT_EQ(Text(max), "5");
    // SetString replaces the text of a full box.
    Call(api, u"SetString", {FScriptValue::String(u"Account"), FScriptValue::String(u"xyz")});
    EXPECT_EQ(HandleString(box), "\"xyz\"");

    // The words are matched whatever their case, as "Password", "NUMBER" and "normal" show.
    // "normal" follows "NUMBER", so it has to switch the box back, and the unknown word "sideways"
    // must end at the default type.
    const struct {
        const char16_t* word;
        INT type;
    } types[] = {{u"Password", EBT_PASSWORD}, {u"NUMBER", EBT_NUMBER}, {u"normal", EBT_DEFAULT}, {u"sideways", EBT_DEFAULT}};
    for (const auto& t : types) {
        Call(api, u"SetEditType", {FScriptValue::String(u"Account"), FScriptValue::String(t.word)});
        EXPECT_EQ(box->GetEditType(), t.type) << FString(t.word).ToUtf8();
    }
    Call(api, u"SetHighLight", {FScriptValue::String(u"Account"), FScriptValue::Bool(1)});
    EXPECT_EQ(box->GetHighLight(), 1);
    Call(box->GetScriptHandle(), u"Clear", {});
    EXPECT_EQ(HandleString(box), "\"\"");
}

TEST_F(EditNativesTest, MultiEditTextByName) {
    KtMultiEdit* edit = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtMultiEdit>(1, 1, 16), "Memo", 0, 0, 200, 60,
                                                 KWS_VISIBLE, RootWnd);
    Windows.AddItem(edit);
    UObject* api = ByName(u"KWindow.UIAPI_MULTIEDITBOX");
    Call(api, u"SetString", {FScriptValue::String(u"Memo"), FScriptValue::String(u"one\ntwo")});
    // The second text must replace the first: two lines are expected, where appending would leave
    // more.
    Call(api, u"SetString", {FScriptValue::String(u"Memo"), FScriptValue::String(u"first\nsecond")});
    EXPECT_EQ(edit->GetLines().GetCount(), 2);
    FScriptResult text(ST_String);
    Call(api, u"GetString", {FScriptValue::String(u"Memo")}, &text);
    // The line break survives the way in and out, although the control keeps the text as separate
    // lines.
    EXPECT_EQ(Text(text), "\"first\nsecond\"");
}

TEST_F(EditNativesTest, WindowsOfAnotherClassAreLeftAlone) {
    // A window that can be found by name but is no edit control, so the class check and not a
    // failed lookup is what is tested.
    MakeWnd("Plain");
    FScriptResult text(ST_String);
    Call(ByName(u"KWindow.UIAPI_EDITBOX"), u"GetString", {FScriptValue::String(u"Plain")}, &text);
    EXPECT_EQ(Text(text), "\"\"");
    FScriptResult memo(ST_String);
    Call(ByName(u"KWindow.UIAPI_MULTIEDITBOX"), u"GetString", {FScriptValue::String(u"Plain")}, &memo);
    EXPECT_EQ(Text(memo), "\"\"");
    // Has no answer to compare; the call only has to return without treating the plain window as a
    // multi-line edit.
    Call(ByName(u"KWindow.UIAPI_MULTIEDITBOX"), u"SetString", {FScriptValue::String(u"Plain"), FScriptValue::String(u"x")});
}
