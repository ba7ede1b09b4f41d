#pragma once
// The two flags of the rate-the-app flow, the per-user prompt counter and the store's review
// page. The review address is built from the store host (the setting CLIENT_STORE_HOST, read on
// first use; tests set it) and the product's store id (the key table's "store_app_id").
// Without a host the page cannot be opened, and "Rate" acts as "Later". Main thread only.

#include "engine/CCObject.h"

#include <string>

class GameScene;

class RateAppManager : public engine::CCObject {
public:
    static constexpr int kPromptCount = 5;
    // The first system version with the system's own review prompt.
    static constexpr float kSystemPromptVersion = 10.3f;

    static RateAppManager* shared();

    virtual bool isPromptSuppressed() const { return promptSuppressed; }
    virtual void setPromptSuppressed(bool suppressed) { promptSuppressed = suppressed; }
    virtual bool isReviewPending() const { return reviewPending; }
    virtual void setReviewPending(bool pending) { reviewPending = pending; }

    // Clears the suppression and stores "0" under the current user's counter.
    void resetPrompt();
    // The current user's count of finished missions (0 when none is stored).
    int getPromptCount() const;
    // After a mission result: one more, while the reward is not granted and the count is at
    // most 4, so the count never passes 5.
    void countFinishedMission();

    // The store's review address of this app; empty without a store host or store id.
    std::string buildReviewAddress() const;
    bool canOpenReviewPage() const;
    // Clears reviewPending and opens the review page when the system can.
    void openReviewPage();

    // What the home screen's rate step does when it runs: nothing once the reward is granted;
    // on systems from 10.3 the system's review prompt with the reward claimed at once, when
    // the count is above 4; on earlier systems the rate screen at a count of 5 or more while
    // the prompt is not suppressed, else the review page while one is pending.
    enum PromptStep { kPromptNone = 0, kPromptSystemReview, kPromptScreen, kPromptReviewPage };
    PromptStep choosePromptStep() const;
    // Runs the step over the home screen: the system prompt (the screen then waits for the
    // reward answer), the rate screen pushed, or the review page opened. Answers the step.
    PromptStep runPromptStep(GameScene* home);

    static std::string getStoreHost();
    static void setStoreHost(const std::string& host);

private:
    RateAppManager() = default;

    bool promptSuppressed = false;
    bool reviewPending = false;
};
