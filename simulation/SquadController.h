#pragma once

#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/PlayerRole.h"
#include "model/PlayingPosition.h"
#include "model/Player.h"
#include "model/PlayStyle.h"
#include "model/SelectionPreference.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Fixture;
class Player;
class PlayerSearchRequest;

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

    // ==== Binding, lists, counts, averages, notable players, ratings, sizes, active search.
    // Binds the club and takes every player of the store whose club id is the club's, in store order.
    void Initialise(Club& club);
    Club* GetClub() const { return _parentClub; }
    // After every club is set up: the lenders take their loaned-out players back on their books.
    void ReregisterLoans();

    // The live lists. Every player of the club, in squad order (loaned-in players included).
    std::vector<Player*>& GetPlayers() { return _parentClub->_squad._allPlayers; }
    const std::vector<Player*>& GetPlayers() const { return _parentClub->_squad._allPlayers; }
    MatchSquad& GetMatchDaySquad() { return _matchSquad; }
    std::vector<Player*>& GetBackupPlayers() { return _backupPlayers; }
    std::vector<Player*>& GetLoanedPlayers() { return _parentClub->_squad._loanedOut; }
    std::vector<Player*>& GetLastStartingEleven() { return _parentClub->_squad._lastStartingEleven; }
    std::vector<Player*>& GetLastStartingSubs() { return _parentClub->_squad._lastStartingSubs; }
    std::vector<Player*> GetInjuredPlayers() const;
    // The players whose squad status is first string, in squad order.
    std::vector<Player*> GetFirstStringPlayers() const;

    int GetPlayerCount() const { return static_cast<int>(GetPlayers().size()); }
    int GetNumInjuredPlayers() const;
    int GetNumLoanedPlayers() const { return static_cast<int>(_parentClub->_squad._loanedOut.size()); }
    // Neither injured nor suspended nor away with his country.
    int GetAvailablePlayerCount() const;
    int GetNumPlayersOnInternationalDuty() const;
    // Players aged 20 or less.
    int GetNumU21Players() const { return _parentClub->_squad.GetNumU21Players(); }

    bool WasPlayerInLastStartingEleven(const Player* player) const;
    bool WasPlayerOnLastSubsBench(const Player* player) const;

    // Means over the squad; an empty squad gives 0.
    int GetAverageSquadSharpness() const;
    int GetAverageSquadFitness() const;
    int GetAverageSquadCondition() const;
    float GetSquadMorale() const;
    float GetSquadFitness() const;
    int GetSquadAverageAge() const;
    int32_t GetAverageWage() const;
    // -1 for an empty squad.
    int32_t GetHighestWage() const;

    // Notable players; none for an empty squad, the earlier in the squad on a tie.
    Player* GetHighestRatedPlayer() const;
    // The captain is always the highest-rated player.
    Player* GetCaptain() const { return GetHighestRatedPlayer(); }
    Player* GetBiggestPersonality() const;
    // Who speaks for the side after a match: the captain, or the starter with the strongest
    // personality.
    Player* GetLastMatchSpokesman(bool useCaptainIfPlayed) const;
    // At most three key players, not sorted as a whole.
    std::vector<Player*> GetTopPlayers() const;

    // The mean overall of the best fifteen, truncated; a 90-rated squad at the user's club earns
    // its achievement.
    int32_t GetClubRating();
    // How well staff and the first eleven of the squad fit the manager's play style.
    float GetStyleRating() const;
    // The style most players prefer; PlayStyle::max for none.
    PlayStyle GetSquadsPrefferedPlayStyle() const;

    // The squad the club aims for, before an under-23 manager's places; its money decides it.
    int GetDefaultTargetSquadSize() const;
    int GetTargetSquadSize() const;
    std::vector<Player*> GetFirstTeamSquad();
    // Empty without an under-23 manager.
    std::vector<Player*> GetU23Squad();

    // One open market search at a time: a second request while one is open is ignored.
    void SetActiveSearch(std::shared_ptr<PlayerSearchRequest> request);
    void ClearActiveSearch() { _activeSearch.reset(); }
    bool IsActiveRequest(const PlayerSearchRequest* request) const
    {
        return request != nullptr && request == _activeSearch.get();
    }
    const std::shared_ptr<PlayerSearchRequest>& GetActiveSearch() const { return _activeSearch; }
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
    // The lender's side of a loan after a load.
    void ReregisterLoan(Player* loanee) { GetLoanedPlayers().push_back(loanee); }  // stub until built
    // ==== end of loans

    // ==== Transfer planning, signings and releases.
    // stub until built: signs the player at the wage (term -1: the signing picks it).
    void Hire(Player* hiree, int32_t wage, int32_t /*fee*/, int /*term*/, int32_t /*withAlternateSigningOnFee*/)
    {
        hiree->SetClub(_parentClub);
        hiree->_wage(wage);
        _parentClub->_squad._allPlayers.push_back(hiree);
    }
    void ReleasePlayer(Player* /*player*/, bool /*severance*/, Club* /*movingToClub*/, int32_t /*feePaid*/) {}
    void ForceReleaseSurplus() {}
    void ResetTransferStates() {}
    void TransferWindowUpdate(int /*day*/) {}
    // ==== end of transfer planning

private:
    Club* _parentClub = nullptr;
    MatchSquad _matchSquad;
    // The available players the last automatic selection left out of the eleven and the bench.
    std::vector<Player*> _backupPlayers;
    std::shared_ptr<PlayerSearchRequest> _activeSearch;
    // Offered when the best players' deals are extended.
    std::array<float, 3> topPlayerWageIncreases{1.2f, 1.35f, 1.5f};
    // ==== fields of selection

    // ==== fields of after a match

    // ==== fields of contracts and loans

    // ==== fields of transfer planning

};
