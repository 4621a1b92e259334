#include "model/UserMessageData.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

#include <span>

namespace {

using M = UserMessageData;

// One flag of the record: an int or a bool member, and which resets clear it.
struct Field {
    int32_t M::*number = nullptr;
    bool M::*flag = nullptr;
    bool season = false;  // cleared by PrepareNewSeason
    bool club = false;    // cleared by NewClub
};

constexpr Field I(int32_t M::*m, bool season = false, bool club = false) { return {m, nullptr, season, club}; }
constexpr Field B(bool M::*m, bool season = false, bool club = false) { return {nullptr, m, season, club}; }
constexpr bool S = true;
constexpr bool C = true;

// The fixed 150 bytes before the pending headlines, in record order.
const Field kHead[] = {
    I(&M::ConfidenceInManagerQuestioned), I(&M::LastBoardActionOnManager),
    B(&M::ManagerHiredMidSeason), B(&M::ManagerRequestedSupport),
    I(&M::LastSquadMoraleMessage), I(&M::LastManagerMoraleMessage),
    I(&M::BudgetChangedRequested, S), I(&M::BudgetChangedPreviously, S), I(&M::NumberWageBudgetRequests, S, C),
    I(&M::FacilitiesMessageShown, S), I(&M::PlayerStyleMessageShown, S), I(&M::SquadMoraleMessageShown, S),
    I(&M::CoachDoesntSuitManagerMessageShown, S), I(&M::PlayerLikesManagerMessageShown, S),
    I(&M::PlayerDoesntLikeCoachMessageShown), I(&M::PlayerLikesCoachMessageShown, S),
    I(&M::PlayerDoesntLikeTrainingGroundMessageShown, S), I(&M::PlayerLikesManagerStyleMessageShown, S),
    I(&M::PlayerSquadNotGoodEnoughMessageShown, S), I(&M::PlayerSpecialistTrainingMessageShown, S),
    I(&M::DaysOverBudget), I(&M::OverBudgetMessageShown, S), I(&M::TrainingCampMessageShown, S),
    I(&M::NeedToPlayMoreMessageShown, S), I(&M::ManagerFacilitiesMessageShown, S), I(&M::ScoutReportMessageShown, S),
    I(&M::LastManagerStaffCheck, S), I(&M::PendingPreMatchQuestion, S, C), I(&M::PendingPreMatchParam),
    I(&M::PreMatchGeneral2Asked, S), I(&M::PreMatchGeneral3Asked, S), I(&M::PreMatchLowPlayerMorale1Asked, S),
    I(&M::PreMatchLowPlayerMorale2Asked, S), I(&M::PreMatchBoardConfInManager2Asked, S),
    I(&M::PreMatchBoardConfInManager1Asked, S), I(&M::PreMatchFansConfInYouAsked, S), I(&M::PreMatchBoardConfAsked, S),
    I(&M::PreMatchFansConfInManager1Asked, S), I(&M::PreMatchFansConfInManager2Asked, S),
};

// The 155 bytes after the pending headlines, in record order.
const Field kTail[] = {
    I(&M::UpgradeCoachingBadgeMsgShown, S), I(&M::ManagerBemoansInjuriesHeadline, S), I(&M::FansBooManagerHeadline, S),
    I(&M::LowCoinsMessageShown, S), I(&M::FanbaseBoostRequestShown, S), I(&M::UpgradeStadiumFacilitiesRequestShown, S),
    I(&M::PreMatchManagerMoraleQuestioned, S),
    B(&M::RelegationFearsAdmitted, S, C),
    I(&M::FansUnhappyWithTicketAvailabilityShown, S), I(&M::GamesTicketWhereDamandExceededAvailability, false, C),
    I(&M::BoringFootballHeadline, S), I(&M::PoorStyleNotPassingHeadline, S), I(&M::PoorStyleNotLongBallDirectHeadline, S),
    B(&M::ManagerPerfomancePraised, S, C), B(&M::ManagerImprovementDemanded, S, C),
    I(&M::BillionaireInvestmentsThisSeason, S), I(&M::LuxuryRetreatsThisSeason, S), I(&M::SquadMoraleCampsThisSeason, S),
    I(&M::FitnessCampsThisSeason, S), I(&M::SquadRehabilitationsThisSeason, S), I(&M::ManagerAwayTripsThisSeason, S),
    I(&M::SportsScientistMsgShown, S), I(&M::ScoutReqHireMsgShown, S), I(&M::U23NeedplayersMsgShown, S),
    I(&M::U23Loanplayers, S), I(&M::ManagerUnhappyAtYouMsgShown, S),
    B(&M::ManagerQuitThreatInterferenceIssued, S),
    I(&M::SquadRatingAtStartOfTransferWindow), I(&M::FansWantYouSackedHeadline, S),
    B(&M::BoardTakenOver, false, C),
    I(&M::PendingPhoneCall),
    B(&M::PromotedAssistantManagerToManager, false, C),
    I(&M::AssistantManagerRestoreRating), I(&M::PlayerMoansAboutTrainingMsgShown, S),
    I(&M::SportsScientistTrainingAdviceMsgShown, S), I(&M::PlayersAskforChangeMsgShown, S),
    I(&M::PhysioRequestUpgradeMsgShown, S), I(&M::SportsSrequestsUpgradeMsgShown, S), I(&M::DaysOverTransferBudget),
    I(&M::GlobalInvestmentsThisSeason, S), I(&M::MillionaireInvestmentsThisSeason, S),
    B(&M::FirstTeamPlayersApprovedForNextU23Match),
    I(&M::ManagerLostDressingRoomHeadline, S), I(&M::CriticisesTeammatesHeadline, S),
};

// Smallest size of one stored headline: four ints, an empty text, an int.
constexpr int kMinHeadlineBytes = 4 * 4 + 2 + 4;

void Clear(M& m, std::span<const Field> fields, bool Field::*when)
{
    for (const Field& f : fields) {
        if (!(f.*when)) continue;
        if (f.number) m.*f.number = 0;
        else m.*f.flag = false;
    }
}

void Write(const M& m, BinaryWriter& w, std::span<const Field> fields)
{
    for (const Field& f : fields) {
        if (f.number) w.WriteInt32(m.*f.number);
        else w.WriteBool(m.*f.flag);
    }
}

void Read(M& m, BinaryReader& r, std::span<const Field> fields)
{
    for (const Field& f : fields) {
        if (f.number) m.*f.number = r.ReadInt32();
        else m.*f.flag = r.ReadBool();
    }
}

void WriteHeadline(BinaryWriter& w, const NewspaperData& n)
{
    w.WriteInt32(n.PendingNewsPaperHeadline);
    w.WriteInt32(n.PendingNewsIntPaperParam1);
    w.WriteInt32(n.PendingNewsIntPaperParam2);
    w.WriteInt32(n.PendingNewsIntPaperParam3);
    w.WriteString(n.PendingNewsStringPaperParam1);
    w.WriteInt32(n.PendingNewsDayIdx);
}

NewspaperData ReadHeadline(BinaryReader& r)
{
    NewspaperData n;
    n.PendingNewsPaperHeadline = r.ReadInt32();
    n.PendingNewsIntPaperParam1 = r.ReadInt32();
    n.PendingNewsIntPaperParam2 = r.ReadInt32();
    n.PendingNewsIntPaperParam3 = r.ReadInt32();
    n.PendingNewsStringPaperParam1 = r.ReadString();
    n.PendingNewsDayIdx = r.ReadInt32();
    return n;
}

} // namespace

void UserMessageData::PrepareNewSeason()
{
    Clear(*this, kHead, &Field::season);
    Clear(*this, kTail, &Field::season);
}

void UserMessageData::NewClub()
{
    newspaperData.emplace();
    Clear(*this, kHead, &Field::club);
    Clear(*this, kTail, &Field::club);
}

std::vector<uint8_t> UserMessageData::Serialize() const
{
    BinaryWriter w;
    Write(*this, w, kHead);
    const size_t count = newspaperData ? newspaperData->size() : 0;
    // Read back by its low byte only, so more than 255 could never be read again.
    w.WriteCount8(count, "pending headlines");
    w.WriteByte(0);
    if (newspaperData)
        for (const NewspaperData& n : *newspaperData) WriteHeadline(w, n);
    Write(*this, w, kTail);
    return w.Take();
}

int UserMessageData::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    BinaryReader r(data, index);
    Read(*this, r, kHead);
    if (!newspaperData) newspaperData.emplace();
    if (saveVersion >= 2) {
        const int count = r.ReadByte();
        r.Skip(1);
        r.CheckCount(count, kMinHeadlineBytes, "pending headlines");
        for (int i = 0; i < count; ++i) newspaperData->push_back(ReadHeadline(r));
    } else {
        NewspaperData n = ReadHeadline(r);
        PendingNewsPaperHeadline = n.PendingNewsPaperHeadline;
        PendingNewsIntPaperParam1 = n.PendingNewsIntPaperParam1;
        PendingNewsIntPaperParam2 = n.PendingNewsIntPaperParam2;
        PendingNewsIntPaperParam3 = n.PendingNewsIntPaperParam3;
        PendingNewsStringPaperParam1 = n.PendingNewsStringPaperParam1;
        PendingNewsDayIdx = n.PendingNewsDayIdx;
        newspaperData->push_back(std::move(n));
    }
    Read(*this, r, kTail);
    return r.Position();
}
