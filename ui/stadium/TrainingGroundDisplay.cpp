/*
 * Draws the training ground in code and swaps the picture when the levels change. UpdateDisplay
 * folds both levels into one index and gets its sprite from Picture, which calls Draw on the first
 * request for that index. It then replaces the old picture object with a new one. The sprites are
 * shared between controllers, while _current belongs to one controller.
 */
#include "ui/stadium/TrainingGroundDisplay.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/sdl/Sprite.h"
#include "host/sdl/Texture.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/VectorPainter.h"

#include <array>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 96;

// Grass, then one pitch for every level sum step up to six, and from the seventh a building
// growing beside them.
std::shared_ptr<host::Sprite> Draw(int index)
{
    auto texture = std::make_shared<host::Texture>(kWidth, kHeight);
    host::VectorPainter painter(*texture);
    painter.FillRect(0, 0, kWidth, kHeight, host::Color(0.2f, 0.55f, 0.25f, 1));
    // Index 0 gives one pitch and index 5 all six, three to a row. The last column ends at x 104,
    // clear of the building at 112.
    const int pitches = std::min(index + 1, 6);
    for (int i = 0; i < pitches; ++i) {
        const float x = 6.0f + static_cast<float>(i % 3) * 34.0f;
        const float y = 8.0f + static_cast<float>(i / 3) * 44.0f;
        painter.FillRect(x, y, 30, 38, host::Color(0.92f, 0.95f, 0.92f, 1));
        painter.FillRect(x + 2, y + 2, 26, 34, host::Color(0.3f, 0.68f, 0.32f, 1));
    }
    // Zero or less up to index 5, so the loop below is skipped. Index 10 gives five floors, the
    // highest starting at y 18.
    const int floors = index - 5;
    for (int f = 0; f < floors; ++f)
        painter.FillRect(112, static_cast<float>(kHeight - 14 - f * 16), 40, 14, host::Color(0.75f, 0.72f, 0.68f, 1));
    const host::Rect whole(0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight));
    return std::make_shared<host::Sprite>(std::move(texture), whole, host::SpriteBorder{}, "training" + std::to_string(index));
}

} // namespace

std::shared_ptr<host::Sprite> TrainingGroundDisplayController::Picture(int index)
{
    static std::array<std::shared_ptr<host::Sprite>, Pictures> kept;
    if (index < 0 || index >= Pictures) return nullptr;
    std::shared_ptr<host::Sprite>& picture = kept[static_cast<size_t>(index)];
    if (!picture) picture = Draw(index);
    return picture;
}

void TrainingGroundDisplayController::UpdateDisplay(int training, int academy)
{
    // A pair outside the rule is logged, then drawn as if the academy matched: levels 4 and 1
    // count as 4 and 4, index 6.
    if (training < academy || training > academy + 1) {
        host::Log::Error("Academy and Training levels are not within a valid range");
        academy = training;
    }
    // With training equal to the academy or one ahead, each sum stands for one pair: 3 and 2 give
    // index 3, 3 and 3 give 4.
    const int index = training + academy - 2;
    if (_current && _current->GetLevel() == index) return;
    std::shared_ptr<host::Sprite> picture = Picture(index);
    // Levels past the pictures (a damaged save) keep the picture shown.
    if (!picture) {
        host::Log::Warning("No training ground picture for levels " + std::to_string(training) + "/" + std::to_string(academy));
        return;
    }
    // The old picture goes only once its replacement is in hand, so the return above leaves
    // _current valid.
    if (_current) host::Object::Destroy(_current->gameObject());
    host::RectTransform* rect = host::RectTransform::CreateObject("Training Ground Picture", _displayParent ? _displayParent : gameObject());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(_stretchMin);
    rect->SetOffsetMax(_stretchMax);
    rect->gameObject()->AddComponent<host::Image>()->SetSprite(std::move(picture));
    _current = rect->gameObject()->AddComponent<TrainingGroundDisplay>();
    _current->_level = index;
}
