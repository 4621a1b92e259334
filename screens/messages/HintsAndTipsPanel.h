#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include "messages/ClubHealth.h"

#include <array>

namespace host {
class GameObject;
class Image;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// The health check of the user's club in twelve areas: a coloured mark and an advice text each.
class HintsAndTipsPanel : public BasePanel {
public:
    static constexpr const char* ScreenName = "Hints And Tips";
    static constexpr size_t Areas = static_cast<size_t>(ClubHealth::HintType::Max);

    ui::ScreenKind Kind() const override { return ui::ScreenKind::HintsAndTipsPanel; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static HintsAndTipsPanel* Create(host::GameObject* parent, bool landscape);

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // Poor red, okay amber, good green; any other health leaves the image as it is.
    static void SetImageColour(host::Image* image, ClubHealth::Health health);
    static void SetConfidenceImage(float confidence, host::Image* image);
    // The screen's make-improvements button: nothing yet.
    void OnMakeImporvements() {}

    std::array<host::Image*, Areas> ratingImage{};
    std::array<host::Text*, Areas> ratingText{};

private:
    ui::BuiltLayout m_layout;
};
