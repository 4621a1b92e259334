#pragma once

#include "host/App.h"
#include "host/GameObject.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/SceneManager.h"

#include <gtest/gtest.h>

// Every suite that touches the host starts from a clean one: no objects, no scenes, a simulated
// clock at 60 frames a second, a fixed random seed and zeroed log counts.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }
    void TearDown() override
    {
        host::GameObject::DestroyAll();
        host::SceneManager::Reset();
        host::App::Reset();
    }

    static void ResetHost()
    {
        host::GameObject::DestroyAll();
        host::SceneManager::Reset();
        host::App::Reset();
        host::Random::InitState(12345);
        host::Log::ResetCounts();
        host::Log::SetMinimumLevel(host::Log::Level::Error);
    }
};
