#pragma once

#include "model/SavedPart.h"

// The season's fixtures in a slot, and the competitions built around them on a load: a slot
// without its fixture file gets the first season's fixtures generated with the competitions.
class FixturesPart : public SavedPart {
public:
    FixturesPart() : SavedPart("Fixtures") {}

    // Registers the competitions' parts (the fixtures and the registry of leagues and cups).
    static void Register();

    void HardReset() override;
    host::Task LoadLocal(PartLoad& load) override;
    host::Task LoadCloud(PartLoad& load) override;
    bool SaveSlice(PartSave& save) override;

protected:
    // The leagues and cups of the loaded game (a new game's first season when newGame).
    virtual void InitialiseLoadedGame(bool newGame);
    // The continental entrants of a new game.
    virtual void InitialiseContinental();

private:
    void GenerateFirstSeason();
    host::Task Loaded();
};
