// The script data manager that the console makes with the interface, and the shared result it
// sets up: one rooted "Core.ParamStack" object reading one stack of 100 values, replaced by every
// result, refused for a result that does not fit, freed by the console's shut-down.
#include "ConsoleWorld.h"

#include "QxParamStack.h"
#include "UParamStack.h"
#include "UUIDataManager.h"

namespace {

class UIDataManagerTest : public ConsoleTest {};

TEST_F(UIDataManagerTest, TheConsoleMakesOneDataManagerWithTheSharedResult) {
    InstallInterface();
    Start();
    UUIDataManager* manager = Console->GetUIDataManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetClass()->GetPathName(), FString(u"KWindow.UIDataManager"));
    EXPECT_TRUE(manager->IsRooted());
    EXPECT_TRUE(manager->IsIn(UObject::GetTransientPackage()));

    UParamStack* result = UUIDataManager::GetSharedResult();
    QxParamStack* stack = UUIDataManager::GetSharedStack();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(result->GetClass()->GetPathName(), FString(u"Core.ParamStack"));
    EXPECT_TRUE(result->IsRooted());
    EXPECT_EQ(result->GetStack(), stack);
    EXPECT_EQ(stack->GetCapacity(), 100);
    EXPECT_EQ(stack->Num(), 0);

    // A reload keeps the same data manager and result.
    ASSERT_EQ(Console->ReloadXMLUI(), 1);
    EXPECT_EQ(Console->GetUIDataManager(), manager);
    EXPECT_EQ(UUIDataManager::GetSharedResult(), result);
    EXPECT_EQ(UUIDataManager::GetSharedStack(), stack);
}

TEST_F(UIDataManagerTest, EveryResultReplacesTheLastAndTheScriptReadsInPushOrder) {
    InstallInterface();
    Start();
    QxParamStack* first = UUIDataManager::BeginSharedResult(3, u"First");
    ASSERT_NE(first, nullptr);
    first->PushBack(2);
    first->PushBack(11);
    first->PushBack(u"Rope");
    void* slot = nullptr;
    UUIDataManager::AnswerSharedResult(&slot);
    UParamStack* result = static_cast<UParamStack*>(slot);
    ASSERT_EQ(result, UUIDataManager::GetSharedResult());
    EXPECT_EQ(result->PopInt(), 2);
    EXPECT_EQ(result->PopInt(), 11);
    EXPECT_EQ(result->PopString(), FString(u"Rope"));

    // The next result empties the stack first: the script that still holds the object sees it.
    QxParamStack* second = UUIDataManager::BeginSharedResult(1, u"Second");
    ASSERT_EQ(second, first);
    second->PushBack(7);
    EXPECT_EQ(second->Describe(), FString(u"(7)"));
    EXPECT_EQ(result->PopInt(), 7);
    EXPECT_EQ(result->GetRemaining(), 0);
}

TEST_F(UIDataManagerTest, AResultLargerThanTheStackIsRefused) {
    InstallInterface();
    Start();
    struct Case {
        INT Values;
        bool Fits;
    } cases[] = {{0, true}, {100, true}, {101, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Values);
        UUIDataManager::GetSharedStack()->PushBack(99);
        if (!c.Fits)
            Log->ExpectLine(*FString::Printf(u"Materials: a result of %d values does not fit the shared result of 100", c.Values));
        QxParamStack* stack = UUIDataManager::BeginSharedResult(c.Values, u"Materials");
        EXPECT_EQ(stack != nullptr, c.Fits);
        EXPECT_EQ(UUIDataManager::GetSharedStack()->Num(), 0);
    }
}

TEST_F(UIDataManagerTest, WithoutTheInterfaceThereIsNoDataManager) {
    StartWithoutInterface();
    EXPECT_EQ(Console->GetUIDataManager(), nullptr);
    EXPECT_EQ(UUIDataManager::GetSharedStack(), nullptr);
    EXPECT_EQ(UUIDataManager::BeginSharedResult(1, u"Any"), nullptr);
}

TEST_F(UIDataManagerTest, ShutDownFreesTheStackAndKeepsTheResultObject) {
    InstallInterface();
    Start();
    UUIDataManager* manager = Console->GetUIDataManager();
    UParamStack* result = UUIDataManager::GetSharedResult();
    ASSERT_NE(manager, nullptr);
    Console->Finalize();
    EXPECT_EQ(UUIDataManager::GetSharedStack(), nullptr);
    EXPECT_EQ(UUIDataManager::BeginSharedResult(1, u"Any"), nullptr);
    EXPECT_EQ(Console->GetUIDataManager(), nullptr);
    EXPECT_FALSE(manager->IsRooted());
    // The object stays rooted and no longer points at the freed stack.
    ASSERT_TRUE(UObject::IsValidObject(result));
    EXPECT_TRUE(result->IsRooted());
    EXPECT_EQ(result->GetStack(), nullptr);
    EXPECT_EQ(result->PopInt(), 0);

    // A new start makes a stack again for the same object.
    Start();
    EXPECT_EQ(UUIDataManager::GetSharedResult(), result);
    ASSERT_NE(UUIDataManager::GetSharedStack(), nullptr);
    EXPECT_EQ(result->GetStack(), UUIDataManager::GetSharedStack());
}

} // namespace
