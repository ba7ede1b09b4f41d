#pragma once
// The game's analytics singleton, in the least form the requests need: the flag that asks the
// next mission end to report a finished tutorial.

#include "Classes/net/AnalyticsManager.h"

class VemraAnalytics : public AnalyticsManager {
public:
    static VemraAnalytics* shared();

    bool getTutorialReportFlag() const { return tutorialReportFlag; }
    void setTutorialReportFlag(bool value) { tutorialReportFlag = value; }

private:
    VemraAnalytics() = default;
    bool tutorialReportFlag = false;
};
