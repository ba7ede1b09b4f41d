#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The game's one path to a log. Every diagnostic line of the game passes `write`, which masks
// every registered secret (keys, tokens, passwords, receipts, account records) before the line
// reaches the console or any other listener. Secrets are registered by their owners (the key
// table, the save data) and are never returned by this unit. Besides registered values, the
// value of any field whose name marks it as a token, password, receipt, account record or
// identity ("access_token=...", "\"password\":\"...\"", "Bearer ...") is masked too.
//
// Lines for the crash reporter (`crashReportLog`, `breadcrumb`) pass the same masking and reach
// the crash reporter only while crash reporting is on.
namespace LogSink {

// Masks `value` in every later line. Each secret belongs to a field ("signal_key", a key
// table row, ...): a new value of a field replaces the one registered before, so the list
// stays as long as the fields in use however often a value changes. A value shorter than four
// bytes masks nothing (masking it would blank ordinary words and numbers without protecting
// anything) and, like an empty one, only forgets the field's previous value.
void registerSecret(const std::string& field, const std::string& value);

// The number of values being masked (tests).
std::size_t secretCount();

// Forgets every registered secret (tests, account reset).
void clearSecrets();

// The text with every registered secret replaced by "****".
std::string redact(const std::string& text);

// Writes one line, redacted, to standard error and to the listener if one is set.
void write(const std::string& text);

// Writes the line unless `written` is set, then sets it: a lasting condition (a registry hook
// no feature installed) reported once, until its owner clears the flag.
void writeOnce(bool& written, const std::string& text);

// Receives every redacted line (tests, the crash reporter's log); null removes it.
void setListener(std::function<void(const std::string&)> listener);

// Crash reporting is switched on when the crash reporter has started (the launch does it).
void setCrashReporting(bool on);
bool isCrashReporting();

// One log line for the next crash report, redacted; dropped while crash reporting is off.
// When the crash reporter mirrors its lines, the line also goes to the console.
void crashReportLog(const std::string& text);

// The name of the screen being entered, redacted, as a crash-report breadcrumb; dropped while
// crash reporting is off.
void breadcrumb(const std::string& text);

}  // namespace LogSink
