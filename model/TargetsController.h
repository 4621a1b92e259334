#pragma once

#include "model/FanbaseCampaignController.h"
#include "model/SaveVersions.h"
#include "model/VisitArray.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Club;
class RecordStream;

// The board's season targets for the user's club: five slots of a target and its value.
class TargetsController {
public:
    enum class TargetType : int32_t {
        None = -1,
        FinancialHealth = 0,
        WageBill = 1,
        TransferFees = 2,
        Profit = 3,
        TransferProfit = 4,
        AnnualSponsorship = 5,
        UpgradeYouthFacilities = 6,
        StartU23Team = 7,
        PromoteYouthPlayers = 8,
        ImproveAcademyManager = 9,
        DevelopNewStadium = 10,
        Upgradeseating = 11,
        ImproveCommercialFacilities = 12,
        DevelopTrainingGround = 13,
        DevelopMedicalFacilities = 14,
        DevelopFitnessFacilities = 15,
        RunEmergingMarketsCampaign = 16,
        RunCommunityCampaign = 17,
        RunSocialMediaCampaign = 18,
        RecordSigning = 19,
        HireHighProfileManager = 20,
        LeagueTarget = 21,
        RecruitNewManager = 22,
        ImproveSquadRating = 23,
        ImproveStaffRating = 24,
        CupTarget = 25,
        ChampsLeagueTarget = 26,
        EuropaLeagueTarget = 27,
        CopaLibatoresTarget = 28,
        Max = 29,
    };

    // The stage a cup target asks for.
    enum class CupTarget : int32_t { Final = 0, SemiFinals = 1, QuarterFinals = 2, Last16 = 3, ThirdRound = 4, FirstRound = 5 };

    static constexpr int32_t maxSlots = 5;
    static constexpr int RecordBytes = 40;

    std::array<TargetType, maxSlots> targets;
    std::array<int32_t, maxSlots> targetValues{};

    TargetsController();

    void ClearTargets();
    // Puts the target into the first free slot; false when all five are used.
    bool SetNewTarget(TargetType targetType, int32_t value);
    // Max for a slot outside the five.
    TargetType GetTarget(int slot) const;

    // A fee above a record-signing target's value meets it (the value turns negative).
    void OnSignPlayer(int32_t transferFee);
    void OnStartFanbaseCampaign(FanbaseCampaignController::CampaignType campaign);
    void OnLeaveJob();
    void OnHireYouthPlayer() {}

    // What the board panel shows of a target: its texts and whether it is met.
    struct TargetInfo {
        std::string title;
        std::string expectation;
        std::string current;
        bool complete = false;
    };
    // A cup target judged: whether it is met and how far the club got.
    struct CupTargetResult {
        bool hit = false;
        std::string current;
    };

    // The board's targets for the user's club this season, chosen by its board type.
    void SetupSeasonTargets();
    // The stage of the country's main cup that the board asks for, from the club's place by rating.
    CupTarget GetDomesticCupTarget() const;
    // The stage asked for in a continental competition, from the club's place among its qualifiers.
    CupTarget GetContinentalCupTarget(const std::vector<Club*>& qualifiedTeams, const std::string& cupID) const;
    // Empty texts and false for a slot outside the five.
    TargetInfo GetTargetInfo(int slot) const;
    TargetInfo HasHitTarget(int slot) const;
    bool HasHitDomesticCupTarget() const;
    CupTargetResult HasHitCupTarget(const std::string& compID, CupTarget cupTarget) const;
    static std::string GetCompetitionTargetString(int32_t cupTarget);
    // The one-line text of a slot's target.
    std::string GetBoardTargetString(int slot) const;
    // Log-only aid: a competition's clubs.
    static void DebugPrintClubList(const std::vector<Club*>& clubs, const std::string& competitionID);

    std::vector<uint8_t> Serialize() const;
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "TargetsController";

    template <class V>
    void Visit(V& v)
    {
        VisitArray(v, "targets", targets);
        VisitArray(v, "targetValues", targetValues);
    }

    bool operator==(const TargetsController&) const = default;

private:
    bool HasTarget(TargetType type) const;
    // Each setup step writes from slot s on, stops when the five are full and returns the slots used.
    int AddTarget(int s, TargetType type, int32_t value);
    int SetupFinanceTargets(Club& club, int s);
    int SetupDomesticTargets(Club& club, int s);
    int SetupYouthTargets(Club& club, int s);
    int SetupFacilitiesTargets(Club& club, int s);
    int SetupContinuedSuccessTargets(Club& club, int s);
    int SetupBrandTargets(Club& club, int s);
    TargetInfo CupTargetInfo(const std::string& title, const std::string& compID, int32_t value) const;
};
