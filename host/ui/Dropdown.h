#pragma once

#include "host/core/Event.h"
#include "host/sdl/Sprite.h"
#include "host/ui/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class Image;
class Text;
class RectTransform;

// A choice among options: tapping opens the list of options over the screen, tapping one
// selects it (onValueChanged) and closes the list, tapping outside closes it unchanged.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return m_value; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    Text* captionText() const { return m_captionText.Get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return m_captionImage.Get(); }
    void SetCaptionImage(Image* i);
    // Rows of the open list as copies of `item` (kept hidden), each with its option's text in
    // `itemText`, a part of it; without a template the rows are plain labels.
    void SetItemTemplate(GameObject* item, Text* itemText);
    // Height of one row of the open list, in canvas units.
    float itemHeight = 60.0f;

    void Show();
    void Hide();
    bool IsExpanded() const;
    // The open list's row buttons (empty when closed), for tests and keyboardless use.
    GameObject* ListObject() const;

    void OnPointerClick(PointerEventData& e) override;
    void RemapReferences(const ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);
    void Choose(int index);
    RectTransform* DrawnItem(int index, GameObject* list);
    RectTransform* CopyItem(int index, GameObject* list);

    std::vector<OptionData> m_options;
    int m_value = 0;
    ObjectRef<Text> m_captionText;
    ObjectRef<Image> m_captionImage;
    ObjectRef<GameObject> m_blocker;
    ObjectRef<GameObject> m_list;
    ObjectRef<GameObject> m_itemTemplate;
    ObjectRef<Text> m_itemText;
};

} // namespace host
