#include "engine/CCString.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/CCDataVisitor.h"
#include "engine/CCFileUtils.h"

namespace engine {

CCString::CCString() = default;

CCString::CCString(const char* str)
    : m_sString(str)
{
}

CCString::CCString(const std::string& str)
    : m_sString(str)
{
}

CCString::~CCString()
{
    m_sString.clear();
}

CCObject* CCString::copyWithZone(CCZone* pZone)
{
    (void)pZone;
    return new CCString(m_sString.c_str());
}

bool CCString::isEqual(const CCObject* pObject)
{
    const CCString* pOther = dynamic_cast<const CCString*>(pObject);
    return pOther != nullptr && pOther->m_sString == m_sString;
}

void CCString::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCString* CCString::create(const std::string& str)
{
    CCString* pRet = new CCString(str);
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    CCString* pRet = CCString::create("");
    char* pBuf = static_cast<char*>(std::malloc(kMaxStringLen));
    if (pBuf != nullptr) {
        va_list ap;
        va_start(ap, format);
        std::vsnprintf(pBuf, kMaxStringLen, format, ap);
        va_end(ap);
        pRet->m_sString = pBuf;
        std::free(pBuf);
    }
    return pRet;
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen)
{
    if (pData == nullptr) {
        return nullptr;
    }
    char* pStr = new (std::nothrow) char[nLen + 1];
    if (pStr == nullptr) {
        return nullptr;
    }
    if (nLen > 0) {
        std::memcpy(pStr, pData, nLen);
    }
    pStr[nLen] = '\0';
    CCString* pRet = new CCString(static_cast<const char*>(pStr));
    delete[] pStr;
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithContentsOfFile(const char* pszFileName)
{
    unsigned long nSize = 0;
    unsigned char* pData = CCFileUtils::sharedFileUtils()->getFileData(pszFileName, "rb", &nSize);
    CCString* pRet = createWithData(pData, nSize);
    delete[] pData;
    return pRet;
}

int CCString::compare(const char* str) const
{
    return std::strcmp(getCString(), str);
}

int CCString::intValue() const
{
    return m_sString.empty() ? 0 : std::atoi(m_sString.c_str());
}

float CCString::floatValue() const
{
    return m_sString.empty() ? 0.0f : static_cast<float>(std::atof(m_sString.c_str()));
}

double CCString::doubleValue() const
{
    return m_sString.empty() ? 0.0 : std::atof(m_sString.c_str());
}

bool CCString::boolValue() const
{
    return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

} // namespace engine
