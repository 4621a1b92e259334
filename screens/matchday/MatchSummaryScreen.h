#pragma once

#include "ui/framework/ScreenLayout.h"

class PostMatchSummary_Panel;
namespace host {
class GameObject;
}

// The compact figures of the user's match, read from the live engine while the match day lasts:
// both sides' names and scores over one row a figure.
namespace MatchSummaryScreen {

const ui::ScreenLayout& Layout();
void Register();
PostMatchSummary_Panel* Create(host::GameObject* parent, bool landscape);

} // namespace MatchSummaryScreen
