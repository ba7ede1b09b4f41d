// The animate action stepping a sprite through an animation's frames.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/CCArray.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

using namespace engine;
using namespace spritetest;

namespace {

class AnimateTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        CCTexture2D* texture = straightTexture(Pixels(64, 8, kWhite));
        for (int i = 0; i < 4; ++i)
            spriteFrames.push_back(CCSpriteFrame::createWithTexture(texture, CCRect(float(i * 8), 0, 8, 8)));
        sprite = CCSprite::createWithSpriteFrame(spriteFrames[3]);
    }

    // An animation of the first frames with the given delay units.
    CCAnimation* animation(std::initializer_list<float> units, unsigned int loops)
    {
        CCArray* frames = CCArray::create();
        size_t i = 0;
        for (float u : units) {
            auto* f = new CCAnimationFrame();
            f->initWithSpriteFrame(spriteFrames[i++], u, nullptr);
            frames->addObject(f);
            f->release();
        }
        return CCAnimation::create(frames, 0.1f, loops);
    }

    // Which of the frames the sprite shows (by its rect), or -1.
    int shown() const
    {
        for (size_t i = 0; i < spriteFrames.size(); ++i)
            if (sprite->getTextureRect().equals(spriteFrames[i]->getRect()))
                return int(i);
        return -1;
    }

    std::vector<CCSpriteFrame*> spriteFrames;
    CCSprite* sprite = nullptr;
};

} // namespace

TEST_F(AnimateTest, FramesShowAtTheirShareOfTheDelayUnitsLoopAfterLoop)
{
    CCAnimate* animate = CCAnimate::create(animation({1, 2, 1}, 2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f) << "two loops of 0.4 s";
    animate->startWithTarget(sprite);

    struct Step {
        float t;
        int frame;
    };
    for (const Step& s : {Step{0.0f, 0}, Step{0.2f, 1}, Step{0.4f, 2}, Step{0.6f, 0}, Step{0.9f, 2}, Step{1.0f, 2}}) {
        animate->update(s.t);
        EXPECT_EQ(shown(), s.frame) << "t = " << s.t;
    }
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked)
{
    CCAnimation* anim = animation({1, 1}, 1);
    anim->setRestoreOriginalFrame(true);
    CCAnimate* animate = CCAnimate::create(anim);
    animate->startWithTarget(sprite);
    animate->update(1.0f);
    EXPECT_EQ(shown(), 1);
    animate->stop();
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, ReverseAndCopyPlayTheirOwnFrames)
{
    CCAnimate* animate = CCAnimate::create(animation({1, 1, 1}, 1));
    auto* reversed = static_cast<CCAnimate*>(animate->reverse());
    reversed->startWithTarget(sprite);
    reversed->update(0.0f);
    EXPECT_EQ(shown(), 2);

    auto* copy = static_cast<CCAnimate*>(animate->copy());
    EXPECT_NE(copy->getAnimation(), animate->getAnimation());
    copy->startWithTarget(sprite);
    copy->update(0.5f);
    EXPECT_EQ(shown(), 1);
    copy->release();
}
