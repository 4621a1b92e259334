#pragma once

#include "screens/career/ScoutReportComponent.h"
#include "ui/framework/BasePanel.h"

// The head scout's report where a layout shows it as a screen of its own.
class ScoutReport : public BasePanel, public ScoutReportParts {};
