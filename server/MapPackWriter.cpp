#include "server/MapPackWriter.h"

#include "platform/cri_fs/CriFsArchiveFormat.h"
#include "server/ContentBuilder.h"

#include <cstdint>
#include <set>
#include <sstream>
#include <vector>

namespace server {

namespace {

using picojson::array;
using picojson::object;
using picojson::value;

class PackOut {
public:
    std::string bytes;
    void u8(long long v) { bytes += static_cast<char>(v & 0xFF); }
    void s16(long long v)
    {
        u8(v >> 8);
        u8(v);
    }
    void s32(long long v)
    {
        s16(v >> 16);
        s16(v);
    }
    void text(const std::string& t)
    {
        s16(static_cast<long long>(t.size()));
        bytes += t;
    }
};

long long number(const value& v, const std::string& key, long long fallback = 0)
{
    if (!v.is<object>()) return fallback;
    const object& o = v.get<object>();
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (it->second.is<double>()) return static_cast<long long>(it->second.get<double>());
    if (it->second.is<bool>()) return it->second.get<bool>() ? 1 : 0;
    return fallback;
}

const value& member(const value& v, const std::string& key)
{
    static const value kNull;
    if (!v.is<object>()) return kNull;
    const object& o = v.get<object>();
    const auto it = o.find(key);
    return it == o.end() ? kNull : it->second;
}

const array& list(const value& v, const std::string& key)
{
    static const array kEmpty;
    const value& m = member(v, key);
    return m.is<array>() ? m.get<array>() : kEmpty;
}

long long at(const array& a, size_t i) { return i < a.size() && a[i].is<double>() ? (long long)a[i].get<double>() : 0; }

// Rows of space-separated tokens, exactly width tokens a row and height rows.
bool gridTokens(const value& rows, int width, int height, std::vector<std::string>& tokens, const std::string& what,
                std::string& error)
{
    tokens.clear();
    if (!rows.is<array>() || rows.get<array>().size() != static_cast<size_t>(height)) {
        error = what + ": expected " + std::to_string(height) + " rows";
        return false;
    }
    for (const value& row : rows.get<array>()) {
        std::istringstream in(row.is<std::string>() ? row.get<std::string>() : std::string());
        std::string token;
        int n = 0;
        while (in >> token) {
            tokens.push_back(token);
            ++n;
        }
        if (n != width) {
            error = what + ": a row of " + std::to_string(n) + " cells in a map " + std::to_string(width) + " wide";
            return false;
        }
    }
    return true;
}

bool imageCells(PackOut& out, const value& rows, int width, int height, const std::string& what, std::string& error)
{
    std::vector<std::string> tokens;
    if (!gridTokens(rows, width, height, tokens, what, error)) return false;
    for (const std::string& token : tokens) {
        const size_t colon = token.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == token.size()) {
            error = what + ": \"" + token + "\" is not image:chip";
            return false;
        }
        out.s16(std::stoll(token.substr(0, colon)));
        out.s16(std::stoll(token.substr(colon + 1)));
    }
    return true;
}

bool byteCells(PackOut& out, const value& rows, int width, int height, const std::string& what, std::string& error)
{
    if (rows.is<picojson::null>()) {
        for (int i = 0; i < width * height; ++i) out.u8(0);
        return true;
    }
    std::vector<std::string> tokens;
    if (!gridTokens(rows, width, height, tokens, what, error)) return false;
    for (const std::string& token : tokens) out.u8(std::stoll(token));
    return true;
}

void cellList(PackOut& out, const array& entries)
{
    out.s32(static_cast<long long>(entries.size()));
    for (const value& e : entries) {
        const array& a = e.is<array>() ? e.get<array>() : array();
        out.s32(at(a, 0));
        out.s32(at(a, 1));
        out.u8(at(a, 2));
    }
}

void objectRecord(PackOut& out, const value& o)
{
    out.s32(number(o, "x"));
    out.s32(number(o, "y"));
    out.s16(number(o, "width"));
    out.s16(number(o, "height"));
    const bool collision = number(o, "collision") != 0;
    const value& g = member(o, "graphic");
    out.u8(collision);
    out.u8(g.is<object>());
    if (!g.is<object>()) return;
    out.s16(number(g, "image"));
    out.s16(number(g, "sx"));
    out.s16(number(g, "sy"));
    out.u8(number(g, "mode"));
    out.u8(number(g, "frames"));
    out.u8(number(g, "interval"));
    out.u8(number(g, "layer"));
    out.u8(number(g, "flip"));
    out.s16(number(g, "scale", 100));
    if (!collision) return;
    const array& hit = list(o, "hit");
    for (size_t i = 0; i < 4; ++i) out.s16(at(hit, i));
}

bool hexBytes(const std::string& hex, std::string& bytes)
{
    bytes.clear();
    if (hex.size() % 2) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return true;
}

bool pageRecord(PackOut& out, const value& p, int type, int version, std::string& error)
{
    const long long graphic = number(p, "graphic");
    out.u8(graphic);
    if (graphic > 0) {
        if (type == 1) {
            out.s32(number(p, "npc"));
        } else if (type == 31) {
            const value& e = member(p, "effect");
            out.s32(number(e, "id"));
            const value& file = member(e, "file");
            out.text(file.is<std::string>() ? file.get<std::string>() : std::string());
            out.u8(number(e, "layer"));
        } else {
            out.s16(number(p, "image"));
        }
        out.s16(number(p, "sx"));
        out.s16(number(p, "sy"));
        out.u8(number(p, "mode"));
        out.u8(number(p, "frames"));
        out.u8(number(p, "interval"));
        out.u8(number(p, "direction"));
        out.u8(number(p, "layer"));
        out.u8(number(p, "visible", 1));
        out.u8(number(p, "flip"));
        if (version >= 1034) out.u8(number(p, "facesLeader"));
        if (version >= 1045) out.u8(number(p, "pageFlag", 1));
    }
    out.u8(number(p, "ownHit"));
    out.u8(number(p, "trigger"));
    out.u8(number(p, "c"));
    out.u8(number(p, "d"));
    const array& conditions = list(p, "conditions");
    out.u8(static_cast<long long>(conditions.size()));
    for (const value& c : conditions) {
        const array& a = c.is<array>() ? c.get<array>() : array();
        out.s32(at(a, 0));
        out.u8(at(a, 1));
    }
    const array& labels = list(p, "labels");
    out.u8(static_cast<long long>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i) out.s16(at(labels, i));
    const value& script = member(p, "script");
    std::string bytes;
    if (!hexBytes(script.is<std::string>() ? script.get<std::string>() : std::string(), bytes)) {
        error = "a page script is not hexadecimal bytes";
        return false;
    }
    out.s32(static_cast<long long>(bytes.size()));
    out.bytes += bytes;
    return true;
}

bool eventRecord(PackOut& out, const value& e, int version, std::string& error)
{
    const long long id = number(e, "id");
    if (version < 1024) {
        if (id < -32768 || id > 32767) {
            error = "event id " + std::to_string(id) + " does not fit a short before version 1024";
            return false;
        }
        out.s16(id);
    } else {
        out.s32(id);
    }
    const int type = static_cast<int>(number(e, "type"));
    out.u8(type);
    out.s32(number(e, "x"));
    out.s32(number(e, "y"));
    out.s16(number(e, "width"));
    out.s16(number(e, "height"));
    const array& hit = list(e, "hit");
    for (size_t i = 0; i < 4; ++i) out.s16(at(hit, i));
    out.s16(number(e, "scale", 100));
    if (version >= 1046) {
        const array& save = list(e, "save");
        out.u8(save.size() > 0 ? at(save, 0) : 1);
        out.u8(save.size() > 1 ? at(save, 1) : 1);
    }
    const array& pages = list(e, "pages");
    out.u8(static_cast<long long>(pages.size()));
    for (const value& p : pages)
        if (!pageRecord(out, p, type, version, error)) return false;
    return true;
}

// The events of a map block, with their count.
bool eventList(PackOut& out, const value& m, int version, const std::string& where, std::string& error)
{
    const array& events = list(m, "events");
    out.s16(static_cast<long long>(events.size()));
    for (const value& e : events)
        if (!eventRecord(out, e, version, error)) {
            error = where + error;
            return false;
        }
    return true;
}

bool mapBlock(PackOut& pack, const value& m, int version, std::string& error)
{
    const int width = static_cast<int>(number(m, "width"));
    const int height = static_cast<int>(number(m, "height"));
    const std::string where = "map " + std::to_string(number(m, "id")) + ": ";
    PackOut out;
    out.s32(number(m, "nameId"));
    out.s16(width);
    out.s16(height);
    out.u8(number(m, "option"));
    const array& layers = list(m, "layers");
    for (size_t layer = 0; layer < 4; ++layer) {
        const bool present = layer < layers.size() && layers[layer].is<array>();
        out.u8(present);
        if (present && !imageCells(out, layers[layer], width, height, where + "layer " + std::to_string(layer), error))
            return false;
    }
    if (version >= 1033) {
        const value& ground = member(m, "ground");
        if (ground.is<array>()) {
            if (!imageCells(out, ground, width, height, where + "ground", error)) return false;
        } else {
            for (int i = 0; i < width * height; ++i) {
                out.s16(-1);
                out.s16(-1);
            }
        }
    }
    if (!byteCells(out, member(m, "collision"), width, height, where + "collision", error)) return false;
    if (version >= 1015 && !byteCells(out, member(m, "areas"), width, height, where + "areas", error)) return false;
    if (version >= 1019) cellList(out, list(m, "movement"));
    if (version >= 1040) cellList(out, list(m, "footprints"));
    const array& objects = list(m, "objects");
    out.s16(static_cast<long long>(objects.size()));
    for (const value& o : objects) objectRecord(out, o);
    if (!eventList(out, m, version, where, error)) return false;
    pack.s32(static_cast<long long>(out.bytes.size()) + 6);
    pack.s16(number(m, "id"));
    pack.bytes += out.bytes;
    return true;
}

// The image count and entries of a pack header; image ids must be unique.
bool imageList(PackOut& out, const value& source, std::string& error)
{
    const array& images = list(source, "images");
    out.s32(static_cast<long long>(images.size()));
    std::set<long long> ids;
    for (const value& image : images) {
        const long long id = number(image, "id");
        if (!ids.insert(id).second) {
            error = "image id " + std::to_string(id) + " is listed twice";
            return false;
        }
        out.s16(id);
        const value& file = member(image, "file");
        out.text(file.is<std::string>() ? file.get<std::string>() : std::string());
    }
    return true;
}

bool checkVersion(int version, int lowest, std::string& error)
{
    if (version >= lowest && version <= 1046) return true;
    error = "version " + std::to_string(version) + " is outside " + std::to_string(lowest) + " to 1046";
    return false;
}

// An event pack's block of one map: from 1015 its cell attributes ("width" columns and
// "height" rows of "areas"), then its events.
bool eventPackBlock(PackOut& pack, const value& m, int version, std::string& error)
{
    const std::string where = "map " + std::to_string(number(m, "id")) + ": ";
    PackOut out;
    if (version >= 1015) {
        const int columns = static_cast<int>(number(m, "width"));
        const int rows = static_cast<int>(number(m, "height"));
        out.s32(columns);
        out.s32(rows);
        if (!byteCells(out, member(m, "areas"), columns, rows, where + "areas", error)) return false;
    }
    if (!eventList(out, m, version, where, error)) return false;
    pack.s32(static_cast<long long>(out.bytes.size()) + 6);
    pack.s16(number(m, "id"));
    pack.bytes += out.bytes;
    return true;
}

std::string tableLines(const value& table)
{
    std::string text;
    if (!table.is<object>()) return text;
    for (const auto& entry : table.get<object>()) {
        const std::string t = entry.second.is<std::string>() ? entry.second.get<std::string>() : std::string();
        text += entry.first + "^" + t + "^" + t + "\n";
    }
    return text;
}

}  // namespace

bool writeMapPackBytes(const value& source, int version, std::string& bytes, std::string& error)
{
    if (!checkVersion(version, 1009, error)) return false;
    PackOut out;
    const value& start = member(source, "start");
    out.s32(0x4D415042);  // tag, read and not used
    out.s32(version);
    out.s32(number(start, "map"));
    out.s32(number(start, "x"));
    out.s32(number(start, "y"));
    if (version >= 1022) out.s32(number(start, "direction"));
    out.s32(0);
    if (!imageList(out, source, error)) return false;
    if (version >= 1015) {
        const array& fields = list(source, "encountFields");
        out.s16(static_cast<long long>(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) out.s32(at(fields, i));
    }
    const array& maps = list(source, "maps");
    out.s16(static_cast<long long>(maps.size()));
    for (const value& m : maps)
        if (!mapBlock(out, m, version, error)) return false;
    bytes = std::move(out.bytes);
    return true;
}

bool writeEventPackBytes(const value& source, int version, std::string& bytes, std::string& error)
{
    if (!checkVersion(version, 1008, error)) return false;
    PackOut out;
    const value& start = member(source, "start");
    out.s32(0x45565042);  // tag, read and not used
    out.s32(version);
    if (version >= 1009) {
        out.s32(number(start, "map"));
        out.s32(number(start, "x", -1));
        out.s32(number(start, "y", -1));
    }
    if (version >= 1022) out.s32(number(start, "direction"));
    if (!imageList(out, source, error)) return false;
    const array& maps = list(source, "maps");
    out.s16(static_cast<long long>(maps.size()));
    for (const value& m : maps)
        if (!eventPackBlock(out, m, version, error)) return false;
    bytes = std::move(out.bytes);
    return true;
}

std::string commonImageTable(const value& source)
{
    std::string text;
    for (const value& row : list(source, "commonImages")) {
        const array& a = row.is<array>() ? row.get<array>() : array();
        if (a.size() < 2 || !a[1].is<std::string>()) continue;
        text += std::to_string(at(a, 0)) + "," + a[1].get<std::string>() + "\n";
    }
    return text;
}

std::string mapTextTable(const value& source, const std::string& name) { return tableLines(member(source, name)); }

std::string chipSheetPng(int chips, unsigned char r, unsigned char g, unsigned char b)
{
    constexpr int kChip = 58;
    if (chips < 1) chips = 1;
    const int width = kChip * chips;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * kChip * 4);
    for (int y = 0; y < kChip; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            // Each chip a shade of its own, so that a wrong chip number shows in a read-back.
            const int shade = (x / kChip) * 16;
            const bool mark = x % kChip == 0 && y == 0;
            p[0] = mark ? 255 - r : static_cast<unsigned char>((r + shade) & 0xFF);
            p[1] = mark ? 255 - g : g;
            p[2] = mark ? 255 - b : b;
            p[3] = 255;
        }
    return rgbaPngBytes(width, kChip, pixels);
}

bool writeMapArchiveBytes(const value& source, int version, std::string& archive, std::string& error)
{
    std::string pack;
    if (!writeMapPackBytes(source, version, pack, error)) return false;
    crifs::ArchiveWriter writer;
    writer.addFile("map.bin", pack);
    const std::string common = commonImageTable(source);
    if (!common.empty()) writer.addFile("common_image.txt", common);
    const std::string texts = mapTextTable(source, "texts");
    if (!texts.empty()) writer.addFile("map_text_zv.txt", texts);
    const std::string tellers = mapTextTable(source, "tellers");
    if (!tellers.empty()) writer.addFile("map_teller_zv.txt", tellers);
    std::set<std::string> written;
    for (const value& image : list(source, "images")) {
        const value& file = member(image, "file");
        if (!file.is<std::string>() || !written.insert(file.get<std::string>()).second) continue;
        const array& colour = list(image, "colour");
        writer.addFile(file.get<std::string>(),
                       chipSheetPng(static_cast<int>(number(image, "chips", 1)), static_cast<unsigned char>(at(colour, 0)),
                                    static_cast<unsigned char>(at(colour, 1)), static_cast<unsigned char>(at(colour, 2))));
    }
    archive = writer.bytes();
    return true;
}

}  // namespace server
