/*
 * Runs the season's awards ceremony as a hub screen. BringIn prepares the awards and ShowPage
 * fills the cards for the current page, then a typewriter reveals the presenter's speech from
 * Update. When the speech ends the buttons appear, and OnNext moves to the next page until the
 * outro state closes the panel. The visible Next button doubles as the sign that typing is over,
 * so hiding or showing it also starts or stops the typing. ShownPopUps::inAwards is set by
 * StartAwards and cleared when the dismissal completes.
 */
#include "screens/media/SeasonAwardsPanel.h"

#include "screens/media/CardGrid.h"
#include "screens/media/SeasonAwardsEntry.h"
#include "services/Avatar.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/GameHubScene.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "model/Club.h"
#include "model/Player.h"

#include <array>

namespace {

using ui::At;
using ui::MakePart;
using ui::PartKind;

// These names tie the layout, the bindings and the later lookups together, so they are spelled
// once.
constexpr const char* kSpeech = "Awards Speech";
constexpr const char* kNext = "Awards Next";
constexpr const char* kSkip = "Awards Skip";
constexpr int kLandscapeColumns = 4;
constexpr int kPortraitColumns = 2;

struct AwardLine {
    const char* name;
    const char* term;
};
// The order matters: MakeEntry pairs these lines by index with the fields of the entry. A line
// added or moved here needs the same change in both arrays there.
constexpr std::array<AwardLine, 5> kLines = {{{"Winner", "AwardChampion"},
                                              {"Manager", "AwardManagerOfTheSeason"},
                                              {"Scorer", "AwardTopScorer"},
                                              {"Player", "AwardPlayerOfTheYear"},
                                              {"Young", "AwardYoungPlayerOfTheYear"}}};

// The number keeps part names distinct between cards: the winner's text on card 2 is "Award Card 2
// Winner Text".
std::string CardPart(int card, const std::string& part) { return "Award Card " + std::to_string(card) + " " + part; }
std::string CardName(int card) { return "Award Card " + std::to_string(card); }

ui::Part Card(int card)
{
    std::vector<ui::Part> parts = {
        MakePart(PartKind::Image, CardPart(card, "Trophy"), At({0, 1}, {10, -10}, {70, 70})),
        MakePart(PartKind::Rect, CardPart(card, "Badge"), At({1, 1}, {-10, -10}, {60, 60})),
        MakePart(PartKind::Text, CardPart(card, "Name"), At({0, 1}, {90, -10}, {280, 70})).Style("Line"),
    };
    for (size_t i = 0; i < kLines.size(); ++i) {
        // Lines follow one another without a gap, as the step equals their height: -90, -134,
        // -178, -222 and -266. A sixth would start at -310 on a card that is 320 high.
        const float y = -90.0f - 44.0f * static_cast<float>(i);
        const std::string line = kLines[i].name;
        parts.push_back(MakePart(PartKind::Rect, CardPart(card, line), At({0.5f, 1}, {0, y}, {440, 44})).Children({
            MakePart(PartKind::Text, CardPart(card, line + " Label"), At({0, 0.5f}, {10, 0}, {170, 40}))
                .Term(kLines[i].term)
                .Style("Line"),
            MakePart(PartKind::Text, CardPart(card, line + " Text"), At({1, 0.5f}, {-10, 0}, {250, 40})).Style("Line"),
        }));
    }
    return MakePart(PartKind::Image, CardName(card), At({0, 1}, {0, 0}, {450, 320})).Style("Card").Children(std::move(parts));
}

// Makes as many cards as the largest page needs, since cards are reused from page to page and none
// are added later.
ui::ScreenLayout MakeLayout()
{
    const int cards = SeasonAwards::LargestPage();
    std::vector<ui::Part> cardParts;
    ui::ScreenLayout layout;
    for (int i = 0; i < cards; ++i) {
        cardParts.push_back(Card(i));
        // Replaces the placeholder position from Card with a grid cell. The grid starts below the
        // speech bubble: in landscape the bubble runs from -80 to -230 and the cards start at
        // -250, in portrait from -90 to -390 and the cards start at -420.
        cardParts.back().place = CardGridPlace(i, kLandscapeColumns, {450, 320}, -250);
        layout.portrait.push_back({CardName(i), CardGridPlace(i, kPortraitColumns, {450, 320}, -420)});
    }
    layout.name = "Season Awards";
    std::vector<ui::Part> children = {
        MakePart(PartKind::Text, "Awards Title", At({0.5f, 1}, {0, -10}, {900, 70})).Term("AwardsTitle").Style("Title"),
        MakePart(PartKind::Rect, "Awards Presenter", At({0, 1}, {30, -80}, {150, 150})),
        MakePart(PartKind::Image, "Awards Speech Bubble", At({0, 1}, {200, -80}, {1500, 150})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, kSpeech, ui::Fill(12)).Style("Body"),
        }),
        MakePart(PartKind::Button, kSkip, At({1, 0}, {-360, 30}, {300, 80})).Term("Skip").Sprite("RoundedPanel").Style("ButtonBlue"),
        MakePart(PartKind::Button, kNext, At({1, 0}, {-30, 30}, {300, 80})).Term("AwardsNext").Sprite("RoundedPanel").Style("ButtonGold"),
    };
    // The parts are moved out, so cardParts must not be read after this loop.
    for (ui::Part& card : cardParts) children.push_back(std::move(card));
    layout.root = MakePart(PartKind::Image, "Season Awards", ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.portrait.push_back({"Awards Title", At({0.5f, 1}, {90, -10}, {800, 70})});
    layout.portrait.push_back({"Awards Speech Bubble", At({0, 1}, {200, -90}, {850, 300})});
    layout.portrait.push_back({kSkip, At({0, 0}, {30, 30}, {300, 90})});
    layout.portrait.push_back({kNext, At({1, 0}, {-30, 30}, {300, 90})});
    layout.handlers = {kNext, kSkip};
    return layout;
}

SeasonAwardsEntry* MakeEntry(const ui::BuiltLayout& built, int card)
{
    auto* entry = built.Find(CardName(card))->AddComponent<SeasonAwardsEntry>();
    entry->trophyImage = built.Get<host::Image>(CardPart(card, "Trophy"));
    entry->competitionBadge = built.Find(CardPart(card, "Badge"))->AddComponent<CompetitionBadge>();
    entry->competitionName = built.Get<host::Text>(CardPart(card, "Name"));
    // Addresses of the entry's fields, in the order of kLines, so that the loop below can fill the
    // object and the text of each line by index.
    std::array<host::GameObject**, 5> objects = {&entry->winnerObj, &entry->managerOTYObj, &entry->topScorerObj,
                                                 &entry->playerOTYObj, &entry->youngPlayerOTYObj};
    std::array<host::Text**, 5> texts = {&entry->winnerTxt, &entry->managerOTYTxt, &entry->topScorerTxt,
                                         &entry->playerOTYTxt, &entry->youngPlayerOTYTxt};
    for (size_t i = 0; i < kLines.size(); ++i) {
        *objects[i] = built.Find(CardPart(card, kLines[i].name));
        *texts[i] = built.Get<host::Text>(CardPart(card, std::string(kLines[i].name) + " Text"));
    }
    return entry;
}

void Show(const ui::BuiltLayout& built, const char* part, bool shown)
{
    if (host::GameObject* object = built.Find(part)) object->SetActive(shown);
}

} // namespace

// Built once, on first use, so the number of cards is settled then.
const ui::ScreenLayout& SeasonAwardsPanel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

// Gives the hub a factory under the group's name, through which it can create the panel for either
// orientation.
void SeasonAwardsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout());
    GameHubScene::RegisterScreen(GroupID, [](host::GameObject* parent, bool landscape) { return Create(parent, landscape); });
}

SeasonAwardsPanel* SeasonAwardsPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<SeasonAwardsPanel>();
    built.Bind(kNext, [panel] { panel->OnNext(); });
    built.Bind(kSkip, [panel] { panel->OnSkip(); });
    panel->presenterAvatar = Avatar::Create(built.Find("Awards Presenter"), 140.0f);
    // The typed part in the text's own colour, the rest laid out unseen.
    built.Get<host::Text>(kSpeech)->SetSupportRichText(true);
    built.Get<host::Text>(kSpeech)->SetAlignment(host::TextAnchor::UpperLeft);
    // Uses the same count as the layout, so each lookup has its card, and an index in competitions
    // is also the card's number.
    for (int i = 0; i < SeasonAwards::LargestPage(); ++i) panel->competitions.push_back(MakeEntry(built, i));
    // Comes after the last lookup through built; from here on the panel finds its buttons and
    // speech through m_layout.
    panel->m_layout = std::move(built);
    return panel;
}

// A call while the ceremony is on does nothing, so the awards do not start again from the first
// page.
void SeasonAwardsPanel::StartAwards()
{
    if (ShownPopUps::inAwards) return;
    BringIn();
    ShownPopUps::inAwards = true;
}

// The ceremony is set up when the flag is true; otherwise the base class alone acts. Prepare has
// to come before ShowPage, which reads the state and the page's competitions from it.
void SeasonAwardsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (presenterAvatar) presenterAvatar->SetFromSeed(SeasonAwards::kPresenterSeed);
    m_awards.Prepare();
    ShowPage();
    ShownPopUps::awardsPending = false;
}

// The flag falls here and not where Dismiss is called, so StartAwards stays blocked until the
// dismissal has completed.
void SeasonAwardsPanel::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    ShownPopUps::inAwards = false;
}

void SeasonAwardsPanel::ShowPage()
{
    // Hiding every card first matters when a page is shorter than the last one: after five cards,
    // a page of two would otherwise leave three old ones in view.
    for (SeasonAwardsEntry* card : competitions) card->gameObject()->SetActive(false);
    // The outro has no page of its own, so the panel closes before any card is filled or speech
    // started.
    if (m_awards.awardState == SeasonAwards::AwardState::Outro) {
        Dismiss();
        return;
    }
    const std::vector<std::string> ids = m_awards.PageCompetitions();
    for (size_t i = 0; i < ids.size() && i < competitions.size(); ++i)
        // A competition no table holds keeps its card hidden rather than show an old page's.
        competitions[i]->gameObject()->SetActive(competitions[i]->SetCompetition(ids[i]));
    // The intro page also honours the player of the year, in the first card the competitions leave
    // free: with three competitions that is index 3. When they fill every card, or no player is
    // found, this award is left out.
    if (m_awards.awardState == SeasonAwards::AwardState::Intro && ids.size() < competitions.size()) {
        if (const Player* best = SeasonAwards::GetPlayerOfTheYear()) {
            const Club* club = best->GetClub();
            SeasonAwardsEntry* card = competitions[ids.size()];
            // A player without a club gets an empty club name.
            card->SetCompetition(host::Localisation::Get("PlayerOfTheYear"), best->_playerName,
                                 club ? club->_clubName : std::string());
            card->gameObject()->SetActive(true);
        }
    }
    // Must come before the typing starts. StartTickerTape can show the buttons again at once if
    // the typewriter has nothing left to say, and hiding them afterwards would undo that.
    Show(m_layout, kSkip, false);
    Show(m_layout, kNext, false);
    StartTickerTape();
}

// The text is drawn straight away, so the previous page's speech does not linger until the next
// update.
void SeasonAwardsPanel::StartTickerTape()
{
    m_typewriter.Start(m_awards.GetDisplayText());
    if (presenterAvatar) presenterAvatar->Speak(true);
    UpdateDisplayedText();
}

// Called at the start of a page and on each typing step. The end of the speech is noticed here,
// after the final text has been set.
void SeasonAwardsPanel::UpdateDisplayedText()
{
    auto* speech = m_layout.Get<host::Text>(kSpeech);
    if (speech) speech->SetText(m_typewriter.Markup(speech->color()));
    if (!m_typewriter.Speaking()) SpeechFinished();
}

// Showing Next makes ButtonsShown true, which stops Update from typing further.
void SeasonAwardsPanel::SpeechFinished()
{
    if (presenterAvatar) presenterAvatar->Speak(false);
    Show(m_layout, kSkip, true);
    Show(m_layout, kNext, true);
}

void SeasonAwardsPanel::Update()
{
    BasePanel::Update();
    // Typing waits while the panel is inactive and ends once the buttons are up; the base class is
    // updated in either case.
    if (!IsActive() || ButtonsShown()) return;
    // Advances by elapsed time, so the typing speed does not depend on the frame rate.
    m_typewriter.Advance(host::Time::deltaTime);
    UpdateDisplayedText();
}

// Reads the button's own active flag. A button that cannot be found counts as not shown.
bool SeasonAwardsPanel::ButtonsShown() const
{
    const host::GameObject* next = m_layout.Find(kNext);
    return next && next->activeSelf();
}

void SeasonAwardsPanel::OnNext()
{
    using State = SeasonAwards::AwardState;
    const State before = m_awards.awardState;
    // Presses in any other state are ignored, so the awards cannot be moved on past the outro
    // while the panel is closing.
    if (before != State::Intro && before != State::YourCountryAwards && before != State::OtherCountryAwards) return;
    m_awards.OnNext();
    ShowPage();
}

// Leaves from any page without touching the award state; the next BringIn by the manager prepares
// it afresh.
void SeasonAwardsPanel::OnSkip() { Dismiss(); }
void SeasonAwardsPanel::OnDismiss() { Dismiss(); }
