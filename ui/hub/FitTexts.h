#pragma once

namespace host {
class GameObject;
}

// Lets every text below `root` shrink to fit its rectangle, down to a readable size: the hub's
// names, dates and labels vary in length with the club, the day and the language.
void FitTexts(host::GameObject* root);
