#include "model/UserMessageData.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

#include <span>

namespace {

using M = UserMessageData;
using Field = UserMessageData::FlagField;

constexpr Field IntField(const char* name, int32_t M::*m, bool season = false, bool club = false) { return {name, m, nullptr, season, club}; }
constexpr Field BoolField(const char* name, bool M::*m, bool season = false, bool club = false) { return {name, nullptr, m, season, club}; }
constexpr bool S = true;
constexpr bool C = true;

// The member's own name is its name in the JSON form.
#define I(member, ...) IntField(#member, &M::member __VA_OPT__(,) __VA_ARGS__)
#define B(member, ...) BoolField(#member, &M::member __VA_OPT__(,) __VA_ARGS__)

// The fixed 150 bytes before the pending headlines, in record order.
const Field kHead[] = {
    I(ConfidenceInManagerQuestioned), I(LastBoardActionOnManager),
    B(ManagerHiredMidSeason), B(ManagerRequestedSupport),
    I(LastSquadMoraleMessage), I(LastManagerMoraleMessage),
    I(BudgetChangedRequested, S), I(BudgetChangedPreviously, S), I(NumberWageBudgetRequests, S, C),
    I(FacilitiesMessageShown, S), I(PlayerStyleMessageShown, S), I(SquadMoraleMessageShown, S),
    I(CoachDoesntSuitManagerMessageShown, S), I(PlayerLikesManagerMessageShown, S),
    I(PlayerDoesntLikeCoachMessageShown), I(PlayerLikesCoachMessageShown, S),
    I(PlayerDoesntLikeTrainingGroundMessageShown, S), I(PlayerLikesManagerStyleMessageShown, S),
    I(PlayerSquadNotGoodEnoughMessageShown, S), I(PlayerSpecialistTrainingMessageShown, S),
    I(DaysOverBudget), I(OverBudgetMessageShown, S), I(TrainingCampMessageShown, S),
    I(NeedToPlayMoreMessageShown, S), I(ManagerFacilitiesMessageShown, S), I(ScoutReportMessageShown, S),
    I(LastManagerStaffCheck, S), I(PendingPreMatchQuestion, S, C), I(PendingPreMatchParam),
    I(PreMatchGeneral2Asked, S), I(PreMatchGeneral3Asked, S), I(PreMatchLowPlayerMorale1Asked, S),
    I(PreMatchLowPlayerMorale2Asked, S), I(PreMatchBoardConfInManager2Asked, S),
    I(PreMatchBoardConfInManager1Asked, S), I(PreMatchFansConfInYouAsked, S), I(PreMatchBoardConfAsked, S),
    I(PreMatchFansConfInManager1Asked, S), I(PreMatchFansConfInManager2Asked, S),
};

// The 155 bytes after the pending headlines, in record order.
const Field kTail[] = {
    I(UpgradeCoachingBadgeMsgShown, S), I(ManagerBemoansInjuriesHeadline, S), I(FansBooManagerHeadline, S),
    I(LowCoinsMessageShown, S), I(FanbaseBoostRequestShown, S), I(UpgradeStadiumFacilitiesRequestShown, S),
    I(PreMatchManagerMoraleQuestioned, S),
    B(RelegationFearsAdmitted, S, C),
    I(FansUnhappyWithTicketAvailabilityShown, S), I(GamesTicketWhereDamandExceededAvailability, false, C),
    I(BoringFootballHeadline, S), I(PoorStyleNotPassingHeadline, S), I(PoorStyleNotLongBallDirectHeadline, S),
    B(ManagerPerfomancePraised, S, C), B(ManagerImprovementDemanded, S, C),
    I(BillionaireInvestmentsThisSeason, S), I(LuxuryRetreatsThisSeason, S), I(SquadMoraleCampsThisSeason, S),
    I(FitnessCampsThisSeason, S), I(SquadRehabilitationsThisSeason, S), I(ManagerAwayTripsThisSeason, S),
    I(SportsScientistMsgShown, S), I(ScoutReqHireMsgShown, S), I(U23NeedplayersMsgShown, S),
    I(U23Loanplayers, S), I(ManagerUnhappyAtYouMsgShown, S),
    B(ManagerQuitThreatInterferenceIssued, S),
    I(SquadRatingAtStartOfTransferWindow), I(FansWantYouSackedHeadline, S),
    B(BoardTakenOver, false, C),
    I(PendingPhoneCall),
    B(PromotedAssistantManagerToManager, false, C),
    I(AssistantManagerRestoreRating), I(PlayerMoansAboutTrainingMsgShown, S),
    I(SportsScientistTrainingAdviceMsgShown, S), I(PlayersAskforChangeMsgShown, S),
    I(PhysioRequestUpgradeMsgShown, S), I(SportsSrequestsUpgradeMsgShown, S), I(DaysOverTransferBudget),
    I(GlobalInvestmentsThisSeason, S), I(MillionaireInvestmentsThisSeason, S),
    B(FirstTeamPlayersApprovedForNextU23Match),
    I(ManagerLostDressingRoomHeadline, S), I(CriticisesTeammatesHeadline, S),
};

#undef I
#undef B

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

std::span<const UserMessageData::FlagField> UserMessageData::HeadFields() { return kHead; }
std::span<const UserMessageData::FlagField> UserMessageData::TailFields() { return kTail; }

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
