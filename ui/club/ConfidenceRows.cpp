/*
 * Describes a pair of confidence rows with a face beside them, and attaches a rating colour to a
 * number once the layout is built.
 */
#include "ui/club/ConfidenceRows.h"

#include "host/ui/Text.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

Part ConfidenceRow(const std::string& name, const char* term)
{
    return MakePart(PartKind::Rect, name + " Row", Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0.02f, 0}, {0.6f, 1})).Term(term).Style("Body"),
        MakePart(PartKind::Image, name + " Image", Between({0.62f, 0.15f}, {0.72f, 0.85f})).Sprite("RoundedPanel"),
        MakePart(PartKind::Text, name, Between({0.74f, 0}, {0.98f, 1})).Style("Body"),
    });
}

} // namespace

std::vector<Part> ConfidenceRows::Rows(const std::string& prefix, const char* youTerm, const char* managerTerm)
{
    std::vector<Part> rows{ConfidenceRow(prefix + " You", youTerm), ConfidenceRow(prefix + " Manager", managerTerm)};
    // ConfidenceRow leaves its place at the full area, so both rows are set here. They stop at
    // 0.76 to leave room for the face, and nothing is placed above 0.68.
    rows[0].place = Between({0.02f, 0.4f}, {0.76f, 0.68f});
    rows[1].place = Between({0.02f, 0.08f}, {0.76f, 0.36f});
    rows.push_back(MakePart(PartKind::Image, prefix + " Face", Between({0.8f, 0.3f}, {0.97f, 0.68f})).Style("Badge"));
    return rows;
}

RatingColour* ConfidenceRows::TextRating(const ui::BuiltLayout& built, const std::string& part)
{
    // Only the text is set, with no background image; the part must exist, as Find is not checked.
    auto* colour = built.Find(part)->AddComponent<RatingColour>();
    colour->rating = built.Get<host::Text>(part);
    return colour;
}
