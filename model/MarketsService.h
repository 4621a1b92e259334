#pragma once

#include "host/core/Date.h"
#include "host/core/Role.h"
#include "model/PlayerSearchRequest.h"
#include "model/StaffSearchRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Club;
class Player;
class Staff;

// The transfer and staff markets as the day loop drives them. The markets register their service;
// the defaults do nothing, so a season runs without markets.
class MarketsService : public host::Role<MarketsService> {
public:
    // TransferMarket::ListPlayer and UnlistPlayer: the market's transfer list.
    virtual void TransferMarketListPlayer(Player& /*player*/) {}
    virtual void TransferMarketUnlistPlayer(Player& /*player*/) {}
    // TransferMarket::DailyUpdate
    virtual void TransferMarketDailyUpdate() {}
    // StaffTransferMarket::DailyUpdate
    virtual void StaffTransferMarketDailyUpdate() {}
    // TransferMarket::NeedToAdvanceNow: the market has work that must not wait for a pop-up.
    virtual bool TransferMarketNeedToAdvanceNow() { return false; }
    // TransferMarket::Reset: the window cycle starts again.
    virtual void TransferMarketReset() {}
    // TransferMarket::ClearPlayerBids
    virtual void TransferMarketClearPlayerBids() {}
    // TransferMarket::TransferWindowUpdate: one day of the window cycle.
    virtual void TransferMarketTransferWindowUpdate() {}
    // TransferMarket::OutOfTransferWindowUpdate
    virtual void TransferMarketOutOfTransferWindowUpdate() {}
    // TransferMarket::ProcessOffers(endOfWindow)
    virtual void TransferMarketProcessOffers(bool /*endOfWindow*/) {}
    // TransferMarket::WipeSearches
    virtual void TransferMarketWipeSearches() {}
    // TransferMarket::DistributeFreeYouth
    virtual void TransferMarketDistributeFreeYouth() {}
    // TransferMarket::QuickLoanPlayer(player)
    virtual void TransferMarketQuickLoanPlayer(Player* /*player*/) {}
    // TransferMarket::FindLoanTargetsForPlayer(player, delay): clubs that would take him on loan.
    virtual void TransferMarketFindLoanTargetsForPlayer(Player& /*player*/, int /*delay*/) {}
    // TransferMarket::RemoveScoutReportForRetiredPlayer(playerID): the first report on him.
    virtual void TransferMarketRemoveScoutReportForRetiredPlayer(int32_t /*playerID*/) {}
    // TransferMarket::UpdateScoutReports
    virtual void TransferMarketUpdateScoutReports() {}
    // TransferMarket::RecommendOverseasPlayer
    virtual void TransferMarketRecommendOverseasPlayer() {}
    // TransferMarket::FindYouthPlayerToRecommend
    virtual void TransferMarketFindYouthPlayerToRecommend() {}
    // TransferMarket::FindLoaneeOffer
    virtual void TransferMarketFindLoaneeOffer() {}
    // TransferMarket::FindU23PlayerToRecommend(inTransferWindow)
    virtual void TransferMarketFindU23PlayerToRecommend(bool /*inTransferWindow*/) {}
    // TransferMarket::ClearTransferHistory
    virtual void TransferMarketClearTransferHistory() {}
    // TransferMarket::ClearManagerRequest(moraleEffect): the manager's open transfer request is dropped.
    virtual void TransferMarketClearManagerRequest(bool /*moraleEffect*/) {}
    // TransferMarket::transferHistory: the destination club id of each completed transfer of the
    // user's club, in list order; none while the list is absent.
    virtual std::optional<std::vector<int32_t>> TransferMarketGetTransferHistoryDestinations()
    {
        return std::vector<int32_t>{};
    }
    // ---- What the squads' window planning, signings and releases ask of the transfer market.
    // TransferMarket::AddSearchRequest and RemoveSearchRequest: a club's search, filed under its
    // position or withdrawn.
    virtual void TransferMarketAddSearchRequest(const std::shared_ptr<PlayerSearchRequest>& /*request*/) {}
    virtual void TransferMarketRemoveSearchRequest(const std::shared_ptr<PlayerSearchRequest>& /*request*/) {}
    // TransferMarket::IsManagerReqActive: the user's manager has a player request open.
    virtual bool TransferMarketIsManagerReqActive() { return false; }
    // TransferMarket::WasPlayerRecentManagerRequest and WasTransferTarget.
    virtual bool TransferMarketWasPlayerRecentManagerRequest(int32_t /*playerID*/) { return false; }
    virtual bool TransferMarketWasTransferTarget(int32_t /*playerID*/) { return false; }
    // TransferMarket::FindImmediateBuyersForPlayer(player, valuation, sellByBoard).
    virtual void TransferMarketFindImmediateBuyersForPlayer(Player& /*player*/, int32_t /*valuation*/, bool /*sellByBoard*/) {}
    // TransferMarket::RemoveShortlistedPlayer.
    virtual void TransferMarketRemoveShortlistedPlayer(const Player& /*player*/) {}
    // TransferMarket::AddToTransferHistory (the user's club's moves) and AddToGlobalTransferHistory;
    // from or to may be none, fee -1 for a loan.
    virtual void TransferMarketAddToTransferHistory(const Player& /*player*/, const host::Date& /*date*/,
                                                    const Club* /*from*/, const Club* /*to*/, int32_t /*fee*/)
    {
    }
    virtual void TransferMarketAddToGlobalTransferHistory(const Player& /*player*/, const host::Date& /*date*/,
                                                          const Club* /*from*/, const Club* /*to*/, int32_t /*fee*/)
    {
    }
    // TransferMarket::AddShortlistedPlayer(player, staffRole): the user's shortlist, naming who listed him.
    virtual void TransferMarketAddShortlistedPlayer(Player& /*player*/, int32_t /*staffRole*/) {}
    // TransferMarket::AddScoutReport(playerID, duration).
    virtual void TransferMarketAddScoutReport(int32_t /*playerID*/, int32_t /*duration*/) {}
    // StaffTransferMarket::ProcessSearches
    virtual void StaffTransferMarketProcessSearches() {}
    // StaffTransferMarket::ProcessOffers
    virtual void StaffTransferMarketProcessOffers() {}
    // StaffTransferMarket::ClearSearchRequests
    virtual void StaffTransferMarketClearSearchRequests() {}

    // ---- What the clubs' staff rules ask of the staff market.
    // StaffTransferMarket::AddSearchRequest: numbers the request and files it under its role.
    virtual void StaffTransferMarketAddSearchRequest(const std::shared_ptr<StaffSearchRequest>& /*request*/) {}
    // StaffTransferMarket::RemoveSearchRequest
    virtual void StaffTransferMarketRemoveSearchRequest(const std::shared_ptr<StaffSearchRequest>& /*request*/) {}
    // StaffTransferMarket::DoesRequestExistForClub: the club's last request for the role, or none.
    virtual std::shared_ptr<StaffSearchRequest> StaffTransferMarketDoesRequestExistForClub(const Club& /*club*/,
                                                                                         StaffType /*type*/)
    {
        return nullptr;
    }
    // StaffTransferMarket::ProcessSearchesForMyClub
    virtual void StaffTransferMarketProcessSearchesForMyClub() {}
    // StaffTransferMarket::MakeOffer(staff, offer)
    virtual void StaffTransferMarketMakeOffer(Staff& /*staff*/, const std::shared_ptr<StaffTransferOffer>& /*offer*/) {}
    // StaffTransferMarket::FindNextBestStaffMemberForClub: none without a market.
    virtual Staff* StaffTransferMarketFindNextBestStaffMemberForClub(Club& /*club*/, StaffType /*type*/,
                                                                     const std::vector<int32_t>& /*rejected*/,
                                                                     bool /*forceHireForMyClub*/)
    {
        return nullptr;
    }
    // StaffTransferMarket::GetPotentialStaffForRole: empty without a market.
    virtual std::vector<Staff*> StaffTransferMarketGetPotentialStaffForRole(Club& /*club*/, StaffType /*type*/,
                                                                          bool /*interestedOnly*/,
                                                                          bool /*freeAgentsOnly*/,
                                                                          bool /*forceHireForMyClub*/,
                                                                          bool /*restrictByFacilities*/)
    {
        return {};
    }
    // StaffTransferMarket::SetUpStaffApplicants(type): the user's club's applicants for a role.
    virtual void StaffTransferMarketSetUpStaffApplicants(StaffType /*type*/) {}
    // StaffTransferMarket::AddToGlobalTransferHistory; from or to may be none.
    virtual void StaffTransferMarketAddToGlobalTransferHistory(const Staff& /*staff*/, const host::Date& /*date*/,
                                                               const Club* /*from*/, const Club* /*to*/,
                                                               int /*term*/)
    {
    }
    // StaffRenewContractPopUp::GetRandomAgentTerm(age, monthsRemaining): the years an agent asks.
    virtual int StaffRenewContractPopUpGetRandomAgentTerm(int age, int monthsRemaining);
};
