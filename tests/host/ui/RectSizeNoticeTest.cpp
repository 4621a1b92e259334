#include "support/UiFixture.h"

#include "host/ui/RectSizeNotice.h"

namespace {

class SizeWatcher : public host::Component, public host::IRectSizeChangedHandler {
public:
    void OnRectTransformDimensionsChange() override { ++told; }
    int told = 0;
};

} // namespace

// A watcher hears of a size change once, at the next layout pass, whether its own rectangle or a
// parent it stretches over changed; a move, an unwatched or a destroyed watcher hears nothing.
TEST_F(UiFixture, RectSizeNoticeTellsWatchersOfChangedSizesOnly)
{
    host::RectTransform* parent = Box("Parent", nullptr, 0, 0, 400, 100);
    host::RectTransform* child = host::RectTransform::CreateObject("Child", parent->gameObject());
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    auto* watcher = child->gameObject()->AddComponent<SizeWatcher>();
    host::RectSizeNotice::Watch(watcher, child);

    host::App::Step();
    EXPECT_EQ(watcher->told, 0);
    child->SetAnchoredPosition({30, 5});
    host::App::Step();
    EXPECT_EQ(watcher->told, 0);

    parent->SetSizeDelta({300, 100});
    host::App::Step();
    host::App::Step();
    EXPECT_EQ(watcher->told, 1);
    child->SetSizeDelta({-20, 0});
    host::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(watcher->told, 2);

    host::RectSizeNotice::Unwatch(watcher);
    parent->SetSizeDelta({200, 100});
    host::App::Step();
    EXPECT_EQ(watcher->told, 2);

    host::RectSizeNotice::Watch(watcher, child);
    host::Object::DestroyImmediate(child->gameObject());
    parent->SetSizeDelta({100, 100});
    host::App::Step();
}
