#pragma once
// A development screen (debug builds only) for the monster-AI master table: it loads the
// table and, when the load answers 0 (success), changes at once to a new start-up scene; a
// failed load leaves it standing.

#ifndef NDEBUG

#include "Classes/app/GameScene.h"

class MstDataLoader;

class TestAIMstScene : public GameScene {
public:
    TestAIMstScene() = default;

    void initialize() override;
    void updateEvent() override {}
    void onBack() override {}

    // The table's loader; the master-data registry's "F_AI_MST" unless a test gives another
    // (not owned; null restores the registry's).
    static void setLoaderForTesting(MstDataLoader* loader);
    int getCount() const { return m_count; }
    int getLoadResult() const { return m_loadResult; }

private:
    int m_count = 0;
    int m_loadResult = -1;
};

#endif
