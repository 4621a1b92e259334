/*
 * Builds and runs the widgets that the club's screens have in common. The first half works on
 * descriptions: functions return ui::Part trees whose names are put together from the caller's
 * strings, and nothing is on screen until a layout containing them is built. The second half works
 * on the built result, finding widgets again under those same names, so a name changed in a
 * builder must change in its lookup too. The setters skip a null widget and MyClub may return
 * null, so screens can refresh before a career exists. Both Open functions end in one helper that
 * brings the panel in or logs a warning.
 */
#include "ui/club/ClubScreenParts.h"

#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"

namespace ClubScreenParts {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// A fraction of the screen's height, counted from the bottom: the bar covers the top 10% in
// landscape and the top 6% in portrait.
float BarBottom(bool landscape) { return landscape ? 0.9f : 0.94f; }

Part TopBar(const std::string& screen, const char* titleTerm, bool landscape)
{
    // The badge is given twice the share of the width in portrait. The title starts 0.02 after it,
    // at 0.07 in landscape and 0.12 in portrait.
    const float badgeRight = landscape ? 0.05f : 0.1f;
    return MakePart(PartKind::Image, screen + " Top Bar", Between({0, BarBottom(landscape)}, {1, 1})).Style("TitleBar").Children({
        MakePart(PartKind::Image, screen + " Badge", Between({0.01f, 0.1f}, {badgeRight, 0.9f})).Style("Badge"),
        MakePart(PartKind::Text, screen + " Title", Between({badgeRight + 0.02f, 0}, {0.78f, 1})).Term(titleTerm).Style("Title"),
        Button(screen + " Back", "Back", {0.8f, 0.12f}, {0.99f, 0.88f}),
    });
}

namespace {

// Sits on the top bar, not on the badge, so that it still hears the screen come in while the
// badge is hidden.
class UserClubBadge : public host::Component {
public:
    // Null until ShowUserClubBadge fills it in. Refresh does nothing before that, so an early
    // OnEnable is harmless.
    ClubBadge* badge = nullptr;

    void Refresh()
    {
        if (!badge) return;
        const Club* club = MyClub();
        if (club) badge->SetBadge(club);
        // Hiding the badge object leaves this component enabled, since it sits on the bar; the
        // next OnEnable can show the badge again once there is a club.
        badge->gameObject()->SetActive(club != nullptr);
    }

protected:
    void OnEnable() override { Refresh(); }
};

} // namespace

// Needs a layout that contains TopBar(screen, ...): the badge and the bar are looked up by the
// names given there and used without a null check.
void ShowUserClubBadge(const ui::BuiltLayout& built, const std::string& screen)
{
    host::GameObject* badgeObject = built.Find(screen + " Badge");
    auto* refresher = built.Find(screen + " Top Bar")->AddComponent<UserClubBadge>();
    refresher->badge = badgeObject->AddComponent<ClubBadge>();
    // The badge is assigned after the component is added, so an OnEnable that ran during
    // AddComponent had nothing to draw. This call does the first drawing.
    refresher->Refresh();
}

// The space from the label to 0.98 is shared evenly. Two cells give labelRight 0.4 and a width of
// 0.29, so they start at 0.4 and 0.69; a single cell runs from 0.55 to 0.98.
Part Row(const std::string& name, const char* labelTerm, const std::vector<std::string>& cells)
{
    // The label takes what the cells leave, at least two fifths.
    const float labelRight = cells.size() <= 1 ? 0.55f : 0.4f;
    std::vector<Part> children{MakePart(PartKind::Text, name + " Label", Between({0.02f, 0}, {labelRight, 1})).Term(labelTerm).Style("Body")};
    const float width = (0.98f - labelRight) / static_cast<float>(cells.empty() ? 1 : cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const float left = labelRight + width * static_cast<float>(i);
        // The position comes from the index, so skipping a cell leaves a gap and the later columns
        // stay where they are.
        if (cells[i].empty()) continue;
        // The cell string becomes the part's name, not its content. The text stays unset until the
        // screen finds it, for example through Texts, and writes to it.
        children.push_back(MakePart(PartKind::Text, cells[i], Between({left, 0}, {left + width, 1})).Style("Body"));
    }
    return MakePart(PartKind::Rect, name, Between({0, 0}, {1, 1})).Children(std::move(children));
}

Part RatedRow(const std::string& name, const char* labelTerm, const std::string& cell)
{
    return MakePart(PartKind::Rect, name, Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0.02f, 0}, {0.55f, 1})).Term(labelTerm).Style("Body"),
        MakePart(PartKind::Image, cell + " Back", Between({0.62f, 0.08f}, {0.9f, 0.92f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, cell, ui::Fill()).Style("Body"),
        }),
    });
}

// Works on a part made by RatedRow: the number is the part named by the cell, and the image to
// colour is its parent, "<cell> Back".
RatingColour* RatedCell(const ui::BuiltLayout& built, const std::string& cell)
{
    auto* colour = built.Find(cell)->AddComponent<RatingColour>();
    colour->rating = built.Get<host::Text>(cell);
    colour->imageToColour = built.Get<host::Image>(cell + " Back");
    return colour;
}

// Rows come in with any placement, since the card overwrites it. Four rows give a step of 0.24:
// the first takes 0.74 to 0.98 and the last 0.02 to 0.26.
Part Card(const std::string& name, host::Vector2 min, host::Vector2 max, std::vector<Part> rows)
{
    const float step = 0.96f / static_cast<float>(rows.empty() ? 1 : rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const float top = 0.98f - step * static_cast<float>(i);
        rows[i].place = Between({0.01f, top - step}, {0.99f, top});
    }
    return MakePart(PartKind::Image, name, Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(rows));
}

Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max, const char* style)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style(style);
}

std::vector<Part> ButtonRow(const std::vector<std::pair<std::string, const char*>>& buttons, host::Vector2 min,
                            host::Vector2 max)
{
    std::vector<Part> parts;
    const float width = (max.x - min.x) / static_cast<float>(buttons.empty() ? 1 : buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float left = min.x + width * static_cast<float>(i);
        parts.push_back(Button(buttons[i].first, buttons[i].second, {left + 0.005f, min.y}, {left + width - 0.005f, max.y}));
    }
    return parts;
}

// The result has one entry per name, so callers may rely on matching indices.
std::vector<host::Text*> Texts(const ui::BuiltLayout& built, const std::vector<std::string>& names)
{
    std::vector<host::Text*> texts;
    texts.reserve(names.size());
    for (const std::string& name : names) texts.push_back(built.Get<host::Text>(name));
    return texts;
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void SetNumber(host::Text* text, int64_t value) { SetText(text, std::to_string(value)); }

void SetMoney(host::Text* text, int64_t value) { SetText(text, Utils::GetFormattedCurrency(value)); }

void SetShown(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

namespace {
// The text in `what` completes the log line: opening by name passes "named X", which reads "No
// screen named X to open".
void BringInFound(BasePanel* panel, const std::string& what)
{
    if (!panel) {
        host::Log::Warning("No screen " + what + " to open");
        return;
    }
    panel->BringIn();
}
} // namespace

void Open(const std::string& objectName)
{
    // A missing panel manager is treated like a missing panel and ends in the same warning.
    BringInFound(PanelManager::Instance ? PanelManager::Instance->GetPanelByName(objectName) : nullptr,
                 "named " + objectName);
}

void Open(ui::ScreenKind kind, const std::string& what)
{
    BringInFound(PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(kind) : nullptr, what);
}

} // namespace ClubScreenParts
