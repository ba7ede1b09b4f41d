#include <gtest/gtest.h>

#include <string>

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/EngineVersion.h"
#include "TestObjects.h"

using engine::CCArray;
using engine::CCBool;
using engine::CCDouble;
using engine::CCFloat;
using engine::CCInteger;
using engine::CCObject;
using engine::CCString;
using testobjects::PoolTest;

using CCStringTest = PoolTest;

TEST_F(CCStringTest, BoolValueIsFalseForExactlyThreeTexts)
{
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"", false},   {"0", false},    {"false", false}, {"False", true}, {"FALSE", true},
        {"1", true},   {"yes", true},   {"no", true},     {"0.0", true},   {"00", true},
        {" 0", true},  {"false ", true},
    };
    for (const Case& c : cases) {
        CCString s(c.text);
        EXPECT_EQ(c.expected, s.boolValue()) << "text \"" << c.text << "\"";
    }
}

TEST_F(CCStringTest, NumericConversionsFollowTheCLibrary)
{
    EXPECT_EQ(0, CCString("").intValue());
    EXPECT_EQ(-7, CCString("-7").intValue());
    EXPECT_EQ(42, CCString(" 42x").intValue());
    EXPECT_EQ(12, CCString("12abc").intValue());
    EXPECT_EQ(0, CCString("abc").intValue());
    EXPECT_FLOAT_EQ(150.0f, CCString("1.5e2").floatValue());
    EXPECT_FLOAT_EQ(0.0f, CCString("").floatValue());
    EXPECT_DOUBLE_EQ(0.1, CCString("0.1").doubleValue());
    EXPECT_DOUBLE_EQ(0.0, CCString("").doubleValue());
}

TEST_F(CCStringTest, CreateWithFormatFormatsAndCutsAtTheWorkBuffer)
{
    EXPECT_EQ("3-a", CCString::createWithFormat("%d-%s", 3, "a")->m_sString);

    std::string big(200000, 'x');
    big[0] = 'a';
    CCString* s = CCString::createWithFormat("%s", big.c_str());
    ASSERT_EQ(102399u, s->length());
    EXPECT_EQ(big.substr(0, 102399), s->m_sString);
    EXPECT_EQ(1u, s->retainCount());
    EXPECT_EQ(1u, s->autoreleaseCount());
}

TEST_F(CCStringTest, CreateWithDataStopsAtTheFirstZeroByte)
{
    const unsigned char bytes[] = {'a', 0, 'b'};
    CCString* s = CCString::createWithData(bytes, 3);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("a", s->m_sString);
    EXPECT_EQ(nullptr, CCString::createWithData(nullptr, 3));
    CCString* empty = CCString::createWithData(bytes, 0);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0u, empty->length());
}

TEST_F(CCStringTest, IsEqualComparesTextNotIdentity)
{
    CCString* a = CCString::create("abc");
    CCString* b = CCString::create("abc");
    EXPECT_TRUE(a->isEqual(b));
    EXPECT_FALSE(a->isEqual(CCString::create("abd")));
    EXPECT_FALSE(a->isEqual(CCInteger::create(0)));
    EXPECT_FALSE(a->isEqual(nullptr));

    // Texts that differ only after an embedded zero byte are different texts.
    CCString* z1 = CCString::create(std::string("a\0b", 3));
    CCString* z2 = CCString::create(std::string("a\0c", 3));
    EXPECT_FALSE(z1->isEqual(z2));

    // Arrays still look objects up by identity.
    CCArray* arr = CCArray::create(a, nullptr);
    EXPECT_FALSE(arr->containsObject(b));
}

TEST_F(CCStringTest, CopyIsANewStringUpToTheFirstZeroByte)
{
    CCString* s = CCString::create(std::string("ab\0cd", 5));
    CCObject* c = s->copy();
    ASSERT_NE(nullptr, c);
    EXPECT_NE(s, c);
    EXPECT_EQ("ab", static_cast<CCString*>(c)->m_sString);
    EXPECT_EQ(1u, c->retainCount());
    EXPECT_EQ(0u, c->autoreleaseCount());
    c->release();
}

TEST_F(CCStringTest, CompareAndCString)
{
    CCString s("abc");
    EXPECT_EQ(0, s.compare("abc"));
    EXPECT_LT(s.compare("abd"), 0);
    EXPECT_GT(s.compare("ab"), 0);
    EXPECT_STREQ("abc", s.getCString());
}

TEST_F(CCStringTest, BoxesHoldTheirValuesAndCannotBeCopied)
{
    CCInteger* i = CCInteger::create(-5);
    CCFloat* f = CCFloat::create(0.5f);
    CCBool* b = CCBool::create(true);
    CCDouble d(2.25);
    EXPECT_EQ(-5, i->getValue());
    EXPECT_EQ(0.5f, f->getValue());
    EXPECT_TRUE(b->getValue());
    EXPECT_EQ(2.25, d.getValue());
    EXPECT_EQ(nullptr, i->copy());
    EXPECT_EQ(nullptr, f->copy());
    EXPECT_EQ(nullptr, b->copy());
    EXPECT_EQ(nullptr, d.copy());
}

TEST(EngineVersion, IsTheFixedText)
{
    EXPECT_STREQ("engine 2.2.6", engine::engineVersion());
}
