/*
 * Buttons and labels are queued as the caller asks for them, and the queue is drawn later in one
 * go. Button answers at once from this frame's mouse state and a single press shared by all
 * buttons, so a button is known only by its rectangle. Draw reads the queue without emptying it;
 * EndFrame must come after it, since that hands the queue over as the last frame's list.
 */
#include "host/ui/ImmediateGui.h"

#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/sdl/Font.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/UiDrawList.h"

namespace host {

namespace {

Vector2 PointerTopDown()
{
    const Vector2 p = Input::MousePosition();
    // Flips y to match the item rectangles: on a screen 600 high, 500 becomes 100.
    return {p.x, static_cast<float>(Screen::height()) - p.y};
}

struct PressState {
    int frame = -1;
    Vector2 position;
    bool held = false;
};

PressState& Press()
{
    static PressState press;
    return press;
}

} // namespace

std::vector<ImmediateGui::Item>& ImmediateGui::Items()
{
    static std::vector<Item> items;
    return items;
}

std::vector<ImmediateGui::Item>& ImmediateGui::Drawn()
{
    static std::vector<Item> drawn;
    return drawn;
}

bool ImmediateGui::Button(const Rect& rect, const std::string& label)
{
    Items().push_back({rect, label, true});
    PressState& press = Press();
    if (Input::GetMouseButtonDown(0)) {
        press.position = PointerTopDown();
        press.held = true;
    }
    // The press is still held in the release frame, because EndFrame lets go of it only after the
    // buttons have asked.
    if (!Input::GetMouseButtonUp(0) || !press.held) return false;
    return rect.Contains(press.position) && rect.Contains(PointerTopDown());
}

void ImmediateGui::Label(const Rect& rect, const std::string& text) { Items().push_back({rect, text, false}); }

void ImmediateGui::Draw(UiDrawList& list, float screenHeight)
{
    list.SetTransform(Affine2D::Identity());
    list.SetClip(std::nullopt);
    Font& font = *Font::Get();
    for (const Item& item : Items()) {
        // Canvas space counts y upward from the bottom.
        const Rect r(item.rect.x, screenHeight - item.rect.yMax(), item.rect.width, item.rect.height);
        if (item.button) list.AddRect(nullptr, r, {0, 0, 1, 1}, Color(0.2f, 0.2f, 0.25f, 0.9f));
        // Text is half the item's height but at least 8: a height of 30 gives 15, a height of 10
        // gives 8.
        const int size = static_cast<int>(item.rect.height * 0.5f);
        auto texture = TextTextureCache::Get(font, size > 8 ? size : 8, false, false, item.text);
        if (!texture) continue;
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        const float x = item.button ? r.x + (r.width - w) / 2 : r.x;
        list.AddRect(texture.get(), {x, r.y + (r.height - h) / 2, w, h}, {0, 0, 1, 1}, Color::White());
    }
}

void ImmediateGui::EndFrame()
{
    // Swapped, not copied: both lists keep their room from frame to frame.
    Drawn().swap(Items());
    Items().clear();
    if (Input::GetMouseButtonUp(0)) Press().held = false;
}

} // namespace host
