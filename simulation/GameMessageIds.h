#pragma once

#include <cstdint>

// The values of the message, headline, reward and achievement kinds the day loop posts; the
// enumerations themselves belong to the screens and services that show them.
namespace MailType {
constexpr int32_t TransferWindowOpenSummer = 225;
constexpr int32_t TransferWindowOpenWinter = 226;
constexpr int32_t TransferWindowClosing = 235;
constexpr int32_t TransferWindowClosed = 236;
constexpr int32_t EndOfYearFinance = 290;
constexpr int32_t MonthlyAwards = 340;
} // namespace MailType

namespace TickerTapePanelType {
constexpr int32_t ManagersSquadReport = 17;
constexpr int32_t ScoutRequestInfo = 29;
constexpr int32_t AgentRenewal = 200;
constexpr int32_t FriendlyGameSelect = 210;
constexpr int32_t ManagerNotImpressedWithSquadInvestment = 214;
constexpr int32_t ManagerQuitsNoInvestmentAndBehindTarget = 215;
constexpr int32_t ManagerImpressedWithRecruitment = 216;
constexpr int32_t MakeAssistantManagerPromotionPermenant = 240;
constexpr int32_t ShareRequest = 269;
constexpr int32_t CommunityJoin = 270;
constexpr int32_t LoanWatch = 338;
} // namespace TickerTapePanelType

namespace NewsPaperHeadline {
constexpr int32_t Squadnotgoodenough = 24;
constexpr int32_t ManagerofMonth = 25;
constexpr int32_t ManagertoLeave = 97;
constexpr int32_t PlayerRumour = 98;
} // namespace NewsPaperHeadline

namespace RewardType {
constexpr int32_t ManagerOfTheMonth = 3;
constexpr int32_t MonthlyWage = 12;
} // namespace RewardType

namespace Achievement {
constexpr int32_t ManagerOfTheMonth = 3;
constexpr int32_t Play10Seasons = 63;
constexpr int32_t Play20Seasons = 64;
} // namespace Achievement
