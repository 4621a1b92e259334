/*
 * Shows the user's recorded monthly awards as a grid of league cards. The layout is declared once
 * with as many cards as the country with the most leagues needs, and Create attaches an entry to
 * each card by looking its parts up by name. Every time the manager brings the panel in, the first
 * cards are filled from the current user's awards and the rest are hidden, so no cards are made or
 * removed while the game runs.
 */
#include "screens/media/MonthlyAwardsPanel.h"

#include "screens/media/CardGrid.h"
#include "screens/media/MonthlyAwardEntry.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/hub/GameHubScene.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>

namespace {

using ui::At;
using ui::MakePart;
using ui::PartKind;

constexpr const char* kClose = "Monthly Close";
constexpr host::Vector2 kCardSize{460, 400};
constexpr int kLastCountry = 909;

std::string CardName(int card) { return "Monthly Card " + std::to_string(card); }
// Gives names such as "Monthly Card 2 Manager". Card and MakeEntry both build them here, so a part
// renamed in one must be renamed in the other.
std::string CardPart(int card, const std::string& part) { return CardName(card) + " " + part; }

ui::Part Card(int card, ui::Placement place)
{
    std::vector<ui::Part> parts = {
        MakePart(PartKind::Rect, CardPart(card, "Badge"), At({0, 1}, {10, -10}, {60, 60})),
        MakePart(PartKind::Text, CardPart(card, "Name"), At({0, 1}, {80, -10}, {370, 60})).Style("Line"),
        MakePart(PartKind::Text, CardPart(card, "Manager Label"), At({0, 1}, {10, -80}, {440, 36}))
            .Term("MonthlyAwardManager")
            .Style("Line"),
        MakePart(PartKind::Text, CardPart(card, "Manager"), At({0, 1}, {10, -116}, {440, 40})).Style("Body"),
        MakePart(PartKind::Text, CardPart(card, "Scorers Label"), At({0, 1}, {10, -160}, {440, 36}))
            .Term("MonthlyAwardScorers")
            .Style("Line"),
    };
    for (int i = 0; i < MonthlyAwardEntry::kScorers; ++i) {
        // Rows are 38 apart and 38 high: the first starts at -200, the fifth at -352 and ends at
        // -390, just inside the card's height of 400. A sixth scorer would not fit.
        const float y = -200.0f - 38.0f * static_cast<float>(i);
        parts.push_back(MakePart(PartKind::Text, CardPart(card, "Scorer " + std::to_string(i)), At({0, 1}, {10, y}, {330, 38}))
                            .Style("Line"));
        parts.push_back(MakePart(PartKind::Text, CardPart(card, "Goals " + std::to_string(i)), At({1, 1}, {-10, y}, {100, 38}))
                            .Style("Line"));
    }
    return MakePart(PartKind::Image, CardName(card), place).Style("Card").Children(std::move(parts));
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "Monthly Awards";
    std::vector<ui::Part> children = {
        MakePart(PartKind::Text, "Monthly Title", At({0.5f, 1}, {0, -10}, {900, 70})).Term("MonthlyAwardsTitle").Style("Title"),
        MakePart(PartKind::Button, kClose, At({1, 0}, {-30, 30}, {300, 80})).Term("CloseButton").Sprite("RoundedPanel").Style("ButtonGold"),
    };
    for (int i = 0; i < MonthlyAwardsPanel::CardCount(); ++i) {
        // Four cards to a row in landscape and two in portrait. Card 5 stands in column 1 of row 1
        // in landscape, at x -235 and y -510; in portrait it is in column 1 of row 2, at x 235 and
        // y -920.
        children.push_back(Card(i, CardGridPlace(i, 4, kCardSize, -100)));
        layout.portrait.push_back({CardName(i), CardGridPlace(i, 2, kCardSize, -100)});
    }
    layout.root = MakePart(PartKind::Image, "Monthly Awards", ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = {kClose};
    return layout;
}

MonthlyAwardEntry* MakeEntry(const ui::BuiltLayout& built, int card)
{
    // The lookup is used without a null check, so card must be below the count the layout was
    // built with.
    auto* entry = built.Find(CardName(card))->AddComponent<MonthlyAwardEntry>();
    entry->competitionBadge = built.Find(CardPart(card, "Badge"))->AddComponent<CompetitionBadge>();
    entry->competitionName = built.Get<host::Text>(CardPart(card, "Name"));
    entry->managerOTMTxt = built.Get<host::Text>(CardPart(card, "Manager"));
    for (int i = 0; i < MonthlyAwardEntry::kScorers; ++i) {
        entry->topScorerNameTxt[i] = built.Get<host::Text>(CardPart(card, "Scorer " + std::to_string(i)));
        entry->topScorerGoalsTxt[i] = built.Get<host::Text>(CardPart(card, "Goals " + std::to_string(i)));
    }
    return entry;
}

} // namespace

int MonthlyAwardsPanel::CardCount()
{
    // Starting at 1 keeps at least one card in the layout even if no country reports a league.
    int most = 1;
    // Takes the largest league count over the whole range, its last value included: counts of 1, 4
    // and 2 would give 4.
    for (int c = 0; c <= kLastCountry; ++c)
        most = std::max(most, static_cast<int>(CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(c))));
    return most;
}

const ui::ScreenLayout& MonthlyAwardsPanel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void MonthlyAwardsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout());
    // Gives the hub a way to build the panel itself; the lambda passes on the parent and the
    // orientation.
    GameHubScene::RegisterScreen(GroupID, [](host::GameObject* parent, bool landscape) { return Create(parent, landscape); });
}

MonthlyAwardsPanel* MonthlyAwardsPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<MonthlyAwardsPanel>();
    built.Bind(kClose, [panel] { panel->Dismiss(); });
    // The layout is fixed on first use while CardCount is worked out again here, so the count must
    // not change in between.
    for (int i = 0; i < CardCount(); ++i) panel->awardObjects.push_back(MakeEntry(built, i));
    panel->m_layout = std::move(built);
    return panel;
}

void MonthlyAwardsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    const TRVUser* user = World::CurrentUser();
    // No user counts as no awards, so every card is hidden and the null pointer is not followed
    // below.
    const size_t recorded = user ? user->monthlyLeagueAwards.size() : 0;
    for (size_t i = 0; i < awardObjects.size(); ++i) {
        // Awards and cards are matched by position: with 3 awards and 5 cards, cards 0 to 2 are
        // filled and 3 and 4 hidden. Awards beyond the last card are not shown.
        const bool shown = i < recorded;
        awardObjects[i]->gameObject()->SetActive(shown);
        if (shown) awardObjects[i]->SetAwards(&user->monthlyLeagueAwards[i]);
    }
}
