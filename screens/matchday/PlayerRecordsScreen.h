#pragma once

#include "ui/framework/ScreenLayout.h"

class EndGameStats_Panel;
namespace host {
class GameObject;
}

// The players' records of the user's match: both sides side by side in landscape, one column
// page by page in portrait.
namespace PlayerRecordsScreen {

constexpr int Rows = 14;

const ui::ScreenLayout& Layout(bool landscape);
void Register();
EndGameStats_Panel* Create(host::GameObject* parent, bool landscape);

} // namespace PlayerRecordsScreen
