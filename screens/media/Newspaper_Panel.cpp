/*
 * Builds the broadsheet and tabloid layouts and shows one headline on the chosen paper. ShowPage
 * raises Newspaper::showingHeadline, halts the game's advance and brings the panel in; Fill then
 * takes the next headline and writes texts, faces and the small league table. m_page holds a value
 * exactly while a paper counts as up. The close button applies the headline's effect and
 * dismisses, after which DismissCompleteEvent clears the page and reports it put down. Hiding or
 * destroying the panel earlier only clears the page and lowers the flag.
 */
#include "screens/media/Newspaper_Panel.h"

#include "services/Avatar.h"
#include "services/SocialManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/LeagueSnapshotPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/SocialSharing.h"
#include "host/ui/Text.h"
#include "messages/Newspaper.h"
#include "model/Country.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>
#include <stdexcept>

namespace {

using ui::At;
using ui::MakePart;
using ui::PartKind;

// Layout, portrait list, handlers and look-ups find parts by these strings, so they share one
// constant for each.
constexpr const char* kDate = "Paper Date";
constexpr const char* kHeadline = "Paper Headline";
constexpr const char* kSubText = "Paper Sub Heading";
constexpr const char* kQuote = "Paper Quote";
constexpr const char* kInterviewName = "Paper Interview Name";
constexpr const char* kShareArea = "Paper Share Area";
constexpr const char* kShareText = "Paper Share Text";
constexpr const char* kTweet = "Paper Tweet";
constexpr const char* kFacebook = "Paper Facebook";
constexpr const char* kInstagram = "Paper Instagram";
constexpr const char* kClose = "Paper Close";
// Draws among the best-rated managers of the world.
constexpr int kInterviewDraw = 25;

// Row("Paper League Badge", 2) gives "Paper League Badge 2". LeagueRows names the parts with it
// and Create finds them with it, so both must keep using the same prefixes.
std::string Row(const char* part, int row) { return std::string(part) + " " + std::to_string(row); }

ui::Part Label(const char* name, ui::Placement place, const char* style = "Body")
{
    return MakePart(PartKind::Text, name, place).Style(style);
}

ui::Part Button(const char* name, ui::Placement place, const char* term, const char* style)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style(style);
}

std::vector<ui::Part> LeagueRows()
{
    std::vector<ui::Part> rows;
    for (int i = 0; i < Newspaper_Panel::kLeagueRows; ++i) {
        // Rows are 50 high and 60 apart. Row 3 runs from -180 to -230, so four rows fit the league
        // box's height of 240.
        const float y = -60.0f * i;
        rows.push_back(MakePart(PartKind::Rect, Row("Paper League Badge", i), At({0, 1}, {0, y}, {50, 50})));
        rows.push_back(MakePart(PartKind::Text, Row("Paper League Name", i), At({0, 1}, {60, y}, {400, 50})).Style("Line"));
        rows.push_back(MakePart(PartKind::Text, Row("Paper League Played", i), At({1, 1}, {-90, y}, {80, 50})).Style("Line"));
        rows.push_back(MakePart(PartKind::Text, Row("Paper League Points", i), At({1, 1}, {0, y}, {90, 50})).Style("Line"));
    }
    return rows;
}

// The two papers share their parts; the tabloid sets its headline over the picture in its own
// colours.
ui::ScreenLayout MakeLayout(const char* name, bool tabloid)
{
    // Apart from the layout's name, the flag changes just the bar style and the title's term. Part
    // names are the same in both papers, which lets Create bind either one with the same code.
    const char* masthead = tabloid ? "ButtonGold" : "TitleBar";
    ui::ScreenLayout layout;
    layout.name = name;
    layout.root = MakePart(PartKind::Image, name, ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Paper Page", At({0.5f, 0.5f}, {0, 0}, {1800, 1000})).Style("Paper").Children({
            MakePart(PartKind::Image, "Paper Masthead", At({0.5f, 1}, {0, -20}, {1760, 90})).Style(masthead).Children({
                Label("Paper Title", At({0.5f, 0.5f}, {0, 0}, {1200, 80}), "Heading").Term(tabloid ? "PaperTabloidName" : "PaperBroadsheetName"),
            }),
            Label(kDate, At({0.5f, 1}, {0, -115}, {1700, 40})),
            MakePart(PartKind::Image, "Paper Headline Bar", At({0.5f, 1}, {0, -165}, {1760, 130})).Style(masthead).Children({
                Label(kHeadline, At({0.5f, 0.5f}, {0, 0}, {1720, 130}), "Heading"),
            }),
            MakePart(PartKind::Rect, "Paper Face", At({0, 1}, {60, -320}, {240, 240})),
            Label(kSubText, At({0, 1}, {340, -320}, {1400, 90})),
            Label(kQuote, At({0, 1}, {340, -420}, {1400, 130})),
            MakePart(PartKind::Rect, "Paper League", At({0, 0}, {60, 40}, {640, 240})).Children(LeagueRows()),
            // The face's clothes hang below its box: the name goes under them.
            MakePart(PartKind::Rect, "Paper Interview Face", At({0, 0}, {780, 150}, {130, 130})),
            Label(kInterviewName, At({0, 0}, {720, 40}, {250, 40})),
            MakePart(PartKind::Rect, kShareArea, At({1, 0}, {-40, 140}, {640, 150})).Children({
                Label(kShareText, At({0.5f, 1}, {0, -5}, {620, 50})),
                Button(kTweet, At({0.5f, 0}, {-200, 10}, {180, 80}), "ShareTweet", "ButtonBlue"),
                Button(kFacebook, At({0.5f, 0}, {0, 10}, {180, 80}), "ShareFacebook", "ButtonBlue"),
                Button(kInstagram, At({0.5f, 0}, {200, 10}, {180, 80}), "ShareInstagram", "ButtonBlue"),
            }),
            Button(kClose, At({1, 0}, {-40, 40}, {320, 80}), "CloseButton", "ButtonGold"),
        }),
    });
    // Parts missing from this list keep their places within their parents. The league rows are an
    // example: when the box widens from 640 to 900, the played and points columns move out with
    // its right edge, to which they are anchored.
    layout.portrait = {
        {"Paper Page", At({0.5f, 0.5f}, {0, 0}, {1040, 1800})},
        {"Paper Masthead", At({0.5f, 1}, {0, -20}, {1000, 90})},
        {"Paper Title", At({0.5f, 0.5f}, {0, 0}, {960, 80})},
        {kDate, At({0.5f, 1}, {0, -115}, {960, 40})},
        {"Paper Headline Bar", At({0.5f, 1}, {0, -165}, {1000, 200})},
        {kHeadline, At({0.5f, 0.5f}, {0, 0}, {960, 190})},
        {"Paper Face", At({0, 1}, {40, -390}, {240, 240})},
        {kSubText, At({0, 1}, {300, -390}, {700, 240})},
        {kQuote, At({0.5f, 1}, {0, -660}, {960, 200})},
        {"Paper League", At({0.5f, 1}, {0, -890}, {900, 240})},
        {"Paper Interview Face", At({0, 0}, {60, 420}, {150, 150})},
        {kInterviewName, At({0, 0}, {0, 320}, {270, 40})},
        {kShareArea, At({1, 0}, {-40, 400}, {640, 150})},
        {kClose, At({0.5f, 0}, {0, 120}, {400, 100})},
    };
    // Create binds a handler to each of these four names.
    layout.handlers = {kTweet, kFacebook, kInstagram, kClose};
    return layout;
}

void SetText(const ui::BuiltLayout& built, const char* part, const std::string& text)
{
    // A part the layout lacks is skipped, so callers need no check of their own.
    if (auto* widget = built.Get<host::Text>(part)) widget->SetText(text);
}

void Show(const ui::BuiltLayout& built, const char* part, bool shown)
{
    if (host::GameObject* object = built.Find(part)) object->SetActive(shown);
}

} // namespace

const ui::ScreenLayout& Newspaper_Panel::Broadsheet()
{
    // Built on the first call and kept, so Register and every Create work from the same layout
    // object.
    static const ui::ScreenLayout layout = MakeLayout("Newspaper Broadsheet", false);
    return layout;
}

const ui::ScreenLayout& Newspaper_Panel::Tabloid()
{
    static const ui::ScreenLayout layout = MakeLayout("Newspaper Tabloid", true);
    return layout;
}

void Newspaper_Panel::Register()
{
    ui::DeclaredScreens::Register(Broadsheet());
    ui::DeclaredScreens::Register(Tabloid());
    // The pop-up's name decides which paper is built; the panel itself does not store whether it
    // is the tabloid.
    GameHubScene::RegisterScreen("NewspaperPopUp", [](host::GameObject* parent, bool landscape) {
        return Create(parent, landscape, false);
    });
    GameHubScene::RegisterScreen("NewspaperTabloidPopUp", [](host::GameObject* parent, bool landscape) {
        return Create(parent, landscape, true);
    });
}

Newspaper_Panel* Newspaper_Panel::Create(host::GameObject* parent, bool landscape, bool tabloid)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(tabloid ? Tabloid() : Broadsheet(), parent, landscape);
    auto* paper = built.root()->AddComponent<Newspaper_Panel>();
    built.Bind(kClose, [paper] { paper->OnDismiss(); });
    // Each share is followed by the buttons' going away.
    built.Bind(kTweet, [paper] { paper->OnTweet(); paper->DisableShareButtons(); });
    built.Bind(kFacebook, [paper] { paper->OnPostToFB(); paper->DisableShareButtons(); });
    built.Bind(kInstagram, [paper] { paper->OnPostToInstagram(); paper->DisableShareButtons(); });
    paper->avatar = Avatar::Create(built.Find("Paper Face"), 180.0f);
    paper->interviewManager = Avatar::Create(built.Find("Paper Interview Face"), 100.0f);
    auto* league = built.Find("Paper League")->AddComponent<LeagueSnapshotPanel>();
    // The four lists are filled in step, so entry i of each belongs to row i of the table.
    for (int i = 0; i < kLeagueRows; ++i) {
        league->teamBadges.push_back(built.Find(Row("Paper League Badge", i))->AddComponent<ClubBadge>());
        league->teamNames.push_back(built.Get<host::Text>(Row("Paper League Name", i)));
        league->teamGamesPlayed.push_back(built.Get<host::Text>(Row("Paper League Played", i)));
        league->teamPoints.push_back(built.Get<host::Text>(Row("Paper League Points", i)));
    }
    paper->leagePanel = league;
    // The local layout is empty of use after this move, so all binding and finding has to come
    // before it.
    paper->m_layout = std::move(built);
    return paper;
}

bool Newspaper_Panel::ShowPage()
{
    // Nothing has been touched yet at this point: on false the flag is not raised and the game's
    // advance is not halted.
    if (!HasParentGroup()) return false;
    // Up from this moment: the scheduler must not read the headline as put down.
    Newspaper::showingHeadline = true;
    if (GameController::Instance) GameController::Instance->HaltAdvance();
    BringIn();
    return true;
}

void Newspaper_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // Navigation stays off while the paper is up; DismissCompleteEvent turns it on again.
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(false);
    Fill();
}

void Newspaper_Panel::Fill()
{
    // Raised here as well, because BringIn can be reached without ShowPage.
    Newspaper::showingHeadline = true;
    NewspaperData* record = Newspaper::GetNextNewspaperHeadline();
    // With no headline waiting, a page is made from empty data. m_page therefore always holds a
    // value below, where it is used without a check.
    m_page = NewspaperPage::Fill(record ? *record : NewspaperData{});
    SetText(m_layout, kDate,
            Utils::StringFormat(host::Localisation::Get("NewspaperTitlePageAndDate"), DateManager::gameDate.ToString()));
    SetText(m_layout, kHeadline, m_page->PrintedHeadline());
    // FillTexts catches its own failures, so the steps after it, HeadlineShown included, still
    // run.
    FillTexts();
    SetAvatar();
    ShowMiniLeague();
    EnableShareButtons();
    ShowRandomInterview();
    Newspaper::HeadlineShown(record);
    Show(m_layout, kShareArea, true);
}

void Newspaper_Panel::FillTexts()
{
    try {
        // A text the page does not have is written as an empty string, which also wipes the words
        // of an earlier headline.
        SetText(m_layout, kSubText, m_page->GetSubHeadingText().value_or(std::string()));
        SetText(m_layout, kQuote, m_page->GetQuoteText().value_or(std::string()));
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("The newspaper's texts failed: ") + error.what());
        // Both texts are blanked whichever one failed: if the quote throws, the sub heading has
        // already been written and goes too.
        SetText(m_layout, kSubText, {});
        SetText(m_layout, kQuote, {});
    }
}

void Newspaper_Panel::SetAvatar()
{
    const NewspaperPage::Picture picture = m_page->GetPicture();
    // An unchanged picture leaves the face as it stands.
    if (!picture.changed || !avatar) return;
    avatar->SetFromSeed(picture.seed);
    // The kit is optional; without one only the face is set.
    if (picture.kit) avatar->SetPlayerClothes(1, picture.kit->GetKitColor(1), picture.kit->GetKitColor(2));
}

void Newspaper_Panel::ShowMiniLeague()
{
    if (leagePanel) leagePanel->RefreshPanel(Country::Max, 0);
}

void Newspaper_Panel::ShowRandomInterview()
{
    if (!interviewManager) return;
    // The pointers are borrowed from the world's staff list and are used only within this call.
    std::vector<const Staff*> managers;
    for (const auto& staff : World::StaffList())
        if (staff && staff->_position == StaffType::Manager) managers.push_back(staff.get());
    // On an empty list, size() - 1 below would wrap round to a huge index.
    if (managers.empty()) return;
    // Best rating first, so an index is a rank; managers with equal ratings keep their order in
    // the staff list.
    std::stable_sort(managers.begin(), managers.end(),
                     [](const Staff* a, const Staff* b) { return a->_rating > b->_rating; });
    // The draw is capped at the last manager. With ten managers a draw of 17 becomes index 9, so
    // in a short list the lowest rated one comes up more often than the others.
    const size_t index = std::min(static_cast<size_t>(host::Random::Range(0, kInterviewDraw)), managers.size() - 1);
    interviewManager->SetFromSeed(managers[index]->_avatarID);
    SetText(m_layout, kInterviewName, managers[index]->_name);
}

void Newspaper_Panel::EnableShareButtons()
{
    // Every new headline brings the buttons back, since a share on the previous one hid them.
    for (const char* button : {kTweet, kFacebook, kInstagram}) Show(m_layout, button, true);
    SetText(m_layout, kShareText, host::Localisation::Get("SHARE HEADLINE WITH FRIENDS"));
}

void Newspaper_Panel::DisableShareButtons()
{
    for (const char* button : {kTweet, kFacebook, kInstagram}) Show(m_layout, button, false);
    SetText(m_layout, kShareText, "Shared!");
}

void Newspaper_Panel::Share(int network)
{
    SocialManager* social = SocialManager::Instance;
    if (!social) {
        host::Log::Warning("Newspaper share: no social manager in this run");
        return;
    }
    // The sharing calls take a callback for their result; nothing on this page depends on it.
    const auto ignore = [](bool) {};
    // The number is one of the enumerators, cast by the three button methods below; a value
    // without a case shares nothing.
    switch (static_cast<host::SocialSharing::Network>(network)) {
    case host::SocialSharing::Network::ShortMessage: social->ShareTwitterScreenshot(ignore); break;
    case host::SocialSharing::Network::Social: social->FacebookShareScreenshot(ignore); break;
    case host::SocialSharing::Network::Photo:
        // This is the one network that is handed the headline as text, or an empty string when no
        // page is up.
        social->ShareInstagramScreenshot(m_page ? m_page->PrintedHeadline() : std::string(), ignore);
        break;
    }
}

void Newspaper_Panel::OnTweet() { Share(static_cast<int>(host::SocialSharing::Network::ShortMessage)); }
void Newspaper_Panel::OnPostToFB() { Share(static_cast<int>(host::SocialSharing::Network::Social)); }
void Newspaper_Panel::OnPostToInstagram() { Share(static_cast<int>(host::SocialSharing::Network::Photo)); }

void Newspaper_Panel::OnDismiss()
{
    // The effect is applied while the page still exists; it is cleared later, in
    // DismissCompleteEvent. Closing by this route is what sets a used headline apart from one that
    // was taken away.
    if (m_page) m_page->OnDismissHeadline();
    Dismiss();
}

void Newspaper_Panel::DismissCompleteEvent()
{
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(true);
    // The page is put down before the base hides the object, so hiding does not count as a
    // paper taken away.
    const bool wasUp = m_page.has_value();
    m_page.reset();
    BasePanel::DismissCompleteEvent();
    // By now OnDisable may have run and found no page, leaving showingHeadline alone, so the news
    // goes out through this call. A dismissal without a page reports nothing.
    if (wasUp) Newspaper::PaperPutDown();
}

std::string Newspaper_Panel::Shown(const char* part) const
{
    // A missing part reads as an empty string, the same as a part with no text.
    const auto* text = m_layout.Get<host::Text>(part);
    return text ? text->text() : std::string();
}

bool Newspaper_Panel::ShareButtonsShown() const
{
    // One button can answer for all three because they are switched on and off together.
    const host::GameObject* tweet = m_layout.Find(kTweet);
    return tweet && tweet->activeSelf();
}

void Newspaper_Panel::ReleasePage()
{
    // A paper taken away while up (a change of scene) leaves the scheduler free; its effect is
    // not applied.
    if (m_page) Newspaper::showingHeadline = false;
    // Clearing the page makes a second call do nothing, as when OnDestroy follows OnDisable.
    // Otherwise it could lower the flag for a paper that has come up since.
    m_page.reset();
}

void Newspaper_Panel::OnDisable()
{
    ReleasePage();
    BasePanel::OnDisable();
}

void Newspaper_Panel::OnDestroy()
{
    ReleasePage();
    BasePanel::OnDestroy();
}
