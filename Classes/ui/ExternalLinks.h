#pragma once
// Pages outside the game opened in the system browser, and the in-app customer-support service.
// A text is a link only with an "http://" or "https://" prefix; any other text is a path under
// the game server's base address. Main thread only.

#include <functional>
#include <map>
#include <string>

namespace engine {
class CCDictionary;
}

// The address (a link, or the base address followed by the path) with the query after "?", or
// after "&" when the address holds a "?" already; an empty query adds nothing. Opened in the
// browser; a browser that cannot open it is not reported.
void openUrlOrPath(const std::string& text, const std::string& query);
void openUrl(const std::string& url);
// Each value enciphered with the URL-query key, Base64 and then percent-encoded, joined as
// key=value with "&" in key order.
void openUrlWithParams(const std::string& url, const std::map<std::string, std::string>& params);
// The query text openUrlWithParams builds.
std::string buildEncryptedQuery(const std::map<std::string, std::string>& params);

// Customer support.
void supportAddBoolProperty(const std::string& name, bool value);
// The callback hears the service's result when the alert closes; one alert at a time.
void supportShowRateAlert(const std::string& address, std::function<void(int result)> completion);
void supportSetUserIdentifier(const std::string& identifier);
void supportLogin(const std::string& identifier, const std::string& name, const std::string& email);
void supportShowInbox(engine::CCDictionary* options);
void supportShowFaqSection(const std::string& sectionId, engine::CCDictionary* options);
// The whole FAQ, without options.
void supportShowFaqs();
