#pragma once

// A small writer of the layout editor's binary container, for tests and benchmarks: a tree of
// nodes (or a JSON document) becomes the header, the object and attribute descriptions, the
// node records and the string pool, stored or compressed with zlib.

#include <rapidjson/document.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct CsbWriterNode {
    // 'N' null, 'O'/'P' boolean, 'Q' object, 'R' array, 'S' string, 'T' number.
    char letter = 'Q';
    std::string name;
    // The value text; objects carry one too (empty unless set, as the exporter writes them).
    std::string text;
    std::vector<CsbWriterNode> children;

    static CsbWriterNode value(char letter, std::string name, std::string text)
    {
        CsbWriterNode n;
        n.letter = letter;
        n.name = std::move(name);
        n.text = std::move(text);
        return n;
    }

    // JSON values as the exporter writes them: booleans "1" and "0", numbers as text.
    static CsbWriterNode fromJson(const rapidjson::Value& v, const std::string& name)
    {
        CsbWriterNode n;
        n.name = name;
        if (v.IsObject()) {
            n.letter = 'Q';
            for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
                n.children.push_back(fromJson(it->value, it->name.GetString()));
        } else if (v.IsArray()) {
            n.letter = 'R';
            for (const auto& e : v.GetArray())
                n.children.push_back(fromJson(e, ""));
        } else if (v.IsString()) {
            n.letter = 'S';
            n.text = v.GetString();
        } else if (v.IsBool()) {
            n.letter = v.GetBool() ? 'P' : 'O';
            n.text = v.GetBool() ? "1" : "0";
        } else if (v.IsNull()) {
            n.letter = 'N';
        } else {
            n.letter = 'T';
            char buf[40];
            if (v.IsInt64())
                std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v.GetInt64()));
            else
                std::snprintf(buf, sizeof buf, "%.9g", v.GetDouble());
            n.text = buf;
        }
        return n;
    }
};

class CsbWriter {
public:
    // The container of `root` (an object node whose name is its kind).
    static std::vector<unsigned char> write(const CsbWriterNode& root, bool compress)
    {
        CsbWriter w;
        w.text("");
        w.m_records.resize(1);
        w.emitObject(root, 0, -1);

        std::vector<unsigned char> block;
        for (const Description& d : w.m_descriptions) {
            put(block, 0);
            put(block, d.nameOffset);
            put(block, d.attributeOffset);
        }
        const std::uint32_t attributeOffset = static_cast<std::uint32_t>(block.size());
        block.insert(block.end(), w.m_attributes.begin(), w.m_attributes.end());
        const std::uint32_t nodeOffset = static_cast<std::uint32_t>(block.size());
        for (const auto& r : w.m_records)
            block.insert(block.end(), r.begin(), r.end());
        const std::uint32_t poolOffset = static_cast<std::uint32_t>(block.size());
        block.insert(block.end(), w.m_pool.begin(), w.m_pool.end());

        std::vector<unsigned char> payload = block;
        std::uint32_t compressedSize = 0;
        if (compress) {
            uLongf len = compressBound(static_cast<uLong>(block.size()));
            payload.resize(len);
            if (compress2(payload.data(), &len, block.data(), static_cast<uLong>(block.size()), 6) != Z_OK)
                throw std::runtime_error("compress failed");
            payload.resize(len);
            compressedSize = static_cast<std::uint32_t>(len);
        }
        std::vector<unsigned char> file(64, 0);
        put(file, static_cast<std::uint32_t>(block.size()));
        put(file, compressedSize);
        put(file, 0);
        put(file, attributeOffset);
        put(file, nodeOffset);
        put(file, poolOffset);
        file.insert(file.end(), payload.begin(), payload.end());
        return file;
    }

    static std::vector<unsigned char> writeJson(const rapidjson::Value& root, const std::string& kind, bool compress)
    {
        return write(CsbWriterNode::fromJson(root, kind), compress);
    }

private:
    struct Description {
        std::uint32_t nameOffset;
        std::uint32_t attributeOffset;
    };

    static void put(std::vector<unsigned char>& out, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    static void set(std::vector<unsigned char>& r, int at, std::uint32_t v, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            r[at + i] = static_cast<unsigned char>(v >> (8 * i));
    }

    std::uint32_t text(const std::string& s)
    {
        auto it = m_texts.find(s);
        if (it != m_texts.end())
            return it->second;
        const auto at = static_cast<std::uint32_t>(m_pool.size());
        m_pool.insert(m_pool.end(), s.begin(), s.end());
        m_pool.push_back(0);
        m_texts.emplace(s, at);
        return at;
    }

    // The description of an object node: its kind and its members' letters and names.
    std::int16_t describe(const CsbWriterNode& n)
    {
        std::string key = n.name + '\x01';
        for (const auto& c : n.children)
            key += std::string(1, c.letter) + c.name + '\x02';
        auto it = m_descriptionIndex.find(key);
        if (it != m_descriptionIndex.end())
            return it->second;
        if (m_descriptions.size() >= 32767)
            throw std::runtime_error("too many object descriptions");
        Description d{text(n.name), static_cast<std::uint32_t>(m_attributes.size())};
        for (const auto& c : n.children) {
            std::vector<unsigned char> a(8, 0);
            a[0] = static_cast<unsigned char>(c.letter);
            set(a, 4, text(c.name), 4);
            m_attributes.insert(m_attributes.end(), a.begin(), a.end());
        }
        const auto index = static_cast<std::int16_t>(m_descriptions.size());
        m_descriptions.push_back(d);
        m_descriptionIndex.emplace(key, index);
        return index;
    }

    // Reserves consecutive records for the children and answers the first one's index.
    std::size_t reserveChildren(const CsbWriterNode& n)
    {
        if (n.children.size() > 255)
            throw std::runtime_error("more than 255 children");
        const std::size_t first = m_records.size();
        m_records.resize(first + n.children.size());
        return first;
    }

    void fill(std::size_t at, int object, int attribute, int countOrType, std::uint32_t value, std::uint32_t child)
    {
        std::vector<unsigned char> r(16, 0);
        set(r, 0, static_cast<std::uint16_t>(object), 2);
        set(r, 2, static_cast<std::uint16_t>(attribute), 2);
        r[4] = static_cast<unsigned char>(countOrType);
        set(r, 8, value, 4);
        set(r, 12, child, 4);
        m_records[at] = r;
    }

    // An object that is the root or an array element (attribute < 0), or a member of the
    // object described by `object` (attribute >= 0).
    void emitObject(const CsbWriterNode& n, std::size_t at, int attribute, int object = -1)
    {
        const std::int16_t own = describe(n);
        const std::size_t first = reserveChildren(n);
        fill(at, attribute < 0 ? own : object, attribute, static_cast<int>(n.children.size()), text(n.text),
             static_cast<std::uint32_t>(first * 16));
        emitChildren(n, first, own);
    }

    void emitChildren(const CsbWriterNode& n, std::size_t first, std::int16_t own)
    {
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            const CsbWriterNode& c = n.children[i];
            const std::size_t at = first + i;
            if (n.letter == 'Q')
                emitMember(c, at, own, static_cast<int>(i));
            else
                emitElement(c, at);
        }
    }

    void emitMember(const CsbWriterNode& c, std::size_t at, std::int16_t parent, int index)
    {
        if (c.letter == 'Q') {
            emitObject(c, at, index, parent);
        } else if (c.letter == 'R') {
            const std::size_t first = reserveChildren(c);
            fill(at, parent, index, static_cast<int>(c.children.size()), text(c.text),
                 static_cast<std::uint32_t>(first * 16));
            emitChildren(c, first, -1);
        } else {
            fill(at, parent, index, 0, text(c.text), 0);
        }
    }

    void emitElement(const CsbWriterNode& c, std::size_t at)
    {
        if (c.letter == 'Q') {
            emitObject(c, at, -1);
        } else if (c.letter == 'R') {
            const std::size_t first = reserveChildren(c);
            fill(at, -1, -1, static_cast<int>(c.children.size()), text(c.text), static_cast<std::uint32_t>(first * 16));
            emitChildren(c, first, -1);
        } else {
            int type = 0;
            switch (c.letter) {
            case 'O': case 'P': type = c.text.rfind('0', 0) == 0 ? 1 : 2; break;
            case 'S': type = 5; break;
            case 'T': type = 6; break;
            default: type = 0; break;
            }
            fill(at, -1, 0, type, text(c.text), text(c.name));
        }
    }

    std::vector<std::vector<unsigned char>> m_records;
    std::vector<Description> m_descriptions;
    std::map<std::string, std::int16_t> m_descriptionIndex;
    std::vector<unsigned char> m_attributes;
    std::vector<unsigned char> m_pool;
    std::map<std::string, std::uint32_t> m_texts;
};

}  // namespace testsupport
