/*
 * Turns what the children ask for into the group's own totals, and later places the children in
 * the room the group was given. The arithmetic is left to LayoutMath; the code here gathers its
 * inputs and applies its slots or cells, with axis 0 horizontal and axis 1 vertical throughout.
 * Placing does not reuse the calculated totals but measures children and container again, since
 * sizes may have changed in between. ContentSizeFitter works on its own rectangle instead of on
 * children.
 */
#include "host/ui/LayoutGroup.h"

#include "host/core/GameObject.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

// Returns the group's own buffer, which the next call on the same group empties and refills, so a
// caller must not keep the reference for later. An inactive group has no children to lay out.
const std::vector<RectTransform*>& LayoutGroup::RectChildren() const
{
    m_rectChildren.clear();
    const GameObject* object = gameObject();
    if (!object || !object->activeInHierarchy()) return m_rectChildren;
    // Below an object active in the hierarchy, a child is so when it is active itself.
    for (GameObject* child : object->children()) {
        if (!child->activeSelf() || !child->IsAlive() || LayoutRebuilder::IgnoresLayout(child)) continue;
        if (RectTransform* rt = RectTransform::Of(child)) m_rectChildren.push_back(rt);
    }
    return m_rectChildren;
}

float LayoutGroup::ContainerSize(int axis) const
{
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return 0.0f;
    const Vector2 size = rt->rect().Size();
    return axis == 0 ? size.x : size.y;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size)
{
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                         size);
}

// Moves the child and leaves its size along the axis as it is.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position)
{
    const Vector2 size = child->rect().Size();
    SetChildAlongAxis(child, axis, position, axis == 0 ? size.x : size.y);
}

void HorizontalOrVerticalLayoutGroup::Gather(int axis)
{
    m_sizes.clear();
    m_current.clear();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    for (RectTransform* child : RectChildren()) {
        LayoutSizes s = LayoutRebuilder::GetSizes(child, axis);
        const Vector2 own = child->rect().Size();
        const float ownSize = axis == 0 ? own.x : own.y;
        // A child whose size is not controlled asks for exactly what it has, but keeps its
        // flexible share so that its slot can still widen: at 80 wide, a request of 50, 120 and 1
        // becomes 80, 80 and 1.
        if (!control) s = {ownSize, ownSize, s.flexible};
        m_sizes.push_back(s);
        m_current.push_back(ownSize);
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis)
{
    Gather(axis);
    const std::vector<LayoutSizes>& sizes = m_sizes;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True for a vertical group on axis 1 and a horizontal one on axis 0. Along that axis the
    // children's sizes add up; across it the largest one counts.
    const bool alongMain = (axis == 1) == m_vertical;
    m_total[axis] = alongMain ? LayoutMath::StackTotalMain(sizes, pad, spacing, expand)
                              : LayoutMath::StackTotalCross(sizes, pad);
    if (!alongMain && expand) m_total[axis].flexible = std::max(m_total[axis].flexible, 0.0f);
}

void HorizontalOrVerticalLayoutGroup::SetAxis(int axis)
{
    Gather(axis);
    // Refilled by the same rules Gather has just used, so children[i], m_sizes[i] and m_slots[i]
    // belong to the same child.
    const std::vector<RectTransform*>& children = RectChildren();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float start = axis == 0 ? padding.left : padding.top;
    const float end = axis == 0 ? padding.right : padding.bottom;
    const float alignment = axis == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
    if ((axis == 1) == m_vertical) {
        LayoutMath::StackMainAxis(m_sizes, m_current, ContainerSize(axis), start, end, spacing, alignment, control,
                                  expand, m_slots);
    } else {
        LayoutMath::StackCrossAxis(m_sizes, m_current, ContainerSize(axis), start, end, alignment, control, expand,
                                   m_slots);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, m_slots[i].position, m_slots[i].size);
    }
}

int GridLayoutGroup::FixedColumns(int childCount) const
{
    // A result of 0 means that the width decides the number of columns; a fixed count is at least
    // 1.
    if (constraint == Constraint::FixedColumnCount) return std::max(constraintCount, 1);
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(constraintCount, 1);
        // Rounds up so that the children fit in the given rows: 7 children in 3 rows need (7 + 2)
        // / 3 = 3 columns.
        return std::max((childCount + rows - 1) / rows, 1);
    }
    return 0;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    const int n = static_cast<int>(RectChildren().size());
    const int fixed = FixedColumns(n);
    // The final width is not known yet, so a flexible grid prefers a nearly square shape and
    // accepts a single column as its minimum. Ten children in cells 100 wide, without padding or
    // spacing, prefer 4 columns and 400, with a minimum of 100.
    const int columns = fixed > 0 ? fixed : std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    const float pad = padding.left + padding.right;
    const float minColumns = fixed > 0 ? fixed : 1;
    m_total[0] = {pad + minColumns * cellSize.x + (minColumns - 1) * spacing.x,
                  LayoutMath::GridPreferredSize(n, padding, cellSize, spacing, columns).x, 0.0f};
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int n = static_cast<int>(RectChildren().size());
    const int fixed = FixedColumns(n);
    // Reads the width the group has now, so the horizontal placing must be done first. At 250
    // wide, ten cells of 100 by 100 without spacing or padding make 2 columns and 5 rows, a height
    // of 500.
    const int columns = LayoutMath::GridColumns(n, ContainerSize(0), padding, cellSize, spacing, fixed);
    const float h = LayoutMath::GridPreferredSize(n, padding, cellSize, spacing, columns).y;
    // Minimum and preferred are the same because cells do not shrink.
    m_total[1] = {h, h, 0.0f};
}

void GridLayoutGroup::SetCells(int axis)
{
    const std::vector<RectTransform*>& children = RectChildren();
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    // Both passes work out the complete cells, as the column count depends on the width, but each
    // applies only its own axis.
    LayoutMath::Grid(static_cast<int>(children.size()), rt->rect().Size(), padding, cellSize, spacing,
                     FixedColumns(static_cast<int>(children.size())),
                     {AnchorX(childAlignment), AnchorY(childAlignment)}, m_cells);
    for (size_t i = 0; i < children.size(); ++i) {
        if (axis == 0) SetChildAlongAxis(children[i], 0, m_cells[i].x, m_cells[i].width);
        else SetChildAlongAxis(children[i], 1, m_cells[i].y, m_cells[i].height);
    }
}

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rt) return;
    // Asks for the sizes of the fitter's own object; the flexible size plays no part.
    const LayoutSizes sizes = LayoutRebuilder::GetSizes(rt, axis);
    const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace host
