#include "Classes/data/text/LocalizationManager.h"

#include "Classes/util/platform/PlatformHelpers.h"

#include <optional>

namespace {

LocalizationManager::ApplyHooks& localizationManagerHooks()
{
    static LocalizationManager::ApplyHooks hooks;
    return hooks;
}

}  // namespace

LocalizationManager* LocalizationManager::shared()
{
    static LocalizationManager* manager = new LocalizationManager();
    return manager;
}

void LocalizationManager::setApplyHooks(ApplyHooks hooks)
{
    localizationManagerHooks() = std::move(hooks);
}

LocalizationManager::LocalizationManager()
{
    addLanguage(0, "en", 0);
    addLanguage(6, "zh", 1);
    addLanguage(7, "ko", 2);
    addLanguage(1, "fr", 3);
    addLanguage(2, "de", 4);
    addLanguage(5, "es", 5);
    setLanguage(0);
}

LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::addLanguage(int id, const char* code, int column)
{
    LanguageInfo info;
    info.id = id;
    info.idText = std::to_string(id);
    info.code = code;
    info.column = column;
    m_languages[id] = info;
}

void LocalizationManager::makeCurrent(const LanguageInfo& info)
{
    m_currentId = info.id;
    m_currentIdText = info.idText;
    m_currentCode = info.code;
    m_currentColumn = info.column;
}

void LocalizationManager::setLanguage(int id)
{
    auto found = m_languages.find(id);
    if (found == m_languages.end()) found = m_languages.find(0);
    makeCurrent(found->second);
}

bool LocalizationManager::changeLanguage(int id)
{
    if (id == m_currentId) return false;
    auto found = m_languages.find(id);
    if (found == m_languages.end()) return false;
    makeCurrent(found->second);
    return true;
}

void LocalizationManager::applyLanguage()
{
    const ApplyHooks& hooks = localizationManagerHooks();
    if (hooks.masterDataLanguageChanged) hooks.masterDataLanguageChanged();
    saveLanguage();
    if (hooks.clearMarqueeCache) hooks.clearMarqueeCache();
    if (hooks.supportSdkLanguage) hooks.supportSdkLanguage(getSupportLanguageCode());
}

void LocalizationManager::saveLanguage()
{
    if (m_languages.count(m_currentId) == 0) return;
    saveUserDefault(kLanguageDefaultsKey, m_currentIdText);
}

bool LocalizationManager::hasSavedLanguage() const
{
    const std::optional<std::string> stored = loadUserDefault(kLanguageDefaultsKey);
    return stored && !stored->empty();
}

int LocalizationManager::languageForIdText(const std::string& idText) const
{
    for (const auto& entry : m_languages)
        if (entry.second.idText == idText) return entry.first;
    return 0;
}

const char* LocalizationManager::getFontName() const
{
    return m_currentId == 7 ? "font/FTTKYDGothic130.ttf" : "font/RodinNTLGPro-DB.otf";
}

std::string LocalizationManager::getSupportLanguageCode() const
{
    return m_currentCode == "zh" ? std::string("zh-Hant") : m_currentCode;
}
