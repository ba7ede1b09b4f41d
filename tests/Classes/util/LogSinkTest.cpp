#include "Classes/util/LogSink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LogSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogSink::clearSecrets();
    LogSink::setListener([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    LogSink::setListener(nullptr);
    LogSink::clearSecrets();
  }
  std::vector<std::string> lines;
};

TEST_F(LogSinkTest, RegisteredSecretsNeverReachAListener) {
  LogSink::registerSecret("pebblequartz");
  LogSink::registerSecret("pebble");
  LogSink::write("key pebblequartz and pebble twice pebble");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "key **** and **** twice ****");
}

TEST_F(LogSinkTest, ShortValuesAreNotTreatedAsSecrets) {
  LogSink::registerSecret("ab");
  EXPECT_EQ(LogSink::redact("ab cab"), "ab cab");
}

}  // namespace
