#pragma once

namespace host {
class RectTransform;
}

namespace ui {

// How both scroll lists stack their rows along one axis: `length` is where the next row goes
// (padding plus the sizes and spacings of the rows so far).
struct ScrollListLayout {
    bool vertical = true;
    float padding = 0.0f;
    float spacing = 0.0f;

    // Puts `row` under `content` at `length`, grows `length` by its size plus spacing and fits the content.
    void Append(host::RectTransform& row, host::RectTransform& content, float& length) const;
    // The row's extent along the list plus spacing.
    float Extent(const host::RectTransform& row) const;
    // Moves a row along the list: positive `by` goes further from the start.
    void Shift(host::RectTransform& row, float by) const;
    // The content's size for a list of `length`.
    void FitContent(host::RectTransform& content, float length) const;
    // Empties the content's rectangle: size zero, scale one, at its anchors.
    static void ResetContent(host::RectTransform& content);
    // Anchors and pivot of a row for this axis.
    void AnchorRow(host::RectTransform& row) const;
};

} // namespace ui
