#pragma once

#include "model/IListData.h"
#include "ui/framework/ScrollListLayout.h"

#include "host/core/Event.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/ScrollRect.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class ManagedScrollItem;

// A recycling list for long data lists: a small pool of rows copied from one template; as the
// user scrolls, the row leaving one end moves to the other and shows the next record, so the
// scroll view never holds more content than the pool.
class ManagedScrollList : public host::ScrollRect {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    // Configured.
    ScrollDirection _direction = ScrollDirection::Vertical;
    float _padding = 0.0f;
    float _additionalItemSpacing = 0.0f;
    ManagedScrollItem* _entryTemplate = nullptr;

    // Any records that carry the list's marker; missing ones are dropped.
    template <typename Record>
    void SetListData(const std::vector<Record*>& records)
    {
        static_assert(std::is_base_of_v<IListData, Record>, "list records carry IListData");
        std::vector<IListData*> data(records.begin(), records.end());
        SetData(std::move(data));
    }

    // Makes `listObject` a masked vertical list of copies of `row`, rows as wide as the list and
    // stacked down from its top, `spacing` apart; configured before it wakes, as the pool is
    // sized from the template.
    static ManagedScrollList* MakeVertical(host::GameObject* listObject, ManagedScrollItem* row, float spacing);

    void Initialise(bool force);
    void AddItem(ManagedScrollItem* newItem);
    void ClearList(bool destroyItems);
    int Count() const { return static_cast<int>(_listItems.size()); }
    void OnListMoved(host::Vector2 moveDelta);

    void OnBeginDrag(host::PointerEventData& e) override;
    void OnEndDrag(host::PointerEventData& e) override;

    bool IsInitialised() const { return _initialised; }
    int MaxItemCount() const { return _maxItemCount; }
    float ElementSize() const { return elementSize; }
    float UpperCutoff() const { return _upperCutoff; }
    float LowerCutoff() const { return _lowerCutoff; }
    int StartIndex() const { return _startIndex; }
    int EndIndex() const { return _endIndex; }
    int TopElement() const { return _topElement; }
    int BottomElement() const { return _bottomElement; }
    const std::vector<IListData*>& ListData() const { return _listData; }
    ManagedScrollItem* Row(int poolIndex) const { return _listItems[static_cast<size_t>(poolIndex)]; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetData(std::vector<IListData*> data);
    ui::ScrollListLayout Layout() const;
    // The row moved to the far end shows `record`; every row and the content move back by one element.
    void Recycle(int moved, int neighbour, int record, float towardsEnd);
    void RestartDrag();

    int _maxItemCount = 0;
    std::vector<ManagedScrollItem*> _listItems;
    std::vector<IListData*> _listData;
    float _currentListLength = 0.0f;
    int _startIndex = 0;
    int _endIndex = 0;
    int _topElement = 0;
    int _bottomElement = 0;
    float _upperCutoff = 0.0f;
    float _lowerCutoff = 0.0f;
    bool _initialised = false;
    float elementSize = 0.0f;
    host::PointerEventData _dragStart;
    bool _dragging = false;
    uint64_t m_movedToken = 0;
};
