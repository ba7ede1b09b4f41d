#pragma once

#include <functional>
#include <string>

// The game's one path to a log. Every diagnostic line of the game passes `write`, which masks
// every registered secret (keys, tokens, passwords, receipts, account records) before the line
// reaches the console or any other listener. Secrets are registered by their owners (the key
// table, the save data) and are never returned by this unit.
namespace LogSink {

// Masks `value` in every later line. Values shorter than four bytes are ignored: masking them
// would blank ordinary words and numbers without protecting anything.
void registerSecret(const std::string& value);

// Forgets every registered secret (tests, account reset).
void clearSecrets();

// The text with every registered secret replaced by "****".
std::string redact(const std::string& text);

// Writes one line, redacted, to standard error and to the listener if one is set.
void write(const std::string& text);

// Receives every redacted line (tests, the crash reporter's log); null removes it.
void setListener(std::function<void(const std::string&)> listener);

}  // namespace LogSink
