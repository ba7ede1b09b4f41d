#pragma once
// A development screen (debug builds only) for the TrueType label class: fifty full-width
// digits fitted into a light-blue box, and a red box of the size the label came out at over the
// same origin, so that the fitted label can be compared with the box it was given.

#ifndef NDEBUG

#include "Classes/app/GameScene.h"

#include "engine/CCGeometry.h"

class CustomLabelTTF;

class TestCustomLabelTTFScene : public GameScene {
public:
    static constexpr int kLayer = 2;

    TestCustomLabelTTFScene() = default;

    void initialize() override;
    void updateEvent() override {}
    void onBack() override {}

    // The box the label is fitted into (design points, y from the top).
    static engine::CCRect getBox() { return engine::CCRect(100, 100, 200, 96); }
    // Fifty full-width digits.
    static std::string sampleText();
    CustomLabelTTF* getLabel() const { return m_label; }

private:
    CustomLabelTTF* m_label = nullptr;  // on layer 2
};

#endif
