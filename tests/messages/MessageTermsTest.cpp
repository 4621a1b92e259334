/*
 * Runs mail types and ticker-tape kinds by number through the wording code, with the localiser
 * left as the base world has it, to find terms without a text and bodies with too few places.
 * Neither test compares wordings. The first reads the count of missing terms at the end, and the
 * second collects the warnings that reach a log observer.
 */
#include "MessagesWorld.h"

#include "host/core/Localisation.h"
#include "messages/MailDecisions.h"

#include <set>

namespace {

class MessageTermsTest : public MessagesWorld {};

// Every header, body and ticker-tape wording that can be shown, in every role the user can be in,
// has an English text.
TEST_F(MessageTermsTest, EveryShownTermHasAnEnglishText)
{
    // A missing text is reported once with its key: the failure names them.
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    Club& club = AddClub();
    World::SetMyClub(&club);
    Player& player = AddPlayer(&club);
    Staff& manager = AddStaff(club, StaffType::Manager);
    Staff& coach = AddStaff(club, StaffType::Coach);
    Staff& assistant = AddStaff(club, StaffType::AssistantManager);
    user().userMessageData.PromotedAssistantManagerToManager = true;
    // The first pass has the user outside the manager role without an agent, the second in the
    // role with agent 1, so both variants of a wording that depends on either are looked up.
    for (int pass = 0; pass < 2; ++pass) {
        user().PlayingInManagerRole = pass == 1;
        user().currentAgent = pass == 1 ? 1 : -1;
        // The upper bound is a plain number here and in the next test; a mail type numbered above
        // it is not covered until both are raised.
        for (int type = 0; type <= 341; ++type) {
            const auto mailType = static_cast<MailType>(type);
            // The results are dropped on purpose: the lookup itself records a missing term.
            Mail::GetBody(mailType);
            Mail(mailType, "x", 7, -2, 0, &player, &coach, &club, 1, std::string("F")).GetHeader();
            // Without the player and the text, types such as PlayerWantsDeal choose another
            // header.
            Mail(mailType, "x", 7, -2, 0, nullptr, &coach, &club, 1).GetHeader();
        }
        for (int kind = 0; kind <= TickerTapeEntry::kLastKind; ++kind) {
            for (Staff* speaker : {&manager, &assistant}) {
                TickerTapeEntry entry;
                entry.panelType = static_cast<TickerTapePanelType>(kind);
                entry.SetMsgStaff(speaker);
                entry.SetMsgClub(&club);
                entry.param1 = player._pID;
                entry.param2 = 1;
                entry.param3 = 1;
                entry.GetMessage();
                // Some kinds read param1 as a player's ID and others as a small choice number, so
                // the same entry is read again with 0.
                entry.param1 = 0;
                entry.GetMessage();
            }
        }
    }
    EXPECT_EQ(host::Localisation::MissingTermCount(), 0u);
}

// Every text a mail's body is filled with has a place in its English wording, in every role.
TEST_F(MessageTermsTest, EveryMailBodyHasAPlaceForEachTextItIsFilledWith)
{
    Club& club = AddClub();
    World::SetMyClub(&club);
    Player& player = AddPlayer(&club);
    Staff& coach = AddStaff(club, StaffType::Coach);
    AddStaff(club, StaffType::Manager);
    std::vector<std::string> short_;
    host::Log::SetObserver([&](host::Log::Level level, std::string_view message) {
        // The test recognises a shortfall by this prefix alone; if the logged wording changed, it
        // would pass without checking anything.
        if (level == host::Log::Level::Warning && message.starts_with("Mail body ")) short_.emplace_back(message);
    });
    // The fixture mails name fixtures that exist.
    Club& rival = AddClub();
    const int32_t fixture = AddFixture("L0", club, rival, host::Date(2020, 8, 1))._gameID;
    const std::set<MailType> fixtureMails = {MailType::Fixtures, MailType::Friendlies, MailType::CupGameTV,
                                             MailType::CupGameAutoTV};
    for (int pass = 0; pass < 2; ++pass) {
        user().PlayingInManagerRole = pass == 1;
        for (int type = 0; type <= 341; ++type) {
            const bool fixtures = fixtureMails.contains(static_cast<MailType>(type));
            // Fixture mails get the real fixture's ID in all three values, whichever one they
            // read.
            MailManager::AddMail(static_cast<MailType>(type), "Sender", 30, 0, 0, &player, &coach, &club,
                                 fixtures ? fixture : 1234567, std::string("1,2"), fixtures ? fixture : 7654321,
                                 fixtures ? fixture : 3, 2024, 4);
            Mail& mail = *MailManager::MailBox().back();
            MailDecisions::Show(mail);
            // Removing the mail keeps the box from growing over the passes; the reference must not
            // be used afterwards.
            MailManager::DestroyMail(&mail);
        }
    }
    // The observer holds a reference to the local list, so it has to go before the test returns.
    host::Log::SetObserver(nullptr);
    for (const std::string& line : short_) ADD_FAILURE() << line;
}

} // namespace
