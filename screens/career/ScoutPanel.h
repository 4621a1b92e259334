#pragma once

#include "model/PlayerSearchRequest.h"
#include "model/PlayingPosition.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class ClubBadge;
namespace host {
class GameObject;
class Text;
} // namespace host

// One search slot: a running search, a free slot or one the scout cannot run.
class SearchDisplay : public host::Component {
public:
    static constexpr int32_t Running = 0;
    static constexpr int32_t Free = 1;
    static constexpr int32_t Unavailable = 2;

    host::GameObject* _activeSearchObject = nullptr;
    host::GameObject* _availableSearchObject = nullptr;
    host::GameObject* _unavailableSearchObject = nullptr;
    // The running search's cancel and speed-up buttons, shown with its face.
    host::GameObject* _activeActions = nullptr;
    // Hidden once the search is sped up: it ends with the next day's round.
    host::GameObject* _speedUpButton = nullptr;
    host::Text* _roleText = nullptr;
    host::Text* _ageText = nullptr;
    host::Text* _typeText = nullptr;
    host::Text* _durationText = nullptr;
    host::Text* _foundText = nullptr;
    PlayingPosition _searchPos = PlayingPosition::None;
    int32_t _state = Unavailable;

    void SetSearch(int32_t state, const PlayerSearchRequest* search);
    int32_t GetState() const { return _state; }
    void CancelSearch();

private:
    void ShowFace(host::GameObject* face);
};

// The row of the user's scout searches, one slot per search the chief scout can run. The own
// staff card shows the same slots for its scouts.
class ScoutPanel : public BasePanel {
public:
    static constexpr int SlotCount = 3;

    std::array<SearchDisplay*, SlotCount> _searchDisplays{};
    host::Text* _scoutText = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Setup();
    void SearchPressed(int index);
    void OnSearchCreated() { Setup(); }

    // The slots from the market's searches, in position order, as far as the scout has slots.
    static void FillSlots(const std::array<SearchDisplay*, SlotCount>& slots);
    // A free slot opens the search form, a running one the shortlist; a locked one nothing.
    static void PressSlot(const SearchDisplay* slot);
    static void OpenSpeedUp(const SearchDisplay* slot);
    // The top bar's badge of the user's club, hidden without one.
    static void ShowClubBadge(ClubBadge* badge);
    // Slot `index` named "<prefix>Search Slot <index>", with "<prefix>Cancel Search <index>" and
    // "<prefix>Speed Up Search <index>".
    static ui::Part SlotPart(const std::string& prefix, int index, ui::Placement place);
    static SearchDisplay* BindSlot(const ui::BuiltLayout& built, const std::string& prefix, int index);

    static constexpr const char* ScreenName = "Transfers Scouting";
    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static ScoutPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t m_searchToken = 0;
    ClubBadge* m_badge = nullptr;
    ui::BuiltLayout m_layout;
};
