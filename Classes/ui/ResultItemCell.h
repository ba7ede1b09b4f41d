#pragma once
// A row of a result screen that reveals one obtained item: the item's icon (built of up to six
// part nodes: backing frame, picture, count label and the like) with an optional second node
// beside it, and the main node the row hangs on. Each kind of row supplies the nodes; the
// result helpers (playResultItemAppear, isResultItemReady) animate and query them.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}

class ResultItemCell : public engine::CCObject {
public:
    static constexpr int kIconPartCount = 6;

    ~ResultItemCell() override = default;

    // Brings the icon up to date before it appears.
    virtual void refreshIcon() {}
    virtual engine::CCNode* getIconNode() const = 0;
    // Null when the row has none.
    virtual engine::CCNode* getSecondNode() const { return nullptr; }
    virtual engine::CCNode* getMainNode() const = 0;
    // The icon's part node at the index (0 to kIconPartCount - 1); null when absent.
    virtual engine::CCNode* getIconPart(int index) const = 0;
    // The appear animation of the main node ended.
    virtual void onAppearFinished() {}

    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }

    // Whether any existing part of the icon still runs an action.
    bool isIconAnimating() const;

protected:
    ResultItemCell() = default;

private:
    bool m_ready = false;
};
