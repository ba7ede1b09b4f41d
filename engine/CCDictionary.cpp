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

// Every table operation on dictionary elements happens in this file, and always with a hash
// computed here (the "by hash value" forms, or the hash stored in the element), so the
// table's default hash function is never used on them.
//
// Text keys hash their bytes with the table's usual byte-wise hash. Integer keys hash with a
// 64-bit finaliser (two multiplications): every key bit reaches the low bits that pick the
// bucket, whatever the keys' pattern (small, sparse, or differing only in high bits).
//
// The table grows by itself only once some chain reaches ten elements, which with a good hash
// means two to four elements per bucket on average. Each step along a chain loads another
// element, a likely cache miss in a large table; with integer keys, whose hashing and
// comparing cost next to nothing, those walks were most of the time of a look-up or an
// insertion. So the dictionary also doubles the buckets, through the step the table runs
// itself (HASH_EXPAND_BUCKETS), whenever the elements outnumber them: chains stay near one
// element, for at most 16 bytes of bucket per element.

namespace {

inline unsigned textKeyHash(const char* pszKey, size_t uLength)
{
    unsigned hashv = 0;
    HASH_JEN(pszKey, uLength, hashv);
    return hashv;
}

inline unsigned intKeyHash(intptr_t key)
{
    uint64_t k = static_cast<uint64_t>(key);
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    k ^= k >> 33;
    return static_cast<unsigned>(k);
}

} // namespace

namespace engine {

CCDictElement::CCDictElement(intptr_t iKey, CCObject* pObject)
    : hh()
    , m_iKey(iKey)
    , m_pObject(pObject)
{
}

CCDictElement* CCDictElement::newWithStrKey(const char* pszKey, size_t uLength, CCObject* pObject)
{
    void* pBlock = std::malloc(sizeof(CCDictElement) + uLength + 1);
    if (pBlock == nullptr) {
        uthash_fatal("out of memory");
    }
    CCDictElement* pElement = new (pBlock) CCDictElement(0, pObject);
    char* pszText = reinterpret_cast<char*>(pElement + 1);
    std::memcpy(pszText, pszKey, uLength);
    pszText[uLength] = '\0';
    pElement->hh.key = pszText;
    pElement->hh.keylen = static_cast<unsigned>(uLength);
    return pElement;
}

CCDictElement* CCDictElement::newWithIntKey(intptr_t iKey, CCObject* pObject)
{
    void* pBlock = std::malloc(sizeof(CCDictElement));
    if (pBlock == nullptr) {
        uthash_fatal("out of memory");
    }
    CCDictElement* pElement = new (pBlock) CCDictElement(iKey, pObject);
    pElement->hh.key = &pElement->m_iKey;
    pElement->hh.keylen = sizeof(pElement->m_iKey);
    return pElement;
}

void CCDictElement::destroy(CCDictElement* pElement)
{
    pElement->~CCDictElement();
    std::free(pElement);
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
    return HASH_COUNT(m_pElements);
}

CCDictElement* CCDictionary::findStr(const char* pszKey, size_t uLength, unsigned hashv) const
{
    CCDictElement* pElement = nullptr;
    HASH_FIND_BYHASHVALUE(hh, m_pElements, pszKey, uLength, hashv, pElement);
    return pElement;
}

CCDictElement* CCDictionary::findInt(intptr_t key, unsigned hashv) const
{
    CCDictElement* pElement = nullptr;
    HASH_FIND_BYHASHVALUE(hh, m_pElements, &key, sizeof(key), hashv, pElement);
    return pElement;
}

CCObject* CCDictionary::objectForKey(const std::string& key) const
{
    if (m_eDictType != kCCDictStr || m_pElements == nullptr) {
        return nullptr;
    }
    // Keys are C strings: the text ends at its first zero byte.
    const char* pszKey = key.c_str();
    size_t uLength = std::strlen(pszKey);
    CCDictElement* pElement = findStr(pszKey, uLength, textKeyHash(pszKey, uLength));
    return pElement != nullptr ? pElement->m_pObject : nullptr;
}

CCObject* CCDictionary::objectForIntKey(intptr_t key) const
{
    if (m_eDictType != kCCDictInt || m_pElements == nullptr) {
        return nullptr;
    }
    CCDictElement* pElement = findInt(key, intKeyHash(key));
    return pElement != nullptr ? pElement->m_pObject : nullptr;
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

void CCDictionary::addElement(CCDictElement* pElement, unsigned hashv)
{
    HASH_ADD_KEYPTR_BYHASHVALUE(hh, m_pElements, pElement->hh.key, pElement->hh.keylen, hashv,
                                pElement);
    UT_hash_table* pTable = m_pElements->hh.tbl;
    if (pTable->num_items > pTable->num_buckets && pTable->noexpand == 0) {
        int oomed = 0;  // the table's fatal handler ends the process instead
        (void)oomed;
        HASH_EXPAND_BUCKETS(hh, pTable, oomed);
    }
}

void CCDictionary::removeElement(CCDictElement* pElement)
{
    HASH_DEL(m_pElements, pElement);
    pElement->m_pObject->release();
    CCDictElement::destroy(pElement);
}

void CCDictionary::moveToEnd(CCDictElement* pElement, CCObject* pObject)
{
    // The old value may be the last owner of the new one (a value replaced by one of its own
    // parts), so it is released only once the element holds the new value. The element itself
    // is reused: unlinked, then added again at the end of the insertion order.
    CCObject* pOld = pElement->m_pObject;
    unsigned hashv = pElement->hh.hashv;
    HASH_DEL(m_pElements, pElement);
    pObject->retain();
    pElement->m_pObject = pObject;
    addElement(pElement, hashv);
    pOld->release();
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
    unsigned hashv = textKeyHash(pszKey, uLength);
    CCDictElement* pElement = findStr(pszKey, uLength, hashv);
    if (pElement == nullptr) {
        pObject->retain();
        addElement(CCDictElement::newWithStrKey(pszKey, uLength, pObject), hashv);
    } else if (pElement->m_pObject != pObject) {
        moveToEnd(pElement, pObject);
    }
}

void CCDictionary::setObjectForIntKey(CCObject* pObject, intptr_t key)
{
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictInt;
    }
    assert(m_eDictType == kCCDictInt && "this dictionary uses text keys");
    unsigned hashv = intKeyHash(key);
    CCDictElement* pElement = findInt(key, hashv);
    if (pElement == nullptr) {
        pObject->retain();
        addElement(CCDictElement::newWithIntKey(key, pObject), hashv);
    } else if (pElement->m_pObject != pObject) {
        moveToEnd(pElement, pObject);
    }
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    if (m_eDictType != kCCDictStr || m_pElements == nullptr) {
        return;
    }
    const char* pszKey = key.c_str();
    size_t uLength = std::strlen(pszKey);
    CCDictElement* pElement = findStr(pszKey, uLength, textKeyHash(pszKey, uLength));
    if (pElement != nullptr) {
        removeElement(pElement);
    }
}

void CCDictionary::removeObjectForIntKey(intptr_t key)
{
    if (m_eDictType != kCCDictInt || m_pElements == nullptr) {
        return;
    }
    CCDictElement* pElement = findInt(key, intKeyHash(key));
    if (pElement != nullptr) {
        removeElement(pElement);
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
    CCDictElement* pElement = nullptr;
    CCDictElement* pTmp = nullptr;
    HASH_ITER(hh, m_pElements, pElement, pTmp) {
        removeElement(pElement);
    }
}

CCObject* CCDictionary::copyWithZone(CCZone* pZone)
{
    (void)pZone;
    CCDictionary* pNew = new CCDictionary();
    for (CCDictElement* pElement = m_pElements; pElement != nullptr; pElement = pElement->next()) {
        CCObject* pCopy = pElement->m_pObject->copy();
        if (m_eDictType == kCCDictStr) {
            pNew->setStr(pCopy, pElement->getStrKey(), pElement->hh.keylen);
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
