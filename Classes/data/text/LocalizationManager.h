#pragma once
// The display languages and the current choice. Screens ask it for the current language id
// (per-language images, fonts and layouts), the two-letter code (the "{lang}" part of resource
// paths) and the column to read from the localised text files. Main thread only.
//
// Supported, registered in this order: en (id 0, column 0), zh (6, 1), ko (7, 2), fr (1, 3),
// de (2, 4), es (5, 5). Ids without an entry (3 Italian, 4 Portuguese) select English.

#include "engine/CCObject.h"

#include <functional>
#include <map>
#include <string>

struct LanguageInfo {
    int id = 0;
    std::string idText;  // the id in decimal: the stored form
    std::string code;    // two letters
    int column = 0;      // the language's column in the localised text files
};

class LocalizationManager : public engine::CCObject {
public:
    // The user-defaults key of the chosen language's id text.
    static constexpr const char* kLanguageDefaultsKey = "localization_language";

    // What a language change reaches beyond this class. The framework cannot name the features
    // that hold these, so they register at start-up; a missing step is skipped.
    struct ApplyHooks {
        std::function<void()> masterDataLanguageChanged;          // first
        std::function<void()> clearMarqueeCache;                  // after the choice is saved
        std::function<void(const std::string& code)> supportSdkLanguage;  // last
    };

    // The one instance, made on first use (English current).
    static LocalizationManager* shared();
    static void setApplyHooks(ApplyHooks hooks);

    ~LocalizationManager() override;

    int getLanguage() const { return m_currentId; }
    const std::string& getLanguageIdText() const { return m_currentIdText; }
    const std::string& getLanguageCode() const { return m_currentCode; }
    int getTextColumn() const { return m_currentColumn; }
    const std::map<int, LanguageInfo>& getLanguages() const { return m_languages; }

    // Makes `id` current; an id without an entry selects English. Nothing stored or notified.
    void setLanguage(int id);
    // Makes `id` current when it is supported and not already current; whether it changed.
    bool changeLanguage(int id);
    // Spreads a change: master data, the stored choice, the marquee cache, the support SDK.
    void applyLanguage();
    // Stores the current id text under "localization_language".
    void saveLanguage();
    bool hasSavedLanguage() const;
    // The id of the entry whose id text equals `idText`; 0 (English) when none does.
    int languageForIdText(const std::string& idText) const;

    // The UI font file of the current language.
    const char* getFontName() const;
    // The code the customer-support SDK takes: the current code, Chinese as "zh-Hant".
    std::string getSupportLanguageCode() const;

private:
    LocalizationManager();
    void addLanguage(int id, const char* code, int column);
    void makeCurrent(const LanguageInfo& info);

    std::map<int, LanguageInfo> m_languages;
    int m_currentId = 0;
    std::string m_currentIdText;
    std::string m_currentCode;
    int m_currentColumn = 0;
};
