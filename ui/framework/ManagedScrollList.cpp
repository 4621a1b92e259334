/*
 * Shows a long list of records with a small pool of rows copied from a template. SetData makes the
 * rows; when the content has moved far enough, OnListMoved takes the row at one end and Recycle
 * puts it at the other with the next record. _startIndex and _endIndex are the first and last
 * records shown, _topElement and _bottomElement the pool slots that hold them, and the two pairs
 * must move together. No rows are made until Initialise has succeeded, which needs a template.
 */
#include "ui/framework/ManagedScrollList.h"

#include "ui/framework/ManagedScrollItem.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void ManagedScrollList::Awake() { Initialise(false); }

void ManagedScrollList::OnEnable() { Initialise(false); }

void ManagedScrollList::OnDestroy()
{
    if (m_movedToken) onValueChanged.Unsubscribe(m_movedToken);
    m_movedToken = 0;
}

ui::ScrollListLayout ManagedScrollList::Layout() const
{
    return {_direction == ScrollDirection::Vertical, _padding, _additionalItemSpacing};
}

void ManagedScrollList::Initialise(bool force)
{
    if (_initialised && !force) return;
    host::RectTransform* templateRect = _entryTemplate ? _entryTemplate->GetRect() : nullptr;
    // Nothing is marked as done without a template, so OnEnable or SetData tries again once one
    // has been set.
    if (!templateRect) return;
    const bool vertical = _direction == ScrollDirection::Vertical;
    const host::Vector2 templateSize = templateRect->rect().Size();
    const float size = (vertical ? templateSize.y : templateSize.x) + _additionalItemSpacing;
    // A row of no extent would make the pool endless and every cutoff the same.
    if (size <= 0.0f) {
        host::Log::Error("A recycling list's rows take no room on " + gameObject()->name());
        return;
    }
    host::RectTransform* contentRect = content();
    if (!contentRect) {
        contentRect = host::RectTransform::CreateObject("ListContents", gameObject());
        SetContent(contentRect);
    }
    elementSize = size;
    const host::RectTransform* view = viewport();
    const host::Vector2 viewSize = view ? view->rect().Size() : host::Vector2{};
    SetVertical(vertical);
    SetHorizontal(!vertical);
    if (vertical) {
        // A view 1000 high with rows of 120 holds 8 whole rows, so the pool is 12. The spare rows
        // cover the edges while one is being moved.
        _maxItemCount = static_cast<int>(std::floor(viewSize.y / elementSize)) + 4;
        // With rows of 120 the band runs from 120 to 360. A step taken at 370 brings the content
        // back to 250, inside the band, so it doesn't set off the opposite step.
        _upperCutoff = 3 * elementSize;
        _lowerCutoff = elementSize;
    } else {
        contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        contentRect->SetPivot({0, 0.5f});
        _maxItemCount = static_cast<int>(std::floor(viewSize.x / elementSize)) + 4;
        const float viewX = view ? view->LocalToWorld().TransformPoint({0, 0}).x : 0.0f;
        _upperCutoff = viewX - elementSize * static_cast<float>(_maxItemCount) / 2;
        _lowerCutoff = _upperCutoff + elementSize * static_cast<float>(_maxItemCount);
    }
    contentRect->gameObject()->SetName("ListContents");
    contentRect->gameObject()->SetParent(gameObject());
    ui::ScrollListLayout::ResetContent(*contentRect);
    // Forced again, the list listens once.
    if (m_movedToken) onValueChanged.Unsubscribe(m_movedToken);
    m_movedToken = onValueChanged.Subscribe([this](host::Vector2 delta) { OnListMoved(delta); });
    _initialised = true;
    _currentListLength = _padding;
}

void ManagedScrollList::AddItem(ManagedScrollItem* newItem)
{
    host::RectTransform* row = newItem ? newItem->GetRect() : nullptr;
    host::RectTransform* contentRect = content();
    if (!row || !contentRect) {
        host::Log::Error("Trying to add none UI item to scroll list");
        return;
    }
    // The order of adding is the order of the slots, which _topElement and _bottomElement index.
    _listItems.push_back(newItem);
    Layout().Append(*row, *contentRect, _currentListLength);
}

void ManagedScrollList::ClearList(bool destroyItems)
{
    while (!_listItems.empty()) {
        ManagedScrollItem* row = _listItems.back();
        _listItems.pop_back();
        // With `destroyItems` false the rows are merely forgotten, and their objects are left to
        // the caller.
        if (destroyItems) row->Destroy();
    }
    host::RectTransform* contentRect = content();
    if (!contentRect) {
        contentRect = host::RectTransform::CreateObject("ListContents", gameObject());
        SetContent(contentRect);
    }
    ui::ScrollListLayout::ResetContent(*contentRect);
    _currentListLength = _padding;
    _topElement = _bottomElement = _startIndex = _endIndex = 0;
}

void ManagedScrollList::SetData(std::vector<IListData*> data)
{
    // Comes first because the pool's size and the row's extent are worked out there.
    Initialise(false);
    // A row is never asked to show a missing record, however far down it lies.
    std::erase(data, nullptr);
    // The records are held as plain pointers and read again as rows are recycled, so they must
    // live until the next SetData.
    _listData = std::move(data);
    ClearList(true);
    if (_initialised) {
        // With no more records than the pool holds, every record has its own row and the end index
        // is already the last, so nothing is recycled.
        const size_t rows = std::min(_listData.size(), static_cast<size_t>(_maxItemCount));
        for (size_t i = 0; i < rows; ++i) {
            host::GameObject* copy = host::ObjectCloner::Instantiate(*_entryTemplate->gameObject(), gameObject());
            // The template may be kept hidden; its rows show.
            copy->SetActive(true);
            auto* row = copy->GetComponent<ManagedScrollItem>();
            if (!row) {
                host::Log::Error("A recycling list's row template copies without its row on " + gameObject()->name());
                host::Object::Destroy(copy);
                break;
            }
            row->UpdateData(_listData[i]);
            AddItem(row);
        }
    }
    _startIndex = 0;
    // Without rows both become -1; OnListMoved returns before using them when the pool is empty.
    _endIndex = _bottomElement = Count() - 1;
}

// Moves slot `moved` one row beyond slot `neighbour` and fills it with `record`; `towardsEnd` is 1
// for the end of the list and -1 for its start. The rows are then shifted back by one row and the
// content the opposite way, so the picture stays still while the content's position returns to the
// band between the cutoffs.
void ManagedScrollList::Recycle(int moved, int neighbour, int record, float towardsEnd)
{
    const ui::ScrollListLayout layout = Layout();
    host::RectTransform* row = _listItems[static_cast<size_t>(moved)]->GetRect();
    row->SetAnchoredPosition(_listItems[static_cast<size_t>(neighbour)]->GetRect()->anchoredPosition());
    layout.Shift(*row, towardsEnd * elementSize);
    _listItems[static_cast<size_t>(moved)]->UpdateData(_listData[static_cast<size_t>(record)]);
    // Includes the row just moved, so the spacing between the rows is kept.
    for (ManagedScrollItem* item : _listItems) layout.Shift(*item->GetRect(), -towardsEnd * elementSize);
    host::RectTransform* contentRect = content();
    const host::Vector2 p = contentRect->anchoredPosition();
    contentRect->SetAnchoredPosition({p.x, p.y - towardsEnd * elementSize});
}

void ManagedScrollList::OnListMoved(host::Vector2)
{
    host::RectTransform* contentRect = content();
    if (!_initialised || !contentRect || _listItems.empty()) return;
    if (_direction == ScrollDirection::Horizontal) {
        if (contentRect->anchoredPosition().x < _upperCutoff) host::Log::Info("Beyond Upper Cutoff");
        return;
    }
    const int pool = Count();
    const float y = contentRect->anchoredPosition().y;
    const int last = static_cast<int>(_listData.size()) - 1;
    // With 40 records and 12 rows, the first step takes slot 0 from the top, gives it record 12
    // and makes it the bottom; slot 1 becomes the top, and records 1 to 12 are shown.
    if (y > _upperCutoff && _endIndex < last) {
        const int top = _topElement;
        ++_startIndex;
        ++_endIndex;
        Recycle(top, _bottomElement, _endIndex, 1.0f);
        _bottomElement = top;
        _topElement = (top + 1) % pool;
    } else if (y < _lowerCutoff && _startIndex > 0) {
        const int bottom = _bottomElement;
        --_startIndex;
        --_endIndex;
        Recycle(bottom, _topElement, _startIndex, -1.0f);
        _topElement = bottom;
        // Adding the pool's size keeps the remainder from going negative: from slot 0 in a pool of
        // 12 the new bottom is slot 11.
        _bottomElement = (bottom - 1 + pool) % pool;
    } else {
        return;
    }
    RestartDrag();
}

void ManagedScrollList::RestartDrag()
{
    if (!_dragging) return;
    // The drag goes on from the shifted content, without a jump.
    _dragStart.position = host::Input::MousePosition();
    // A copy is passed, because OnBeginDrag assigns its argument to _dragStart and hands it on as
    // changeable.
    host::PointerEventData restart = _dragStart;
    OnBeginDrag(restart);
}

void ManagedScrollList::OnBeginDrag(host::PointerEventData& e)
{
    // Kept so that RestartDrag can begin the same drag again after a row has been recycled.
    _dragStart = e;
    _dragging = true;
    ScrollRect::OnBeginDrag(e);
}

void ManagedScrollList::OnEndDrag(host::PointerEventData& e)
{
    // From here on a recycled row no longer restarts a drag, even if the content still moves after
    // the release.
    _dragging = false;
    ScrollRect::OnEndDrag(e);
}

ManagedScrollList* ManagedScrollList::MakeVertical(host::GameObject* listObject, ManagedScrollItem* row, float spacing)
{
    const bool active = listObject->activeSelf();
    // Held inactive while it is put together, so that Awake and OnEnable find the content and the
    // template in place. The former state is restored at the end, so a hidden list stays hidden.
    listObject->SetActive(false);
    listObject->AddComponent<host::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = listObject->AddComponent<ManagedScrollList>();
    host::RectTransform* content = host::RectTransform::CreateObject("ListContents", listObject);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->_entryTemplate = row;
    scroll->_additionalItemSpacing = spacing;
    listObject->SetActive(active);
    return scroll;
}
