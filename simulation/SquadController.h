#pragma once

#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/PlayerRole.h"
#include "model/PlayingPosition.h"
#include "model/Player.h"
#include "model/SelectionPreference.h"

#include <string>
#include <utility>
#include <vector>

class Fixture;
class Player;

// The rules over a club's players; the lists themselves are the club's (Club::_squad). The day
// loop calls these steps; their work is filled in as the squad rules are built, so that the loop
// itself never changes.
class SquadController {
public:
    using SelectionPreference = ::SelectionPreference;
    // What a change of tier does to the wages at the club.
    static constexpr float WageAdjustmentOnRelegationFromTier1 = 0.5f;
    static constexpr float WageAdjustmentOnRelegation = 0.8f;
    static constexpr float WageAdjustmentOnPromotionToTier1 = 1.5f;
    static constexpr float WageAdjustmentOnPromotion = 1.2f;

    void Initialise(Club& club) { m_club = &club; }
    Club* GetClub() const { return m_club; }

    // ==== Binding, lists, counts, averages, notable players, ratings, sizes, active search.
    // Every player of the club, in squad order.
    std::vector<Player*>& GetPlayers() { return m_club->_squad._allPlayers; }
    std::vector<Player*>& GetLoanedPlayers() { return m_club->_squad._loanedOut; }
    // After every club is set up: the lenders take their loaned-out players back on their books.
    void ReregisterLoans() {}
    // The players whose squad status is first string, in squad order.
    std::vector<Player*> GetFirstStringPlayers() const
    {
        std::vector<Player*> found;
        for (Player* player : m_club->_squad._allPlayers)
            if (player && player->_squadStatus == SquadStatus::FirstString) found.push_back(player);
        return found;
    }
    // The squad's captain; none until the squad rules choose one.
    Player* GetCaptain() const { return nullptr; }
    // The squad the club aims for, before an under-23 manager's places; its money decides it.
    int GetDefaultTargetSquadSize() const { return 31 - m_club->GetFinanceController()._financialHealth; }
    // stub until built: the default target plus the under-23 manager's places.
    int GetTargetSquadSize() const
    {
        return GetDefaultTargetSquadSize() + (m_club->GetStaffMember(StaffType::U23Manager) ? 16 : 0);
    }
    int GetNumLoanedPlayers() const { return static_cast<int>(m_club->_squad._loanedOut.size()); }
    // Fitness and the dressing room. A squad with no players counts as fully fit.
    float GetSquadFitness() const { return 100.0f; }
    void ClearActiveSearch() {}
    // stub until built: the best rounded rating, the earlier player on a tie; none when empty.
    Player* GetHighestRatedPlayer() const
    {
        Player* best = nullptr;
        for (Player* player : m_club->_squad._allPlayers)
            if (player && (!best || player->GetRoundedOverallRating() > best->GetRoundedOverallRating())) best = player;
        return best;
    }
    // stub until built: the mean morale, 0 when empty.
    float GetSquadMorale() const
    {
        float sum = 0.0f;
        for (const Player* player : m_club->_squad._allPlayers) sum += player->_morale;
        return m_club->_squad._allPlayers.empty() ? 0.0f : sum / static_cast<float>(m_club->_squad._allPlayers.size());
    }
    // ==== end of binding and queries

    // ==== Selection.
    MatchSquad& GetMatchSquad() { return _matchSquad; }
    // Fills the match squad: staff, the keeper, ten outfield players by selection rating and up
    // to seven reserves; with resetPreferences (and always the first time) the manager's tactics.
    // A club short of players leaves slots empty.
    void AutoSelectSquad(SelectionPreference pref, bool resetPreferences = false);
    // The eleven and the bench as the match starts: fresh match statistics, the eleven on from 0.
    void StoreMatchLineup();
    // The three sector ratings' mean times the staff modifier, rounded; selects first if needed.
    int GetActiveSquadRating();
    // ==== end of selection

    // ==== After a match, the dressing room.
    // How each side picks for a fixture: friendlies raise sharpness, a clear favourite in the
    // league or a domestic cup rests players.
    static SelectionPreference GetMatchPreference(const Fixture& fixture, Club& club, Club& opponent);
    // A fixture played without the match engine: both sides picked and lined up, then after the
    // result each side's post-match step.
    static void PickSidesForFixture(Fixture& fixture);
    static void FinishFixture(Fixture& fixture, int matchDuration);
    // The squad's step after every match, for each of the two clubs: bans served, the star's
    // count, sharpness by minutes played, loan and season statistics, bans for yellow cards.
    void PostMatchUpdate(bool friendlyMatch, bool u23Match, bool leagueMatch, int matchDuration, Player* starPlayer);
    // The newest match rating as points (6.5 for 650).
    static float GetPlayerMatchPoints(const Player& player);
    // 2 x goals + assists of his last match.
    static int GetPlayerExtraMatchPoints(const Player& player);
    // The best points of the last line-up and their player; -1 and none when nobody played.
    std::pair<float, Player*> GetLastMatchStarPlayer() const;
    // The lowest points among the last eleven; -1 and none without starters.
    std::pair<float, Player*> GetLastMatchWorstPlayer() const;
    // Squad-wide boosts of fitness and morale (injured players keep their fitness).
    void BoostSquadFitness();
    void BoostSquadFitnessByAmount(float amount);
    void SendPlayersToFitnessCamp();
    void MaxSquadMorale();
    void BoostSquadMoraleByAmount(float amount);
    void BoostSquadMorale();
    // A user taking a club in the any-club mode: morale follows his rating against the club's.
    void AdjustSquadMoraleForAnyClubMode();
    // The personalities of the weakest, the best player and the squad, scaled by its morale.
    float GetDressingRoomRating() const;
    std::string GetDressingRoomRatingString() const;
    std::string GetDressingRoomRatingExtraInfoString() const;
    // Weekly: a good dressing room lifts behaviour, a bad one drags it down.
    void UpdateDressingRoom();
    // ==== end of after a match

    // ==== Squad statuses and youth promotion.
    // First string and reserves from the manager's formation, everyone else prospect or surplus.
    void UpdateSquadStatuses();
    // The same rule over any list of players for a formation (the seed generator uses it).
    static void AssignSquadStatuses(const std::vector<Player*>& players, FormationID formation);
    // The positions the club's young non-first-team players cannot fill; none when not needed.
    std::vector<PlayingPosition> GetU23Requirements();
    // A new 17-year-old signed to the club; none when no record is free. Role None draws one.
    Player* PromoteYouthPlayer(PlayerRole role, bool emergencyCallUp);
    // The role of a youth player promoted for no role: 8 % keepers, 27 % defenders, 15 % forwards.
    static PlayerRole DrawYouthRole();
    void SendYouthPlayerPromotedMail(Player* youthPlayer);
    // A founded club's squad: unattached players rated min to max, their wages by the club's.
    void RandomizeRoster(int min, int max);
    // Prospects not on loan, in squad order.
    std::vector<Player*> GetProspectPlayers() const;
    // ==== end of statuses and youth

    // ==== Contracts and retirement.
    // Load of a new game: marks the players who retire at the end of the season.
    void DetermineRetirees() {}
    void FinalPlayerContractsExpiringReminder() {}
    void ResolveRemainingContracts() {}
    void SeeIfAnyPlayersWantToSignForLife() {}
    void ExtendTopPlayerDeals() {}
    void CheckOnYouthContracts(int /*month*/) {}
    void CheckForAndWarnAboutEndingContracts() {}
    void RenegotiateContracts() {}
    void RetirePlayers() {}
    void ResolveContracts() {}
    // ==== end of contracts

    // ==== Loans.
    void RetrieveLoans(bool /*forced*/) {}
    void CheckLoanedPlayersForLongInjuries() {}
    void CheckSquadSizeAndRecallLoanPlayersIfLess18() {}
    bool CanLoanOutPlayer(const Player* /*player*/) const { return false; }
    // ==== end of loans

    // ==== Transfer planning, signings and releases.
    // stub until built: signs the player at the wage (term -1: the signing picks it).
    void Hire(Player* hiree, int32_t wage, int32_t /*fee*/, int /*term*/, int32_t /*withAlternateSigningOnFee*/)
    {
        hiree->SetClub(m_club);
        hiree->_wage(wage);
        m_club->_squad._allPlayers.push_back(hiree);
    }
    void ReleasePlayer(Player* /*player*/, bool /*severance*/, Club* /*movingToClub*/, int32_t /*feePaid*/) {}
    void ForceReleaseSurplus() {}
    void ResetTransferStates() {}
    void TransferWindowUpdate(int /*day*/) {}
    // ==== end of transfer planning

private:
    Club* m_club = nullptr;
    MatchSquad _matchSquad;
    // ==== fields of selection

    // ==== fields of after a match

    // ==== fields of contracts and loans

    // ==== fields of transfer planning

};
