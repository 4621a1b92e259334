// The new-career fillers of the competition history, which live with the built-in world.

#include <initializer_list>
#include <string>
#include <string_view>

#include "competitions/HistoricWinnersTable.h"
#include "model/CompetitionHistoryManager.h"

namespace {

// Files every built-in winner of the listed leagues, in the order the table holds them. An id
// without a built-in list yields an empty one, so it adds nothing and raises no error.
void AddLeagues(CompetitionHistoryManager& history, std::initializer_list<std::string_view> ids)
{
    for (std::string_view id : ids) {
        for (int32_t clubID : HistoricWinnersTable::Winners(id))
            history.AddLeagueWinner(std::string(id), clubID, false);
    }
}

// Works like AddLeagues but files the clubs as cup winners, so a cup's id has to be passed here
// and not in the league list.
void AddCups(CompetitionHistoryManager& history, std::initializer_list<std::string_view> ids)
{
    for (std::string_view id : ids) {
        for (int32_t clubID : HistoricWinnersTable::Winners(id))
            history.AddCupWinner(std::string(id), clubID, false);
    }
}

} // namespace

// Builds the whole past of a new career. The two winner stores are initialised and the season is
// started before the fillers run, because the fillers only add winners and prepare nothing
// themselves.
void CompetitionHistoryManager::SetupHistoryForNewGame()
{
    InitialiseLeagueWinners(GetNumManageableLeagues());
    InitialiseCupWinners(GetNumManageableCups());
    StartNewSeason();
    AddEnglishWinners();
    AddScottishWinners();
    AddSpanishWinners();
    AddFrenchWinners();
    AddItalianWinners();
    AddDutchWinners();
    AddPortugesehWinners();
    AddTurkishWinners();
    AddRussianWinners();
    AddArgentianWinners();
    AddBrazilianWinners();
    AddMexicanWinners();
    AddInternationalCupWinners();
}

void CompetitionHistoryManager::AddEnglishWinners()
{
    // Each id must equal a compID of the built-in table exactly. A mistyped one would leave that
    // competition without past winners and give no sign of it.
    AddLeagues(*this, {"E_1", "E_2", "E_3", "E_4", "E_5", "E_6", "E_7"});
    AddCups(*this, {"E_1C", "E_C2", "E_C3", "E_C4"});
}

void CompetitionHistoryManager::AddScottishWinners()
{
    AddLeagues(*this, {"SC1", "SC2", "SC3"});
    AddCups(*this, {"SC1C"});
}

void CompetitionHistoryManager::AddSpanishWinners()
{
    AddLeagues(*this, {"S_1", "S_2"});
    AddCups(*this, {"S_1C"});
}

void CompetitionHistoryManager::AddFrenchWinners()
{
    AddLeagues(*this, {"F_1", "F_2", "F_3"});
    AddCups(*this, {"F_1C"});
}

void CompetitionHistoryManager::AddItalianWinners()
{
    AddLeagues(*this, {"I_1", "I_2"});
    AddCups(*this, {"I_1C"});
}

void CompetitionHistoryManager::AddDutchWinners()
{
    AddLeagues(*this, {"N_1"});
    AddCups(*this, {"N_1C"});
}

void CompetitionHistoryManager::AddPortugesehWinners()
{
    AddLeagues(*this, {"P_1", "P_2"});
    AddCups(*this, {"P_1C"});
}

void CompetitionHistoryManager::AddTurkishWinners()
{
    AddLeagues(*this, {"T_1", "T_2"});
    AddCups(*this, {"T_1C"});
}

void CompetitionHistoryManager::AddRussianWinners()
{
    AddLeagues(*this, {"R_1"});
    AddCups(*this, {"R_1C"});
}

void CompetitionHistoryManager::AddArgentianWinners()
{
    AddLeagues(*this, {"A_1", "A_2"});
    AddCups(*this, {"A_1C"});
}

void CompetitionHistoryManager::AddBrazilianWinners()
{
    AddLeagues(*this, {"B_1", "B_2"});
    AddCups(*this, {"B_1C"});
}

void CompetitionHistoryManager::AddMexicanWinners()
{
    AddLeagues(*this, {"M_1", "M_2"});
    AddCups(*this, {"M_1C"});
}

void CompetitionHistoryManager::AddInternationalCupWinners()
{
    // These cups belong to no single country, so they have their own filler and no league list
    // beside them.
    AddCups(*this, {"UEFA_1", "UEFA_2", "COPA_1"});
}
