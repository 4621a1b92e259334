#pragma once

#include "host/core/Event.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <cstdint>
#include <vector>

class Avatar;
class AvatarOptions_Panel;
class Player;
class Staff;
namespace host {
class GameObject;
class Text;
class Toggle;
} // namespace host

// The avatar editor: a large preview of the face of a player, a staff member or the user, shaped
// through six tabs of choices and two rows of colours. Confirm writes the preview's seed into the
// record (saved with the game's next save); discard leaves the record as it was.
class CreateAvatar_Panel : public BasePanel, public ui::AvatarEditorScreen {
public:
    static constexpr int kSkinColours = 9;
    static constexpr int kHairColours = 9;

    static inline host::Event<> OnPlayerAvatarChanged;
    static inline host::Event<> OnStaffAvatarChanged;
    static inline host::Event<> OnUserAvatarChanged;

    // Configured.
    Avatar* _avatarPreview = nullptr;
    // In tab order; the first one's content is shown first.
    std::vector<AvatarOptions_Panel*> _optionsPanels;
    // Hidden while a player is edited.
    std::vector<host::GameObject*> staffOnlyTabs;
    std::array<host::Toggle*, kSkinColours> _skinColorToggles{};
    std::array<host::Toggle*, kHairColours> _hairColorToggles{};
    host::Toggle* _facialHairToggle = nullptr;
    host::Toggle* _activeTab = nullptr;
    host::Text* _userName = nullptr;
    host::Text* _userNationality = nullptr;

    Player* editPlayer = nullptr;
    Staff* editStaff = nullptr;

    // The face and the look of a face tile: the tile index counts the younger faces, then the older.
    struct FaceTile {
        int32_t face = 0;
        int32_t age = 0;
    };
    static FaceTile SplitFaceTile(int32_t index, int32_t gender);
    static int32_t FaceTileIndex(int32_t face, int32_t age, int32_t gender);

    ui::ScreenKind Kind() const override { return ui::ScreenKind::AvatarEditorPopUp; }
    void SetPlayer(Player* player) override { EditPlayer(player); }
    void SetStaff(Staff* staff) override { EditStaff(staff); }
    void SetUser() override { EditUser(); }

    void EditPlayer(Player* player);
    void EditStaff(Staff* staff);
    void EditUser();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;

    void SetGender(int32_t index);
    void SetFace(int32_t index);
    void SetHair(int32_t index);
    void SetFacialHair(int32_t index);
    void SetAccessory(int32_t index);
    void SetClothes(int32_t index);
    void SetClothing(int32_t) {}
    void SetSkinColor(int32_t index);
    void SetHairColor(int32_t index);

    void RandomizeAvatar_Pressed();
    void OnEndEdit();
    void OnDiscardCHanges();
    int32_t GetAvatarID() const;
    void SetActiveTab(host::Toggle* tab);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static CreateAvatar_Panel* Create(host::GameObject* parent, bool landscape);

private:
    void ShowSubject();
    void DressPlayer();
    void ShowColours();
    void UpdateAppearance();
    void EnableFacialHairTab();
    void ShowFirstTab();
    void LogSeed() const;
};
