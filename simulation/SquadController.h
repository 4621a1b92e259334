#pragma once

#include "host/core/Event.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/PlayerRole.h"
#include "model/PlayingPosition.h"
#include "model/Player.h"
#include "model/PlayStyle.h"
#include "model/PlayerSearchRequest.h"
#include "model/SelectionPreference.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Fixture;
class Player;
class Staff;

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
    // Made by the club, for the club; the squad is the club's own list until Initialise fills it.
    explicit SquadController(Club& club) : _parentClub(&club) {}
    SquadController(const SquadController&) = delete;
    SquadController& operator=(const SquadController&) = delete;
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

    // Neither injured nor suspended nor away with his country.
    static bool IsAvailable(const Player* player)
    {
        return player && !player->IsInjured() && !player->IsSuspended() && !player->_onInternationalDuty;
    }
    int GetPlayerCount() const { return static_cast<int>(GetPlayers().size()); }
    int GetNumInjuredPlayers() const;
    int GetNumLoanedPlayers() const { return static_cast<int>(_parentClub->_squad._loanedOut.size()); }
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
    // Picks the keeper, the ten outfield players and the bench, topping a short squad up to 18
    // first; the one-argument form also resets the tactics to the manager's.
    void AutoSelectSquad(SelectionPreference pref) { AutoSelectSquad(pref, true); }
    void AutoSelectSquad(SelectionPreference method, bool resetPrefs);
    // The eleven and the bench as the match starts: fresh match statistics, the eleven on from 0.
    void StoreMatchLineup();
    // The three sector ratings' mean times the staff modifier, rounded; selects first if needed.
    int GetActiveSquadRating();
    // ==== end of selection

    // ==== After a match, the dressing room.
    // How each side picks for a fixture: friendlies raise sharpness, a clear favourite in the
    // league or a domestic cup rests players.
    static SelectionPreference GetMatchPreference(const Fixture& fixture, Club& club, Club& opponent);
    // A fixture of the quick simulation: both sides picked and lined up, then after the result each
    // side's post-match step.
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
    // Whenever the user takes a club (the game controller's change of club calls it in every mode):
    // morale follows his rating against the club's.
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
    // Load of a new game and each season start: marks the veterans who retire at the season's end.
    void DetermineRetirees();
    // 7 June: the board lists the user's players whose contracts run out.
    void FinalPlayerContractsExpiringReminder();
    // 30 June: every expired contract ends.
    void ResolveRemainingContracts();
    void SeeIfAnyPlayersWantToSignForLife();
    void ExtendTopPlayerDeals();
    // March and April: the user's young regulars born in odd (March) or even (April) months.
    void CheckOnYouthContracts(int month);
    // Daily at the user's club: the agents' and the manager's mails as a deadline nears.
    void CheckForAndWarnAboutEndingContracts();
    void CheckForAndWarnAboutEndingContracts(Player* player, Staff* fromStaff, float check);
    // February: computer clubs renew the expiring contracts they want to keep.
    void RenegotiateContracts();
    // Season start: records that left the world are retired and released.
    void RetirePlayers();
    // Season start: tier-change wages, renewals, and the expired contracts that end.
    void ResolveContracts();
    static int32_t GetDefaultSeverence(const Player* player);
    // ==== end of contracts

    // ==== Loans.
    // A club holds at most this many players on loan from other clubs.
    static constexpr int MaxLoanees = 5;
    int GetAvailableLoanCount() const;
    bool CanLoan() const { return GetAvailableLoanCount() > 0; }
    bool CanLoanOutPlayer(const Player* player) const;
    // On the borrower: takes the loanee for part of his wage until monthExpires (0 or 6: the season's end).
    void Loan(Player* loanee, int32_t wagePortion, bool canRecall, bool optionToBuy, int monthExpires);
    // The lender's side of Loan.
    void LoanOutPlayer(Player* loanee, int32_t reducedWage);
    // On the lender: takes one loanee back.
    void RetrieveLoan(Player* loanedPlayer, bool earlyRecall);
    // On the lender: the loans that end this month, or with endOfSeason those that end with the season.
    void RetrieveLoans(bool endOfSeason);
    // The borrower's side of a return.
    void ReturnLoanee(Player* loanee);
    void CheckLoanedPlayersForLongInjuries();
    void CheckSquadSizeAndRecallLoanPlayersIfLess18();
    // After a load, on the lender: its share of the loanee's wage and its list of loaned-out players.
    void ReregisterLoan(Player* loanee);
    bool IsLoanedOutFromThisClub(const Player* player) const;
    // Offers the user to buy a loanee whose loan has ended.
    static void SendLoanToBuyMail(Player* forPlayer, Club* parentClub);
    // ==== end of loans

    // ==== Transfer planning, signings and releases.
    // Signs the player for this club from his club (paid fee) or the pool. term -1 lets the
    // signing choose the years; withAlternateSigningOnFee above 0 is paid as a signing-on fee in
    // place of the agent's fee. A player on loan is refused (logged, nothing changes).
    void Hire(Player* hiree, int32_t wage, int32_t fee, int term, int32_t withAlternateSigningOnFee);
    // Removes the player from this club, to movingToClub or, with none, out of contract (he may
    // then retire); severance pays the default severance.
    void ReleasePlayer(Player* firee, bool severance, Club* movingToClub, int32_t feePaid);
    // December at a computer club: surplus and weak reserves whose deals end soon are let go.
    void ForceReleaseSurplus();
    void ResetTransferStates();
    // One planning run of the window: statuses, sales, wage room and at most one search.
    // searchDay 0 when the window opens, 1 on the market's search days.
    void TransferWindowUpdate(int searchDay);
    // The rating the club aims at when it buys.
    int GetTargetTransferRating(bool premBooster) const;
    // False only for the user's club while the user plays in the manager role.
    bool CanTransferListPlayer(const Player* player) const;
    // Players of status Surplus or Reserves, in squad order.
    std::vector<Player*> GetSurplusAndReservePlayers() const;
    // The manager's preferred formation, checked; the match squad's without a manager.
    FormationID PlanningFormation();
    // The planning run's work lists, kept between runs so that a run allocates nothing.
    struct PlanScratch {
        std::vector<Player*> pool, surplus, prospects, walk;
    };
    // Players signed and players released to no club, world-wide, for the headless figures.
    struct Tally {
        int64_t signings;
        int64_t releases;
    };
    static inline Tally tally{};
    // Every move of a player: Hire, a release to no club and a loan; the fee -1 for a loan.
    static inline host::Event<Player*, Club*, Club*, int32_t> PlayerMoved;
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
    // Scratch lists of one selection, kept so that a run allocates nothing once they have grown.
    std::vector<Player*> _pool;
    std::vector<Player*> _placed;
    std::vector<int> _ratings;
    // The spot the ratings are of: the next slot of the same row, side and position reads them again.
    std::optional<Player::SelectionSpot> _ratedSpot;
    void FillPool();
    void JoinMatchSquad(Player& player);
    void TopUp(int missing);
    Player* FindFreeAgent() const;
    // An emergency youth call-up; none (logged with the club's name) when no player can be made.
    Player* CallUp(PlayerRole role);
    int InjuriesBeforeMatch() const;
    void Place(Player& player, int slot, PitchCoord pos);
    void PickKeeper(SelectionPreference pref);
    bool HasUnplacedPlayer() const;
    void FillSlot(int slot, SelectionPreference pref, FormationID formation);
    void PickBench();
    void ApplyManagerTactics();

    // ==== fields of after a match

    // ==== fields of contracts and loans
    // What each loaned-out player added to the loanee wages, so that his return takes the same off.
    std::vector<std::pair<const Player*, int32_t>> _loaneeWageShares;
    void AddLoaneeWageShare(const Player& loanee, int32_t share);
    int32_t TakeLoaneeWageShare(const Player& loanee);
    // The lender's side of every return: wages, the borrower's list, and the player back home.
    void TakeBack(Player& loanee);

    // ==== fields of transfer planning
    template <typename Qualifies>
    void ReleaseEach(Qualifies qualifies, int floor);
    void SellerSide(Club& seller, Player& player, int32_t fee, SquadStatus statusBefore);
    void UserClubSigning(Player& player, Club* seller, int32_t fee, bool scholar, bool cameOnOptionToBuy);
    void ManagerOnSigning(const Player& player, bool cameOnOptionToBuy);
    void SearchAnswered(PlayingPosition position);
    static bool RetiresOnRelease(Player& player, bool userClub);
    PlanScratch m_planScratch;

};
