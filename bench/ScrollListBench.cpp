/*
 * Measures a frame of a list that reuses its row objects while it is scrolled through a large set
 * of records. The records live in a vector, the list gets pointers to them, and a row component
 * copies a record's name into its text when the list hands it one. Each timed pass picks the
 * direction from the list's visible range, moves the content and steps the app.
 */
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "model/IListData.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ManagedScrollList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Records = 10000;

struct Entry : IListData {
    std::string name;
};

class EntryRow : public ManagedScrollItem {
public:
    host::RectTransform* GetRect() override { return GetComponent<host::RectTransform>(); }
    // The cast is unchecked, so the list may only be given Entry records.
    void UpdateData(IListData* data) override
    {
        if (host::Text* text = GetComponent<host::Text>()) text->SetText(static_cast<Entry*>(data)->name);
    }
    // Takes the whole row object away, not just this component.
    void Destroy() override { host::Object::Destroy(gameObject()); }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<EntryRow>(*this); }
};

// One frame of a recycling list of 10,000 text rows scrolled 40 units a frame, down to the end
// and back up, laid out but not drawn: the cost of a shift and a refilled row.
void BM_RecyclingListScrollFrame(benchmark::State& state)
{
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
    host::UiSystem::Reset();
    host::UiSystem::Install(nullptr);
    host::RectTransform* canvas = host::RectTransform::CreateObject("Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();

    host::RectTransform* templ = host::RectTransform::CreateObject("Row", canvas->gameObject());
    templ->SetAnchors({0, 1}, {1, 1});
    templ->SetSizeDelta({0, 90});
    templ->gameObject()->AddComponent<host::Text>();
    auto* row = templ->gameObject()->AddComponent<EntryRow>();
    host::RectTransform* view = host::RectTransform::CreateObject("List", canvas->gameObject());
    view->SetSizeDelta({800, 900});
    // Kept inactive until the spacing, template and movement type are set, so the list has them
    // all when it becomes active.
    view->gameObject()->SetActive(false);
    auto* list = view->gameObject()->AddComponent<ManagedScrollList>();
    list->_additionalItemSpacing = 10;
    list->_entryTemplate = row;
    list->SetMovementType(host::ScrollRect::MovementType::Unrestricted);
    view->gameObject()->SetActive(true);

    // Sized once and never grown, because the list data points into it; a reallocation would leave
    // those pointers dangling.
    std::vector<Entry> entries(Records);
    std::vector<Entry*> data;
    for (int i = 0; i < Records; ++i) {
        entries[static_cast<size_t>(i)].name = "Player " + std::to_string(i);
        data.push_back(&entries[static_cast<size_t>(i)]);
    }
    list->SetListData(data);
    host::App::Step();
    float step = 40;
    for (auto _ : state) {
        // Turns back once the last record, index 9999, is in range, and forward again at index 0.
        // Rows 90 high with 10 between them repeat every 100 units, so a new one is due about
        // every 2.5 frames.
        if (list->EndIndex() >= Records - 1) step = -40;
        if (list->StartIndex() <= 0) step = 40;
        const host::Vector2 p = list->content()->anchoredPosition();
        list->content()->SetAnchoredPosition({p.x, p.y + step});
        host::App::Step();
    }
    state.counters["rows"] = list->Count();
    host::GameObject::DestroyAll();
    host::UiSystem::Uninstall();
    host::App::Reset();
}

} // namespace

BENCHMARK(BM_RecyclingListScrollFrame)->Unit(benchmark::kMicrosecond);
