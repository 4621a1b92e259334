#pragma once

#include "ui/framework/ScreenKind.h"
#include "ui/framework/TransitionPlacement.h"

#include "host/core/Component.h"
#include "host/core/Event.h"

#include <cstdint>
#include <vector>

namespace host {
class Canvas;
class Image;
class Text;
} // namespace host

class PanelGroup;
class TransitionManager;

// A screen or pop-up. It never shows itself: its group swaps the shown panel, runs the panel's
// transitions and keeps the back history; every arrival and departure holds one input lock.
class BasePanel : public host::Component {
public:
    // Configured.
    bool m_startActive = false;
    bool m_hideInactive = true;
    bool m_allowBackOnEsc = true;
    host::Image* primaryColTitleBarImage = nullptr;
    std::vector<host::Text*> secondaryColText;

    host::Event<> BringInComplete;
    host::Event<> DismissComplete;

    virtual PanelGroup* GetParentGroup();
    virtual int GetGroupIndex() { return m_panelIndex; }
    virtual void SetParentGroup(PanelGroup* parent, int index);
    virtual void BringIn(bool calledByManager);
    virtual void BringInCompleteEvent();
    virtual void Dismiss(bool calledByManager);
    virtual void DismissCompleteEvent();
    virtual void Dismiss();
    // What the panel manager finds this screen as; a screen of a later folder overrides it.
    virtual ui::ScreenKind Kind() const { return ui::ScreenKind::None; }

    void BringIn();
    void Toggle();
    bool IsTransitioning();
    bool IsActive() const { return m_bActive; }
    bool HasParentGroup() const { return m_parentGroup != nullptr; }
    void GoToLastPanel();
    // How many screens were ever made, copies included: a search that found no screen of a kind
    // holds until this changes.
    static uint64_t MadeCount() { return s_made; }

protected:
    void Awake() override;
    // The back key (see HandleBackKey); a screen that replaces it overrides Update.
    void Update() override;
    void HandleBackKey();
    // What the back key does to this panel in a pop-up group: a window whose back button answers
    // something answers the same way.
    virtual void OnBackKeyInPopUp() { Dismiss(); }

private:
    // Counts every screen made, whether built or copied.
    struct MadeMark {
        MadeMark() { ++s_made; }
        MadeMark(const MadeMark&) { ++s_made; }
        MadeMark& operator=(const MadeMark&) = default;
    };
    static inline uint64_t s_made = 0;

    TransitionManager* Transitions();
    // Locks input and plays the placement, then `complete` (at once without animations).
    void Animate(TransitionPlacement placement, void (BasePanel::*complete)());
    void ShowObject(bool shown);
    void ColourTitleBar();

    PanelGroup* m_parentGroup = nullptr;
    int m_panelIndex = 0;
    bool m_bActive = false;
    host::Canvas* m_canvas = nullptr;
    TransitionManager* m_transitionManager = nullptr;
    MadeMark m_made;
};
