#include "Classes/ui/ThreeSliceImage.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"

using engine::CCPoint;

ThreeSliceImage* ThreeSliceImage::create()
{
    ThreeSliceImage* image = new ThreeSliceImage();
    image->autorelease();
    return image;
}

void ThreeSliceImage::layout()
{
    if (!middle || !leftCap || !rightCap)
        return;
    int leftWidth = getScaledWidth(leftCap);
    int rightWidth = getScaledWidth(rightCap);
    setNodeWidth(middle, width - static_cast<float>(leftWidth + rightWidth));
    for (GameSprite* part : {leftCap, middle, rightCap})
        part->setAnchorPoint(CCPoint(0.0f, 1.0f));
    if (alignment >= 0 && alignment <= 8) {
        int total = leftWidth + getScaledWidth(middle) + rightWidth;
        int capHeight = getScaledHeight(leftCap);
        float left = x;
        if (alignment % 3 == 1)
            left = x - static_cast<float>(total) / 2.0f;
        else if (alignment % 3 == 2)
            left = x - static_cast<float>(total);
        float top = y;
        if (alignment / 3 == 1)
            top = y - static_cast<float>(capHeight) / 2.0f;
        else if (alignment / 3 == 2)
            top = y - static_cast<float>(capHeight);
        leftCap->setPosition(left, top);
    }
    float top = leftCap->getLayoutY();
    middle->setPosition(leftCap->getLayoutX() + static_cast<float>(leftWidth), top);
    rightCap->setPosition(middle->getLayoutX() + static_cast<float>(getScaledWidth(middle)), top);
}
