#include "platform/system_info/SystemInfo.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace {

// The text form of a scalar node; false for containers and data.
bool systemInfoScalarText(plist_t node, std::string& out)
{
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        out = text != nullptr ? text : "";
        std::free(text);
        return true;
    }
    case PLIST_BOOLEAN: {
        std::uint8_t b = 0;
        plist_get_bool_val(node, &b);
        out = b ? "1" : "0";
        return true;
    }
    case PLIST_UINT: {
        std::uint64_t v = 0;
        plist_get_uint_val(node, &v);
        out = std::to_string(static_cast<std::int64_t>(v));
        return true;
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        out = std::to_string(v);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

SystemInfo& SystemInfo::shared()
{
    static SystemInfo info;
    return info;
}

bool SystemInfo::loadBundleInfo(const std::string& plistPath)
{
    std::ifstream in(plistPath, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return false;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (root == nullptr) return false;
    if (plist_get_node_type(root) != PLIST_DICT) {
        plist_free(root);
        return false;
    }
    std::map<std::string, std::string> values;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, it, &key, &value);
        if (key == nullptr) break;
        std::string text;
        if (value != nullptr && systemInfoScalarText(value, text)) values[key] = text;
        std::free(key);
    }
    std::free(it);
    plist_free(root);
    m_values = std::move(values);
    return true;
}

bool SystemInfo::infoValue(const std::string& key, std::string& out) const
{
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    out = it->second;
    return true;
}

bool SystemInfo::localizedInfoValue(const std::string& key, std::string& out) const
{
    auto it = m_localized.find(key);
    if (it == m_localized.end()) return infoValue(key, out);
    out = it->second;
    return true;
}

void SystemInfo::reset()
{
    m_values.clear();
    m_localized.clear();
}

}  // namespace platform
