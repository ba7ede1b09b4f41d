#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "TestObjects.h"

using engine::CCArray;
using engine::CCDictElement;
using engine::CCDictionary;
using engine::CCInteger;
using engine::CCObject;
using engine::CCString;
using testobjects::PoolTest;
using testobjects::Tracked;

namespace {

using CCDictionaryTest = PoolTest;

// The dictionary's keys in walking order, as texts (integer keys in decimal).
std::vector<std::string> keysInOrder(CCDictionary* d)
{
    std::vector<std::string> keys;
    CCDictElement* e = nullptr;
    CCDICT_FOREACH(d, e) {
        keys.push_back(d->m_eDictType == CCDictionary::kCCDictInt ? std::to_string(e->getIntKey())
                                                                  : std::string(e->getStrKey()));
    }
    return keys;
}

std::vector<std::string> texts(CCArray* a)
{
    std::vector<std::string> out;
    for (CCObject* o : *a) {
        out.push_back(static_cast<CCString*>(o)->m_sString);
    }
    return out;
}

} // namespace

TEST_F(CCDictionaryTest, FirstInsertionFixesTheKindAndKeysAreCaseSensitive)
{
    CCDictionary* d = CCDictionary::create();
    EXPECT_EQ(nullptr, d->objectForKey("k"));
    EXPECT_EQ(nullptr, d->objectForIntKey(0));
    EXPECT_EQ(CCDictionary::kCCDictUnknown, d->m_eDictType);
    EXPECT_EQ(0u, d->count());

    CCString* a = CCString::create("a");
    d->setObjectForKey(a, "k");
    EXPECT_EQ(CCDictionary::kCCDictStr, d->m_eDictType);
    EXPECT_EQ(a, d->objectForKey("k"));
    EXPECT_EQ(a, d->objectForKey(std::string("k\0tail", 6)));  // a key ends at its first zero byte
    EXPECT_EQ(nullptr, d->objectForKey("K"));
    EXPECT_EQ(nullptr, d->objectForKey("k2"));
    EXPECT_EQ(nullptr, d->objectForKey(static_cast<const char*>(nullptr)));
    // A text-keyed dictionary has no integer keys.
    EXPECT_EQ(nullptr, d->objectForIntKey(0));
    EXPECT_EQ(2u, a->retainCount());
    EXPECT_EQ(1u, d->count());

    CCDictionary* n = CCDictionary::create();
    n->setObjectForIntKey(a, 5);
    EXPECT_EQ(CCDictionary::kCCDictInt, n->m_eDictType);
    EXPECT_EQ(a, n->objectForIntKey(5));
    EXPECT_EQ(nullptr, n->objectForKey("5"));
}

TEST_F(CCDictionaryTest, ReplacingAValueMovesItsKeyToTheEnd)
{
    CCDictionary* d = new CCDictionary();
    bool oldGone = false;
    Tracked* old = new Tracked(&oldGone);
    d->setObjectForKey(old, "x");
    old->release();
    d->setObjectForKey(CCString::create("y"), "y");
    d->setObjectForKey(CCString::create("z"), "z");
    CCString* fresh = CCString::create("x2");
    d->setObjectForKey(fresh, "x");
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(fresh, d->objectForKey("x"));
    EXPECT_EQ((std::vector<std::string>{"y", "z", "x"}), texts(d->allKeys()));
    EXPECT_EQ((std::vector<std::string>{"y", "z", "x"}), keysInOrder(d));
    EXPECT_EQ(3u, d->count());
    d->release();

    CCDictionary* n = new CCDictionary();
    n->setObjectForIntKey(CCString::create("a"), 1);
    n->setObjectForIntKey(CCString::create("b"), 2);
    n->setObjectForIntKey(CCString::create("c"), 1);
    EXPECT_EQ((std::vector<std::string>{"2", "1"}), keysInOrder(n));
    EXPECT_EQ("c", static_cast<CCString*>(n->objectForIntKey(1))->m_sString);
    n->release();
}

TEST_F(CCDictionaryTest, SettingTheSameObjectAgainChangesNothing)
{
    CCDictionary* d = CCDictionary::create();
    CCString* a = CCString::create("a");
    d->setObjectForKey(a, "a");
    d->setObjectForKey(CCString::create("b"), "b");
    d->setObjectForKey(a, "a");
    EXPECT_EQ(2u, a->retainCount());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), keysInOrder(d));
}

TEST_F(CCDictionaryTest, ReplacingWithAValueOwnedOnlyByTheOldOneKeepsItAlive)
{
    // The new value's only owner is the old value: dropping the old one first would free it.
    CCDictionary* d = CCDictionary::create();
    CCArray* holder = new CCArray();
    CCString* part = new CCString("part");
    holder->addObject(part);
    part->release();
    d->setObjectForKey(holder, "k");
    holder->release();

    d->setObjectForKey(part, "k");
    ASSERT_EQ(part, d->objectForKey("k"));
    EXPECT_EQ("part", part->m_sString);
    EXPECT_EQ(1u, part->retainCount());
}

TEST_F(CCDictionaryTest, AllKeysAndAllKeysForObject)
{
    CCDictionary* d = CCDictionary::create();
    EXPECT_EQ(nullptr, d->allKeys());
    EXPECT_EQ(nullptr, d->allKeysForObject(d));

    CCString* v = CCString::create("v");
    d->setObjectForIntKey(v, 7);
    d->setObjectForIntKey(CCString::create("w"), 3);
    d->setObjectForIntKey(v, intptr_t(1) << 40 | 9);
    CCArray* keys = d->allKeys();
    ASSERT_NE(nullptr, keys);
    ASSERT_EQ(3u, keys->count());
    EXPECT_EQ(3u, keys->capacity());
    std::vector<int> ints;
    for (CCObject* k : *keys) {
        CCInteger* i = dynamic_cast<CCInteger*>(k);
        ASSERT_NE(nullptr, i);
        ints.push_back(i->getValue());
    }
    // Keys wider than 32 bits are distinct keys; their key objects keep the low 32 bits.
    EXPECT_EQ((std::vector<int>{7, 3, 9}), ints);
    EXPECT_EQ(nullptr, d->objectForIntKey(9));

    CCArray* forV = d->allKeysForObject(v);
    ASSERT_EQ(2u, forV->count());
    EXPECT_EQ(7, static_cast<CCInteger*>(forV->objectAtIndex(0))->getValue());
    CCArray* none = d->allKeysForObject(CCString::create("v"));
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, none->count());
}

TEST_F(CCDictionaryTest, ValueForKeyAnswersOnlyStrings)
{
    CCDictionary* d = CCDictionary::create();
    d->setObjectForKey(CCInteger::create(4), "n");
    d->setObjectForKey(CCString::create("s"), "s");
    EXPECT_EQ("s", d->valueForKey("s")->m_sString);
    const CCString* fromBox = d->valueForKey("n");
    ASSERT_NE(nullptr, fromBox);
    EXPECT_EQ(0u, fromBox->length());
    ASSERT_NE(nullptr, d->valueForKey("missing"));
    EXPECT_EQ(0u, d->valueForKey("missing")->length());
}

TEST_F(CCDictionaryTest, LongKeysKeepTheirWholeText)
{
    std::string k300(300, 'a');
    k300[0] = 'H';  // differs only in what a 255-byte suffix would drop
    std::string other(300, 'a');
    CCDictionary* d = CCDictionary::create();
    CCString* v1 = CCString::create("1");
    CCString* v2 = CCString::create("2");
    d->setObjectForKey(v1, k300);
    EXPECT_EQ(v1, d->objectForKey(k300));
    EXPECT_EQ(nullptr, d->objectForKey(other));
    EXPECT_EQ(nullptr, d->objectForKey(k300.substr(45)));
    d->setObjectForKey(v2, k300);
    EXPECT_EQ(1u, d->count());
    EXPECT_EQ(v2, d->objectForKey(k300));
    EXPECT_EQ(k300, d->m_pElements->getStrKey());
    EXPECT_EQ(1u, v1->retainCount());
    d->removeObjectForKey(k300);
    EXPECT_EQ(0u, d->count());
}

TEST_F(CCDictionaryTest, CopyIsDeepAndKeepsTheOrder)
{
    CCDictionary* d = CCDictionary::create();
    CCString* one = CCString::create("1");
    d->setObjectForKey(CCString::create("z"), "z");
    d->setObjectForKey(one, "a");
    CCDictionary* inner = CCDictionary::create();
    inner->setObjectForIntKey(CCString::create("i"), 4);
    d->setObjectForKey(inner, "inner");

    CCDictionary* c = static_cast<CCDictionary*>(d->copy());
    EXPECT_EQ(0u, c->autoreleaseCount());
    EXPECT_EQ((std::vector<std::string>{"z", "a", "inner"}), keysInOrder(c));
    CCString* copied = static_cast<CCString*>(c->objectForKey("a"));
    EXPECT_NE(one, copied);
    EXPECT_EQ("1", copied->m_sString);
    EXPECT_EQ(1u, copied->retainCount());
    CCDictionary* innerCopy = static_cast<CCDictionary*>(c->objectForKey("inner"));
    EXPECT_NE(inner, innerCopy);
    EXPECT_EQ("i", static_cast<CCString*>(innerCopy->objectForIntKey(4))->m_sString);
    c->release();

    CCDictionary* viaCreate = CCDictionary::createWithDictionary(d);
    EXPECT_EQ(1u, viaCreate->autoreleaseCount());
    EXPECT_EQ(3u, viaCreate->count());

    CCDictionary* unset = CCDictionary::create();
    CCDictionary* unsetCopy = static_cast<CCDictionary*>(unset->copy());
    EXPECT_EQ(CCDictionary::kCCDictUnknown, unsetCopy->m_eDictType);
    EXPECT_EQ(0u, unsetCopy->count());
    unsetCopy->release();
}

TEST_F(CCDictionaryTest, RemovalsReleaseAndKeepTheOthersOrder)
{
    CCDictionary* d = CCDictionary::create();
    CCString* a = CCString::create("a");
    for (const char* k : {"a", "b", "c", "d"}) {
        d->setObjectForKey(k == std::string("a") ? a : CCString::create(k), k);
    }
    d->removeObjectForKey("c");
    d->removeObjectForKey("missing");
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d"}), keysInOrder(d));

    CCArray* keys = CCArray::create(CCString::create("a"), CCString::create("x"), nullptr);
    d->removeObjectsForKeys(keys);
    EXPECT_EQ((std::vector<std::string>{"b", "d"}), keysInOrder(d));
    EXPECT_EQ(1u, a->retainCount());

    d->removeAllObjects();
    EXPECT_EQ(0u, d->count());
    EXPECT_EQ(nullptr, d->m_pElements);
    EXPECT_EQ(CCDictionary::kCCDictStr, d->m_eDictType);
    d->removeAllObjects();

    CCDictionary* n = CCDictionary::create();
    n->setObjectForIntKey(a, -1);
    n->removeObjectForIntKey(2);
    EXPECT_EQ(1u, n->count());
    n->removeObjectForIntKey(-1);
    EXPECT_EQ(0u, n->count());
    EXPECT_EQ(1u, a->retainCount());
}

TEST_F(CCDictionaryTest, AWalkMayRemoveTheElementItStandsOn)
{
    CCDictionary* d = CCDictionary::create();
    for (int i = 0; i < 6; ++i) {
        d->setObjectForIntKey(CCInteger::create(i), i);
    }
    CCDictElement* e = nullptr;
    int visited = 0;
    CCDICT_FOREACH(d, e) {
        ++visited;
        if (e->getIntKey() % 2 == 0) {
            d->removeObjectForIntKey(e->getIntKey());
        }
    }
    EXPECT_EQ(6, visited);
    EXPECT_EQ((std::vector<std::string>{"1", "3", "5"}), keysInOrder(d));

    CCDictionary* none = nullptr;
    CCDICT_FOREACH(none, e) {
        ADD_FAILURE() << "a null dictionary has no elements";
    }
}

namespace {

// A value that, when it goes, notes the count of its dictionary and removes another key
// from it, as a value's own clean-up might.
class Meddler : public CCObject {
public:
    Meddler(CCDictionary* dict, intptr_t otherKey, std::vector<int>* log)
        : m_dict(dict), m_otherKey(otherKey), m_log(log)
    {
    }
    ~Meddler() override
    {
        m_log->push_back(-static_cast<int>(m_dict->count()) - 100);
        m_dict->removeObjectForIntKey(m_otherKey);
    }

private:
    CCDictionary* m_dict;
    intptr_t m_otherKey;
    std::vector<int>* m_log;
};

} // namespace

TEST_F(CCDictionaryTest, RemovingAllReleasesInOrderWhileAValueUsesTheDictionary)
{
    // The values go in insertion order; one of them, while it goes, finds the dictionary
    // already empty and its removal of a later key changes nothing.
    std::vector<int> log;
    CCDictionary* d = new CCDictionary();
    for (int k = 1; k <= 4; ++k) {
        CCObject* v = k == 2 ? static_cast<CCObject*>(new Meddler(d, 3, &log))
                             : static_cast<CCObject*>(new testobjects::Ordered(&log, k));
        d->setObjectForIntKey(v, k);
        v->release();
    }
    d->removeAllObjects();
    EXPECT_EQ((std::vector<int>{1, -100, 3, 4}), log);
    EXPECT_EQ(0u, d->count());

    // A single removal leaves the rest in place for the value's own clean-up.
    log.clear();
    for (int k = 1; k <= 4; ++k) {
        CCObject* v = k == 2 ? static_cast<CCObject*>(new Meddler(d, 3, &log))
                             : static_cast<CCObject*>(new testobjects::Ordered(&log, k));
        d->setObjectForIntKey(v, k);
        v->release();
    }
    d->removeObjectForIntKey(2);
    EXPECT_EQ((std::vector<int>{-103, 3}), log);
    EXPECT_EQ((std::vector<std::string>{"1", "4"}), keysInOrder(d));
    d->release();
    EXPECT_EQ((std::vector<int>{-103, 3, 1, 4}), log);
}

TEST_F(CCDictionaryTest, DestructionReleasesEveryValue)
{
    bool gone[3] = {false, false, false};
    CCDictionary* d = new CCDictionary();
    for (int i = 0; i < 3; ++i) {
        Tracked* t = new Tracked(&gone[i]);
        d->setObjectForKey(t, std::to_string(i));
        t->release();
    }
    d->release();
    EXPECT_TRUE(gone[0] && gone[1] && gone[2]);
}

TEST_F(CCDictionaryTest, ManyKeysOfEveryShapeAreFoundAgain)
{
    // Integer keys differing only in high bits, negative keys, and 8-byte text keys (the
    // width of an integer key) all hash and compare consistently.
    CCDictionary* n = CCDictionary::create();
    std::vector<intptr_t> ints;
    for (intptr_t i = 0; i < 2000; ++i) {
        ints.push_back(i << 40);
        ints.push_back(-i - 1);
    }
    CCString* v = CCString::create("v");
    for (intptr_t k : ints) {
        n->setObjectForIntKey(v, k);
    }
    ASSERT_EQ(ints.size(), n->count());
    for (intptr_t k : ints) {
        ASSERT_EQ(v, n->objectForIntKey(k)) << k;
    }
    EXPECT_EQ(nullptr, n->objectForIntKey(1));

    CCDictionary* t = CCDictionary::create();
    for (int i = 0; i < 2000; ++i) {
        std::string key = std::to_string(10000000 + i);
        key[0] = 'k';
        t->setObjectForKey(v, key);
    }
    ASSERT_EQ(2000u, t->count());
    EXPECT_EQ(v, t->objectForKey("k0001999"));
    EXPECT_EQ(nullptr, t->objectForKey("k0002000"));
}

TEST_F(CCDictionaryTest, GrowingRemovingAndReplacingKeepEveryKeyAndTheOrder)
{
    // Enough keys for many rounds of table growth, then removals, replacements that move keys
    // to the end while the table is large, emptying and refilling. A plain list models the
    // order. Integer keys reach past 32 bits.
    constexpr int kKeys = 3000;
    for (bool intKeys : {true, false}) {
        SCOPED_TRACE(intKeys ? "integer keys" : "text keys");
        auto intKey = [](int i) { return static_cast<intptr_t>(i) * 2654435761LL - 5000; };
        auto name = [&](int i) {
            return intKeys ? std::to_string(intKey(i)) : "key_" + std::to_string(i);
        };
        CCDictionary* d = new CCDictionary();
        auto set = [&](CCObject* o, int i) {
            intKeys ? d->setObjectForIntKey(o, intKey(i)) : d->setObjectForKey(o, name(i));
        };
        auto get = [&](int i) {
            return intKeys ? d->objectForIntKey(intKey(i)) : d->objectForKey(name(i));
        };
        auto remove = [&](int i) {
            intKeys ? d->removeObjectForIntKey(intKey(i)) : d->removeObjectForKey(name(i));
        };

        CCString* first = new CCString("first");
        CCString* second = new CCString("second");
        std::vector<int> order;
        std::vector<CCObject*> expected(kKeys, nullptr);
        for (int i = 0; i < kKeys; ++i) {
            set(first, i);
            order.push_back(i);
            expected[i] = first;
        }
        for (int i = 1; i < kKeys; i += 3) {
            remove(i);
            expected[i] = nullptr;
        }
        for (int i = 0; i < kKeys; i += 5) {
            if (expected[i] != nullptr) {
                set(second, i);
                expected[i] = second;
                order.erase(std::find(order.begin(), order.end(), i));
                order.push_back(i);
            }
        }
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [&](int i) { return expected[i] == nullptr; }),
                    order.end());

        ASSERT_EQ(order.size(), d->count());
        for (int i = 0; i < kKeys; ++i) {
            ASSERT_EQ(expected[i], get(i)) << name(i);
        }
        std::vector<std::string> names;
        for (int i : order) {
            names.push_back(name(i));
        }
        EXPECT_EQ(names, keysInOrder(d));
        CCDictElement* e = nullptr;
        CCDICT_FOREACH(d, e) {
            // Each element answers the key of the other kind as the empty text or 0.
            if (intKeys) {
                ASSERT_STREQ("", e->getStrKey());
            } else {
                ASSERT_EQ(0, e->getIntKey());
            }
        }
        EXPECT_EQ(1u + order.size() - std::count(expected.begin(), expected.end(), second),
                  first->retainCount());

        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            remove(*it);
        }
        EXPECT_EQ(0u, d->count());
        EXPECT_EQ(nullptr, d->m_pElements);
        EXPECT_EQ(1u, first->retainCount());
        EXPECT_EQ(1u, second->retainCount());
        set(second, 7);
        EXPECT_EQ(second, get(7));
        EXPECT_EQ(nullptr, get(8));
        d->release();
        EXPECT_EQ(1u, second->retainCount());
        first->release();
        second->release();
    }
}
