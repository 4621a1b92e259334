/*
 * Draws a flat stadium out of coloured rectangles. Create prepares one hidden group of stands for
 * each seating tier and then the pitch, and SetSeatingLevel later turns on a single group, so a
 * new picture has no stands showing until that call. Positions are fractions of the parent, which
 * lets the picture scale with its holder.
 */
#include "ui/stadium/StadiumView.h"

#include "host/core/Color.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"

#include <algorithm>
#include <string>

namespace {

constexpr host::Color kGrass{0.22f, 0.55f, 0.25f, 1};
constexpr host::Color kLines{0.9f, 0.95f, 0.9f, 1};
constexpr host::Color kStand{0.72f, 0.72f, 0.76f, 1};
constexpr host::Color kRoof{0.35f, 0.38f, 0.45f, 1};

// The rectangle comes back without a position; callers place it with Span.
host::RectTransform* Block(const std::string& name, host::GameObject* parent, host::Color colour)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->gameObject()->AddComponent<host::Image>()->SetColor(colour);
    return rect;
}

// A block between two fractions of the parent on each axis.
void Span(host::RectTransform* rect, host::Vector2 min, host::Vector2 max)
{
    // With no extra size and no offset, the edges lie exactly on the anchors and follow the parent
    // when it resizes.
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

// The four stands of one ring: a frame from `outer` in to `inner` of the picture.
host::GameObject* Ring(host::GameObject* parent, int index, float outer, float inner, host::Color colour)
{
    host::RectTransform* ring = host::RectTransform::CreateObject("Seating Ring " + std::to_string(index), parent);
    Span(ring, {0, 0}, {1, 1});
    const float lo = outer;
    const float hi = 1 - outer;
    // North and south run the full width, while west and east fill the gap between them, so the
    // corners are not covered twice.
    Span(Block("Stand North", ring->gameObject(), colour), {lo, 1 - inner}, {hi, hi});
    Span(Block("Stand South", ring->gameObject(), colour), {lo, lo}, {hi, inner});
    Span(Block("Stand West", ring->gameObject(), colour), {lo, inner}, {inner, 1 - inner});
    Span(Block("Stand East", ring->gameObject(), colour), {1 - inner, inner}, {hi, 1 - inner});
    return ring->gameObject();
}

} // namespace

StadiumView* StadiumView::Create(host::GameObject* parent, int tier)
{
    host::RectTransform* root = host::RectTransform::CreateObject("Stadium Picture " + std::to_string(tier), parent);
    Span(root, {0, 0}, {1, 1});
    auto* view = root->gameObject()->AddComponent<StadiumView>();
    view->_stadiumTier = tier;
    // A bigger ground leaves the pitch a smaller share of the picture.
    const float pitchInset = 0.14f + 0.02f * static_cast<float>(tier);
    // Shares the band between a 0.04 margin and the pitch among the largest number of rings. Tier
    // 3 has an inset of 0.20, so its band is 0.16.
    const float ringDepth = (pitchInset - 0.04f) / static_cast<float>(Club::GetMaxSeatingTier());
    // Seating tier n is n rings of stands; the top tiers roof the outer ring.
    for (int n = 1; n <= Club::GetMaxSeatingTier(); ++n) {
        host::RectTransform* seating = host::RectTransform::CreateObject("Seating Tier " + std::to_string(n), root->gameObject());
        Span(seating, {0, 0}, {1, 1});
        for (int i = 0; i < n; ++i) {
            // Rings count outwards: ring 0 touches the pitch and each next one starts a full
            // ringDepth further out.
            const float inner = pitchInset - ringDepth * static_cast<float>(i);
            const host::Color colour = tier >= 6 && i == n - 1 ? kRoof : kStand;
            // Using 85% of the depth leaves a thin gap between neighbouring rings.
            Ring(seating->gameObject(), i, inner - ringDepth * 0.85f, inner, colour);
        }
        seating->gameObject()->SetActive(false);
        view->_seatingTiers.push_back(seating->gameObject());
    }
    host::RectTransform* pitch = Block("Picture Pitch", root->gameObject(), kGrass);
    Span(pitch, {pitchInset, pitchInset}, {1 - pitchInset, 1 - pitchInset});
    Span(Block("Halfway Line", pitch->gameObject(), kLines), {0.495f, 0.04f}, {0.505f, 0.96f});
    return view;
}

void StadiumView::SetSeatingLevel(int display)
{
    // Display 1 becomes index 0, and a number past the last group becomes the last. With no groups
    // both bounds are -1, so the clamp stays valid.
    _seatingLevel = std::clamp(display - 1, -1, static_cast<int>(_seatingTiers.size()) - 1);
    // The group shown before stays on, although the stored level is now -1.
    if (_seatingLevel == -1) return;
    for (size_t i = 0; i < _seatingTiers.size(); ++i) {
        host::GameObject* seating = _seatingTiers[i];
        const bool shown = static_cast<int>(i) == _seatingLevel;
        if (seating && seating->activeSelf() != shown) seating->SetActive(shown);
    }
}
