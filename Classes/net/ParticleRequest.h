#pragma once
// A particle effect to be shown: the effect's name and its placement. Nothing reads these in
// this edition; the list keeps what is added. The scale is the request's own value: setting it
// leaves the node's scale alone.

#include "engine/CCNode.h"

#include <string>

class ParticleRequest : public engine::CCNode {
public:
    // Autoreleased at construction.
    ParticleRequest();
    ~ParticleRequest() override = default;

    void setScale(float value) override { scale = value; }
    float getScale() const override { return scale; }
    using engine::CCNode::setScale;

    const std::string& getEffectName() const { return effectName; }
    void setEffectName(const std::string& value) { effectName = value; }
    int getOrder() const { return order; }
    void setOrder(int value) { order = value; }
    int getKind() const { return kind; }
    void setKind(int value) { kind = value; }
    int getCount() const { return count; }
    void setCount(int value) { count = value; }
    float getPosX() const { return posX; }
    void setPosX(float value) { posX = value; }
    float getPosY() const { return posY; }
    void setPosY(float value) { posY = value; }
    int getTargetId() const { return targetId; }
    void setTargetId(int value) { targetId = value; }
    int getOption() const { return option; }
    void setOption(int value) { option = value; }

private:
    std::string effectName;
    int order = 0;
    int kind = 0;
    int count = 1;
    float posX = 0.0f;
    float posY = 0.0f;
    int targetId = 0;
    float scale = 1.0f;
    int option = 0;
};
