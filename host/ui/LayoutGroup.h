#pragma once

#include "host/core/Component.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutMath.h"
#include "host/ui/TextAnchor.h"
#include "host/ui/UiKinds.h"

#include <vector>

namespace host {

class RectTransform;

// Base of the components that place their children: horizontal and vertical stacks and grids.
// The layout pass asks every element for its sizes (children first), then lets each group
// place its children (parents first), horizontally and then vertically.
class LayoutGroup : public Component, public ILayoutElement {
public:
    using KindOf = LayoutGroup;
    static constexpr uint32_t kKind = UiKind::LayoutGroup;
    LayoutGroup() { AddKinds(kKind); }

    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Place the children along one axis (0 horizontal, 1 vertical).
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float minWidth() const override { return m_total[0].min; }
    float preferredWidth() const override { return m_total[0].preferred; }
    float flexibleWidth() const override { return m_total[0].flexible; }
    float minHeight() const override { return m_total[1].min; }
    float preferredHeight() const override { return m_total[1].preferred; }
    float flexibleHeight() const override { return m_total[1].flexible; }

protected:
    // Active children with a layout rectangle that do not ignore layout, in order. The list is
    // kept by the group and refilled on each call (layout runs every frame).
    const std::vector<RectTransform*>& RectChildren() const;
    // Sets a child's place along an axis, measured from the parent's leading edge (left, top).
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float position);
    float ContainerSize(int axis) const;

    LayoutSizes m_total[2];

private:
    mutable std::vector<RectTransform*> m_rectChildren;
};

// Children one after another, left to right or top to bottom.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void CalculateLayoutInputHorizontal() override { CalculateAxis(0); }
    void CalculateLayoutInputVertical() override { CalculateAxis(1); }
    void SetLayoutHorizontal() override { SetAxis(0); }
    void SetLayoutVertical() override { SetAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    void CalculateAxis(int axis);
    void SetAxis(int axis);
    // Fills m_sizes and m_current for the children along an axis.
    void Gather(int axis);

    bool m_vertical;
    std::vector<LayoutSizes> m_sizes;
    std::vector<float> m_current;
    std::vector<LayoutSlot> m_slots;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

// Equal cells filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

private:
    int FixedColumns(int childCount) const;
    void SetCells(int axis);

    std::vector<Rect> m_cells;
};

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Component {
public:
    using KindOf = ContentSizeFitter;
    static constexpr uint32_t kKind = UiKind::ContentSizeFitter;
    ContentSizeFitter() { AddKinds(kKind); }

    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

private:
    void Fit(int axis);
};

} // namespace host
