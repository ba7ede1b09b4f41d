#pragma once
// The game's analytics singleton, in the least form the requests need: the flag that asks the
// next mission end to report a finished tutorial.

#include "Classes/net/AnalyticsManager.h"

#include <string>
#include <vector>

// A tutorial popup that is reported once, when the saved tutorial step is below its step.
struct PictureTutorial {
    int id = 0;
    std::string name;
    int step = 0;
};

class VemraAnalytics : public AnalyticsManager {
public:
    static VemraAnalytics* shared();

    bool getTutorialReportFlag() const { return tutorialReportFlag; }
    void setTutorialReportFlag(bool value) { tutorialReportFlag = value; }

    // The start-up step that fills the picture-tutorial table (seven popups, each named
    // "<base name> Popup"); a second call fills it anew.
    void setupPictureTutorials();
    const std::vector<PictureTutorial>& getPictureTutorials() const { return pictureTutorials; }
    // Null for an id the table does not hold.
    const PictureTutorial* findPictureTutorial(int id) const;

private:
    VemraAnalytics() = default;
    bool tutorialReportFlag = false;
    std::vector<PictureTutorial> pictureTutorials;
};
