#pragma once

// A small writer of binary scene files (".ccbi") for tests, fuzz seeds and benchmarks. The
// body is written with the primitives below (names go through the string table on the fly);
// `finish` puts the header and the table in front.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

class CcbiWriter {
public:
    using Bytes = std::vector<unsigned char>;

    // Compressed unsigned and signed integers (Elias gamma, bits from the least significant
    // bit up, each integer padded to a whole byte).
    CcbiWriter& u(uint32_t value) { gamma(static_cast<uint64_t>(value) + 1); return *this; }
    CcbiWriter& s(int32_t value)
    {
        gamma(value > 0 ? 2ull * static_cast<uint64_t>(value) + 1 : 2ull * static_cast<uint64_t>(-static_cast<int64_t>(value)) + (value == 0 ? 1 : 0));
        return *this;
    }
    // Floats in their shortest encoding: 0, 1, -1 and 0.5 take one byte, whole numbers use
    // the integer form, anything else the raw 4 bytes.
    CcbiWriter& f(float value)
    {
        if (value == 0.0f) return byte(0);
        if (value == 1.0f) return byte(1);
        if (value == -1.0f) return byte(2);
        if (value == 0.5f) return byte(3);
        if (value == static_cast<float>(static_cast<int32_t>(value)) && value > -1e6f && value < 1e6f) {
            byte(4);
            return s(static_cast<int32_t>(value));
        }
        return rawFloat(value);
    }
    CcbiWriter& rawFloat(float value)
    {
        byte(5);
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) byte(static_cast<unsigned char>(bits >> (8 * i)));
        return *this;
    }
    CcbiWriter& byte(unsigned char value) { m_body.push_back(value); return *this; }
    // A cached string: its index in the table, added when new.
    CcbiWriter& str(const std::string& text)
    {
        for (size_t i = 0; i < m_strings.size(); ++i)
            if (m_strings[i] == text) return u(static_cast<uint32_t>(i));
        m_strings.push_back(text);
        return u(static_cast<uint32_t>(m_strings.size() - 1));
    }
    // A property record's head: type, name and platform (0 all).
    CcbiWriter& prop(int type, const std::string& name, unsigned char platform = 0)
    {
        u(static_cast<uint32_t>(type));
        str(name);
        return byte(platform);
    }
    // A node record's head up to its animated properties: class, optional controller name,
    // member assignment.
    CcbiWriter& nodeHead(const std::string& className, int assignment = 0, const std::string& member = "",
                         bool deferred = false, const std::string& controller = "")
    {
        str(className);
        if (deferred) str(controller);
        u(static_cast<uint32_t>(assignment));
        if (assignment != 0) str(member);
        return *this;
    }
    // No sequences and auto-play none.
    CcbiWriter& noSequences() { u(0); return s(-1); }

    // The whole file: magic, version, binding flag, string table, then the body.
    Bytes finish(uint32_t version = 5, bool deferred = false) const
    {
        CcbiWriter head;
        head.m_body = {'i', 'b', 'c', 'c'};
        head.u(version);
        head.byte(deferred ? 1 : 0);
        head.u(static_cast<uint32_t>(m_strings.size()));
        for (const std::string& text : m_strings) {
            head.byte(static_cast<unsigned char>(text.size() >> 8));
            head.byte(static_cast<unsigned char>(text.size() & 0xFF));
            head.m_body.insert(head.m_body.end(), text.begin(), text.end());
        }
        Bytes out = head.m_body;
        out.insert(out.end(), m_body.begin(), m_body.end());
        return out;
    }

    const Bytes& body() const { return m_body; }

private:
    void gamma(uint64_t v)
    {
        int n = 0;
        while ((v >> (n + 1)) != 0) ++n;
        std::vector<bool> bits(static_cast<size_t>(n), false);
        bits.push_back(true);
        for (int i = n - 1; i >= 0; --i) bits.push_back(((v >> i) & 1u) != 0);
        unsigned char current = 0;
        int bit = 0;
        for (bool b : bits) {
            if (b) current = static_cast<unsigned char>(current | (1u << bit));
            if (++bit == 8) {
                m_body.push_back(current);
                current = 0;
                bit = 0;
            }
        }
        if (bit != 0) m_body.push_back(current);
    }

    Bytes m_body;
    std::vector<std::string> m_strings;
};

}  // namespace testsupport
