#pragma once
// A development screen (debug builds only) for comparing how texts render: a fixed sentence,
// the sentence followed by each combining mark of six ranges in turn, player-comment samples,
// and a row of full-width digits over a box of the label's size. A tap steps the combining
// marks (mode 1) or the samples (mode 2).

#ifndef NDEBUG

#include "Classes/app/GameScene.h"

#include <string>
#include <vector>

class StringLabelList;

class TestStringComparatorScene : public GameScene {
public:
    static constexpr int kSampleCount = 95;
    static constexpr int kRangeCount = 6;

    TestStringComparatorScene() = default;

    void initialize() override { show(); }
    void updateEvent() override {}
    void onBack() override {}
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Shows what the mode asks for: 0 the sentence, 1 a combining mark, 2 a sample, 3 digits.
    void show();
    void showSample();
    void nextSample();
    void showCombiningMark();
    void nextCombiningMark();
    void showFullWidthDigits();

    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }
    int getIndex() const { return m_index; }
    int getCount() const { return m_count; }
    // The text the label shows; empty before the first.
    std::string getShownText() const;
    // The character of range `range` whose last byte is the range's first plus `step`.
    static std::string combiningMark(int range, int step);
    // The fixed sentence of modes 0 and 1.
    static const std::string& sampleSentence();

private:
    void showTestLabel(const std::string& text);

    int m_mode = 3;
    int m_index = 0;
    int m_count = 0;
    StringLabelList* m_label = nullptr;  // on layer 2
    std::vector<std::string> m_samples;
};

#endif
