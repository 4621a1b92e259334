/*
 * Turns a running length into row positions and a content size, for a vertical or a horizontal
 * stack. Append parents, anchors and places a row, then advances the caller's length and refits
 * the content. Extent and Shift let a list open or close a gap. Vertical offsets are negated
 * because y points up while the rows run down.
 */
#include "ui/framework/ScrollListLayout.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

namespace ui {

void ScrollListLayout::AnchorRow(host::RectTransform& row) const
{
    if (vertical) {
        // Keeps the row's own horizontal anchors and pins it to the top edge.
        row.SetAnchors({row.anchorMin().x, 1}, {row.anchorMax().x, 1});
        row.SetPivot({row.pivot().x, 1});
    } else {
        row.SetAnchors({0, 0.5f}, {0, 0.5f});
        row.SetPivot({0, 0.5f});
    }
}

void ScrollListLayout::Append(host::RectTransform& row, host::RectTransform& content, float& length) const
{
    row.gameObject()->SetParent(content.gameObject());
    row.SetLocalScale({1, 1});
    row.SetLocalPosition({0, 0});
    AnchorRow(row);
    if (vertical) {
        row.SetAnchoredPosition({0, -length});
        // Zero side offsets make the row span its horizontal anchors; its height is kept.
        row.SetOffsetMin({0, row.offsetMin().y});
        row.SetOffsetMax({0, row.offsetMax().y});
    } else {
        row.SetAnchoredPosition({length, 0});
    }
    length += Extent(row);
    FitContent(content, length);
}

float ScrollListLayout::Extent(const host::RectTransform& row) const
{
    const host::Vector2 size = row.rect().Size();
    return (vertical ? size.y : size.x) + spacing;
}

void ScrollListLayout::Shift(host::RectTransform& row, float by) const
{
    const host::Vector2 p = row.anchoredPosition();
    row.SetAnchoredPosition(vertical ? host::Vector2{p.x, p.y - by} : host::Vector2{p.x + by, p.y});
}

void ScrollListLayout::FitContent(host::RectTransform& content, float length) const
{
    // The length already holds the leading padding, so this adds the trailing one: padding 5 and
    // two rows of 100 with spacing 10 give a length of 225 and a content of 230.
    content.SetSizeDelta(vertical ? host::Vector2{0, length + padding} : host::Vector2{length + padding, 0});
}

void ScrollListLayout::ResetContent(host::RectTransform& content)
{
    content.SetSizeDelta({0, 0});
    content.SetLocalScale({1, 1});
    content.SetLocalPosition({0, 0});
    content.SetAnchoredPosition({0, 0});
}

} // namespace ui
