#include "engine/CCPrettyPrinter.h"

#include <cstdarg>
#include <cstdio>

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"

namespace engine {

namespace {

// printf into a std::string of whatever length the text needs.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[0], out.size(), fmt, ap2);
        out.resize(static_cast<size_t>(n));
    }
    va_end(ap2);
    return out;
}

// The text an element prints through a fresh printer at the given level.
std::string printElement(CCObject* pElement, int indentLevel)
{
    CCPrettyPrinter printer(indentLevel);
    pElement->acceptVisitor(printer);
    return printer.getResult();
}

} // namespace

CCPrettyPrinter::CCPrettyPrinter(int indentLevel)
{
    setIndentLevel(indentLevel);
}

void CCPrettyPrinter::clear()
{
    _result.clear();
}

std::string CCPrettyPrinter::getResult()
{
    return _result;
}

void CCPrettyPrinter::setIndentLevel(int indentLevel)
{
    _indentLevel = indentLevel;
    _indentStr.assign(indentLevel > 0 ? static_cast<size_t>(indentLevel) : 0, '\t');
}

void CCPrettyPrinter::visitObject(const CCObject* p)
{
    _result += format("%p", static_cast<const void*>(p));
}

void CCPrettyPrinter::visit(const CCBool* p)
{
    _result += p->getValue() ? "true" : "false";
}

void CCPrettyPrinter::visit(const CCInteger* p)
{
    _result += format("%d", p->getValue());
}

void CCPrettyPrinter::visit(const CCFloat* p)
{
    _result += format("%f", static_cast<double>(p->getValue()));
}

void CCPrettyPrinter::visit(const CCDouble* p)
{
    _result += format("%lf", p->getValue());
}

void CCPrettyPrinter::visit(const CCString* p)
{
    _result += p->m_sString;
}

void CCPrettyPrinter::visit(const CCArray* p)
{
    _result += "\n" + _indentStr + "<array>\n";
    setIndentLevel(_indentLevel + 1);
    unsigned int i = 0;
    for (CCObject* pElement : *p) {
        if (i > 0) {
            _result += "\n";
        }
        _result += format("%s%02u: ", _indentStr.c_str(), i);
        _result += printElement(pElement, _indentLevel);
        ++i;
    }
    setIndentLevel(_indentLevel - 1);
    _result += "\n" + _indentStr + "</array>";
}

void CCPrettyPrinter::visit(const CCDictionary* p)
{
    _result += "\n" + _indentStr + "<dict>\n";
    setIndentLevel(_indentLevel + 1);
    bool first = true;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(p, pElement) {
        if (!first) {
            _result += "\n";
        }
        first = false;
        _result += _indentStr + pElement->getStrKey() + ": ";
        _result += printElement(pElement->getObject(), _indentLevel);
    }
    setIndentLevel(_indentLevel - 1);
    _result += "\n" + _indentStr + "</dict>";
}

void CCPrettyPrinter::visit(const CCSet* p)
{
    _result += "\n" + _indentStr + "<set>\n";
    setIndentLevel(_indentLevel + 1);
    // The set's walk is not const; printing does not change it.
    CCSet* pSet = const_cast<CCSet*>(p);
    bool first = true;
    for (CCSetIterator it = pSet->begin(); it != pSet->end(); ++it) {
        if (!first) {
            _result += "\n";
        }
        first = false;
        _result += _indentStr;
        _result += printElement(*it, _indentLevel);
    }
    setIndentLevel(_indentLevel - 1);
    _result += "\n" + _indentStr + "</set>\n";
}

} // namespace engine
