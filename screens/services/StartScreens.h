#pragma once

#include "host/core/Component.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>

class InterviewPanel;
namespace host {
class GameObject;
}

// The warning before a new game: confirming wipes the old career, keeping the coins, reputation
// and managerial rating carried into the next one, and loads again into user creation.
class StartNewGameWarning : public BasePanel {
public:
    void OnStartNewGame();
    // The wipe of the old career; the three carried-over values that were held (0 or more) are
    // written back after it.
    static void WipeKeepingCarriedOver();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static StartNewGameWarning* Create(host::GameObject* parent, bool landscape);

protected:
    // The back key returns to the screen before, wiping nothing.
    void Update() override;
};

// The storage-permission screen's side of the start screen: the callback runs once it is done.
class PermissionsScreen {
public:
    virtual ~PermissionsScreen() = default;
    virtual void SetCallback(std::function<void()> done) = 0;
};

// The start screen's new-game button: the name entry comes once the storage permission is held.
class StartScreenPanel : public host::Component {
public:
    // Configured.
    BasePanel* newGamePanel = nullptr;
    // Also a PermissionsScreen.
    BasePanel* permissionsPanel = nullptr;

    void OnStartNewGame();
    void StartNewGame();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    // The first screen of a new game: a panel of its own, which holds this button's component.
    static StartScreenPanel* Create(host::GameObject* parent, bool landscape);
};

// The step of a new career that runs the board's introduction; the interview ends on the career
// options.
class GameIntro : public BasePanel {
public:
    // Configured.
    InterviewPanel* interviewPanel = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static GameIntro* Create(host::GameObject* parent, bool landscape);
};
