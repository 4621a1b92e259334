// The wording of the ticker-tape kinds: one row per kind that says more than the plain term of its
// own name, with its term key (or the manager-role or agent variant), its fills and when it has
// nothing to say.
#include "messages/ClubHealth.h"
#include "messages/KindNames.h"
#include "messages/ManagerAdvice.h"
#include "messages/MessageTexts.h"
#include "messages/TickerTapeEntry.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Mathf.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/FanbaseCampaignController.h"
#include "model/FinanceController.h"
#include "model/FormatArg.h"
#include "model/InjuryData.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "markets/transfers/TransferMarket.h"
#include "services/StoreManager.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace {

using K = TickerTapePanelType;

// What fills one placeholder.
enum class Fill {
    // A trailing 1, 2 or 3 tells which of the entry's param1 to param3 is read, so Money2 formats
    // param2 as currency and Tactic3 reads param3. Names starting with Entry read the staff member
    // cached in the entry, those starting with My read the user's club, and those starting with
    // User read the user record. What each one yields is decided in Value, so a new enumerator
    // needs a case there too.
    PlayerName1, PlayerInjury1, PlayerRecovery1, PlayerPosition1, StaffName1, StaffName2, StaffRole1, ClubName1,
    // The same parameter can serve several meanings: Num1, Money1, Style1 and ClubName1 all start
    // from param1. Nothing in the entry says which meaning applies; the row's choice of fill does,
    // and it has to agree with what the caller of NewMessage passed for that kind.
    ClubName2, Num1, Num2, Num3, Money1, Money2, Money3, Style1, Position1, Position2, UserFirstName, UserFormalName,
    UserStyle, EntryStaffStyle, EntryStaffRole, MyClubStyle, MyClubExpectedFinish, MyManagerName, MyAssistantName,
    MyCoachName, Formation1, Mentality2, Tactic3, Two, GatePrice, TicketPrice1, Intensity1, EntryStaffQualification,
};

// When a row has nothing to say.
enum Need : unsigned {
    // The flags are single bits in an unscoped enum, so a row can join them with | and store the
    // result in a plain unsigned. Player1 | Club2, for example, is 1 + 64 = 65, and Met then tests
    // both bits. None leaves the row without conditions.
    None = 0,
    Player1 = 1u << 0,
    // Stronger than Player1 and includes it: Met checks the player's existence again under this
    // bit, so a row may use it alone, as PlayerInjured1 does.
    Player1Injured = 1u << 1,
    Staff1 = 1u << 2,
    // The staff member named by param1 must still be employed at the user's club when the text is
    // built. Once that person has left, the message goes silent instead of talking about a former
    // colleague.
    Staff1AtMyClub = 1u << 3,
    Staff2 = 1u << 4,
    Club1 = 1u << 5,
    Club2 = 1u << 6,
    // Concerns the staff member cached in the entry, who speaks the message, not one looked up
    // from a parameter. Rows with an EntryStaff fill set this bit so that the placeholder doesn't
    // come out empty.
    EntryStaff = 1u << 7,
    EntryStaffAtMyClub = 1u << 8,
    MyClub = 1u << 9,
    // Unlike the other bits, this one names no record that must exist: Met fails at once when it
    // is set. ManagerRequestSpecialistTraining uses it to stay silent on purpose. Without such a
    // row, GetMessage would fall back to looking up the kind's own name as a term.
    Always = 1u << 10,
    // Employment at some club is enough here, whichever it is, whereas Staff1AtMyClub insists on
    // the user's own.
    Staff1WithClub = 1u << 11,
};

// Which of two keys: the first while the user plays as manager (or has no agent).
enum class Variant { Plain, ManagerRole, Agent };

// One line of the wording table. The members after the key have defaults, so a row that just maps
// a kind to a term can stop there, as TalkToBoardIntro does. The rows are filled by position,
// which means that reordering or inserting members here changes the meaning of the whole table.
struct Row {
    K kind;
    // A term key, not the displayed text; Worded looks it up through MessageTexts::Term. It often
    // differs from the kind's name in case or wording, and such a difference is reason enough for
    // a row, since a kind without one is looked up by its exact name.
    const char* key;
    // Used when the variant test fails: for ManagerRole when the user isn't playing as manager,
    // for Agent when the user has an agent. Plain rows leave it null.
    const char* otherKey = nullptr;
    Variant variant = Variant::Plain;
    // In placeholder order: the first fill supplies the term's first value, the second its second.
    // A fill may be repeated, so {Num1, Num2, Num2} with param1 = 30 and param2 = 25 hands over
    // 30, 25, 25.
    std::vector<Fill> fills = {};
    // A combination of Need bits, all of which have to hold. They apply to both keys of a row,
    // which is why a kind whose two variants need different records is handled in Special instead.
    unsigned needs = None;
    // Returns the term without passing it through the formatter. That is different from an empty
    // fill list, which still sends the text through StringFormatList with no values.
    bool asIs = false;
};

using enum Fill;

// Kinds that Special handles must not be given a row here, because GetMessage asks Special first
// and would never reach it. A kind whose term key equals its own name and which needs no values or
// conditions can be left out altogether.
const std::vector<Row>& Rows()
{
    // Built on the first call and kept for the rest of the program. RowOf stores pointers into
    // this vector, so it has to stay const and unmoved; adding rows at run time could reallocate
    // it and leave those pointers dangling.
    static const std::vector<Row> rows = {
        {K::ImpressedWithManager, "ImpressedWithManager", nullptr, Variant::Plain, {}, Staff1AtMyClub},
        {K::PlayerBehaviour7, "PlayerBehaviour7", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerDislikesCoach, "PlayerDislikesCoach", nullptr, Variant::Plain, {PlayerName1, StaffName2}, Player1 | Staff2},
        {K::PlayerDislikesManager, "PlayerDislikesManagerManager", "PlayerDislikesManager", Variant::ManagerRole, {PlayerName1}, Player1},
        {K::PlayerLikesManager, "PlayerLikesManagerManager", "PlayerLikesManager", Variant::ManagerRole},
        {K::PlayersWantStyleChange, "PlayersWantStyleChangeManager", "PlayersWantStyleChange", Variant::ManagerRole, {Style1}},
        {K::ComManagerIntroduction, "ComManagerIntroduction", nullptr, Variant::Plain, {}, EntryStaffAtMyClub},
        {K::ManagerIntroduction, "ManagerIntroduction", nullptr, Variant::Plain, {}, EntryStaffAtMyClub},
        {K::ScoutIntroduction, "ScoutIntroduction", nullptr, Variant::Plain, {}, EntryStaffAtMyClub},
        {K::BoardWelcome1, "BoardWelcome1Manager", "BoardWelcome1", Variant::ManagerRole},
        {K::ManagerMoraleLow, "ManagerMoraleLow", nullptr, Variant::Plain, {Num1}},
        {K::ManagerDontSellPlayer, "ManagerDontSellPlayer", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagerDontSellPlayerRes, "ManagerDontSellPlayerRes", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagerUnhappyWithSale, "ManagerUnhappyWithSale", nullptr, Variant::Plain, {PlayerName1, ClubName2}, Player1 | Club2},
        {K::ManagerUnhappyWithSaleRes, "ManagerUnhappyWithSaleRes", nullptr, Variant::Plain, {PlayerName1, ClubName2}, Player1 | Club2},
        {K::ManagerDisapointedNoSigning, "ManagerDisapointedNoSigning", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagerUnhappyNoSigning, "ManagerUnhappyNoSigning", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagerHappyPlayerSigned, "ManagerHappyPlayerSigned", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagerStaffNotWanted, "ManagerStaffNotWanted", nullptr, Variant::Plain, {StaffRole1, StaffName1}, Staff1AtMyClub},
        {K::ManagerStaffNotWanted2, "ManagerStaffNotWanted2", nullptr, Variant::Plain, {StaffRole1, StaffName1}, Staff1AtMyClub},
        {K::BoardSetPhilosophy, "BoardSetPhilosophy", nullptr, Variant::Plain, {MyClubStyle}, MyClub},
        {K::ManagerRequestFitnessCamp, "ManagerRequestFitnessCamp", nullptr, Variant::Plain, {Num1}},
        {K::ManagerRequestPlayerRehab, "ManagerRequestPlayerRehab", nullptr, Variant::Plain, {PlayerName1, Num2}, Player1},
        {K::ManagerRequestSpecialistTraining, "", nullptr, Variant::Plain, {}, Always},
        {K::ManagerPlayerTerminateRequest, "ManagerPlayerTerminateRequest", nullptr, Variant::Plain, {PlayerName1, Money2}, Player1},
        {K::ManagerRequestMoraleCamp, "ManagerRequestMoraleCamp", nullptr, Variant::Plain, {Num1}},
        {K::PlayerBehaviour2, "PlayerBehaviour2", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerBehaviour3, "PlayerBehaviour3", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerBehaviour6, "PlayerBehaviour6", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerBehaviour1, "PlayerBehaviour1", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerBehaviour4, "PlayerBehaviour4Manager", "PlayerBehaviour4", Variant::ManagerRole, {PlayerName1}, Player1},
        {K::PlayerBehaviour5, "PlayerBehaviour5", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::BoardTargetSet, "BoardTargetSet", nullptr, Variant::Plain, {MyClubExpectedFinish}, MyClub},
        {K::BoardConcernedWithForm, "BoardConcernedWithFormManager", "BoardConcernedWithForm", Variant::ManagerRole},
        {K::BoardProgressConcernsDec, "BoardProgressConcernsDecManager", "BoardProgressConcernsDec", Variant::ManagerRole},
        {K::BoardProgressConcernsJan, "BoardProgressConcernsJanManager", "BoardProgressConcernsJan", Variant::ManagerRole},
        {K::PlayerInjured1, "PlayerInjured1", nullptr, Variant::Plain, {PlayerName1, PlayerInjury1, PlayerRecovery1}, Player1Injured},
        {K::PlayerWantsToJoinClub, "PlayerWantsToJoinClub", nullptr, Variant::Plain, {ClubName1}, Club1},
        {K::PlayerMoansAboutPlayer, "PlayerMoansAboutPlayer", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::Boardurgesimprovements, "Boardurgesimprovements", nullptr, Variant::Plain, {Money1}},
        {K::ManagerLikesNewSigning, "ManagerLikesNewSigning", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagerContractUp, "ManagerContractUp", nullptr, Variant::Plain, {}, EntryStaffAtMyClub},
        {K::ScoutSearchStart, "ScoutSearchStart", nullptr, Variant::Plain, {Num3, Num2}},
        {K::ScoutSearchTooBusy, "ScoutSearchTooBusy", nullptr, Variant::Plain, {Num2}},
        {K::ScoutSearchResults, "ScoutSearchResults", nullptr, Variant::Plain, {Position1}},
        {K::ScoutSearchNoResults, "ScoutSearchNoResults", nullptr, Variant::Plain, {Position1}},
        {K::CoachAdoptPlaystyle, "CoachAdoptPlaystyle", nullptr, Variant::Plain, {UserStyle, EntryStaffStyle}, EntryStaff},
        {K::CoachWontAdoptPlaystyle, "CoachWontAdoptPlaystyle", nullptr, Variant::Plain, {UserStyle, EntryStaffStyle}, EntryStaff},
        {K::CoachAgreesWithPlaystyle, "CoachAgreesWithPlaystyle", nullptr, Variant::Plain, {EntryStaffStyle}, EntryStaff},
        {K::EndSeasonContractNewDeal2Year, "EndSeasonContractNewDeal2Year", "EndSeasonContractNewDeal2YearWithAgent", Variant::Agent, {Num2}},
        {K::EndSeasonExpireNewDeal2Year, "EndSeasonExpireNewDeal2Year", "EndSeasonExpireNewDeal2YearWithAgent", Variant::Agent},
        {K::EndSeasonExpireNewDeal1Year, "EndSeasonExpireNewDeal1Year", "EndSeasonExpireNewDeal1YearWithAgent", Variant::Agent},
        {K::BillionaireInvestment, "BillionaireInvestment", nullptr, Variant::Plain, {Money1, Money2, Money3}},
        {K::GlobalLocalInvestment, "GlobalLocalInvestment", nullptr, Variant::Plain, {Money1}},
        {K::SupportersCelebInvestment, "SupportersCelebInvestment", nullptr, Variant::Plain, {Money1, Money2}},
        {K::PlayerReturnsRehab, "PlayerReturnsRehab", nullptr, Variant::Plain, {PlayerName1, PlayerRecovery1}, Player1Injured},
        {K::StaffTrainingConfirm, "StaffTrainingConfirm", nullptr, Variant::Plain, {}, EntryStaff},
        {K::StaffTrainingComplete, "StaffTrainingComplete", nullptr, Variant::Plain, {}, EntryStaffAtMyClub},
        {K::AcademyManagerRecommend, "AcademyManagerRecommend", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::FanBoostRequest, "FanBoostRequest", nullptr, Variant::Plain, {Num1}},
        {K::PhysioPlayerReturn, "PhysioPlayerReturn", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerUrgesClubToAcceptOffer, "PlayerUrgesClubToAcceptOffer", nullptr, Variant::Plain, {ClubName1}, Club1},
        {K::DailyBonus, "DailyBonus", nullptr, Variant::Plain, {Num1}},
        {K::WarnManagerForceHire, "InterviewCurrentManagerNone"},
        {K::RetrieveLoan, "RetrieveLoan", nullptr, Variant::Plain, {PlayerName1, ClubName2}, Player1 | Club2},
        {K::ManagerRequestsSupport, "ManagerRequestsSupport", nullptr, Variant::Plain, {}, EntryStaffAtMyClub},
        {K::ScoutNotGoodEnough, "ScoutNotGoodEnough", nullptr, Variant::Plain, {StaffName1}, Staff1AtMyClub},
        {K::CommercialManNotGoodEnough, "CommercialManNotGoodEnough", nullptr, Variant::Plain, {StaffName1}, Staff1AtMyClub},
        {K::TalkToBoardIntro, "TB_Intro"},
        {K::TalkToBoardIncreaseFunds, "TB_Fundsintro"},
        {K::TalkToBoardIncreaseFundsReply, "TB_FundsEnd"},
        {K::TalkToBoardIncreaseFundsAlreadyAsked, "TB_FundsEndAlreadyAsked"},
        {K::TalkToBoardAvailableFundsQ1, "TB_FundsQ1"},
        {K::TalkToBoardNewContract, "TB_ContractResponse"},
        {K::TalkToManagerIntro, "TM_Intro"},
        {K::TalkToManagerPerformance, "TM_PerformIntro"},
        {K::TalkToManagerPraisePerformanceAbove, "TM_PraisePerf1"},
        {K::TalkToManagerPraisePerformanceBelow, "TM_PraisePerf2"},
        {K::TalkToManagerPraiseDemandImprovementsAbove, "TM_PraisePerf3"},
        {K::TalkToManagerPraiseDemandImprovementsBelowWageLower, "TM_PraisePerf4"},
        {K::TalkToManagerPraiseDemandImprovementsBelowWageHigher, "TM_PraisePerf5"},
        {K::TalkToManagerDiscipline, "TM_PoorDiscipline1"},
        {K::TalkToManagerMatchPlaystyle, "TM_Playstylematch", nullptr, Variant::Plain, {UserStyle}},
        {K::BoardSacksYou, "E_BoardSacksYou"},
        {K::ManagerWantsImprovedDeal, "ManagerWantsImprovedDeal", nullptr, Variant::Plain, {Money1}},
        {K::U23ManagerHired, "u23ManagerHired"},
        {K::AgentOffer, "AgentOffer", nullptr, Variant::Plain, {UserFirstName}},
        {K::SportsScientistPlayerFitnessLow, "SportsScientistPlayerFitnessLow", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::U23Loanplayers, "U23Loanplayers", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::ManagersThoughtsIntro, "Above is my strongest 11 in my preferred formation"},
        {K::ManagerUnhappyAtYou, "ManagerUnhappyatyou"},
        {K::ManagerNotImpressedWithSquadInvestment, "ManagerNotimpressedwithsquadinvestment"},
        {K::ManagerQuitsNoInvestmentAndBehindTarget, "ManagerQuitsnoinvestmentandbehindtarget"},
        {K::ManagerImpressedWithRecruitment, "ManagerImpressedwithrecruitment"},
        {K::BoardSacksManagerWithoutTelling, "Boardsacksmanagerwithouttelling", nullptr, Variant::Plain, {StaffName1}, Staff1},
        {K::TooManyPlayersNoU23Manager, "Tomanyplayersnou23manager", nullptr, Variant::Plain, {Num1, Num2, Num2}},
        {K::TooManyPlayersU23ManagerHired, "Tomanyplayers23managerhired", nullptr, Variant::Plain, {Num1, Num2, Num2}},
        {K::PlayerRetiresDueToInjury, "Playerretiresduetoinjury", nullptr, Variant::Plain, {EntryStaffRole}, EntryStaff},
        {K::BillionaireInvestmentNoDeal, "BillionaireInvestmentnonewdeal", nullptr, Variant::Plain, {Money1, Money2, Money3}},
        {K::AgentJobSearchIntro, "AgentJobText", nullptr, Variant::Plain, {UserFormalName}},
        {K::NewBoardWantsNewDirector, "NewBoardWantsNewDirectorManager", "NewBoardWantsNewDirector", Variant::ManagerRole},
        {K::NewBoardInvestment, "NewBoardInvestmentManMode", "NewBoardInvestment", Variant::ManagerRole, {Money1, Money2, Money3}},
        {K::NewBoardReducedInvestment, "NewBoardReducedInvestment", nullptr, Variant::Plain, {Money1, Money2, Money3}},
        {K::FirstWin, "FirstWin", nullptr, Variant::Plain, {UserFormalName}},
        {K::AssistantManPromoteOfferYes, "AssistantManPromoteOfferYes", nullptr, Variant::Plain, {Num1, Money2}},
        {K::PhysioSendPlayerRehab, "PhysioSendPlayerRehab", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::PlayerTrainedNewPos, "PlayerTrainedNewPos", nullptr, Variant::Plain, {PlayerName1, PlayerPosition1}, Player1},
        {K::SpecialistTrainingCommence, "SpecialistTrainingCommence", nullptr, Variant::Plain, {PlayerName1, Position2}, Player1},
        {K::PlayerInjuredTraining, "PlayerInjuredTraining", nullptr, Variant::Plain, {PlayerName1, PlayerInjury1, PlayerRecovery1}, Player1},
        {K::LowerPricesRequest, "LowerPricesRequest", nullptr, Variant::Plain, {GatePrice, TicketPrice1}},
        {K::CoachTrainingInfo, "CoachTrainingInfo", nullptr, Variant::Plain, {Intensity1}},
        {K::StaffWantsTraining, "StaffWantsTraining", nullptr, Variant::Plain, {EntryStaffQualification, Num1}, EntryStaff},
        {K::AgentAdviceClubToGoodWithAgent, "AgentAdviceClubToGoodWithAgent", nullptr, Variant::Plain, {UserFormalName}},
        {K::AgentAdviceClubToGoodNoAgent, "AgentAdviceClubToGoodNoAgent", nullptr, Variant::Plain, {UserFormalName}},
        {K::AgentAdviceSackingWithAgent, "AgentAdviceSackingWithAgent", nullptr, Variant::Plain, {UserFormalName}},
        {K::AgentAdviceSackingWithoutAgent, "AgentAdviceSackingWithoutAgent", nullptr, Variant::Plain, {UserFormalName}},
        {K::AgentAdviceResignWithAgent, "AgentAdviceResignWithAgent", nullptr, Variant::Plain, {UserFormalName}},
        {K::AgentAdviceResignWithoutAgent, "AgentAdviceResignWithoutAgent", nullptr, Variant::Plain, {UserFormalName}},
        {K::ManagerDemandsStaffTermination, "ManagerDemandsStaffTermination", nullptr, Variant::Plain, {StaffName1}, Staff1WithClub},
        {K::PlayerReactionToManagerLeaving, "PlayerReactionToManagerLeaving", nullptr, Variant::Plain, {StaffName1}, Staff1},
        {K::Physiorequestupgrade, "PhysioRequestUpgrade"},
        {K::SportsSrequestsUpgrade, "SportSRequestUpgrade"},
        {K::TalkToManagerMonthly, "TM_IntroMonthly"},
        {K::NewBillionaireInvestment, "NEWBillionaireInvestment", nullptr, Variant::Plain, {Money1, Money1, Num2}},
        {K::NewBillionaireInvestmentNonewDeal, "NEWBillionaireInvestmentnonewdeal", nullptr, Variant::Plain, {Money1, Money1, Num2}},
        {K::ContractDismissCompensation, "ContractDismissCompensation", nullptr, Variant::Plain, {Num1}},
        {K::ContractExpireNewDealOffer, "ContractExpireNewDealOffer", nullptr, Variant::Plain, {Num3}},
        {K::PlayerChangePlaystyle, "PlayerChangePlaystyle", nullptr, Variant::Plain, {MyCoachName, Style1}, MyClub},
        {K::ManagerCultureNotRight, "ManagerCultureNotRight", nullptr, Variant::Plain, {}, None, true},
        {K::ManagerCultureVeryPoor, "ManagerCultureVeryPoor", nullptr, Variant::Plain, {}, None, true},
        {K::ManagerNewTacticsAfterPromotion, "ManagerNewTacticsAfterPromotion", nullptr, Variant::Plain, {Formation1}},
        {K::ManagerSameGoodTactics, "ManagerSameGoodTactics", nullptr, Variant::Plain, {}, None, true},
        {K::ManagerSameTactics, "ManagerSameTactics", nullptr, Variant::Plain, {}, None, true},
        {K::ManagerNewTacticsToImprove, "ManagerNewTacticsToImprove", nullptr, Variant::Plain, {Formation1, Mentality2, Tactic3}},
        {K::ManagerSameTacticsCanChange, "ManagerSameTacticsCanChange", nullptr, Variant::Plain, {}, None, true},
        {K::ManagerNewTacticsBehindTarget, "ManagerNewTacticsBehindTarget", nullptr, Variant::Plain, {Formation1, Mentality2, Tactic3}},
        {K::ManagerNoNewTacticsBehindTarget, "ManagerNoNewTacticsBehindTarget", nullptr, Variant::Plain, {}, None, true},
        {K::InjuredOnDuty, "E_Injuredonduty", nullptr, Variant::Plain, {PlayerName1, PlayerInjury1, PlayerRecovery1}, Player1},
        {K::BoardAnnouncesStadiumBuild, "BoardAnnouncesStadiumBuild", nullptr, Variant::Plain, {Money1}},
        {K::ManagerContractExpireRenew, "ManagerContractExpireRenew", nullptr, Variant::Plain, {MyManagerName}, MyClub},
        {K::ManagerUnhappyAtBudgetCut, "ManagerUnhappyatBudgetCut"},
        {K::EndOfSeasonBoardBenefit, "EndOfSeasonBoardBenefit"},
        {K::BoardOfferChooseAnyClub, "BoardOfferChooseAnyClub", nullptr, Variant::Plain, {Two}},
        {K::BoardOfferChooseAnyClubLowOffer, "BoardOfferChooseAnyClublowoffer", nullptr, Variant::Plain, {Two}, MyClub},
        {K::ManagerRedCard, "ManagerRedCard", nullptr, Variant::Plain, {PlayerName1}, Player1},
        {K::LoanWatch, "E_LoanWatch", nullptr, Variant::Plain, {}, None, true},
        {K::PlayerWantHigherWage, "Playerwanthigherwage", nullptr, Variant::Plain, {}, None, true},
    };
    return rows;
}

// Gives null for a kind without a row. That is an ordinary result, which GetMessage answers by
// using the kind's name as the term key.
const Row* RowOf(K kind)
{
    // The lambda runs once, on the first lookup, and spares later calls a walk through the table.
    // The key is the kind's integer value, the same conversion as in the lookup below; the two
    // have to stay alike.
    static const std::unordered_map<int32_t, const Row*> index = [] {
        std::unordered_map<int32_t, const Row*> built;
        // The loop variable must be a reference: the address of a copy would be invalid after each
        // turn. If two rows share a kind, the later one replaces the earlier in the index without
        // notice.
        for (const Row& row : Rows()) built[static_cast<int32_t>(row.kind)] = &row;
        return built;
    }();
    auto it = index.find(static_cast<int32_t>(kind));
    return it == index.end() ? nullptr : it->second;
}

// The records and values a row reads, looked up once.
struct Context {
    // Held by reference, so a Context must not outlive the entry it was made from. GetMessage
    // builds it on the stack from *this and drops it on return.
    const TickerTapeEntry& entry;
    // This and the pointers below may be null and are not owned. param1 is looked up as a player,
    // as staff and as a club alike, so with param1 = 7 several of them may be set at once. That a
    // pointer is set therefore proves nothing about what the parameter means for this kind.
    Player* player1;
    Staff* staff1;
    Staff* staff2;
    Club* club1;
    Club* club2;
    // The user's club, or null when there is none. It is the yardstick for the AtMyClub conditions
    // and the source of the My fills.
    Club* myClub;
    TRVUser* user;
};

// Both pointers are tested before the comparison. Otherwise a staff member without a club would
// match a user without a club, as null equals null.
bool AtMyClub(const Staff* staff, const Club* myClub) { return staff && myClub && staff->GetClub() == myClub; }

// Each set bit can veto the message, and true means that no veto applied. Most checks guard the
// fills: Value replaces a missing record by an empty string, so a row that asks for PlayerName1
// without Player1 would show a sentence with a gap.
bool Met(unsigned needs, const Context& c)
{
    if (needs & Always) return false;
    if ((needs & Player1) && !c.player1) return false;
    // The injury is judged at the moment the text is built, not when the message was queued. A
    // player who has recovered while the entry waited makes it silent.
    if ((needs & Player1Injured) && (!c.player1 || !c.player1->IsInjured())) return false;
    if ((needs & Staff1) && !c.staff1) return false;
    if ((needs & Staff1AtMyClub) && !AtMyClub(c.staff1, c.myClub)) return false;
    // The null test comes first because this bit may be set without Staff1, as in the
    // ManagerDemandsStaffTermination row.
    if ((needs & Staff1WithClub) && (!c.staff1 || !c.staff1->GetClub())) return false;
    if ((needs & Staff2) && !c.staff2) return false;
    if ((needs & Club1) && !c.club1) return false;
    if ((needs & Club2) && !c.club2) return false;
    if ((needs & EntryStaff) && !c.entry.CachedStaff()) return false;
    if ((needs & EntryStaffAtMyClub) && !AtMyClub(c.entry.CachedStaff(), c.myClub)) return false;
    if ((needs & MyClub) && !c.myClub) return false;
    return true;
}

// Initial, dot and last name without a space: "Ann" and "Lee" give "A.Lee". An empty first name
// returns the last name alone, since the general form would start with a bare dot. Without a user
// the result is empty.
std::string FormalName(const TRVUser* user)
{
    if (!user) return {};
    if (user->_firstName.empty()) return user->_lastName;
    return user->_firstName.substr(0, 1) + "." + user->_lastName;
}

// Takes a raw number because Position1 and Position2 pass entry parameters, which default to -1
// when the caller gave none.
std::string PositionName(int32_t position)
{
    // The range is tested before the cast, so that values outside the enum never reach
    // GetExactRoleString. The default of -1, or a number beyond CF, gives the "PositionNone" term
    // instead.
    if (position < 0 || position > static_cast<int32_t>(PlayingPosition::CF)) return MessageTexts::Term("PositionNone");
    return MessageTexts::Term(Player::GetExactRoleString(static_cast<PlayingPosition>(position)));
}

std::string InjuryName(const Player& player)
{
    // A negative index means no injury to name, so the lookup is skipped and the placeholder stays
    // empty. That matters for rows such as PlayerInjuredTraining, which require the player but not
    // an injury.
    return player._injuryIndex >= 0 ? InjuryData::GetInjuryName(player._injuryIndex) : std::string();
}

std::string RecoveryText(const Player& player) { return player.GetEstimatedDaysLeftUntilRecoveryString(); }

// The cost of campaign P1 for the club; a value outside the campaigns costs nothing.
int32_t CampaignCost(const Club& club, int32_t campaign)
{
    using Type = FanbaseCampaignController::CampaignType;
    // Max is the count, not a campaign, hence >=. The check has to stand before the cast below, as
    // the parameter can be the default -1.
    if (campaign < 0 || campaign >= static_cast<int32_t>(Type::Max)) return 0;
    return FanbaseCampaignController::GetCampaignCost(&club, static_cast<Type>(campaign));
}

// The date the user picks a pre-season friendly for: the Saturday before the season's first week.
std::string FriendlyDate()
{
    const FixtureGenerator::TargetDate date(0, FixtureGenerator::Saturday, 1, 0);
    return FixtureGenerator::GetGameDateFromTargetDate(date).ToString("D");
}

// A new contract's monthly wage, win, draw and target bonuses for the review score P1 and tier change P2.
std::vector<FormatArg> ContractTerms(Club& club, const TickerTapeEntry& e, bool finalOffer)
{
    // The order is fixed by the terms that use it: wage, win, draw, target. All four amounts get
    // the same finalOffer, so a single text never mixes the terms of a first and an improved
    // offer.
    return {club.GetNewContractMonthlyWageCalc(e.param1, e.param2, finalOffer),
            club.GetNewContractWinBonusCalc(e.param1, e.param2, finalOffer),
            club.GetNewContractDrawBonusCalc(e.param1, e.param2, finalOffer),
            club.GetNewContractHitTargetBonusCalc(e.param1, e.param2, finalOffer)};
}

std::string StaffName(const Staff* staff) { return staff ? staff->_name : std::string(); }

// The cast drops const to call GetStaffMember, which can fill an empty post while answering.
// Asking for a name is therefore not a pure read of the club. With no club or no holder the result
// is an empty string.
std::string HolderName(const Club* club, StaffType role)
{
    return club ? StaffName(const_cast<Club*>(club)->GetStaffMember(role)) : std::string();
}

// What a ticket costs at that gate price, in whole units.
std::string TicketPrice(int32_t gatePrice)
{
    // Rounds before formatting, since the currency text is made from a whole number. The argument
    // is a gate-price setting and not an amount of money; GetActualTicketPrice does the
    // conversion.
    return Utils::GetFormattedCurrency(host::Mathf::RoundToInt(FinanceController::GetActualTicketPrice(gatePrice)));
}

// Turns one fill into one argument. Missing records yield an empty string here and no failure,
// because refusing to speak is the job of Met, which GetMessage calls beforehand.
FormatArg Value(Fill fill, const Context& c)
{
    const TickerTapeEntry& e = c.entry;
    switch (fill) {
    case PlayerName1: return c.player1 ? c.player1->_playerName : std::string();
    case PlayerInjury1: return c.player1 ? InjuryName(*c.player1) : std::string();
    case PlayerRecovery1: return c.player1 ? RecoveryText(*c.player1) : std::string();
    case PlayerPosition1: return c.player1 ? PositionName(static_cast<int32_t>(c.player1->_position)) : std::string();
    case StaffName1: return StaffName(c.staff1);
    case StaffName2: return StaffName(c.staff2);
    case StaffRole1: return c.staff1 ? Utils::GetRoleString(c.staff1->_position) : std::string();
    case ClubName1: return c.club1 ? c.club1->_clubName : std::string();
    case ClubName2: return c.club2 ? c.club2->_clubName : std::string();
    // The Num fills pass the raw integer and leave its presentation to the formatter, while the
    // Money fills below hand over finished currency text. Swapping one for the other changes what
    // the term's placeholder receives.
    case Num1: return e.param1;
    case Num2: return e.param2;
    case Num3: return e.param3;
    case Money1: return Utils::GetFormattedCurrency(e.param1);
    case Money2: return Utils::GetFormattedCurrency(e.param2);
    case Money3: return Utils::GetFormattedCurrency(e.param3);
    case Style1: return Utils::GetPlayingStyleString(e.param1);
    case Position1: return PositionName(e.param1);
    case Position2: return PositionName(e.param2);
    case UserFirstName: return c.user ? c.user->_firstName : std::string();
    case UserFormalName: return FormalName(c.user);
    case UserStyle: return c.user ? Utils::GetPlayingStyleString(c.user->PreferredPlaystyle) : std::string();
    // The staff member is the entry's speaker. Style, role and qualification come from the live
    // record, so a change since the message was queued shows in the text.
    case EntryStaffStyle:
        return e.CachedStaff() ? Utils::GetPlayingStyleString(e.CachedStaff()->_preferredPlaystyle()) : std::string();
    case EntryStaffRole: return e.CachedStaff() ? Utils::GetRoleString(e.CachedStaff()->_position) : std::string();
    case MyClubStyle: return c.myClub ? Utils::GetPlayingStyleString(c.myClub->_playingStyle) : std::string();
    case MyClubExpectedFinish:
        return c.myClub ? Utils::GetExpectedFinishAsString(c.myClub->GetExpectedFinish(), c.myClub->GetCountry()) : std::string();
    case MyManagerName: return HolderName(c.myClub, StaffType::Manager);
    case MyAssistantName: return HolderName(c.myClub, StaffType::AssistantManager);
    case MyCoachName: return HolderName(c.myClub, StaffType::Coach);
    case Formation1: return Utils::GetFormationString(static_cast<FormationID>(e.param1));
    case Mentality2: return Utils::GetMentalityString(e.param2);
    case Tactic3: return Utils::GetTacticString(e.param3);
    // A constant, made a fill so that BoardOfferChooseAnyClub and its low-offer sibling can stay
    // in the table in place of a case in Special.
    case Two: return 2;
    // GatePrice reads the user's present setting and TicketPrice1 the one in param1.
    // LowerPricesRequest lists both, in that order, and both go through the same conversion, so
    // the two figures are comparable.
    case GatePrice: return c.user ? TicketPrice(c.user->gatePrice) : std::string();
    case TicketPrice1: return TicketPrice(e.param1);
    // Two steps: the intensity first becomes a term key, then the key becomes text.
    // EntryStaffQualification works the same way.
    case Intensity1: return MessageTexts::Term(StaffDataCardTrainingIntensity::GetTrainingINtensityString(e.param1));
    case EntryStaffQualification:
        return e.CachedStaff() ? MessageTexts::Term(Staff::GetNextQualification(*e.CachedStaff())) : std::string();
    }
    // Reached only by a value without a case. The switch has no default, so a compiler that checks
    // enum switches can report a fill that was added above and forgotten here.
    return std::string();
}

// Looks up the key and then fills the placeholders. With asIs set the values are ignored and the
// term is returned exactly as stored.
std::string Worded(const std::string& key, const std::vector<FormatArg>& values, bool asIs = false)
{
    const std::string text = MessageTexts::Term(key);
    return asIs ? text : Utils::StringFormatList(text, values);
}

// A missing user counts as not playing as manager, so ManagerRole rows then use their second key.
// The Agent variant goes the other way and takes its first key without a user.
bool ManagerRole(const TRVUser* user) { return user && user->PlayingInManagerRole; }

// The rows whose key, fills or conditions do not fit the table.
std::optional<std::string> Special(const Context& c, bool& handled)
{
    // Set before the switch so that each case can simply return. An empty result with handled true
    // means the kind is known and has nothing to say now; with handled false it means the table
    // should be tried. The caller has to look at the flag, not at whether a text came back.
    handled = true;
    const TickerTapeEntry& e = c.entry;
    const bool managerRole = ManagerRole(c.user);
    switch (e.panelType) {
    case K::ManagersThoughts1:
    case K::ManagersThoughts2: {
        // The texts of the last squad analysis, as it stored them; none before the first.
        const std::string& thoughts = e.panelType == K::ManagersThoughts1 ? ManagerAdvice::GetManagersThoughts1()
                                                                          : ManagerAdvice::GetManagersThoughts2();
        // An empty analysis gives no message at all, where returning the empty string would count
        // as a text to show.
        if (thoughts.empty()) return std::nullopt;
        return thoughts;
    }
    case K::ManagersThoughts3: {
        if (!c.myClub || !c.myClub->_squadController) return std::nullopt;
        // The order must follow the values of ClubHealth::RoomBand, because the band is cast
        // straight to an index below. A band of 0 picks the positive text and 4 the disruptive
        // one. Adding or reordering bands there means changing this array as well.
        static constexpr std::array<const char*, 5> keys = {"DressingRoomPositiveManager", "DressingRoomSupportiveManager",
                                                            "DressingRoomDividedManager", "DressingRoomNegativeManager",
                                                            "DressingRoomDisruptiveManager"};
        const ClubHealth::RoomBand band = ClubHealth::DressingRoomBand(c.myClub->_squadController->GetDressingRoomRating());
        return Worded(keys[static_cast<size_t>(band)], {}, true);
    }
    case K::PlayerLikesManagerStyle:
        // The manager variant names nobody, so it is returned before the staff check. The other
        // variant needs the name of the staff member in param1. A table row couldn't express this,
        // as its conditions cover both keys.
        if (managerRole) return Worded("PlayerLikesManagerStyleManager", {});
        if (!c.staff1) return std::nullopt;
        return Worded("PlayerLikesManagerStyle", {c.staff1->_name});
    case K::NoManagerIntroduction: {
        // The club as the world holds it: asking for its manager may fill the post with a caretaker.
        Club* club = e.CachedClub() ? World::ClubByID(e.CachedClub()->_clubID) : nullptr;
        if (!club) return std::nullopt;
        const Staff* manager = club->GetStaffMember(StaffType::Manager);
        // An empty post may show as a null pointer or as a record with id -1, so both are tested.
        // The introduction is given just while nobody holds the job; a real manager, including one
        // put in by the call above, silences it.
        if (manager && manager->_staffID != -1) return std::nullopt;
        return Worded("NoManagerIntroduction", {});
    }
    case K::ManagerPlayerNotInPlans: {
        static const std::array<const char*, 4> keys = {"ManagerPlayerNotInPlans", "ManagerPlayerNotInPlansAdvises",
                                                        "ManagerPlayerNotInPlansSquadSize",
                                                        "ManagerPlayerNotInPlansOverBudget"};
        // param2 is the reason and picks the key: 0 is the plain text, 2 the squad-size one. The
        // bounds protect the array access, and a message queued without a reason, where param2 is
        // -1, says nothing.
        if (!c.player1 || e.param2 < 0 || e.param2 > 3) return std::nullopt;
        return Worded(keys[static_cast<size_t>(e.param2)], {c.player1->_playerName});
    }
    case K::ManagerRequestsBonus: {
        // As manager the user deals with the club itself, so the entry's club is taken; otherwise
        // the speaker is a staff member and that person's club counts. Either way it must be the
        // user's present club, and the null test first keeps two missing clubs from passing as
        // equal.
        const Club* club = managerRole ? e.CachedClub() : (e.CachedStaff() ? e.CachedStaff()->GetClub() : nullptr);
        if (!club || club != c.myClub) return std::nullopt;
        // The first value is the expected finish itself, as the board set it, not a rank.
        const auto finish = static_cast<ExpectedFinish>(e.param1);
        return Worded(managerRole ? "ManagerRequestsBonusManager" : "ManagerRequestsBonus",
                      {Utils::GetExpectedFinishAsString(finish, club->GetCountry())});
    }
    case K::BoardBudgetsSet: {
        if (!c.myClub) return std::nullopt;
        const FinanceController& finance = c.myClub->GetFinanceController();
        // The wage figure is the total budget divided by 52, so 5,200,000 is shown as 100,000.
        // Both amounts are read when the text is built and follow later budget changes.
        return Worded("BoardBudgetsSet", {Utils::GetFormattedCurrency(finance.GetTotalWageBudget() / 52),
                                          Utils::GetFormattedCurrency(finance.GetRemainingTransferBudget(true))});
    }
    case K::BoardDisapointedCupExit:
    case K::BoardDelightedCupWin: {
        if (!c.myClub) return std::nullopt;
        // The entry doesn't carry the competition. It is taken from the club's most recent fixture
        // at the time of this call, and a club without one gets no message.
        const std::vector<Fixture*> last = FixtureManager::GetLastXFixturesForClub(c.myClub->_clubID, 1);
        if (last.empty()) return std::nullopt;
        // The term key is the kind's own name, which lets the exit and the win share this code.
        // Renaming either kind in KindNames would also change the key that is looked up.
        return Worded(std::string(KindNames::TickerKindName(e.panelType)),
                      {CompetitionManager::GetCompetitionName(last.front()->_compID)});
    }
    case K::ManagerAdoptPlaystyle:
    case K::ManagerAdoptPlaystyleYes:
    case K::ManagerAdoptPlaystyleNo:
    case K::ManagerWontAdoptPlaystyle: {
        const Staff* staff = e.CachedStaff();
        // The speaker must be a real staff member, with an id other than -1, who still works at
        // the user's club.
        if (!staff || staff->_staffID == -1 || staff->GetClub() != c.myClub) return std::nullopt;
        const std::string mine = c.user ? Utils::GetPlayingStyleString(c.user->PreferredPlaystyle) : std::string();
        const std::string his = Utils::GetPlayingStyleString(staff->_preferredPlaystyle());
        std::vector<FormatArg> values;
        // The number of values differs by kind. The opening question mentions the user's style
        // twice, around the manager's own; the refusal uses each once. The Yes and No answers
        // leave the list empty and take no values.
        if (e.panelType == K::ManagerAdoptPlaystyle) values = {mine, his, mine};
        if (e.panelType == K::ManagerWontAdoptPlaystyle) values = {mine, his};
        return Worded(std::string(KindNames::TickerKindName(e.panelType)), values);
    }
    case K::BoardTargetsIntro: {
        if (!c.myClub) return std::nullopt;
        const std::string health = c.myClub->GetFinanceController().GetFinancialHealthString();
        // An empty health string is passed on as it is, since it is no key to look up. Otherwise
        // it is a key and needs its own translation before it can be a value.
        return Worded("BoardTargetsIntro", {c.user ? c.user->_firstName : std::string(),
                                            health.empty() ? health : MessageTexts::Term(health)});
    }
    case K::BoardTargetForSlot: {
        // The target's own wording, as the targets screen shows it; a slot without one says nothing.
        if (!c.user) return std::nullopt;
        std::string target = c.user->targets.GetBoardTargetString(e.param1);
        // The target text is already complete, so it is returned directly and doesn't pass through
        // Worded.
        if (target.empty()) return std::nullopt;
        return target;
    }
    case K::AgentRenewal: return Worded("AgentRenewal", {Utils::GetAgentCost(e.agent)});
    // The key differs from the kind's name here. Both agent prices depend on the entry's agent and
    // are asked for when the text is built, not stored in the entry.
    case K::AgentBribe: return Worded("PersuadeAgentText", {StoreManager::GetAgentBribeCost(e.agent)});
    case K::ManagerRequestsLuxuryStay:
        return Worded("ManagerRequestsLuxuryStay", {StoreManager::GetBasePrice(StoreManager::PurchaseID::LuxuryStay)});
    case K::SportsScientistPlayerFitnessboostrequest:
        if (!c.player1) return std::nullopt;
        return Worded("SportsScientistPlayerFitnessboostrequest",
                      {c.player1->_playerName, StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerFitnessProgram)});
    case K::ScoutPlayer:
        if (!c.player1) return std::nullopt;
        // Three values in the term's order: name, report cost, report duration. The player check
        // above is required because the duration call dereferences the pointer.
        return Worded("ScoutPopUpText", {c.player1->_playerName, TransferMarket::GetScoutReportCost(c.player1),
                                         TransferMarket::GetScoutReportDuration(*c.player1)});
    case K::FriendlyGameSelect: return Worded("FriendlyGameSelect", {FriendlyDate()});
    case K::ContractOfferWithAgent:
    case K::ContractOfferWithoutAgent:
    case K::ChooseAnyClubSalary:
    case K::ContractOfferAgentImprove:
        if (!c.myClub) return std::nullopt;
        // The four kinds share their four values and differ in the key, which is the kind's name.
        // ContractOfferAgentImprove alone passes true and so gets the amounts of the final offer.
        return Worded(std::string(KindNames::TickerKindName(e.panelType)),
                      ContractTerms(*c.myClub, e, e.panelType == K::ContractOfferAgentImprove));
    case K::PromoteAssistantManagerToManager:
    case K::PromoteAssistantManagerToManagerAllSeason: {
        if (!c.myClub) return std::nullopt;
        const Staff* assistant = c.myClub->GetStaffMember(StaffType::AssistantManager);
        const Staff* manager = c.myClub->GetStaffMember(StaffType::Manager);
        // Needs an assistant to promote and an empty manager's post. As elsewhere, id -1 counts as
        // nobody, on both sides of the test.
        if (!assistant || assistant->_staffID == -1 || (manager && manager->_staffID != -1)) return std::nullopt;
        // The keys are easy to confuse: PromoteAssistantManagerToManager uses
        // "PromoteAssistantInfo", while its AllSeason sibling uses the term called
        // "PromoteAssistantManagerToManager". Deriving the key from the kind's name, as other
        // cases do, would show the wrong text.
        if (e.panelType == K::PromoteAssistantManagerToManager) return Worded("PromoteAssistantInfo", {});
        return Worded("PromoteAssistantManagerToManager", {assistant->_name});
    }
    case K::MakeAssistantManagerPromotionPermenant: {
        // The flag records that an assistant was moved up, and the person is then found in the
        // manager's post. So this case requires a manager, the reverse of the promotion offer
        // above.
        if (!c.myClub || !c.user || !c.user->userMessageData.PromotedAssistantManagerToManager) return std::nullopt;
        const Staff* manager = c.myClub->GetStaffMember(StaffType::Manager);
        if (!manager || manager->_staffID == -1) return std::nullopt;
        return Worded("MakeAssistantManagerPromotionPermenant", {manager->_name});
    }
    case K::ManagerContractExpireWontRenew: {
        const Staff* manager = c.myClub ? c.myClub->GetStaffMember(StaffType::Manager) : nullptr;
        if (!manager || manager->_staffID == -1) return std::nullopt;
        return Worded("ManagerContractExpireWontRenew", {manager->_name});
    }
    case K::EndSeasonReviewCupWin1: {
        // -1 is the parameter's default and means that no cup was given, so there is nothing to
        // name.
        if (!c.myClub || e.param1 == -1) return std::nullopt;
        static const std::array<const char*, 3> continental = {"UEFA_1", "UEFA_2", "COPA_1"};
        // param1 holds two numberings. 0 to 2 index the continental list, so 1 gives "UEFA_2";
        // higher values are cups of the club's country, shifted by 2, so 3 asks GetCupID for 1.
        // Adding a continental entry would move the bound and clash with the values already used
        // for national cups.
        const std::string id = e.param1 >= 0 && e.param1 < 3 ? std::string(continental[static_cast<size_t>(e.param1)])
                                                             : CompetitionManager::GetCupID(c.myClub->GetCountry(), e.param1 - 2);
        return Worded("EndSeasonReviewCupWin1", {CompetitionManager::GetCompetitionName(id)});
    }
    case K::CampaignConf: {
        if (!c.myClub) return std::nullopt;
        // The order has to match FanbaseCampaignController::CampaignType, as the same param1 picks
        // the name here and the cost in CampaignCost. With -1 the name is empty and the cost 0,
        // but the message is still shown.
        static const std::array<const char*, 3> names = {"SocialMediaCampaign", "CommunityCampaign", "EmergingMarketsCampaign"};
        const std::string name =
            e.param1 >= 0 && e.param1 < 3 ? MessageTexts::Term(names[static_cast<size_t>(e.param1)]) : std::string();
        return Worded("CampaignConf", {name, Utils::GetFormattedCurrency(CampaignCost(*c.myClub, e.param1))});
    }
    case K::EMCampaignConf:
        if (!c.myClub) return std::nullopt;
        // The campaign is fixed, so param1 is not read: 2 is the position of
        // "EmergingMarketsCampaign" in the list above. The cost goes in as a plain number, where
        // CampaignConf passes formatted currency.
        return Worded("EMCampaignConf", {MessageTexts::Term("EmergingMarketsCampaign"), CampaignCost(*c.myClub, 2)});
    case K::EndOfSeasonBoardBenefit1YearDeal: {
        if (!c.myClub || !c.user) return std::nullopt;
        // Despite its name this takes three quarters of the amount, and the cast drops the
        // fraction: 1001 becomes 750.75 and then 750. Each of the four amounts is cut separately,
        // in the order wage, win, draw, target.
        auto quarter = [](int32_t amount) { return static_cast<int32_t>(amount * 0.75); };
        return Worded("EndOfSeasonBoardBenefit1YearDeal",
                      {quarter(c.user->GetMonthlyWage()), quarter(c.user->GetWinBonus()),
                       quarter(c.user->GetDrawBonus()), quarter(c.user->GetHitTargetBonus())});
    }
    // The one path that clears the flag and sends GetMessage on to the table.
    default: handled = false; return std::nullopt;
    }
}

} // namespace

// Words the entry from the present state of the game, so the same entry can give another text, or
// none, on a later call. It tries Special first, then the table, then the kind's own name. An
// empty optional means there is nothing to say, which is different from an empty string.
std::optional<std::string> TickerTapeEntry::GetMessage() const
{
    const auto n = static_cast<int32_t>(panelType);
    // Rejects numbers that are no kind before they are used for a name lookup below.
    if (n < 0 || n > kLastKind) return std::nullopt;
    Club* myClub = World::MyClub();
    // The values are matched to Context's members by position. staff1 and staff2, and likewise the
    // clubs, have the same type, so a swap would compile and merely name the wrong person or club.
    const Context c{*this,        GetPlayer(param1), GetStaff(param1), GetStaff(param2), GetClub(param1),
                    GetClub(param2), myClub,          World::CurrentUser()};
    bool handled = false;
    // The condition tests handled and not the optional, so a special case that declines to speak
    // ends here. Testing the optional instead would let it fall through and show the bare term of
    // its name.
    if (std::optional<std::string> special = Special(c, handled); handled) return special;
    const Row* row = RowOf(panelType);
    if (!row) {
        const std::string_view name = KindNames::TickerKindName(panelType);
        // Kinds whose name starts with "Unused" have no wording, so they are stopped before their
        // name is looked up as a term.
        if (name.starts_with("Unused")) return std::nullopt;
        return Worded(std::string(name), {});
    }
    // Has to come before the fills are evaluated, as they would turn missing records into blanks.
    if (!Met(row->needs, c)) return std::nullopt;
    // Chooses between the two keys. In BoardWelcome1 a user in the manager role gets
    // "BoardWelcome1Manager" and others get "BoardWelcome1". For Agent rows, currentAgent == -1
    // stands for no agent and selects the first key.
    const bool first = row->variant == Variant::ManagerRole ? ManagerRole(c.user)
                       : row->variant == Variant::Agent     ? (!c.user || c.user->currentAgent == -1)
                                                            : true;
    // A row without a second key keeps its first one whatever the variant says, so a null pointer
    // is never handed to Worded.
    const char* key = first || !row->otherKey ? row->key : row->otherKey;
    std::vector<FormatArg> values;
    values.reserve(row->fills.size());
    // Keeps the order of the row's list, because the formatter matches values to placeholders by
    // position.
    for (Fill fill : row->fills) values.push_back(Value(fill, c));
    return Worded(key, values, row->asIs);
}
