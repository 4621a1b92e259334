#pragma once

#include <cstdint>

// The saved kinds of ticker-tape message (TickerTapeEntry::TickerTapePanelType); the values are
// stored with the queued messages and must not change.
enum class TickerTapePanelType : int32_t {
    ManagersSquadReport = 17,
    ScoutRequestInfo = 29,
    AgentRenewal = 200,
    FriendlyGameSelect = 210,
    ManagerNotImpressedWithSquadInvestment = 214,
    ManagerQuitsNoInvestmentAndBehindTarget = 215,
    ManagerImpressedWithRecruitment = 216,
    MakeAssistantManagerPromotionPermenant = 240,
    PlayerTrainedNewPos = 245,
    ShareRequest = 269,
    CommunityJoin = 270,
    InjuredOnDuty = 320,
    LoanWatch = 338,
};
