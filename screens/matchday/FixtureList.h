#pragma once

#include "host/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Fixture;
class ManagedScrollList;
enum class Country : int32_t;

// A filtered, sorted list of fixtures in a recycling list, with round headings for the cups.
class FixtureList : public host::Component {
public:
    // A heading row is a fixture made only for display, with this id.
    static constexpr int32_t HeadingID = -500;

    // Configured.
    bool _fromCurrentDate = false;
    bool _todayOnly = false;
    bool _useDividers = true;
    ManagedScrollList* _fixtureDisplay = nullptr;

    void SetCompetitionID(std::string id);
    void OnChangeLeague(const std::string& leagueID, bool yourClubOnly);
    void NeedsUpdate() { _awaitingUpdate = true; }
    // One league and its play-off, by date.
    void OnChangeCup(Country country, int tier);

    bool AwaitingUpdate() const { return _awaitingUpdate; }
    const std::string& CompetitionID() const { return _competitionID; }
    // The records handed to the scroll list, headings included.
    const std::vector<Fixture*>& Shown() const { return m_shown; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Fixture*> Source() const;
    void AddHeadings();
    void Show();
    host::Task RefreshAtEndOfFrame();

    bool _awaitingUpdate = false;
    std::string _competitionID;
    std::vector<Fixture*> m_shown;
    // The headings shown, owned here; kept for the next rebuild.
    std::vector<std::unique_ptr<Fixture>> m_headings;
    uint64_t m_dateToken = 0;
};
