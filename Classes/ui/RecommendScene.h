#pragma once
// The recommendation list's ties to the scene framework: its list on content layer 2 follows
// the finger, and the result of its last choice is read back. The list itself belongs to the
// title screens.

#include "Classes/app/GameScene.h"

class RecommendScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
    bool onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;

    int getResult() const { return m_result; }
    void setResult(int result) { m_result = result; }

private:
    int m_result = 0;
};
