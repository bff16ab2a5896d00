// The world of the data class tests: the bridge world with the client game data store, a
// recording network interface (the known characters, clans, pets and server objects), the
// script data manager's shared result, game tables loaded from JSON texts, and one object of
// each data class a test asks for.
#pragma once

#include "BridgeWorld.h"

#include "FQxGameData.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "RecordingNetwork.h"
#include "UUIDataClasses.h"

#include <initializer_list>
#include <memory>
#include <utility>

class DataNativesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        Console->GetCooltimeManager();  // makes the client game data store
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
        Manager = ConstructObject<UUIDataManager>();
        Manager->Initialize();
        Scripts.AddItem(Manager);
    }
    void TearDown() override {
        Manager->UIDataManagerDestroy();
        Network->Net.ClearKnownObjects();
        Network.reset();
        BridgeTest::TearDown();
    }
    NetworkInterface& Net() { return Network->Net; }
    // Replaces each named table by its JSON text; a table that does not load fails the test.
    void LoadTables(std::initializer_list<std::pair<const TCHAR*, const char*>> tables) {
        for (const auto& [name, json] : tables) {
            FString error;
            EXPECT_TRUE(GQxGameData->LoadTable(name, json, u"test table", &error)) << FString(name).ToUtf8() << ": " << error.ToUtf8();
        }
    }
    // One object of a data class, deleted with the world.
    template <class T> T* MakeData() {
        T* object = ConstructObject<T>();
        Scripts.AddItem(object);
        return object;
    }
    // The values of the shared result, in push order: "(2, 57, 10)".
    static std::string SharedValues() { return UUIDataManager::GetSharedStack()->Describe().ToUtf8(); }
    void ExpectWarning(const TCHAR* line) { Log->ExpectLine(line); }

    std::unique_ptr<FRecordingNetwork> Network;
    UUIDataManager* Manager = nullptr;
};
