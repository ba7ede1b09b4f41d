#include "server/ServerKeys.h"

#include <fstream>
#include <sstream>

namespace server {

bool ServerKeys::load(const std::string& path)
{
    std::ifstream in(path);
    if (!in) return false;
    auto rows = m_keys;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string role, name, value, rest;
        if (!(fields >> role) || role[0] == '#') continue;
        if (!(fields >> name >> value) || (fields >> rest)) return false;
        rows[{role, name}] = value;
    }
    m_keys = std::move(rows);
    return true;
}

void ServerKeys::set(const std::string& role, const std::string& name, const std::string& value)
{
    m_keys[{role, name}] = value;
}

bool ServerKeys::find(const std::string& role, const std::string& name, std::string& value) const
{
    const auto it = m_keys.find({role, name});
    if (it == m_keys.end()) return false;
    value = it->second;
    return true;
}

}  // namespace server
