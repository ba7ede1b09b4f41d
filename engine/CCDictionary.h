#ifndef ENGINE_CCDICTIONARY_H
#define ENGINE_CCDICTIONARY_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/CCObject.h"

namespace engine {

class CCArray;
class CCString;
class ccRecordPool;

// One entry of a dictionary, owned by it. It holds one reference to its object.
//
// An element is the insertion-order links, the integer key and the object: 32 bytes. A
// text-keyed element is one block with the key's hash and length and then its bytes (and
// their terminating zero) right after those fields; integer-keyed elements come from the
// dictionary's own record pool. A text key is kept whole, however long: cut, the element
// could no longer be reached by its key.
class CCDictElement {
public:
    // The text key; the empty text in an integer-keyed dictionary.
    const char* getStrKey() const
    {
        return hasText() ? reinterpret_cast<const char*>(textKey() + 1) : "";
    }
    // The integer key; 0 in a text-keyed dictionary.
    intptr_t getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }
    // The next element in insertion order; null after the last one.
    CCDictElement* next() const { return m_pNext; }

private:
    // What follows the fields of a text-keyed element, before the key's bytes.
    struct TextKey {
        unsigned hash;
        unsigned length;  // without the terminating zero
    };

    CCDictElement(intptr_t iKey, CCObject* pObject, bool bText);
    ~CCDictElement() = default;
    CCDictElement(const CCDictElement&) = delete;
    CCDictElement& operator=(const CCDictElement&) = delete;

    bool hasText() const { return (m_uPrevAndText & 1u) != 0; }
    const TextKey* textKey() const { return reinterpret_cast<const TextKey*>(this + 1); }
    CCDictElement* prev() const { return reinterpret_cast<CCDictElement*>(m_uPrevAndText & ~uintptr_t(1)); }
    void setPrev(CCDictElement* pPrev) { m_uPrevAndText = reinterpret_cast<uintptr_t>(pPrev) | (m_uPrevAndText & 1u); }

    // The previous element in insertion order, its lowest bit (always clear in an element's
    // address) set for a text-keyed element.
    uintptr_t m_uPrevAndText;
    CCDictElement* m_pNext = nullptr;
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

    // The first element in insertion order; null when empty.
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
    // The same for a C string (null for a null key), without making a string of it first: the
    // caches look up literal names on every sprite they set up.
    CCObject* objectForKey(const char* key) const;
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
    // One place of the open-addressed index: the integer key, or the text key's hash, beside
    // the object of its element; no object marks a free place. The places' elements lie in a
    // parallel array right behind them, in the same block, read only by text look-ups and by
    // changes. A look-up by integer key so reads 16 bytes of one place and no element: in a
    // large dictionary one cache miss instead of two, over a table no larger than before,
    // which keeps it fast when other work crowds the cache.
    struct Slot {
        intptr_t tag;
        CCObject* object;  // the element's object
    };
    static constexpr size_t kNotFound = ~size_t(0);

    void setStr(CCObject* pObject, const char* pszKey, size_t uLength);
    // The place holding the key, or kNotFound; *pFree, when given, receives the free place
    // where the key would go.
    size_t findStr(const char* pszKey, size_t uLength, unsigned hashv, size_t* pFree) const;
    size_t findInt(intptr_t key, size_t* pFree) const;
    // The element of the place.
    CCDictElement*& elementAt(size_t uPlace) const
    {
        return reinterpret_cast<CCDictElement**>(m_pSlots + m_uMask + 1)[uPlace];
    }
    // Where an index entry's probe starts.
    size_t homeOf(const Slot& slot) const;
    // Makes room for one more element; answers whether the index was rebuilt (free places
    // found before are then stale).
    bool reserveOne();
    void rebuildIndex(size_t uCapacity);
    // Appends a new element (its object already retained) at the free place, and to the end
    // of the insertion order.
    void addElement(CCDictElement* pElement, size_t uPlace);
    // Gives an element a new value and moves it to the end of the insertion order.
    void moveToEnd(CCDictElement* pElement, CCObject* pObject);
    // A set for a key found at the place (kNotFound: not found): a new value moves the key
    // to the end, the same value changes nothing. Answers whether the key was found.
    bool setFound(size_t uPlace, CCObject* pObject);
    // Unlinks the element at the place, releases its object and frees it.
    void removeAt(size_t uPlace);
    void linkLast(CCDictElement* pElement);
    void unlink(CCDictElement* pElement);
    void freeElement(CCDictElement* pElement);
    // Frees the index and the element pool once no element is left.
    void freeStorageIfEmpty();

    CCDictElement* m_pLast = nullptr;
    unsigned int m_uCount = 0;
    Slot* m_pSlots = nullptr;  // a power of two of them and their elements, or null before the first element
    size_t m_uMask = 0;        // their number less one
    ccRecordPool* m_pElementPool = nullptr;  // integer-keyed elements; made on first use
};

} // namespace engine

// Walks a dictionary's elements in insertion order. The next element is taken before the
// body runs, so the body may remove the element it stands on (and no other).
#define CCDICT_FOREACH(__dict__, __el__)                                                           \
    for (::engine::CCDictElement* __el__##Next_ = ::engine::CCDictionary::beginWalk((__dict__), &(__el__)); \
         (__el__) != nullptr;                                                                      \
         (__el__) = __el__##Next_, __el__##Next_ = (__el__) != nullptr ? (__el__)->next() : nullptr)

#endif
