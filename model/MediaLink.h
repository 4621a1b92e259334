#pragma once

#include "host/core/Date.h"
#include "host/core/ServiceLink.h"

#include <cstdint>
#include <string>

class Club;
class Fixture;

// What the game model and the season simulation call of news, press and club messages (subsystem 8). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MediaLink : public host::ServiceLink<MediaLink> {
public:
    // Club::CheckDailyMessage: the user club's daily advisory messages.
    virtual void ClubCheckDailyMessage(Club* /*club*/) {}
    // Club::CheckForMonthlyMessages
    virtual void ClubCheckForMonthlyMessages(Club* /*club*/) {}
    // Club::CheckAgentRecommendations(today)
    virtual void ClubCheckAgentRecommendations(Club* /*club*/, const host::Date& /*today*/) {}
    // Club::SetupNewBoard
    virtual void ClubSetupNewBoard(Club* /*club*/) {}
    // Club::CheckManagersTacticsStartOfSeason
    virtual void ClubCheckManagersTacticsStartOfSeason(Club* /*club*/) {}
    // Club::CheckManagersTacticsMidSeason
    virtual void ClubCheckManagersTacticsMidSeason(Club* /*club*/) {}
    // Club::TransferWindowOpenCheckManagersThoughts
    virtual void ClubTransferWindowOpenCheckManagersThoughts(Club* /*club*/) {}
    // Club::TransferWindowOpenCheckSquad
    virtual void ClubTransferWindowOpenCheckSquad(Club* /*club*/) {}
    // Club::CheckForBiWeeklyFeedbackMessages(inTransferWindow)
    virtual void ClubCheckForBiWeeklyFeedbackMessages(Club* /*club*/, bool /*inTransferWindow*/) {}
    // Club::CheckTrainingFocus(nextFixture); the fixture may be none.
    virtual void ClubCheckTrainingFocus(Club* /*club*/, Fixture* /*nextFixture*/) {}
};
