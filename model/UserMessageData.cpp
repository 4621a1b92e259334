/*
 * Saves, loads and resets the user's message flags. Two tables, kHead and kTail, give each
 * member's name, type and reset occasions; Transfer and Clear walk them, so one row serves both
 * jobs. Serialise passes head, pending headlines and tail through the stream, which decides
 * whether the same code reads or writes. The rows carry no tag in the record, so their order is
 * the save format: moving, adding or removing one breaks existing saves.
 */
#include "model/UserMessageData.h"

#include "model/RecordStream.h"

#include <span>

namespace {

using M = UserMessageData;
using Field = UserMessageData::FlagField;

// Exactly one of the two member pointers is set, number here and flag in BoolField; Clear and
// Transfer test number to tell which.
constexpr Field IntField(const char* name, int32_t M::*m, bool season = false, bool club = false) { return {name, m, nullptr, season, club}; }
constexpr Field BoolField(const char* name, bool M::*m, bool season = false, bool club = false) { return {name, nullptr, m, season, club}; }
// Both marks are plain true and count by position, season first and club second, so a member reset
// for a new club alone is written with false, C.
constexpr bool S = true;
constexpr bool C = true;

// The member's own name is its name in the JSON form.
#define I(member, ...) IntField(#member, &M::member __VA_OPT__(,) __VA_ARGS__)
// The comma appears only when marks follow, so B(ManagerHiredMidSeason) passes two arguments and
// both marks stay false.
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

// The when pointer picks which mark is tested. BoardTakenOver is cleared for a new club only,
// PendingPreMatchQuestion on both occasions, and the unmarked DaysOverBudget on neither.
void Clear(M& m, std::span<const Field> fields, bool Field::*when)
{
    for (const Field& f : fields) {
        if (!(f.*when)) continue;
        if (f.number) m.*f.number = 0;
        else m.*f.flag = false;
    }
}

// Members go by reference, so the stream can either fill them or take their values. In kHead, 37
// ints of four bytes and 2 bools of one byte make up the 150 bytes.
void Transfer(M& m, RecordStream& s, std::span<const Field> fields)
{
    for (const Field& f : fields) {
        if (f.number) s.Int32(m.*f.number);
        else s.Bool(m.*f.flag);
    }
}

void Headline(RecordStream& s, NewspaperData& n)
{
    for (int32_t* v : {&n.PendingNewsPaperHeadline, &n.PendingNewsIntPaperParam1, &n.PendingNewsIntPaperParam2,
                       &n.PendingNewsIntPaperParam3})
        s.Int32(*v);
    s.String(n.PendingNewsStringPaperParam1);
    s.Int32(n.PendingNewsDayIdx);
}

// The one pending headline that the first format kept in the flags themselves.
void SinglePendingHeadline(M& m, RecordStream& s)
{
    // Filled by position, so this order has to match the members of NewspaperData.
    NewspaperData n{m.PendingNewsPaperHeadline,  m.PendingNewsIntPaperParam1,    m.PendingNewsIntPaperParam2,
                    m.PendingNewsIntPaperParam3, m.PendingNewsStringPaperParam1, m.PendingNewsDayIdx};
    Headline(s, n);
    if (!s.Reading()) return;
    m.PendingNewsPaperHeadline = n.PendingNewsPaperHeadline;
    m.PendingNewsIntPaperParam1 = n.PendingNewsIntPaperParam1;
    m.PendingNewsIntPaperParam2 = n.PendingNewsIntPaperParam2;
    m.PendingNewsIntPaperParam3 = n.PendingNewsIntPaperParam3;
    m.PendingNewsStringPaperParam1 = n.PendingNewsStringPaperParam1;
    m.PendingNewsDayIdx = n.PendingNewsDayIdx;
    // The list exists here because Serialise creates it before a read. The move comes last, after
    // the text has been copied out of n.
    m.newspaperData->push_back(std::move(n));
}

} // namespace

std::span<const UserMessageData::FlagField> UserMessageData::HeadFields() { return kHead; }
std::span<const UserMessageData::FlagField> UserMessageData::TailFields() { return kTail; }

// Members without the season mark carry over, and so does the headline list.
void UserMessageData::PrepareNewSeason()
{
    Clear(*this, kHead, &Field::season);
    Clear(*this, kTail, &Field::season);
}

void UserMessageData::NewClub()
{
    // Replaces any list with an empty one, so the old club's headlines are dropped.
    newspaperData.emplace();
    Clear(*this, kHead, &Field::club);
    Clear(*this, kTail, &Field::club);
}

std::vector<uint8_t> UserMessageData::Serialize() const { return WriteRecord(*this); }

int UserMessageData::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void UserMessageData::Serialise(RecordStream& s)
{
    Transfer(*this, s, kHead);
    // Has to come before either branch: it drops headlines held before the load and gives
    // SinglePendingHeadline a list to append to.
    if (s.Reading()) newspaperData.emplace();
    if (s.Version() >= SaveVersion::kHeadlineListVersion) {
        std::vector<NewspaperData> none;
        // Without a list an empty one stands in, so a size of 0 is passed on. On a read the list
        // was just created, so this can happen only when writing.
        auto& headlines = newspaperData ? *newspaperData : none;
        const int count = s.Count16LowByte(headlines.size(), kMinHeadlineBytes, "pending headlines");
        s.Elements(headlines, count, Headline);
    } else {
        SinglePendingHeadline(*this, s);
    }
    // The tail follows headlines whose length varies, so it cannot be read before them.
    Transfer(*this, s, kTail);
}
