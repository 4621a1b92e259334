#pragma once

#include "host/core/Component.h"

// A scene component kept for the scenes that carry it; it holds nothing and does nothing.
class LeagueData : public host::Component {};
