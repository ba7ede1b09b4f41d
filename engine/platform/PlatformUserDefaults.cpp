#include "engine/platform/PlatformUserDefaults.h"

#include "engine/platform/FileBytes.h"
#include "engine/platform/WritableDataRoot.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <zlib.h>

namespace engine::platform {

namespace {

// File layout, all integers little-endian:
//   "CLUD"  magic
//   u32     format version (1)
//   u32     number of entries
//   entries, each: u8 type, u32 key length, key bytes, u32 value length, value bytes
//   u32     CRC-32 (zlib) of every byte before it
// Value bytes: text and data as they are; integer i64; boolean one byte 0/1; float and double
// their IEEE bits as u32/u64.
constexpr unsigned char kMagic[4] = {'C', 'L', 'U', 'D'};
constexpr std::uint32_t kVersion = 1;

void putU32(std::vector<unsigned char>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void putU64(std::vector<unsigned char>& out, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void putBytes(std::vector<unsigned char>& out, const void* p, std::size_t n)
{
    putU32(out, static_cast<std::uint32_t>(n));
    const auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
}

struct Reader {
    const unsigned char* p;
    std::size_t left;
    bool u8(std::uint8_t& v) { if (left < 1) return false; v = *p++; --left; return true; }
    bool u32(std::uint32_t& v)
    {
        if (left < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{p[i]} << (8 * i);
        p += 4; left -= 4;
        return true;
    }
    bool u64(std::uint64_t& v)
    {
        if (left < 8) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t{p[i]} << (8 * i);
        p += 8; left -= 8;
        return true;
    }
    bool bytes(const unsigned char*& b, std::size_t& n)
    {
        std::uint32_t len = 0;
        if (!u32(len) || len > left) return false;
        b = p; n = len; p += len; left -= len;
        return true;
    }
};

std::uint32_t crcOf(const unsigned char* p, std::size_t n)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    while (n > 0) {
        uInt chunk = n > 0x40000000u ? 0x40000000u : static_cast<uInt>(n);
        crc = crc32(crc, p, chunk);
        p += chunk;
        n -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

template <class To, class From> To bitsOf(From f)
{
    static_assert(sizeof(To) == sizeof(From));
    To t;
    std::memcpy(&t, &f, sizeof t);
    return t;
}

std::int64_t clampToInt64(double d)
{
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

// The text's leading decimal integer, like the platform string's `longLongValue`.
std::int64_t leadingInteger(const std::string& s)
{
    return static_cast<std::int64_t>(std::strtoll(s.c_str(), nullptr, 10));
}

double leadingDouble(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The platform string's `boolValue`.
bool textIsTrue(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && s[i] == '0') ++i;
    if (i >= s.size()) return false;
    char c = s[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// The shortest decimal text that reads back as the same value (at most `maxDigits` digits).
template <class T> std::string formatShortest(T value, int maxDigits)
{
    char buf[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buf, nullptr)) == value) break;
    }
    return buf;
}

std::mutex g_standardMutex;
std::unique_ptr<PlatformUserDefaults> g_standard;

}  // namespace

std::vector<unsigned char> PlatformUserDefaults::encode(const std::map<std::string, Value>& values)
{
    std::vector<unsigned char> out;
    out.insert(out.end(), kMagic, kMagic + 4);
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
        out.push_back(static_cast<unsigned char>(value.index() + 1));
        putBytes(out, key.data(), key.size());
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<unsigned char>>) {
                    putBytes(out, v.data(), v.size());
                } else if constexpr (std::is_same_v<T, bool>) {
                    putU32(out, 1);
                    out.push_back(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    putU32(out, 8);
                    putU64(out, static_cast<std::uint64_t>(v));
                } else if constexpr (std::is_same_v<T, float>) {
                    putU32(out, 4);
                    putU32(out, bitsOf<std::uint32_t>(v));
                } else {
                    putU32(out, 8);
                    putU64(out, bitsOf<std::uint64_t>(v));
                }
            },
            value);
    }
    putU32(out, crcOf(out.data(), out.size()));
    return out;
}

bool PlatformUserDefaults::decode(const std::vector<unsigned char>& bytes, std::map<std::string, Value>& values)
{
    values.clear();
    if (bytes.size() < 16 || std::memcmp(bytes.data(), kMagic, 4) != 0) return false;
    const std::size_t body = bytes.size() - 4;
    Reader crcReader{bytes.data() + body, 4};
    std::uint32_t storedCrc = 0;
    crcReader.u32(storedCrc);
    if (storedCrc != crcOf(bytes.data(), body)) return false;

    Reader r{bytes.data() + 4, body - 4};
    std::uint32_t version = 0, count = 0;
    if (!r.u32(version) || version != kVersion || !r.u32(count)) return false;
    std::map<std::string, Value> result;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t type = 0;
        const unsigned char* k = nullptr;
        const unsigned char* v = nullptr;
        std::size_t kn = 0, vn = 0;
        if (!r.u8(type) || !r.bytes(k, kn) || !r.bytes(v, vn)) return false;
        Reader vr{v, vn};
        Value value;
        switch (static_cast<Type>(type)) {
        case Type::String: value = std::string(reinterpret_cast<const char*>(v), vn); break;
        case Type::Data: value = std::vector<unsigned char>(v, v + vn); break;
        case Type::Bool:
            if (vn != 1 || v[0] > 1) return false;
            value = v[0] == 1;
            break;
        case Type::Int: {
            std::uint64_t u = 0;
            if (vn != 8 || !vr.u64(u)) return false;
            value = static_cast<std::int64_t>(u);
            break;
        }
        case Type::Float: {
            std::uint32_t u = 0;
            if (vn != 4 || !vr.u32(u)) return false;
            value = bitsOf<float>(u);
            break;
        }
        case Type::Double: {
            std::uint64_t u = 0;
            if (vn != 8 || !vr.u64(u)) return false;
            value = bitsOf<double>(u);
            break;
        }
        default: return false;
        }
        if (!result.emplace(std::string(reinterpret_cast<const char*>(k), kn), std::move(value)).second)
            return false;  // a key twice
    }
    if (r.left != 0) return false;  // bytes after the last entry
    values = std::move(result);
    return true;
}

PlatformUserDefaults& PlatformUserDefaults::standard()
{
    std::lock_guard<std::mutex> lock(g_standardMutex);
    if (!g_standard) {
        g_standard = std::make_unique<PlatformUserDefaults>(writableDataRoot() + kStandardFileName);
        if (g_standard->loadStatus() == LoadStatus::Unreadable || g_standard->loadStatus() == LoadStatus::Malformed)
            std::fprintf(stderr, "PlatformUserDefaults: %s is %s; starting with an empty store\n",
                         g_standard->filePath().c_str(),
                         g_standard->loadStatus() == LoadStatus::Unreadable ? "unreadable" : "malformed");
    }
    return *g_standard;
}

void PlatformUserDefaults::resetStandard()
{
    std::lock_guard<std::mutex> lock(g_standardMutex);
    g_standard.reset();
}

PlatformUserDefaults::PlatformUserDefaults(std::string filePath) : m_filePath(std::move(filePath))
{
    std::vector<unsigned char> bytes;
    switch (readFileBytes(m_filePath, bytes)) {
    case ReadStatus::Missing: m_loadStatus = LoadStatus::NoFile; break;
    case ReadStatus::Unreadable:
    case ReadStatus::TooLarge:
        m_loadStatus = LoadStatus::Unreadable;
        m_badFilePending = true;
        break;
    case ReadStatus::Ok:
        if (decode(bytes, m_values)) {
            m_loadStatus = LoadStatus::Loaded;
        } else {
            m_loadStatus = LoadStatus::Malformed;  // an empty file is malformed too: a store always has a header
            m_badFilePending = true;
        }
        break;
    }
}

PlatformUserDefaults::LoadStatus PlatformUserDefaults::loadStatus() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loadStatus;
}

const PlatformUserDefaults::Value* PlatformUserDefaults::find(const std::string& key) const
{
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void PlatformUserDefaults::put(const std::string& key, Value value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[key] = std::move(value);
    m_dirty = true;
}

void PlatformUserDefaults::setStrings(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : entries) m_values[entry.first] = entry.second;
    if (!entries.empty()) m_dirty = true;
}

bool PlatformUserDefaults::hasKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return find(key) != nullptr;
}

std::optional<PlatformUserDefaults::Type> PlatformUserDefaults::typeOf(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Value* v = find(key);
    if (v == nullptr) return std::nullopt;
    return static_cast<Type>(v->index() + 1);
}

std::vector<std::string> PlatformUserDefaults::keys() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto& entry : m_values) out.push_back(entry.first);
    return out;
}

std::string PlatformUserDefaults::getString(const std::string& key, const std::string& defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Value* v = find(key);
    if (v == nullptr) return defaultValue;
    if (auto s = std::get_if<std::string>(v)) return *s;
    if (auto i = std::get_if<std::int64_t>(v)) return std::to_string(*i);
    if (auto b = std::get_if<bool>(v)) return *b ? "1" : "0";
    if (auto f = std::get_if<float>(v)) return formatShortest(*f, 9);
    if (auto d = std::get_if<double>(v)) return formatShortest(*d, 17);
    return defaultValue;
}

std::int64_t PlatformUserDefaults::getInt(const std::string& key, std::int64_t defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Value* v = find(key);
    if (v == nullptr) return defaultValue;
    if (auto i = std::get_if<std::int64_t>(v)) return *i;
    if (auto b = std::get_if<bool>(v)) return *b ? 1 : 0;
    if (auto f = std::get_if<float>(v)) return clampToInt64(*f);
    if (auto d = std::get_if<double>(v)) return clampToInt64(*d);
    if (auto s = std::get_if<std::string>(v)) return leadingInteger(*s);
    return defaultValue;
}

bool PlatformUserDefaults::getBool(const std::string& key, bool defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Value* v = find(key);
    if (v == nullptr) return defaultValue;
    if (auto b = std::get_if<bool>(v)) return *b;
    if (auto i = std::get_if<std::int64_t>(v)) return *i != 0;
    if (auto f = std::get_if<float>(v)) return *f != 0.0f;
    if (auto d = std::get_if<double>(v)) return *d != 0.0;
    if (auto s = std::get_if<std::string>(v)) return textIsTrue(*s);
    return defaultValue;
}

double PlatformUserDefaults::getDouble(const std::string& key, double defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Value* v = find(key);
    if (v == nullptr) return defaultValue;
    if (auto d = std::get_if<double>(v)) return *d;
    if (auto f = std::get_if<float>(v)) return *f;
    if (auto i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
    if (auto b = std::get_if<bool>(v)) return *b ? 1.0 : 0.0;
    if (auto s = std::get_if<std::string>(v)) return leadingDouble(*s);
    return defaultValue;
}

float PlatformUserDefaults::getFloat(const std::string& key, float defaultValue) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Value* v = find(key);
        if (v == nullptr) return defaultValue;
        if (auto f = std::get_if<float>(v)) return *f;
        if (std::holds_alternative<std::vector<unsigned char>>(*v)) return defaultValue;
    }
    return static_cast<float>(getDouble(key, defaultValue));
}

std::vector<unsigned char> PlatformUserDefaults::getData(const std::string& key,
                                                         const std::vector<unsigned char>& defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Value* v = find(key);
    if (v == nullptr) return defaultValue;
    if (auto d = std::get_if<std::vector<unsigned char>>(v)) return *d;
    return defaultValue;
}

void PlatformUserDefaults::setString(const std::string& key, const std::string& value) { put(key, value); }
void PlatformUserDefaults::setInt(const std::string& key, std::int64_t value) { put(key, value); }
void PlatformUserDefaults::setBool(const std::string& key, bool value) { put(key, value); }
void PlatformUserDefaults::setFloat(const std::string& key, float value) { put(key, value); }
void PlatformUserDefaults::setDouble(const std::string& key, double value) { put(key, value); }
void PlatformUserDefaults::setData(const std::string& key, const std::vector<unsigned char>& value) { put(key, value); }

void PlatformUserDefaults::remove(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_values.erase(key) > 0) m_dirty = true;
}

bool PlatformUserDefaults::sync()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_dirty) return true;
    std::error_code ec;
    const std::filesystem::path file(m_filePath);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (m_badFilePending) {
        // Keep what could not be read for inspection instead of writing over it.
        const std::string aside = m_filePath + ".corrupt";
        if (std::rename(m_filePath.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
            std::error_code rmEc;
            std::filesystem::remove_all(m_filePath, rmEc);  // e.g. a folder in the file's place
        }
        m_badFilePending = false;
    }
    const std::vector<unsigned char> bytes = encode(m_values);
    if (!writeFileAtomically(m_filePath, bytes.data(), bytes.size())) return false;
    m_dirty = false;
    return true;
}

}  // namespace engine::platform
