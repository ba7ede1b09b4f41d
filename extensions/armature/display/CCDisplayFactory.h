#pragma once
// Builds a bone's displays from their definitions and keeps the shown one in step with the
// bone every frame.

namespace engine::extension {

class CCBone;
class CCDecorativeDisplay;
class CCDisplayData;
class CCSkin;

class CCDisplayFactory {
public:
    CCDisplayFactory() = delete;

    static void createDisplay(CCBone* bone, CCDecorativeDisplay* decoDisplay);
    static void addDisplay(CCBone* bone, CCDecorativeDisplay* decoDisplay, CCDisplayData* displayData);
    static void initSpriteDisplay(CCBone* bone, CCDecorativeDisplay* decoDisplay, const char* displayName,
                                  CCSkin* skin);
    static void updateDisplay(CCBone* bone, float dt, bool dirty);
};

}  // namespace engine::extension
