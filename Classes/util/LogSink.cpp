#include "Classes/util/LogSink.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct SinkState {
  std::mutex mutex;
  std::vector<std::string> secrets;
  std::function<void(const std::string&)> listener;
};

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
  return text;
}

}  // namespace

namespace LogSink {

void registerSecret(const std::string& value) {
  if (value.size() < 4) return;
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (std::find(state.secrets.begin(), state.secrets.end(), value) != state.secrets.end()) return;
  state.secrets.push_back(value);
  // Longer secrets first, so a secret that contains another is masked whole.
  std::sort(state.secrets.begin(), state.secrets.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void clearSecrets() {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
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

void setListener(std::function<void(const std::string&)> listener) {
  SinkState& state = sinkState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.listener = std::move(listener);
}

}  // namespace LogSink
