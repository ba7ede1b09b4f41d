// The XML event parser, with a delegate that touches every name, attribute and text it is given.

#include "fuzz/FuzzSupport.h"

#include "engine/support/CCSAXParser.h"

#include <cstring>

using namespace engine;

namespace {

class FuzzSaxDelegate : public CCSAXDelegator {
public:
    void startElement(void*, const char* name, const char** attributes) override
    {
        m_sum += std::strlen(name);
        for (const char** a = attributes; a && *a; ++a) m_sum += std::strlen(*a);
    }
    void endElement(void*, const char* name) override { m_sum += std::strlen(name); }
    void textHandler(void*, const char* text, int length) override
    {
        for (int i = 0; i < length; ++i) m_sum += static_cast<unsigned char>(text[i]);
    }

private:
    size_t m_sum = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSaxDelegate delegate;
    CCSAXParser parser;
    if (!parser.init("UTF-8")) return 0;
    parser.setDelegator(&delegate);
    parser.parse(reinterpret_cast<const char*>(data), size);
    return 0;
}
