/*
 * Builds and runs a strip of day cells that scrolls one cell for each change of the game date.
 * BringIn locks the input and lays the cells out around today, and the completed arrival starts
 * the controller's day advance. From then on DateChanged only moves a target index; Update eases
 * the cells towards it, and the end of each step resumes the advance, so game and strip take
 * turns. Finish asks for the departure, which Update begins once no step is left to show. The
 * cells form a ring: indices wrap, and the cell that has scrolled out is reused for the next day.
 */
#include "ui/hub/CalendarDisplay.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/CalendarEntry.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "competitions/FixtureManager.h"
#include "messages/TickerTapeList.h"
#include "model/DateManager.h"
#include "simulation/GameController.h"

#include <string>

namespace {

// Gives names such as "Cell Date 3". MakeLayout names the parts with it and Create finds them
// again by the same names, so both sides have to change together.
std::string Numbered(const char* part, int i) { return std::string(part) + " " + std::to_string(i); }

ui::Part Cell(int i)
{
    using ui::MakePart;
    using ui::PartKind;
    // Anchored to the container's left edge, from which LayOut counts x. The size given here lasts
    // only until LayOut sizes the cell from the container.
    return MakePart(PartKind::Image, Numbered("Calendar Cell", i), ui::At({0, 0.5f}, {0, 0}, {240, 200}))
        .Sprite("RoundedPanel")
        .Style("Card")
        .Children({
            MakePart(PartKind::Text, Numbered("Cell Date", i), ui::Between({0, 0.68f}, {1, 1}, 4)).Style("Body"),
            MakePart(PartKind::Image, Numbered("Cell Transfer", i), ui::Between({0.1f, 0.62f}, {0.9f, 0.66f})).Style("Progress"),
            MakePart(PartKind::Image, Numbered("Cell Badge", i), ui::At({0.5f, 0.42f}, {0, 0}, {64, 64})).Style("Badge"),
            MakePart(PartKind::Text, Numbered("Cell Opponent", i), ui::Between({0, 0}, {1, 0.24f}, 4)).Style("Body"),
        });
}

ui::ScreenLayout MakeLayout()
{
    using ui::MakePart;
    using ui::PartKind;
    std::vector<ui::Part> cells;
    for (int i = 0; i < CalendarDisplay::DefaultCells; ++i) cells.push_back(Cell(i));
    ui::ScreenLayout layout;
    layout.name = "CalendarDisplay";
    layout.root = MakePart(PartKind::Image, "Calendar Display", ui::At({0.5f, 0.5f}, {0, 0}, {1500, 360}))
                      .Sprite("RoundedPanel")
                      .Style("TitleBar")
                      .Children({
                          MakePart(PartKind::Text, "Calendar Month", ui::Between({0, 0.78f}, {1, 1}, 8)).Style("Title"),
                          MakePart(PartKind::Image, "Calendar Container", ui::Between({0, 0}, {1, 0.78f}, 16))
                              .Style("Backdrop")
                              .Children(std::move(cells)),
                      });
    // Only the outer panel changes in portrait: the month and the container are placed by
    // fractions of it, and LayOut measures the cells from the container's actual size.
    layout.portrait = {{"Calendar Display", ui::At({0.5f, 0.5f}, {0, 0}, {1040, 320})}};
    return layout;
}

void HookStripIntoRequests()
{
    // Both functions are static and read a static flag, so the request server can call them
    // whether or not a strip exists.
    ui::PanelRequestServer::SetCalendarStrip(ui::CalendarStrip{&CalendarDisplay::CalendarDisplayIsActive, &CalendarDisplay::ClearActive});
}

} // namespace

const ui::ScreenLayout& CalendarDisplay::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void CalendarDisplay::Register() { ui::DeclaredScreens::Register(Layout()); }

CalendarDisplay* CalendarDisplay::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    // Awake reports an error when it counts too few cells, so it has to run after the loop below
    // has filled _entries; the root stays inactive meanwhile.
    built.root()->SetActive(false);
    auto* strip = built.root()->AddComponent<CalendarDisplay>();
    strip->_monthText = built.Get<host::Text>("Calendar Month");
    host::GameObject* container = built.Find("Calendar Container");
    // The cells are wider together than the container: the mask hides those waiting on the right
    // and the one sliding out on the left.
    container->AddComponent<host::Mask>();
    strip->_calendarContainer = host::RectTransform::Of(container);
    FitTexts(built.root());
    for (int i = 0; i < DefaultCells; ++i) {
        host::GameObject* cell = built.Find(Numbered("Calendar Cell", i));
        auto* entry = cell->AddComponent<CalendarEntry>();
        entry->_dateText = built.Get<host::Text>(Numbered("Cell Date", i));
        entry->_transferActive = built.Find(Numbered("Cell Transfer", i));
        entry->_badge = built.Find(Numbered("Cell Badge", i))->AddComponent<ClubBadge>();
        entry->_opponentText = built.Get<host::Text>(Numbered("Cell Opponent", i));
        strip->_entries.push_back(entry);
    }
    return strip;
}

void CalendarDisplay::Awake()
{
    BasePanel::Awake();
    HookStripIntoRequests();
    if (_entries.size() < MinimumCells)
        host::Log::Error("The calendar strip has " + std::to_string(_entries.size()) + " cells; it needs at least " +
                         std::to_string(MinimumCells));
}

void CalendarDisplay::OnEnable()
{
    // A token of 0 means not subscribed. The test keeps a second enabling from subscribing twice,
    // which would move the target two cells a day.
    if (!m_dateToken) m_dateToken = DateManager::DateChanged.Subscribe([this] { DateChanged(); });
}

// A strip taken away before it left (a change of scene) must not keep pop-ups back, nor keep the
// loop waiting for it.
void CalendarDisplay::OnDisable()
{
    if (m_dateToken) DateManager::DateChanged.Unsubscribe(m_dateToken);
    m_dateToken = 0;
    _isActive = false;
    if (s_rolling == this) s_rolling = nullptr;
}

void CalendarDisplay::OnDestroy()
{
    _isActive = false;
    if (s_rolling == this) s_rolling = nullptr;
}

// Brings an index into the ring, negative ones included: with 7 cells, -1 gives (-1 + 7) % 7 = 6
// and 7 gives 0. The ring must not be empty, since n is the divisor; DateChanged and Update return
// early in that case.
int CalendarDisplay::Wrap(int index) const
{
    const int n = static_cast<int>(_entries.size());
    return ((index % n) + n) % n;
}

void CalendarDisplay::BringIn(bool calledByManager)
{
    _isActive = true;
    s_rolling = this;
    m_broughtInFrame = host::Time::frameCount;
    // Laid out first: without a transition the arrival, and so the loop's start, completes
    // inside the base's bring-in.
    if (calledByManager) {
        UIManager::Lock();
        // LayOut also clears _readyForExit, so running it after the base's bring-in could wipe out
        // a Finish already asked for by BringInCompleteEvent.
        LayOut();
    }
    BasePanel::BringIn(calledByManager);
}

void CalendarDisplay::ShowMonth()
{
    if (_monthText) _monthText->SetText(DateManager::gameDate.ToString("MMMM yyyy"));
}

// Resets the whole working state and places the cells side by side from the left edge, yesterday
// in cell 0 and the game date in cell 1, the active one. It runs at each bring-in by the manager,
// so nothing is left over from an earlier roll.
void CalendarDisplay::LayOut()
{
    const host::Rect container = _calendarContainer ? _calendarContainer->rect() : host::Rect{};
    _contWidth = container.width;
    _contHeight = container.height;
    _standardHeight = 0.75f * _contHeight;
    _selectedHeight = _contHeight;
    // Four standard cells and one selected cell of 1.25 widths fill the container: 4 + 1.25 =
    // 5.25. A container 1050 wide gives cells of 200 and a selected one of 250, at x = 0, 200,
    // 450, 650 and 850; cells 5 and 6 wait outside at 1050 and 1250.
    _standardWidth = _contWidth / 5.25f;
    _selectedWidth = 1.25f * _standardWidth;
    _activeIndex = _lastActiveIndex = _targetIndex = 1;
    _tweening = false;
    _tweenDuration = _tweenProgress = _lastTweenProgress = 0;
    _readyForExit = _exiting = false;
    ShowMonth();
    const std::vector<Fixture*> clubFixtures =
        FixtureManager::GetAllFixturesForClub(GameController::Instance ? GameController::Instance->GetMyClub() : nullptr);
    float x = 0;
    host::Date date = DateManager::gameDate.AddDays(-1);
    for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
        CalendarEntry& cell = *_entries[i];
        const bool active = i == _activeIndex;
        const host::Vector2 size = active ? host::Vector2{_selectedWidth, _selectedHeight}
                                          : host::Vector2{_standardWidth, _standardHeight};
        cell.SetPosition({x, 0});
        cell.SetSize(size);
        cell.SetDate(date, clubFixtures);
        x += size.x;
        date = date.AddDays(1);
    }
}

// The loop starts only once the strip is on screen. A loop that cannot start would leave the
// strip up with the input locked for good: it leaves at once instead.
void CalendarDisplay::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    GameController* controller = GameController::Instance;
    if (controller) controller->Advance();
    if (!controller || !controller->IsAdvancing()) {
        host::Log::Warning("The day advance did not start; the calendar leaves");
        Finish();
    }
}

// Moves the target one cell on and leaves the movement to Update. With active and target both 1,
// next is 2 and lies one ahead, as expected. A target already at 2 gives 3, two ahead, which is
// logged; the target moves all the same and Update catches up step by step.
void CalendarDisplay::DateChanged()
{
    if (_entries.empty()) return;
    const int next = Wrap(_targetIndex + 1);
    const bool ahead = Wrap(next - _activeIndex) > 1;
    // StartStep has already moved the active index to the cell being eased in, so a date that
    // changes during a step looks only one ahead and needs the second test.
    if (ahead || _tweening) host::Log::Error("Skipped an anim");
    _targetIndex = next;
}

// Only raises a flag: Update completes a running step and any step still due before it acts on it.
void CalendarDisplay::Finish() { _readyForExit = true; }

void CalendarDisplay::Update()
{
    if (!IsActive() || _exiting || _entries.empty()) return;
    // A quick click presses and releases within one frame: its press is the advance button's own,
    // not a touch that stops the strip.
    const bool pressThatBroughtItIn = m_broughtInFrame == host::Time::frameCount;
    if (host::Input::GetMouseButtonDown(0) && !pressThatBroughtItIn && GameController::Instance)
        GameController::Instance->HaltAdvance();
    if (_tweening) {
        Step();
        return;
    }
    // A day still to be shown goes before the exit, so the strip doesn't leave with its active
    // cell short of the target.
    if (_activeIndex != _targetIndex) StartStep();
    else if (_readyForExit) {
        // Set before the coroutine starts, so that later updates return at the top and Exit, with
        // its unlock, isn't started again during the wait.
        _exiting = true;
        StartCoroutine(Exit());
    }
}

void CalendarDisplay::StartStep()
{
    _lastActiveIndex = _activeIndex;
    _activeIndex = Wrap(_activeIndex + 1);
    _lastTweenProgress = _tweenProgress = _tweenDuration = 0;
    _tweening = true;
}

// Eases the cells by one frame. Positions move by the difference in progress since the last frame,
// while sizes are set from the progress itself, so the moves add up to one full step however many
// frames it takes.
void CalendarDisplay::Step()
{
    _tweenDuration += host::Time::deltaTime;
    // The last frame usually overshoots: with a day of 0.25 s and frames of 0.1 s, the third
    // reaches 0.3 and is cut to 0.25, so the tween is read at its very end and the cells stop in
    // place.
    if (_tweenDuration > _dayLength) {
        _tweenDuration = _dayLength;
        _tweening = false;
    }
    _tweenProgress = Tweener::Tween(_tweenType, _tweenDuration, 0, 1, _dayLength, 0, 0);
    const float p = _tweenProgress;
    const float d = p - _lastTweenProgress;
    const host::Vector2 grow{_selectedWidth - _standardWidth, _selectedHeight - _standardHeight};
    const host::Vector2 standard{_standardWidth, _standardHeight};
    for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
        CalendarEntry& cell = *_entries[i];
        if (i == _activeIndex) {
            // The new active cell travels a selected width because the cell on its left shrinks
            // while moving. With widths 200 and 250 it goes from 450 to 200 as its neighbour goes
            // from 200 to 0, and their edges touch throughout: at half way the neighbour covers
            // 100 to 325 and this cell starts at 325.
            cell.Move({-_selectedWidth * d, 0});
            cell.SetSize(standard + grow * p);
        } else if (i == _lastActiveIndex) {
            cell.SetSize(standard + grow * (1 - p));
            cell.Move({-_standardWidth * d, 0});
        } else {
            cell.Move({-_standardWidth * d, 0});
        }
    }
    _lastTweenProgress = p;
    if (!_tweening) EndStep();
}

// The cell that has left on the left goes to the right end of the ring with the next day.
void CalendarDisplay::EndStep()
{
    // With 7 cells and index 2 now active, cell 0 has left and cell 6 is the rightmost. Cell 0
    // goes one standard width to the right of cell 6 and takes the day after it.
    CalendarEntry& recycled = *_entries[Wrap(_activeIndex - 2)];
    CalendarEntry& before = *_entries[Wrap(_activeIndex - 3)];
    recycled.SetPosition({before.GetPosition().x + _standardWidth, 0});
    recycled.SetDate(before._date.AddDays(1));
    if (GameController::Instance) GameController::Instance->ResumeAdvance();
    if (_entries[_activeIndex]->_date != DateManager::gameDate) host::Log::Error("El Problemo");
    ShowMonth();
    // Raised last, with _tweening already false, so a listener that asks for HubDate gets the new
    // day.
    DayShown.Invoke();
}

host::Date CalendarDisplay::HubDate()
{
    // ClearActive lowers the flag without touching s_rolling, so both are tested; if either is
    // missing, the game date is used.
    return _isActive && s_rolling ? s_rolling->ShownDate() : DateManager::gameDate;
}

host::Date CalendarDisplay::ShownDate() const
{
    if (_entries.empty()) return DateManager::gameDate;
    // StartStep moves _activeIndex on at once, so during a step the day being left is found under
    // _lastActiveIndex.
    return _entries[_tweening ? _lastActiveIndex : _activeIndex]->_date;
}

host::Task CalendarDisplay::Exit()
{
    // Leaves the last day readable for a moment. The input stays locked through the wait and is
    // released once the dismissal has been asked for.
    co_await host::WaitForSeconds(0.3f);
    Dismiss();
    UIManager::Unlock();
}

void CalendarDisplay::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    // Lowered before the next message is asked for, so whatever that call runs already sees the
    // strip as gone.
    _isActive = false;
    if (s_rolling == this) s_rolling = nullptr;
    TickerTapeList::ShowNextMessage();
}

void CalendarDisplay::RatingCallback() { TickerTapeList::ShowNextMessage(); }
