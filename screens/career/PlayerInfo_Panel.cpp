/*
 * Builds, fills and drives the player information screen, which comes as two instances: one for
 * the user's own players, scholars and loaned-out players, and one for everybody else. Create
 * builds the declared layout, stores its widgets in the panel's fields and binds the buttons; a
 * widget that an instance lacks stays null and is skipped. Open picks the instance from
 * CategoryOf, hands over the player through SetPlayer, which runs Fill, and then brings the screen
 * in, so a player must be set before BringIn. Fill records the player and his category, and the
 * other methods read both. OnScoutReportCreated redraws what depends on scouting, and StillAsShown
 * refills or switches instance once the category has changed.
 */
#include "screens/career/PlayerInfo_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/PlayerRetrainingTimer.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/PlayerRetraining_Popup.h"
#include "screens/career/PotentialReportComponent.h"
#include "screens/career/ScoutReportComponent.h"
#include "services/Avatar.h"
#include "simulation/SquadController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/PlayerStatsDisplay.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using ClubScreenParts::Card;
using ClubScreenParts::RatedRow;
using ClubScreenParts::Row;
using ClubScreenParts::SetShown;
using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;
using Category = PlayerInfo_Panel::Category;

// FormRow builds this many boxes and Create looks them up by the same index, so both must count
// alike. FillForm ignores match ratings beyond them.
constexpr int kFormSlots = 3;
// MoraleRow draws this many bands and Create collects as many. FillMorale lights the one whose
// index equals the morale state, so states outside 0 to 4 light none.
constexpr int kMoraleBands = 5;
// From this age a young player's potential is no longer reported on.
constexpr int kPotentialAge = 23;
// MakeLayout builds the season block under this name, and Create both finds its object and binds
// its texts with it, so the three uses must agree.
constexpr const char* kSeasonBlock = "Info Season";

// The parts take their names from the row's: "Info Fitness" gives "Info Fitness Label" and "Info
// Fitness Slider". Create looks the slider up by that derived name.
Part SliderRow(const std::string& name, const char* labelTerm)
{
    return MakePart(PartKind::Rect, name, Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0.02f, 0}, {0.4f, 1})).Term(labelTerm).Style("Body"),
        MakePart(PartKind::Slider, name + " Slider", Between({0.42f, 0.25f}, {0.96f, 0.75f})).Style("Progress"),
    });
}

// The recent match ratings and their average. Each figure is a text inside a tinted back, and the
// two have separate names because FillForm sets the text and the back's colour separately.
Part FormRow()
{
    std::vector<Part> children{MakePart(PartKind::Text, "Info Form Label", Between({0.02f, 0}, {0.4f, 1})).Term("RecentForm").Style("Body")};
    for (int i = 0; i < kFormSlots; ++i) {
        // Boxes are 0.12 wide with a gap of 0.02: they start at 0.42, 0.56 and 0.70. The last ends
        // at 0.82, just before the average's box at 0.84, so a fourth slot would need a new
        // spacing.
        const float left = 0.42f + 0.14f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        children.push_back(MakePart(PartKind::Image, "Info Form " + n + " Back", Between({left, 0.1f}, {left + 0.12f, 0.9f}))
                               .Sprite("RoundedPanel")
                               .Style("Card")
                               .Children({MakePart(PartKind::Text, "Info Form " + n, ui::Fill()).Style("Line")}));
    }
    children.push_back(MakePart(PartKind::Image, "Info Average Form Back", Between({0.84f, 0.1f}, {0.98f, 0.9f}))
                           .Sprite("RoundedPanel")
                           .Style("Card")
                           .Children({MakePart(PartKind::Text, "Info Average Form", ui::Fill()).Style("Line")}));
    return MakePart(PartKind::Rect, "Info Form", Between({0, 0}, {1, 1})).Children(std::move(children));
}

// The morale's text, its change and the band it lies in.
Part MoraleRow()
{
    // The plus, minus and equals signs share one place. FillMorale activates exactly one of them
    // by the sign of the morale change; shown together they would overprint.
    std::vector<Part> children{
        MakePart(PartKind::Text, "Info Morale Label", Between({0.02f, 0}, {0.3f, 1})).Term("Morale").Style("Body"),
        MakePart(PartKind::Text, "Info Morale", Between({0.3f, 0}, {0.62f, 1})).Style("Line"),
        MakePart(PartKind::Text, "Info Morale Up", Between({0.62f, 0}, {0.68f, 1})).Fixed("+").Style("Body"),
        MakePart(PartKind::Text, "Info Morale Down", Between({0.62f, 0}, {0.68f, 1})).Fixed("-").Style("Body"),
        MakePart(PartKind::Text, "Info Morale Level", Between({0.62f, 0}, {0.68f, 1})).Fixed("=").Style("Body"),
    };
    for (int band = 0; band < kMoraleBands; ++band) {
        // Five bands of 0.05 with gaps of 0.005: band 0 starts at 0.7, band 4 at 0.92 and ends at
        // 0.97, still inside the row.
        const float left = 0.7f + 0.055f * static_cast<float>(band);
        children.push_back(MakePart(PartKind::Image, "Info Morale Band " + std::to_string(band), Between({left, 0.2f}, {left + 0.05f, 0.8f})).Style("Progress"));
    }
    return MakePart(PartKind::Rect, "Info Morale Row", Between({0, 0}, {1, 1})).Children(std::move(children));
}

// The row is named after its value text plus " Row", so "Info Suspension" lies in "Info Suspension
// Row". Create relies on this to find rows that are hidden as a whole, label included.
Part Line(const std::string& name, const char* labelTerm) { return Row(name + " Row", labelTerm, {name}); }

// Who the player is. The club badge and the face are plain rectangles here; Create attaches the
// badge component and the avatar to them. "Info Position Back" is separate from its text so that
// FillCharacter can tint it by role.
Part IdentityCard(host::Vector2 min, host::Vector2 max)
{
    return Card("Info Identity", min, max,
                {MakePart(PartKind::Rect, "Info Face Row", Between({0, 0}, {1, 1})).Children({
                     // The face takes this row and the empty one below it, clear of the name.
                     MakePart(PartKind::Rect, "Info Face", Between({0.02f, -1}, {0.3f, 1})),
                     MakePart(PartKind::Rect, "Info Club Badge", Between({0.75f, 0.1f}, {0.95f, 0.9f})),
                     MakePart(PartKind::Text, "Info Captain", Between({0.32f, 0.5f}, {0.72f, 1})).Term("Captain").Style("Line"),
                     MakePart(PartKind::Text, "Info International", Between({0.32f, 0}, {0.72f, 0.5f})).Term("OnInternationalDuty").Style("Line"),
                 }),
                 MakePart(PartKind::Rect, "Info Face Space", Between({0, 0}, {1, 1})), Line("Info Name", "Name"), Line("Info Role", "Role"),
                 MakePart(PartKind::Rect, "Info Position Row", Between({0, 0}, {1, 1})).Children({
                     MakePart(PartKind::Text, "Info Position Label", Between({0.02f, 0}, {0.55f, 1})).Term("Position").Style("Body"),
                     MakePart(PartKind::Image, "Info Position Back", Between({0.6f, 0.1f}, {0.9f, 0.9f})).Sprite("RoundedPanel").Style("Card").Children({
                         MakePart(PartKind::Text, "Info Position", ui::Fill()).Style("Body"),
                     }),
                 }),
                 Line("Info Age", "Age"), Line("Info Club", "Club"), Line("Info Nation", "Nationality"),
                 Line("Info Style", "PlayingStyle"), Line("Info Status", "Status")});
}

// "Info Overall" and the other third arguments are the names Create passes to RatedCell to get the
// rating widgets. A rename must be made in both places, and the same holds for the parts of the
// other cards.
Part RatingsCard(host::Vector2 min, host::Vector2 max)
{
    return Card("Info Ratings", min, max,
                {RatedRow("Info Overall Row", "Overall", "Info Overall"), RatedRow("Info Goalkeeping Row", "Goalkeeping", "Info Goalkeeping"),
                 RatedRow("Info Defending Row", "Defending", "Info Defending"), RatedRow("Info Midfielding Row", "Midfielding", "Info Midfielding"),
                 RatedRow("Info Attacking Row", "Attacking", "Info Attacking"), RatedRow("Info Finishing Row", "Finishing", "Info Finishing"),
                 FormRow(), MoraleRow(), SliderRow("Info Fitness", "Fitness"), SliderRow("Info Match Fit", "MatchFitness")});
}

// Money, loan, absence and retraining lines. The loan line's row is called "Info Loan Row" because
// "Info Loan" is already the name of the loan button, and parts are looked up by name.
Part ContractCard(host::Vector2 min, host::Vector2 max)
{
    return Card("Info Contract", min, max,
                {Line("Info Wage", "Wage"), Line("Info Contract Expiry", "Contract"), Line("Info Value", "Value"),
                 Row("Info Loan Row", "Loan", {"Info Loan Status", "Info Loan Expiry"}), Line("Info Wage Budget", "WageBudget"),
                 Line("Info Funds", "TransferFunds"), Line("Info Injured", "Injury"), Line("Info Suspension", "Suspended"),
                 Line("Info Star", "StarPlayer"), Line("Info Retraining", "Retraining"),
                 Row("Info Retrain Option 1", "RetrainOption", {"Info Retrain Pos 1", "Info Retrain Rating 1"}),
                 Row("Info Retrain Option 2", "RetrainOption", {"Info Retrain Pos 2", "Info Retrain Rating 2"})});
}

// The agent's row is spelled out by hand since it needs a place for a face between label and name;
// Create puts the agent's avatar into "Info Agent Face".
Part CharacterCard(host::Vector2 min, host::Vector2 max)
{
    return Card("Info Character", min, max,
                {Line("Info Thoughts", "ManagersThoughts"), Line("Info Behaviour", "Behaviour"), Line("Info Personality", "Personality"),
                 Line("Info Mentality", "Mentality"), Line("Info Work Rate", "WorkRate"),
                 MakePart(PartKind::Rect, "Info Agent Row", Between({0, 0}, {1, 1})).Children({
                     MakePart(PartKind::Text, "Info Agent Label", Between({0.02f, 0}, {0.4f, 1})).Term("Agent").Style("Body"),
                     MakePart(PartKind::Rect, "Info Agent Face", Between({0.4f, 0}, {0.55f, 1})),
                     MakePart(PartKind::Text, "Info Agent", Between({0.56f, 0}, {0.98f, 1})).Style("Body"),
                 })});
}

// Rows spread over the top of the report card.
std::vector<Part> Spread(std::vector<Part> rows, float bottom)
{
    // Shares the height from 0.98 down to `bottom` equally among the rows. Four rows with a bottom
    // of 0.02 get 0.24 each: the first spans 0.98 to 0.74, the last 0.26 to 0.02. An empty list is
    // returned unchanged, as the loop that uses the step does not run.
    const float step = (0.98f - bottom) / static_cast<float>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const float top = 0.98f - step * static_cast<float>(i);
        // Overwrites the place the row was made with, which is why callers can pass rows that fill
        // their whole parent.
        rows[i].place = Between({0.01f, top - step}, {0.99f, top});
    }
    return rows;
}

// The potential, the scout's report and the youth text lie on top of each other above
// kScoutBottom, and the two scouting strips share the space below it. The fill code decides which
// of them is active; activating two in one area makes them overlap.
Part ReportsCard(host::Vector2 min, host::Vector2 max)
{
    // Lower 30 percent of the card, kept for the scouting cost and button or for the days
    // remaining.
    constexpr float kScoutBottom = 0.3f;
    Part potential = MakePart(PartKind::Rect, "Info Potential Report", Between({0, kScoutBottom}, {1, 1}))
                         .Children(Spread({RatedRow("Potential Overall Row", "Potential", "Potential Overall"),
                                           RatedRow("Potential Goalkeeping Row", "Goalkeeping", "Potential Goalkeeping"),
                                           RatedRow("Potential Defending Row", "Defending", "Potential Defending"),
                                           RatedRow("Potential Midfielding Row", "Midfielding", "Potential Midfielding"),
                                           RatedRow("Potential Attacking Row", "Attacking", "Potential Attacking"),
                                           RatedRow("Potential Finishing Row", "Finishing", "Potential Finishing"),
                                           MakePart(PartKind::Text, "Potential Thoughts", Between({0, 0}, {1, 1})).Style("Line")},
                                          0.02f));
    // The attracted and not attracted images share one place. Both are handed to the
    // ScoutReportComponent in Create.
    Part scout = MakePart(PartKind::Rect, "Info Scout Report", Between({0, kScoutBottom}, {1, 1}))
                     .Children(Spread({MakePart(PartKind::Text, "Scout Quality", Between({0, 0}, {1, 1})).Style("Line"),
                                       MakePart(PartKind::Text, "Scout Style", Between({0, 0}, {1, 1})).Style("Line"),
                                       MakePart(PartKind::Text, "Scout Status", Between({0, 0}, {1, 1})).Style("Line"),
                                       MakePart(PartKind::Rect, "Scout Attracted Row", Between({0, 0}, {1, 1})).Children({
                                           MakePart(PartKind::Image, "Scout Attracted", Between({0.02f, 0.2f}, {0.08f, 0.8f})).Style("Pitch"),
                                           MakePart(PartKind::Image, "Scout Not Attracted", Between({0.02f, 0.2f}, {0.08f, 0.8f})).Style("ButtonBlue"),
                                           MakePart(PartKind::Text, "Scout Attracted Text", Between({0.1f, 0}, {0.98f, 1})).Style("Line"),
                                       })},
                                      0.02f));
    // "Info Scout Panel" offers a report and "Info Scouting" reports one under way.
    // OnScoutReportCreated activates the first when the player is neither scouted nor being
    // scouted, and the second while a report is running.
    return MakePart(PartKind::Image, "Info Reports", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children({
        std::move(potential),
        std::move(scout),
        MakePart(PartKind::Text, "Info Youth Report", Between({0.02f, kScoutBottom}, {0.98f, 0.98f})).Term("YouthReport").Style("Body"),
        MakePart(PartKind::Rect, "Info Scout Panel", Between({0, 0}, {1, kScoutBottom})).Children({
            MakePart(PartKind::Text, "Info Scout Cost", Between({0.02f, 0.1f}, {0.5f, 0.9f})).Style("Body"),
            ClubScreenParts::Button("Info Scout", "ScoutPlayerButton", {0.52f, 0.1f}, {0.98f, 0.9f}),
        }),
        MakePart(PartKind::Rect, "Info Scouting", Between({0, 0}, {1, kScoutBottom})).Children({
            MakePart(PartKind::Text, "Info Scout Days", Between({0.02f, 0.1f}, {0.98f, 0.9f})).Style("Body"),
        }),
    });
}

// The buttons of each instance: what the user can do with his own players, and with the others.
std::vector<std::pair<std::string, const char*>> Buttons(bool ownPlayers)
{
    // Pairs of part name and label term. The names also become the layout's handlers, so a button
    // added here needs a matching Bind in Create. The two potential buttons serve different
    // players: UpdateButtons shows "Info Youth Potential" for scholars and "Info Potential" for
    // the rest.
    if (ownPlayers)
        return {{"Info Transfer List", "Transfer List"}, {"Info Renew", "RenewContract"}, {"Info Terminate", "TerminateContract"},
                {"Info Loan", "Loan Player"},           {"Info Retrain", "TrainingButton"},  {"Info Potential", "PotentialReport"},
                {"Info Youth Potential", "PotentialReport"}};
    // "Info Loan" and "Info Potential" occur in both lists but are bound to different methods for
    // each instance.
    return {{"Info Approach", "Make Approach"}, {"Info Loan", "Loan Player"}, {"Info Shortlist", "Shortlist Player"},
            {"Info Potential", "Get Potential Report"}};
}

// Puts the same cards into a landscape or a portrait arrangement. Part names do not depend on the
// orientation, which lets Create wire either layout with the same lookups.
ui::ScreenLayout MakeLayout(bool ownPlayers, bool landscape)
{
    std::vector<Part> parts{ClubScreenParts::TopBar("Info", "PlayerInfo", landscape)};
    if (landscape) {
        // Three tall columns with the character and report cards stacked in the fourth; the season
        // block and a single row of buttons run along the bottom.
        parts.push_back(IdentityCard({0.01f, 0.23f}, {0.25f, 0.89f}));
        parts.push_back(RatingsCard({0.26f, 0.23f}, {0.49f, 0.89f}));
        parts.push_back(ContractCard({0.5f, 0.23f}, {0.73f, 0.89f}));
        parts.push_back(CharacterCard({0.74f, 0.59f}, {0.99f, 0.89f}));
        parts.push_back(ReportsCard({0.74f, 0.23f}, {0.99f, 0.58f}));
        parts.push_back(PlayerSeasonTexts::Block(kSeasonBlock, {0.01f, 0.11f}, {0.99f, 0.22f}, 6));
        for (Part& button : ClubScreenParts::ButtonRow(Buttons(ownPlayers), {0.01f, 0.01f}, {0.99f, 0.1f})) parts.push_back(std::move(button));
    } else {
        // Two columns of cards, then the season block, then two rows of buttons, since the longer
        // list has seven.
        parts.push_back(IdentityCard({0.01f, 0.66f}, {0.49f, 0.93f}));
        parts.push_back(RatingsCard({0.51f, 0.66f}, {0.99f, 0.93f}));
        parts.push_back(ContractCard({0.01f, 0.3f}, {0.49f, 0.65f}));
        parts.push_back(CharacterCard({0.51f, 0.48f}, {0.99f, 0.65f}));
        parts.push_back(ReportsCard({0.51f, 0.3f}, {0.99f, 0.47f}));
        parts.push_back(PlayerSeasonTexts::Block(kSeasonBlock, {0.01f, 0.155f}, {0.99f, 0.29f}, 3));
        std::vector<std::pair<std::string, const char*>> buttons = Buttons(ownPlayers);
        // Rounds up so that the upper row gets the odd button: seven buttons split into four and
        // three, four into two and two.
        const auto half = buttons.begin() + static_cast<std::ptrdiff_t>((buttons.size() + 1) / 2);
        for (Part& button : ClubScreenParts::ButtonRow({buttons.begin(), half}, {0.01f, 0.08f}, {0.99f, 0.145f})) parts.push_back(std::move(button));
        for (Part& button : ClubScreenParts::ButtonRow({half, buttons.end()}, {0.01f, 0.01f}, {0.99f, 0.075f})) parts.push_back(std::move(button));
    }
    ui::ScreenLayout layout;
    // Gives four distinct names: the own-player layout is "PlayerInfo_Panel" in landscape and
    // "PlayerInfo_PanelPort" in portrait, and the other one adds "Other" before the "Port".
    layout.name = std::string(ownPlayers ? "PlayerInfo_Panel" : "PlayerInfo_PanelOther") + (landscape ? "" : "Port");
    layout.root = MakePart(PartKind::Image, "Player Info", Between({0, 0}, {1, 1})).Style("Backdrop").Children(std::move(parts));
    // Back and scout are present in both instances and so are not in the Buttons list; the loop
    // below adds the names that are.
    layout.handlers = {"Info Back", "Info Scout"};
    for (const auto& [name, term] : Buttons(ownPlayers)) layout.handlers.push_back(name);
    return layout;
}

// The text inside a button, for labels that change with the player. A null button gives a null
// label, so lookups for buttons an instance lacks can be chained.
host::Text* LabelOf(host::Button* button) { return button ? button->gameObject()->GetComponentInChildren<host::Text>(true) : nullptr; }

// Takes a localisation term, whereas SetText takes finished text. Names, dates and amounts go
// through SetText, fixed wording through here.
void SetTerm(host::Text* text, const std::string& term) { SetText(text, host::Localisation::Get(term)); }

// Overload for a text field: it switches the whole object that carries the text, and ignores null.
void SetShown(host::Text* text, bool shown)
{
    if (text) text->gameObject()->SetActive(shown);
}

// Null is accepted because the two instances have different buttons while UpdateButtons runs the
// same code for both.
void Enable(host::Button* button, bool enabled)
{
    if (button) button->SetInteractable(enabled);
}

// Sets a bar from 0 to 1 and colours its fill to match. The value is set without notifying
// listeners, since this is a redraw and not input from the user.
void Tint(host::Slider* slider, float value)
{
    if (!slider) return;
    slider->SetValueWithoutNotify(value);
    // The colour comes from the value read back from the slider, so it matches the bar as drawn
    // even if the slider holds something other than the argument.
    if (host::RectTransform* fill = slider->fillRect())
        if (auto* image = fill->gameObject()->GetComponent<host::Image>()) image->SetColor(PlayerInfo_Panel::ScaleColour(slider->value()));
}

// Changes just the ASCII capitals and leaves other bytes alone, so multi-byte UTF-8 letters pass
// through intact. FillCondition uses it to set the recovery estimate inside a sentence.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Hundredths as a plain decimal number: 650 is "6.5", 700 is "7".
std::string PlainDecimal(int rating)
{
    // The sign is written separately because the division drops it for small values: -50 / 100 is
    // 0, yet the result must read "-0.5".
    std::string text = (rating < 0 ? "-" : "") + std::to_string(std::abs(rating) / 100);
    const int hundredths = std::abs(rating) % 100;
    if (hundredths == 0) return text;
    // Pads to two digits before trimming, or 605 would read "6.5" instead of "6.05". For 650 the
    // digits are "50" and the trailing zero goes. Whole numbers have already returned, so the
    // digits cannot be "00".
    std::string digits = (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
    if (digits.back() == '0') digits.pop_back();
    return text + "." + digits;
}

std::string ShortDate(const host::Date& date) { return date.ToString("d"); }

Club* MyClub() { return World::MyClub(); }

} // namespace

// ---- Categories

PlayerInfo_Panel::Category PlayerInfo_Panel::CategoryOf(const Player& player)
{
    // Scholars are recognised by club ID alone and must be tested first: they have no ordinary
    // club ID, and the later tests would sort them elsewhere. The order of all these tests
    // matters, as the first match wins.
    if (player._clubID < -9) return Category::Scholar;
    Club* mine = MyClub();
    // Tested before the ownership checks so that a player lent out by the user's club counts as
    // LoanedOut whatever GetClub returns for him. The club's squad controller keeps the record of
    // who was lent.
    if (mine && player.IsOnLoan() && mine->_squadController && mine->_squadController->IsLoanedOutFromThisClub(&player))
        return Category::LoanedOut;
    // A player the user's club has borrowed also lands here if GetClub returns that club, so Own
    // does not rule out IsOnLoan. The button rules test both for this reason.
    if (mine && player.GetClub() == mine) return Category::Own;
    if (player.GetClub()) return Category::Other;
    // A recycled record: the player has retired.
    if (player._clubID >= -4 && player._clubID <= 0) return Category::Retired;
    // What is left has no club and an ID outside the ranges above. For example -10 is a scholar,
    // -2 without a club is retired, and -5 without a club is a free agent.
    return Category::FreeAgent;
}

bool PlayerInfo_Panel::IsRetired(const Player& player)
{
    // The range test comes first because it is cheap and rules out most clubs' players. CategoryOf
    // must still confirm it, since an ID in this range that resolves to a club is not a retired
    // player.
    return player._clubID >= -4 && player._clubID <= 0 && CategoryOf(player) == Category::Retired;
}

// Decides which instance shows a category. Open and StillAsShown both use it, so they cannot
// disagree about the right screen; a new category shown among the user's players has to be added
// here.
bool PlayerInfo_Panel::ShownByOwnScreen(Category category)
{
    return category == Category::Scholar || category == Category::Own || category == Category::LoanedOut;
}

bool PlayerInfo_Panel::IsTransferWindowOpen()
{
    // Uses the game's calendar, not the device's clock. The window covers the whole of January,
    // July and August: 31 August is open and 1 September is closed.
    const int month = DateManager::gameDate.Month();
    return month == 1 || month == 7 || month == 8;
}

// A player the user's club sold this season cannot be signed again within it.
bool PlayerInfo_Panel::CanSignPlayer(const Player& player) { return !TransferMarket::HasPlayerBeenSoldByUsThisSeason(player); }

host::Color PlayerInfo_Panel::ScaleColour(float value)
{
    // Red stays full up to 0.625 and falls to 0.25 at 1. Green starts at 0.3 and is full at 1. At
    // 0.65 this gives red 0.95 and green 0.5, an amber. Values outside 0 to 1 are harmless, as
    // both channels are clamped.
    const float red = std::clamp(2.25f - 2.0f * value, 0.0f, 1.0f);
    const float green = std::clamp((value - 0.3f) / 0.7f, 0.0f, 1.0f);
    return host::Color(red, green, 0.0f, 1.0f);
}

// Whether the full details may be shown. The user's own and loaned-out players need no report; for
// others a finished scout report is required. False when no player is set.
bool PlayerInfo_Panel::PlayerScouted() const
{
    if (!_player) return false;
    switch (CategoryOf(*_player)) {
    case Category::Own:
    case Category::LoanedOut: return true;
    case Category::Scholar:
        // Of the scholars, just those with club ID -10 are known without a report. Other scholar
        // IDs leave the switch and depend on the scouting market like an outside player.
        if (_player->_clubID == -10) return true;
        break;
    default: break;
    }
    return TransferMarket::IsScoutReportAvailable(_player->_pID);
}

// ---- Building

const ui::ScreenLayout& PlayerInfo_Panel::Layout(bool ownPlayers, bool landscape)
{
    // Built once, on the first call, and indexed by ownership and then orientation, with false
    // first. The order of the initialisers must match the index below. The returned references
    // stay valid for the rest of the program.
    static const ui::ScreenLayout layouts[2][2] = {{MakeLayout(false, false), MakeLayout(false, true)},
                                                   {MakeLayout(true, false), MakeLayout(true, true)}};
    return layouts[ownPlayers ? 1 : 0][landscape ? 1 : 0];
}

void PlayerInfo_Panel::Register()
{
    // Registers the four combinations of instance and orientation.
    for (bool own : {true, false})
        for (bool landscape : {true, false}) ui::DeclaredScreens::Register(Layout(own, landscape));
}

PlayerInfo_Panel* PlayerInfo_Panel::Create(host::GameObject* parent, bool landscape, bool ownPlayers)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(ownPlayers, landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root is kept inactive while its fields are being filled and its buttons bound, and is
    // switched on again as the last step.
    root->SetActive(false);
    auto* panel = root->AddComponent<PlayerInfo_Panel>(ownPlayers ? ui::ScreenKind::PlayerInfoPanel : ui::ScreenKind::PlayerInfoPanelOther);
    ClubScreenParts::ShowUserClubBadge(built, "Info");
    // Both helpers hold a reference to `built`, so they can be used only until it is moved into
    // the panel near the end.
    auto text = [&built](const char* part) { return built.Get<host::Text>(part); };
    auto button = [&built](const char* part) { return built.Get<host::Button>(part); };
    panel->_avatar = Avatar::Create(built.Find("Info Face"), landscape ? 88.0f : 62.0f);
    panel->_badge = built.Find("Info Club Badge")->AddComponent<ClubBadge>();
    panel->_name = text("Info Name");
    panel->_role = text("Info Role");
    panel->_position = text("Info Position");
    panel->positionBackground = built.Get<host::Image>("Info Position Back");
    panel->_age = text("Info Age");
    panel->_club = text("Info Club");
    panel->_nationality = text("Info Nation");
    panel->_preferredStyle = text("Info Style");
    panel->_status = text("Info Status");
    panel->captain = built.Find("Info Captain");
    panel->onInternationDuty = built.Find("Info International");
    panel->_overallRating = ClubScreenParts::RatedCell(built, "Info Overall");
    panel->_goalkeeping = ClubScreenParts::RatedCell(built, "Info Goalkeeping");
    panel->_defending = ClubScreenParts::RatedCell(built, "Info Defending");
    panel->_midfielding = ClubScreenParts::RatedCell(built, "Info Midfielding");
    panel->_attacking = ClubScreenParts::RatedCell(built, "Info Attacking");
    panel->_finishing = ClubScreenParts::RatedCell(built, "Info Finishing");
    for (int i = 0; i < kFormSlots; ++i) {
        panel->_recentForm.push_back(built.Get<host::Text>("Info Form " + std::to_string(i)));
        panel->_recentFormBG.push_back(built.Get<host::Image>("Info Form " + std::to_string(i) + " Back"));
    }
    panel->_averageForm = text("Info Average Form");
    panel->_averageFormBG = built.Get<host::Image>("Info Average Form Back");
    panel->morale = text("Info Morale");
    panel->moraleUp = built.Find("Info Morale Up");
    panel->moraleDown = built.Find("Info Morale Down");
    panel->moraleLevel = built.Find("Info Morale Level");
    for (int band = 0; band < kMoraleBands; ++band) panel->playerMoraleStates.push_back(built.Find("Info Morale Band " + std::to_string(band)));
    panel->_fitnessSlider = built.Get<host::Slider>("Info Fitness Slider");
    panel->_matchFitSlider = built.Get<host::Slider>("Info Match Fit Slider");
    panel->_wage = text("Info Wage");
    panel->_contractExpiry = text("Info Contract Expiry");
    panel->_value = text("Info Value");
    panel->_loanStatus = text("Info Loan Status");
    panel->_loanExpiry = text("Info Loan Expiry");
    panel->_availableWageText = text("Info Wage Budget");
    panel->_availableFundsText = text("Info Funds");
    panel->injuredText = text("Info Injured");
    panel->suspensionInfo = text("Info Suspension");
    panel->suspension = built.Find("Info Suspension Row");
    // The layouts declare no injury icon. FillCondition tests for null and shows the injury as
    // text.
    panel->_injuryIcon = nullptr;
    panel->starPlayer = text("Info Star");
    panel->_retrainingString = text("Info Retraining");
    panel->retrainPos1 = text("Info Retrain Pos 1");
    panel->retrainPos1Rating = text("Info Retrain Rating 1");
    panel->retrainPos2 = text("Info Retrain Pos 2");
    panel->retrainPos2Rating = text("Info Retrain Rating 2");
    panel->managersThoughts = text("Info Thoughts");
    panel->behaviour = text("Info Behaviour");
    panel->personality = text("Info Personality");
    panel->mentality = text("Info Mentality");
    panel->workRate = text("Info Work Rate");
    panel->agentName = text("Info Agent");
    panel->agentAvatar = Avatar::Create(built.Find("Info Agent Face"), 60.0f);

    // The report components are attached to the containers, so activating or hiding a component's
    // object takes its rows with it. Their fields are set here by hand from the same built layout.
    auto* potential = built.Find("Info Potential Report")->AddComponent<PotentialReportComponent>();
    potential->_overallCol = ClubScreenParts::RatedCell(built, "Potential Overall");
    potential->_goalkeepingCol = ClubScreenParts::RatedCell(built, "Potential Goalkeeping");
    potential->_defendingCol = ClubScreenParts::RatedCell(built, "Potential Defending");
    potential->_midfieldingCol = ClubScreenParts::RatedCell(built, "Potential Midfielding");
    potential->_attackingCol = ClubScreenParts::RatedCell(built, "Potential Attacking");
    potential->_finishingCol = ClubScreenParts::RatedCell(built, "Potential Finishing");
    potential->_thoughts = text("Potential Thoughts");
    panel->_potentialReportCom = potential;
    auto* scout = built.Find("Info Scout Report")->AddComponent<ScoutReportComponent>();
    scout->headScoutQualityText = text("Scout Quality");
    scout->headScoutStyleText = text("Scout Style");
    scout->headScoutStatusText = text("Scout Status");
    scout->attractedToYourClubText = text("Scout Attracted Text");
    scout->attractedToYourClubImg = built.Get<host::Image>("Scout Attracted");
    scout->notAttractedToYourClubImg = built.Get<host::Image>("Scout Not Attracted");
    panel->_scoutReportComponent = scout;
    panel->_youthReport = built.Find("Info Youth Report");
    panel->_statsDisplayNoPanel = built.Find(kSeasonBlock)->AddComponent<PlayerStatsDisplayComponent>();
    panel->_statsDisplayNoPanel->Bind(built, kSeasonBlock);
    panel->scoutPlayerPanel = built.Find("Info Scout Panel");
    panel->scoutPlayerInProgressPanel = built.Find("Info Scouting");
    panel->scoutPlayerInProgressDuration = text("Info Scout Days");
    panel->scoutPlayerCoinCost = text("Info Scout Cost");

    panel->loanButton = button("Info Loan");
    panel->loanButtonText = LabelOf(panel->loanButton);
    built.Bind("Info Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Info Scout", [panel] { panel->OnScoutPlayer(); });
    // One button, two meanings. For the user's own players the handler has to choose between a
    // potential report and specialist training, matching the label FillPotentialButton writes by
    // age; for others it is a report.
    built.Bind("Info Potential", [panel, ownPlayers] {
        if (ownPlayers) panel->OnSpecialistTrainingOrPotentialReport();
        else panel->OnPotentialReport();
    });
    if (ownPlayers) {
        panel->transferButton = button("Info Transfer List");
        panel->transferListBtnText = LabelOf(panel->transferButton);
        panel->renewContractButton = button("Info Renew");
        panel->trainingReportBtnText = LabelOf(button("Info Potential"));
        // UpdateButtons hides these for scholars and disables them for players on loan or retired.
        // "Info Retrain" is left out on purpose of this group's rules: SetTrainingString alone
        // decides whether it can be pressed.
        panel->_actionButtons = {panel->transferButton, panel->renewContractButton, button("Info Terminate"), panel->loanButton,
                                 button("Info Potential")};
        panel->_youthPlayerButtons = {button("Info Youth Potential")};
        // Replaces the text assigned earlier. SetTrainingString both writes this text and enables
        // the button around it, so it has to be the button's own label.
        panel->_retrainingString = LabelOf(button("Info Retrain"));
        built.Bind("Info Transfer List", [panel] { panel->OnClickTransferListPlayer(); });
        built.Bind("Info Renew", [panel] { panel->OnClickRenewContract(); });
        built.Bind("Info Terminate", [panel] { panel->OnClickTerminateContract(); });
        built.Bind("Info Loan", [panel] { panel->OnClickLoanOutPlayer(); });
        built.Bind("Info Retrain", [panel] { panel->GetPotentialPositions_Pressed(); });
        built.Bind("Info Youth Potential", [panel] { panel->OnPotentialReport(); });
        // Whole rows, labels included, which UpdateYouthSeniorBoxes hides while a scholar is
        // shown.
        panel->_seniorPlayerBoxes = {built.Find("Info Wage Budget Row"), built.Find("Info Funds Row")};
    } else {
        panel->makeApprochButton = button("Info Approach");
        panel->makeApproachBtnText = LabelOf(panel->makeApprochButton);
        panel->shortlistBtnText = LabelOf(button("Info Shortlist"));
        panel->potentialReportBtn = built.Find("Info Potential");
        panel->_potentialReportBtnText = LabelOf(button("Info Potential"));
        // "Info Potential" is not in this group: FillPotentialButton shows or hides it through
        // potentialReportBtn, by age and by whether the potential is already known.
        panel->_actionButtons = {panel->makeApprochButton, panel->loanButton, button("Info Shortlist")};
        built.Bind("Info Approach", [panel] { panel->OnClickMakeApproach(); });
        built.Bind("Info Loan", [panel] { panel->OnClickLoanPlayer(); });
        built.Bind("Info Shortlist", [panel] { panel->OnShortlist(); });
    }
    // The panel keeps the layout because TextOf, Shown and Enabled look parts up by name later.
    // This must follow the last lookup and Bind, as `built` is empty of use after the move.
    panel->m_layout = std::move(built);
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void PlayerInfo_Panel::Awake()
{
    BasePanel::Awake();
    // A finished report can arrive while the screen is up, so it listens for as long as it exists.
    // The token is kept because the callback holds this panel's pointer and has to be removed in
    // OnDestroy.
    m_scoutToken = TransferMarket::OnScoutReportCreated.Subscribe([this] { OnScoutReportCreated(); });
}

void PlayerInfo_Panel::OnDestroy()
{
    if (m_scoutToken) TransferMarket::OnScoutReportCreated.Unsubscribe(*m_scoutToken);
    // Ends the retraining subscriptions that Dismiss has not already removed; they too call back
    // into this panel.
    for (uint64_t token : m_retrainTokens) PlayerRetraining_Popup::retrainTriggered.Unsubscribe(token);
    m_retrainTokens.clear();
}

// Shows a player on whichever instance suits him. Returns false, with nothing opened, for a null
// player, a missing panel manager or a missing screen.
bool PlayerInfo_Panel::Open(Player* player)
{
    if (!player || !PanelManager::Instance) return false;
    const ui::ScreenKind kind = ShownByOwnScreen(CategoryOf(*player)) ? ui::ScreenKind::PlayerInfoPanel : ui::ScreenKind::PlayerInfoPanelOther;
    BasePanel* screen = PanelManager::Instance->GetPanelByKind(kind);
    if (!screen) {
        host::Log::Warning("No player information screen to open");
        return false;
    }
    // The player goes in before BringIn, because BringIn without a player returns to the previous
    // screen.
    if (auto* info = dynamic_cast<ui::PlayerInfoScreen*>(screen)) info->SetPlayer(player);
    screen->BringIn();
    return true;
}

// ---- Filling

void PlayerInfo_Panel::SetPlayer(Player* p)
{
    // Null is refused loudly here, unlike in Open, since the fill code below works on a reference.
    if (!p) throw std::runtime_error("Null player passed through to player info panel");
    Fill(*p);
}

void PlayerInfo_Panel::Fill(Player& p)
{
    // These two come first: the steps below read the player and the category from the fields. The
    // player is kept as a plain pointer, so he must outlive his time on the screen.
    // m_shownCategory is also what StillAsShown later compares against.
    _player = &p;
    m_shownCategory = CategoryOf(p);
    FillIdentity(p);
    FillForm(p);
    SetTrainingString();
    FillMorale(p);
    UpdateButtons();
    UpdateYouthSeniorBoxes();
    SetText(_preferredStyle, Utils::GetPlayingStyleString(p._preferredPlaystyle));
    SetText(_status, p.GetContractStatusString());
    FillLoanLine(p);
    FillRatings(p);
    FillCondition(p);
    RefreshPanelInfo();
    FillPotentialButton(p);
    ShowSeasonFigures();
    FillReportArea(p);
    FillCharacter(p);
    // Called directly as the common path for wage, contract, value and character, so a fresh fill
    // and a report arriving later draw them by the same rules.
    OnScoutReportCreated();
    // The same condition under which the scouting offer is shown; in other cases the cost is
    // hidden and need not be written.
    if (!PlayerScouted() && !TransferMarket::IsScoutReportInProgress(p._pID))
        SetText(scoutPlayerCoinCost, Utils::StringFormat(host::Localisation::Get("ScoutCoinCost"), TransferMarket::GetScoutReportCost(&p)));
    SetShown(onInternationDuty, p._onInternationalDuty);
    SetShown(captain, p.IsCaptain());
    CheckRetrainingOptions();
    // Starting a retraining changes the button's label and state while this screen stays up.
    // Dismiss removes the newest token and OnDestroy any that remain.
    m_retrainTokens.push_back(PlayerRetraining_Popup::retrainTriggered.Subscribe([this] { SetTrainingString(); }));
}

void PlayerInfo_Panel::FillIdentity(Player& p)
{
    if (_avatar) {
        _avatar->SetFromSeed(p._avatarID);
        _avatar->SetPlayerClothes(1, p.GetKitColor(1), p.GetKitColor(2));
    }
    SetText(_name, p._playerName);
    if (_overallRating) _overallRating->SetRating(p.GetRoundedOverallRating());
    SetTerm(_role, p.GetRoleString());
    SetTerm(_position, Player::GetExactRoleString(p._position));
    SetText(_age, host::Localisation::Get("Aged") + " " + std::to_string(p.GetAge()));
    const bool scholar = m_shownCategory == Category::Scholar;
    // A scholar's club ID does not name a club, so the user's club is shown for him. Without a
    // club the line reads as a free agent and the badge is hidden rather than left on the last
    // player's.
    const Club* club = scholar ? MyClub() : p.GetClub();
    SetText(_club, club ? club->_clubName : host::Localisation::Get("FreeAgent"));
    SetText(_nationality, Utils::GetNationality(p._countryID));
    if (_badge) {
        _badge->gameObject()->SetActive(club != nullptr);
        if (club) _badge->SetBadge(club);
    }
}

void PlayerInfo_Panel::FillForm(const Player& p)
{
    // Ratings and boxes may differ in number, so each index is checked against both widget lists
    // and surplus ratings are dropped.
    for (size_t i = 0; i < p._matchRating.size(); ++i) {
        const int16_t rating = p._matchRating[i];
        if (i < _recentForm.size()) SetText(_recentForm[i], PlainDecimal(rating));
        // Ratings are stored in hundredths of a point out of ten, and dividing by 1000 brings them
        // to the 0 to 1 of the colour scale. A 650 reads "6.5" and is coloured as 0.65.
        if (i < _recentFormBG.size() && _recentFormBG[i]) _recentFormBG[i]->SetColor(ScaleColour(static_cast<float>(rating) / 1000.0f));
    }
}

void PlayerInfo_Panel::FillMorale(const Player& p)
{
    SetText(morale, Utils::GetMoraleString(p._morale));
    // The three signs are set together or not at all, so that exactly one is active.
    if (moraleUp && moraleDown && moraleLevel) {
        moraleUp->SetActive(p._moraleChange > 0);
        moraleDown->SetActive(p._moraleChange < 0);
        moraleLevel->SetActive(p._moraleChange == 0);
    }
    // A negative state would become a huge size_t, so the single comparison below rejects values
    // on either side. The bands then keep their earlier state.
    const auto band = static_cast<size_t>(Utils::GetMoraleState(p._morale));
    if (band >= playerMoraleStates.size()) return;
    for (size_t i = 0; i < playerMoraleStates.size(); ++i) SetShown(playerMoraleStates[i], i == band);
}

// Off loan the expiry is hidden with the status: else it would show the last player's date.
void PlayerInfo_Panel::FillLoanLine(const Player& p)
{
    // While he is on loan, _lastClubID is the lending club. If it resolves to no club, the line is
    // hidden just as for a player who is not on loan.
    const Club* from = p.IsOnLoan() ? World::ClubByID(p._lastClubID) : nullptr;
    SetShown(_loanStatus, from != nullptr);
    SetShown(_loanExpiry, from != nullptr);
    if (!from) return;
    SetText(_loanStatus, Utils::StringFormat(host::Localisation::Get("OnLoanFrom"), from->_clubName));
    SetText(_loanExpiry, Utils::StringFormat(host::Localisation::Get("ExpiryShort"), ShortDate(p.GetLoanExpiryDate())));
}

void PlayerInfo_Panel::FillRatings(const Player& p)
{
    auto show = [](RatingColour* widget, float value) {
        // Rounds down, so 74.9 shows as 74 and a rating is not shown before it is reached.
        if (widget) widget->SetRating(static_cast<int32_t>(std::floor(value)));
    };
    show(_goalkeeping, p._goalkeeping);
    show(_defending, p._defending);
    show(_midfielding, p._midfielding);
    show(_attacking, p._attacking);
    show(_finishing, p._finishing);
    if (_scoutReportComponent) _scoutReportComponent->SetPlayer(_player);
    if (_statsDisplay) _statsDisplay->SetPlayer(_player);
    // The season figures are told whether he is scouted, because they may be shown in part.
    // OnScoutReportCreated passes this again when it changes.
    if (_statsDisplayNoPanel) _statsDisplayNoPanel->SetPlayer(_player, PlayerScouted());
}

// A scholar has no senior season to show.
void PlayerInfo_Panel::ShowSeasonFigures()
{
    const bool scholar = m_shownCategory == Category::Scholar;
    // The embedded figures take precedence: with them present, the separate display is not brought
    // in, even for a senior player.
    if (_statsDisplayNoPanel) _statsDisplayNoPanel->gameObject()->SetActive(!scholar);
    else if (_statsDisplay && !scholar) _statsDisplay->BringIn();
}

void PlayerInfo_Panel::FillCondition(const Player& p)
{
    // Both conditions are held out of 100 and the bars run from 0 to 1: 80 becomes 0.8.
    Tint(_fitnessSlider, p._fitness / 100.0f);
    Tint(_matchFitSlider, static_cast<float>(p.GetMatchSharpness()) / 100.0f);
    if (_injuryIcon) _injuryIcon->SetEnabled(p.IsInjured());
    SetShown(injuredText, p.IsInjured());
    // The estimate is written just for an injured player; the text is hidden otherwise, so older
    // wording in it does not show.
    if (p.IsInjured())
        SetText(injuredText, Utils::StringFormat(host::Localisation::Get("InjuredExpectedReturn"), Lower(p.GetEstimatedDaysLeftUntilRecoveryString())));
    SetText(debugMoraleValue, "");
}

void PlayerInfo_Panel::FillPotentialButton(const Player& p)
{
    const bool scouted = p.CanSeePotential();
    const int age = const_cast<Player&>(p).GetAge();
    // Offered below 23, and beyond that only when the potential is already known. An unscouted
    // player of 22 has the button and one of 23 does not.
    SetShown(potentialReportBtn, age < kPotentialAge || scouted);
    SetTerm(_potentialReportBtnText, scouted ? "ViewPotential" : "Get Potential Report");
    if (_potentialReportCom) {
        _potentialReportCom->SetPlayer(_player);
        _potentialReportCom->gameObject()->SetActive(scouted);
    }
    if (m_shownCategory == Category::Own)
        SetTerm(trainingReportBtnText, age < kPotentialAge ? (scouted ? "ViewPotential" : "PotentialReport") : "SpecialistTraining");
}

// The potential when it is known, else the scout's report, else the youth report.
void PlayerInfo_Panel::FillReportArea(Player& p)
{
    const bool scouted = p.CanSeePotential();
    // The scout's report gives way once the potential can be shown, but stays if there is no
    // component to show it. FillPotentialButton has already switched the potential's own area by
    // the same test.
    if (_scoutReportComponent) _scoutReportComponent->gameObject()->SetActive(!scouted || !_potentialReportCom);
    SetShown(_youthReport, false);
    if (scouted && _potentialReportCom) return;
    // The youth text is reached only on a panel that has neither of the other reports to show.
    if (_scoutReportComponent) return;
    SetShown(_youthReport, true);
}

void PlayerInfo_Panel::FillCharacter(const Player& p)
{
    // Indexed by _squadStatus. Entry 0 is a filler, so that statuses 1 to 4 line up with their
    // terms.
    static const char* const kThoughts[] = {"", "ManagersThoughtsFirstString", "ManagersThoughtsReserves", "ManagersThoughtsProspects",
                                            "ManagersThoughtsSurplus"};
    const auto status = static_cast<size_t>(p._squadStatus);
    // Status 2 gives the reserves wording, while 0, 5 and above give empty text. A negative status
    // becomes a huge size_t and is caught by the same test, which keeps the array index in range.
    SetText(managersThoughts, status > 0 && status < 5 ? host::Localisation::Get(kThoughts[status]) : std::string());
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(p._position));
    SetShown(suspension, p.IsSuspended());
    if (p.IsSuspended()) SetText(suspensionInfo, Utils::StringFormat(host::Localisation::Get("Suspension"), p.GetBanDuration()));
    SetText(agentName, Utils::GetAgentName(p, false));
    if (agentAvatar) agentAvatar->SetFromSeed(Utils::GetAgentAvatar(p, false));
    SetText(starPlayer, std::to_string(p.GetSeasonStats()._starPlayer));
}

// Redraws what scouting reveals. The event names no player, so state is read afresh for the one on
// screen, and nothing happens if there is none. Fill calls it as well, so it must write each field
// for either outcome and not rely on earlier text.
void PlayerInfo_Panel::OnScoutReportCreated()
{
    if (!_player) return;
    Player& p = *_player;
    const bool scouted = PlayerScouted();
    const bool running = TransferMarket::IsScoutReportInProgress(p._pID);
    const Category category = CategoryOf(p);
    const bool scholar = category == Category::Scholar;
    SetText(_averageForm, scouted ? p.GetAverageMatchRatingString() : GetUnScoutedInforString(1));
    if (_averageFormBG) _averageFormBG->SetColor(p.GetAverageMatchRatingColor());
    if (scholar) SetTerm(_wage, "Youth Wage");
    else if (scouted || category == Category::FreeAgent) {
        std::string wage = Utils::GetFormattedCurrency(p._wage());
        // On loan the listed value holds his contract wage.
        if (p.IsOnLoan()) wage = Utils::GetFormattedCurrency(p.GetListedValue()) + "\n(" + wage + ")";
        SetText(_wage, wage);
    } else {
        SetText(_wage, GetUnScoutedInforString(2));
    }
    SetShown(scoutPlayerPanel, !scouted && !running);
    SetShown(scoutPlayerInProgressPanel, running);
    if (running)
        SetText(scoutPlayerInProgressDuration,
                Utils::StringFormat(host::Localisation::Get("Days Remaining {0}"), TransferMarket::GetRemainingScoutingReoprtDuration(p._pID)));
    // Neither the contract's end nor a value is given for a player on loan; the loan's own expiry
    // is handled by FillLoanLine.
    if (p.IsOnLoan()) {
        SetTerm(_contractExpiry, "NotApplicable");
        SetTerm(_value, "NotApplicable");
    } else {
        const std::string end = p.GetContractExpiryYearString();
        if (scholar) SetText(_contractExpiry, end);
        else if (scouted) SetText(_contractExpiry, end.empty() ? host::Localisation::Get("Expired") : end);
        else SetText(_contractExpiry, GetUnScoutedInforString(2));
        if (scholar) SetTerm(_value, "NotApplicable");
        else SetText(_value, Utils::GetFormattedCurrency(p.GetGenericPlayerValuation()));
    }
    const std::string unknown = GetUnScoutedInforString(1);
    SetText(behaviour, scouted ? p.GetBehaviourString() : unknown);
    SetText(personality, scouted ? p.GetPersonaliyString() : unknown);
    SetText(mentality, scouted ? p.GetAgressionString() : unknown);
    SetText(workRate, scouted ? p.GetWorkRateString() : unknown);
    // Repeats the call made in FillRatings, because `scouted` may have become true since then.
    if (_statsDisplayNoPanel) _statsDisplayNoPanel->SetPlayer(&p, scouted);
}

void PlayerInfo_Panel::ShowPotential()
{
    // Does nothing until the potential may be seen, so it can be called without checking first.
    if (!_player || !_player->CanSeePotential()) return;
    ShowPotentialReport(*_player);
    if (!DataManager::Landscape) SetShown(youthReportBox, false);
}

// Swaps the report area over to the potential without a full refill, with the same outcome as
// FillReportArea. It does not ask whether the potential may be seen: the caller has to.
void PlayerInfo_Panel::ShowPotentialReport(Player& p)
{
    if (!_potentialReportCom) return;
    _potentialReportCom->SetPlayer(&p);
    _potentialReportCom->gameObject()->SetActive(true);
    if (_scoutReportComponent) _scoutReportComponent->gameObject()->SetActive(false);
    SetShown(_youthReport, false);
}

// ---- Partial redraws

void PlayerInfo_Panel::RefreshPanelInfo()
{
    // Redraws the labels and status that the user's own actions change, such as listing, bidding
    // and shortlisting. It leaves the enabled state of buttons to UpdateButtons.
    if (!_player) return;
    UpdateTransferListBtnText();
    SetText(_status, _player->GetContractStatusString());
    // With no club to deal with, or with a bid already accepted, the next step is the player's
    // contract; otherwise it is an approach to his club.
    const bool offer = !_player->GetClub() || TransferMarket::HasHadBidAccepted(*_player);
    SetTerm(makeApproachBtnText, offer ? "Offer Contract" : "Make Approach");
    if (CategoryOf(*_player) != Category::Own)
        SetTerm(shortlistBtnText, TransferMarket::IsShortlisted(*_player) ? "RemoveFromShortlist" : "Shortlist Player");
}

void PlayerInfo_Panel::UpdateTransferListBtnText()
{
    if (!_player) return;
    // Outside the window the label is the plain one even for a listed player. Inside it, the label
    // follows his listing, but just for the user's own players.
    if (!IsTransferWindowOpen()) SetTerm(transferListBtnText, "Transfer List");
    else if (CategoryOf(*_player) == Category::Own)
        SetTerm(transferListBtnText, _player->IsTransferListed() ? "RemoveFromTransferList" : "Transfer List");
}

// Works from general to specific: first the groups are shown and enabled by category, then single
// buttons get their own rules, and retirement is applied last. Later steps overrule earlier ones,
// so the order has to be kept.
void PlayerInfo_Panel::UpdateButtons()
{
    if (!_player) return;
    Player& p = *_player;
    const Category category = CategoryOf(p);
    const bool scholar = category == Category::Scholar;
    // A retired player's record waits for its next owner: nothing can be done with him.
    const bool gone = category == Category::Retired;
    for (host::Button* button : _youthPlayerButtons) {
        if (!button) continue;
        button->gameObject()->SetActive(scholar);
        button->SetInteractable(scholar);
    }
    for (host::Button* button : _actionButtons) {
        if (!button) continue;
        button->gameObject()->SetActive(!scholar);
        // On loan the whole group is disabled here. The steps below enable again what a loan still
        // allows, such as renewing or recalling a loaned-out player.
        button->SetInteractable(!p.IsOnLoan() && !scholar && !gone);
    }
    const bool window = IsTransferWindowOpen();
    // A loaned-out player can renew although he is on loan; a player borrowed by the user's club
    // cannot, and nor can one who is retiring.
    Enable(renewContractButton, !scholar && !p.IsRetiring() &&
                                        ((category == Category::Own && !p.IsOnLoan()) || category == Category::LoanedOut));
    // Listing needs an open window, no loan, no transfer lock and a time in the job of at least
    // 91: 90 is refused and 91 accepted.
    Enable(transferButton, !scholar && window && !p.IsOnLoan() && !p.IsTransferLocked() && p.GetTimeInJob() >= 91);
    UpdateLoanButton();
    // Players with a club can be approached only in the window, free agents at any time of year.
    Enable(makeApprochButton, !scholar && !gone && !p.IsOnLoan() && (window || !p.GetClub()));
    // Repeated at the end because the single rules above do not each test for retirement.
    if (gone)
        for (host::Button* button : _actionButtons) Enable(button, false);
}

void PlayerInfo_Panel::UpdateLoanButton()
{
    if (!_player || !loanButton) return;
    Player& p = *_player;
    const Category category = CategoryOf(p);
    // A recall is possible whatever the month or his fitness, so this returns before the window
    // and injury tests below.
    if (category == Category::LoanedOut) {
        loanButton->SetInteractable(true);
        SetTerm(loanButtonText, "Recall Player");
        return;
    }
    loanButton->SetInteractable(category != Category::Retired && IsTransferWindowOpen() && !p.IsOnLoan() && !p.IsInjured());
    SetTerm(loanButtonText, "Loan Player");
    if (!p.IsOnLoan() && category != Category::Own) {
        Club* mine = MyClub();
        // Somebody else's player keeps the button only if the user's club could borrow him; with
        // no club it is hidden. This sets visibility, so it must run after UpdateButtons has shown
        // the group.
        loanButton->gameObject()->SetActive(mine && p.IsPlayerLoanableByClub(mine, true));
    }
}

// Shows the boxes meant for scholars or those for senior players, never both. BringIn repeats it
// in case his category has moved since the fill.
void PlayerInfo_Panel::UpdateYouthSeniorBoxes()
{
    if (!_player) return;
    const bool scholar = CategoryOf(*_player) == Category::Scholar;
    for (host::GameObject* box : _youthPlayerBoxes) SetShown(box, scholar);
    for (host::GameObject* box : _seniorPlayerBoxes) SetShown(box, !scholar);
}

void PlayerInfo_Panel::SetTrainingString()
{
    TRVUser* user = World::CurrentUser();
    if (!_player || !user || !_retrainingString) return;
    auto* button = _retrainingString->gameObject()->GetComponentInParent<host::Button>();
    // The text doubles as the way to its button. One that sits in no button is left untouched.
    if (!button) return;
    const Category category = CategoryOf(*_player);
    if (category != Category::Own && category != Category::Scholar) {
        // Training is not the user's to decide for other clubs' or loaned-out players, so the
        // label is blank for them.
        _retrainingString->SetText("");
        return;
    }
    if (const PlayerRetrainingTimer* timer = user->GetPlayerRetrainingTimer(_player->_pID)) {
        // The timer stores days left, not a date: with 10 left on 5 March the label gives 15
        // March. It is worked out at the time of drawing.
        const host::Date end = DateManager::gameDate.AddDays(timer->countdown);
        _retrainingString->SetText(Utils::StringFormat(host::Localisation::Get("TrainingInProgress"), host::Localisation::Get(Player::GetExactRoleString(timer->newPos)),
                                                       ShortDate(end)));
        // Keeps a second retraining from being started while one is running; the last line of this
        // method enables the button again once no timer is found.
        button->SetInteractable(false);
        return;
    }
    SetTerm(_retrainingString, "TrainingButton");
    button->SetInteractable(true);
}

// Both options are written at each fill: an option without a position shows nothing of the last player.
void PlayerInfo_Panel::CheckRetrainingOptions()
{
    // The options are not worked out at all when none of their four texts exists. If some do,
    // SetText is given the others as they are.
    if (!_player || (!retrainPos1 && !retrainPos1Rating && !retrainPos2 && !retrainPos2Rating)) return;
    const Player::PotentialPositions options = _player->GetPotentialPositions();
    auto show = [](host::Text* name, host::Text* rating, PlayingPosition position, int value) {
        const bool none = position == PlayingPosition::None;
        SetText(name, none ? std::string() : host::Localisation::Get(Player::GetExactRoleString(position)));
        SetText(rating, none ? std::string() : std::to_string(value));
    };
    show(retrainPos1, retrainPos1Rating, options.option1, options.option1Rating);
    show(retrainPos2, retrainPos2Rating, options.option2, options.option2Rating);
}

// ---- Lifecycle

void PlayerInfo_Panel::BringIn(bool calledByManager)
{
    // There is nothing to draw without a player, so this returns to the last screen before the
    // base class brings the panel in.
    if (!_player) {
        host::Log::Warning("Player information screen brought in with no player: back to the last screen");
        GoToLastPanel();
        return;
    }
    BasePanel::BringIn(calledByManager);
    // The budgets are the club's and not the player's, so they are refreshed when the manager
    // brings the screen in and not in Fill. Without a club the texts stay as they are.
    if (calledByManager) {
        if (const Club* club = MyClub()) {
            SetText(_availableWageText, Utils::StringFormat(host::Localisation::Get("WagesAvailableAmount"),
                                                            Utils::GetFormattedCurrency(club->_financeController->GetRemainingWageBudget(true))));
            SetText(_availableFundsText, Utils::StringFormat(host::Localisation::Get("FundsAvailableAmount"),
                                                             Utils::GetFormattedCurrency(club->_financeController->GetRemainingTransferBudget(true))));
        }
    }
    // The date, a loan or a bid may have changed since Fill, so the button rules are applied again
    // on showing.
    UpdateButtons();
    UpdateYouthSeniorBoxes();
}

void PlayerInfo_Panel::Dismiss()
{
    BasePanel::Dismiss();
    // Taking the back of an empty vector is undefined, and the list is empty when the panel is
    // dismissed before a fill.
    if (m_retrainTokens.empty()) return;
    PlayerRetraining_Popup::retrainTriggered.Unsubscribe(m_retrainTokens.back());
    m_retrainTokens.pop_back();
}

void PlayerInfo_Panel::Update()
{
    BasePanel::Update();
    // Waits for a talk opened from this screen to close, since its result can change the player.
    // Polling ends when the pointer is cleared.
    if (m_talkShown) {
        // Its group may bring it in a frame later: it counts as gone only after it was shown.
        if (m_talkShown->IsActive()) m_talkSeen = true;
        else if (m_talkSeen) {
            // Cleared before the check, so the closing is handled once even if StillAsShown opens
            // another screen.
            m_talkShown = nullptr;
            // A loan agreed moves him to another instance of this screen; else the buttons change.
            if (StillAsShown()) RefreshPanelInfo();
        }
    }
    TRVUser* user = World::CurrentUser();
    // Watches for an approach that has just been paid for. Staff are excluded here because the ID
    // compared below is then not a player's.
    if (!_player || !user || !user->SetupPaidForBid || user->paidToApproachIsStaff) return;
    // Both instances may have been given this player, so the ID alone is not enough: only the
    // active one carries on with the approach.
    if (user->paidToApproachPlayerStaff != _player->_pID || !IsActive()) return;
    // Cleared before the call, or the approach would start again on the next frame.
    user->SetupPaidForBid = false;
    OnClickMakeApproach();
}

// True means the category is as drawn and the caller may go on. False means there is no player, or
// that he has just been drawn anew or opened elsewhere, so the caller should stop acting on the
// old state.
bool PlayerInfo_Panel::StillAsShown()
{
    if (!_player) return false;
    if (CategoryOf(*_player) == m_shownCategory) return true;
    // Sold, loaned or retired since: the screen shows him as he is now, on the right instance.
    host::Log::Info("Player information: " + _player->_playerName + " changed while shown; refilled");
    Player* player = _player;
    const bool own = ShownByOwnScreen(CategoryOf(*player));
    // The same instance still fits when both sides agree: an own player who is loaned out is
    // refilled here, as both belong to the own screen. An outside player who has just signed is
    // opened on the other instance. Fill also updates m_shownCategory, so the next check passes.
    if (own == (m_kind == ui::ScreenKind::PlayerInfoPanel)) Fill(*player);
    else Open(player);
    return false;
}

// ---- For tests and scripts

std::string PlayerInfo_Panel::TextOf(std::string_view part) const
{
    const host::GameObject* object = m_layout.Find(part);
    // Accepts the name of a text or of a container such as a button, whose label is then returned.
    // A part that does not exist and a part without text both give an empty string.
    const host::Text* text = object ? object->GetComponentInChildren<host::Text>(true) : nullptr;
    return text ? text->text() : std::string();
}

bool PlayerInfo_Panel::Shown(std::string_view part) const
{
    const host::GameObject* object = m_layout.Find(part);
    // Reports the part's own switch, not whether it can be seen: a part left active inside a
    // hidden row still counts as shown.
    return object && object->activeSelf();
}

bool PlayerInfo_Panel::Enabled(std::string_view part) const
{
    const host::GameObject* object = m_layout.Find(part);
    const auto* button = object ? object->GetComponent<host::Button>() : nullptr;
    // False also for an unknown name or a part that is not a button, so a misspelt name looks like
    // a disabled button.
    return button && button->interactable();
}
