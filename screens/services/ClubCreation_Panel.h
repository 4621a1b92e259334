#pragma once

#include "services/ClubFounding.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class ClubBadge;
class KitColorer;
class OrientationSelectPanel;

namespace host {
class Dropdown;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
} // namespace host

// Founding a club on two pages: the name, ground, country, shirt style and colours, then the
// badge. The founded club takes the place of the weakest club of the country's bottom league.
class ClubCreation_Panel : public BasePanel {
public:
    static constexpr int kKitStyles = 8;
    static constexpr int kBadgeShapes = 8;

    // Configured.
    host::InputField* _clubName = nullptr;
    host::InputField* _stadiumName = nullptr;
    host::Dropdown* _countrySelect = nullptr;
    host::Dropdown* _kitSelect = nullptr;
    host::Slider* _primaryRed = nullptr;
    host::Slider* _primaryGreen = nullptr;
    host::Slider* _primaryBlue = nullptr;
    host::Slider* _secondaryRed = nullptr;
    host::Slider* _secondaryGreen = nullptr;
    host::Slider* _secondaryBlue = nullptr;
    host::Image* _primaryPreview = nullptr;
    host::Image* _secondaryPreview = nullptr;
    // The large shirt of each style, the chosen one shown.
    std::vector<KitColorer*> _kitPreviews;
    std::vector<ClubBadge*> _badgePreviews;
    ClubBadge* _selectedBadgePreview = nullptr;
    std::vector<host::GameObject*> _pages;
    host::Text* _warning = nullptr;

    ClubFounding::ClubCreationData club;
    int32_t selectedBadge = 0;
    int _currentPage = 1;
    // Asks the layout after founding and takes the club; none: the club is taken at once.
    OrientationSelectPanel* _orientationSelection = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdatePrimary();
    void UpdateSecondary();
    void SetKitStyle(int32_t index);
    void SetBadge(int32_t index);
    void SetCountry(int32_t index);
    void Apply();
    void Back();
    // The club founded, or none (with the reason shown) when founding was refused.
    Club* Create();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static ClubCreation_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    void ShowPage();
    void DrawBadges();
};
