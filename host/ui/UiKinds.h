#pragma once

#include <cstdint>

// The kind bits of the screen components that the layout, drawing and touch passes look up on
// every object every frame (see host::KindCast); one bit per class, so no two may share one.
namespace host::UiKind {

inline constexpr uint32_t RectTransform = 1u << 0;
inline constexpr uint32_t Graphic = 1u << 1;
inline constexpr uint32_t LayoutElement = 1u << 2;
inline constexpr uint32_t LayoutGroup = 1u << 3;
inline constexpr uint32_t ContentSizeFitter = 1u << 4;
inline constexpr uint32_t Canvas = 1u << 5;
inline constexpr uint32_t CanvasGroup = 1u << 6;
inline constexpr uint32_t Mask = 1u << 7;

} // namespace host::UiKind
