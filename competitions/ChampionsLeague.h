#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "competitions/ContinentalCompetition.h"
#include "competitions/ContinentalDraw.h"
#include "competitions/ContinentalLists.h"
#include "competitions/CupEntry.h"

class Club;
class Fixture;

// The one object of "UEFA_1", the Champions League: two qualifying rounds, eight groups of four,
// two-legged knock-outs and a final. It keeps no save record: Load rebuilds it from the fixtures.
class ChampionsLeague : public ContinentalCompetition {
public:
    static constexpr int32_t GroupCount = 8;
    static constexpr int32_t GroupSize = 4;
    static constexpr int32_t GroupRound = 3;
    static constexpr int32_t FinalRound = 7;

    // Prize money, by the moment it is paid.
    static constexpr int32_t QualifyingRound1Prize = 380000;
    static constexpr int32_t QualifyingRound2LoserPrize = 480000;
    static constexpr int32_t GroupStagePrize = 15250000;
    static constexpr int32_t GroupWinPrize = 2700000;
    static constexpr int32_t GroupDrawPrize = 900000;
    static constexpr int32_t RoundOf16Prize = 9500000;
    static constexpr int32_t RoundOf16WinPrize = 10500000;
    static constexpr int32_t QuarterFinalWinPrize = 12000000;
    static constexpr int32_t FinalWinPrize = 19000000;
    static constexpr int32_t FinalLosePrize = 15000000;

    static constexpr std::array<Country, 7> Round1FillerCountries = {
        Country::Wales, Country::ROI, Country::Greece, Country::EuropeEU, Country::Serbia, Country::Romania,
        Country::Denmark};
    static constexpr std::array<Country, 12> Round2FillerCountries = {
        Country::Poland, Country::Croatia, Country::Czech_Republic, Country::Sweden, Country::Switzerland,
        Country::Wales,  Country::ROI,     Country::Greece,         Country::EuropeEU, Country::Serbia,
        Country::Romania, Country::Denmark};

    using Tie = ContinentalDraw::Tie;

    ChampionsLeague();

    // A new season: qualifying round 1 drawn.
    void Initialise();
    // Rebuilds the round, the counter, the groups and the names from the stored fixtures.
    void Load();

    void ReportMatchResult(Fixture& fixture) override;
    // Champions of the leagueless countries, shuffled: they complete a qualifying round or stand in
    // for a holder in the group stage.
    static std::vector<Club*> Fillers(std::span<const Country> countries, const ContinentalLists::Holders& holders,
                                      const std::vector<Club*>& excluded);
    // A club for a group slot whose club is already in another slot, playing no fixture of the list
    // and in no group: the best-rated of the country's top league, else the first of the country,
    // else the first of the world; none when every club is taken.
    Club* ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const;

private:
    // The round's fixtures of this competition by date (store order within a date).
    std::vector<Fixture*> RoundFixtures(int32_t round) const;

    void QualifyingRound1Complete();
    void QualifyingRound2Complete();
    void GroupMatchPlayed(const Fixture& fixture);
    void GroupStageComplete();
    void DrawRoundOf16(const std::vector<Club*>& winners, const std::vector<Club*>& runnersUp);
    void KnockoutRoundComplete(int32_t round);

    // The played ties of a round, checked to pair up before anything is drawn or paid.
    std::vector<Tie> CompletedTies(int32_t round) const;
    // The name errors give: the display name, set before any round is played.
    std::string ErrorName() const;
};
