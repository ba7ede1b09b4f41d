#include "Classes/data/GameSettingValues.h"

std::map<std::string, std::string>& GameSettingValues::values()
{
    static std::map<std::string, std::string> stored;
    return stored;
}

std::string GameSettingValues::get(const std::string& name)
{
    auto it = values().find(name);
    return it == values().end() ? std::string() : it->second;
}

void GameSettingValues::set(const std::string& name, const std::string& value)
{
    values()[name] = value;
}

void GameSettingValues::clear()
{
    values().clear();
}
