#pragma once
// A row of up to four (icon, number) pairs that grows to the left of its fourth icon: the
// fourth number stands just left of the fourth icon, and every shown earlier pair stands just
// left of what is before it, icon first, then its number. A trailing node follows the left end.
// The row holds no references: its nodes belong to the screen's layers. Main thread only.

#include <array>

namespace engine {
class CCNode;
}

class BitmapLabelEx;

class NumberRow {
public:
    struct Pair {
        engine::CCNode* icon = nullptr;
        BitmapLabelEx* label = nullptr;
        // Off: the pair is hidden (the fourth pair is always shown).
        bool shown = true;
    };

    std::array<Pair, 4> pairs;
    engine::CCNode* trailing = nullptr;

    // Sets each label whose value changed, hides the first three pairs whose flag is off and
    // lays the row out; answers the left end of the row.
    float update(const std::array<int, 4>& values);
};
