// Base fixture of the tests that need a fresh engine world and nothing more: the world is made
// in the fresh game folder and goes before the folder does.
#pragma once

#include "EngineTestWorld.h"
#include "KWindowTestEnv.h"

class KEngineWorldTest : public KWindowTest {
protected:
    void SetUp() override
    {
        KWindowTest::SetUp();
        World = new FEngineTestWorld(GameDir());
    }
    void TearDown() override
    {
        delete World;
        World = nullptr;
        KWindowTest::TearDown();
    }
    FEngineTestWorld* World = nullptr;
};
