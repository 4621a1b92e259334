/*
 * Drives the staff card, its renewal, termination, training and purchase pop-ups, the staff screen
 * and the training toggles through a small club world, and checks what they show and store. The
 * shared fixture creates one set of panels per test, registers them with the panel manager and
 * puts a manager, boss, at the user's club; later fixtures build on it. A typical test fills in a
 * staff member, opens the card, calls a handler or presses a button, runs a few frames and then
 * reads parts by name, the warning list or the message queue. Warnings and messages are static
 * lists that outlast a test, so they are emptied around each one. Tests that loop over cases also
 * undo what the previous case left, because the world is built once per test and not per case.
 */
#include "ui/club/ClubScreensWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "messages/TickerTapeList.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingFocus.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "screens/career/MyStaffDataCard.h"
#include "ui/club/AcademyManager_Panel.h"
#include "screens/career/StaffDataCard.h"
#include "screens/career/InjuredPlayerBtn.h"
#include "screens/career/ProspectListEntry.h"
#include "screens/career/StaffDataCardInjuredPlayers.h"
#include "screens/career/StaffDataCardTrainingFocus.h"
#include "screens/career/StaffDataCardTrainingIntensity.h"
#include "screens/career/StaffTrainingPopUp.h"
#include "screens/career/Staff_Panel.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "screens/services/PurchasePopup.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "services/StoreManager.h"
#include "simulation/SquadController.h"
#include "simulation/YouthManager.h"
#include "ui/framework/WarningPopUpList.h"

#include <string>

namespace {

using Panel = TickerTapeEntry::TickerTapePanelType;

// Gives the text of a named part. A missing object, or one without a Text, yields a marker such as
// "<no Card Age>" instead of an empty string, so a part that is absent cannot pass for a part that
// is blank.
std::string TextOf(const char* part)
{
    host::GameObject* object = host::GameObject::Find(part);
    const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
    return text ? text->text() : "<no " + std::string(part) + ">";
}

// True when the part exists and is active along with its parents. A part that does not exist
// counts as not shown, so a false result alone does not prove that the name is right.
bool Shown(const char* part)
{
    host::GameObject* object = host::GameObject::Find(part);
    return object && object->activeInHierarchy();
}

// Counts the queued messages of one kind, leaving other kinds out, so a test can ask for exactly
// one even when the same action queues several messages.
int Queued(Panel kind)
{
    int count = 0;
    for (const auto& entry : TickerTapeList::Messages()) count += entry->panelType == kind ? 1 : 0;
    return count;
}

} // namespace

// The card of the user's own staff over a league of three on 3 October 2020.
class StaffCardsTest : public ClubScreensWorld {
protected:
    // The base set-up must come first because the club, the screens root and the panel manager
    // used below belong to it. The boss is added before the panels are created.
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        WarningPopUpList::HardReset();
        TickerTapeList::ClearAllMessages();
        boss = &Member(*mine, StaffType::Manager, 60, "Ian Marsh");
        card = MyStaffDataCard::Create(screens->gameObject(), true);
        renew = StaffRenewContractPopUp::Create(screens->gameObject(), true);
        terminate = StaffTerminateContractPopUp::Create(screens->gameObject(), true);
        training = StaffTrainingPopUp::Create(screens->gameObject(), true);
        offer = PurchasePopup::Create(screens->gameObject(), true);
        screen = Staff_Panel::Create(screens->gameObject(), true);
        // The casts give the list one element type, since the six pointers are of different
        // classes. Each panel gets a group of its own, named after its game object, so that no two
        // of them share a group.
        for (BasePanel* popUp : {static_cast<BasePanel*>(screen), static_cast<BasePanel*>(card), static_cast<BasePanel*>(renew),
                                 static_cast<BasePanel*>(terminate), static_cast<BasePanel*>(training), static_cast<BasePanel*>(offer)}) {
            PanelGroup group;
            group.m_groupID = popUp->gameObject()->name();
            group.m_panels = {popUp};
            manager->m_panelGroups.push_back(group);
        }
        // One step lets the new panels start before a test touches them.
        host::App::Step();
    }

    // The lists are emptied while the world their entries were made from still exists; the base
    // tear-down comes last.
    void TearDown() override
    {
        WarningPopUpList::HardReset();
        TickerTapeList::ClearAllMessages();
        ClubScreensWorld::TearDown();
    }

    // Adds a staff member with fixed details that the tests count on: born on 1 January 1980, so
    // 40 on 3 October 2020, morale 80, wage 2000 and a contract from 1 July 2019 to 30 June 2022.
    // The result is a reference to the live record, so a test can change a field afterwards and
    // see whether the card notices.
    Staff& Member(Club& club, StaffType role, int rating, const std::string& name)
    {
        Staff& staff = AddStaff(club, role, rating);
        staff._name = name;
        staff._dateOfBirth = "1/1/1980";
        staff._morale = 80;
        staff._nationality = "England";
        staff.SetClub(&club);
        staff._wage(2000);
        staff.SetContract(host::Date(2019, 7, 1), host::Date(2022, 6, 30));
        return staff;
    }

    // Sets the holder before the card comes in, then runs two frames so that the panel is up when
    // the test reads it. It can be called again on an open card to refill it.
    void Open(Staff* staff)
    {
        card->SetStaff(staff);
        card->BringIn();
        host::App::RunFrames(2);
    }

    // A summary card on its own, as a scene places one for a club and a role.
    StaffDataCard* LooseCard(int32_t clubID, StaffType role)
    {
        // The layout is static, so it is made on the first call and reused by later ones; the
        // objects built from it are new each time.
        static const ui::ScreenLayout layout = [] {
            ui::ScreenLayout made;
            made.name = "Loose Staff Card";
            made.root = StaffDataCard::CardPart({0.1f, 0.1f}, {0.9f, 0.9f});
            return made;
        }();
        const ui::BuiltLayout built = ui::LayoutBuilder::Build(layout, screens->gameObject(), true);
        // The root is switched off while the component is added and its club, role and pop-ups are
        // filled in. Switching it on last means that whatever runs on activation finds a complete
        // card.
        built.root()->SetActive(false);
        auto* summary = built.root()->AddComponent<StaffDataCard>();
        summary->_clubID = clubID;
        summary->_staffType = role;
        summary->Attach(built);
        summary->renewContractPopUp = renew;
        summary->terminateContractPopUp = terminate;
        summary->trainingPopUp = training;
        built.root()->SetActive(true);
        return summary;
    }

    // Gives the text of the newest warning, or an empty string when there is none, so comparing
    // with "" checks that nobody was warned.
    std::string LastWarning() const
    {
        return WarningPopUpList::Warnings().empty() ? "" : WarningPopUpList::Warnings().back().messageText;
    }

    // Manager of the user's club, put in place by SetUp. This and the panel pointers below are set
    // anew for every test.
    Staff* boss = nullptr;
    MyStaffDataCard* card = nullptr;
    StaffRenewContractPopUp* renew = nullptr;
    StaffTerminateContractPopUp* terminate = nullptr;
    StaffTrainingPopUp* training = nullptr;
    PurchasePopup* offer = nullptr;
    Staff_Panel* screen = nullptr;
};

TEST_F(StaffCardsTest, TheSummaryShowsTheHolderAndHisQualification)
{
    // The physiotherapist is added before the card opens so that the same open card can be
    // switched to him later.
    Staff& physio = Member(*mine, StaffType::Physiotherapist, 70, "Dan Cole");
    Open(boss);
    EXPECT_EQ(TextOf("Card Name"), "Ian Marsh");
    EXPECT_EQ(TextOf("Card Rating"), "60");
    // Born on 1 January 1980 and seen on 3 October 2020, he has had his birthday this year: 2020 -
    // 1980 = 40.
    EXPECT_EQ(TextOf("Card Age"), host::Localisation::Get("Aged") + " 40");
    EXPECT_EQ(TextOf("Card Expiry"), "2022");
    EXPECT_TRUE(Shown("Card UEFA Badge"));
    EXPECT_FALSE(Shown("Card Other Badge"));
    EXPECT_FALSE(Shown("Card Silhouette"));
    // SetStaff alone has to refill a card that is already up, and the badge has to change over as
    // well as the text.
    card->SetStaff(&physio);
    EXPECT_EQ(TextOf("Card Name"), "Dan Cole");
    EXPECT_EQ(TextOf("Card Level"), host::Localisation::Get(Staff::GetPhysioQualification(70)));
    EXPECT_FALSE(Shown("Card UEFA Badge"));
    EXPECT_TRUE(Shown("Card Other Badge"));
}

TEST_F(StaffCardsTest, ACaretakerShowsTheSilhouetteAndAVacantRoleTheBlankCard)
{
    // A staff ID of -1 marks a caretaker. The role is still held, so the card names it, but shows
    // the silhouette and no training button.
    boss->_staffID = -1;
    Open(boss);
    EXPECT_TRUE(Shown("Card Silhouette"));
    EXPECT_EQ(TextOf("Card Role"), Utils::GetRoleString(StaffType::Manager));
    EXPECT_FALSE(Shown("Card Train")) << "no course nor contract for a stand-in";

    // Both cards have parts with the same names, so the first is switched off before the loose one
    // is read by name.
    card->gameObject()->SetActive(false);
    // With the role emptied the loose card has nobody to show. It falls back to the
    // "NotApplicable" name, dashes for rating and wage, and a blank age.
    mine->_staffController->SetStaffMember(StaffType::Scout, nullptr);
    LooseCard(0, StaffType::Scout);
    EXPECT_EQ(TextOf("Card Name"), host::Localisation::Get("NotApplicable"));
    EXPECT_EQ(TextOf("Card Rating"), "-");
    EXPECT_EQ(TextOf("Card Wage"), "-");
    EXPECT_EQ(TextOf("Card Age"), "");
    EXPECT_TRUE(Shown("Card Silhouette"));
    // A vacant role has no morale, so even the lowest band must stay dark.
    for (int band = 0; band < StaffDataCard::MoraleBands; ++band)
        EXPECT_FALSE(Shown(("Card Morale Band " + std::to_string(band)).c_str())) << band;
    EXPECT_FALSE(Shown("Card Renew"));
}

TEST_F(StaffCardsTest, TheCardFollowsARenameOnlyWhileItShows)
{
    Open(boss);
    boss->_name = "Ian Marshall";
    // The name is changed directly on the record, so the card can only learn of it through this
    // event; SetStaff is not called again.
    TextEntryPopUp::OnStaffNameChanged.Invoke();
    EXPECT_EQ(TextOf("Card Name"), "Ian Marshall");
    // Disabling the component leaves its objects in place with their last text. A card that still
    // listened would now turn to "Ian Moss".
    card->dataCard->SetEnabled(false);
    boss->_name = "Ian Moss";
    CreateAvatar_Panel::OnStaffAvatarChanged.Invoke();
    // Reads the text through the card's own field. The old "Ian Marshall" shows that the event did
    // not refill the disabled card.
    EXPECT_EQ(card->dataCard->_nameText->text(), "Ian Marshall");
}

TEST_F(StaffCardsTest, ThePromotedAssistantReadsAsInterimManager)
{
    // The title follows this flag in the user's data: boss holds the plain Manager role, yet the
    // card calls him interim and offers the demotion.
    user().userMessageData.PromotedAssistantManagerToManager = true;
    Open(boss);
    EXPECT_EQ(TextOf("Card Role"), host::Localisation::Get("InterimManager"));
    EXPECT_TRUE(Shown("Staff Demote"));
}

TEST_F(StaffCardsTest, TheCourseIsOpenUpToRatingNinetyAndWhileNoneRuns)
{
    // Covers both sides of the limit, with 90 still allowed and 91 not, and then a rating of 60
    // that is blocked by a running course alone.
    struct Case {
        int rating;
        bool courseRunning;
        bool trainable;
    } cases[] = {{90, false, true}, {91, false, false}, {60, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        // Removes the course message of an earlier case, which would otherwise still block the
        // button.
        TickerTapeList::ClearAllMessages();
        boss->_rating = static_cast<int8_t>(c.rating);
        // A course counts as running while its completion message for that staff member is queued;
        // there is no separate flag to set here.
        if (c.courseRunning) TickerTapeList::NewMessage(boss, Panel::StaffTrainingComplete, std::nullopt, "ButtonOkay", 60);
        Open(boss);
        EXPECT_EQ(host::GameObject::Find("Card Train")->GetComponent<host::Button>()->interactable(), c.trainable);
        EXPECT_EQ(TextOf("Card Train Label"), host::Localisation::Get(c.trainable ? "Train Staff" : "Training_NA"));
    }
}

TEST_F(StaffCardsTest, TooOldOrRetiringStaffAreRefusedTheCourse)
{
    // On 3 October 2020 a birth on 1 January 1959 gives 61, which is refused, and one on 1 January
    // 1960 gives 60, which is allowed. The third is only 40 but retiring, and gets the same
    // refusal.
    struct Case {
        const char* birth;
        bool retiring;
        bool refused;
    } cases[] = {{"1/1/1959", false, true}, {"1/1/1960", false, false}, {"1/1/1980", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        WarningPopUpList::HardReset();
        boss->_dateOfBirth = c.birth;
        boss->SetRetiring(c.retiring);
        Open(boss);
        // Calls the handler directly, so the refusal is tested in the handler itself and does not
        // rest on the state of the button.
        card->dataCard->OnClickTraining();
        host::App::RunFrames(2);
        EXPECT_EQ(LastWarning(), c.refused ? "StaffToOld" : "");
        EXPECT_EQ(training->IsActive(), !c.refused);
        if (!c.refused) {
            EXPECT_EQ(training->_staffMember, boss);
        }
        // Closes the pop-up if the case opened it, so that the next case's IsActive check starts
        // from a closed one.
        training->Dismiss();
        host::App::RunFrames(2);
    }
}

TEST_F(StaffCardsTest, RenewalFollowsTheSeasonTheBudgetsAndTheMonthsLeft)
{
    Staff& scout = Member(*mine, StaffType::OverseasScout, 10, "Ron Pike");
    // Each refusal is isolated from the others. Counted from 3 October 2020, 28 March 2022 is 541
    // days off, just over 18 months of 30 days, and may be renewed; 1 May 2022 is 575 days off,
    // over 19, and is too early. With 17 days left the answer is that he will leave. The other two
    // cases keep the renewable end date and change just the day or the budget.
    struct Case {
        const char* name;
        host::Date today;
        host::Date contractEnd;
        bool overBudget;
        const char* warning;
        bool popUp;
    } cases[] = {
        {"eighteen months", {2020, 10, 3}, {2022, 3, 28}, false, "", true},
        {"nineteen months", {2020, 10, 3}, {2022, 5, 1}, false, "ThankYouClientNotInterestedYearsLeft", false},
        {"out of season", {2021, 6, 5}, {2022, 3, 28}, false, "NoTransactions", false},
        {"over budget", {2020, 10, 3}, {2022, 3, 28}, true, "BoardBlocksOffers", false},
        {"too late", {2020, 10, 3}, {2020, 10, 20}, false, "ThankYouClientNotInterestedWillLeave", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarningPopUpList::HardReset();
        // The game date is moved before the card opens, since both the season and the months left
        // are judged from it. The cases move it forward and back again.
        DateManager::SetDate(c.today);
        scout.SetContract(host::Date(2019, 7, 1), c.contractEnd);
        // Written in every case, so the overspending of one does not carry over to the next.
        user().userMessageData.DaysOverBudget = c.overBudget ? 3 : 0;
        Open(&scout);
        card->dataCard->OnClickRenewContract();
        host::App::RunFrames(2);
        // An empty expected warning goes with the pop-up opening; in the refused cases a warning
        // appears and the pop-up stays shut.
        EXPECT_EQ(LastWarning(), c.warning);
        EXPECT_EQ(renew->IsActive(), c.popUp);
        if (renew->IsActive()) renew->Dismiss();
        host::App::RunFrames(2);
    }
}

TEST_F(StaffCardsTest, AnotherClubsCardNeverActsOnTheUsersOwnStaff)
{
    // The rival needs a real manager, so that the card has someone to show and the hidden buttons
    // are due to the club and not to a vacancy.
    Member(*rivalA, StaffType::Manager, 70, "Len Hart");
    card->gameObject()->SetActive(false);
    StaffDataCard* other = LooseCard(rivalA->_clubID, StaffType::Manager);
    EXPECT_EQ(TextOf("Card Name"), "Len Hart");
    EXPECT_FALSE(Shown("Card Renew"));
    EXPECT_FALSE(Shown("Card Terminate"));
    EXPECT_FALSE(Shown("Card Train"));
    // Hiding the buttons is not enough: the handlers are called directly and must refuse by
    // themselves. Acting on the role alone would reach the user's own manager.
    other->OnClickRenewContract();
    other->OnClickTerminateContract();
    other->OnClickTraining();
    host::App::RunFrames(2);
    EXPECT_FALSE(renew->IsActive());
    EXPECT_FALSE(terminate->IsActive());
    EXPECT_FALSE(training->IsActive());
    EXPECT_EQ(mine->_allStaff[0], boss) << "the user's manager stays";
}

TEST_F(StaffCardsTest, AHolderWhoLeftBeforeThePressRefillsTheCardAndNothingElse)
{
    Open(boss);
    // Empties the role behind the back of the open card, which still shows boss. The handler has
    // to look at the present holder before it opens the pop-up.
    mine->_staffController->SetStaffMember(StaffType::Manager, nullptr);
    card->dataCard->OnClickTerminateContract();
    host::App::RunFrames(2);
    EXPECT_FALSE(terminate->IsActive());
    // Finding the role vacant, the press refills the card as a blank one.
    EXPECT_EQ(TextOf("Card Name"), host::Localisation::Get("NotApplicable"));
}

TEST_F(StaffCardsTest, ThePlayStyleAnswerDependsOnStyleAndPersonality)
{
    Staff& coach = Member(*mine, StaffType::Coach, 60, "Len Hart");
    // The user prefers style 2. A coach with style 2 already agrees; with style 1 the personality
    // decides, 5 refusing and 1 adopting.
    struct Case {
        int style;
        int personality;
        Panel answer;
    } cases[] = {{2, 1, Panel::CoachAgreesWithPlaystyle}, {1, 5, Panel::CoachWontAdoptPlaystyle}, {1, 1, Panel::CoachAdoptPlaystyle}};
    user().PreferredPlaystyle = 2;
    Open(&coach);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TickerTapeList::ClearAllMessages();
        // The coach is changed after the card has opened and is not set again, so the answer must
        // come from his present values.
        coach._preferredPlaystyle(static_cast<int8_t>(c.style));
        coach._personality = static_cast<int8_t>(c.personality);
        card->dataCard->OnSetPlayingStyle();
        // Exactly one message is required before the first is read; the assertion also stops the
        // test from indexing an empty list.
        ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
        EXPECT_EQ(TickerTapeList::Messages()[0]->panelType, c.answer);
    }
}

TEST_F(StaffCardsTest, TheManagerIsMetOnceWhileTheTalkIsQueued)
{
    Open(boss);
    card->dataCard->OnMeetManager();
    // The second press finds the first talk still queued and must not add another.
    card->dataCard->OnMeetManager();
    EXPECT_EQ(Queued(Panel::TalkToManagerIntro), 1);
}

TEST_F(StaffCardsTest, EachRoleShowsItsBoxesAndButtons)
{
    // Lists the parts that must show for a role. Parts from the full list below that are missing
    // here must be hidden, so a new box or button needs an entry in both places.
    struct Case {
        StaffType role;
        std::vector<const char*> shown;
    } cases[] = {
        {StaffType::Manager, {"Staff Tactical Box", "Staff Record Box", "Staff Extra Info Box", "Staff Meet Manager"}},
        {StaffType::AssistantManager, {"Staff Tactical Box", "Staff Extra Info Box", "Staff Coach Assistant Box", "Staff Boost Morale"}},
        {StaffType::Coach,
         {"Staff Tactical Box", "Staff Extra Info Box", "Staff Coach Assistant Box", "Staff Training Schedule", "Staff Playing Style"}},
        {StaffType::Physiotherapist, {"Staff Injuries Box"}},
        {StaffType::AcademyManager, {"Staff Tactical Box", "Staff Youth Box"}},
        {StaffType::Scout, {"Staff Scout Box", "Staff Scouted Box", "Staff Shortlist"}},
        {StaffType::CommercialManager, {"Staff Commercial Box", "Staff Finances"}},
        {StaffType::SportsScientist, {"Staff Scientist Box", "Staff Boost Fitness"}},
        {StaffType::OverseasScout, {"Staff Scout Box", "Staff Scouted Box", "Staff Shortlist"}},
        {StaffType::U23Manager, {"Staff Tactical Box", "Staff U23 Box"}},
    };
    // Holds every part named in the cases plus four that no case lists: promote, demote, rehab and
    // the training box. Those four must stay hidden for all ten roles under these conditions, with
    // a real manager in office and the schedule not pressed.
    const std::vector<const char*> all = {
        "Staff Tactical Box", "Staff Record Box", "Staff Extra Info Box", "Staff Coach Assistant Box", "Staff Injuries Box",
        "Staff Youth Box", "Staff Scout Box", "Staff Scouted Box", "Staff Commercial Box", "Staff Scientist Box",
        "Staff Meet Manager", "Staff Boost Morale", "Staff Training Schedule", "Staff Playing Style", "Staff Shortlist",
        "Staff Finances", "Staff Boost Fitness", "Staff U23 Box", "Staff Promote", "Staff Demote", "Staff Rehab",
        "Staff Training Box"};
    card->BringIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // The manager's case reuses boss, as the role is already filled; the others get a new
        // holder.
        Staff* staff = c.role == StaffType::Manager ? boss : &Member(*mine, c.role, 50, "Holder");
        card->SetStaff(staff);
        for (const char* part : all) {
            // The string_view makes the search compare characters; comparing two const char
            // pointers would compare addresses.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), std::string_view(part)) != c.shown.end();
            EXPECT_EQ(Shown(part), expected) << part;
        }
    }
}

// The academy manager's card lists the scholars in its own box.
TEST_F(StaffCardsTest, TheAcademyManagersCardShowsTheScholars)
{
    // The scholars are a static array that outlasts the test. It is cleared first so that exactly
    // two rows are expected, and again at the end so that no pointer to this world's players
    // remains.
    YouthManager::secondYearScholars.fill(nullptr);
    YouthManager::secondYearScholars[0] = &AddPlayer(mine);
    YouthManager::secondYearScholars[1] = &AddPlayer(mine);
    Open(&Member(*mine, StaffType::AcademyManager, 50, "Holder"));
    ASSERT_NE(card->academyPanel, nullptr);
    // Two scholars give two rows, so the empty places of the array must not make rows. The
    // assertion also keeps the loop below from passing on an empty list.
    ASSERT_EQ(card->academyPanel->rows.size(), 2u);
    for (const ProspectListEntry* row : card->academyPanel->rows) {
        EXPECT_TRUE(row->gameObject()->activeInHierarchy()) << "drawn on the card";
        // Climbs from the row through its parents until it meets the box; running out of parents
        // leaves null, which means that the row hangs somewhere else.
        const host::GameObject* above = row->gameObject();
        while (above && above->name() != "Staff Youth Box") above = above->parent();
        EXPECT_NE(above, nullptr) << "inside the youth players' box";
    }
    YouthManager::secondYearScholars.fill(nullptr);
}

// The camps open their coin offers.
TEST_F(StaffCardsTest, TheRoleButtonsOpenTheirCoinOffers)
{
    using ID = StoreManager::PurchaseID;
    struct Case {
        StaffType role;
        const char* button;
        ID purchase;
    };
    // Takes the two camps in turn, each on the card of the role that offers it.
    for (const Case c : {Case{StaffType::AssistantManager, "Staff Boost Morale", ID::MoraleCamp},
                         Case{StaffType::SportsScientist, "Staff Boost Fitness", ID::FitnessCamp}}) {
        SCOPED_TRACE(c.button);
        Open(&Member(*mine, c.role, 50, "Holder"));
        host::GameObject* button = host::GameObject::Find(c.button);
        // Asserted because the following lines use the pointer; a missing button ends the test
        // here instead of crashing it.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetComponent<host::Button>(), nullptr);
        // Goes through the button's own click event, so the link from button to offer is tested as
        // well as the offer.
        button->GetComponent<host::Button>()->onClick.Invoke();
        host::App::RunFrames(2);
        EXPECT_TRUE(offer->IsActive());
        EXPECT_EQ(offer->TextOf("_nameText"), StoreManager::GetPurchaseData(c.purchase)._name);
        offer->Dismiss();
        // Lets the offer close fully before the next case opens the same pop-up.
        host::App::RunFrames(30);
    }
}

// The coach's schedule shows the squad's training in place of his tactics and back again; the
// toggles show the stored choices and store the user's.
TEST_F(StaffCardsTest, TheCoachsScheduleShowsTheTrainingInPlaceOfHisTactics)
{
    // The choices are stored before the card opens, so the toggles have something definite to
    // show.
    user().TrainingFocus = StaffDataCardTrainingFocus::Attacking;
    user().trainingIntensity = StaffDataCardTrainingIntensity::Relaxed;
    Open(&Member(*mine, StaffType::Coach, 50, "Holder"));
    // Looks the button up afresh on each call. The same button both opens and closes the schedule,
    // so the number of presses so far matters to the checks below.
    auto press = [] { host::GameObject::Find("Staff Training Schedule")->GetComponent<host::Button>()->onClick.Invoke(); };
    auto toggle = [](const std::string& name) { return host::GameObject::Find(name)->GetComponent<host::Toggle>(); };
    const std::vector<const char*> tactics = {"Staff Tactical Box", "Staff Extra Info Box", "Staff Coach Assistant Box"};
    EXPECT_FALSE(Shown("Staff Training Box"));

    press();
    EXPECT_TRUE(Shown("Staff Training Box"));
    for (const char* box : tactics) EXPECT_FALSE(Shown(box)) << box;
    // Exactly one toggle may be on, the one whose index equals the stored focus; the intensities
    // are checked in the same way.
    for (int i = 0; i < StaffDataCardTrainingFocus::Max; ++i)
        EXPECT_EQ(toggle("Staff Focus " + std::to_string(i))->isOn(), i == StaffDataCardTrainingFocus::Attacking) << i;
    for (int i = 0; i < StaffDataCardTrainingIntensity::Max; ++i)
        EXPECT_EQ(toggle("Staff Intensity " + std::to_string(i))->isOn(), i == StaffDataCardTrainingIntensity::Relaxed) << i;
    EXPECT_EQ(host::GameObject::Find("Staff Training Injured")->GetComponent<host::Text>()->text(),
              std::to_string(mine->_squadController->GetNumInjuredPlayers()));

    // The toggle's index is the stored value: focus 0 is Defending, and intensity 1 further down
    // is Balanced. Turning one on must write to the user's data at once.
    toggle("Staff Focus 0")->SetIsOn(true);
    EXPECT_EQ(user().TrainingFocus, StaffDataCardTrainingFocus::Defending);
    EXPECT_FALSE(toggle("Staff Focus 2")->isOn()) << "one focus at a time";
    toggle("Staff Intensity 1")->SetIsOn(true);
    EXPECT_EQ(user().trainingIntensity, StaffDataCardTrainingIntensity::Balanced);

    press();
    EXPECT_FALSE(Shown("Staff Training Box"));
    for (const char* box : tactics) EXPECT_TRUE(Shown(box)) << box;
    // Opens the schedule a third time so that the change of staff happens while it is showing;
    // otherwise the last check would prove nothing.
    press();
    card->SetStaff(boss);
    EXPECT_FALSE(Shown("Staff Training Box")) << "another card opens on its own sections";
}

TEST_F(StaffCardsTest, PromotionIsOfferedOnlyUnderACaretakerAndDemotionRestoresTheManager)
{
    Staff& assistant = Member(*mine, StaffType::AssistantManager, 55, "Al Boyd");
    // With a real manager in office the assistant's card does not offer promotion.
    Open(&assistant);
    EXPECT_FALSE(Shown("Staff Promote"));
    boss->_staffID = -1;
    // The manager became a caretaker after the card was filled, so the card is set again to take
    // that into account.
    card->SetStaff(&assistant);
    EXPECT_TRUE(Shown("Staff Promote"));
    // The promotion is put to the user as a message, and exactly one must be queued.
    card->OnPromoteStaffMember();
    EXPECT_EQ(Queued(Panel::PromoteAssistantManagerToManagerAllSeason), 1);
}

TEST_F(StaffCardsTest, TheTacticalNoteComparesStylesWithTheManager)
{
    Staff& coach = Member(*mine, StaffType::Coach, 60, "Len Hart");
    // The manager's style is fixed at 1, so the two cases compare an equal style (1 with 1) and a
    // different one (3 with 1). The staff member's style is the first argument of the note.
    boss->_preferredPlaystyle(1);
    struct Case {
        int style;
        std::string note;
    } cases[] = {{1, Utils::GetTacticalInfoString(1, 1)}, {3, Utils::GetTacticalInfoString(3, 1)}};
    for (const Case& c : cases) {
        coach._preferredPlaystyle(static_cast<int8_t>(c.style));
        Open(&coach);
        EXPECT_EQ(TextOf("Staff Extra Info"), c.note);
    }
    // With this setting at 0 the manager's card states his own style instead of comparing it with
    // anyone's.
    user().ForceManagerToMatchYourPlayStyle = 0;
    Open(boss);
    EXPECT_EQ(TextOf("Staff Extra Info"),
              Utils::StringFormat(host::Localisation::Get("ManagerOwnStyle"), Utils::GetPlayingStyleString(1)));
}

TEST_F(StaffCardsTest, TheCoachNamesTheWorstBehavedPlayer)
{
    Staff& coach = Member(*mine, StaffType::Coach, 60, "Len Hart");
    for (const char* name : {"Amos", "Brent", "Cole"}) {
        Player& player = AddPlayer(mine);
        player._playerName = name;
        // Amos behaves best with 50, while Brent and Cole tie at 20. Brent was added first, so the
        // tie must go to him.
        player._behaviour = std::string(name) == "Amos" ? 50.0f : 20.0f;
    }
    Open(&coach);
    // The wording depends on the dressing room rating, split at 50. The test reads the actual
    // rating, so it holds whichever side these three players give.
    const char* term = mine->_squadController->GetDressingRoomRating() >= 50 ? "CoachInfoDressingRoomHigh" : "CoachInfoDressingRoomLow";
    EXPECT_EQ(TextOf("Staff Info"), Utils::StringFormat(host::Localisation::Get(term), "Brent")) << "the first of equals";
}

// The course pop-up bought for a staff member of the user's club.
class StaffTrainingTest : public StaffCardsTest {};

TEST_F(StaffTrainingTest, ThePopUpNamesTheCourseOfTheRole)
{
    // The sports scientist has no title or badge of his own and shares the coaching ones.
    struct Case {
        StaffType role;
        const char* title;
        const char* badge;
    } cases[] = {{StaffType::Coach, "INCREASE COACHING LEVEL", "Training Coaching Badge"},
                 {StaffType::Physiotherapist, "INCREASE_PHYSIO_LEVEL", "Training Physio Badge"},
                 {StaffType::CommercialManager, "INCREASE_COMMERCIAL_LEVEL", "Training Commercial Badge"},
                 {StaffType::SportsScientist, "INCREASE COACHING LEVEL", "Training Coaching Badge"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Staff& staff = Member(*mine, c.role, 50, "Trainee");
        // The trainee is set before the pop-up comes in, and again for each case, since one pop-up
        // serves all roles.
        training->SetStaffType(&staff, nullptr);
        training->BringIn();
        host::App::RunFrames(2);
        EXPECT_EQ(TextOf("Training Title"), host::Localisation::Get(c.title));
        EXPECT_EQ(TextOf("Training Course"), host::Localisation::Get(Staff::GetNextQualification(staff)));
        // The cost is compared with the store's price for this very staff member, so no price is
        // fixed in the test.
        EXPECT_EQ(TextOf("Training Cost"), std::to_string(StoreManager::GetStaffTrainingPrice(&staff)));
        for (const char* badge : {"Training Coaching Badge", "Training Physio Badge", "Training Commercial Badge"})
            EXPECT_EQ(Shown(badge), std::string(badge) == c.badge) << badge;
        training->Dismiss();
        host::App::RunFrames(2);
    }
}

TEST_F(StaffTrainingTest, APaidCourseLiftsMoraleAndQueuesItsEndSixtyDaysOn)
{
    boss->_morale = 90;
    // Five coins more than the price, so exactly 5 must remain and a second charge would show.
    user()._coins = StoreManager::GetStaffTrainingPrice(boss) + 5;
    Open(boss);
    // Opens the pop-up through the card, not directly, because the last check needs the card to
    // refill after the purchase.
    card->dataCard->OnClickTraining();
    host::App::RunFrames(2);
    training->PurchasePressed();
    host::App::RunFrames(2);
    EXPECT_EQ(user()._coins, 5);
    EXPECT_FLOAT_EQ(boss->_morale, 100.0f);
    EXPECT_EQ(Queued(Panel::StaffTrainingConfirm), 1);
    // Asserted, since the loop below would check nothing if the message were missing.
    ASSERT_EQ(Queued(Panel::StaffTrainingComplete), 1);
    for (const auto& entry : TickerTapeList::Messages())
        if (entry->panelType == Panel::StaffTrainingComplete) {
            // The course ends when this message falls due, 60 days on. Until then its presence in
            // the queue also keeps the card from offering another course, which the last check
            // sees in the label.
            EXPECT_EQ(entry->delay, 60);
        }
    EXPECT_FALSE(training->IsActive());
    EXPECT_EQ(TextOf("Card Train Label"), host::Localisation::Get("Training_NA")) << "the card refilled";
}

TEST_F(StaffTrainingTest, ShortOfCoinsNothingIsBoughtAndATraineeWhoLeftIsNotTrained)
{
    // Without coins the press queues nothing and closes the pop-up.
    user()._coins = 0;
    training->SetStaffType(boss, nullptr);
    training->BringIn();
    host::App::RunFrames(2);
    training->PurchasePressed();
    host::App::RunFrames(2);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_FALSE(training->IsActive());

    user()._coins = 100000;
    // The trainee changes club while the pop-up still holds him, as SetStaffType is not called
    // again. There are coins enough this time, so only his leaving can stop the purchase.
    boss->SetClub(rivalA);
    training->BringIn();
    host::App::RunFrames(2);
    training->PurchasePressed();
    host::App::RunFrames(2);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_EQ(user()._coins, 100000);
    EXPECT_TRUE(training->IsActive()) << "the pop-up stays open";
}

// The staff screen over the user's club, its card below the manager.
class StaffScreenTest : public StaffCardsTest {
protected:
    void SetUp() override
    {
        StaffCardsTest::SetUp();
        // Starts at 1 to keep the manager, who has role 0, and leaves the other roles vacant, so a
        // test fills just the ones it needs.
        for (int role = 1; role < Staff_Panel::Roles; ++role)
            mine->_staffController->SetStaffMember(static_cast<StaffType>(role), nullptr);
    }

    // Sets the club before the screen comes in. Null stands for the user's own club.
    void OpenScreen(Club* club)
    {
        screen->SetUpForClub(club);
        screen->BringIn();
        host::App::RunFrames(2);
    }
};

TEST_F(StaffScreenTest, ExpiringContractsFillTheRowsInRoleOrder)
{
    // In the first case 11 and 3 months are listed but 12 is not. Role 1 comes before Role 3
    // although its contract ends later, so the order is by role and not by date. The second case
    // has more rows than names, and the spare rows must be blank.
    struct Case {
        const char* name;
        size_t rows;
        std::vector<int> monthsLeft;  // by role from the assistant manager; 0: no holder
        std::vector<std::string> names;
    } cases[] = {
        {"two rows", 2, {11, 12, 3}, {"Role 1", "Role 3"}},
        {"four rows", 4, {0, 0, 5}, {"Role 3", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are resized together so that a name and its date share an index. Places
        // gained by growing hold null, which is why the rows are tested before their text is read.
        screen->expiringContractsStaff.resize(c.rows);
        screen->expiringContractsDates.resize(c.rows);
        // A contract into 2024 keeps the manager out of the list.
        boss->SetContract(host::Date(2019, 7, 1), host::Date(2024, 6, 30));
        for (size_t i = 0; i < c.monthsLeft.size(); ++i) {
            const auto role = static_cast<StaffType>(i + 1);
            // Removes the holder left by the previous case before a zero skips the role.
            mine->_staffController->SetStaffMember(role, nullptr);
            if (c.monthsLeft[i] == 0) continue;
            Staff& staff = Member(*mine, role, 50, "Role " + std::to_string(i + 1));
            // Ten days are added to months of 30 days, so the end date is clear of the month's
            // edge: 11 gives 340 days, 12 gives 370 and 3 gives 100.
            staff.SetContract(host::Date(2019, 7, 1), DateManager::gameDate.AddDays(30 * c.monthsLeft[i] + 10));
        }
        OpenScreen(nullptr);
        for (size_t row = 0; row < c.rows; ++row) {
            const std::string name = row < screen->expiringContractsStaff.size() && screen->expiringContractsStaff[row]
                                         ? screen->expiringContractsStaff[row]->text()
                                         : "";
            EXPECT_EQ(name, c.names[row]) << row;
            const std::string date = screen->expiringContractsDates[row] ? screen->expiringContractsDates[row]->text() : "";
            // A row has a date exactly when it has a name.
            EXPECT_EQ(date.empty(), c.names[row].empty()) << row;
        }
        screen->Dismiss();
        host::App::RunFrames(2);
    }
}

TEST_F(StaffScreenTest, ARoleButtonOpensTheCardOfARealHolderOfTheUsersClubOnly)
{
    Staff& coach = Member(*mine, StaffType::Coach, 60, "Len Hart");
    Staff& caretaker = Member(*mine, StaffType::Scout, 40, "Stand In");
    caretaker._staffID = -1;
    // The rival has a coach too, so the refusal for another club cannot come from an empty role.
    Member(*rivalA, StaffType::Coach, 70, "Rival Coach");
    // The screen opens whichever card it is linked to; here that is the fixture's card.
    screen->myStaffDataCards = card;
    struct Case {
        const char* name;
        Club* club;
        int role;
        Staff* opened;
    } cases[] = {
        {"own coach", mine, 2, &coach}, {"caretaker", mine, 5, nullptr}, {"vacant", mine, 3, nullptr},
        {"outside the roles", mine, 10, nullptr}, {"another club", rivalA, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the holder from the case before, so a null afterwards means that this press
        // opened nothing.
        card->staffMember = nullptr;
        OpenScreen(c.club);
        screen->OnClickStaffMember(c.role);
        host::App::RunFrames(2);
        EXPECT_EQ(card->staffMember, c.opened);
        EXPECT_EQ(card->IsActive(), c.opened != nullptr);
        if (card->IsActive()) card->Dismiss();
        screen->Dismiss();
        host::App::RunFrames(2);
    }
}

TEST_F(StaffScreenTest, TheProfileAndTheMarketShowOnlyForTheUsersClub)
{
    OpenScreen(nullptr);
    // The screen was opened with null and has settled on the user's club.
    EXPECT_EQ(screen->GetSetupForClub(), mine);
    EXPECT_TRUE(Shown("Staff Profile"));
    EXPECT_TRUE(Shown("Staff Search"));
    EXPECT_EQ(TextOf("Staff Title"), mine->_clubName);
    screen->Dismiss();
    host::App::RunFrames(2);
    EXPECT_EQ(screen->GetSetupForClub(), nullptr) << "leaving forgets the club";
    OpenScreen(rivalA);
    EXPECT_FALSE(Shown("Staff Profile"));
    EXPECT_FALSE(Shown("Staff Search"));
    EXPECT_EQ(TextOf("Staff Title"), rivalA->_clubName);
}

TEST_F(StaffCardsTest, ThePhysioListsTheInjuredPlayersAndAnEmptyListHasNoHeight)
{
    Staff& physio = Member(*mine, StaffType::Physiotherapist, 60, "Dan Cole");
    // An injury index of -1 means fit, while 0 is an injury like any other. Of the three players
    // the second and third must be listed, in the order they joined the squad.
    for (int injury : {-1, 2, 0}) {
        Player& player = AddPlayer(mine);
        player._playerName = "Player " + std::to_string(injury);
        player._injuryIndex = static_cast<int8_t>(injury);
    }
    Open(&physio);
    ASSERT_EQ(card->injuries->rows.size(), 2u);
    EXPECT_EQ(card->injuries->rows[0]->injuredPlayer->_playerName, "Player 2");
    EXPECT_EQ(card->injuries->rows[1]->injuredPlayer->_playerName, "Player 0");
    card->SetStaff(boss);
    EXPECT_TRUE(card->injuries->rows.empty()) << "the rows go with the section";

    // The height goes by whole rows of 3 places, each 120 high with 10 between rows. One and three
    // players both fill one row, 120; four need two rows, 2 * 120 + 10 = 250; none gives 0 and not
    // the height of an empty row.
    struct Case {
        int count;
        float height;
    } cases[] = {{0, 0.0f}, {1, 120.0f}, {3, 120.0f}, {4, 250.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(StaffDataCardInjuredPlayers::GridHeight(c.count, 3, 120, 10), c.height) << c.count;
}

// The training toggles of the staff cards over the user's stored choice.
class TrainingTogglesTest : public StaffCardsTest {
protected:
    // Builds one toggle section of the given type with count toggles named "Choice 0" and up. They
    // stand side by side, 0.18 wide at steps of 0.2, so at most five fit into the width.
    template <typename Section>
    Section* Build(int count)
    {
        ui::ScreenLayout layout;
        layout.name = "Training Toggles";
        std::vector<ui::Part> parts;
        for (int i = 0; i < count; ++i)
            parts.push_back(ui::MakePart(ui::PartKind::Toggle, "Choice " + std::to_string(i), ui::Between({0.2f * i, 0}, {0.2f * i + 0.18f, 1})));
        layout.root = ui::MakePart(ui::PartKind::Rect, "Training Toggles", ui::Between({0.1f, 0.1f}, {0.9f, 0.3f})).Children(std::move(parts));
        const ui::BuiltLayout built = ui::LayoutBuilder::Build(layout, screens->gameObject(), true);
        // The section is handed back switched off. The test stores a choice first and then
        // switches it on, and the section reads the choice at that moment.
        built.root()->SetActive(false);
        auto* section = built.root()->AddComponent<Section>();
        std::vector<host::Toggle*> toggles;
        // The toggles are attached in index order, because a toggle's place in the list is the
        // value it stores.
        for (int i = 0; i < count; ++i) toggles.push_back(built.Get<host::Toggle>("Choice " + std::to_string(i)));
        section->Attach(toggles);
        return section;
    }

    // Gives the toggles' states in index order, so that a whole section can be compared in one
    // check.
    static std::vector<bool> States(const ui::UserChoiceToggles& section)
    {
        std::vector<bool> on;
        for (const host::Toggle* toggle : section.toggles) on.push_back(toggle->isOn());
        return on;
    }
};

TEST_F(TrainingTogglesTest, TheStoredChoiceShowsAndOnlyTheUsersNewChoiceIsStored)
{
    // Pairs each section with the address of the user field it writes to, so one loop can test
    // both. The types in the ui namespace are the sections; those of the same name outside it
    // supply the choice values and Max.
    struct Case {
        const char* name;
        ui::UserChoiceToggles* section;
        int32_t* stored;
        int count;
    } cases[] = {
        {"focus", Build<ui::StaffDataCardTrainingFocus>(StaffDataCardTrainingFocus::Max), &user().TrainingFocus,
         StaffDataCardTrainingFocus::Max},
        {"intensity", Build<ui::StaffDataCardTrainingIntensity>(StaffDataCardTrainingIntensity::Max), &user().trainingIntensity,
         StaffDataCardTrainingIntensity::Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.stored = 2;
        // Activation must show the stored choice: toggle 2 on and the rest off.
        c.section->gameObject()->SetActive(true);
        std::vector<bool> expected(static_cast<size_t>(c.count), false);
        expected[2] = true;
        EXPECT_EQ(States(*c.section), expected);
        // Setting the toggles to match the stored value must not count as a choice by the user and
        // write back.
        EXPECT_EQ(*c.stored, 2);

        c.section->toggles[0]->SetIsOn(false);
        EXPECT_EQ(*c.stored, 2) << "a toggle turned off stores nothing";
        c.section->toggles[1]->SetIsOn(true);
        EXPECT_EQ(*c.stored, 1);
        // The count is one past the last index, so this must be ignored and the stored 1 kept.
        c.section->OnToggleChanged(c.count);
        EXPECT_EQ(*c.stored, 1) << "no such toggle";

        *c.stored = 0;
        // The stored value was changed from outside while toggle 1 was on. Switching the section
        // off and on must read it again, and must not store the old toggle's value over it.
        c.section->gameObject()->SetActive(false);
        c.section->gameObject()->SetActive(true);
        EXPECT_TRUE(c.section->toggles[0]->isOn()) << "the section shows the stored choice again";
        EXPECT_FALSE(c.section->toggles[1]->isOn());
        EXPECT_EQ(*c.stored, 0);
    }
}
