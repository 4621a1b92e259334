#pragma once

class PanelManager;

// The screens of a new game in the scene "User Creation": the name entry, the career options,
// the jobs screen and the club founding, in one group under the scene's panel manager.
class UserCreationScene {
public:
    static void Register();
    static void Build(PanelManager& manager, bool landscape);
};
