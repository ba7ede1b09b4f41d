#pragma once
// The loader part of a master table: it knows the table's file key, 8-character file name and
// decode key, holds the version of the table's file, finds the local file of that version
// ("Ver<version>_<file name>.dat" in the writable directory), reads it line by line and hands
// each decrypted row to the table.
//
// A file is text: lines end at a line feed; each non-empty line is one row, a JSON object
// encrypted under the table's decode key and written as Base64; empty lines carry nothing but
// count for byte offsets. Load results: 0 loaded, 1 no local file or an empty or unreadable
// one, 2 a line that does not decrypt or is not a JSON object. A failed load deletes the
// table's file of its current version and its index cache, so that the next walk over missing
// files queues it again.
//
// Decode keys are secrets: `getDecodeKey` names the key's row in the key table (role "file"),
// and the value goes only to the cipher.

#include <picojson.h>

#include <cstdint>
#include <iosfwd>
#include <string>

class MstDataLoader {
public:
    MstDataLoader() = default;
    virtual ~MstDataLoader() = default;
    MstDataLoader(const MstDataLoader&) = delete;
    MstDataLoader& operator=(const MstDataLoader&) = delete;

    // Finds and reads the local file of the current version.
    virtual int load();
    // Cached lists release their records here.
    virtual void clearCache();
    // False for the tables that their own screens load.
    virtual bool isLoadedAtStart();
    virtual const char* getMstKey() = 0;
    virtual const char* getFileName() = 0;
    // The name of the table's decode key in the key table (role "file").
    virtual const char* getDecodeKey() = 0;
    // One decrypted row.
    virtual void readRecord(const picojson::object& row) = 0;
    virtual bool isLocalizedText();
    // Reads one file by full path.
    virtual int loadFile(const std::string& path);
    // Decrypts and parses one line (`offset`: its first byte's position in the file).
    virtual int parseLine(const std::string& line, std::uint32_t offset);
    // A table empties its records here.
    virtual void clearData();
    // After the last line of a complete read.
    virtual void onLoaded();
    virtual bool usesBinaryCache();
    virtual bool readCache(std::istream& in);
    virtual void writeCache(std::ostream& out);
    virtual int getVersion();
    virtual void setVersion(int version);

    // The index cache's name: the file name followed by ".i".
    std::string getCacheFileName();
    // Reads the index cache of the current version: magic 0xC7A40000, version, the table's own
    // data, trailer 0x0000C7A4, all little-endian. The table is emptied (`clearData`) once the
    // file opens; a cache that checks out ends with `onLoaded`, one that does not is deleted.
    bool loadCache();
    // Writes the index cache of the current version under a temporary name, then renames it.
    // A table whose data cannot be written (the stream fails) keeps no cache file at all.
    void saveCache();

    // "Ver" + version + "_" + file name + ".dat".
    static std::string makeMstFileName(const std::string& fileName, int version);
    // The whole file; false when it cannot be read or is empty.
    static bool readWholeFile(const std::string& path, std::string& text);
    // Deletes the versioned file of that version and then the index cache of the file name from
    // the writable directory; true when the versioned file was there. File names holding "/",
    // "\" or ".." are refused (nothing deleted).
    static bool deleteVersionFiles(int version, const std::string& fileName);

protected:
    int version = 0;
};

// Base64 decode, decrypt under the named file key and parse; true only for a JSON object.
bool decryptJsonObject(const std::string& line, const char* decodeKeyName, picojson::value& out);

// Parses a whole JSON text into `out`; false for a text that is not exactly one JSON value.
// A refused text is logged with `label`, the position of the fault and the text's length,
// never with the reader's message, which quotes the text.
bool parseMstJson(const std::string& text, const char* label, picojson::value& out);
bool parseMstJson(const char* begin, const char* end, const char* label, picojson::value& out);

// Reads the master file `name` from the writable directory: 1 when it is not there; with
// `decrypt`, 0 and the decrypted lines joined by line feeds in `text` (empty lines left out),
// or 2 when a line does not decrypt; without, 0 and the file as it is. `fromBundle` reads from
// the resource root instead.
int readMstFile(const std::string& name, const char* decodeKeyName, std::string& text, bool fromBundle, bool decrypt);

// A name that may be joined to a folder: not empty, no "/", "\" or "..".
bool isPlainMstFileName(const std::string& name);
