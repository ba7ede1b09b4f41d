#include "Classes/data/GameSettingInfo.h"

std::map<std::string, std::string>& GameSettingInfo::values()
{
    static std::map<std::string, std::string> stored;
    return stored;
}

std::string GameSettingInfo::get(const std::string& name)
{
    auto it = values().find(name);
    return it == values().end() ? std::string() : it->second;
}

void GameSettingInfo::set(const std::string& name, const std::string& value)
{
    values()[name] = value;
}

void GameSettingInfo::clear()
{
    values().clear();
}
