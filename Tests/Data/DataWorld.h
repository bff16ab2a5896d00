// The world of the client game data tests: empty game tables that a test fills with
// FGameDataBuilder, and fresh look-up singletons (their caches start empty).
#pragma once

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KItemDataManager.h"
#include "KMagicSkillDataManager.h"
#include "KQuestDataManager.h"
#include "KSystemMessageManager.h"
#include "KWindowTestEnv.h"

class DataTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        ResetManagers();
        GQxGameData->Empty();
        GQxGameData->MSDataLookups = GQxGameData->QuestDataLookups = 0;
    }
    void TearDown() override {
        ResetManagers();
        GQxGameData->Empty();
        KWindowTest::TearDown();
    }
    static void ResetManagers() {
        KItemDataManager::DestroyInstance();
        KMagicSkillDataManager::DestroyInstance();
        KQuestDataManager::DestroyInstance();
        KSystemMessageManager::DestroyInstance();
    }
    FGameDataBuilder Data() { return FGameDataBuilder(*GQxGameData); }
    static std::string Utf8(const TCHAR* text) { return text ? FString(text).ToUtf8() : std::string("(null)"); }
    static std::string Utf8(const FString& text) { return text.ToUtf8(); }
};
