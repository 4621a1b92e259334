#pragma once

#include "model/DefensiveTactic.h"
#include "model/FormationID.h"
#include "model/GamePlan.h"
#include "model/MatchStats.h"
#include "model/Mentality.h"
#include "model/PitchCoord.h"
#include "model/PlayStyle.h"
#include "model/PlayingPosition.h"

#include <array>
#include <string>
#include <vector>

class Club;
class Player;
class Staff;

// One club's team as lined up for a match: staff, tactics, the eleven, the bench and the team's
// figures of the match in progress. Staff and players belong to the data store; the squad only
// points at them. A slot is null when empty.
class MatchSquad {
public:
    static constexpr int SlotCount = 11;

    // The game plan's bend on a raw choice; a raw value outside its range comes back unchanged.
    static FormationID MapFormation(FormationID raw, GamePlan plan);
    static PlayStyle MapPlayStyle(PlayStyle raw, GamePlan plan);
    static Mentality MapMentality(Mentality raw, GamePlan plan);
    static DefensiveTactic MapDefensiveTactic(DefensiveTactic raw, GamePlan plan);
    // The plan for a balance x: the thresholds -2, -1, 1, 2.
    static GamePlan ChoosePlan(float x);
    // The balance before goals and time: home advantage plus a tenth of the rating gap.
    static float PlanBalance(int ourRating, int oppRating, bool atHome);
    // The plan of the last twenty minutes from the side's lead.
    static GamePlan LatePlan(bool atHome, int lead);

    // Saved values used as indexes, checked: an unknown formation plays 4-3-3, an unknown style
    // possession, an unknown mentality or pressing balanced (each logged).
    static FormationID CheckedFormation(FormationID formation);
    static PlayStyle CheckedPlayStyle(int style);
    static int CheckedLevel(int level, const char* what);

    // With withGamePlan (and the plan not cancelled) the value bent by the game plan, else the raw
    // choice.
    FormationID GetFormation(bool withGamePlan) const;
    PlayStyle GetPlayStyle(bool withGamePlan) const;
    Mentality GetMentality(bool withGamePlan) const;
    DefensiveTactic GetDefensiveTactic(bool withGamePlan) const;
    GamePlan GetGamePlan() const { return gamePlan; }

    void SetFormation(FormationID formation) { _formation = formation; }
    void SetPlaystyle(PlayStyle style) { _playStyle = style; }
    void SetDefensiveTactic(DefensiveTactic tactic) { _defenseTactic = tactic; }
    void SetMentality(Mentality mentality) { _mentality = mentality; }

    // The manager's preferred formation; nothing without a manager.
    void ResetFormation();
    // Formation, style, pressing and mentality from the manager's preferences.
    void ApplyManagerPreferences();
    void SetFormationAndUpdateGamePlan(FormationID formation, bool preMatch);
    void CancelGamePlan() { ignoreGamePlan = true; }
    void PrepareGamePlan(int ourRating, int oppRating, bool atHome);
    // matchTime and minutesRemaining in whole minutes.
    void UpdateGamePlan(int ourRating, int oppRating, bool atHome, int ourGoals, int oppGoals, int matchTime,
                        int minutesRemaining);

    // Sector ratings over slots 1-10 of the raw formation; an empty slot still counts its weight.
    float GetDefensiveRating(bool withMods, bool useDefTactic) const;
    float GetMidRating(bool withMods, bool useMentality) const;
    float GetAttackRating(bool withMods, bool useMentality) const;
    // How well staff and players agree on the manager's play style.
    float GetStyleRating() const;
    // The staff modifier clamped to 0.94-1.04; worked out once per match (see ResetStaffMod).
    float GetStaffMod();
    // Forgets the cached staff modifier: called when each match starts, so line-up, staff and
    // winning-run changes count.
    void ResetStaffMod() { _staffMod = 0.0f; }
    // The staff modifier's terms, each as it enters the sum.
    float GetStaffRatingTerm() const;
    float GetNewManagerTerm() const;
    static int GetStreakTerm();
    int GetFitnessRating() const;
    void UpdateRatings();
    // Tells every player on the pitch his slot and its table point.
    void UpdateActivePlayers();

    // The unused reserve who rates best at a point; null for none rated above 0.
    Player* GetBestSub(PitchCoord pos);
    // sub (a reserve) takes slot index; the player there goes to the bench.
    void SubstitutePlayer(int index, Player* sub);
    bool IsSubAvailable(PlayingPosition pos) const;
    // Occupied slots of the eleven.
    int GetRemainingPlayers() const;
    // The club whose squad this is: the manager's, else the first player's; null for neither.
    Club* GetClub() const;
    std::string GetDebugFormationText() const;

private:
    enum class Sector { Defence, Midfield, Attack };
    // A slot's point, shifted by the pressing (defence) or the mentality (the other two).
    PitchCoord SectorPoint(Sector sector, int slot, bool shifted) const;
    float SectorRating(Sector sector, bool withMods, bool shifted) const;

public:

    Staff* _manager = nullptr;
    Staff* _assManager = nullptr;
    Staff* _coach = nullptr;
    FormationID _formation = FormationID::_352;
    PlayStyle _playStyle = static_cast<PlayStyle>(0);
    DefensiveTactic _defenseTactic = DefensiveTactic::DropOff;
    Mentality _mentality = Mentality::Cautious;
    std::array<Player*, SlotCount> _activePlayers{};
    std::vector<Player*> _reserves;
    bool _initialised = false;
    float _staffMod = 0.0f;
    float _attackRating = 0.0f;
    float _possessionRating = 0.0f;
    float _defenseRating = 0.0f;
    GamePlan gamePlan = GamePlan::VeryDefensive;
    GamePlan previousGamePlan = GamePlan::VeryDefensive;
    bool ignoreGamePlan = false;
    bool planAlteredPreMatch = false;
    int32_t _injuries = 0;
    MatchStats _stats;
};
