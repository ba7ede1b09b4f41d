#pragma once
// The mission end report, in the least form of its result groups: the statistics group and
// its short form, the result count and the tutorial report. The mission end screens add the
// request's other groups.

#include "Classes/net/requests/BaseRequest.h"

class AnalyticsManager;
class JsonGroup;
class MissionResultInfo;
class VemraAnalytics;

class MissionEndRequest : public BaseRequest {
public:
    MissionEndRequest() = default;
    const char* getRequestId() override { return "x5Unqg2d"; }
    const char* getUrlPath() override { return "/actionSymbol/0ydjM5sU.php"; }
    // The statistics and result-count groups, then the common groups; then the tutorial report.
    void buildParams() override;

    // Appends "L4i4418y" with the result count.
    static void addResultCount(BaseRequest* request);
    // Reports the end of the two tutorial missions once (when the analytics flag asks for it)
    // and clears the flag in every case.
    static void reportTutorialStep(VemraAnalytics* analytics, int missionId);
};

// A new statistics group "09HRWXDf" (reference count 1, for BaseRequest::addGroup).
JsonGroup* buildMissionStatisticsGroup(const MissionResultInfo* resultInfo);
// The short form of the damage-ranking end: only the id and int lists.
JsonGroup* buildShortStatisticsGroup(const MissionResultInfo* resultInfo);
