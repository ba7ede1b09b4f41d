#pragma once
// The key table: every key of the system, by role and name, in one place.
//
// Rows come from a key file, one row a line: role, name and value separated by blanks or tabs;
// blank lines and lines starting with "#" are skipped. The configure step writes the
// project's key file into the build tree (see cmake/KeyFile.cmake and cmake/key-rows.txt);
// at start `loadConfigured` reads the file named by the setting CLIENT_KEY_FILE (an
// environment variable), or that build-tree file when the setting is absent.
//
// Values leave this unit only towards the cipher (`encryptText`, `decryptText`, FileCrypt's
// rule) and the SDK bridges (`handToSdk`): there is no getter, no stream operator, no to-text
// and no dump. Every loaded value is registered with LogSink, which masks it in every line.
// Loading is all or nothing: a file with one refused row leaves the table as it was, and the
// log names the line and the reason, never the value.

#include <functional>
#include <string>

enum class KeyRole {
    Request,   // "request": payload encode key by request id; 8 or 10 characters
    File,      // "file": decode key of a master or text file by file key; 8 to 16 characters
    Record,    // "record": key of a stored record ("mission_reinforcement", ...); 8 to 16
    UrlQuery,  // "url": the key of URL query values; 8 to 16
    Content,   // "content": content settings, such as the image rule "filecrypt"; 8 to 32
    Backup,    // "backup": the account-backup scramble key; 8 to 32
    Sdk,       // "sdk": keys handed to SDK bridges, never to the cipher; 8 to 256
};

class FileCrypt;

class KeyTable {
public:
    // Loads the key file named by the setting (see above). False, with the table unchanged,
    // when the file cannot be read or a row is refused.
    static bool loadConfigured();
    // Tests only: loads the generated key file at `path` (same rules as loadConfigured).
    static bool loadForTesting(const std::string& path);
    // Forgets every key (the values are wiped; LogSink keeps masking them).
    static void clear();

    // Whether a key of that role and name is loaded.
    static bool has(KeyRole role, const std::string& name);

    // The text cipher under the named key. Without that key, encryptText leaves
    // `out` empty and decryptText answers false with `out` empty.
    static void encryptText(KeyRole role, const std::string& name, const char* plain, std::string& out);
    static bool decryptText(KeyRole role, const std::string& name, const char* cipherText, std::string& out);

    // For SDK bridges only: calls `bridge` with the value of the SDK key `name` and answers
    // true; false (bridge not called) when there is no such key. The bridge passes the value
    // to its SDK and keeps no copy.
    static bool handToSdk(const std::string& name, const std::function<void(const char* value)>& bridge);

    // The role of a role word of the key file, or false for an unknown word.
    static bool roleFromWord(const std::string& word, KeyRole& role);

private:
    static bool loadFile(const std::string& path);
    // Calls `use` with the value of the key under the table's read lock; false without a key.
    static bool withValue(KeyRole role, const std::string& name,
                          const std::function<void(const std::string& value)>& use);

    friend class FileCrypt;
    // The account backup file's scramble takes the "backup" row through it.
    friend class SaveData;
};
