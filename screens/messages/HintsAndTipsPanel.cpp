/*
 * Shows the state of the user's club as twelve rows, each with a coloured mark, a fixed title and
 * a tip. The row index ties everything together: it names the parts, picks the title term, fills
 * the pointer arrays in Create and becomes the HintType in BringIn. BringIn asks ClubHealth for
 * each area's health, and that one answer decides both the colour and the tip.
 */
#include "screens/messages/HintsAndTipsPanel.h"

#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/World.h"

#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// Must stay in the order of ClubHealth::HintType, because BringIn casts the row number to that
// type. A term out of place would put its title over another area's tip.
constexpr std::array<const char*, HintsAndTipsPanel::Areas> kAreaTerms = {
    "HintsAreaManagerRating", "HintsAreaManagerMorale", "HintsAreaStaffRating",    "HintsAreaSquadRating",
    "HintsAreaSquadMorale",   "HintsAreaSquadFitness",  "HintsAreaInjuries",       "HintsAreaAverageAge",
    "HintsAreaPlaystyle",     "HintsAreaAttractiveness", "HintsAreaProfitLoss",    "HintsAreaSquadDynamic"};

// Also the stem of the names of a row's children, as in "Hints Area 3 Tip"; the layout and Create
// both build names from it.
std::string Row(size_t i) { return "Hints Area " + std::to_string(i); }

// Rows of two columns in the wide layout, one column in the tall one, under the top bar.
ui::Placement RowPlace(size_t i, bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.02f;
    const size_t perColumn = landscape ? 6 : 12;
    // Shares out the height between top and a margin of 0.02 at the bottom. With a top of 0.86 and
    // six rows, each gets 0.84 / 6 = 0.14.
    const float height = (top - 0.02f) / static_cast<float>(perColumn);
    const float left = landscape && i >= perColumn ? 0.5f : 0.0f;
    const float width = landscape ? 0.5f : 1.0f;
    // Rows fill a column downwards before the next begins. In landscape, row 7 lies in the right
    // half, and 7 % 6 = 1 makes it second from the top; in portrait it is simply the eighth of
    // twelve.
    const float rowTop = top - height * static_cast<float>(i % perColumn);
    // The slot is trimmed by 0.01 at each side and 0.004 at the bottom, so neighbouring cards do
    // not touch.
    return Between({left + 0.01f, rowTop - height + 0.004f}, {left + width - 0.01f, rowTop});
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = HintsAndTipsPanel::ScreenName;
    std::vector<ui::Part> parts{ClubScreenParts::TopBar("Hints", "HintsAndTipsTitle", true)};
    for (size_t i = 0; i < HintsAndTipsPanel::Areas; ++i) {
        parts.push_back(MakePart(PartKind::Image, Row(i), RowPlace(i, true)).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Image, Row(i) + " Mark", Between({0.01f, 0.2f}, {0.07f, 0.8f})).Sprite("RoundedPanel"),
            MakePart(PartKind::Text, Row(i) + " Title", Between({0.09f, 0.55f}, {0.99f, 0.98f})).Term(kAreaTerms[i]).Style("Line"),
            MakePart(PartKind::Text, Row(i) + " Tip", Between({0.09f, 0.02f}, {0.99f, 0.55f})).Style("Line"),
        }));
        layout.portrait.push_back({Row(i), RowPlace(i, false)});
    }
    // The bar needs a portrait entry as well, since the rows above were placed under the portrait
    // value of BarBottom.
    layout.portrait.push_back({"Hints Top Bar", Between({0, ClubScreenParts::BarBottom(false)}, {1, 1})});
    layout.root = MakePart(PartKind::Image, HintsAndTipsPanel::ScreenName, ui::Fill()).Style("Backdrop").Children(std::move(parts));
    layout.handlers = {"Hints Back"};
    return layout;
}

} // namespace

const ui::ScreenLayout& HintsAndTipsPanel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void HintsAndTipsPanel::Register() { ui::DeclaredScreens::Register(Layout()); }

HintsAndTipsPanel* HintsAndTipsPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    // The screen starts hidden, and is switched off before the panel component is added.
    built.root()->SetActive(false);
    auto* panel = built.root()->AddComponent<HintsAndTipsPanel>();
    ClubScreenParts::ShowUserClubBadge(built, "Hints");
    built.Bind("Hints Back", [panel] { panel->Dismiss(); });
    for (size_t i = 0; i < Areas; ++i) {
        panel->ratingImage[i] = built.Get<host::Image>(Row(i) + " Mark");
        panel->ratingText[i] = built.Get<host::Text>(Row(i) + " Tip");
        // Tips are swapped at run time while their box keeps its size, so the text is allowed to
        // shrink to fit.
        panel->ratingText[i]->SetResizeTextForBestFit(true);
    }
    panel->m_layout = std::move(built);
    return panel;
}

void HintsAndTipsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The rows are worked out afresh on each call by the manager; other calls keep the marks and
    // tips already there.
    if (!calledByManager) return;
    Club* club = World::MyClub();
    for (size_t i = 0; i < Areas; ++i) {
        const auto type = static_cast<ClubHealth::HintType>(i);
        const ClubHealth::Health health = ClubHealth::GetHealth(club, type);
        // Coloured before the text check, so a row without a tip widget still gets its mark.
        SetImageColour(ratingImage[i], health);
        if (!ratingText[i]) continue;
        const std::string key = ClubHealth::GetHealthTextKey(club, type, health);
        // An empty key clears the tip; otherwise the text from an earlier showing would remain
        // beside the new colour.
        ratingText[i]->SetText(key.empty() ? std::string() : host::Localisation::Get(key));
    }
}

void HintsAndTipsPanel::SetImageColour(host::Image* image, ClubHealth::Health health)
{
    if (!image) return;
    // Colour channels run from 0 to 1, hence the divisions by 255. There is no default case, so a
    // value outside these three leaves the image as it was.
    switch (health) {
    case ClubHealth::Health::Poor: image->SetColor(host::Color(1, 0, 0, 1)); break;
    case ClubHealth::Health::Okay: image->SetColor(host::Color(1, 216.0f / 255.0f, 0, 1)); break;
    case ClubHealth::Health::Good: image->SetColor(host::Color(80.0f / 255.0f, 185.0f / 255.0f, 72.0f / 255.0f, 1)); break;
    }
}

// Lets a confidence figure use the same three colours as the rows; ClubHealth decides which level
// the number falls in.
void HintsAndTipsPanel::SetConfidenceImage(float confidence, host::Image* image)
{
    SetImageColour(image, ClubHealth::ConfidenceHealth(confidence));
}
