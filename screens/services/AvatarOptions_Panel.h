#pragma once

#include "host/core/Component.h"
#include "host/core/Vector2.h"
#include "ui/framework/BasePanel.h"

#include <cstdint>
#include <string>
#include <vector>

class Avatar;
class CreateAvatar_Panel;
namespace host {
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Toggle;
class ToggleGroup;
} // namespace host

class AvatarOptions_Panel;

// One choice of an options panel: the head in the preview's skin with the choice drawn on it; its
// toggle is on while the preview wears that choice, and turning it on makes the preview wear it.
class AvatarPreviewTile : public host::Component {
public:
    host::Image* _headImage = nullptr;
    host::Image* _partImage = nullptr;
    host::Toggle* _toggle = nullptr;
    AvatarOptions_Panel* _parentPanel = nullptr;

    int32_t Index() const { return m_index; }
    void Initialise(int32_t index, AvatarOptions_Panel* parentPanel, host::ToggleGroup* toggleGroup);
    void UpdateDisplay(const Avatar& avatar);
    void UpdateColour(int32_t skinColor, int32_t hairColor);
    void TogglePressed();

protected:
    // The head's size at full scale, by gender.
    virtual host::Vector2 HeadSize(bool female) const = 0;
    virtual void ShowPart(const Avatar& avatar) = 0;
    virtual bool IsChoice(const Avatar& avatar) const = 0;
    virtual void Choose(CreateAvatar_Panel& editor) = 0;
    // Hair and facial hair take the hair colour.
    virtual bool HairColoured() const { return false; }
    // The part's box inside the head's, by gender.
    virtual void PlacePart(bool female);

    int32_t m_index = 0;
};

class FacePreview : public AvatarPreviewTile {
protected:
    host::Vector2 HeadSize(bool female) const override;
    void ShowPart(const Avatar& avatar) override;
    bool IsChoice(const Avatar& avatar) const override;
    void Choose(CreateAvatar_Panel& editor) override;
};

class HairPreview : public AvatarPreviewTile {
protected:
    host::Vector2 HeadSize(bool female) const override;
    void ShowPart(const Avatar& avatar) override;
    bool IsChoice(const Avatar& avatar) const override;
    void Choose(CreateAvatar_Panel& editor) override;
    bool HairColoured() const override { return true; }
};

class FacialHairPreview : public AvatarPreviewTile {
protected:
    host::Vector2 HeadSize(bool female) const override;
    void ShowPart(const Avatar& avatar) override;
    bool IsChoice(const Avatar& avatar) const override;
    void Choose(CreateAvatar_Panel& editor) override;
    bool HairColoured() const override { return true; }
};

class AccessoryPreview : public AvatarPreviewTile {
protected:
    host::Vector2 HeadSize(bool female) const override;
    void ShowPart(const Avatar& avatar) override;
    bool IsChoice(const Avatar& avatar) const override;
    void Choose(CreateAvatar_Panel& editor) override;
};

class ClothesPreview : public AvatarPreviewTile {
protected:
    host::Vector2 HeadSize(bool female) const override;
    void ShowPart(const Avatar& avatar) override;
    bool IsChoice(const Avatar& avatar) const override;
    void Choose(CreateAvatar_Panel& editor) override;
    void PlacePart(bool female) override;
};

// One tab of the avatar editor; its content shows exactly while its tab is on.
class AvatarOptions_Panel : public BasePanel {
public:
    host::Toggle* _panelTab = nullptr;
    host::GameObject* panelContent = nullptr;

    void SetParent(CreateAvatar_Panel* editor) { _creationPanel = editor; }
    CreateAvatar_Panel* GetParent() const { return _creationPanel; }
    void TogglePressed();

    virtual void UpdateColor(int32_t skinColor, int32_t hairColor);
    virtual void UpdateAppearance(const Avatar& avatar);

protected:
    CreateAvatar_Panel* _creationPanel = nullptr;
};

// The male and female faces.
class GenderOptions_Panel : public AvatarOptions_Panel {
public:
    host::Image* _maleFace = nullptr;
    host::Image* _femaleFace = nullptr;
    host::Toggle* _maleToggle = nullptr;
    host::Toggle* _femaleToggle = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdateColor(int32_t skinColor, int32_t hairColor) override;

    // Builds the panel's content under `area`.
    static GenderOptions_Panel* Create(host::GameObject* area);
};

// A panel of preview tiles, one per choice of the preview's gender, in a grid that scrolls sideways.
class TileOptions_Panel : public AvatarOptions_Panel {
public:
    host::RectTransform* _container = nullptr;
    host::GridLayoutGroup* _grid = nullptr;
    host::ToggleGroup* _toggleGroup = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdateColor(int32_t skinColor, int32_t hairColor) override;
    void UpdateAppearance(const Avatar& avatar) override;

    const std::vector<AvatarPreviewTile*>& Tiles() const { return m_tiles; }
    // Keeps one tile per choice, refreshes them and sizes the container.
    void RefreshTiles();

    // Builds the scrolling grid under `area`; the panel goes on the object returned, then finds it.
    static host::GameObject* BuildGrid(host::GameObject* area, const std::string& name);
    void FindGrid();

protected:
    virtual int32_t ChoiceCount(const Avatar& avatar) const = 0;
    virtual AvatarPreviewTile* AddTile(host::GameObject* object) const = 0;

private:
    AvatarPreviewTile* MakeTile(int32_t index);
    void SizeContainer();

    std::vector<AvatarPreviewTile*> m_tiles;
};

class FaceOptions_Panel : public TileOptions_Panel {
public:
    static FaceOptions_Panel* Create(host::GameObject* area);

protected:
    int32_t ChoiceCount(const Avatar& avatar) const override;
    AvatarPreviewTile* AddTile(host::GameObject* object) const override;
};

class HairOptions_Panel : public TileOptions_Panel {
public:
    static HairOptions_Panel* Create(host::GameObject* area);

protected:
    int32_t ChoiceCount(const Avatar& avatar) const override;
    AvatarPreviewTile* AddTile(host::GameObject* object) const override;
};

// No choices for a female preview.
class FacialHairOptions_Panel : public TileOptions_Panel {
public:
    static FacialHairOptions_Panel* Create(host::GameObject* area);

protected:
    int32_t ChoiceCount(const Avatar& avatar) const override;
    AvatarPreviewTile* AddTile(host::GameObject* object) const override;
};

// The last choice is none.
class AccessoriesOptions_Panel : public TileOptions_Panel {
public:
    static AccessoriesOptions_Panel* Create(host::GameObject* area);

protected:
    int32_t ChoiceCount(const Avatar& avatar) const override;
    AvatarPreviewTile* AddTile(host::GameObject* object) const override;
};

class ClothesOptions_Panel : public TileOptions_Panel {
public:
    static ClothesOptions_Panel* Create(host::GameObject* area);

protected:
    int32_t ChoiceCount(const Avatar& avatar) const override;
    AvatarPreviewTile* AddTile(host::GameObject* object) const override;
};
