#include "Classes/util/LogSink.h"

#include "platform/crash_reporter/CrashReporter.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct SinkState {
  std::mutex mutex;
  // The registered value of each field, and the same values longest first for masking.
  std::map<std::string, std::string> secretsByField;
  std::vector<std::string> secrets;
  std::function<void(const std::string&)> listener;
  std::atomic<bool> crashReporting{false};
};

// Parts of field names whose values are never logged.
const char* const kLogSinkSensitiveNames[] = {
    "token",   "password", "passwd",   "secret",    "receipt",  "session",     "account",
    "uuid",    "idfa",     "idfv",     "advertis",  "userid",   "user_id",     "deviceid",
    "device_id", "apikey", "api_key",  "privatekey", "private_key", "transfer_code", "signature",
};

bool logSinkIsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

bool logSinkIsSensitiveName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* part : kLogSinkSensitiveNames) {
    if (name.find(part) != std::string::npos) return true;
  }
  return false;
}

// Masks the value that follows a sensitive field name ("name=v", "name: v", "\"name\":\"v\"")
// and the credential after "Bearer ".
std::string logSinkMaskFields(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (!logSinkIsNameChar(text[i])) {
      out.push_back(text[i++]);
      continue;
    }
    size_t end = i;
    while (end < n && logSinkIsNameChar(text[end])) ++end;
    const std::string name = text.substr(i, end - i);
    out.append(name);
    i = end;
    size_t j = i;
    if (j < n && (text[j] == '"' || text[j] == '\'')) ++j;
    while (j < n && text[j] == ' ') ++j;
    bool mask = false;
    if (name == "Bearer" || name == "bearer") {
      mask = j > i && j < n;
    } else if (j < n && (text[j] == '=' || text[j] == ':') && logSinkIsSensitiveName(name)) {
      ++j;
      while (j < n && text[j] == ' ') ++j;
      mask = true;
    }
    if (!mask) continue;
    out.append(text, i, j - i);
    i = j;
    if (i < n && (text[i] == '"' || text[i] == '\'')) {
      const char quote = text[i];
      size_t close = i + 1;
      while (close < n && text[close] != quote) close += text[close] == '\\' ? 2 : 1;
      out.push_back(quote);
      out.append("****");
      if (close < n) out.push_back(quote);
      i = close < n ? close + 1 : n;
    } else if (i < n && (text[i] == '{' || text[i] == '[')) {
      // A whole record: everything up to the matching bracket.
      int depth = 0;
      size_t stop = i;
      for (; stop < n; ++stop) {
        if (text[stop] == '{' || text[stop] == '[') ++depth;
        if ((text[stop] == '}' || text[stop] == ']') && --depth == 0) break;
      }
      out.append("****");
      i = stop < n ? stop + 1 : n;
    } else {
      size_t stop = i;
      while (stop < n && text[stop] != ' ' && text[stop] != '&' && text[stop] != ',' && text[stop] != ';' &&
             text[stop] != '}' && text[stop] != ']' && text[stop] != ')' && text[stop] != '\n')
        ++stop;
      if (stop > i) out.append("****");
      i = stop;
    }
  }
  return out;
}

SinkState& sinkState() {
  static SinkState state;
  return state;
}

std::string redactLocked(const SinkState& state, std::string text) {
  for (const std::string& secret : state.secrets) {
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 4)) {
      text.replace(at, secret.size(), "****");
    }
  }
  return logSinkMaskFields(text);
}

}  // namespace

namespace LogSink {

void registerSecret(const std::string& field, const std::string& value) {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (value.size() < 4)
    state.secretsByField.erase(field);
  else
    state.secretsByField[field] = value;
  state.secrets.clear();
  for (const auto& entry : state.secretsByField) {
    if (std::find(state.secrets.begin(), state.secrets.end(), entry.second) == state.secrets.end())
      state.secrets.push_back(entry.second);
  }
  // Longer secrets first, so a secret that contains another is masked whole.
  std::sort(state.secrets.begin(), state.secrets.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::size_t secretCount() {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.secrets.size();
}

void clearSecrets() {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.secretsByField.clear();
  state.secrets.clear();
}

std::string redact(const std::string& text) {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return redactLocked(state, text);
}

void write(const std::string& text) {
  SinkState& state = sinkState();
  std::function<void(const std::string&)> listener;
  std::string line;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    line = redactLocked(state, text);
    listener = state.listener;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  if (listener) listener(line);
}

void writeOnce(bool& written, const std::string& text) {
  if (written) return;
  written = true;
  write(text);
}

void setListener(std::function<void(const std::string&)> listener) {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.listener = std::move(listener);
}

void setCrashReporting(bool on) { sinkState().crashReporting = on; }

bool isCrashReporting() { return sinkState().crashReporting; }

void crashReportLog(const std::string& text) {
  if (!isCrashReporting()) return;
  SinkState& state = sinkState();
  // One lock around the reporter too: diagnostics also come from worker threads.
  std::lock_guard<std::mutex> lock(state.mutex);
  const std::string line = redactLocked(state, text);
  platform::CrashReporter& reporter = platform::CrashReporter::shared();
  reporter.log(line);
  if (reporter.mirrorsToConsole()) std::fprintf(stderr, "%s\n", line.c_str());
}

void breadcrumb(const std::string& text) {
  if (!isCrashReporting()) return;
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  platform::CrashReporter::shared().leaveBreadcrumb(redactLocked(state, text));
}

}  // namespace LogSink
