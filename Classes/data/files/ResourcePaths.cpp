#include "Classes/data/files/ResourcePaths.h"

#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/text/TextManager.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/WritableDataRoot.h"

namespace {

const char* const kResourcePathTemplates[kResourcePathTemplateCount] = {
    "{lang}/{hdOrSd}/static_banner/gacha/main",
    "{lang}/{hdOrSd}/static_banner/gacha/sub",
    "{lang}/{hdOrSd}/static_banner/login",
    "{lang}/{hdOrSd}/static_banner/bundle",
    "common_lang/{hdOrSd}/static_banner/bundle",
};

void resourcePathsReplaceFirst(std::string& text, const std::string& word, const std::string& value)
{
    const std::size_t at = text.find(word);
    if (at != std::string::npos) text.replace(at, word.size(), value);
}

}  // namespace

bool getResourcePath(bool local, int templateIndex, std::string& path)
{
    path.clear();
    if (templateIndex < 0 || templateIndex >= kResourcePathTemplateCount) return false;
    const std::string base = local ? getWritableDirectory() : GameSettingInfo::get("P_GS_NOTICE_STATIC");
    path = base + kResourcePathTemplates[templateIndex] + "/";
    resourcePathsReplaceFirst(path, "{lang}", ResourceLocale::languageFolder());
    resourcePathsReplaceFirst(path, "{hdOrSd}", ResourceLocale::quality());
    return true;
}

std::string getMonsterAnimeImageName(int monsterId)
{
    return "monster_anime_" + std::to_string(monsterId) + ".png";
}

std::string getMonsterAnimeLayoutName(int monsterId)
{
    return "monster_cgg_" + std::to_string(monsterId) + ".csv";
}

std::string getTickerText(const std::string& id)
{
    return TextManager::shared()->getSubText("MST_TICKER_" + id);
}

bool writeTextFile(const std::string& name, const std::string& text)
{
    if (!isPlainWritableName(name)) return false;
    const std::string directory = getWritableDirectory();
    if (!engine::platform::ensureFolder(directory)) return false;
    return engine::platform::writeFileAtomically(getWritableFilePath(name), text.data(), text.size());
}

std::string concatPath(const std::string& a, const std::string& b)
{
    std::string out;
    out.reserve(64);
    out += a;
    out += b;
    return out;
}
