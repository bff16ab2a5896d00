// The engine parameter stack and the script-visible "Core.ParamStack" object.
#include "KWindowTestEnv.h"
#include "QxParamStack.h"
#include "UClass.h"
#include "UParamStack.h"

class ParamStackTest : public KWindowTest {};

TEST_F(ParamStackTest, ReadsBackFirstInFirstOutAndCountsOneUnderflowPastTheEnd) {
    const TCHAR* text = TEXT("abc");
    QxParamStack stack(2);  // the capacity is a hint: three values fit
    stack.PushBack(5);
    stack.PushBack(text);
    stack.PushBack(-1);
    ASSERT_EQ(stack.Num(), 3);
    EXPECT_EQ(stack.TopInt(), 5);
    EXPECT_EQ(stack.TopString(), text);
    EXPECT_EQ(stack.TopInt(), -1);
    EXPECT_EQ(stack.GetUnderflowCount(), 0);
    EXPECT_EQ(stack.Top(), 0);
    EXPECT_EQ(stack.GetUnderflowCount(), 1);
    EXPECT_EQ(stack.TopString(), nullptr);  // a null text past the end, counted as well
    EXPECT_EQ(stack.GetUnderflowCount(), 2);
    // Restart rewinds to the first value without losing any.
    stack.Restart();
    EXPECT_EQ(stack.TopInt(), 5);
    EXPECT_EQ(stack.Describe(), FString(TEXT("(5, \"abc\", -1)")));
}

TEST_F(ParamStackTest, NeverTurnsAnIntegerSlotIntoATextPointer) {
    QxParamStack stack;
    stack.PushBack(0x1234);
    stack.PushBack(0);  // the null text that pushers use for an empty text
    stack.PushBack((const TCHAR*)nullptr);
    EXPECT_EQ(stack.TopString(), nullptr);
    EXPECT_EQ(stack.GetMismatchCount(), 1);
    EXPECT_EQ(stack.TopString(), nullptr);
    EXPECT_EQ(stack.TopString(), nullptr);
    EXPECT_EQ(stack.GetMismatchCount(), 1);
    EXPECT_EQ(stack.GetUnderflowCount(), 0);
    EXPECT_EQ(stack.Describe(), FString(TEXT("(4660, 0, null)")));
}

TEST_F(ParamStackTest, ClearEmptiesAndCopiesKeepTheirOwnReadPosition) {
    QxParamStack stack;
    stack.PushBack(1);
    stack.PushBack(2);
    EXPECT_EQ(stack.TopInt(), 1);
    QxParamStack copy = stack;
    EXPECT_EQ(copy.TopInt(), 2);  // the copy carries the read position
    EXPECT_EQ(stack.TopInt(), 2);
    stack.Clear();
    EXPECT_EQ(stack.Num(), 0);
    EXPECT_EQ(stack.GetReadPos(), 0);
    EXPECT_EQ(stack.TopInt(), 0);
    EXPECT_EQ(copy.Num(), 2);
    // Pointer-sized slots keep a whole pointer.
    int local = 0;
    stack.PushBack((void*)&local);
    EXPECT_EQ((void*)stack.Top(), (void*)&local);
}

TEST_F(ParamStackTest, ScriptObjectIsCoreParamStackAndPopsItsStack) {
    UClass* cls = UObject::StaticLoadClass(UParamStack::StaticClass(), nullptr, TEXT("Core.ParamStack"));
    ASSERT_EQ(cls, UParamStack::StaticClass());
    UParamStack* object = ConstructObject<UParamStack>(cls);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->PopInt(), 0);  // no stack yet
    EXPECT_TRUE(object->PopString().IsEmpty());
    QxParamStack shared(100);
    shared.PushBack(7);
    shared.PushBack(TEXT("name"));
    object->SetStack(&shared);
    EXPECT_EQ(object->GetRemaining(), 2);
    EXPECT_EQ(object->PopInt(), 7);
    EXPECT_TRUE(object->PopString().Equals(TEXT("name")));
    EXPECT_EQ(object->GetRemaining(), 0);
    EXPECT_EQ(object->PopInt(), 0);
    EXPECT_EQ(shared.GetUnderflowCount(), 1);
    delete object;
}
