#pragma once

#include "model/Country.h"
#include "model/SaveVersions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RecordStream;

// Past winners of every built-in league and cup, oldest first, with a flag per competition telling
// whether this season's winner is already the last entry. Saved inside the user record.
class CompetitionHistoryManager {
public:
    using WinnerList = std::vector<int32_t>;

    // Missing until the new-game setup, a load or a save creates them.
    std::optional<std::vector<WinnerList>> leagueWinners;
    std::vector<bool> leagueWonThisSeason;
    std::optional<std::vector<WinnerList>> cupWinners;
    std::vector<bool> cupWonThisSeason;

    CompetitionHistoryManager() = default;

    int GetNumManageableLeagues() const;
    int GetNumManageableCups() const;
    void InitialiseLeagueWinners(int manageableLeagues);
    void InitialiseCupWinners(int manageableCups);

    int GetLeagueIdx(const std::string& leagueID) const;
    int GetCupIdx(const std::string& cupID) const;

    void AddLeagueWinner(const std::string& leagueID, int32_t clubID, bool currentSeason);
    void AddCupWinner(const std::string& cupID, int32_t clubID, bool currentSeason);
    void AddLeagueWinner(Country country, int tier, int32_t clubID, bool currentSeason);
    void AddCupWinner(Country country, int tier, int32_t clubID, bool currentSeason);

    // The stored list itself; nullptr for an unknown competition.
    WinnerList* GetLeagueWinners(const std::string& leagueID);
    WinnerList* GetCupWinners(const std::string& cupID);
    bool LeagueWonThisSeason(const std::string& leagueID) const;
    bool CupWonThisSeason(const std::string& cupID) const;

    void StartNewSeason();

    std::vector<uint8_t> Serialize();
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "CompetitionHistoryManager";

    template <class V>
    void Visit(V& v)
    {
        v("leagueWinners", leagueWinners);
        v("leagueWonThisSeason", leagueWonThisSeason);
        v("cupWinners", cupWinners);
        v("cupWonThisSeason", cupWonThisSeason);
    }

    bool operator==(const CompetitionHistoryManager&) const = default;

    // A new career's history: sized lists, no flags, then the built-in past winners. These need the
    // built-in world and are defined with it in competitions/.
    void SetupHistoryForNewGame();
    void AddEnglishWinners();
    void AddScottishWinners();
    void AddSpanishWinners();
    void AddFrenchWinners();
    void AddItalianWinners();
    void AddDutchWinners();
    void AddPortugesehWinners();
    void AddTurkishWinners();
    void AddRussianWinners();
    void AddArgentianWinners();
    void AddBrazilianWinners();
    void AddMexicanWinners();
    void AddInternationalCupWinners();
};
