/*
 * Turns drop-down positions into player filter values through one constant table per kind of
 * choice. Texts lists a table's labels in row order, Fill puts them into a drop-down, and Apply
 * takes the chosen position back to the same row and writes its values into the filter. The
 * position is the only link between label and value, so both must come from the same table. After
 * a language change a drop-down needs Clear before Fill, as Fill passes over one that has options.
 */
#include "screens/career/FilterOptions.h"

#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "markets/transfers/TransferMarketRecords.h"


namespace FilterOptions {

namespace {

// One option: its term key (or literal text) and the values it writes.
struct Option {
    // Shown as it stands when `literal` is true; otherwise looked up as a localisation key, even
    // where it reads like plain English, as "Long Ball" does.
    const char* text;
    bool literal;
    // The value written, or the lower bound of a range; b is the upper bound and is used only by
    // Age and Rating.
    int32_t a;
    int32_t b;
};

// Rows are in display order, not value order: position 2 is full backs and writes 2, position 3 is
// centre backs and writes 1. 0 is taken by goalkeepers, so Any needs a value of its own, 9.
constexpr Option kPositions[] = {
    {"Any", false, 9, 0},           {"GKGoalkeepers", false, 0, 0}, {"FBFullBacks", false, 2, 0},
    {"CBCentreBacks", false, 1, 0}, {"CDMDefensiveMids", false, 3, 0}, {"CMCentreMids", false, 4, 0},
    {"CAMAttackingMids", false, 6, 0}, {"WMWideMids", false, 5, 0}, {"WFWideForwards", false, 7, 0},
    {"CFCentreForwards", false, 8, 0},
};
constexpr Option kAges[] = {{"Any", false, 0, 100},    {"Under18", false, 0, 17},  {"Under21", false, 0, 21},
                            {"21 - 25", true, 21, 25}, {"26 - 30", true, 26, 30}, {"31+", true, 31, 100}};
constexpr Option kContracts[] = {{"All", false, 0, 0}, {"FreeAgents", false, 2, 0}, {"Transferlisted", false, 1, 0},
                                 {"Loanable", false, 3, 0}};
constexpr Option kRatings[] = {{"Any", false, 0, 100},    {"LessThan55", false, 0, 55}, {"56 - 69", true, 56, 69},
                               {"70 - 79", true, 70, 79}, {"80+", true, 80, 100}};
// Yes comes first, so position 0 writes true and position 1 false.
constexpr Option kInterested[] = {{"BtnYes", false, 1, 0}, {"BtnNo", false, 0, 0}};
constexpr Option kPlayStyles[] = {{"Any", false, 5, 0},       {"Passing", false, 1, 0},        {"Direct", false, 2, 0},
                                  {"Long Ball", false, 3, 0}, {"Counter Attack", false, 4, 0}};
constexpr Option kRegions[] = {{"Any", false, 910, 0},          {"ACP States", false, 800, 0},
                               {"Central African", false, 400, 0}, {"Asia", false, 500, 0},
                               {"Australasia", false, 600, 0},      {"Europe - EU", false, 300, 0},
                               {"Europe - Non EU", false, 200, 0},  {"Middle East", false, 700, 0},
                               {"North America", false, 100, 0},    {"South America", false, 0, 0},
                               {"Other", false, 900, 0}};
constexpr Option kSorts[] = {{"HighToLow", false, 0, 0}, {"LowToHigh", false, 1, 0}};
// All is -1 because 0 already belongs to another option.
constexpr Option kShortlistedBy[] = {{"All", false, -1, 0},      {"You", false, 10, 0},        {"1stteammanager", false, 0, 0},
                                     {"Head Scout", false, 5, 0}, {"OverseasScout", false, 8, 0}};

struct Span {
    const Option* first;
    size_t size;
};

// The length comes from the array's type, so a row added to a table is counted without further
// change.
template <size_t N>
constexpr Span Of(const Option (&options)[N])
{
    return {options, N};
}

Span Options(Table table)
{
    switch (table) {
    case Table::Position: return Of(kPositions);
    case Table::Age: return Of(kAges);
    case Table::Contract: return Of(kContracts);
    case Table::Rating: return Of(kRatings);
    case Table::Interested: return Of(kInterested);
    case Table::PlayStyle: return Of(kPlayStyles);
    case Table::Region: return Of(kRegions);
    case Table::Sort: return Of(kSorts);
    case Table::ShortlistedBy: return Of(kShortlistedBy);
    }
    // A value outside the enum gives no rows, so Texts returns nothing and Apply writes nothing.
    return {nullptr, 0};
}

void Write(Table table, const Option& o, PlayerFilter& filter)
{
    switch (table) {
    case Table::Position: filter._playingPosition = static_cast<PlayingPosition>(o.a); return;
    case Table::Age:
        filter._minAge = o.a;
        filter._maxAge = o.b;
        return;
    case Table::Contract: filter._status = static_cast<PlayerFilterStatus>(o.a); return;
    case Table::Rating:
        filter._minRating = o.a;
        filter._maxRating = o.b;
        return;
    case Table::Interested: filter._interested = o.a != 0; return;
    case Table::PlayStyle: filter._playStyle = static_cast<PlayStyle>(o.a); return;
    case Table::Region: filter.region = static_cast<Country>(o.a); return;
    case Table::Sort: filter.sortOrder = o.a; return;
    case Table::ShortlistedBy: filter.shortlistedBy = o.a; return;
    }
}

} // namespace

std::vector<std::string> Texts(Table table)
{
    const Span span = Options(table);
    std::vector<std::string> texts;
    for (size_t i = 0; i < span.size; ++i)
        texts.push_back(span.first[i].literal ? span.first[i].text : host::Localisation::Get(span.first[i].text));
    return texts;
}

void Apply(Table table, int index, PlayerFilter& filter)
{
    const Span span = Options(table);
    // Age has six rows, so 3 writes 21 and 25, while 6 or -1 leaves the filter untouched.
    if (index < 0 || static_cast<size_t>(index) >= span.size) return;
    Write(table, span.first[index], filter);
}

void Apply(Table table, const host::Dropdown* dropdown, PlayerFilter& filter)
{
    if (dropdown) Apply(table, dropdown->value(), filter);
}

void Fill(host::Dropdown* dropdown, const std::vector<std::string>& options)
{
    // A filled drop-down is left alone, so repeated calls do not double its options.
    if (!dropdown || !dropdown->options().empty()) return;
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
}

void Clear(host::Dropdown* dropdown)
{
    if (dropdown && !dropdown->options().empty()) dropdown->ClearOptions();
}

ui::Part Choice(const std::string& name, const char* labelTerm, host::Vector2 min, host::Vector2 max)
{
    using ui::Between;
    using ui::MakePart;
    using ui::PartKind;
    return MakePart(PartKind::Rect, name + " Choice", Between(min, max)).Children({
        MakePart(PartKind::Text, name + " Label", Between({0, 0}, {0.42f, 1})).Term(labelTerm).Style("Body"),
        MakePart(PartKind::Dropdown, name, Between({0.44f, 0.08f}, {1, 0.92f})).Sprite("RoundedPanel").Style("Card"),
    });
}

} // namespace FilterOptions
