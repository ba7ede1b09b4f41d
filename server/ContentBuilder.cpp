#include "server/ContentBuilder.h"

#include "app/ChromeResourceSet.h"
#include "platform/cri_atom/CueSheetFormat.h"
#include "platform/cri_fs/CriFsArchiveFormat.h"
#include "platform/cri_mana/MovieFormat.h"

#include "server/ServerCipher.h"
#include "server/ServerKeys.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace server {
namespace {

constexpr std::size_t kContentBuilderFieldKeyLength = 8;

}  // namespace

bool readContentLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

bool forEachContentRecordLine(const std::string& path,
                              const std::function<bool(const std::string& line, std::string& why)>& take,
                              std::string& error)
{
    std::vector<std::string> lines;
    if (!readContentLines(path, lines)) {
        error = "cannot read " + path;
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(" \t") == std::string::npos) continue;
        std::string why;
        if (!take(lines[i], why)) {
            error = path + ":" + std::to_string(i + 1) + ": " + why;
            return false;
        }
    }
    return true;
}

namespace {

bool contentBuilderWriteFile(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

void contentBuilderPutU32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The words of a listing row; false for a blank row or a "#" comment.
bool contentBuilderFields(const std::string& row, std::vector<std::string>& fields)
{
    fields.clear();
    std::istringstream in(row);
    for (std::string word; in >> word;) fields.push_back(word);
    return !fields.empty() && fields[0][0] != '#';
}

}  // namespace

bool isTreeRelativePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string versionedFileName(int version, const std::string& name)
{
    return "Ver" + std::to_string(version) + "_" + name;
}

std::string masterFilePath(const std::string& root, bool textFolder, const std::string& fileName, int version)
{
    return root + (textFolder ? "/localized_texts/" : "/mst/") + versionedFileName(version, fileName + ".dat");
}

std::string resourceFilePath(const std::string& root, const std::string& lang, const std::string& quality,
                             const std::string& subFolder, int version, const std::string& name)
{
    return root + "/" + lang + "/" + quality + "/" + subFolder + "/" + versionedFileName(version, name);
}

bool MasterFileWriter::addRecordText(const std::string& json, std::string& error)
{
    picojson::value value;
    error = picojson::parse(value, json);
    if (!error.empty()) return false;
    if (!value.is<picojson::object>()) {
        error = "a row is not a JSON object";
        return false;
    }
    for (const auto& [key, field] : value.get<picojson::object>()) {
        if (key.size() != kContentBuilderFieldKeyLength) {
            error = "field key \"" + key + "\" is not 8 characters long";
            return false;
        }
        if (!field.is<std::string>()) {
            error = "field \"" + key + "\" is not a string";
            return false;
        }
    }
    addRecord(value.get<picojson::object>());
    return true;
}

void MasterFileWriter::addRecord(const picojson::object& record)
{
    m_records.emplace_back(m_lines.size(), record);
    addEncrypted(picojson::value(record).serialize(), m_key);
}

void MasterFileWriter::forEachRecordLine(
    const std::function<void(const picojson::object& record, std::uint32_t offset, std::uint32_t length)>& visit) const
{
    const std::size_t separator = m_crlf ? 2 : 1;
    std::size_t line = 0, offset = 0;
    for (const auto& [number, record] : m_records) {
        for (; line < number; ++line) offset += m_lines[line].size() + separator;
        visit(record, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(m_lines[number].size()));
    }
}

void MasterFileWriter::addPlainLine(const std::string& plain) { addEncrypted(plain, m_key); }

void MasterFileWriter::addNumberedRecords(const std::string& idKey, int first, int count)
{
    for (int i = 0; i < count; ++i)
        addRecord(picojson::object{{idKey, picojson::value(std::to_string(first + i))}});
}

void MasterFileWriter::addBadBase64Line() { m_lines.push_back("@@not*base64@@"); }

void MasterFileWriter::addWrongKeyLine(const std::string& plain, const std::string& otherKey)
{
    addEncrypted(plain, otherKey);
}

void MasterFileWriter::addNonObjectLine() { addEncrypted("\"plain words\"", m_key); }

void MasterFileWriter::addDuplicateKeysLine(const std::string& fieldKey, const std::string& first,
                                            const std::string& second)
{
    addEncrypted("{\"" + fieldKey + "\":\"" + first + "\",\"" + fieldKey + "\":\"" + second + "\"}", m_key);
}

void MasterFileWriter::addEmptyLine() { m_lines.emplace_back(); }

void MasterFileWriter::addEncrypted(const std::string& plain, const std::string& key)
{
    std::string line;
    serverEncryptText(plain, key, line);
    m_lines.push_back(line);
}

std::string MasterFileWriter::text() const
{
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0) out += m_crlf ? "\r\n" : "\n";
        out += m_lines[i];
    }
    return out;
}

bool MasterFileWriter::write(const std::string& path) const { return contentBuilderWriteFile(path, text()); }

std::string rgbaPngBytes(int width, int height, const std::vector<unsigned char>& pixels)
{
    return ChromeResourceSet::pngBytes(width, height, pixels);
}

std::string indexCacheBytes(std::uint32_t version, const std::string& tableBytes)
{
    std::string out;
    contentBuilderPutU32(out, 0xC7A40000u);
    contentBuilderPutU32(out, version);
    out += tableBytes;
    contentBuilderPutU32(out, 0x0000C7A4u);
    return out;
}

bool writeIndexCache(const std::string& folder, const std::string& fileName, std::uint32_t version,
                     const std::string& tableBytes, std::size_t cutBytes)
{
    std::string bytes = indexCacheBytes(version, tableBytes);
    bytes.resize(cutBytes < bytes.size() ? bytes.size() - cutBytes : 0);
    return contentBuilderWriteFile(folder + "/" + fileName + ".i", bytes);
}

namespace {

int contentBuilderIntField(const picojson::object& record, const char* key)
{
    auto it = record.find(key);
    if (it == record.end() || !it->second.is<std::string>()) return 0;
    return std::atoi(it->second.get<std::string>().c_str());
}

void contentBuilderPutU16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

std::string contentBuilderGroupSection(const std::map<int, std::vector<int>>& groups)
{
    std::string out;
    contentBuilderPutU16(out, static_cast<std::uint16_t>(groups.size()));
    for (const auto& [key, ids] : groups) {
        contentBuilderPutU32(out, static_cast<std::uint32_t>(key));
        contentBuilderPutU16(out, static_cast<std::uint16_t>(ids.size()));
        for (int id : ids) contentBuilderPutU32(out, static_cast<std::uint32_t>(id));
    }
    return out;
}

}  // namespace

// The key index section of a table keyed by `idKey` (the first line of an id kept); `first` is
// handed each kept record with its id.
std::string contentBuilderKeySection(const MasterFileWriter& table, const char* idKey,
                                     const std::function<void(int id, const picojson::object& record)>& first)
{
    struct Span {
        std::uint32_t offset, length;
    };
    std::map<int, Span> index;
    table.forEachRecordLine([&](const picojson::object& record, std::uint32_t offset, std::uint32_t length) {
        const int id = contentBuilderIntField(record, idKey);
        if (index.emplace(id, Span{offset, length}).second) first(id, record);
    });
    std::string keys;
    contentBuilderPutU16(keys, static_cast<std::uint16_t>(index.size()));
    for (const auto& [id, span] : index) {
        contentBuilderPutU32(keys, static_cast<std::uint32_t>(id));
        contentBuilderPutU32(keys, span.offset);
        contentBuilderPutU32(keys, span.length);
    }
    return keys;
}

DungeonIndexSections dungeonIndexSections(const MasterFileWriter& dungeons)
{
    std::map<int, std::vector<int>> lands, areas;
    DungeonIndexSections sections;
    sections.keys = contentBuilderKeySection(dungeons, "U9iHsau3", [&](int id, const picojson::object& record) {
        if (contentBuilderIntField(record, "rFd5CiV2") != 1) return;
        lands[contentBuilderIntField(record, "Esxe71j3")].push_back(id);
        areas[contentBuilderIntField(record, "uv60hgDW")].push_back(id);
    });
    sections.lands = contentBuilderGroupSection(lands);
    sections.areas = contentBuilderGroupSection(areas);
    return sections;
}

MissionIndexSections missionIndexSections(const MasterFileWriter& missions)
{
    std::map<int, std::vector<int>> dungeons;
    MissionIndexSections sections;
    sections.keys = contentBuilderKeySection(missions, "qo3PECw6", [&](int id, const picojson::object& record) {
        dungeons[contentBuilderIntField(record, "U9iHsau3")].push_back(id);
    });
    sections.dungeons = contentBuilderGroupSection(dungeons);
    return sections;
}

void addFixtureMissions(MasterFileWriter& missions, int firstId, int count, int dungeonCount)
{
    static const char* const kSettings[] = {"1:1:1:0:0:1", "0:1:0:1:0:6", "", "7:0", "1201:1:1:1:9:2:5"};
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        const int n = dungeonCount > 0 ? i % dungeonCount : 0;
        const auto text = [](int value) { return picojson::value(std::to_string(value)); };
        picojson::object row{{"qo3PECw6", text(id)},
                             {"G4L0YIB2", picojson::value("Meadow path " + std::to_string(id))},
                             {"Z0EN6jSh", text(i / (dungeonCount > 0 ? dungeonCount : 1) + 1)},
                             {"9Pb24aSy", text(1)},
                             {"Esxe71j3", text(10 + n / 4)},
                             {"uv60hgDW", text(100 + n)},
                             {"U9iHsau3", text(100 + n)},
                             {"juA0Z4m7", picojson::value(std::to_string(id) + "1,7")},
                             {"dIPkNn61", picojson::value(std::to_string(id) + "2")},
                             {"1C7GDEv4", picojson::value("")},
                             {"q4f9IdMs", picojson::value("31,32")},
                             {"CQN15Hgr", text(i % 7 == 0 ? 1 : 0)},
                             {"B6kyCQ9M", text(i % 20)},
                             {"bs60p4LC", text(31)},
                             {"6w4xiIsS", text(32)},
                             {"DYTx1Is3", text(i % 3)},
                             {"Y4VoF8yu", text(1 + i % 2)},
                             {"fV4Jn13q", picojson::value(kSettings[i % 5])},
                             {"Kn03YQLk", picojson::value(i % 4 == 0 ? std::string("12") : std::string())},
                             {"8xi6Xvyk", text(i % 6)},
                             {"gQR24kST", text(i % 6)},
                             {"0VkYZx1a", text(i % 2)},
                             {"0VCy3xHN", picojson::value("1:4")},
                             {"69fVGgcI", text(0)},
                             {"MxLFKZ13", picojson::value("5,0,0,0,2")},
                             {"L4TfoBF9", picojson::value(i % 2 ? std::string("40:1:12:9") : std::string("40:1"))},
                             {"1e6GAFXC", text(i % 3)}};
        missions.addRecord(row);
    }
}

bool addJsonLinesSource(const std::string& path, MasterFileWriter& writer, std::string& error)
{
    return forEachContentRecordLine(
        path, [&writer](const std::string& line, std::string& why) { return writer.addRecordText(line, why); }, error);
}

bool addTextSource(const std::string& path, MasterFileWriter& writer, std::string& error)
{
    std::vector<std::string> lines;
    if (!readContentLines(path, lines)) {
        error = "cannot read " + path;
        return false;
    }
    for (const std::string& line : lines)
        if (!line.empty()) writer.addPlainLine(line);
    return true;
}

bool writeArchiveFromListing(const std::string& listing, const std::string& target, std::string& error)
{
    std::vector<std::string> rows;
    if (!readContentLines(listing, rows)) {
        error = "cannot read " + listing;
        return false;
    }
    const std::string sourceDir = std::filesystem::path(listing).parent_path().string();
    crifs::ArchiveWriter writer;
    std::set<std::string> named;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> f;
        if (!contentBuilderFields(rows[i], f)) continue;
        const std::string where = listing + ":" + std::to_string(i + 1) + ": ";
        if (f.size() < 2 || f.size() > 5) {
            error = where + "expected <path in archive> <source> [<user string> [<group> [<attribute>]]]";
            return false;
        }
        // The client refuses an archive that names a path twice.
        if (!named.insert(f[0]).second) {
            error = where + f[0] + " is listed twice";
            return false;
        }
        if (!isTreeRelativePath(f[0]) || !isTreeRelativePath(f[1])) {
            error = where + "a name leaves its tree";
            return false;
        }
        std::ifstream source(sourceDir + "/" + f[1], std::ios::binary);
        if (!source) {
            error = where + "cannot read " + f[1];
            return false;
        }
        std::ostringstream bytes;
        bytes << source.rdbuf();
        f.resize(5);
        // "-" holds the user string's place when a group follows an entry stored plainly.
        if (f[2] == "-") f[2].clear();
        writer.addFile(f[0], bytes.str(), f[2], f[3], f[4]);
    }
    if (!contentBuilderWriteFile(target, writer.bytes())) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

bool writeCueSheetFromListing(const std::string& listing, const std::string& target, std::string& error)
{
    std::vector<std::string> rows;
    if (!readContentLines(listing, rows)) {
        error = "cannot read " + listing;
        return false;
    }
    const std::string sourceDir = std::filesystem::path(listing).parent_path().string();
    const std::filesystem::path targetDir = std::filesystem::path(target).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(targetDir, ec);
    criatom::CueSheetWriter writer;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> f;
        if (!contentBuilderFields(rows[i], f)) continue;
        const std::string where = listing + ":" + std::to_string(i + 1) + ": ";
        if (f.size() != 3 || f[0].find_first_not_of("0123456789") != std::string::npos || f[0].size() > 5 ||
            std::stoi(f[0]) > criatom::kMaxCueId) {
            error = where + "expected <cue id 0-65535> <cue name> <PCM source>";
            return false;
        }
        if (!isTreeRelativePath(f[2])) {
            error = where + "a name leaves its tree";
            return false;
        }
        const std::string pcmName = std::filesystem::path(f[2]).filename().string();
        std::filesystem::copy_file(sourceDir + "/" + f[2], targetDir / pcmName,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            error = where + "cannot copy " + f[2];
            return false;
        }
        writer.addCue(std::stoi(f[0]), f[1], pcmName);
    }
    if (!contentBuilderWriteFile(target, writer.bytes())) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

bool writeMovieFromSource(const std::string& source, const std::string& target, std::string& error)
{
    std::vector<std::string> rows;
    if (!readContentLines(source, rows)) {
        error = "cannot read " + source;
        return false;
    }
    std::vector<std::vector<long>> numbers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> f;
        if (!contentBuilderFields(rows[i], f)) continue;
        std::vector<long> row;
        for (const std::string& w : f) {
            if (w.empty() || w.size() > 5 || w.find_first_not_of("0123456789") != std::string::npos) {
                error = source + ":" + std::to_string(i + 1) + ": expected numbers";
                return false;
            }
            row.push_back(std::stol(w));
        }
        const bool header = numbers.empty();
        const bool fits = header ? row.size() == 4 && row[2] <= 1
                                 : (row.size() == 3 || row.size() == 4) && *std::max_element(row.begin(), row.end()) <= 255;
        if (!fits) {
            error = source + ":" + std::to_string(i + 1) +
                    (header ? ": expected <width> <height> <alpha 0|1> <frames a second>" : ": expected <r> <g> <b> [<a>]");
            return false;
        }
        numbers.push_back(row);
    }
    if (numbers.size() < 2) {
        error = source + ": a movie needs a header row and at least one frame";
        return false;
    }
    const auto& h = numbers[0];
    if (h[0] < 1 || h[1] < 1 || h[0] > static_cast<long>(crimana::kMaxMovieSide) ||
        h[1] > static_cast<long>(crimana::kMaxMovieSide) || h[3] < 1 ||
        h[3] > static_cast<long>(crimana::kMaxMovieFrameRate) ||
        numbers.size() - 1 > crimana::kMaxMovieFrames) {
        error = source + ": size, frame rate or frame count out of range";
        return false;
    }
    crimana::MovieWriter writer(static_cast<std::uint32_t>(h[0]), static_cast<std::uint32_t>(h[1]), h[2] == 1,
                                static_cast<std::uint32_t>(h[3]));
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const auto& f = numbers[i];
        writer.addRgbFrame(static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
                           static_cast<std::uint8_t>(f.size() == 4 ? f[3] : 255));
    }
    if (!contentBuilderWriteFile(target, writer.bytes())) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

bool readContentManifest(const std::string& manifest, std::vector<ContentRow>& out, std::string& error)
{
    std::vector<std::string> rows;
    if (!readContentLines(manifest, rows)) {
        error = "cannot read " + manifest;
        return false;
    }
    out.clear();
    const std::string sourceDir = std::filesystem::path(manifest).parent_path().string();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> f;
        if (!contentBuilderFields(rows[i], f)) continue;
        const std::string where = manifest + ":" + std::to_string(i + 1) + ": ";
        const bool table = (f[0] == "mst" || f[0] == "text") && f.size() == 5;
        const bool file =
            (f[0] == "file" || f[0] == "cpk" || f[0] == "cue" || f[0] == "movie" || f[0] == "screens") && f.size() == 7;
        if (!table && !file) {
            error = where + "expected mst|text <key> <name> <version> <source> or file|cpk|cue|movie|screens <lang> "
                            "<quality> <sub-folder> <version> <name> <source>";
            return false;
        }
        const std::string& versionText = table ? f[3] : f[4];
        if (versionText.empty() || versionText.find_first_not_of("0123456789") != std::string::npos ||
            versionText.size() > 9) {
            error = where + "the version is not a number";
            return false;
        }
        ContentRow row;
        row.kind = f[0];
        row.line = where;
        row.version = std::stoi(versionText);
        row.source = f.back();
        if (table) {
            row.key = f[1];
            row.name = f[2];
        } else {
            row.lang = f[1];
            row.quality = f[2];
            row.subFolder = f[3];
            row.name = f[5];
        }
        if (!isTreeRelativePath(row.source) || !isTreeRelativePath(row.name) ||
            (file && (!isTreeRelativePath(row.lang) || !isTreeRelativePath(row.quality) ||
                      !isTreeRelativePath(row.subFolder)))) {
            error = where + "a name or folder leaves its tree";
            return false;
        }
        row.source = sourceDir + "/" + row.source;
        out.push_back(row);
    }
    return true;
}

bool buildContentTree(const std::string& manifest, const ServerKeys& keys, const std::string& root,
                      std::string& error)
{
    std::vector<ContentRow> rows;
    if (!readContentManifest(manifest, rows, error)) return false;
    for (const ContentRow& row : rows) {
        const std::string& where = row.line;
        const std::string& sourcePath = row.source;
        // Archives, movies and cue sheets are written from their source by their own writer.
        using ContentWriter = bool (*)(const std::string&, const std::string&, std::string&);
        const ContentWriter contentWriter = row.kind == "cpk"       ? writeArchiveFromListing
                                            : row.kind == "movie"   ? writeMovieFromSource
                                            : row.kind == "cue"     ? writeCueSheetFromListing
                                            : row.kind == "screens" ? writeScreenArchive
                                                                    : nullptr;
        if (contentWriter) {
            std::string why;
            if (!contentWriter(sourcePath, resourceFilePath(root, row.lang, row.quality, row.subFolder, row.version, row.name),
                               why)) {
                error = where + why;
                return false;
            }
            continue;
        }
        if (row.kind == "file") {
            std::error_code ec;
            const std::string target = resourceFilePath(root, row.lang, row.quality, row.subFolder, row.version, row.name);
            std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
            std::filesystem::copy_file(sourcePath, target, std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                error = where + "cannot copy " + sourcePath;
                return false;
            }
            continue;
        }
        std::string key;
        if (!keys.find("file", row.key, key)) {
            error = where + "no decode key for " + row.key;
            return false;
        }
        MasterFileWriter writer(key);
        const bool text = row.kind == "text";
        std::string why;
        if (!(text ? addTextSource(sourcePath, writer, why) : addJsonLinesSource(sourcePath, writer, why))) {
            error = where + why;
            return false;
        }
        if (!writer.write(masterFilePath(root, isTextFolderRow(row), row.name, row.version))) {
            error = where + "cannot write " + row.name;
            return false;
        }
        if (row.kind == "mst" && row.key == kDungeonMasterKey &&
            !writeIndexCache(root + "/mst", row.name, static_cast<std::uint32_t>(row.version),
                             dungeonIndexSections(writer).all())) {
            error = where + "cannot write the index cache of " + row.name;
            return false;
        }
        if (row.kind == "mst" && row.key == kMissionMasterKey &&
            !writeIndexCache(root + "/mst", row.name, static_cast<std::uint32_t>(row.version),
                             missionIndexSections(writer).all())) {
            error = where + "cannot write the index cache of " + row.name;
            return false;
        }
    }
    return true;
}

namespace {

// The demo screens' colours: calm parts, dark words and borders.
constexpr ChromeResourceSet::Palette kDemoScreensPalette{
    {52, 74, 120, 255},    // window
    {112, 170, 120, 255},  // button
    {70, 90, 140, 255},    // header
    {60, 110, 120, 255},   // footer
    {30, 30, 40, 255},     // system bar
    {250, 250, 250, 255},  // digits
    {250, 236, 200, 255},  // caption: the game's logo words
    {40, 52, 82, 255},     // title backdrop
    {200, 90, 70, 255},    // runner
    {16, 18, 26, 255},     // ink
};

struct ScreenPart {
    std::string name;
    bool shipped = false;
};

bool readScreenListing(const std::string& listing, std::vector<ScreenPart>& parts, std::string& error)
{
    std::vector<std::string> rows;
    if (!readContentLines(listing, rows)) {
        error = "cannot read " + listing;
        return false;
    }
    const std::vector<std::string>& known = ChromeResourceSet::partNames();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> f;
        if (!contentBuilderFields(rows[i], f)) continue;
        const std::string where = listing + ":" + std::to_string(i + 1) + ": ";
        if (f.size() > 2 || (f.size() == 2 && f[1] != "shipped")) {
            error = where + "expected <part> [shipped]";
            return false;
        }
        if (std::find(known.begin(), known.end(), f[0]) == known.end()) {
            error = where + "no screen part " + f[0];
            return false;
        }
        parts.push_back({f[0], f.size() == 2});
    }
    return true;
}

// The archive of the listed parts; the files of a part being shipped are also written loose.
class ScreenArchiveSink : public ChromeResourceSet::ArchiveSink {
public:
    void putText(const std::string& name, const std::string& body) override
    {
        ChromeResourceSet::ArchiveSink::putText(name, body);
        if (!looseRoot.empty() && !contentBuilderWriteFile(looseRoot + "/" + name, body) && failed.empty())
            failed = looseRoot + "/" + name;
    }
    std::string looseRoot;  // empty: into the archive only
    std::string failed;     // the first loose file that could not be written
};

}  // namespace

bool writeScreenArchive(const std::string& listing, const std::string& target, std::string& error)
{
    return writeScreenArchiveAndLooseFiles(listing, target, std::string(), error);
}

bool writeScreenArchiveAndLooseFiles(const std::string& listing, const std::string& target,
                                     const std::string& looseRoot, std::string& error)
{
    std::vector<ScreenPart> parts;
    if (!readScreenListing(listing, parts, error)) return false;
    ScreenArchiveSink sink;
    for (const ScreenPart& part : parts) {
        sink.looseRoot = part.shipped ? looseRoot : std::string();
        ChromeResourceSet(sink, kDemoScreensPalette).writePart(part.name);
    }
    if (!sink.failed.empty()) {
        error = "cannot write " + sink.failed;
        return false;
    }
    if (!contentBuilderWriteFile(target, sink.archive().bytes())) {
        error = "cannot write " + target;
        return false;
    }
    return true;
}

bool buildShippedFiles(const std::string& manifest, const std::string& folder, std::string& error)
{
    std::vector<ContentRow> rows;
    if (!readContentManifest(manifest, rows, error)) return false;
    for (const ContentRow& row : rows) {
        if (row.kind == "text" && row.key == kShippedMessageTableKey) {
            // The plain message file: the client reads its lines up to the last line feed.
            std::vector<std::string> lines;
            if (!readContentLines(row.source, lines)) {
                error = row.line + "cannot read " + row.source;
                return false;
            }
            std::string text;
            for (const std::string& line : lines)
                if (!line.empty()) text += line + "\n";
            if (!contentBuilderWriteFile(folder + "/" + row.name + ".csv", text)) {
                error = row.line + "cannot write " + row.name + ".csv";
                return false;
            }
            continue;
        }
        // The in-app copies of the archives: standard quality, the plain name, under "cpk/".
        if ((row.kind != "screens" && row.kind != "cpk") || row.quality != "sd") continue;
        const std::string target = folder + "/cpk/" + row.lang + "/sd/" + row.subFolder + "/" + row.name;
        const bool written = row.kind == "screens"
                                 ? writeScreenArchiveAndLooseFiles(row.source, target, folder, error)
                                 : writeArchiveFromListing(row.source, target, error);
        if (!written) {
            error = row.line + error;
            return false;
        }
    }
    return true;
}

bool isTextFolderRow(const ContentRow& row)
{
    // The battle-script table is a master table that lies beside the text files.
    return row.kind == "text" || row.key == "F_TEXT_BATTLE_SCRIPT";
}

}  // namespace server
