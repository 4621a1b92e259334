/*
 * Builds a scrolling list of fixtures in two steps that meet only through part names. ListPart
 * describes a holder with one template row, laid out from a column table for landscape or
 * portrait; once that layout is built, MakeList finds the parts again, wires them into a
 * FixtureEntry and hands the row to a ManagedScrollList. Both steps must be given the same list
 * name, and MakeList needs the built parts to exist, as it uses the template and badges without a
 * check.
 */
#include "screens/matchday/FixtureRows.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "screens/matchday/FixtureEntry.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <array>
#include <vector>

namespace FixtureRows {

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The row's parts across its width, as fractions.
struct Column {
    // Joined to the list's name by RowPart; MakeList looks up the same words, so a rename here
    // must be made there too.
    const char* part;
    PartKind kind;
    float from, to;
};
const std::array<Column, 10> kColumns = {{
    {"Date", PartKind::Text, 0.0f, 0.12f},
    {"Comp Badge", PartKind::Image, 0.125f, 0.165f},
    {"Comp", PartKind::Text, 0.17f, 0.25f},
    {"Round", PartKind::Text, 0.25f, 0.35f},
    {"Home", PartKind::Text, 0.35f, 0.55f},
    {"Home Badge", PartKind::Image, 0.555f, 0.595f},
    {"Home Score", PartKind::Text, 0.6f, 0.65f},
    {"Away Score", PartKind::Text, 0.65f, 0.7f},
    {"Away Badge", PartKind::Image, 0.705f, 0.745f},
    {"Away", PartKind::Text, 0.75f, 0.99f},
}};
// Portrait has no room for the round's name.
const std::array<Column, 9> kPortraitColumns = {{
    {"Date", PartKind::Text, 0.0f, 0.2f},
    {"Comp Badge", PartKind::Image, 0.205f, 0.245f},
    {"Comp", PartKind::Text, 0.25f, 0.34f},
    {"Home", PartKind::Text, 0.34f, 0.54f},
    {"Home Badge", PartKind::Image, 0.545f, 0.585f},
    {"Home Score", PartKind::Text, 0.585f, 0.645f},
    {"Away Score", PartKind::Text, 0.645f, 0.705f},
    {"Away Badge", PartKind::Image, 0.71f, 0.75f},
    {"Away", PartKind::Text, 0.755f, 0.99f},
}};

// Prefixing the list's name keeps the parts of two lists in one layout apart: "Results" and "Date"
// give "Results Row Date".
std::string RowPart(const std::string& list, const char* part) { return list + " Row " + part; }

} // namespace

ui::Part ListPart(const std::string& name, host::Vector2 min, host::Vector2 max, bool landscape)
{
    std::vector<Part> match;
    // The two tables are arrays of different lengths, hence different types, so both are copied to
    // a vector for one loop to serve either.
    const std::vector<Column> columns = landscape ? std::vector<Column>(kColumns.begin(), kColumns.end())
                                                  : std::vector<Column>(kPortraitColumns.begin(), kPortraitColumns.end());
    for (const Column& c : columns) {
        // Each part spans its column's width and the middle 80 percent of the row's height.
        Part part = MakePart(c.kind, RowPart(name, c.part), Between({c.from, 0.1f}, {c.to, 0.9f}));
        if (c.kind == PartKind::Text) part.Style("Body");
        match.push_back(std::move(part));
    }
    ui::Placement rowPlace;
    // Both anchors lie on the top edge, from left to right, so the row takes its holder's width
    // and keeps a fixed height, a taller one in portrait.
    rowPlace.anchorMin = {0, 1};
    rowPlace.anchorMax = {1, 1};
    rowPlace.pivot = {0.5f, 1};
    rowPlace.size = {0, landscape ? 90.0f : 110.0f};
    // Match and Heading both fill the whole row and so overlap; MakeList passes both holders to
    // the entry, letting one template serve for a fixture or a round heading.
    Part row = MakePart(PartKind::Image, RowPart(name, "Template"), rowPlace).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, RowPart(name, "Match"), ui::Fill()).Children(std::move(match)),
        MakePart(PartKind::Rect, RowPart(name, "Heading"), ui::Fill()).Children({
            MakePart(PartKind::Text, RowPart(name, "Heading Text"), ui::Fill()).Style("Body"),
        }),
    });
    return MakePart(PartKind::Rect, name, Between(min, max)).Children({std::move(row)});
}

ManagedScrollList* MakeList(const ui::BuiltLayout& built, const std::string& name)
{
    auto text = [&](const char* part) { return built.Get<host::Text>(RowPart(name, part)); };
    host::GameObject* templ = built.Find(RowPart(name, "Template"));
    auto* row = templ->AddComponent<FixtureEntry>();
    row->_rect = host::RectTransform::Of(templ);
    row->_date = text("Date");
    row->_competitionName = text("Comp");
    row->_roundName = text("Round");
    row->_homeTeam = text("Home");
    row->_awayTeam = text("Away");
    row->_homeScore = text("Home Score");
    row->_awayScore = text("Away Score");
    row->_dividerText = text("Heading Text");
    // The layout makes the badges as plain images; their badge components are added only here.
    row->_compBadge = built.Find(RowPart(name, "Comp Badge"))->AddComponent<CompetitionBadge>();
    row->_homeBadge = built.Find(RowPart(name, "Home Badge"))->AddComponent<ClubBadge>();
    row->_awayBadge = built.Find(RowPart(name, "Away Badge"))->AddComponent<ClubBadge>();
    row->_fixtureHolder = built.Find(RowPart(name, "Match"));
    row->_dividerHolder = built.Find(RowPart(name, "Heading"));
    // Dates and club names vary in length: they shrink to their columns rather than lose a word.
    FitTexts(templ);
    // The template is only the pattern for the list's rows, so it is hidden itself.
    templ->SetActive(false);

    return ManagedScrollList::MakeVertical(built.Find(name), row, 8);
}

} // namespace FixtureRows
