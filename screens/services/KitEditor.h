#pragma once

#include "host/core/Color.h"
#include "host/core/Event.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

class Club;
class KitColorer;
class ClubBadge;
namespace host {
class Dropdown;
class GameObject;
class Image;
class Slider;
} // namespace host

// Recolours a club's kit: the sliders write the colours into the club as they move; apply keeps
// them with the chosen shirt style, the back button puts the old colours back.
class KitEditor : public BasePanel, public ui::KitEditorScreen {
public:
    struct ClubCreationData {
        host::Color startKitCol1 = host::Color(1, 0, 0, 1);
        host::Color startKitCol2 = host::Color::White();
        host::Color kitColor1 = host::Color(1, 0, 0, 1);
        host::Color kitColor2 = host::Color::White();
        // The choice, counted from 1.
        int32_t kitStyle = 1;
    };

    static inline host::Event<> OnKitChanged;

    // Configured.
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
    ClubBadge* _selectedBadgePreview = nullptr;
    host::Dropdown* _kitSelect = nullptr;

    ClubCreationData club;
    Club* editClub = nullptr;
    bool initialised = false;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::KitEditor; }
    void SetEditClub(Club* newClub) override { editClub = newClub; }

    using BasePanel::BringIn;
    using BasePanel::Dismiss;
    void BringIn(bool calledByManager) override;
    void Dismiss(bool calledByManager) override;
    void SetUpColours();
    void UpdatePrimary();
    void UpdateSecondary();
    void SetKitStyle(int32_t index);
    void Apply();
    void Back();
    void DismissPanel() { Dismiss(); }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static KitEditor* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;
};
