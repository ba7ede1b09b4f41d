#include "engine/CCDictionary.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/CCArray.h"
#include "engine/CCDataVisitor.h"
#include "engine/CCFileUtils.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/support/ccRecordPool.h"

#include <uthash.h>

// The dictionary keeps its elements on a doubly linked list in insertion order and finds
// them through an open-addressed index of its own: one array of (key or hash, element)
// places, probed linearly from the key's hash and kept at most three quarters full. A look-up
// reads one or two neighbouring places and then the element it finds; a chained table reads
// a bucket head and then one element per step along the chain, each a likely cache miss in
// a large table. Removal closes the gap it leaves by moving later entries of the same probe
// run back, so no tombstones build up.
//
// Text keys hash their bytes with the usual byte-wise hash of the hash-table library.
// Integer keys hash with a 64-bit finaliser (two multiplications): every key bit reaches the
// low bits that pick the place, whatever the keys' pattern (small, sparse, or differing only
// in high bits).

namespace {

inline unsigned textKeyHash(const char* pszKey, size_t uLength)
{
    unsigned hashv = 0;
    HASH_JEN(pszKey, uLength, hashv);
    return hashv;
}

inline size_t intKeyHash(intptr_t key)
{
    uint64_t k = static_cast<uint64_t>(key);
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    k ^= k >> 33;
    return static_cast<size_t>(k);
}

// The first index holds this many places; it doubles whenever it would pass 3/4 full.
constexpr size_t kDictFirstCapacity = 8;
// Integer-keyed elements come in blocks of 8 records at first, doubling up to this many.
constexpr size_t kDictElementsFirstBlock = 8;
constexpr size_t kDictElementsLargestBlock = 2048;

} // namespace

namespace engine {

CCDictElement::CCDictElement(intptr_t iKey, CCObject* pObject, bool bText)
    : m_uPrevAndText(bText ? 1u : 0u)
    , m_iKey(iKey)
    , m_pObject(pObject)
{
}

CCDictionary::CCDictionary()
    : m_pElements(nullptr)
    , m_eDictType(kCCDictUnknown)
{
}

CCDictionary::~CCDictionary()
{
    removeAllObjects();
}

CCDictionary* CCDictionary::create()
{
    CCDictionary* pRet = new CCDictionary();
    pRet->autorelease();
    return pRet;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict)
{
    CCObject* pCopy = srcDict->copy();
    pCopy->autorelease();
    return static_cast<CCDictionary*>(pCopy);
}

CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName)
{
    if (pFileName == nullptr) {
        return nullptr;
    }
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(pFileName);
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName)
{
    CCDictionary* pRet = createWithContentsOfFileThreadSafe(pFileName);
    if (pRet != nullptr) {
        pRet->autorelease();
    }
    return pRet;
}

unsigned int CCDictionary::count() const
{
    return m_uCount;
}

size_t CCDictionary::homeOf(const Slot& slot) const
{
    return (m_eDictType == kCCDictInt ? intKeyHash(slot.tag) : static_cast<unsigned>(slot.tag)) & m_uMask;
}

size_t CCDictionary::findStr(const char* pszKey, size_t uLength, unsigned hashv, size_t* pFree) const
{
    if (m_pSlots == nullptr) {
        return kNotFound;
    }
    for (size_t i = hashv & m_uMask;; i = (i + 1) & m_uMask) {
        const Slot& slot = m_pSlots[i];
        if (slot.object == nullptr) {
            if (pFree != nullptr) {
                *pFree = i;
            }
            return kNotFound;
        }
        if (static_cast<unsigned>(slot.tag) == hashv && elementAt(i)->textKey()->length == uLength &&
            std::memcmp(elementAt(i)->getStrKey(), pszKey, uLength) == 0) {
            return i;
        }
    }
}

size_t CCDictionary::findInt(intptr_t key, size_t* pFree) const
{
    if (m_pSlots == nullptr) {
        return kNotFound;
    }
    for (size_t i = intKeyHash(key) & m_uMask;; i = (i + 1) & m_uMask) {
        const Slot& slot = m_pSlots[i];
        if (slot.object == nullptr) {
            if (pFree != nullptr) {
                *pFree = i;
            }
            return kNotFound;
        }
        if (slot.tag == key) {
            return i;
        }
    }
}

CCObject* CCDictionary::objectForKey(const std::string& key) const
{
    // Keys are C strings: the text ends at its first zero byte.
    return objectForKey(key.c_str());
}

CCObject* CCDictionary::objectForKey(const char* pszKey) const
{
    if (pszKey == nullptr || m_eDictType != kCCDictStr || m_uCount == 0) {
        return nullptr;
    }
    size_t uLength = std::strlen(pszKey);
    size_t uPlace = findStr(pszKey, uLength, textKeyHash(pszKey, uLength), nullptr);
    return uPlace != kNotFound ? m_pSlots[uPlace].object : nullptr;
}

CCObject* CCDictionary::objectForIntKey(intptr_t key) const
{
    if (m_eDictType != kCCDictInt || m_uCount == 0) {
        return nullptr;
    }
    size_t uPlace = findInt(key, nullptr);
    return uPlace != kNotFound ? m_pSlots[uPlace].object : nullptr;
}

const CCString* CCDictionary::valueForKey(const std::string& key) const
{
    CCString* pStr = dynamic_cast<CCString*>(objectForKey(key));
    if (pStr == nullptr) {
        pStr = CCString::create("");
    }
    return pStr;
}

namespace {

CCObject* newKeyObject(CCDictionary::CCDictType type, const CCDictElement* pElement)
{
    if (type == CCDictionary::kCCDictStr) {
        return new CCString(pElement->getStrKey());
    }
    return new CCInteger(static_cast<int>(pElement->getIntKey()));
}

} // namespace

CCArray* CCDictionary::allKeys() const
{
    unsigned int n = count();
    if (n == 0) {
        return nullptr;
    }
    CCArray* pArray = CCArray::createWithCapacity(n);
    for (CCDictElement* pElement = m_pElements; pElement != nullptr; pElement = pElement->next()) {
        CCObject* pKey = newKeyObject(m_eDictType, pElement);
        pArray->addObject(pKey);
        pKey->release();
    }
    return pArray;
}

CCArray* CCDictionary::allKeysForObject(CCObject* object) const
{
    unsigned int n = count();
    if (n == 0) {
        return nullptr;
    }
    CCArray* pArray = CCArray::create();
    for (CCDictElement* pElement = m_pElements; pElement != nullptr; pElement = pElement->next()) {
        if (pElement->m_pObject == object) {
            CCObject* pKey = newKeyObject(m_eDictType, pElement);
            pArray->addObject(pKey);
            pKey->release();
        }
    }
    return pArray;
}

bool CCDictionary::reserveOne()
{
    const size_t uCapacity = m_pSlots != nullptr ? m_uMask + 1 : 0;
    if ((m_uCount + size_t(1)) * 4 <= uCapacity * 3) {
        return false;
    }
    rebuildIndex(uCapacity == 0 ? kDictFirstCapacity : uCapacity * 2);
    return true;
}

void CCDictionary::rebuildIndex(size_t uCapacity)
{
    Slot* pSlots = static_cast<Slot*>(std::calloc(uCapacity, sizeof(Slot) + sizeof(CCDictElement*)));
    if (pSlots == nullptr) {
        throw std::bad_alloc();
    }
    Slot* pOld = m_pSlots;
    const size_t uOldCapacity = pOld != nullptr ? m_uMask + 1 : 0;
    CCDictElement* const* pOldElements = reinterpret_cast<CCDictElement**>(pOld + uOldCapacity);
    m_pSlots = pSlots;
    m_uMask = uCapacity - 1;
    for (size_t i = 0; i < uOldCapacity; ++i) {
        if (pOld[i].object != nullptr) {
            size_t j = homeOf(pOld[i]);
            while (pSlots[j].object != nullptr) {
                j = (j + 1) & m_uMask;
            }
            pSlots[j] = pOld[i];
            elementAt(j) = pOldElements[i];
        }
    }
    std::free(pOld);
}

void CCDictionary::linkLast(CCDictElement* pElement)
{
    pElement->setPrev(m_pLast);
    pElement->m_pNext = nullptr;
    if (m_pLast != nullptr) {
        m_pLast->m_pNext = pElement;
    } else {
        m_pElements = pElement;
    }
    m_pLast = pElement;
}

void CCDictionary::unlink(CCDictElement* pElement)
{
    CCDictElement* pPrev = pElement->prev();
    if (pPrev != nullptr) {
        pPrev->m_pNext = pElement->m_pNext;
    } else {
        m_pElements = pElement->m_pNext;
    }
    if (pElement->m_pNext != nullptr) {
        pElement->m_pNext->setPrev(pPrev);
    } else {
        m_pLast = pPrev;
    }
}

void CCDictionary::addElement(CCDictElement* pElement, size_t uPlace)
{
    m_pSlots[uPlace].tag =
        pElement->hasText() ? static_cast<intptr_t>(pElement->textKey()->hash) : pElement->m_iKey;
    m_pSlots[uPlace].object = pElement->m_pObject;
    elementAt(uPlace) = pElement;
    linkLast(pElement);
    ++m_uCount;
}

void CCDictionary::freeElement(CCDictElement* pElement)
{
    const bool bPooled = !pElement->hasText();
    pElement->~CCDictElement();
    if (bPooled) {
        m_pElementPool->release(pElement);
    } else {
        std::free(pElement);
    }
}

void CCDictionary::freeStorageIfEmpty()
{
    if (m_uCount != 0) {
        return;
    }
    std::free(m_pSlots);
    m_pSlots = nullptr;
    m_uMask = 0;
    delete m_pElementPool;
    m_pElementPool = nullptr;
}

void CCDictionary::removeAt(size_t uPlace)
{
    CCDictElement* pElement = elementAt(uPlace);
    unlink(pElement);
    --m_uCount;

    // Close the gap: a later entry of the same probe run whose probe starts at or before the
    // gap moves into it, leaving its own place as the new gap.
    size_t uGap = uPlace;
    for (size_t j = (uGap + 1) & m_uMask; m_pSlots[j].object != nullptr; j = (j + 1) & m_uMask) {
        const size_t uHome = homeOf(m_pSlots[j]);
        // Stays when its home lies cyclically in (gap, j].
        const bool bStays = uGap <= j ? (uGap < uHome && uHome <= j) : (uGap < uHome || uHome <= j);
        if (!bStays) {
            m_pSlots[uGap] = m_pSlots[j];
            elementAt(uGap) = elementAt(j);
            uGap = j;
        }
    }
    m_pSlots[uGap].object = nullptr;
    elementAt(uGap) = nullptr;

    CCObject* pObject = pElement->m_pObject;
    freeElement(pElement);
    // Last: releasing the value may run code that uses this dictionary again.
    pObject->release();
    freeStorageIfEmpty();
}

void CCDictionary::moveToEnd(CCDictElement* pElement, CCObject* pObject)
{
    // The old value may be the last owner of the new one (a value replaced by one of its own
    // parts), so it is released only once the element holds the new value. The element keeps
    // its place in the index and moves to the end of the insertion order.
    CCObject* pOld = pElement->m_pObject;
    pObject->retain();
    pElement->m_pObject = pObject;
    unlink(pElement);
    linkLast(pElement);
    pOld->release();
}

bool CCDictionary::setFound(size_t uPlace, CCObject* pObject)
{
    if (uPlace == kNotFound) {
        return false;
    }
    CCDictElement* pElement = elementAt(uPlace);
    if (pElement->m_pObject != pObject) {
        // Before the old value's release, which may call back into this dictionary.
        m_pSlots[uPlace].object = pObject;
        moveToEnd(pElement, pObject);
    }
    return true;
}

void CCDictionary::setObjectForKey(CCObject* pObject, const std::string& key)
{
    const char* pszKey = key.c_str();
    setStr(pObject, pszKey, std::strlen(pszKey));
}

void CCDictionary::setStr(CCObject* pObject, const char* pszKey, size_t uLength)
{
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictStr;
    }
    assert(m_eDictType == kCCDictStr && "this dictionary uses integer keys");
    const unsigned hashv = textKeyHash(pszKey, uLength);
    size_t uFree = kNotFound;
    const size_t uPlace = findStr(pszKey, uLength, hashv, &uFree);
    if (setFound(uPlace, pObject)) {
        return;
    }
    if (reserveOne()) {
        findStr(pszKey, uLength, hashv, &uFree);
    }
    void* pBlock = std::malloc(sizeof(CCDictElement) + sizeof(CCDictElement::TextKey) + uLength + 1);
    if (pBlock == nullptr) {
        throw std::bad_alloc();
    }
    CCDictElement* pElement = new (pBlock) CCDictElement(0, pObject, true);
    CCDictElement::TextKey* pText = reinterpret_cast<CCDictElement::TextKey*>(pElement + 1);
    pText->hash = hashv;
    pText->length = static_cast<unsigned>(uLength);
    char* pszText = reinterpret_cast<char*>(pText + 1);
    std::memcpy(pszText, pszKey, uLength);
    pszText[uLength] = '\0';
    pObject->retain();
    addElement(pElement, uFree);
}

void CCDictionary::setObjectForIntKey(CCObject* pObject, intptr_t key)
{
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictInt;
    }
    assert(m_eDictType == kCCDictInt && "this dictionary uses text keys");
    size_t uFree = kNotFound;
    const size_t uPlace = findInt(key, &uFree);
    if (setFound(uPlace, pObject)) {
        return;
    }
    if (reserveOne()) {
        findInt(key, &uFree);
    }
    if (m_pElementPool == nullptr) {
        m_pElementPool = new ccRecordPool(sizeof(CCDictElement), kDictElementsFirstBlock, kDictElementsLargestBlock);
    }
    CCDictElement* pElement = new (m_pElementPool->allocZeroed())
        CCDictElement(key, pObject, false);
    pObject->retain();
    addElement(pElement, uFree);
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    if (m_eDictType != kCCDictStr || m_uCount == 0) {
        return;
    }
    const char* pszKey = key.c_str();
    size_t uLength = std::strlen(pszKey);
    size_t uPlace = findStr(pszKey, uLength, textKeyHash(pszKey, uLength), nullptr);
    if (uPlace != kNotFound) {
        removeAt(uPlace);
    }
}

void CCDictionary::removeObjectForIntKey(intptr_t key)
{
    if (m_eDictType != kCCDictInt || m_uCount == 0) {
        return;
    }
    size_t uPlace = findInt(key, nullptr);
    if (uPlace != kNotFound) {
        removeAt(uPlace);
    }
}

void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray)
{
    for (CCObject* pObject : *pKeyArray) {
        CCString* pKey = dynamic_cast<CCString*>(pObject);
        if (pKey != nullptr) {
            removeObjectForKey(pKey->m_sString);
        }
    }
}

void CCDictionary::removeAllObjects()
{
    // The dictionary is emptied first and the detached elements are then released in
    // insertion order, so that code run by a release finds a consistent, empty dictionary.
    CCDictElement* pElement = m_pElements;
    Slot* pSlots = m_pSlots;
    ccRecordPool* pPool = m_pElementPool;
    m_pElements = nullptr;
    m_pLast = nullptr;
    m_uCount = 0;
    m_pSlots = nullptr;
    m_uMask = 0;
    m_pElementPool = nullptr;
    std::free(pSlots);
    while (pElement != nullptr) {
        CCDictElement* pNext = pElement->m_pNext;
        CCObject* pObject = pElement->m_pObject;
        if (pElement->hasText()) {
            pElement->~CCDictElement();
            std::free(pElement);
        }
        pObject->release();
        pElement = pNext;
    }
    // The integer-keyed elements all go with their pool.
    delete pPool;
}

CCObject* CCDictionary::copyWithZone(CCZone* pZone)
{
    (void)pZone;
    CCDictionary* pNew = new CCDictionary();
    for (CCDictElement* pElement = m_pElements; pElement != nullptr; pElement = pElement->next()) {
        CCObject* pCopy = pElement->m_pObject->copy();
        if (m_eDictType == kCCDictStr) {
            pNew->setStr(pCopy, pElement->getStrKey(), pElement->textKey()->length);
        } else {
            pNew->setObjectForIntKey(pCopy, pElement->m_iKey);
        }
        pCopy->release();
    }
    return pNew;
}

void CCDictionary::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCDictElement* CCDictionary::beginWalk(const CCDictionary* pDict, CCDictElement** pFirst)
{
    *pFirst = pDict != nullptr ? pDict->m_pElements : nullptr;
    return *pFirst != nullptr ? (*pFirst)->next() : nullptr;
}

} // namespace engine
