#pragma once
// The content builder: turns readable sources into the files the content server serves and
// the client stores.
//
// A master file is text, one record a line, lines joined by line feeds: each line is a JSON
// object of 8-character field keys with string values, encrypted under the table's decode key
// and written as one line of Base64. A text file has the same frame; its plain lines are a text
// key and one text per language, joined by "^". Sources are one JSON-lines file per file key
// (one record object a line) and "^"-separated text files.
//
// The writer also makes the broken files the client must refuse (bad Base64, a line under
// another key, a line that is not an object, duplicate field keys, empty lines, CRLF line ends,
// tables past 65,535 rows) and index caches beside a table ("<file name>.i": 32-bit magic
// 0xC7A40000, the table version, the table's own bytes, 32-bit trailer 0x0000C7A4, all
// little-endian), whole, truncated or of another version.

#include <picojson.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server {

class ServerKeys;

// Whether a relative path stays inside its tree: not empty, no leading "/", no backslash or
// zero byte, and no empty, "." or ".." segment.
bool isTreeRelativePath(const std::string& path);

// The lines of a text file, a carriage return before a line feed dropped; false when it
// cannot be read.
bool readContentLines(const std::string& path, std::vector<std::string>& lines);
// Hands each line of a JSON-lines source that is not blank to `take`, which answers false with
// its reason to stop the walk; the error then names the file and line. False also when the
// file cannot be read.
bool forEachContentRecordLine(const std::string& path,
                              const std::function<bool(const std::string& line, std::string& why)>& take,
                              std::string& error);

// "Ver<version>_<name>": the versioned name of a file on the content server and on the device.
std::string versionedFileName(int version, const std::string& name);
// The content-tree path of a master file ("mst/...") or a text file ("localized_texts/...").
std::string masterFilePath(const std::string& root, bool textFolder, const std::string& fileName, int version);
// The content-tree path of a resource file: "<lang>/<quality>/<sub-folder>/Ver<v>_<name>".
std::string resourceFilePath(const std::string& root, const std::string& lang, const std::string& quality,
                             const std::string& subFolder, int version, const std::string& name);

class MasterFileWriter {
public:
    explicit MasterFileWriter(std::string decodeKey) : m_key(std::move(decodeKey)) {}

    // Adds one record from its JSON text: false (nothing added, `error` says why) when it is not
    // an object, a field key is not 8 characters long or a value is not a string.
    bool addRecordText(const std::string& json, std::string& error);
    // Adds one record of string fields, written without white space.
    void addRecord(const picojson::object& record);
    // Adds one text line ("key^text^text...") as it stands.
    void addPlainLine(const std::string& plain);
    // Adds `count` records {idKey: "<first + i>"} (large tables).
    void addNumberedRecords(const std::string& idKey, int first, int count);

    // Faults.
    void addBadBase64Line();
    void addWrongKeyLine(const std::string& plain, const std::string& otherKey);
    void addNonObjectLine();
    void addDuplicateKeysLine(const std::string& fieldKey, const std::string& first, const std::string& second);
    void addEmptyLine();
    void useCrlf(bool crlf) { m_crlf = crlf; }

    std::size_t lineCount() const { return m_lines.size(); }
    // Each record added (fault lines are not records), in file order, with its line's byte
    // position and length in text().
    void forEachRecordLine(
        const std::function<void(const picojson::object& record, std::uint32_t offset, std::uint32_t length)>& visit) const;
    // The file's text; no line end after the last line.
    std::string text() const;
    // Writes the file, creating its folders; false when that fails.
    bool write(const std::string& path) const;

private:
    void addEncrypted(const std::string& plain, const std::string& key);

    std::string m_key;
    std::vector<std::string> m_lines;
    std::vector<std::pair<std::size_t, picojson::object>> m_records;  // line number, record
    bool m_crlf = false;
};

// The PNG bytes of RGBA rows (top row first), encoded as the screens' resources are.
std::string rgbaPngBytes(int width, int height, const std::vector<unsigned char>& pixels);

// The bytes of an index cache.
std::string indexCacheBytes(std::uint32_t version, const std::string& tableBytes);
// Writes "<folder>/<fileName>.i"; `cutBytes` drops that many bytes from its end (truncation).
bool writeIndexCache(const std::string& folder, const std::string& fileName, std::uint32_t version,
                     const std::string& tableBytes, std::size_t cutBytes = 0);

// The dungeon table's sections of its index cache, as the client's dungeon list reads them after
// the header: the key index ("U9iHsau3" ids, the first line of an id kept, each with its line's
// position and length), then the placed dungeons ("rFd5CiV2" 1) per land ("Esxe71j3") and per
// area ("uv60hgDW"), ids in file order. Counts are 16 bits wide, numbers little-endian.
struct DungeonIndexSections {
    std::string keys, lands, areas;
    std::string all() const { return keys + lands + areas; }
};
DungeonIndexSections dungeonIndexSections(const MasterFileWriter& dungeons);
// The mission table's sections of its index cache: the key index ("qo3PECw6" ids, the first
// line of an id kept), then the missions per dungeon ("U9iHsau3"), ids in file order.
struct MissionIndexSections {
    std::string keys, dungeons;
    std::string all() const { return keys + dungeons; }
};
MissionIndexSections missionIndexSections(const MasterFileWriter& missions);
constexpr const char* kMissionMasterKey = "F_MISSION_MST";
// Adds `count` made-up missions with ids from `firstId`, spread over `dungeonCount` dungeons
// (ids 100 + n, world 1, land 10 + n / 4, area 100 + n), every field filled, some rows with a
// short or empty "fV4Jn13q", to test and measure the mission table against.
void addFixtureMissions(MasterFileWriter& missions, int firstId, int count, int dungeonCount);

// The dungeon master's file key; its index cache is written beside it in mst/ as
// "<file name>.i", the name the client gives it.
constexpr const char* kDungeonMasterKey = "F_DUNGEON_MST";

// Reads a JSON-lines source (empty lines skipped) into the writer; false with `error` naming
// the line number at the first refused row.
bool addJsonLinesSource(const std::string& path, MasterFileWriter& writer, std::string& error);
// Reads a "^"-separated text source into the writer (every non-empty line kept as it stands).
bool addTextSource(const std::string& path, MasterFileWriter& writer, std::string& error);

// Writes a packed archive (the client kit's format) from a listing of rows "<path in archive>
// <source> [<user string> [<group> [<attribute>]]]" (sources relative to the listing's folder,
// "#" lines and blank lines skipped). An entry with a user string is one the client unscrambles
// as it loads: its source holds the scrambled bytes; "-" in the user string's place stands for
// none (a plain entry with a group). False with `error` at the first refused row.
bool writeArchiveFromListing(const std::string& listing, const std::string& target, std::string& error);

// Writes a cue sheet of the client's audio kit from a listing of rows "<cue id> <cue name>
// <PCM source>" (sources relative to the listing's folder, "#" lines and blank lines skipped)
// and copies each PCM source beside the sheet under its own file name. False with `error` at
// the first refused row.
bool writeCueSheetFromListing(const std::string& listing, const std::string& target, std::string& error);

// Writes a movie of the client's movie kit from a source of rows: first "<width> <height>
// <alpha 0|1> <frames a second>", then one frame a row, "<r> <g> <b> [<a>]" (0 to 255), a frame
// of one colour. False with `error` at the first refused row or when the kit would refuse it.
bool writeMovieFromSource(const std::string& source, const std::string& target, std::string& error);

// Writes a packed archive of the screens' resources (ChromeResourceSet in its readable look:
// sheets, window images, number fonts, layout tables and scene descriptions, with words drawn
// from an installed font) from a listing of rows "<part> [shipped]", one part of
// ChromeResourceSet::partNames() a row ("#" lines and blank lines skipped). False with `error`
// at the first refused row or when the archive cannot be written.
bool writeScreenArchive(const std::string& listing, const std::string& target, std::string& error);
// The same; the files of the rows marked "shipped" are also written under `looseRoot` at their
// own paths (none when it is empty): the client reads those by path, outside the archives.
bool writeScreenArchiveAndLooseFiles(const std::string& listing, const std::string& target,
                                     const std::string& looseRoot, std::string& error);

// The message table the client reads as a plain file before its first download.
constexpr const char* kShippedMessageTableKey = "F_TEXT_TEXT_EN";

// Writes the files the client ships with, its resource root before the first download, into
// `folder` from a manifest (see buildContentTree):
//   <file name>.csv                 the plain text of the kShippedMessageTableKey row's source
//   cpk/<lang>/sd/<sub-folder>/<name> the in-app copy of each standard-quality "screens" and
//                                   "cpk" row, under its plain name
//   <path>                          the files of the screen parts listed "shipped"
// The key file, public key and certificates are not among them: the run command copies those.
// False with `error` at the first row that cannot be written.
bool buildShippedFiles(const std::string& manifest, const std::string& folder, std::string& error);

// One row of a content manifest (see buildContentTree): its kind ("mst", "text", "file", "cpk",
// "cue", "movie", "screens"), the file key of a table, the name and version of the file, the folder of a
// resource file and the source's path (relative to the working folder, not the manifest).
struct ContentRow {
    std::string kind, key, name, lang, quality, subFolder, source;
    int version = 0;
    std::string line;  // "<manifest>:<line>: ", the start of an error about the row
};

// Reads a manifest's rows (checked as buildContentTree checks them, sources not opened); false
// with `error` at the first refused row.
bool readContentManifest(const std::string& manifest, std::vector<ContentRow>& rows, std::string& error);
// Whether a table row's file lies in localized_texts/ rather than mst/.
bool isTextFolderRow(const ContentRow& row);

// Builds a content tree from a manifest of rows (blanks or tabs between fields, "#" lines and
// blank lines skipped), sources relative to the manifest's folder:
//   mst  <file key> <file name> <version> <JSON-lines source>   -> mst/Ver<v>_<name>.dat
//        ("F_TEXT_BATTLE_SCRIPT" goes to localized_texts/ instead)
//   text <file key> <file name> <version> <text source>         -> localized_texts/...
//   file <lang> <quality> <sub-folder> <version> <name> <source> -> copied as a resource file
//   cpk  <lang> <quality> <sub-folder> <version> <name> <listing> -> a packed archive of the
//        listing's files (writeArchiveFromListing)
//   cue  <lang> <quality> <sub-folder> <version> <name> <listing> -> a cue sheet and its PCM
//        files (writeCueSheetFromListing)
//   movie <lang> <quality> <sub-folder> <version> <name> <source> -> a movie
//        (writeMovieFromSource)
//   screens <lang> <quality> <sub-folder> <version> <name> <listing> -> a packed archive of the
//        listed screen parts (writeScreenArchive)
// Decode keys come from `keys` (role "file", by file key). The dungeon and mission masters' rows
// also write their index caches (dungeonIndexSections, missionIndexSections) as
// mst/<file name>.i. False with `error` at the first
// refused row.
bool buildContentTree(const std::string& manifest, const ServerKeys& keys, const std::string& root,
                      std::string& error);

}  // namespace server
