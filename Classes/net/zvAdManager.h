#pragma once
// The advertising placements by placement number. The start-up makes the one the game uses:
// number 0, "AdHomeScene", shown once per process. Main thread only.

#include "Classes/net/zvBaseAd.h"

#include <map>
#include <memory>

class zvAdManager {
public:
    static constexpr int kHomePlacement = 0;

    // The one manager, made empty on first use and never destroyed.
    static zvAdManager* shared();
    virtual ~zvAdManager() = default;

    // Drops every placement and makes the home screen's.
    void setupAds();
    void requestContent(int number);
    bool showContent(int number);
    // 0 for an unknown number.
    int getState(int number) const;
    // Null for an unknown number.
    zvBaseAd* getPlacement(int number) const;
    std::size_t getPlacementCount() const { return m_placements.size(); }

private:
    zvAdManager() = default;

    std::map<int, std::unique_ptr<zvBaseAd>> m_placements;
};
