#ifndef ENGINE_CCDICTIONARY_H
#define ENGINE_CCDICTIONARY_H

#include <cstddef>
#include <cstdint>
#include <string>

#include <uthash.h>

#include "engine/CCObject.h"

namespace engine {

class CCArray;
class CCString;

// One entry of a dictionary, owned by it. It holds one reference to its object.
//
// An element is one block: the hash table's handle, the integer key and the object, with a
// text key's bytes (and their terminating zero) right after them. An integer-keyed element is
// the 72 bytes of its fields alone, so that a look-up walking a bucket's chain touches as few
// cache lines as it can; a text key costs just its own length. A text key is kept whole,
// however long: cut, the element could no longer be reached by its key.
class CCDictElement {
public:
    // The text key; the empty text in an integer-keyed dictionary.
    const char* getStrKey() const
    {
        return hh.key == &m_iKey ? "" : static_cast<const char*>(hh.key);
    }
    // The integer key; 0 in a text-keyed dictionary.
    intptr_t getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }
    // The next element in insertion order; null after the last one.
    CCDictElement* next() const { return static_cast<CCDictElement*>(hh.next); }

    // The hash table's bucket and insertion-order links, and the key's place, length and hash.
    // A chain walk reads only these.
    UT_hash_handle hh;

private:
    CCDictElement(intptr_t iKey, CCObject* pObject);
    ~CCDictElement() = default;
    CCDictElement(const CCDictElement&) = delete;
    CCDictElement& operator=(const CCDictElement&) = delete;

    // Elements are made and freed only through these: the block's size depends on the key.
    static CCDictElement* newWithStrKey(const char* pszKey, size_t uLength, CCObject* pObject);
    static CCDictElement* newWithIntKey(intptr_t iKey, CCObject* pObject);
    static void destroy(CCDictElement* pElement);

    intptr_t m_iKey;
    CCObject* m_pObject;

    friend class CCDictionary;
};

// The engine's reference-counted map from keys to objects. One dictionary uses either text
// keys or integer keys, fixed by its first insertion; elements keep insertion order, and a
// replaced value moves its key to the end of that order.
class CCDictionary : public CCObject {
public:
    enum CCDictType {
        kCCDictUnknown = 0,
        kCCDictStr,
        kCCDictInt,
    };

    // Head of the hash table; null when empty.
    CCDictElement* m_pElements;
    CCDictType m_eDictType;

    CCDictionary();
    ~CCDictionary() override;

    // A deep copy in the same order (not autoreleased). Every value must be copyable.
    CCObject* copyWithZone(CCZone* pZone) override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // New, empty, autoreleased.
    static CCDictionary* create();
    // A deep copy of the other dictionary, autoreleased.
    static CCDictionary* createWithDictionary(CCDictionary* srcDict);
    // The property list at the name's full path (the file utilities), owned by the caller;
    // null when the file cannot be read as a dictionary.
    static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);
    // The same, autoreleased.
    static CCDictionary* createWithContentsOfFile(const char* pFileName);

    unsigned int count() const;

    // Null when absent, or when the dictionary does not use that kind of key.
    CCObject* objectForKey(const std::string& key) const;
    CCObject* objectForIntKey(intptr_t key) const;
    // The value when it is a string; otherwise a new autoreleased empty string. Never null.
    const CCString* valueForKey(const std::string& key) const;

    // Null when empty; otherwise an autoreleased array of new key objects in insertion order
    // (CCString for text keys, CCInteger, truncated to 32 bits, for integer keys).
    CCArray* allKeys() const;
    // As allKeys, for the elements holding that very object (possibly none).
    CCArray* allKeysForObject(CCObject* object) const;

    // pObject must not be null. Setting the object already stored under the key changes nothing.
    void setObjectForKey(CCObject* pObject, const std::string& key);
    void setObjectForIntKey(CCObject* pObject, intptr_t key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForIntKey(intptr_t key);
    // removeObjectForKey for each CCString of the array, in order.
    void removeObjectsForKeys(CCArray* pKeyArray);
    // Keeps the key kind.
    void removeAllObjects();

    // Walking support: stores the first element in *pFirst and answers the one after it.
    static CCDictElement* beginWalk(const CCDictionary* pDict, CCDictElement** pFirst);

private:
    void setStr(CCObject* pObject, const char* pszKey, size_t uLength);
    // Adds an element (its object already retained) under a key whose hash is hashv, at the
    // end of the insertion order.
    void addElement(CCDictElement* pElement, unsigned hashv);
    // Gives an element a new value and moves it to the end of the insertion order.
    void moveToEnd(CCDictElement* pElement, CCObject* pObject);
    void removeElement(CCDictElement* pElement);
    CCDictElement* findStr(const char* pszKey, size_t uLength, unsigned hashv) const;
    CCDictElement* findInt(intptr_t key, unsigned hashv) const;
};

} // namespace engine

// Walks a dictionary's elements in insertion order. The next element is taken before the
// body runs, so the body may remove the element it stands on (and no other).
#define CCDICT_FOREACH(__dict__, __el__)                                                           \
    for (::engine::CCDictElement* __el__##Next_ = ::engine::CCDictionary::beginWalk((__dict__), &(__el__)); \
         (__el__) != nullptr;                                                                      \
         (__el__) = __el__##Next_, __el__##Next_ = (__el__) != nullptr ? (__el__)->next() : nullptr)

#endif
