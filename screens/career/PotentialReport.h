#pragma once

#include "screens/career/PotentialReportComponent.h"
#include "ui/framework/BasePanel.h"

// The potential report where a layout shows it as a screen of its own.
class PotentialReport : public BasePanel, public PotentialReportParts {};
