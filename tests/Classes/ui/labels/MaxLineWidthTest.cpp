// The widest line of a text list, from the widths of its pieces.

#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"

#include "tests/Classes/ui/labels/LabelTestSupport.h"

namespace {

class MaxLineWidthTest : public labeltest::LabelScreenTest {
protected:
    static StringLabel* piece(const std::string& text, float lineY)
    {
        StringLabel* label = StringLabel::create(text, engine::ccColor3B{255, 255, 255}, 1,
                                                 StringLabel::getCurrentFontName(), 20, 0, 0, 0, 0);
        label->setLinePosition(0, lineY);
        return label;
    }
};

TEST_F(MaxLineWidthTest, SumsPiecesPerLineAndTakesTheWidest)
{
    EXPECT_EQ(StringLabelList::getMaxLineWidth(nullptr), 0.f);
    StringLabelList* list = new StringLabelList();
    EXPECT_EQ(StringLabelList::getMaxLineWidth(list), 0.f);

    StringLabel* a = piece("Vorn", 0);
    StringLabel* b = piece("quel", 0);
    StringLabel* c = piece("longer line here", 30);
    for (StringLabel* label : {a, b, c}) list->addChild(label);
    const float first = a->getContentSize().width + b->getContentSize().width;
    const float second = c->getContentSize().width;
    ASSERT_GT(first, 0.f);
    EXPECT_FLOAT_EQ(StringLabelList::getMaxLineWidth(list), std::max(first, second));
    list->removeChild(c, true);
    EXPECT_FLOAT_EQ(StringLabelList::getMaxLineWidth(list), first);
}

}  // namespace
