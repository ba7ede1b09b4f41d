#include "Classes/data/text/LocalizationManager.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "tests/Classes/data/text/TextFixture.h"

#include <string>
#include <vector>

namespace {

using LocalizationManagerTest = TextFixture;

TEST_F(LocalizationManagerTest, SixLanguagesWithTheirCodesAndColumnsOthersSelectEnglish)
{
    LocalizationManager* manager = LocalizationManager::shared();
    const struct {
        int requested;
        int id;
        const char* idText;
        const char* code;
        int column;
    } cases[] = {{0, 0, "0", "en", 0}, {6, 6, "6", "zh", 1}, {7, 7, "7", "ko", 2}, {1, 1, "1", "fr", 3},
                 {2, 2, "2", "de", 4}, {5, 5, "5", "es", 5}, {3, 0, "0", "en", 0}, {4, 0, "0", "en", 0},
                 {-1, 0, "0", "en", 0}};
    for (const auto& c : cases) {
        manager->setLanguage(6);  // away from English first, so that falling back shows
        manager->setLanguage(c.requested);
        EXPECT_EQ(manager->getLanguage(), c.id) << c.requested;
        EXPECT_EQ(manager->getLanguageIdText(), c.idText) << c.requested;
        EXPECT_EQ(manager->getLanguageCode(), c.code) << c.requested;
        EXPECT_EQ(manager->getTextColumn(), c.column) << c.requested;
    }
    EXPECT_EQ(manager->getLanguages().size(), 6u);
    // setLanguage alone stores nothing.
    EXPECT_FALSE(manager->hasSavedLanguage());
}

TEST_F(LocalizationManagerTest, ChangeRefusesTheCurrentAndUnsupportedIds)
{
    LocalizationManager* manager = LocalizationManager::shared();
    EXPECT_FALSE(manager->changeLanguage(0));
    EXPECT_FALSE(manager->changeLanguage(3));
    EXPECT_EQ(manager->getLanguage(), 0);
    EXPECT_TRUE(manager->changeLanguage(2));
    EXPECT_EQ(manager->getLanguageCode(), "de");
    EXPECT_EQ(manager->getTextColumn(), 4);
    EXPECT_FALSE(manager->changeLanguage(2));
}

TEST_F(LocalizationManagerTest, SavedChoiceFontAndSupportCode)
{
    LocalizationManager* manager = LocalizationManager::shared();
    manager->setLanguage(7);
    manager->saveLanguage();
    EXPECT_EQ(loadUserDefault("localization_language").value_or("?"), "7");
    EXPECT_TRUE(manager->hasSavedLanguage());
    EXPECT_STREQ(manager->getFontName(), "font/FTTKYDGothic130.ttf");
    EXPECT_EQ(manager->getSupportLanguageCode(), "ko");

    manager->setLanguage(6);
    EXPECT_STREQ(manager->getFontName(), "font/RodinNTLGPro-DB.otf");
    EXPECT_EQ(manager->getSupportLanguageCode(), "zh-Hant");

    // An id without an entry is stored as English.
    manager->setLanguage(4);
    manager->saveLanguage();
    EXPECT_EQ(loadUserDefault("localization_language").value_or("?"), "0");

    saveUserDefault("localization_language", "");
    EXPECT_FALSE(manager->hasSavedLanguage());
    EXPECT_EQ(manager->languageForIdText("6"), 6);
    EXPECT_EQ(manager->languageForIdText("4"), 0);
    EXPECT_EQ(manager->languageForIdText("06"), 0);
}

TEST_F(LocalizationManagerTest, ApplySpreadsTheChangeInOrder)
{
    std::vector<std::string> steps;
    LocalizationManager::ApplyHooks hooks;
    hooks.masterDataLanguageChanged = [&] {
        steps.push_back("master:" + loadUserDefault("localization_language").value_or("none"));
    };
    hooks.clearMarqueeCache = [&] {
        steps.push_back("marquee:" + loadUserDefault("localization_language").value_or("none"));
    };
    hooks.supportSdkLanguage = [&](const std::string& code) { steps.push_back("sdk:" + code); };
    LocalizationManager::setApplyHooks(hooks);

    LocalizationManager* manager = LocalizationManager::shared();
    ASSERT_TRUE(manager->changeLanguage(6));
    manager->applyLanguage();
    LocalizationManager::setApplyHooks({});
    EXPECT_EQ(steps, (std::vector<std::string>{"master:none", "marquee:6", "sdk:zh-Hant"}));

    // Without hooks only the choice is stored.
    ASSERT_TRUE(manager->changeLanguage(5));
    manager->applyLanguage();
    EXPECT_EQ(loadUserDefault("localization_language").value_or("?"), "5");
}

}  // namespace
