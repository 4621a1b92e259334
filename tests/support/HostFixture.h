#pragma once

#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Every suite that touches the host starts from a clean one: no objects, no scenes, a simulated
// clock at 60 frames a second, a fresh empty data folder, no preferences, en-US texts, a fixed
// random seed and zeroed log counts.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }

    void TearDown() override
    {
        ClearHost();
        if (!m_dataFolder.empty()) host::Files::DeleteFolder(m_dataFolder);
    }

    // May be called again inside a test to start over (a table of cases).
    void ResetHost()
    {
        ClearHost();
        if (!m_dataFolder.empty()) host::Files::DeleteFolder(m_dataFolder);
        m_dataFolder = MakeTempFolder();
        host::Files::SetDataFolder(m_dataFolder);
        host::Random::InitState(12345);
        host::Log::ResetCounts();
        host::Log::SetMinimumLevel(host::Log::Level::Error);
    }

    const std::string& DataFolder() const { return m_dataFolder; }

private:
    static void ClearHost()
    {
        host::GameObject::DestroyAll();
        host::SceneManager::Reset();
        host::App::Reset();
        host::Files::Reset();
        host::Prefs::Reset();
        host::Localisation::Reset();
    }

    static std::string MakeTempFolder()
    {
        std::string pattern = TestOutputRoot() + "/trv-data-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder as " + pattern);
        return pattern;
    }

    std::string m_dataFolder;
};
