/*
 * Holds what one user has been shown, asked or granted as plain int and bool members, plus an
 * optional list of newspaper entries. The flags are also described by two tables of FlagField,
 * which pair a name with a member pointer and mark the resets that clear it. Visit walks the head
 * table, the pending headline members, the tail table and the newspaper list, in that order, and
 * hands each name and member to a visitor. A new member therefore needs a table entry or its own
 * line in Visit, or visitors will not meet it.
 */
#pragma once

#include "model/NewspaperData.h"
#include "model/SaveVersions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class RecordStream;

// What the game has already told the user (week stamps of messages, headlines and press
// questions) and a few counters of the career at the current club. Saved inside the user record.
class UserMessageData {
public:
    int32_t ConfidenceInManagerQuestioned = 0;
    int32_t LastBoardActionOnManager = 0;
    bool ManagerHiredMidSeason = false;
    bool ManagerRequestedSupport = false;
    int32_t LastSquadMoraleMessage = 0;
    int32_t LastManagerMoraleMessage = 0;
    int32_t BudgetChangedRequested = 0;
    int32_t BudgetChangedPreviously = 0;
    int32_t NumberWageBudgetRequests = 0;
    int32_t FacilitiesMessageShown = 0;
    int32_t PlayerStyleMessageShown = 0;
    int32_t SquadMoraleMessageShown = 0;
    int32_t CoachDoesntSuitManagerMessageShown = 0;
    int32_t PlayerLikesManagerMessageShown = 0;
    int32_t PlayerDoesntLikeCoachMessageShown = 0;
    int32_t PlayerLikesCoachMessageShown = 0;
    int32_t PlayerDoesntLikeTrainingGroundMessageShown = 0;
    int32_t PlayerLikesManagerStyleMessageShown = 0;
    int32_t PlayerSquadNotGoodEnoughMessageShown = 0;
    int32_t PlayerSpecialistTrainingMessageShown = 0;
    int32_t DaysOverBudget = 0;
    int32_t OverBudgetMessageShown = 0;
    int32_t TrainingCampMessageShown = 0;
    int32_t NeedToPlayMoreMessageShown = 0;
    int32_t ManagerFacilitiesMessageShown = 0;
    int32_t ScoutReportMessageShown = 0;
    int32_t LastManagerStaffCheck = 0;
    int32_t PendingPreMatchQuestion = 0;
    int32_t PendingPreMatchParam = 0;
    int32_t PreMatchGeneral2Asked = 0;
    int32_t PreMatchGeneral3Asked = 0;
    int32_t PreMatchLowPlayerMorale1Asked = 0;
    int32_t PreMatchLowPlayerMorale2Asked = 0;
    int32_t PreMatchBoardConfInManager2Asked = 0;
    int32_t PreMatchBoardConfInManager1Asked = 0;
    int32_t PreMatchFansConfInYouAsked = 0;
    int32_t PreMatchBoardConfAsked = 0;
    int32_t PreMatchFansConfInManager1Asked = 0;
    int32_t PreMatchFansConfInManager2Asked = 0;
    // The single pending headline of the oldest records; only the reader fills them.
    int32_t PendingNewsPaperHeadline = 0;
    int32_t PendingNewsIntPaperParam1 = 0;
    int32_t PendingNewsIntPaperParam2 = 0;
    int32_t PendingNewsIntPaperParam3 = 0;
    std::string PendingNewsStringPaperParam1;
    int32_t PendingNewsDayIdx = 0;
    int32_t UpgradeCoachingBadgeMsgShown = 0;
    int32_t ManagerBemoansInjuriesHeadline = 0;
    int32_t FansBooManagerHeadline = 0;
    int32_t LowCoinsMessageShown = 0;
    int32_t FanbaseBoostRequestShown = 0;
    int32_t UpgradeStadiumFacilitiesRequestShown = 0;
    int32_t PreMatchManagerMoraleQuestioned = 0;
    bool RelegationFearsAdmitted = false;
    int32_t FansUnhappyWithTicketAvailabilityShown = 0;
    int32_t GamesTicketWhereDamandExceededAvailability = 0;
    int32_t BoringFootballHeadline = 0;
    int32_t PoorStyleNotPassingHeadline = 0;
    int32_t PoorStyleNotLongBallDirectHeadline = 0;
    bool ManagerPerfomancePraised = false;
    bool ManagerImprovementDemanded = false;
    int32_t BillionaireInvestmentsThisSeason = 0;
    int32_t LuxuryRetreatsThisSeason = 0;
    int32_t SquadMoraleCampsThisSeason = 0;
    int32_t FitnessCampsThisSeason = 0;
    int32_t SquadRehabilitationsThisSeason = 0;
    int32_t ManagerAwayTripsThisSeason = 0;
    int32_t SportsScientistMsgShown = 0;
    int32_t ScoutReqHireMsgShown = 0;
    int32_t U23NeedplayersMsgShown = 0;
    int32_t U23Loanplayers = 0;
    int32_t ManagerUnhappyAtYouMsgShown = 0;
    bool ManagerQuitThreatInterferenceIssued = false;
    int32_t SquadRatingAtStartOfTransferWindow = 0;
    int32_t FansWantYouSackedHeadline = 0;
    bool BoardTakenOver = false;
    int32_t PendingPhoneCall = 0;
    bool PromotedAssistantManagerToManager = false;
    int32_t AssistantManagerRestoreRating = 0;
    int32_t PlayerMoansAboutTrainingMsgShown = 0;
    int32_t SportsScientistTrainingAdviceMsgShown = 0;
    int32_t PlayersAskforChangeMsgShown = 0;
    int32_t PhysioRequestUpgradeMsgShown = 0;
    int32_t SportsSrequestsUpgradeMsgShown = 0;
    int32_t DaysOverTransferBudget = 0;
    int32_t GlobalInvestmentsThisSeason = 0;
    int32_t MillionaireInvestmentsThisSeason = 0;
    bool FirstTeamPlayersApprovedForNextU23Match = false;
    int32_t ManagerLostDressingRoomHeadline = 0;
    int32_t CriticisesTeammatesHeadline = 0;
    // None until the first headline is queued or the record is read.
    std::optional<std::vector<NewspaperData>> newspaperData;

    // One flag of the record: its name, its int or bool member and which resets clear it.
    struct FlagField {
        // Handed to the visitor as the key. It is a bare pointer, so the text must live as long as
        // the table, as a string literal does.
        const char* name;
        // Set for an int member and null for a bool one. VisitFlag tests this pointer first and
        // otherwise goes through flag, so an entry has to fill one of the two.
        int32_t UserMessageData::*number;
        bool UserMessageData::*flag;
        // Independent of club: an entry may carry both marks, one of them or none.
        bool season;  // cleared by PrepareNewSeason
        bool club;    // cleared by NewClub
    };
    // The flags before the pending headlines and after them, in record order.
    static std::span<const FlagField> HeadFields();
    // Static because the entries hold member pointers and no object. The same tables serve each
    // instance, and VisitFlag binds an entry to one of them with this->*.
    static std::span<const FlagField> TailFields();

    // Leaves the member initialisers in force: numbers 0, flags false, the string empty and
    // newspaperData without a value.
    UserMessageData() = default;

    // Clears the flags of one season (called in the new-season step).
    void PrepareNewSeason();
    // Clears what belongs to the club the user leaves.
    void NewClub();

    std::vector<uint8_t> Serialize() const;
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "UserMessageData";

    // V is called with a name and a member, and must accept int32_t, bool, std::string and the
    // optional newspaper list. Members go in as non-const lvalues, so a visitor can fill the
    // object as well as read it.
    template <class V>
    void Visit(V& v)
    {
        for (const FlagField& f : HeadFields()) VisitFlag(v, f);
        // The pending headline members are in neither table and are named by hand here. Their
        // place between the two loops keeps the sequence head, pending headline, tail; moving them
        // changes the order in which a visitor meets the fields.
        v("PendingNewsPaperHeadline", PendingNewsPaperHeadline);
        v("PendingNewsIntPaperParam1", PendingNewsIntPaperParam1);
        v("PendingNewsIntPaperParam2", PendingNewsIntPaperParam2);
        v("PendingNewsIntPaperParam3", PendingNewsIntPaperParam3);
        v("PendingNewsStringPaperParam1", PendingNewsStringPaperParam1);
        v("PendingNewsDayIdx", PendingNewsDayIdx);
        for (const FlagField& f : TailFields()) VisitFlag(v, f);
        // The optional itself is passed, so a visitor can tell a list that was not set from an
        // empty one.
        v("newspaperData", newspaperData);
    }

    // Compares member by member, so an unset newspaperData and an empty list count as different. A
    // member left out of Visit still takes part here.
    bool operator==(const UserMessageData&) const = default;

private:
    template <class V>
    void VisitFlag(V& v, const FlagField& f)
    {
        if (f.number) v(f.name, this->*f.number);
        else v(f.name, this->*f.flag);
    }
};
