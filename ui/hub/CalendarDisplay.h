#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/Tweener.h"

#include "host/core/Date.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

#include <cstdint>
#include <vector>

namespace host {
class RectTransform;
class Text;
} // namespace host
class CalendarEntry;

// The strip of day cells that rolls in on the advance button, starts the day loop once it has
// arrived, shows one eased step per game day (the loop waits for it), halts the loop on a touch
// and leaves when the loop has stopped.
class CalendarDisplay : public BasePanel {
public:
    static constexpr int DefaultCells = 7;
    // A ring shorter than this would recycle the active, last active or next cell.
    static constexpr int MinimumCells = 4;

    // Configured.
    std::vector<CalendarEntry*> _entries;
    host::Text* _monthText = nullptr;
    host::RectTransform* _calendarContainer = nullptr;
    float _dayLength = 0.25f;
    Tweener::Type _tweenType = Tweener::Type::Quadratic_EaseInOut;

    // The strip is up, from the start of its arrival to the end of its departure.
    static inline bool _isActive = false;
    static bool CalendarDisplayIsActive() { return _isActive; }
    static void ClearActive() { _isActive = false; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;
    void DismissCompleteEvent() override;
    void DateChanged();
    void Finish();
    host::Task Exit();
    void RatingCallback();

    // The day the strip shows as the current one: the day it is stepping from until the step has
    // ended. The hub's date follows it while the strip is up, so the two always agree.
    host::Date ShownDate() const;
    // Raised when a step has ended on the next day.
    static inline host::Event<> DayShown;
    // The date the hub shows: while a strip is up, the day it shows; else the game date.
    static host::Date HubDate();

    // What a test or the hub reads of the working state.
    int ActiveIndex() const { return _activeIndex; }
    int TargetIndex() const { return _targetIndex; }
    bool Tweening() const { return _tweening; }
    bool Exiting() const { return _exiting; }
    float StandardWidth() const { return _standardWidth; }
    float SelectedWidth() const { return _selectedWidth; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    // Builds the strip under `parent` (its group's object), hidden.
    static CalendarDisplay* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The strip that is up, if any.
    static inline CalendarDisplay* s_rolling = nullptr;

    void LayOut();
    void Step();
    void EndStep();
    void StartStep();
    void ShowMonth();
    int Wrap(int index) const;

    float _contWidth = 0;
    float _contHeight = 0;
    float _standardWidth = 0;
    float _selectedWidth = 0;
    float _standardHeight = 0;
    float _selectedHeight = 0;
    int _activeIndex = 1;
    int _lastActiveIndex = 1;
    int _targetIndex = 1;
    bool _tweening = false;
    float _tweenDuration = 0;
    float _tweenProgress = 0;
    float _lastTweenProgress = 0;
    bool _readyForExit = false;
    bool _exiting = false;
    uint64_t m_dateToken = 0;
    int m_broughtInFrame = -1;
};
