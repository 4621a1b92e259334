/*
 * Turns one pending-news record, a kind number with integer and string parameters, into the page a
 * player reads: headline, sub-heading, quote and picture. The kind selects a row of a static
 * table. Each text there names a localisation key and symbols, which Resolver looks up from the
 * record, the user's club and the current user. One unresolved symbol makes its whole text none.
 * Fill creates the page and draws one random number, which the three-way texts and one of the
 * pictures share. Dismissing the page is a separate step that applies morale and confidence
 * effects for some kinds.
 */
#include "media/NewspaperPage.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Utf8.h"
#include "markets/staff/StaffTransferMarket.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/MoraleManager.h"
#include "simulation/SponsorshipManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// Where a placeholder's value comes from. The "Need" symbols fill nothing: they only make a text
// none when their record is missing.
enum class Sym {
    // Order matters further down: GetFixtureValue tests the range from H to Lm to decide which
    // symbols need a fixture. A symbol placed between those two is treated as a fixture value, and
    // one of theirs moved outside the range would dereference a null fixture.
    C, M, F, L, P, Pc, S, Sc, Sm, K, Km, K2, P2, X, T, N1, N2, Sp1, Sp0, Cm,
    H, A, Hs, As, W, Lo, Wm, Lm,
    Rumoured,         // the manager rumoured for the vacancy at the club of Param2
    FeeMoney,         // Param2 as money
    RenewalStaff,     // Param2 years of the staff member's wage, as money
    RenewalPlayer,    // Param2 years of the player's wage, as money
    UserLeague,       // the user's club's current league
    LeagueAbove,      // the league one tier above the user's club
    SponsorType, SponsorName, SponsorYears, SponsorRevenue,
    Winner, RunnerUp, TournamentScore,
    StaffRole,
    // These two go in a text's needs list. They resolve when the player or staff member of Param1
    // exists and has a club, so the text is dropped once he has none.
    PWithClub, SWithClub,
};

// One placeholder value of a text. The constructor is left implicit so that table rows can list
// bare symbols and wrap only the upper-case ones in Up.
struct Arg {
    Arg(Sym s, bool up = false) : sym(s), upper(up) {}
    Sym sym;
    bool upper;
};

// Marks a single value for capitals inside a text that otherwise keeps its own case, as the
// sub-heading on a sacked manager does with the names.
Arg Up(Sym sym) { return Arg(sym, true); }

// One localised text with what it takes to fill it. The defaults let a row give the key alone when
// the text has no placeholders.
struct Text {
    Text(const char* k, std::vector<Arg> a = {}, std::vector<Sym> n = {})
        : key(k), args(std::move(a)), needs(std::move(n))
    {
    }
    // Not copied, so it has to outlive the table; the rows pass string literals.
    const char* key;
    // Handed to the formatter in this order, so it has to follow the order of the placeholders in
    // the localised string.
    std::vector<Arg> args;
    // Checked before the arguments are resolved. Use it for a record that the text depends on but
    // does not print, such as P2 in a quote that names only the losing manager.
    std::vector<Sym> needs;
};

// How the sub-heading is chosen where a row has more than one.
enum class Choice { Single, EvenChance, ByRnd, CustomClub };

// The texts for one kind of news. Each list needs at least one entry, and a list with several
// needs as many as its way of choosing can index: two for EvenChance and CustomClub, three for
// ByRnd.
struct Row {
    Row(Text h, std::vector<Text> s, std::vector<Text> q, Choice c = Choice::Single)
        : headline(std::move(h)), subs(std::move(s)), quotes(std::move(q)), subChoice(c)
    {
    }
    Text headline;
    std::vector<Text> subs;
    std::vector<Text> quotes;
    // Governs the sub-headings only. GetQuoteText passes ByRnd whatever stands here.
    Choice subChoice;
};

using enum Sym;

// Shared by the ordinary and the big signing rows. Rows copies it into the table on its first
// call, so that call has to come after this constant has been initialised.
const std::vector<Text> kSigningSubs = {{"NewsSubTextNewSigningFans1", {Pc, P}, {PWithClub}},
                                        {"NewsSubTextNewSigningFans4", {Pc, P}, {PWithClub}}};

// One row per kind, kind 1 first.
const std::vector<Row>& Rows()
{
    // Built once, on the first call. A row's position is its kind number minus one, so kind 3
    // reads index 2. Inserting or removing a row in the middle shifts the texts of the kinds after
    // it, and the table has to stay in step with the NewsPaperHeadline values and with kFirstKind
    // and kLastKind.
    static const std::vector<Row> rows = {
        {{"NewsHeadlineYouAppointed"},
         {{"NewsSubTextYouAppointedCreatedClub", {F, C}}, {"NewsSubTextYouAppointednew", {F, C, N1}}},
         {{"NewsQuoteYouAppointed", {F, C}}}, Choice::CustomClub},
        {{"NewsHeadlineNewSigningFans1"}, kSigningSubs, {{"NewsQuoteNewSigningFans1", {Pc, P}}}, Choice::EvenChance},
        {{"NewsHeadlineNewSigningFans3"},
         {{"NewsSubTextNewSigningFans3", {C, P}, {PWithClub}}, {"NewsSubTextNewSigningFans4", {Pc, P}, {PWithClub}}},
         {{"NewsQuoteNewSigningFans3", {C, P}}}, Choice::EvenChance},
        {{"NewsHeadlineTicketPricesChange"}, {{"NewsSubTextTicketPricesChange"}}, {{"NewsQuoteTicketPricesChange", {C}}}},
        {{"NewsHeadlineManagersacked1"}, {{"NewsSubTextManagersacked1", {S}}}, {{"NewsQuoteManagersacked1", {C}}}},
        {{"NewsHeadlineManagersacked3", {C}}, {{"NewsSubTextManagersacked3", {S}}}, {{"NewsQuoteManagersacked3", {C}}}},
        {{"NewsHeadlineExceptionalResult", {C}}, {{"NewsSubTextExceptionalResult", {C, K}}},
         {{"NewsQuoteExceptionalResult", {M}}}},
        {{"NewsHeadlineManagerSackingRumour", {M}}, {{"NewsSubTextManagerSackingRumour", {M, C}}},
         {{"NewsQuoteManagerSackingRumour", {C}}}},
        {{"NewsHeadlineFansUnrest"}, {{"NewsSubTextFansUnrest", {C}}}, {{"NewsQuoteFansUnrest", {M}}}},
        {{"NewsHeadlineManagerAdmitsWeInDogFight"}, {{"NewsSubTextManagerAdmitsWeInDogFight", {M}}},
         {{"NewsQuoteManagerAdmitsWeInDogFight", {M}}}},
        {{"NewsHeadlineManagerAdmitsRelegationFears", {M}}, {{"NewsSubTextManagerAdmitsRelegationFears", {C, M}}},
         {{"NewsQuoteManagerAdmitsRelegationFears", {M}}}},
        {{"NewsHeadlinePoorResult1"}, {{"NewsSubTextPoorResult1", {M, K}}}, {{"NewsQuotePoorResult1", {M}}}},
        {{"NewsHeadlineFansBooManager"}, {{"NewsSubTextFansBooManager"}}, {{"NewsQuoteFansBooManager", {C}}}},
        {{"NewsHeadlineNewManagerAppointment1"}, {{"NewsSubTextNewManagerAppointment1", {M, C}}},
         {{"NewsQuoteNewManagerAppointment1", {C, M}}}},
        {{"NewsHeadlineNewManagerAppointment3"}, {{"NewsSubTextNewManagerAppointment3", {C, M}}},
         {{"NewsQuoteNewManagerAppointment3", {C, M}}}},
        {{"NewsHeadlineTeamWinsCups", {K, X}}, {{"NewsSubTextTeamWinsCups", {K, X}}}, {{"NewsQuoteTeamWinsCups", {Km}}}},
        {{"NewsHeadlineTeamLosesInSemiFinalOfAnyCup", {C}}, {{"NewsSubTextTeamLosesInSemiFinalOfAnyCup", {C, X}}},
         {{"NewsQuoteTeamLosesInSemiFinalOfAnyCup", {M}}}},
        {{"NewsHeadlineTeamwinsLeague", {K}}, {{"NewsSubTextTeamwinsLeague", {K, X}}}, {{"NewsQuoteTeamwinsLeague", {Km}}}},
        {{"NewsHeadlineTeamPromoted", {C}}, {{"NewsSubTextTeamPromoted", {C, LeagueAbove}}},
         {{"NewsQuoteTeamPromoted", {M}}}},
        {{"NewsHeadlineTeamLosesCupGameToLowRankedTeam", {C, X}},
         {{"NewsSubTextTeamLosesCupGameToLowRankedTeam", {C, X}}}, {{"NewsQuoteTeamLosesCupGameToLowRankedTeam", {M}}}},
        {{"NewsHeadlinePlayerSold"}, {{"NewsSubTextPlayerSold", {C, P, Pc}}}, {{"NewsQuotePlayerSold", {P}}}},
        {{"NewsHeadlineManagerleaves"}, {{"NewsSubTextManagerleaves", {C, S}}}, {{"NewsQuoteManagerleaves", {C}}}},
        {{"NewsHeadlineManagerBemonasInjuries"}, {{"NewsSubTextManagerBemonasInjuries", {M, C}}},
         {{"NewsQuoteManagerBemonasInjuries", {M}}}},
        {{"NewsHeadlineSquadnotgoodenough"}, {{"NewsSubTextSquadnotgoodenough", {M, C}}},
         {{"NewsQuoteSquadnotgoodenough", {M}}}},
        {{"NewsHeadlineManagerofMonth", {M}}, {{"NewsSubTextManagerofMonth", {C, M}}}, {{"NewsQuoteManagerofMonth", {M}}}},
        {{"NewsHeadlineYouthPlayerPromoted"}, {{"NewsSubTextYouthPlayerPromoted", {P}, {PWithClub}}},
         {{"NewsQuoteYouthPlayerPromoted", {P, M}}}},
        {{"NewsHeadlineGoodCupResult", {C}}, {{"NewsQuoteGoodCupResult", {C, K}}},
         {{"NewsQuoteExceptionalResult", {M}, {K}}}},
        {{"NewsHeadlineCupFinalLoss", {C}}, {{"NewsSubTextCupFinalLoss", {C, K, X}}},
         {{"NewsQuoteTeamLosesInSemiFinalOfAnyCup", {M}}}},
        {{"NewsHeadlineContractTwoYearDeal", {L, C}}, {{"NewsSubTextContractTwoYearDeal", {F, C}}},
         {{"NewsQuoteContractTwoYearDeal", {F, C}}}},
        {{"NewsHeadlineContractNoDealFinalYear", {L}}, {{"NewsSubTextContractNoDealFinalYear", {F, C}}},
         {{"NewsQuoteContractNoDealFinalYear", {C}}}},
        {{"NewsHeadlineContractExpired", {K, L}}, {{"NewsSubTextContractExpired", {K, F}}},
         {{"NewsQuoteContractExpired", {F, K}}}},
        {{"NewsHeadlineContactDismissed", {K, L}}, {{"NewsSubTextContactDismissed", {K, F}}},
         {{"NewsQuoteContractExpired", {F, K}}}},
        {{"NewsHeadlineLeaveClubToJoinClub", {L, K, C}}, {{"NewsSubTextLeaveClubToJoinClub", {K, C}}},
         {{"NewsQuoteLeaveClubToJoinClub", {K}}}},
        {{"NewsHeadlineAvoidRelegation", {C}}, {{"NewsSubTextAvoidRelegation", {C, UserLeague}}},
         {{"NewsQuoteAvoidRelegation", {M}}}},
        {{"NewsHeadlineNewAcademyFacilitiesOpen"}, {{"NewsSubTextNewAcademyFacilitiesOpen", {C}}},
         {{"NewsQuoteNewAcademyFacilitiesOpen", {C}}}},
        {{"NewsHeadlineNewTrainingGroundOpen"}, {{"NewsSubTextNewTrainingGroundOpen", {C}}},
         {{"NewsQuoteNewTrainingGroundOpen", {C}}}},
        {{"NewsHeadlineFansUnhappyWithTicketAvailability"}, {{"NewsSubTextFansUnhappyWithTicketAvailability", {C}}},
         {{"NewsQuoteFansUnhappyWithTicketAvailability", {C}}}},
        {{"NewsHeadlineBoringFootball"}, {{"NewsSubTextBoringFootball", {C}}}, {{"NewsQuoteBoringFootball", {C}}}},
        {{"NewsHeadlinePoorStyle"}, {{"NewsSubTextPoorStyleNotpassing"}}, {{"NewsQuotePoorStyleNotpassing", {C}}}},
        {{"NewsHeadlinePoorStyle"}, {{"NewsSubTextPoorStyleNotDirectLong", {C}}},
         {{"NewsQuotePoorStyleNotDirectLong", {C}}}},
        {{"NewsHeadlineOtherManagerSacked", {K2, S}},
         {{"NewsSubTextOtherManagerSacked", {Up(K2), Up(Rumoured), Up(S)}}}, {{"NewsQuoteManagersacked1", {K2}}}},
        {{"NewsHeadlineManagerResigns", {S, C}}, {{"NewsSubTextManagerResigns", {Up(C), Up(S)}}},
         {{"NewsQuoteManagerResigns", {S, C}}}},
        {{"NewsHeadlineNewSigningBig", {P, Pc, FeeMoney}}, kSigningSubs, {{"NewsQuoteNewSigningFans1", {Pc, P}}},
         Choice::EvenChance},
        {{"NewsHeadlineMajorRenewal", {S}}, {{"NewsSubMajorRenewal", {Up(S), N2, RenewalStaff}, {SWithClub}}},
         {{"NewsQuoteMajorRenewal", {Sc, S}}}},
        {{"NewsHeadlineMajorRenewal", {P}}, {{"NewsSubMajorRenewal", {Up(P), N2, RenewalPlayer}, {PWithClub}}},
         {{"NewsQuoteMajorRenewal", {Pc, P}}}},
        {{"NewsHeadlineNewDealYou", {F, C}}, {{"NewsSubNewDealYou", {C, N1, F}}}, {{"NewsQuoteNewDealYou", {F, C}}}},
        {{"NewsHeadlineWinlessRun", {C}}, {{"NewsSubWinlessRun", {C, N1}}}, {{"NewsQuoteWinlessRun", {M}}}},
        {{"NewsHeadlineunbeatenrun", {C}}, {{"NewsSubunbeatonrun", {C, N1}}}, {{"NewsQuoteunbeatenrun", {M}}}},
        {{"NewsHeadlineWinstreak", {C}}, {{"NewsSubWinstreak", {C}}}, {{"NewsQuoteWinstreak", {M}}}},
        {{"NewsHeadlineMajorSponorshipDeal"},
         {{"NewsSubMajorSponorshipDeal", {C, SponsorType, SponsorName, SponsorYears, SponsorRevenue}}},
         {{"NewsQuoteMajorSponorshipDeal", {SponsorName, Cm}}}},
        {{"NewsHeadlineYouJobReject", {F, C}}, {{"NewsSubYouJobReject", {F, C, K}}}, {{"NewsQuoteYouJobReject", {F}}}},
        {{"NewsHeadlineYouAppointedNeg", {F}}, {{"NewsSubTextYouAppointednew", {F, C, N1}}},
         {{"NewsQuoteYouAppointedNeg", {C}}}},
        {{"NewsHeadlineFansWantYouSacked"}, {{"NewsSubFansWantYouSacked", {C, F}}}, {{"NewsQuoteFansWantYouSacked", {F, C}}}},
        {{"NewsHeadlineNewBoard", {C}}, {{"NewsSubNewBoard", {C}}}, {{"NewsQuoteNewBoard", {C}}}},
        {{"NewsQuoteInterimManager", {S, C}}, {{"NewsSubTextInterimManager", {C, S}, {SWithClub}}},
         {{"NewsQuoteNewManagerAppointment1", {C, M}}}},
        {{"NewsHeadlineScore", {H, Hs, A, As}},
         {{"NewsSubTextWin1", {P2, W}}, {"NewsSubTextWin2", {P2, W, Lo}}, {"NewsSubTextWin3", {W, P2}}},
         {{"NewsQuoteWin1", {P2, Wm}, {P2}}, {"NewsQuoteWin2", {P2, Wm}, {P2}}, {"NewsQuoteWin3", {Wm}, {P2}}},
         Choice::ByRnd},
        {{"NewsHeadlineScore", {H, Hs, A, As}},
         {{"NewsSubTextLose1", {Lo, W}, {P2}}, {"NewsSubTextLose2", {P2, W}, {P2}}, {"NewsSubTextLose3", {Lo, W}, {P2}}},
         {{"NewsQuoteLose1", {Lm}, {P2, Lm}}, {"NewsQuoteLose2", {P2, Lo}, {P2, Lm}}, {"NewsQuoteLose3", {Lm}, {P2, Lm}}},
         Choice::ByRnd},
        {{"NewsHeadlineLoanSigningPermanent", {P}}, {{"NewsSubTextLoanSigningPermanent", {K2, P}}},
         {{"NewsQuoteLoanSigningPermanent", {K2, P}}}},
        {{"NewsHeadlineGoodCulture"}, {{"NewsSubTextGoodCulture", {M}}}, {{"NewsQuoteGoodCulture", {M}}}},
        {{"NewsHeadlinePoorCulture"}, {{"NewsSubTextPoorCulture", {M}}}, {{"NewsQuotePoorCulture", {M}}}},
        {{"NewsHeadlinePlayersLackPassion"}, {{"NewsSubTextPlayersLackPassion", {C, K}}},
         {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlineSimplyNotGood"}, {{"NewsSubTextSimplyNotGood", {K}}}, {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlineChangesNeeded"}, {{"NewsSubTextChangesNeeded", {C, K}}}, {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlinePlayersNotPlaying"}, {{"NewsSubTextPlayersNotPlaying"}}, {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlinePlayersNotGoodEnough"}, {{"NewsSubTextPlayersNotGoodEnough", {C}}},
         {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlineFansBlastSelection"}, {{"NewsSubTextFansBlastSelection"}}, {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlineFansManagerClueless", {M}}, {{"NewsSubTextFansManagerClueless", {C, M, K}}},
         {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlineFansChangesFromTop"}, {{"NewsSubTextFansChangesFromTop"}}, {{"NewsQuoteSharedFansNotHappy", {C}}}},
        {{"NewsHeadlinePlayersToBlame"}, {{"NewsSubTextPlayersToBlame", {Sp1}}}, {{"NewsQuotePlayersToBlame", {Sp1}}}},
        {{"NewsHeadlinePlayerBlastsTeamMates", {Sp1}}, {{"NewsSubTextPlayerBlastsTeamMates", {Sp1, K}}},
         {{"NewsQuotePlayersToBlame", {Sp1}}}},
        {{"NewsHeadlineBlameUs", {Sp1}}, {{"NewsSubTextBlameUs", {Sp1, K}}}, {{"NewsQuotePlayersToBlame", {Sp1}}}},
        {{"NewsHeadlinePlayersLettingFansDown", {Sp1}}, {{"NewsSubTextPlayersLettingFansDown", {Sp1}}},
         {{"NewsQuotePlayersToBlame", {Sp1}}}},
        {{"NewsHeadlineFansDeserveMore", {Sp1}}, {{"NewsSubTextFansDeserveMore", {Sp1, K}}},
         {{"NewsQuotePlayersToBlame", {Sp1}}}},
        {{"NewsHeadlineSuperPerformance"}, {{"NewsSubTextSuperPerformance", {C, K}}}, {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlineTeamLookingGood", {C}}, {{"NewsSubTextSuperPerformance", {C, K}}},
         {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlineSoFarSoGood"}, {{"NewsSubTextSoFarSoGood", {K}}}, {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlinePlayersManagementDeserve"}, {{"NewsSubTextPlayersManagementDeserve", {K}}},
         {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlineAnotherSolid", {C}}, {{"NewsSubTextPlayersManagementDeserve", {K}}},
         {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlineFansHailProgess"}, {{"NewsSubTextFansHailProgess", {C, K}}}, {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlineFansHopeTeamCanKeepPerforming"}, {{"NewsSubTextFansHailProgess", {C, K}}},
         {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlinePlayersManagementDeserve", {M}}, {{"NewsSubTextFansHailProgess", {C, K}}},
         {{"NewsQuotePositiveshared", {C}}}},
        {{"NewsHeadlineStillMoreToCome"}, {{"NewsSubTextStillMoreToCome", {C, Sp0, K}}},
         {{"NewsQuotePlayersPositiveShared", {Sp0}}}},
        {{"NewsHeadlineWeWillKeepImproving", {Sp0}}, {{"NewsSubTextStillMoreToCome", {C, Sp0, K}}},
         {{"NewsQuotePlayersPositiveShared", {Sp0}}}},
        {{"NewsHeadlineFansSupportAmazing"}, {{"NewsSubtextFansSupportAmazing", {Sp0, C}}},
         {{"NewsQuotePlayersPositiveShared", {Sp0}}}},
        {{"NewsHeadlineHailsTheManagerPlayers", {Sp1}}, {{"NewsSubTextHailsTheManagerPlayers", {Sp1, K}}},
         {{"NewsQuotePlayersPositiveShared", {Sp1}}}},
        {{"NewsHeadlineManagementPlayersFocused"}, {{"NewsSubTextManagementPlayersFocused", {Sp0}}},
         {{"NewsQuotePlayersPositiveShared", {Sp0}}}},
        {{"NewsHeadlineFansTurnOnPlayer", {P}, {PWithClub}}, {{"NewsSubTextFansTurnOnPlayer", {P}, {PWithClub}}},
         {{"NewsQuoteFansTurnOnPlayer", {P}, {PWithClub}}}},
        {{"NewsHeadlineNewStadium", {C}}, {{"NewsSubTextNewStadium", {C}}}, {{"NewsQuoteNewStadium", {C}}}},
        {{"NewsHeadlineManagerLostDressingRoom", {C}, {M}}, {{"NewsSubTextManagerLostDressingRoom", {C}}},
         {{"NewsQuoteManagerLostDressingRoom", {C}}}},
        {{"NewsHeadlinePlayerCriticisesTeamMates", {P}, {PWithClub}},
         {{"NewsSubTextPlayerCriticisesTeamMates", {P, K2}, {PWithClub}}},
         {{"NewsQuotePlayerCriticisesTeamMates", {P}, {PWithClub}}}},
        {{"NewsHeadlinePlayersPraiseManager", {M}}, {{"NewsSubTextPlayersPraiseManager", {K}}},
         {{"NewsQuotePlayersPraiseManager", {M, Sp0}}}},
        {{"NewsHeadlineManagerPraisesPlayer", {M, P}}, {{"NewsSubTextManagerPraisesPlayer", {M, P, K2}}},
         {{"NewsQuoteManagerPraisesPlayer", {P, M}}}},
        {{"NewsHeadlineFansUnhappyWithLazyPlayers", {P}}, {{"NewsSubTextFansUnhappyWithLazyPlayers", {C, P, K2}}},
         {{"NewsQuoteFansUnhappyWithLazyPlayers", {P, C}}}},
        {{"NewsHeadlineManagerSlamsLackOfEffort", {M}}, {{"NewsSubTextManagerSlamsLackOfEffort", {M, K}}},
         {{"NewsQuoteManagerSlamsLackOfEffort", {M}}}},
        {{"NewsHeadlineTournamentWin", {Winner, RunnerUp, T}},
         {{"NewsSubTextTournamentWin", {Winner, T, TournamentScore, RunnerUp}}}, {{"NewsQuoteTournamentWin", {P}}}},
        {{"NewsHeadlineSackedManagerMoreTime", {K2}}, {{"NewsSubTextSackedManagerMoreTime", {K2, S}}},
         {{"NewsQuoteSackedManagerMoreTime", {S}}}},
        {{"NewsHeadlineManagertoLeave", {S, Sc}}, {{"NewsSubTextManagertoLeave", {S}}}, {{"NewsQuoteManagertoLeave", {S}}}},
        {{"NewsHeadlinePlayerRumour", {K2, P}}, {{"NewsSubTextPlayerRumour", {Pc, P}}}, {{"NewsQuotePlayerRumour", {Pc, P}}}},
        {{"NewsHeadlineStaffSign", {Sc}}, {{"NewsSubTextStaffSign", {S, StaffRole, Sc}}}, {{"NewsQuoteStaffSign", {S, Sm}}}},
    };
    // Returned by reference to a static, so callers may keep references to single rows.
    return rows;
}

using Value = std::optional<std::string>;

// The three overloads turn a null record into none, which lets a failed lookup travel up to Format
// without a check at each symbol.
Value NameOf(const Club* club) { return club ? Value(club->_clubName) : std::nullopt; }
Value NameOf(const Player* player) { return player ? Value(player->_playerName) : std::nullopt; }
Value NameOf(const Staff* staff) { return staff ? Value(staff->_name) : std::nullopt; }

// Accepts a null club so that lookups can be chained, as in the manager of the club of Param1. The
// callers handle a null manager in turn.
Staff* ManagerOf(Club* club) { return club ? club->GetStaffMember(StaffType::Manager) : nullptr; }

std::string Upper(const std::string& text) { return host::Utf8::ToUpper(text); }

// The winner of a fixture by goals, then penalties; level on both, the away side.
Club* WinnerOf(const Fixture& fixture)
{
    // A 2 - 1 score is settled by the first test. A 1 - 1 score with penalties 4 - 3 is settled by
    // the second. With level goals and level penalties both tests fail and the away team is
    // returned.
    const bool home = fixture._homeScore > fixture._awayScore ||
                      (fixture._homeScore == fixture._awayScore && fixture._homePenalties > fixture._awayPenalties);
    return home ? fixture._homeTeam : fixture._awayTeam;
}

// The side that WinnerOf did not choose, so the two can't name the same team for one fixture.
// After a plain 1 - 1 the away side counts as winner and the home side as loser.
Club* LoserOf(const Fixture& fixture) { return WinnerOf(fixture) == fixture._homeTeam ? fixture._awayTeam : fixture._homeTeam; }

// The cast drops the fraction instead of rounding, so 1999.9 is formatted as 1999.
Value Money(double amount) { return Utils::GetFormattedCurrency(static_cast<int64_t>(amount)); }

// The parameter is cast to Country without a range check. An empty name becomes none, which drops
// the text instead of printing a gap where the country belongs.
Value CountryName(int32_t country)
{
    std::string name = Utils::GetCountryString(static_cast<Country>(country));
    return name.empty() ? std::nullopt : Value(std::move(name));
}

// 1 - 0, 2 - 0, 3 - 0 or 3 - 1, drawn anew at each filling.
std::string TournamentScoreText()
{
    // The upper bound is exclusive, so this gives 1, 2 or 3.
    const int winner = host::Random::Range(1, 4);
    // The loser scores only when the winner has 3: then 3 - 1 is 2, and the draw gives 0 or 1. For
    // a winner with 2 the test is 1 > 1, which fails and leaves 0. The loser can therefore never
    // equal the winner.
    const int loser = winner - 1 > 1 ? host::Random::Range(0, winner - 1) : 0;
    return std::to_string(winner) + " - " + std::to_string(loser);
}

// Everything one page needs to resolve its symbols.
class Resolver {
public:
    // Holds a reference to the page, so it must not outlive it; Format makes one for each text.
    // The page is not const because its lookups store what they find. The user's club is read once
    // here and may be null.
    explicit Resolver(NewspaperPage& page) : m_page(page), m_club(World::MyClub()) {}

    // Tries the symbols in stages: those handled here, then fixture values, then derived ones,
    // then sponsorship. A symbol that no stage handles ends as none.
    Value Get(Sym sym)
    {
        const NewspaperData& d = m_page.headlineData;
        switch (sym) {
        case C: return NameOf(m_club);
        case M: return NameOf(ManagerOf(m_club));
        case F: return User() ? Value(User()->GetFormalName()) : std::nullopt;
        case L: return User() ? Value(User()->_lastName) : std::nullopt;
        case P: return NameOf(m_page.GetPlayerFromIntParam());
        case Pc: return NameOf(PlayerClub());
        case S: return NameOf(m_page.GetStaffFromIntParam());
        case Sc: return NameOf(StaffClub());
        case Sm: return NameOf(ManagerOf(StaffClub()));
        case K: return NameOf(m_page.GetClubFromIntParam());
        case Km: return NameOf(ManagerOf(m_page.GetClubFromIntParam()));
        // For this symbol the second parameter is a club id, for P2 it is a player id, and for N2
        // a plain number. The kind of news decides which reading makes sense, so a row must use
        // the symbols that match what was stored.
        case K2: return NameOf(World::ClubByID(d.PendingNewsIntPaperParam2));
        case P2: return NameOf(World::PlayerByID(d.PendingNewsIntPaperParam2));
        // An unknown competition comes back as an empty name, which has to become none here or the
        // text would print with a hole.
        case X: {
            const std::string& name = m_page.GetCompetitionFromStringParam();
            return name.empty() ? std::nullopt : Value(name);
        }
        // The string parameter as stored, without the competition lookup that X performs.
        case T: return d.PendingNewsStringPaperParam1;
        // Numbers always resolve, so unlike the names they can't cause a text to be dropped.
        case N1: return std::to_string(d.PendingNewsIntPaperParam1);
        case N2: return std::to_string(d.PendingNewsIntPaperParam2);
        // Sp1 and Sp0 differ only in the flag. GetPicture passes the same flags for Sp1Kit and
        // Sp0Kit, so the name in the text and the face beside it come from the same query. Change
        // one and the other has to follow.
        case Sp1: return NameOf(Spokesman(true));
        case Sp0: return NameOf(Spokesman(false));
        case Cm: return m_club ? NameOf(m_club->GetStaffMember(StaffType::CommercialManager)) : std::nullopt;
        default: return GetFixtureValue(sym);
        }
    }

private:
    Value GetFixtureValue(Sym sym)
    {
        // Reads the first parameter as a fixture id even for symbols that have nothing to do with
        // a fixture. That does no harm, since the result is used only by the cases from H to Lm.
        const Fixture* fixture = FixtureManager::GetFixture(m_page.headlineData.PendingNewsIntPaperParam1);
        // Stops here only for symbols that would dereference the fixture. Later symbols, such as
        // FeeMoney, must pass through with a null fixture to reach GetDerivedValue.
        if (!fixture && sym >= H && sym <= Lm) return std::nullopt;
        switch (sym) {
        case H: return NameOf(fixture->_homeTeam);
        case A: return NameOf(fixture->_awayTeam);
        case Hs: return std::to_string(fixture->_homeScore);
        case As: return std::to_string(fixture->_awayScore);
        case W: return NameOf(WinnerOf(*fixture));
        case Lo: return NameOf(LoserOf(*fixture));
        // Two lookups in a row: with a known winner but no manager in post the value is still
        // none, and texts that quote the winning manager are dropped.
        case Wm: return NameOf(ManagerOf(WinnerOf(*fixture)));
        case Lm: return NameOf(ManagerOf(LoserOf(*fixture)));
        default: return GetDerivedValue(sym);
        }
    }

    // Values that are computed or looked up by way of another record. Those that depend on a staff
    // member or player give none when the record is missing.
    Value GetDerivedValue(Sym sym)
    {
        const NewspaperData& d = m_page.headlineData;
        switch (sym) {
        case Rumoured: {
            Club* club = World::ClubByID(d.PendingNewsIntPaperParam2);
            return club ? NameOf(StaffTransferMarket::FindRumouredManagerForRole(*club)) : std::nullopt;
        }
        case FeeMoney: return Money(d.PendingNewsIntPaperParam2);
        case RenewalStaff: {
            const Staff* staff = m_page.GetStaffFromIntParam();
            if (!staff) return std::nullopt;
            // Years times weekly wage times 52, then rounded. Three years at 1,000 a week gives
            // 156,000 before rounding. Starting from a double keeps the whole product in floating
            // point.
            return Money(Utils::RoundToSignificantFigure(double(d.PendingNewsIntPaperParam2) * staff->_wage() * 52.0));
        }
        case RenewalPlayer: {
            const Player* player = m_page.GetPlayerFromIntParam();
            if (!player) return std::nullopt;
            return Money(Utils::RoundToSignificantFigure(double(d.PendingNewsIntPaperParam2) * player->_wage() * 52.0));
        }
        case UserLeague: return LeagueName(m_club ? m_club->GetCurrentLeague() : nullptr);
        case LeagueAbove:
            // A smaller tier number is a higher league, so a club in tier 3 asks for the league of
            // tier 2. If no league is found, LeagueName gives none and the promotion sub-heading
            // is left out.
            return m_club ? LeagueName(CompetitionManager::GetLeague(m_club->GetCountry(), m_club->GetTier(true) - 1))
                          : std::nullopt;
        // Tournament pages keep the winning country in the second parameter and the beaten one in
        // the third. The first stays free for the player who is quoted and pictured.
        case Winner: return CountryName(d.PendingNewsIntPaperParam2);
        case RunnerUp: return CountryName(d.PendingNewsIntPaperParam3);
        case TournamentScore: return TournamentScoreText();
        case StaffRole: {
            const Staff* staff = m_page.GetStaffFromIntParam();
            return staff ? Value(StaffController::GetStaffRoleString(static_cast<int>(staff->_position))) : std::nullopt;
        }
        // Format tests only whether a value is present, so the content doesn't matter. Put among
        // the arguments instead of the needs, this symbol would fill its placeholder with nothing.
        case PWithClub: return PlayerClub() ? Value(std::string()) : std::nullopt;
        case SWithClub: return StaffClub() ? Value(std::string()) : std::nullopt;
        default: return GetSponsorValue(sym);
        }
    }

    // Last stage of the lookup. It describes the deal the user's club holds now for the
    // sponsorship type in the first parameter, not a copy of the terms stored with the news.
    Value GetSponsorValue(Sym sym)
    {
        if (!m_club) return std::nullopt;
        // The one type whose revenue is printed as returned, without multiplying by the years.
        constexpr int kNamingRights = 5;
        const int type = m_page.headlineData.PendingNewsIntPaperParam1;
        const FinanceController& finance = m_club->GetFinanceController();
        // A difference of calendar years that ignores months: an expiry in 2027 seen at any time
        // in 2024 gives 3.
        const int32_t years = finance.GetSponsorExpiry(type).Year() - DateManager::gameDate.Year();
        switch (sym) {
        case SponsorType: return SponsorshipManager::GetSponsorShipTypeString(type);
        case SponsorName: return SponsorshipManager::GetSponsorName(finance.GetSponsor(type));
        case SponsorYears: return std::to_string(years);
        case SponsorRevenue: {
            const double annual = finance.GetSponsorshipRevenue(type, true);
            // For an ordinary type, 200,000 a year over 3 years prints as 600,000. For type 5 the
            // 200,000 would be printed unchanged.
            return Money(type == kNamingRights ? annual : annual * years);
        }
        default: return std::nullopt;
        }
    }

    static Value LeagueName(const League* league) { return league ? Value(league->Name()) : std::nullopt; }
    static TRVUser* User() { return World::CurrentUser(); }
    // Null both when there is no such player and when he has no club, so Pc and PWithClub can't
    // tell the two apart.
    Club* PlayerClub()
    {
        const Player* player = m_page.GetPlayerFromIntParam();
        return player ? player->GetClub() : nullptr;
    }
    Club* StaffClub()
    {
        const Staff* staff = m_page.GetStaffFromIntParam();
        return staff ? staff->GetClub() : nullptr;
    }
    // Works on the user's club whatever the record says, and gives null when that club has no
    // squad controller.
    Player* Spokesman(bool useCaptainIfPlayed)
    {
        return m_club && m_club->_squadController ? m_club->_squadController->GetLastMatchSpokesman(useCaptainIfPlayed)
                                                  : nullptr;
    }

    NewspaperPage& m_page;
    // May be null. The cases that read it check first or pass it to helpers that accept null.
    Club* m_club;
};

// Fills one text or gives none; it never returns a partly filled one. Needs are checked first,
// then the arguments in order, and the localised string is fetched last, once nothing can be
// missing.
Value Format(NewspaperPage& page, const Text& text)
{
    Resolver resolver(page);
    for (Sym need : text.needs)
        if (!resolver.Get(need)) return std::nullopt;
    std::vector<FormatArg> args;
    args.reserve(text.args.size());
    for (const Arg& arg : text.args) {
        Value value = resolver.Get(arg.sym);
        // A single missing value abandons the whole text, because the formatter expects one
        // argument for each placeholder.
        if (!value) return std::nullopt;
        // Capitals are applied to the value before formatting, so the words around it keep their
        // case.
        args.emplace_back(arg.upper ? Upper(*value) : *value);
    }
    const std::string format = host::Localisation::Get(text.key);
    // A text without arguments skips the formatter and is returned exactly as localised.
    return args.empty() ? format : Utils::StringFormatList(format, args);
}

// The variant of a two- or three-way row.
const Text& Pick(const std::vector<Text>& texts, Choice choice, int32_t rnd)
{
    // Rows with one text end here whatever the choice, which is why GetQuoteText can pass ByRnd
    // for every row. The lines below index further and rely on the list being long enough.
    if (texts.size() == 1) return texts[0];
    switch (choice) {
    case Choice::CustomClub: return texts[World::MyClub() && World::MyClub()->IsCustomClub() ? 0 : 1];
    // Draws 0 to 99: the fifty values from 50 up take the first text and the other fifty the
    // second. The draw is fresh on each call and separate from the page's stored number.
    case Choice::EvenChance: return texts[host::Random::Range(0, 100) > 49 ? 0 : 1];
    // Splits 0 to 299 into equal thirds: 40 gives the first text, 150 the second and 250 the
    // third.
    default: return texts[rnd < 100 ? 0 : (rnd < 200 ? 1 : 2)];
    }
}

// Where the picture comes from, kept apart from the kind because many kinds share a source.
// GetPicture does the lookup for each.
enum class Face { User, PlayerKit, Board, StaffP1, ClubManager, Commercial, Player2Kit, Kind57, Sp1Kit, Sp0Kit, Unchanged, Manager };

// Maps a kind to its picture source. A kind that isn't listed gets the manager of the user's club,
// so a new kind about a player or staff member needs an entry here to show that person.
Face FaceOf(NewsPaperHeadline kind)
{
    using H = NewsPaperHeadline;
    switch (kind) {
    case H::YouAppointed: case H::ContractTwoYearDeal: case H::ContractNoDealFinalYear: case H::ContractExpired:
    case H::ContactDismissed: case H::LeaveClubToJoinClub: case H::ContractNewDealYou: case H::YouJobReject:
    case H::YouAppointedNeg: case H::FansWantYouSacked:
        return Face::User;
    case H::NewSigningFans1: case H::NewSigningFans3: case H::PlayerSold: case H::YouthPlayerPromoted:
    case H::BigSigning: case H::MajorRenewalPlayer: case H::LoanSigningPermanent: case H::FansTurnOn:
    case H::CriticisesTeammates: case H::ManagerPraisesImpressive: case H::FansUnhappyWithLazy:
    case H::TournamentWin: case H::PlayerRumour:
        return Face::PlayerKit;
    case H::TicketPricesChange: case H::NewAcademyFacilitiesOpen: case H::NewTrainingGroundOpen:
    case H::FansUnhappyWithTicketAvailability: case H::NewBoard: case H::NewStadiumPlanned:
        return Face::Board;
    case H::Managersacked1: case H::Managersacked3: case H::Managerleaves: case H::TopTierManagerSacked:
    case H::ManagerResigns: case H::MajorRenewalStaff: case H::SackedManagerMoreTime: case H::ManagertoLeave:
    case H::StaffSign:
        return Face::StaffP1;
    case H::TeamWinsCups: case H::TeamwinsLeague: return Face::ClubManager;
    case H::MajorSponorshipDeal: return Face::Commercial;
    case H::NewsHeadlineScoreWin: return Face::Player2Kit;
    case H::NewsHeadlineScoreLose: return Face::Kind57;
    case H::PlayersToBlame: case H::BlastTeammatesPerformance: case H::BlameUs: case H::PlayersLettingTheFansDown:
    case H::FansDeserveMore: case H::HailsTheManagerAndThePlayers:
        return Face::Sp1Kit;
    case H::StillMoreToCome: case H::WeWillKeepImproving: case H::FansSupportAmazing:
    case H::ManagementAndPlayersFocused:
        return Face::Sp0Kit;
    // These kinds lead to an empty picture, unlike the default below.
    case H::GoodCupResult: case H::PlayersLackPassion: return Face::Unchanged;
    default: return Face::Manager;
    }
}

// Null gives an empty picture, which lets callers pass a lookup straight in. The last member stays
// null because it is set only for a player shown in a kit.
NewspaperPage::Picture StaffFace(const Staff* staff)
{
    return staff ? NewspaperPage::Picture{true, staff->_avatarID, nullptr} : NewspaperPage::Picture{};
}

// A player's face, in his club's kit while he has a club.
NewspaperPage::Picture PlayerFace(const Player* player)
{
    if (!player) return {};
    // The avatar is set either way; only the player pointer, which stands for the kit, depends on
    // having a club.
    return {true, player->_avatarID, player->GetClub() ? player : nullptr};
}

// The counterpart of Resolver::Spokesman for GetPicture, which has no Resolver. Keep the two in
// step so that text and picture follow the same rule.
Player* SpokesmanOf(Club* club, bool useCaptainIfPlayed)
{
    return club && club->_squadController ? club->_squadController->GetLastMatchSpokesman(useCaptainIfPlayed) : nullptr;
}

} // namespace

// Creates a page from a record and does the bookkeeping. It changes more than the page: it updates
// two counters and may set a flag on the user. It returns a page even when nothing can be printed,
// so callers have to expect empty texts.
NewspaperPage NewspaperPage::Fill(const NewspaperData& record)
{
    // One draw from 0 to 299, kept for the life of the page so that its parts agree. With 150, a
    // score page takes its second sub-heading and second quote, and a defeat also shows the player
    // that quote refers to.
    NewspaperPage page(record, host::Random::Range(0, 300));
    ++MessageCounts::newspapersFilled;
    // Only warns. The page goes on, and as its headline is empty it is counted below as well.
    if (!page.ValidKind())
        host::Log::Warning("A headline of kind " + std::to_string(record.PendingNewsPaperHeadline) +
                           " has no texts: its page is empty");
    TRVUser* user = World::CurrentUser();
    // Set when the page is filled, not when it is dismissed, and whether or not the headline could
    // be resolved.
    if (user && record.PendingNewsPaperHeadline == static_cast<int32_t>(NewsPaperHeadline::ManagerAdmitsRelegationFears))
        user->userMessageData.RelegationFearsAdmitted = true;
    // Builds the headline just to see whether it is empty. That covers an invalid kind, no club,
    // no user and a missing record alike. It also leaves the records it looked up stored in the
    // page.
    if (page.PrintedHeadline().empty()) ++MessageCounts::newspapersEmpty;
    return page;
}

// Guards the table lookups, which subtract one from the kind: without it a kind of 0 would read
// index -1. Both ends of the range are included.
bool NewspaperPage::ValidKind() const
{
    return headlineData.PendingNewsPaperHeadline >= kFirstKind && headlineData.PendingNewsPaperHeadline <= kLastKind;
}

std::optional<std::string> NewspaperPage::GetHeadlineText()
{
    // Stricter than the sub-heading and the quote, which don't ask for a user. Without one the
    // headline is none even if it names nobody.
    if (!ValidKind() || !World::MyClub() || !World::CurrentUser()) return std::nullopt;
    return Format(*this, Rows()[headlineData.PendingNewsPaperHeadline - 1].headline);
}

// Builds the text anew on each call. For rows with an even chance, and for the tournament score,
// two calls on one page can differ, so keep the result if it has to be shown twice.
std::optional<std::string> NewspaperPage::GetSubHeadingText()
{
    if (!ValidKind() || !World::MyClub()) return std::nullopt;
    const Row& row = Rows()[headlineData.PendingNewsPaperHeadline - 1];
    return Format(*this, Pick(row.subs, row.subChoice, headlineRnd));
}

std::optional<std::string> NewspaperPage::GetQuoteText()
{
    if (!ValidKind() || !World::MyClub()) return std::nullopt;
    const Row& row = Rows()[headlineData.PendingNewsPaperHeadline - 1];
    // Uses the page's stored number, so in the score rows the quote has the same position as the
    // sub-heading. Reordering one list without the other would pair texts that don't belong
    // together.
    return Format(*this, Pick(row.quotes, Choice::ByRnd, headlineRnd));
}

// Turns none into an empty string, so a caller can't tell a missing headline from an empty
// localised one.
std::string NewspaperPage::PrintedHeadline()
{
    std::optional<std::string> text = GetHeadlineText();
    return text ? Upper(std::move(*text)) : std::string();
}

// Chooses by kind only and doesn't check whether the texts could be resolved, so a page may have a
// picture without a headline.
NewspaperPage::Picture NewspaperPage::GetPicture()
{
    Club* club = World::MyClub();
    if (!ValidKind() || !club) return {};
    const TRVUser* user = World::CurrentUser();
    switch (FaceOf(static_cast<NewsPaperHeadline>(headlineData.PendingNewsPaperHeadline))) {
    case Face::User: return user ? Picture{true, user->_avatar, nullptr} : Picture{};
    case Face::PlayerKit: {
        const Player* player = GetPlayerFromIntParam();
        // Stricter than PlayerFace: a player who no longer has a club gives no picture here, while
        // Player2Kit below would still show him without a kit.
        return player && player->GetClub() ? PlayerFace(player) : Picture{};
    }
    case Face::Board: return {true, Avatar::GetSeedForBoard(club), nullptr};
    case Face::StaffP1: return StaffFace(GetStaffFromIntParam());
    // The manager of the club in the first parameter, which may not be the user's. It matches Km,
    // the manager quoted when a club wins a cup or the league.
    case Face::ClubManager: return StaffFace(ManagerOf(GetClubFromIntParam()));
    case Face::Commercial: return StaffFace(club->GetStaffMember(StaffType::CommercialManager));
    case Face::Player2Kit: return PlayerFace(World::PlayerByID(headlineData.PendingNewsIntPaperParam2));
    case Face::Kind57:
        // The middle third of the page's number is the one for which Pick takes the second quote,
        // and that quote is built around the player of the second parameter. The other two thirds
        // show the manager of the user's club. The bounds have to match those in Pick.
        if (headlineRnd >= 100 && headlineRnd < 200) return PlayerFace(World::PlayerByID(headlineData.PendingNewsIntPaperParam2));
        return StaffFace(ManagerOf(club));
    case Face::Sp1Kit: return PlayerFace(SpokesmanOf(club, true));
    case Face::Sp0Kit: return PlayerFace(SpokesmanOf(club, false));
    case Face::Unchanged: return {};
    case Face::Manager: return StaffFace(ManagerOf(club));
    }
    // The cases above all return, so this only gives the function a result for a value outside the
    // enum.
    return {};
}

// Applies what the news does to the game once the reader closes it. Nothing is recorded about
// having run, so each call applies the effects again. The kind isn't checked with ValidKind, as an
// unknown one falls through to the default case.
void NewspaperPage::OnDismissHeadline()
{
    using H = NewsPaperHeadline;
    Club* club = World::MyClub();
    TRVUser* user = World::CurrentUser();
    if (!club || !user) return;
    Player* player = GetPlayerFromIntParam();
    // Null for a player without a club, so that news about someone who has since left doesn't
    // change his morale. Effects on other people still apply.
    Player* playerAtClub = player && player->GetClub() ? player : nullptr;
    switch (static_cast<H>(headlineData.PendingNewsPaperHeadline)) {
    case H::NewManagerAppointment1: {
        const Staff* manager = ManagerOf(club);
        constexpr int kRatingGap = 3;
        constexpr int kHighestRating = 87;
        // Queues the page about the squad not being good enough when the new manager is rated more
        // than 3 above the club but no higher than 87, and the user isn't the manager. For a club
        // at 70, 73 is not enough, 74 to 87 qualify and 88 does not. That page's texts need only
        // the club and its manager, so its ids can stay -1.
        if (manager && !user->PlayingInManagerRole && club->GetClubRating() + kRatingGap < manager->_rating &&
            manager->_rating <= kHighestRating)
            Newspaper::SetPendingNewspaper(H::Squadnotgoodenough, -1, std::nullopt, -1, -1, 2);
        break;
    }
    case H::FansWantYouSacked: user->userMoraleData.AdjustBoardConfidenceInYou(-1.0f); break;
    // The fans' confidence drops even when the player has left; only his own morale depends on his
    // still having a club.
    case H::FansTurnOn:
        if (playerAtClub) MoraleManager::AdjustPlayersMorale(playerAtClub, -3.0f);
        MoraleManager::UpdateFansConfidenceInManager(-2.0f);
        break;
    // Lifts players and staff by percentage, and the confidence of fans and board in the user, not
    // in the manager as some other cases do.
    case H::NewStadiumPlanned:
        MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, 4.0f);
        MoraleManager::AdjustAllStaffMoraleByPercentage(club, 4.0f);
        MoraleManager::UpdateFansConfidenceInYou(5.0f);
        MoraleManager::UpdateBoardConfidenceInYou(5.0f);
        break;
    case H::CriticisesTeammates:
        MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, -4.0f);
        MoraleManager::AdjustAllStaffMoraleByPercentage(club, -4.0f);
        break;
    case H::PlayersPraiseManager:
        MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, 3.0f);
        MoraleManager::UpdateBoardConfidenceInManager(2.0f);
        break;
    case H::ManagerPraisesImpressive:
        if (playerAtClub) MoraleManager::AdjustPlayersMorale(playerAtClub, 3.0f);
        break;
    case H::FansUnhappyWithLazy:
        if (playerAtClub) MoraleManager::AdjustPlayersMorale(playerAtClub, -2.0f);
        break;
    case H::SlamsHisPlayersForLackOfEffort:
        // The squad list may hold null entries, so each is checked. The limit is exclusive: a
        // personality of 49 loses morale, one of 50 does not.
        for (Player* squadPlayer : club->_squad._allPlayers)
            if (squadPlayer && squadPlayer->_personality < 50.0f) MoraleManager::AdjustPlayersMorale(squadPlayer, -3.0f);
        break;
    default: break;
    }
}

// The first parameter read as a player id. The staff and club getters read the same number as
// other ids, so the result means something only for kinds that stored a player. A found player is
// kept and a later change of the parameter goes unnoticed; a failed lookup isn't kept and is tried
// again on the next call.
Player* NewspaperPage::GetPlayerFromIntParam()
{
    if (!playerFromParam) playerFromParam = World::PlayerByID(headlineData.PendingNewsIntPaperParam1);
    return playerFromParam;
}

// Keeps its result in a field of its own, so asking for staff doesn't disturb a player already
// found under the same number.
Staff* NewspaperPage::GetStaffFromIntParam()
{
    if (!staffFromParam) staffFromParam = World::StaffByID(headlineData.PendingNewsIntPaperParam1);
    return staffFromParam;
}

// The club the news is about, which may be an opponent or a former employer; the user's own club
// comes from World::MyClub instead.
Club* NewspaperPage::GetClubFromIntParam()
{
    if (!clubFromParam) clubFromParam = World::ClubByID(headlineData.PendingNewsIntPaperParam1);
    return clubFromParam;
}

const std::string& NewspaperPage::GetCompetitionFromStringParam()
{
    // An empty string marks a name not yet looked up, so an unknown competition is searched for
    // again on each call.
    if (competitionFromParam.empty())
        competitionFromParam = CompetitionManager::GetCompetitionName(headlineData.PendingNewsStringPaperParam1);
    // A reference into the page, valid only as long as the page is; copy it to keep it longer.
    return competitionFromParam;
}
