#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCPrettyPrinter.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"
#include "TestObjects.h"

using engine::CCArray;
using engine::CCBool;
using engine::CCDataVisitor;
using engine::CCDictionary;
using engine::CCDouble;
using engine::CCFloat;
using engine::CCInteger;
using engine::CCObject;
using engine::CCPrettyPrinter;
using engine::CCSet;
using engine::CCString;
using testobjects::PoolTest;

namespace {

using CCPrettyPrinterTest = PoolTest;

std::string print(CCObject* o, int level = 0)
{
    CCPrettyPrinter p(level);
    o->acceptVisitor(p);
    return p.getResult();
}

std::string addressOf(const void* p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", p);
    return buf;
}

} // namespace

TEST_F(CCPrettyPrinterTest, NestedDictionaryAndArray)
{
    CCDictionary* d = CCDictionary::create();
    d->setObjectForKey(CCString::create("1"), "a");
    d->setObjectForKey(CCArray::create(CCString::create("x"), CCString::create("y"), nullptr), "b");
    EXPECT_EQ("\n<dict>\n"
              "\ta: 1\n"
              "\tb: \n"
              "\t<array>\n"
              "\t\t00: x\n"
              "\t\t01: y\n"
              "\t</array>\n"
              "</dict>",
              print(d));
}

TEST_F(CCPrettyPrinterTest, EmptyContainers)
{
    EXPECT_EQ("\n<array>\n\n</array>", print(CCArray::create()));
    CCSet* s = new CCSet();
    EXPECT_EQ("\n<set>\n\n</set>\n", print(s));
    EXPECT_EQ("\n\t\t<set>\n\n\t\t</set>\n", print(s, 2));
    s->release();
    EXPECT_EQ("\n<dict>\n\n</dict>", print(CCDictionary::create()));
}

TEST_F(CCPrettyPrinterTest, SetMembersInAddressOrderWithIndentOnly)
{
    CCSet* s = new CCSet();
    CCString* a = CCString::create("a");
    CCString* b = CCString::create("b");
    s->addObject(a);
    s->addObject(b);
    std::string first = a < b ? "a" : "b";
    std::string second = a < b ? "b" : "a";
    EXPECT_EQ("\n<set>\n\t" + first + "\n\t" + second + "\n</set>\n", print(s));
    s->release();
}

TEST_F(CCPrettyPrinterTest, IndexesPadToTwoDigitsOnly)
{
    CCArray* a = CCArray::create();
    for (int i = 0; i <= 100; ++i) {
        a->addObject(CCInteger::create(i));
    }
    std::string out = print(a);
    EXPECT_NE(std::string::npos, out.find("\n\t09: 9\n"));
    EXPECT_NE(std::string::npos, out.find("\n\t100: 100\n</array>"));
}

TEST_F(CCPrettyPrinterTest, IntegerKeysPrintAsEmptyKeysAndLongKeysInFull)
{
    CCDictionary* n = CCDictionary::create();
    n->setObjectForIntKey(CCString::create("v"), 3);
    EXPECT_EQ("\n<dict>\n\t: v\n</dict>", print(n));

    std::string longKey(5000, 'k');
    CCDictionary* d = CCDictionary::create();
    d->setObjectForKey(CCString::create("v"), longKey);
    EXPECT_EQ("\n<dict>\n\t" + longKey + ": v\n</dict>", print(d));
}

TEST_F(CCPrettyPrinterTest, ScalarsAndPlainObjects)
{
    CCObject* plain = new CCObject();
    CCDouble dbl(0.25);
    struct Case {
        CCObject* value;
        std::string expected;
    };
    const Case cases[] = {
        {CCBool::create(true), "true"},
        {CCBool::create(false), "false"},
        {CCInteger::create(-5), "-5"},
        {CCFloat::create(0.5f), "0.500000"},
        {&dbl, "0.250000"},
        {CCString::create("text"), "text"},
        {plain, addressOf(plain)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, print(c.value));
    }
    plain->release();
}

TEST_F(CCPrettyPrinterTest, VisitsAccumulateUntilClear)
{
    CCPrettyPrinter p(3);
    CCInteger::create(1)->acceptVisitor(p);
    CCString::create("x")->acceptVisitor(p);
    EXPECT_EQ("1x", p.getResult());
    p.clear();
    EXPECT_EQ("", p.getResult());
    CCArray::create()->acceptVisitor(p);
    EXPECT_EQ("\n\t\t\t<array>\n\n\t\t\t</array>", p.getResult());
}

TEST_F(CCPrettyPrinterTest, VisitorsFallBackToVisitObject)
{
    struct Counter : CCDataVisitor {
        int objects = 0;
        void visitObject(const CCObject*) override { ++objects; }
    } counter;
    CCDouble dbl(1.0);
    CCSet* s = new CCSet();
    CCObject* values[] = {CCBool::create(true), CCInteger::create(1), CCFloat::create(1),
                          &dbl,                 CCString::create(""), CCArray::create(),
                          CCDictionary::create(), s};
    for (CCObject* v : values) {
        v->acceptVisitor(counter);
    }
    EXPECT_EQ(8, counter.objects);
    s->release();
}
