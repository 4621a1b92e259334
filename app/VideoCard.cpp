/*
 * Shows a rewarded video as a timed card and tells the caller once how it ended. ShowRewardedVideo
 * answers Failed while s_playing still refers to a card; otherwise it builds the declared layout,
 * puts a VideoCardPlayer on its root and hands over the caller's callback. From there the frame
 * updates and the skip button both lead to End, which destroys the card and then answers.
 */
#include "app/VideoCard.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/ObjectRef.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <cmath>
#include <utility>

using ui::At;
using ui::Fill;
using ui::PartKind;

namespace {

// Counts the card down on the real clock (a paused game still plays the video) and ends it once.
class VideoCardPlayer : public host::Component {
public:
    std::function<void(host::VideoAds::Result)> ended;
    host::Text* countdown = nullptr;

    void Skip() { End(host::VideoAds::Result::Skipped); }

    void Update() override
    {
        m_left -= host::Time::unscaledDeltaTime;
        if (m_left <= 0.0f) {
            End(host::VideoAds::Result::Finished);
            return;
        }
        // Rounded up, so 2.3 seconds left reads 3 and the last fraction reads 1; zero is not
        // shown, because the branch above has already ended the card.
        const int seconds = static_cast<int>(std::ceil(m_left));
        if (countdown && seconds != m_shown) {
            m_shown = seconds;
            countdown->SetText(Utils::StringFormat(host::Localisation::Get("VideoCardCountdown"), seconds));
        }
    }

private:
    void End(host::VideoAds::Result result)
    {
        if (!ended) return;
        // Moved to a local and cleared before anything else: a skip and a time-out in one frame
        // then give one answer, and the call no longer depends on this component, which goes with
        // its object.
        auto answer = std::move(ended);
        ended = nullptr;
        host::GameObject::Destroy(gameObject());
        answer(result);
    }

    float m_left = VideoCardAds::kSeconds;
    // Below any countdown value, so the first update writes the text.
    int m_shown = -1;
};

host::ObjectRef<VideoCardPlayer> s_playing;

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "Video Card";
    layout.root = ui::MakePart(PartKind::Image, "Video Card", Fill()).Style("Backdrop").Children({
        ui::MakePart(PartKind::Text, "Video Card Title", At({0.5f, 0.5f}, {0, 120}, {1200, 140})).Term("VideoCardTitle").Style("Heading"),
        ui::MakePart(PartKind::Text, "Video Card Countdown", At({0.5f, 0.5f}, {0, -20}, {1000, 80})).Style("Progress"),
        ui::MakePart(PartKind::Button, "Video Skip", At({0.5f, 0.5f}, {0, -200}, {500, 110})).Term("VideoCardSkip").Sprite("RoundedPanel").Style("ButtonBlue"),
    });
    layout.portrait = {
        {"Video Card Title", At({0.5f, 0.5f}, {0, 160}, {900, 140})},
        {"Video Skip", At({0.5f, 0.5f}, {0, -260}, {600, 120})},
    };
    layout.handlers = {"Video Skip"};
    return layout;
}

} // namespace

const ui::ScreenLayout& VideoCardAds::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void VideoCardAds::Register() { ui::DeclaredScreens::Register(Layout()); }

bool VideoCardAds::Playing() { return static_cast<bool>(s_playing); }

void VideoCardAds::ShowRewardedVideo(std::function<void(Result)> ended)
{
    if (Playing()) {
        // Answered before this returns; the card already up keeps its own callback.
        if (ended) ended(Result::Failed);
        return;
    }
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), nullptr, !host::Screen::IsPortrait());
    // Over the game's own screens, which it covers while it plays.
    built.root()->AddComponent<host::Canvas>()->SetSortingOrder(1000);
    // A scene load would otherwise take the card away with its callback unanswered.
    host::GameObject::DontDestroyOnLoad(built.root());
    auto* player = built.root()->AddComponent<VideoCardPlayer>();
    player->ended = std::move(ended);
    player->countdown = built.Get<host::Text>("Video Card Countdown");
    built.Bind("Video Skip", [player] { player->Skip(); });
    s_playing = player;
}
