/*
 * Stacks row objects along one axis under a content rectangle. m_listItems holds the rows in
 * visual order and m_currentListLength the offset where the next one goes, so the two must change
 * together. Adding goes through Ready, which runs Initialise if Awake has not done so yet, and
 * ScrollListLayout then does the placing. Inserting and removing shift the later rows by one
 * extent and refit the content.
 */
#include "ui/framework/ScrollList.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"

#include <algorithm>

namespace {

constexpr const char* kNoneAdded = "Trying to add none UI item to scroll list";

} // namespace

void ScrollList::Awake()
{
    // A row added before Awake has already initialised the list through Ready; a second run would
    // add the configured rows twice.
    if (!_initialised) Initialise();
}

ui::ScrollListLayout ScrollList::Layout() const
{
    return {m_direction == ScrollDirection::Vertical, m_padding, m_additionalItemSpacing};
}

void ScrollList::Initialise()
{
    // Set before the rows are added, because AddItem goes through Ready, which would otherwise
    // call Initialise again without end.
    _initialised = true;
    m_scrollRect = GetComponent<host::ScrollRect>();
    if (!m_scrollRect) return;
    if (!m_listContents) {
        m_listContents = host::RectTransform::CreateObject("ListContents", gameObject());
        m_scrollRect->SetContent(m_listContents);
    }
    const bool vertical = m_direction == ScrollDirection::Vertical;
    m_scrollRect->SetVertical(vertical);
    m_scrollRect->SetHorizontal(!vertical);
    if (vertical) {
        // Spans the top edge with the pivot on it, so added length grows downwards.
        m_listContents->SetAnchors({0, 1}, {1, 1});
        m_listContents->SetPivot({0.5f, 1});
    } else {
        m_listContents->SetAnchors({0, 0}, {0, 1});
        m_listContents->SetPivot({0, 0.5f});
    }
    m_listContents->gameObject()->SetName("ListContents");
    m_listContents->gameObject()->SetParent(gameObject());
    ui::ScrollListLayout::ResetContent(*m_listContents);
    m_currentListLength = m_padding;
    // Rows already in the scene come first and are used as they are; templates are copied, so one
    // template can serve several lists.
    for (host::RectTransform* item : m_sceneItems) AddItem(item);
    for (host::GameObject* row : m_templateItems)
        if (row) AddItem(host::ObjectCloner::Instantiate(*row));
}

bool ScrollList::Ready()
{
    if (!_initialised) Initialise();
    // Without a scroll view there is no content to hold rows.
    if (m_listContents) return true;
    // Initialise is not tried again, so a list left without content logs this on each attempt and
    // drops the row.
    host::Log::Error("Scroll list has no scroll view on " + gameObject()->name());
    return false;
}

void ScrollList::AddItem(host::GameObject* newItem)
{
    AddItem(newItem ? host::RectTransform::Of(newItem) : nullptr);
}

void ScrollList::AddItem(host::RectTransform* newTransform)
{
    if (!newTransform) {
        host::Log::Error(kNoneAdded);
        return;
    }
    if (!Ready()) return;
    m_listItems.push_back(newTransform);
    Layout().Append(*newTransform, *m_listContents, m_currentListLength);
}

void ScrollList::InsertItem(int index, host::GameObject* newItem)
{
    host::RectTransform* row = newItem ? host::RectTransform::Of(newItem) : nullptr;
    if (!row) {
        host::Log::Error(kNoneAdded);
        return;
    }
    // An index equal to Count appends, which also covers index 0 on an empty list.
    if (index < 0 || index >= Count()) {
        if (index < 0) host::Log::Error("Cannot insert before the start of a scroll list");
        else AddItem(row);
        return;
    }
    if (!Ready()) return;
    const ui::ScrollListLayout layout = Layout();
    // Placed where the row it goes before was; that row and every later one make room.
    host::RectTransform* next = m_listItems[static_cast<size_t>(index)];
    // Read before the shift below moves that row away.
    const host::Vector2 place = next->anchoredPosition();
    // Append is used here for its parenting and anchoring. The throwaway length keeps the real
    // total untouched, and the position it gives the row is replaced by the next line.
    float unused = 0.0f;
    layout.Append(*row, *m_listContents, unused);
    row->SetAnchoredPosition(place);
    const float extent = layout.Extent(*row);
    // Runs before the vector insert, so the new row is not shifted itself. With rows of 100,
    // spacing 10 and no padding, inserting at index 1 of two rows puts the new one at 110, moves
    // the old one from 110 to 220 and takes the length from 220 to 330.
    for (size_t i = static_cast<size_t>(index); i < m_listItems.size(); ++i) layout.Shift(*m_listItems[i], extent);
    m_listItems.insert(m_listItems.begin() + index, row);
    m_currentListLength += extent;
    // Append fitted the content to the throwaway length, so the true total has to be applied
    // again.
    layout.FitContent(*m_listContents, m_currentListLength);
}

void ScrollList::RemoveItem(int index)
{
    if (index < 0 || index >= Count()) return;
    if (!Ready()) return;
    const ui::ScrollListLayout layout = Layout();
    host::RectTransform* row = m_listItems[static_cast<size_t>(index)];
    // Measured while the row still exists; the later rows and the length both need it after
    // Destroy.
    const float extent = layout.Extent(*row);
    m_listItems.erase(m_listItems.begin() + index);
    host::Object::Destroy(row->gameObject());
    // After the erase, index names the first row behind the gap, and the negative extent pulls it
    // and its followers back.
    for (size_t i = static_cast<size_t>(index); i < m_listItems.size(); ++i) layout.Shift(*m_listItems[i], -extent);
    m_currentListLength -= extent;
    layout.FitContent(*m_listContents, m_currentListLength);
}

void ScrollList::RemoveItem(host::GameObject* item)
{
    host::RectTransform* row = item ? host::RectTransform::Of(item) : nullptr;
    if (!row) {
        host::Log::Error("Trying to remove none UI item to scroll list");
        return;
    }
    const auto found = std::find(m_listItems.begin(), m_listItems.end(), row);
    if (found == m_listItems.end()) {
        host::Log::Error("Cannot find item in list for removal");
        return;
    }
    RemoveItem(static_cast<int>(found - m_listItems.begin()));
}

void ScrollList::ClearList(bool destroyItems)
{
    if (!Ready()) return;
    while (!m_listItems.empty()) {
        host::RectTransform* row = m_listItems.back();
        m_listItems.pop_back();
        // Rows that are not destroyed leave the list but stay children of the content, so the
        // caller has to move or remove them.
        if (destroyItems) host::Object::Destroy(row->gameObject());
    }
    ui::ScrollListLayout::ResetContent(*m_listContents);
    // The same starting offset as in Initialise, so the next row lands where a first row would.
    m_currentListLength = m_padding;
}

host::GameObject* ScrollList::GetItem(int index)
{
    if (index < 0 || index >= Count()) {
        host::Log::Error("No row " + std::to_string(index) + " in a scroll list of " + std::to_string(Count()));
        return nullptr;
    }
    return m_listItems[static_cast<size_t>(index)]->gameObject();
}
