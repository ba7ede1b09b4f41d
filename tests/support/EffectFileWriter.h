#pragma once

// Writers of the effect runtime's three file formats, for tests, fuzz seeds and benchmarks:
// effect files (".bmb": the 96-byte header, the root record at 96, the records depth first, then
// the string area and the data area, -1 for every null reference), models (".m3r") and shader
// packs, plus a byte patcher for fault fixtures. The field tables below are typed from the
// format's description on their own, not taken from the runtime's headers, so that a test can
// compare the two.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

using EffectBytes = std::vector<unsigned char>;

template <typename T>
void patchBytes(EffectBytes& bytes, std::size_t offset, T value)
{
    if (offset + sizeof value > bytes.size()) throw std::out_of_range("patch past the end");
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <typename T>
T peekBytes(const EffectBytes& bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// --- effect files ---------------------------------------------------------------------------

// Where a node kind keeps its references: string fields, data fields (curve width 1 or 3, or 0
// for a texture pattern's entries), the reference list and the record's least size.
struct BmbKindFields {
    int kind;              // -1: the generic record (null, root and unknown kinds)
    std::uint32_t minSize;
    std::vector<std::uint32_t> strings;
    std::vector<std::pair<std::uint32_t, int>> data; // reference offset, curve width (0 = pattern)
    int list;              // offset of the record's reference list, -1 for none
};

inline std::vector<std::pair<std::uint32_t, int>> bmbRun(std::uint32_t first, std::uint32_t last, int width)
{
    std::vector<std::pair<std::uint32_t, int>> out;
    for (std::uint32_t o = first; o <= last; o += 16) out.push_back({o, width});
    return out;
}

inline std::vector<std::uint32_t> bmbEvery8(std::uint32_t first, std::uint32_t last)
{
    std::vector<std::uint32_t> out;
    for (std::uint32_t o = first; o <= last; o += 8) out.push_back(o);
    return out;
}

inline std::vector<std::pair<std::uint32_t, int>> bmbJoin(std::vector<std::vector<std::pair<std::uint32_t, int>>> parts)
{
    std::vector<std::pair<std::uint32_t, int>> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline const std::vector<BmbKindFields>& bmbKindFields()
{
    static const std::vector<BmbKindFields> kinds = {
        {-1, 756, {416, 424, 432}, bmbJoin({{{584, 1}, {600, 1}}, bmbRun(632, 728, 3)}), -1},
        {2, 2308, bmbEvery8(1376, 1424),
         bmbJoin({bmbRun(1672, 1720, 1), bmbRun(1752, 2136, 3), {{2240, 0}, {2256, 0}}}), 1624},
        {3, 1976, bmbEvery8(1120, 1168),
         bmbJoin({bmbRun(1408, 1456, 1), bmbRun(1488, 1808, 3), {{1912, 0}, {1928, 0}}}), 1360},
        {4, 604, bmbEvery8(224, 256), {{456, 1}, {472, 3}, {488, 1}, {504, 3}, {536, 3}, {552, 3}, {568, 3}}, 408},
        {5, 556, bmbEvery8(240, 288), {{504, 3}, {544, 3}}, 448},
        {6, 1952, bmbEvery8(1152, 1216), bmbJoin({bmbRun(1440, 1488, 1), bmbRun(1520, 1840, 3)}), 1392},
        {7, 2040, bmbEvery8(1152, 1200),
         bmbJoin({bmbRun(1448, 1496, 1), bmbRun(1528, 1864, 3), {{1968, 0}, {1984, 0}}}), 1400},
        {9, 144, {64}, {{112, 1}, {136, 3}}, -1},
        {10, 240, {112}, {{160, 3}, {176, 3}, {192, 3}, {224, 1}}, -1},
        {11, 220, {80}, {{136, 3}, {152, 3}, {192, 1}, {208, 1}}, -1},
        {12, 172, {64}, {{120, 1}, {136, 1}, {160, 3}}, -1},
        {13, 104, {48}, {{96, 1}}, -1},
        {14, 224, {112}, {{176, 3}, {192, 3}, {208, 3}}, -1},
        {15, 216, {112, 120, 128}, {{208, 3}}, -1},
        {17, 73, {48, 56, 64}, {}, -1},
    };
    return kinds;
}

inline const BmbKindFields& bmbFieldsOf(int kind)
{
    for (const BmbKindFields& k : bmbKindFields())
        if (k.kind == kind) return k;
    return bmbKindFields().front();
}

// One key of a curve: N interpolation kinds, N out-tangents, N in-tangents, N values, the time.
struct BmbKey {
    std::vector<std::uint32_t> interpolation;
    std::vector<float> outTangent, inTangent, value;
    float time = 0;
};

inline BmbKey bmbKey1(float time, float value, std::uint32_t interpolation = 1, float outTangent = 0, float inTangent = 0)
{
    return BmbKey{{interpolation}, {outTangent}, {inTangent}, {value}, time};
}

inline EffectBytes bmbKeyBytes(const std::vector<BmbKey>& keys)
{
    EffectBytes out;
    auto put = [&out](const void* p, std::size_t n) {
        out.insert(out.end(), static_cast<const unsigned char*>(p), static_cast<const unsigned char*>(p) + n);
    };
    for (const BmbKey& k : keys) {
        for (std::uint32_t v : k.interpolation) put(&v, 4);
        for (float v : k.outTangent) put(&v, 4);
        for (float v : k.inTangent) put(&v, 4);
        for (float v : k.value) put(&v, 4);
        put(&k.time, 4);
    }
    return out;
}

// An entry of a reference list: a name, a tag, and for tag 2 a string value, for tags 3 and 4
// a data value (bytes in the data area); other tags keep `raw` unchanged.
struct BmbListEntry {
    std::string name;
    std::int32_t tag = 0;
    std::string text;
    EffectBytes data;
    std::int64_t raw = 0;
};

struct BmbNode {
    std::int32_t kind = 0;
    std::uint32_t size = 0;                // 0: the kind's least size
    std::int64_t iterated = -1;            // -1: every child
    std::vector<BmbNode> children;
    std::map<std::uint32_t, std::string> strings;       // string field -> text
    std::map<std::uint32_t, std::vector<BmbKey>> curves; // curve or pattern reference field -> keys
    std::map<std::uint32_t, EffectBytes> patterns;      // pattern reference field -> 20-byte entries
    std::vector<BmbListEntry> list;
    std::map<std::uint32_t, EffectBytes> pokes;          // raw bytes at record offsets
};

struct BmbFile {
    std::int32_t version = 81;
    bool wideNames = false;         // names are 16-bit units (the texts hold their bytes, even length)
    std::vector<std::string> names[4]; // textures, models, third table, referenced effects
    std::int32_t prerunFrames = 0, extraValue = 0, lifeFrames = 0;
    std::uint8_t sortPrimitives = 0, sortByOrder = 0, version15 = 0, version16 = 0, state = 0;
    float globalScale = 1.0f;
    std::vector<BmbListEntry> list;
    BmbNode root;
};

struct BmbImage {
    EffectBytes bytes;
    std::vector<std::size_t> nodeOffsets; // depth first, the root first
    std::size_t stringArea = 0, dataArea = 0;
    std::map<std::string, std::int64_t> stringOffsets; // text -> its offset in the string area
};

inline std::uint32_t bmbNameHash(const std::string& name, bool wide)
{
    std::size_t skip = !name.empty() && name[0] == '@' ? (wide ? 2 : 1) : 0;
    std::uint32_t h = 2166136261u;
    for (std::size_t i = skip; i < name.size(); ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
    return h;
}

class BmbWriter {
public:
    static BmbImage write(const BmbFile& file)
    {
        BmbWriter w(file);
        return w.run();
    }

private:
    explicit BmbWriter(const BmbFile& file) : m_file(file) {}

    std::int64_t text(const std::string& s)
    {
        auto it = m_image.stringOffsets.find(s);
        if (it != m_image.stringOffsets.end()) return it->second;
        const std::int64_t at = std::int64_t(m_strings.size());
        m_strings.insert(m_strings.end(), s.begin(), s.end());
        m_strings.push_back(0);
        if (m_file.wideNames) m_strings.push_back(0);
        m_image.stringOffsets[s] = at;
        return at;
    }

    std::int64_t data(const EffectBytes& b)
    {
        while (m_data.size() % 8 != 0) m_data.push_back(0);
        const std::int64_t at = std::int64_t(m_data.size());
        m_data.insert(m_data.end(), b.begin(), b.end());
        return at;
    }

    std::int64_t reserve(std::size_t n) { return data(EffectBytes(n, 0)); }

    void put64(EffectBytes& b, std::size_t at, std::int64_t v) { std::memcpy(b.data() + at, &v, 8); }
    void put32(EffectBytes& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

    // The list's head (count, 4 bytes, array reference) written at `head` of `into`.
    void list(EffectBytes& into, std::size_t head, const std::vector<BmbListEntry>& entries)
    {
        put32(into, head, std::uint32_t(entries.size()));
        if (entries.empty()) {
            put64(into, head + 8, -1);
            return;
        }
        const std::int64_t array = reserve(entries.size() * 24);
        put64(into, head + 8, array);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const BmbListEntry& e = entries[i];
            EffectBytes entry(24, 0);
            put64(entry, 0, e.name.empty() ? -1 : text(e.name));
            std::memcpy(entry.data() + 8, &e.tag, 4);
            std::int64_t value = e.raw;
            if (e.tag == 2) value = text(e.text);
            if (e.tag == 3 || e.tag == 4) value = data(e.data.empty() ? EffectBytes(8, 0) : e.data);
            put64(entry, 16, value);
            std::memcpy(m_data.data() + array + i * 24, entry.data(), 24);
        }
    }

    void node(const BmbNode& n)
    {
        const BmbKindFields& fields = bmbFieldsOf(n.kind);
        const std::uint32_t size = n.size != 0 ? n.size : fields.minSize;
        EffectBytes record(size, 0);
        put32(record, 0, std::uint32_t(n.kind));
        put32(record, 4, size);
        put32(record, 8, std::uint32_t(n.children.size()));
        put32(record, 16, std::uint32_t(n.iterated < 0 ? n.children.size() : std::size_t(n.iterated)));
        const std::int64_t childTable = n.children.empty() ? -1 : reserve(n.children.size() * 8);
        put64(record, 24, childTable);
        for (std::uint32_t f : fields.strings) {
            if (f + 8 > size) continue;
            auto it = n.strings.find(f);
            put64(record, f, it == n.strings.end() ? -1 : text(it->second));
        }
        for (const auto& [f, width] : fields.data) {
            if (f + 8 > size) continue;
            put64(record, f, -1);
            if (width == 0) {
                auto it = n.patterns.find(f);
                if (it == n.patterns.end()) continue;
                const std::int16_t count = std::int16_t(it->second.size() / 20);
                std::memcpy(record.data() + f - 6, &count, 2);
                put64(record, f, data(it->second));
            } else {
                auto it = n.curves.find(f);
                if (it == n.curves.end()) continue;
                put32(record, f - 8, std::uint32_t(it->second.size()));
                put64(record, f, data(bmbKeyBytes(it->second)));
            }
        }
        if (fields.list >= 0 && std::uint32_t(fields.list) + 16 <= size) list(record, std::size_t(fields.list), n.list);
        for (const auto& [at, bytes] : n.pokes) std::memcpy(record.data() + at, bytes.data(), bytes.size());

        m_image.nodeOffsets.push_back(96 + m_records.size());
        m_records.insert(m_records.end(), record.begin(), record.end());
        for (const BmbNode& child : n.children) node(child);
    }

    BmbImage run()
    {
        for (const auto& table : m_file.names) {
            std::set<std::uint32_t> hashes;
            for (const std::string& name : table)
                if (!hashes.insert(bmbNameHash(name, m_file.wideNames)).second)
                    throw std::invalid_argument("two names of one table with equal hashes: " + name);
        }
        EffectBytes header(96, 0);
        const std::uint32_t magic = 0x424D4249u;
        put32(header, 0, magic);
        std::memcpy(header.data() + 4, &m_file.version, 4);
        header[8] = m_file.wideNames ? 0x80 : 0;
        header[9] = m_file.state;
        const std::int64_t headList = reserve(16);
        for (int t = 0; t < 4; ++t) {
            put32(header, 16 + 4 * t, std::uint32_t(m_file.names[t].size()));
            if (m_file.names[t].empty()) continue;
            const std::int64_t table = reserve(m_file.names[t].size() * 8);
            put32(header, 32 + 4 * t, std::uint32_t(table));
            for (std::size_t i = 0; i < m_file.names[t].size(); ++i) put64(m_data, table + i * 8, text(m_file.names[t][i]));
        }
        put32(header, 64, std::uint32_t(headList));
        list(m_data, std::size_t(headList), m_file.list);
        std::memcpy(header.data() + 68, &m_file.prerunFrames, 4);
        std::memcpy(header.data() + 72, &m_file.extraValue, 4);
        header[76] = m_file.sortPrimitives;
        header[77] = m_file.sortByOrder;
        header[78] = m_file.version15;
        header[79] = m_file.version16;
        std::memcpy(header.data() + 80, &m_file.lifeFrames, 4);
        std::memcpy(header.data() + 84, &m_file.globalScale, 4);
        node(m_file.root);

        m_image.stringArea = 96 + m_records.size();
        while ((m_image.stringArea + m_strings.size()) % 8 != 0) m_strings.push_back(0);
        m_image.dataArea = m_image.stringArea + m_strings.size();
        put32(header, 88, std::uint32_t(m_image.stringArea));
        put32(header, 92, std::uint32_t(m_image.dataArea));
        EffectBytes& out = m_image.bytes;
        out = header;
        out.insert(out.end(), m_records.begin(), m_records.end());
        out.insert(out.end(), m_strings.begin(), m_strings.end());
        out.insert(out.end(), m_data.begin(), m_data.end());
        return m_image;
    }

    const BmbFile& m_file;
    BmbImage m_image;
    EffectBytes m_records, m_strings, m_data;
};

// A file whose root holds a null node with one child of every other kind, each with a name in
// its first string field, keys behind every data reference and an entry in its list.
inline BmbFile bmbEveryKindFile()
{
    BmbFile f;
    f.names[0] = {"sky", "@backbuffer"};
    f.names[1] = {"rock"};
    f.names[3] = {"burst"};
    f.lifeFrames = 60;
    f.list = {{"label", 2, "glow", {}, 0}, {"blob", 3, "", EffectBytes(8, 1), 0}};
    BmbNode null;
    for (int kind : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17}) {
        BmbNode n;
        n.kind = kind;
        const BmbKindFields& fields = bmbFieldsOf(kind);
        if (!fields.strings.empty()) n.strings[fields.strings.front()] = "sky";
        for (const auto& [field, width] : fields.data) {
            if (width == 1) n.curves[field] = {bmbKey1(0, 1, 2, 0.5f), bmbKey1(0.5f, 3, 0), bmbKey1(1, 2)};
            if (width == 3)
                n.curves[field] = {BmbKey{{1, 0, 2}, {0, 0, 1}, {0, 0, 0}, {1, 2, 3}, 0}, BmbKey{{1, 1, 1}, {0, 0, 0}, {0, 1, 0}, {3, 2, 1}, 1}};
            if (width == 0) n.patterns[field] = EffectBytes(40, 2);
        }
        if (fields.list >= 0) n.list = {{"tint", 4, "", EffectBytes(4, 3), 0}};
        null.children.push_back(n);
    }
    f.root.children = {null};
    return f;
}

// A mass-particle node: its five frame counts (summed, its life), loop and visible flags, the
// order of its packet and, optionally, model names in its two slots (slot kind 4).
inline BmbNode bmbMassParticle(std::int32_t lifeFrames, bool loop, bool visible = true, std::int32_t order = 0,
                               const std::string& model1 = "", const std::string& model2 = "")
{
    BmbNode n;
    n.kind = 5;
    auto poke32 = [&n](std::uint32_t at, std::int32_t v) {
        EffectBytes b(4);
        std::memcpy(b.data(), &v, 4);
        n.pokes[at] = b;
    };
    poke32(312, lifeFrames);
    n.pokes[296] = EffectBytes{std::uint8_t(visible ? 1 : 0), std::uint8_t(loop ? 1 : 0)};
    poke32(352, order);
    if (!model1.empty()) {
        n.strings[256] = model1;
        poke32(476, 4);
    }
    if (!model2.empty()) {
        n.strings[288] = model2;
        poke32(552, 4);
    }
    return n;
}

// --- emitter nodes --------------------------------------------------------------------------

// The emitter fields of the five emitter kinds' parameter blocks (quad 2, particle 3, simple
// particle 4, model 6, stripe 7); 0 where a kind has no such field.
struct BmbEmitterFields {
    std::uint32_t textureName1, textureName2, modelName, visible, loopLife, sortByDepth, endlessCycles, endlessKeyRepeat;
    std::uint32_t startDelay, startDelayRange, lifeTime, lifeTimeRange, randomSeed, emitCount, cycleLength, cycleCount;
    std::uint32_t cyclePause, cyclePauseRange, keyRepeatCount, emitInterval, translateInherit, rotateInherit, scaleInherit;
    std::uint32_t generateMode, seedMode, emitKeyCount, emitKeys, shadingMode;
};

inline const BmbEmitterFields& bmbEmitterFields(int kind)
{
    static const BmbEmitterFields quad = {1408, 1424, 0,    1432, 1433, 1434, 1435, 1436, 1460, 1464, 1468, 1472, 1476, 1480,
                                          1484, 1488, 1492, 1496, 1500, 1556, 1640, 1644, 1648, 1656, 1660, 1664, 1672, 2172};
    static const BmbEmitterFields particle = {1152, 1168, 0,    1176, 1177, 1178, 1179, 1180, 1200, 1204, 1208, 1212, 1216, 1220,
                                              1224, 1228, 1232, 1236, 1240, 1296, 1376, 1380, 1384, 1392, 1396, 1400, 1408, 1844};
    static const BmbEmitterFields simple = {256, 0,   0,   264, 265, 266, 267, 268, 284, 288, 292, 296, 300, 304,
                                            308, 312, 316, 320, 324, 348, 424, 428, 432, 440, 444, 448, 456, 0};
    static const BmbEmitterFields model = {1200, 1216, 1184, 1224, 1225, 1226, 1227, 1228, 1248, 1252, 1256, 1260, 1264, 1268,
                                           1272, 1276, 1280, 1284, 1288, 1312, 1408, 1412, 1416, 1424, 1428, 1432, 1440, 1876};
    static const BmbEmitterFields stripe = {1184, 1200, 0,    1208, 1209, 0,    1210, 1211, 1232, 1236, 1240, 1244, 1248, 1252,
                                            1256, 1260, 1264, 1268, 1272, 1328, 1416, 1420, 1424, 1432, 1436, 1440, 1448, 1900};
    switch (kind) {
    case 2: return quad;
    case 3: return particle;
    case 4: return simple;
    case 6: return model;
    case 7: return stripe;
    default: throw std::invalid_argument("not an emitter kind");
    }
}

inline void bmbPoke32(BmbNode& n, std::uint32_t at, std::int32_t v)
{
    EffectBytes b(4);
    std::memcpy(b.data(), &v, 4);
    n.pokes[at] = b;
}
inline void bmbPokeFloat(BmbNode& n, std::uint32_t at, float v)
{
    EffectBytes b(4);
    std::memcpy(b.data(), &v, 4);
    n.pokes[at] = b;
}
inline void bmbPoke16(BmbNode& n, std::uint32_t at, std::uint16_t v)
{
    n.pokes[at] = EffectBytes{std::uint8_t(v & 0xFF), std::uint8_t(v >> 8)};
}
inline void bmbPoke8(BmbNode& n, std::uint32_t at, std::uint8_t v) { n.pokes[at] = EffectBytes{v}; }

// An emitter of the kind that a test changes only where it looks: visible, one primitive emitted
// once (emit count 1, a cycle of 1 frame with an interval of 1 frame, one cycle), a life of 60
// frames, inheritance (0, 1, 1), interval mode, a fixed seed of 1.
inline BmbNode bmbEmitter(int kind)
{
    const BmbEmitterFields& f = bmbEmitterFields(kind);
    BmbNode n;
    n.kind = kind;
    bmbPoke8(n, f.visible, 1);
    bmbPoke32(n, f.lifeTime, 60);
    bmbPoke16(n, f.emitCount, 1);
    bmbPoke32(n, f.cycleLength, 1);
    bmbPoke32(n, f.cycleCount, 1);
    bmbPokeFloat(n, f.emitInterval, 1.0f);
    bmbPoke32(n, f.rotateInherit, 1);
    bmbPoke32(n, f.scaleInherit, 1);
    bmbPoke32(n, f.seedMode, 1);
    bmbPoke32(n, f.randomSeed, 1);
    return n;
}

// --- models ------------------------------------------------------------------------------

struct M3rMesh {
    std::vector<float> positions; // x, y, z per vertex
    std::vector<float> normals;   // x, y, z per vertex (zeros when empty)
    std::vector<float> uvs;       // u, v per vertex, or none
    std::vector<std::uint32_t> indices;
    unsigned char rgba[4] = {255, 255, 255, 255};
    std::string texture1, texture2; // empty: none (-1)
};

struct M3rImage {
    EffectBytes bytes;
    std::size_t meshTable = 0;
    std::vector<std::size_t> meshRecords;
};

inline M3rImage writeM3r(const std::vector<M3rMesh>& meshes)
{
    EffectBytes strings, indices, vertices, areas;
    std::vector<EffectBytes> records;
    auto append = [](EffectBytes& to, const void* p, std::size_t n) {
        to.insert(to.end(), static_cast<const unsigned char*>(p), static_cast<const unsigned char*>(p) + n);
    };
    for (const M3rMesh& m : meshes) {
        EffectBytes r(88, 0);
        std::memcpy(r.data() + 4, m.rgba, 4);
        for (int layer = 0; layer < 2; ++layer) {
            const std::string& name = layer == 0 ? m.texture1 : m.texture2;
            std::int32_t at = -1;
            if (!name.empty()) {
                at = std::int32_t(strings.size());
                append(strings, name.c_str(), name.size() + 1);
            }
            std::memcpy(r.data() + 20 + 4 * layer, &at, 4);
        }
        const std::uint32_t count = std::uint32_t(m.positions.size() / 3);
        const std::uint32_t stride = 24 + (m.uvs.empty() ? 0 : 8);
        const std::int32_t vertexAt = std::int32_t(vertices.size());
        for (std::uint32_t v = 0; v < count; ++v) {
            append(vertices, &m.positions[3 * v], 12);
            const float zero[3] = {0, 0, 0};
            append(vertices, m.normals.empty() ? zero : &m.normals[3 * v], 12);
            if (!m.uvs.empty()) append(vertices, &m.uvs[2 * v], 8);
        }
        const bool wide = count > 65535;
        const std::int32_t indexAt = std::int32_t(indices.size());
        for (std::uint32_t i : m.indices) {
            if (wide)
                append(indices, &i, 4);
            else {
                const std::uint16_t s = std::uint16_t(i);
                append(indices, &s, 2);
            }
        }
        while (indices.size() % 4 != 0) indices.push_back(0);
        const std::int32_t areaAt = std::int32_t(areas.size());
        float total = 0;
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const float* a = &m.positions[3 * m.indices[t]];
            const float* b = &m.positions[3 * m.indices[t + 1]];
            const float* c = &m.positions[3 * m.indices[t + 2]];
            const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            const float x = u[1] * w[2] - u[2] * w[1], y = u[2] * w[0] - u[0] * w[2], z = u[0] * w[1] - u[1] * w[0];
            total += 0.5f * std::sqrt(x * x + y * y + z * z);
            append(areas, &total, 4);
        }
        const std::int32_t indexCount = std::int32_t(m.indices.size());
        std::memcpy(r.data() + 32, &stride, 4);
        std::memcpy(r.data() + 36, &count, 4);
        std::memcpy(r.data() + 40, &vertexAt, 4);
        std::memcpy(r.data() + 44, &indexCount, 4);
        std::memcpy(r.data() + 48, &indexAt, 4);
        std::memcpy(r.data() + 52, &total, 4);
        std::memcpy(r.data() + 56, &areaAt, 4);
        records.push_back(r);
    }
    M3rImage image;
    EffectBytes& out = image.bytes;
    out.assign(64, 0);
    auto area = [&](std::size_t field, const EffectBytes& part) {
        while (out.size() % 8 != 0) out.push_back(0);
        const std::uint32_t at = std::uint32_t(out.size());
        std::memcpy(out.data() + field, &at, 4);
        out.insert(out.end(), part.begin(), part.end());
        return std::size_t(at);
    };
    EffectBytes table;
    for (const EffectBytes& r : records) table.insert(table.end(), r.begin(), r.end());
    image.meshTable = area(20, table);
    for (std::size_t i = 0; i < records.size(); ++i) image.meshRecords.push_back(image.meshTable + 88 * i);
    area(16, strings);
    area(24, indices);
    area(28, vertices);
    area(32, areas);
    out[48] = static_cast<unsigned char>(meshes.size());
    return image;
}

// A mesh of `quads` unit squares in a row (two triangles each), with texture names.
inline M3rMesh m3rStrip(std::uint32_t quads, bool withUvs = false)
{
    M3rMesh m;
    for (std::uint32_t q = 0; q <= quads; ++q)
        for (float y : {0.0f, 1.0f}) {
            m.positions.insert(m.positions.end(), {float(q), y, 0});
            m.normals.insert(m.normals.end(), {0, 0, 1});
            if (withUvs) m.uvs.insert(m.uvs.end(), {float(q) / float(quads), y});
        }
    for (std::uint32_t q = 0; q < quads; ++q) {
        const std::uint32_t a = 2 * q;
        m.indices.insert(m.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    m.texture1 = "stone";
    return m;
}

// --- shader packs ---------------------------------------------------------------------------

// Three sections (vertex shaders, fragment shaders, program parts) of sources.
inline EffectBytes writeShaderPack(const std::vector<std::string> (&sections)[3])
{
    EffectBytes out;
    for (const auto& sources : sections) {
        EffectBytes table, data;
        for (const std::string& s : sources) {
            const std::uint32_t entry[3] = {0, std::uint32_t(data.size()), std::uint32_t(s.size())};
            table.insert(table.end(), reinterpret_cast<const unsigned char*>(entry), reinterpret_cast<const unsigned char*>(entry) + 12);
            data.insert(data.end(), s.begin(), s.end());
        }
        const std::uint32_t head[4] = {std::uint32_t(sources.size()), std::uint32_t(table.size()), std::uint32_t(data.size()), 0};
        out.insert(out.end(), reinterpret_cast<const unsigned char*>(head), reinterpret_cast<const unsigned char*>(head) + 16);
        out.insert(out.end(), table.begin(), table.end());
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

} // namespace testsupport
