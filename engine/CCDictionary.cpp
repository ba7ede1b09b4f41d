// Integer keys hash with a 64-bit finaliser (two multiplications) instead of the byte-wise
// default: every key bit reaches the low bits the table indexes buckets with, whatever the
// keys' pattern. Text keys keep the default hash. Every table operation on dictionary
// elements happens in this file, so all of them agree on the choice.
#include <cstdint>
#include <cstring>

namespace {
inline unsigned dictIntegerKeyHash(const void* pKey)
{
    uint64_t k = 0;
    std::memcpy(&k, pKey, sizeof k);
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    k ^= k >> 33;
    return static_cast<unsigned>(k);
}
} // namespace

#define HASH_FUNCTION(keyptr, keylen, hashv)                                                       \
    do {                                                                                           \
        if ((keylen) == sizeof(uint64_t)) {                                                        \
            (hashv) = dictIntegerKeyHash(keyptr);                                                  \
        } else {                                                                                   \
            HASH_JEN(keyptr, keylen, hashv);                                                       \
        }                                                                                          \
    } while (0)

#include "engine/CCDictionary.h"

#include <cassert>

#include "engine/CCArray.h"
#include "engine/CCDataVisitor.h"
#include "engine/CCFileUtils.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

namespace engine {

CCDictElement::CCDictElement(const char* pszKey, CCObject* pObject)
    : hh()
    , m_iKey(0)
    , m_pObject(pObject)
    , m_sKey(pszKey)
{
}

CCDictElement::CCDictElement(intptr_t iKey, CCObject* pObject)
    : hh()
    , m_iKey(iKey)
    , m_pObject(pObject)
{
}

CCDictElement::~CCDictElement() = default;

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

CCDictElement* CCDictionary::findStr(const std::string& key) const
{
    if (m_eDictType != kCCDictStr) {
        return nullptr;
    }
    // Keys are C strings: the text ends at its first zero byte.
    const char* pszKey = key.c_str();
    CCDictElement* pElement = nullptr;
    HASH_FIND(hh, m_pElements, pszKey, static_cast<unsigned>(std::strlen(pszKey)), pElement);
    return pElement;
}

CCDictElement* CCDictionary::findInt(intptr_t key) const
{
    if (m_eDictType != kCCDictInt) {
        return nullptr;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND(hh, m_pElements, &key, sizeof(key), pElement);
    return pElement;
}

CCObject* CCDictionary::objectForKey(const std::string& key) const
{
    CCDictElement* pElement = findStr(key);
    return pElement != nullptr ? pElement->m_pObject : nullptr;
}

CCObject* CCDictionary::objectForIntKey(intptr_t key) const
{
    CCDictElement* pElement = findInt(key);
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

void CCDictionary::addElement(CCDictElement* pElement)
{
    pElement->m_pObject->retain();
    if (m_eDictType == kCCDictStr) {
        HASH_ADD_KEYPTR(hh, m_pElements, pElement->m_sKey.data(),
                        static_cast<unsigned>(pElement->m_sKey.size()), pElement);
    } else {
        HASH_ADD(hh, m_pElements, m_iKey, sizeof(pElement->m_iKey), pElement);
    }
}

void CCDictionary::removeElement(CCDictElement* pElement)
{
    HASH_DEL(m_pElements, pElement);
    pElement->m_pObject->release();
    delete pElement;
}

void CCDictionary::setObjectForKey(CCObject* pObject, const std::string& key)
{
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictStr;
    }
    assert(m_eDictType == kCCDictStr && "this dictionary uses integer keys");
    CCDictElement* pElement = findStr(key);
    if (pElement == nullptr) {
        addElement(new CCDictElement(key.c_str(), pObject));
    } else if (pElement->m_pObject != pObject) {
        // The old value may be the last owner of the new one (a value replaced by one of its
        // own parts), so it stays alive until the new element holds its reference.
        CCObject* pOld = pElement->m_pObject;
        pOld->retain();
        removeElement(pElement);
        addElement(new CCDictElement(key.c_str(), pObject));
        pOld->release();
    }
}

void CCDictionary::setObjectForIntKey(CCObject* pObject, intptr_t key)
{
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictInt;
    }
    assert(m_eDictType == kCCDictInt && "this dictionary uses text keys");
    CCDictElement* pElement = findInt(key);
    if (pElement == nullptr) {
        addElement(new CCDictElement(key, pObject));
    } else if (pElement->m_pObject != pObject) {
        CCObject* pOld = pElement->m_pObject;
        pOld->retain();
        removeElement(pElement);
        addElement(new CCDictElement(key, pObject));
        pOld->release();
    }
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    CCDictElement* pElement = findStr(key);
    if (pElement != nullptr) {
        removeElement(pElement);
    }
}

void CCDictionary::removeObjectForIntKey(intptr_t key)
{
    CCDictElement* pElement = findInt(key);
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
            pNew->setObjectForKey(pCopy, pElement->m_sKey);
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
