/*
 * Restores the season's fixtures when a game is loaded, from a local folder or a cloud slot, and
 * serialises them for saving. If the fixtures file is absent, either load generates a first season
 * instead. Otherwise FixtureManager takes in the fixtures first, and the competitions are
 * initialised from Loaded afterwards.
 */
#include "competitions/FixturesPart.h"

#include "competitions/ChampionsLeague.h"
#include "competitions/CompetitionManager.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/FixtureManager.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "model/SavedParts.h"

void FixturesPart::Register()
{
    static FixturesPart fixtures;
    // The registry of leagues and cups keeps no file: it is rebuilt by every load.
    static ResetOnlyPart competitions("Competitions", &CompetitionManager::HardReset);
    SavedParts::Register(fixtures);
    SavedParts::Register(competitions);
}

void FixturesPart::HardReset() { FixtureManager::HardReset(); }

host::Task FixturesPart::LoadLocal(PartLoad& load)
{
    if (!host::Files::FileExists(load.folder + FileName())) {
        GenerateFirstSeason();
        co_return;
    }
    FixtureManager::LoadFixtures(load.folder + FileName(), load.saveVersion);
    co_await Loaded();
}

host::Task FixturesPart::LoadCloud(PartLoad& load)
{
    bool exists = false;
    co_await CloudSlotFileExists(load, FileName(), exists);
    if (!exists) {
        GenerateFirstSeason();
        co_return;
    }
    // Read from the downloaded bytes: the local slot's own fixture file stays as it is.
    std::optional<std::vector<uint8_t>> bytes;
    co_await DownloadSlotFile(load, FileName(), bytes);
    // The file was found just before, so a download without bytes is an error and not a reason to
    // generate a new season.
    if (!bytes) throw std::runtime_error("the cloud save has no fixtures file");
    FixtureManager::LoadFixtures(*bytes, load.saveVersion);
    co_await Loaded();
}

host::Task FixturesPart::Loaded()
{
    host::Log::Info("Fixtures Loaded");
    co_await host::NextFrame();
    InitialiseLoadedGame(false);
}

void FixturesPart::GenerateFirstSeason()
{
    // The competitions come first because the generator takes its clubs from their league tables;
    // the two continental cups are initialised once the fixtures exist.
    InitialiseLoadedGame(true);
    FixtureManager::GenerateFixtures(true);
    InitialiseContinental();
}

void FixturesPart::InitialiseContinental()
{
    CompetitionManager::Copa->Initialise();
    CompetitionManager::ChampsLeague->Initialise();
}

void FixturesPart::InitialiseLoadedGame(bool newGame) { CompetitionManager::InitialiseLoadedGame(newGame); }

bool FixturesPart::SaveSlice(PartSave& save) { return SerializeSlice(FixtureManager::AllFixtures, save); }
