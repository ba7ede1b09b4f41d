#include "Classes/ui/ExternalLinks.h"

#include "Classes/app/GameScene.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/util/platform/PlatformObjects.h"
#include "platform/customer_support/CustomerSupport.h"
#include "platform/url_opener/UrlOpener.h"

#include <cstdlib>
#include <utility>

namespace {

// The name of the URL-query key in the key table.
const char* const kExternalLinksQueryKey = "query";

// Base64's "+", "/" and "=" would change what the query says.
std::string externalLinksPercentEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

// The options as "key=value;" in key order, plists of texts and numbers as their text.
std::string externalLinksOptionsText(engine::CCDictionary* options)
{
    std::string text;
    plist_t dict = dictionaryWithCCDictionary(options, false);
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(dict, &it);
    std::map<std::string, std::string> entries;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dict, it, &key, &value);
        if (key == nullptr)
            break;
        std::string shown;
        if (plist_get_node_type(value) == PLIST_STRING) {
            char* s = nullptr;
            plist_get_string_val(value, &s);
            shown = s ? s : "";
            std::free(s);
        } else {
            shown = "<" + std::to_string(static_cast<int>(plist_get_node_type(value))) + ">";
        }
        entries[key] = shown;
        std::free(key);
    }
    std::free(it);
    plist_free(dict);
    for (const auto& [key, value] : entries)
        text += key + "=" + value + ";";
    return text;
}

} // namespace

void openUrlOrPath(const std::string& text, const std::string& query)
{
    std::string url = isFullUrl(text) ? text : GameScene::getApiBaseUrl() + text;
    if (!query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + query;
    ::platform::UrlOpener::shared().open(url);
}

void openUrl(const std::string& url)
{
    openUrlOrPath(url, std::string());
}

std::string buildEncryptedQuery(const std::map<std::string, std::string>& params)
{
    std::string query;
    for (const auto& [key, value] : params) {
        std::string cipherText;
        KeyTable::encryptText(KeyRole::UrlQuery, kExternalLinksQueryKey, value.c_str(), cipherText);
        if (!query.empty())
            query += "&";
        query += key + "=" + externalLinksPercentEncode(cipherText);
    }
    return query;
}

void openUrlWithParams(const std::string& url, const std::map<std::string, std::string>& params)
{
    openUrlOrPath(url, buildEncryptedQuery(params));
}

void supportAddBoolProperty(const std::string& name, bool value)
{
    ::platform::CustomerSupport::shared().addBoolProperty(name, value);
}

void supportShowRateAlert(const std::string& address, std::function<void(int result)> completion)
{
    // The process-wide slot: the service's completion reaches the last callback given.
    static std::function<void(int)> slot;
    slot = std::move(completion);
    ::platform::CustomerSupport::shared().showRateAlert(address, [](int result) {
        if (slot)
            slot(result);
    });
}

void supportSetUserIdentifier(const std::string& identifier)
{
    ::platform::CustomerSupport::shared().setUserIdentifier(identifier);
}

void supportLogin(const std::string& identifier, const std::string& name, const std::string& email)
{
    ::platform::CustomerSupport::shared().login(identifier, name, email);
}

void supportShowInbox(engine::CCDictionary* options)
{
    ::platform::CustomerSupport::shared().showInbox(externalLinksOptionsText(options));
}

void supportShowFaqSection(const std::string& sectionId, engine::CCDictionary* options)
{
    ::platform::CustomerSupport::shared().showFaqSection(sectionId, externalLinksOptionsText(options));
}

void supportShowFaqs()
{
    ::platform::CustomerSupport::shared().showFaqs();
}
