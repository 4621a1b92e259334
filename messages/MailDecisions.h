#pragma once

#include "messages/Mail.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Club;
class Player;
class Staff;

// What each mail type shows and what each of its two buttons does: the one table the mail display
// screen and the headless runs answer by. The reactions change the world here; what a reaction
// opens on screen is named by MailScreen and left to the screen.
class MailDecisions {
public:
    // The body views of the mail display.
    enum class View { Text, PlayerCard, StaffCard, PlayerComparison, PlayerAndClub, Sponsor, StaffList, PlayerList };
    enum class Button { Left, Right };
    // How the display leaves the mail after an answer.
    enum class Ending { BackToInbox, RemoveAndBackToInbox, InboxOnly, RemoveAndGoBack, GoBack, Stay };
    // A screen an answer opens.
    enum class MailScreen {
        None,
        PlayerCard,
        StaffCard,
        SquadList,
        OfferPopUp,
        ContractPopUp,
        Interview,
        JobsAgentMode,
        FinancialBreakdown,
        LoanOffers,
        Fixtures,
        MonthlyAwards
    };

    // What the display shows for a mail.
    struct Shown {
        View view = View::Text;
        std::string body;
        // The texts that filled the body, in order.
        std::vector<std::string> fills;
        // Term keys; a mail with one caption has it on the right button.
        std::optional<std::string> left;
        std::optional<std::string> right;
        bool squadReport = false;
        // The records of the card, the sponsor shown (-1 for none) and the list of a list view.
        Player* player = nullptr;
        Staff* staff = nullptr;
        Club* club = nullptr;
        int32_t sponsor = -1;
        std::string list;
        // The staff list's rows open the card of another club's staff member as well.
        bool otherStaffCards = false;
        // No entry, or the records it needs are gone.
        bool fallback = false;
    };

    // What an answer did, and what it asks the screen to open.
    struct Outcome {
        Ending ending = Ending::Stay;
        MailScreen opens = MailScreen::None;
        // The mail is gone from the mailbox (never touch it again).
        bool removed = false;
        // The screen removes the mail once the pop-up it opens is in.
        bool removeWhenOpened = false;
        Player* player = nullptr;
        Staff* staff = nullptr;
        Club* club = nullptr;
        // The opening offer or fee of a pop-up, the interview's kind and term.
        int32_t value = 0;
        int32_t interviewType = 0;
        int32_t term = 0;
        // The jobs screen's agent mode: a better-rated club, the preferred country.
        bool higherRated = false;
        bool preferredCountry = false;
    };

    // The texts and view of the mail, its captions; nothing of the mail changes.
    static Shown Show(Mail& mail);
    // The mail as opened: read, and a mail to be read no longer waiting.
    static void Open(Mail& mail);
    // The buttons the display shows for the mail, left first.
    static std::vector<Button> Buttons(Mail& mail);
    // The button a user who takes the defaults presses: the left one when shown (the cautious
    // answer), else the right one; none without buttons.
    static std::optional<Button> DefaultButton(Mail& mail);
    // The button's answer: the mail counts as answered, the reaction runs, a removing ending
    // removes the mail. A button the type does not have does nothing but the answer's mark.
    static Outcome Press(Mail& mail, Button button);

    // The items of a comma-separated id list in order, none for an item that is no whole number.
    static std::vector<std::optional<int32_t>> ListItems(const std::string& list);
    // The role texts of the listed players, goalkeeper first, each role once.
    static std::string GetRoleStringFromPlayerList(const std::string& list);

    // The mails, ticker-tape messages and headlines the answers have posted since the reset.
    static int FollowUps();
    static void HardReset();
};
