/*
 * Fills the bracket of a cup's last four rounds from the fixture store. MakeBracket lays out
 * fifteen boxes in four columns and Bind finds them again by the names BoxName gives, so both must
 * number columns and boxes alike. SetCompetition then keeps the fixtures of the last four rounds
 * and hands each round to FillRound, which pairs the legs and writes one tie to a box.
 */
#include "screens/matchday/KnockoutDisplay.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "screens/matchday/KnockoutEntry.h"
#include "ui/framework/LayoutBuilder.h"

#include <span>
#include <vector>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

bool IsKnockout(FixtureType type)
{
    // Leans on the order of FixtureType: values after Playoffs count as knockout, and DomCup is
    // let in by name whatever its place in the order.
    return static_cast<int>(type) > static_cast<int>(FixtureType::Playoffs) || type == FixtureType::DomCup;
}

std::string BoxName(const std::string& bracket, int column, size_t index)
{
    return bracket + " R" + std::to_string(column) + " " + std::to_string(index);
}

// One round's ties in store order, a first leg with the second leg that follows it; boxes the
// round has no tie for are emptied rather than left on another competition's tie.
void FillRound(const std::vector<Fixture*>& fixtures, int round, std::span<KnockoutEntry*> boxes)
{
    size_t next = 0;
    for (const Fixture* fixture : fixtures) {
        if (next == boxes.size()) break;
        // A second leg carries its first leg's _gameID in _replay, and a negative _replay marks a
        // fixture that opens a tie. Skipping the others here keeps a two-leg tie from taking two
        // boxes.
        if (fixture->_round != round || fixture->_replay >= 0) continue;
        const Fixture* partner = nullptr;
        for (const Fixture* other : fixtures)
            if (other->_round == round && other->_replay == fixture->_gameID) {
                partner = other;
                break;
            }
        // next moves on even when the slot is null, so later ties keep their places.
        if (KnockoutEntry* box = boxes[next++]) box->SetData(*fixture, partner);
    }
    for (; next < boxes.size(); ++next)
        if (boxes[next]) boxes[next]->Clear();
}

} // namespace

void KnockoutDisplay::SetCompetition(const std::string& compID)
{
    const std::vector<Fixture*> all = FixtureManager::GetAllFixturesForCompetition(compID);
    if (all.empty()) return;
    if (!IsKnockout(all.front()->_fixtureType)) {
        host::Log::Error("Trying to show knockout display for none knockout competition");
        return;
    }
    const int rounds = CompetitionManager::GetRoundCount(compID);
    std::vector<Fixture*> last;
    // With 6 rounds this keeps 3 to 6: round 3 fills the eight boxes, 4 the four, 5 the two and 6
    // the final.
    for (Fixture* fixture : all)
        if (fixture->_round > rounds - 4) last.push_back(fixture);
    FillRound(last, rounds - 3, _r16Entries);
    FillRound(last, rounds - 2, _quarterFinalEntries);
    FillRound(last, rounds - 1, _semiFinalEntries);
    FillRound(last, rounds, _finalEntries);
}

Part KnockoutDisplay::MakeBracket(const std::string& name, ui::Placement place)
{
    Part bracket = MakePart(PartKind::Rect, name, place);
    const int counts[4] = {8, 4, 2, 1};
    for (int column = 0; column < 4; ++column) {
        const float left = 0.25f * static_cast<float>(column) + 0.005f;
        const float slot = 1.0f / static_cast<float>(counts[column]);
        for (int i = 0; i < counts[column]; ++i) {
            // Boxes sit in the middle of equal slots, top first: with four in a column the slot is
            // 0.25 and the mids are 0.875, 0.625, 0.375 and 0.125.
            const float mid = 1.0f - slot * (static_cast<float>(i) + 0.5f);
            const float half = 0.055f;
            bracket.children.push_back(KnockoutEntry::MakeBox(BoxName(name, column, static_cast<size_t>(i)),
                                                              Between({left, mid - half}, {left + 0.24f, mid + half})));
        }
    }
    return bracket;
}

KnockoutDisplay* KnockoutDisplay::Bind(const ui::BuiltLayout& built, const std::string& name)
{
    host::GameObject* object = built.Find(name);
    if (!object) return nullptr;
    auto* display = object->AddComponent<KnockoutDisplay>();
    auto bindColumn = [&](int column, std::span<KnockoutEntry*> boxes) {
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = KnockoutEntry::Bind(built, BoxName(name, column, i));
    };
    bindColumn(0, display->_r16Entries);
    bindColumn(1, display->_quarterFinalEntries);
    bindColumn(2, display->_semiFinalEntries);
    bindColumn(3, display->_finalEntries);
    return display;
}
