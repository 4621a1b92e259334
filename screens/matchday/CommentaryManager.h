#pragma once

#include "host/core/Event.h"
#include "match/MatchEngine.h"
#include "model/GamePlan.h"
#include "screens/matchday/EventSubscriptions.h"
#include "screens/matchday/MatchDisplayPanel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Avatar;
class Club;
class MatchDisplayPanel_Pitch;
class Player;
namespace host {
class Image;
class Text;
} // namespace host

// The commentary line of the live match: one sentence for each engine event, in the colours of
// the club concerned, shown at once or after a delay and cleared a second later; game-plan news
// waits for a quiet line, and five moments of the match get an observation on the play.
class CommentaryManager : public MatchDisplayPanel {
public:
    using ShotType = MatchEngine::ShotType;

    struct UpcomingCommentary {
        float delay = 0.0f;
        Club* club = nullptr;
        std::string commentary;
    };

    struct GamePlanCommentary {
        Club* club = nullptr;
        std::string commentary;
    };

    static constexpr float ClearAfter = 1.0f;
    static constexpr int QuietMoments = 5;

    void PanelBringIn() override;
    void PanelDismiss() override;
    void Update() override;
    // The per-frame step with the frame's duration.
    void Step(float frameSeconds);

    void ShowCommentary(const std::string& text, Club* club);
    void AddCommentary(const std::string& text, Club* club, float delay);
    void AddGamePlanCommentary(Club* club, const std::string& text);
    void ShowGamePlanCommentaryIfPossible();
    bool CanPostMiscCommentary() const;

    void KickOff();
    void CornerTaken(Player* taker);
    void CrossMade(Player* crosser);
    void ShotMade(Player* striker, bool onTarget, ShotType shotType, bool cornerAwarded);
    void KeeperSave(Player* goalKeeper, bool parry);
    void GoalScored(Player* scorer, ShotType shotType);
    void FoulEvent(bool isPenalty, int card, Player* challenger, Player* victim);
    void GamePlanChanged(Club* club, GamePlan gamePlan, bool areTied);
    void EndOfHalf(int half);
    void EndOfMatch();
    void SetupAdditionallCommentary(MatchSquad* homeSquad, MatchSquad* awaySquad, int matchTicks);
    void SkipMatch();

    const std::string& Line() const { return m_line; }
    Club* LineClub() const { return m_lineClub; }

    // A number from 1 to n, n a little less often than the others.
    static int DrawVariant(int n);

    host::Text* commentary = nullptr;
    host::Image* background = nullptr;
    Avatar* commentator = nullptr;
    MatchDisplayPanel_Pitch* pitchDisplay = nullptr;
    float timeSinceLastCommentary = 0.0f;
    std::vector<UpcomingCommentary> upcomingCommentary;
    float shotResultDelay = 0.5f;
    std::array<GamePlanCommentary, 2> gamePlanCommentary{};
    Player* lastCrosser = nullptr;
    bool skipMatch = false;
    std::array<int32_t, QuietMoments> quietCommentaryTimes{100, 250, 400, 500, 650};
    int32_t nextQuietCommentaryIdx = 0;

private:
    struct Candidate {
        std::string text;
        Club* club = nullptr;
    };

    // The shot's own line: false for a shot type without one.
    bool AddShotLine(Player* striker, ShotType shotType);
    std::string CrossLine(Player* striker);
    void AddPenaltyFoulLines(Player* fouler, Player* victim);
    void AddCardLine(int card, Player* fouler, Player* victim);
    void AddPossessionCandidates(std::vector<Candidate>& out) const;
    void AddTerritoryCandidates(std::vector<Candidate>& out) const;
    void AddStyleCandidates(MatchSquad* side, MatchSquad* other, std::vector<Candidate>& out) const;
    void AddScoreAndShotCandidates(std::vector<Candidate>& out) const;

    EventSubscriptions m_subscriptions;
    std::string m_line;
    Club* m_lineClub = nullptr;
};
