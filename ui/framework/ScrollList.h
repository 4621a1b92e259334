#pragma once

#include "ui/framework/ScrollListLayout.h"

#include "host/core/Component.h"

#include <vector>

namespace host {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace host

// A plain stacking list: every row is a real object, placed one after the other along one axis
// inside the scroll view on the same object; the content grows with each row.
class ScrollList : public host::Component {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    // Configured.
    ScrollDirection m_direction = ScrollDirection::Vertical;
    float m_padding = 0.0f;
    float m_additionalItemSpacing = 0.0f;
    host::RectTransform* m_listContents = nullptr;
    std::vector<host::RectTransform*> m_sceneItems;
    std::vector<host::GameObject*> m_templateItems;

    void Initialise();
    void AddItem(host::GameObject* newItem);
    void AddItem(host::RectTransform* newTransform);
    // Before position `index`; at or beyond the end it appends.
    void InsertItem(int index, host::GameObject* newItem);
    // Removes and destroys the row; an index outside the list does nothing.
    void RemoveItem(int index);
    void RemoveItem(host::GameObject* item);
    void ClearList(bool destroyItems);
    int Count() const { return static_cast<int>(m_listItems.size()); }
    // The row's object; none (and an error log) outside the list.
    host::GameObject* GetItem(int index);
    int IndexOf(host::GameObject*) const { return -1; }

    float CurrentListLength() const { return m_currentListLength; }

protected:
    void Awake() override;

private:
    ui::ScrollListLayout Layout() const;
    // Initialises when not yet done; false when the list has nowhere to put rows.
    bool Ready();

    std::vector<host::RectTransform*> m_listItems;
    float m_currentListLength = 0.0f;
    host::ScrollRect* m_scrollRect = nullptr;
    bool _initialised = false;
};
