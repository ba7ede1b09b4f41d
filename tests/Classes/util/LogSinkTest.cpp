#include "Classes/util/LogSink.h"
#include "platform/crash_reporter/CrashReporter.h"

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
  LogSink::registerSecret("first", "pebblequartz");
  LogSink::registerSecret("second", "pebble");
  LogSink::write("key pebblequartz and pebble twice pebble");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "key **** and **** twice ****");
}

TEST_F(LogSinkTest, ShortValuesAreNotTreatedAsSecrets) {
  LogSink::registerSecret("short", "ab");
  EXPECT_EQ(LogSink::redact("ab cab"), "ab cab");
}

TEST_F(LogSinkTest, ANewValueOfAFieldReplacesTheOldOne) {
  LogSink::registerSecret("signal", "mossyharbour");
  LogSink::registerSecret("other", "lanternfield");
  for (int i = 0; i < 50; ++i) LogSink::registerSecret("signal", "tidewater" + std::to_string(i));
  EXPECT_EQ(LogSink::secretCount(), 2u);
  EXPECT_EQ(LogSink::redact("mossyharbour lanternfield tidewater49 tidewater3"),
            "mossyharbour **** **** tidewater3");
  // Two fields holding one value: it stays masked while either holds it.
  LogSink::registerSecret("copy", "lanternfield");
  LogSink::registerSecret("other", "");
  EXPECT_EQ(LogSink::redact("lanternfield"), "****");
  // A short or empty value forgets the field's previous one.
  LogSink::registerSecret("signal", "ab");
  LogSink::registerSecret("copy", "");
  EXPECT_EQ(LogSink::secretCount(), 0u);
  EXPECT_EQ(LogSink::redact("tidewater49 lanternfield"), "tidewater49 lanternfield");
}

}  // namespace

namespace {

class LogSinkMaskingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogSink::clearSecrets();
    platform::CrashReporter::shared().reset();
  }
  void TearDown() override {
    LogSink::setCrashReporting(false);
    platform::CrashReporter::shared().reset();
    LogSink::clearSecrets();
  }
};

TEST_F(LogSinkMaskingTest, TokensAccountRecordsAndIdentityFieldsAreMasked) {
  const struct {
    const char* line;
    const char* masked;
  } cases[] = {
      {"GET /a?access_token=zq81&x=1", "GET /a?access_token=****&x=1"},
      {R"({"password":"ab\"c","lv":3})", R"({"password":"****","lv":3})"},
      {"Authorization: Bearer qq.ww.ee", "Authorization: Bearer ****"},
      {"account: {id 4} user_id=771 level=9", "account: **** user_id=**** level=9"},
      {"receipt='MIIT' done", "receipt='****' done"},
      {"deviceId : 0f0f-aa", "deviceId : ****"},
      {"level=9 name=Tamsin", "level=9 name=Tamsin"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogSink::redact(c.line), c.masked) << c.line;
}

TEST_F(LogSinkMaskingTest, CrashReportLinesPassOnlyWhileReportingIsOn) {
  platform::CrashReporter& reporter = platform::CrashReporter::shared();
  LogSink::registerSecret("value", "quartzvalue");
  LogSink::crashReportLog("early quartzvalue");
  LogSink::breadcrumb("TitleScene");
  EXPECT_TRUE(reporter.lines().empty());
  EXPECT_TRUE(reporter.breadcrumbs().empty());

  EXPECT_FALSE(reporter.start("")) << "the SDK does not start without its key";
  ASSERT_TRUE(reporter.start("reporterkey01"));
  LogSink::setCrashReporting(true);
  LogSink::crashReportLog("key quartzvalue token=abc");
  LogSink::breadcrumb("HomeScene quartzvalue");
  ASSERT_EQ(reporter.lines().size(), 1u);
  EXPECT_EQ(reporter.lines()[0], "key **** token=****");
  ASSERT_EQ(reporter.breadcrumbs().size(), 1u);
  EXPECT_EQ(reporter.breadcrumbs()[0], "HomeScene ****");

  reporter.setMirrorsToConsole(true);
  ::testing::internal::CaptureStderr();
  LogSink::crashReportLog("mirrored password=hunter22");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "mirrored password=****\n");

  LogSink::setCrashReporting(false);
  LogSink::crashReportLog("late");
  EXPECT_EQ(reporter.lines().size(), 2u);
}

}  // namespace
