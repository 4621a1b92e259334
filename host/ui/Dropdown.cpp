/*
 * Keeps a selected index into a list of options, shows that option in the caption and builds the
 * open list on demand. A click leads to Show, which adds a cover and one row per option under the
 * topmost canvas. A row's click leads through Choose to Hide and then Set, which clamps, shows and
 * announces the value. The cover and rows hold callbacks into this object but belong to the canvas
 * root, so disabling or destroying the control has to remove them.
 */
#include "host/ui/Dropdown.h"

#include "host/core/GameObject.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace host {

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    m_options = std::move(options);
    // Clamps the old index to the new options without an event: with index 4 and three options,
    // the selection becomes 2.
    Set(m_value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts) m_options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify)
{
    v = m_options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(m_options.size()) - 1);
    const bool changed = v != m_value;
    m_value = v;
    // Runs even when the index is unchanged, because SetOptions may have put another text under
    // it, and before the event, so listeners find the caption up to date.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue()
{
    // With no options the index 0 fails this test, which blanks the caption and disables the
    // image.
    const OptionData* shown = m_value < static_cast<int>(m_options.size()) ? &m_options[m_value] : nullptr;
    if (Text* caption = m_captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = m_captionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::SetCaptionText(Text* t)
{
    m_captionText = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i)
{
    m_captionImage = i;
    RefreshShownValue();
}

bool Dropdown::IsExpanded() const { return m_list.Get() != nullptr; }
GameObject* Dropdown::ListObject() const { return m_list.Get(); }

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::Show()
{
    if (IsExpanded() || !gameObject()) return;
    Canvas* canvas = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        // Overwritten on the way up, so the highest canvas wins over nested ones.
        if (Canvas* c = o->GetComponent<Canvas>()) canvas = c;
    }
    RectTransform* self = GetComponent<RectTransform>();
    if (!canvas || !self) return;
    GameObject* root = canvas->gameObject();

    // A see-through cover over the whole screen closes the list when tapped outside it.
    RectTransform* blocker = RectTransform::CreateObject("Blocker", root);
    // Opposite corner anchors with no size delta keep the cover as large as the root. It has to
    // come before the list among the root's children, since hit testing starts from the last
    // child.
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->gameObject()->AddComponent<Button>()->onClick.Subscribe([this] { Hide(); });
    m_blocker = blocker->gameObject();

    // The list opens below the control, as wide as it.
    RectTransform* list = RectTransform::CreateObject("Dropdown List", root);
    const auto corners = self->GetWorldCorners();
    RectTransform* rootRect = RectTransform::Of(root);
    Vector2 topLeft;
    rootRect->ScreenPointToLocal(corners[0], topLeft);
    const Rect rootArea = rootRect->rect();
    const float width = self->rect().width;
    const float height = itemHeight * static_cast<float>(m_options.size());
    list->SetAnchors({0, 0}, {0, 0});
    list->SetPivot({0, 1});
    list->SetSizeDelta({width, height});
    // The anchor is the root's lower-left corner, so the point is made relative to it: (-100, 50)
    // in a root starting at (-400, -300) gives (300, 350). With the pivot at the list's top-left,
    // its height extends downward.
    list->SetAnchoredPosition(topLeft - rootArea.Min());
    list->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
    m_list = list->gameObject();

    for (size_t i = 0; i < m_options.size(); ++i) {
        const int index = static_cast<int>(i);
        RectTransform* item = m_itemTemplate ? CopyItem(index, list->gameObject()) : DrawnItem(index, list->gameObject());
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetSizeDelta({0, itemHeight});
        // Rows hang from the list's top edge: at a height of 60, row 2 starts at -120.
        item->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        Button* button = item->gameObject()->GetComponent<Button>();
        if (!button) button = item->gameObject()->AddComponent<Button>();
        button->onClick.Subscribe([this, index] { Choose(index); });
        // A copy of the template wakes only now, its option text in place, so its own components
        // can read it.
        item->gameObject()->SetActive(true);
    }
}

RectTransform* Dropdown::DrawnItem(int index, GameObject* list)
{
    const OptionData& option = m_options[static_cast<size_t>(index)];
    RectTransform* item = RectTransform::CreateObject("Item " + std::to_string(index) + ": " + option.text, list);
    Image* background = item->gameObject()->AddComponent<Image>();
    background->SetColor(index == m_value ? Color(0.85f, 0.9f, 1, 1) : Color(1, 1, 1, 1));
    RectTransform* label = RectTransform::CreateObject("Item Label", item->gameObject());
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({-20, 0});
    Text* text = label->gameObject()->AddComponent<Text>();
    text->SetText(option.text);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
    if (Text* caption = m_captionText.Get()) {
        text->SetFont(caption->font());
        text->SetFontSize(caption->fontSize());
    }
    return item;
}

// Copying fills the map from template parts to their copies, which is how the text belonging to
// this row is found. The copy is switched off here and woken by Show once it is placed and its
// click connected.
RectTransform* Dropdown::CopyItem(int index, GameObject* list)
{
    ReferenceMap map;
    GameObject* copy = ObjectCloner::Instantiate(*m_itemTemplate.Get(), list, map);
    copy->SetActive(false);
    copy->SetName("Item " + std::to_string(index) + ": " + m_options[static_cast<size_t>(index)].text);
    if (Text* text = map.Map(m_itemText.Get())) text->SetText(m_options[static_cast<size_t>(index)].text);
    RectTransform* item = RectTransform::Of(copy);
    return item ? item : copy->AddComponent<RectTransform>();
}

void Dropdown::SetItemTemplate(GameObject* item, Text* itemText)
{
    m_itemTemplate = item;
    m_itemText = itemText;
    if (item) item->SetActive(false);
}

void Dropdown::Choose(int index)
{
    // Closed first, so listeners of onValueChanged find the list gone and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide()
{
    if (GameObject* list = m_list.Get()) Object::Destroy(list);
    if (GameObject* blocker = m_blocker.Get()) Object::Destroy(blocker);
    // Clearing the references makes IsExpanded false at once and turns a second Hide into a no-op.
    m_list.Reset();
    m_blocker.Reset();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::RemapReferences(const ReferenceMap& map)
{
    Selectable::RemapReferences(map);
    m_captionText = map.Map(m_captionText.Get());
    m_captionImage = map.Map(m_captionImage.Get());
    m_itemTemplate = map.Map(m_itemTemplate.Get());
    m_itemText = map.Map(m_itemText.Get());
}

std::unique_ptr<Component> Dropdown::Clone() const
{
    auto copy = std::make_unique<Dropdown>(*this);
    // The copy starts without listeners, and without the list and cover: with those references its
    // own Hide would destroy the original's open list.
    copy->onValueChanged.Clear();
    copy->m_list.Reset();
    copy->m_blocker.Reset();
    return copy;
}

} // namespace host
