#include "Classes/app/TestStringComparatorScene.h"

#ifndef NDEBUG

#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/StringLabelList.h"

#include "engine/CCDirector.h"
#include "engine/label_nodes/CCLabelTTF.h"

namespace {

constexpr int kTestStringLayer = 2;

struct TestStringMarkRange {
    const char* lead;  // one or two lead bytes
    unsigned char first;
    unsigned char last;
};

const TestStringMarkRange kTestStringMarkRanges[TestStringComparatorScene::kRangeCount] = {
    {"\xCC", 0x80, 0xBF},     {"\xCD", 0x80, 0xAF},     {"\xE1\xB7", 0x80, 0xBF},
    {"\xE2\x83", 0x90, 0xBF}, {"\xEF\xB8", 0xA0, 0xAF}, {"\xE3\x82", 0x99, 0x9A},
};

// Made-up player comments: each opening with each closing.
std::vector<std::string> testStringSamples()
{
    const char* openings[] = {"よろしく", "ありがとう", "はじめまして", "おつかれさま", "こんにちは"};
    const char* closings[] = {"です！",           "ね(^_^)",         "〜♪",             "！フレンド募集中", "。毎日遊んでます",
                              "(*´ω｀*)",         "！！",             "ｗｗｗ",           "です。気軽にどうぞ", "♪ ﾟ+.(･ω･)ﾟ+.ﾟ",
                              "。のんびりやってます", "！ギフト感謝です", "(｀・ω・´)ゞ",      "…また明日",         "です☆彡",
                              "。初心者です",       "ヽ(=´▽`=)ﾉ",       "。朝と夜にいます",   "！お先に失礼します"};
    std::vector<std::string> samples;
    for (const char* opening : openings)
        for (const char* closing : closings)
            samples.push_back(std::string(opening) + closing);
    return samples;
}

engine::CCPoint testStringLabelPoint()
{
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    return engine::CCPoint(win.width / 2 - 225, win.height / 2 - 28);
}

} // namespace

const std::string& TestStringComparatorScene::sampleSentence()
{
    // Ends with a face drawn with a combining mark.
    static const std::string sentence = "きょうもいい天気ですね(\xE3\x83\xBB\xCC\x80\xCF\x89\xE3\x83\xBB\xCC\x81)";
    return sentence;
}

std::string TestStringComparatorScene::combiningMark(int range, int step)
{
    const TestStringMarkRange& r = kTestStringMarkRanges[range];
    std::string text(r.lead);
    text += static_cast<char>(r.first + step);
    return text;
}

std::string TestStringComparatorScene::getShownText() const
{
    return m_label ? m_label->getString() : std::string();
}

void TestStringComparatorScene::show()
{
    switch (m_mode) {
    case 0: showTestLabel(sampleSentence()); break;
    case 1: showCombiningMark(); break;
    case 2: showSample(); break;
    case 3: showFullWidthDigits(); break;
    default: break;
    }
}

void TestStringComparatorScene::showTestLabel(const std::string& text)
{
    if (m_label) {
        m_label->setString(text);
        return;
    }
    const char* font = LocalizationManager::shared()->getFontName();
    const engine::CCPoint at = testStringLabelPoint();
    m_label = createStringLabelWithFont(kTestStringLayer, text, font ? font : "", engine::ccColor3B{255, 255, 255}, 5,
                                        20, 0, 0, at.x, at.y, 0, 0, 0, 0);
}

void TestStringComparatorScene::showSample()
{
    if (m_samples.empty())
        m_samples = testStringSamples();
    showTestLabel(m_samples[static_cast<size_t>(m_index)]);
}

void TestStringComparatorScene::nextSample()
{
    if (m_samples.empty())
        m_samples = testStringSamples();
    m_index = (m_index + 1) % static_cast<int>(m_samples.size());
    showSample();
}

void TestStringComparatorScene::showCombiningMark()
{
    showTestLabel(sampleSentence() + combiningMark(m_index, m_count));
}

void TestStringComparatorScene::nextCombiningMark()
{
    ++m_count;
    const TestStringMarkRange& range = kTestStringMarkRanges[m_index];
    if (range.first + m_count > range.last) {
        m_index = (m_index + 1) % kRangeCount;
        m_count = 0;
    }
    showCombiningMark();
}

void TestStringComparatorScene::showFullWidthDigits()
{
    const char* font = LocalizationManager::shared()->getFontName();
    const engine::CCSize box(450, 56);
    engine::CCLabelTTF* label = engine::CCLabelTTF::create(
        "１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１２３４５６", font ? font : "", 20, box,
        engine::kCCTextAlignmentLeft, engine::kCCVerticalTextAlignmentTop);
    if (!label)
        return;
    const engine::CCPoint at = testStringLabelPoint();
    label->setAnchorPoint(engine::CCPoint(0, 1));
    label->setPosition(convertTopLeftPoint(at.x, at.y));
    GameLayer::shared()->addChildToLayer(kTestStringLayer, 1, label);
    const engine::CCSize size = label->getContentSize();
    GameLayer::shared()->addFillRect("", kTestStringLayer, engine::ccColor3B{64, 64, 64}, 0, 255, at.x, at.y,
                                     size.width, size.height);
}

bool TestStringComparatorScene::onTouchEnded(engine::CCTouch*, engine::CCEvent*)
{
    if (m_mode == 2)
        nextSample();
    else if (m_mode == 1)
        nextCombiningMark();
    return true;
}

#endif
