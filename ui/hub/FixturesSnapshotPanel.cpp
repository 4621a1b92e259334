#include "ui/hub/FixturesSnapshotPanel.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/Country.h"
#include "model/DateManager.h"
#include "simulation/GameController.h"
#include "ui/hub/FixtureEntryShort.h"

#include <algorithm>

namespace {

constexpr size_t kBoxes = 7;

// The matches of the boxes in order: past ones oldest first, then coming ones. `past` is most
// recent first, `coming` earliest first.
std::vector<const Fixture*> BoxMatches(const std::vector<Fixture*>& past, const std::vector<Fixture*>& coming)
{
    const size_t c = std::min(coming.size(), kBoxes);
    size_t pastShown = kBoxes - c;
    if (!past.empty() && coming.size() >= kBoxes - 1) pastShown = 1;
    pastShown = std::min(pastShown, past.size());
    std::vector<const Fixture*> boxes(past.rbegin() + static_cast<std::ptrdiff_t>(past.size() - pastShown), past.rend());
    for (size_t i = 0; i < coming.size() && boxes.size() < kBoxes; ++i) boxes.push_back(coming[i]);
    return boxes;
}

} // namespace

void FixturesSnapshotPanel::RefreshPanel() { RefreshPanel(Country::Max, 0); }

void FixturesSnapshotPanel::RefreshPanel(Country, int)
{
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!club) return;
    const std::vector<Fixture*> past = FixtureManager::GetLastXFixturesForClub(club->_clubID, kBoxes);
    const std::vector<Fixture*> coming = FixtureManager::GetFixturesForClubFromDate(club, DateManager::GetDate(), false);
    const std::vector<const Fixture*> matches = BoxMatches(past, coming);
    // With fewer than seven matches in all the boxes past them are emptied, never left showing
    // an earlier refresh's matches.
    for (size_t i = 0; i < fixtures.size(); ++i) {
        if (!fixtures[i]) continue;
        if (i < matches.size())
            fixtures[i]->SetFixture(matches[i]);
        else
            fixtures[i]->Clear();
    }
}
