#pragma once

#include "host/core/ObjectCloner.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

class Avatar;
class Club;
class ClubBadge;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
class BuiltLayout;
}

// What the player market's and the staff market's rows share: face, name, age, role, club with
// its badge and contract, and a press that opens the person's screen.
class MarketListRow : public ManagedScrollItem, public host::IReferenceRemap {
public:
    host::GameObject* _avatarHolder = nullptr;
    host::Text* _targetName = nullptr;
    host::Text* _targetAge = nullptr;
    host::Text* _targetRole = nullptr;
    host::Text* _targetClub = nullptr;
    host::Text* _contractExp = nullptr;
    ClubBadge* _badge = nullptr;
    host::RectTransform* _rect = nullptr;

    host::RectTransform* GetRect() override { return _rect; }
    void Destroy() override;
    virtual void Pressed() = 0;

    // The part `part` of the row template of the list `list`.
    static std::string RowPart(const std::string& list, const char* part);
    static ui::Part Line(const std::string& name, host::Vector2 min, host::Vector2 max);

protected:
    // The shared parts of the template "<list> Row", found.
    void BindShared(const ui::BuiltLayout& built, const std::string& list);
    void RemapShared(const host::ReferenceMap& map);
    // On the row's first record: the press wired and the face made, so that a copied template
    // never shares them.
    Avatar* PrepareFace();
    void ShowClub(const Club* club);

private:
    Avatar* _avatar = nullptr;
    bool m_bound = false;
};
