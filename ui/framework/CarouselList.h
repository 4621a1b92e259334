#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "ui/framework/Tweener.h"

#include <array>
#include <cstdint>
#include <vector>

namespace host {
class GameObject;
} // namespace host

// A ring of objects round the component, turned by dragging, swiping or coasting, with one item
// in focus at the front. Items lie on a circle seen edge on: they are placed in the screen's
// plane at their scale and drawn from the back to the front.
class CarouselList : public host::Component {
public:
    enum class CarouselControl : int32_t { Drag = 0, Press = 1, Swipe = 2 };
    struct CarouselItem {
        host::GameObject* m_item = nullptr;
        float m_currentAngle = 0.0f;  // degrees, 0..360
    };

    CarouselControl m_controlMethod = CarouselControl::Drag;
    Tweener::Type m_easing = Tweener::Type::None;
    float m_radius = 10.0f;
    float m_speed = 5.0f;
    bool m_fakePerspective = false;
    float maxScale = 50.0f;
    float minScale = 10.0f;
    float hardMinScale = 10.0f;
    float hideBeyondAngle = 180.0f;
    float m_forcedSpacing = 0.0f;
    bool m_residualVelocity = false;
    bool m_rotateItems = false;
    bool m_interactable = true;
    bool m_clockWise = true;
    std::vector<CarouselItem> m_listItems;
    float m_angleInc = 0.0f;
    float m_loopAngle = 0.0f;
    int m_currentItemIndex = 0;
    float m_startAngle = 0.0f;
    float m_targetAngle = 0.0f;
    float tweenDur = 0.0f;
    bool rotating = false;
    std::array<float, 3> recentVelocity{};
    int velocityIterator = 0;
    float averageVelocity = 0.0f;
    host::Vector2 m_mouseStartLoc;
    float m_mouseDistance = 0.0f;
    float m_pressStartTime = 0.0f;
    float m_pressDuration = 0.0f;
    bool m_swiped = false;
    bool changedDir = false;
    host::Event<> FocusChanged;

    void AddItem(host::GameObject* newItem);
    int GetItemCount() const { return static_cast<int>(m_listItems.size()); }
    // The item's object, none for an index outside the ring.
    host::GameObject* GetItem(int index) const;
    host::GameObject* GetFocusedItem() const { return GetItem(m_currentItemIndex); }
    void SetInteractable(bool state) { m_interactable = state; }
    void RepositionItems();
    // Where an item at `angle` sits round the centre (x right, y up, z away from the viewer).
    host::Vector3 OffsetAt(float angle) const;
    // Into 0..360.
    static float WrapAngle(float angle);

protected:
    void Start() override;
    void Update() override;

private:
    void HandleDrag(float dt);
    void HandleSwipe();
    // Item 0 at `first`, each next one angle step further on.
    void AssignAngles(float first);
    void Snap();
    void StartTurn(float from, float to);
    void RunTurn(float dt);
    void SortBackToFront();

    host::Vector2 m_lastPointer;
    float m_turnElapsed = 0.0f;
    std::vector<int> m_order;
};
