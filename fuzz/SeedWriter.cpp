// Writes the seed inputs of every fuzz target into <folder>/<target>/, made with the tests'
// own fixture writers: images through the image libraries, PVR and CCZ containers from their
// header layouts, zip archives through minizip, property lists through the sprite tests'
// builders and libplist, tile-map layers through the data builders, armature files through
// the armature writer.
// Usage: fuzz_seeds FOLDER

#include "Classes/data/ItemListTabDataList.h"
#include "Classes/data/MstIndexCache.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/net/Base64.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/TextCipher.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "fuzz/AccountBackupFuzzKey.h"
#include "fuzz/AnswerFuzzKey.h"
#include "fuzz/TextTableFuzzKey.h"
#include "platform/cri_atom/CueSheetFormat.h"
#include "platform/cri_fs/CriFsArchiveFormat.h"
#include "platform/cri_mana/MovieFormat.h"
#include "platform/file_writer/FileWriter.h"
#include "server/ContentBuilder.h"
#include "server/GameServer.h"
#include "server/MapPackWriter.h"
#include "tests/Classes/map/field/MapPackFixture.h"
#include "tests/Classes/battle/suspend/SuspendTestRecords.h"
#include "tests/Classes/ui/SceneLayoutFixtures.h"
#include "tests/Classes/ui/UnitMotionFixtures.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/sprites/SpriteTestFixture.h"
#include "tests/engine/textures/ImageFixtures.h"
#include "tests/engine/textures/TextureFixtures.h"
#include "tests/extensions/frame_actions/FrameActionFixtures.h"
#include "tests/extensions/gui_readers/LayoutFixtures.h"
#include "tests/extensions/scene/SceneFixtures.h"
#include "tests/extensions/timeline/TimelineFixtures.h"
#include "tests/support/ArmatureWriter.h"
#include "tests/support/CcbiFixtures.h"
#include "tests/support/CsbWriter.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/EffectFileWriter.h"
#include "tests/support/UiFixtureWriters.h"
#include "tests/support/ZipWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

using fixtures::Bytes;
using namespace spritetest;

std::string g_seedRoot;
int g_seedCount = 0;

void seed(const std::string& target, const std::string& name, const std::string& bytes)
{
    const std::string folder = g_seedRoot + "/" + target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
    ++g_seedCount;
}

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::string withSelector(unsigned selector, const Bytes& bytes) { return std::string(1, char(selector)) + text(bytes); }

Bytes rgbaPixels(uint32_t w, uint32_t h)
{
    Bytes px;
    for (uint32_t i = 0; i < w * h; ++i) {
        const unsigned char v = static_cast<unsigned char>(i * 37);
        px.insert(px.end(), {v, static_cast<unsigned char>(255 - v), static_cast<unsigned char>(i), 200});
    }
    return px;
}

void imageSeeds()
{
    fixtures::PngSpec rgba;
    rgba.width = 4, rgba.height = 3, rgba.colorType = 6;
    const Bytes px = rgbaPixels(4, 3);
    for (uint32_t y = 0; y < 3; ++y) rgba.rows.emplace_back(px.begin() + y * 16, px.begin() + (y + 1) * 16);
    seed("image", "rgba.png", withSelector(0, fixtures::encodePNG(rgba)));
    seed("image", "rgba-as-4444.png", withSelector(12, fixtures::encodePNG(rgba)));
    fixtures::PngSpec palette;
    palette.width = 2, palette.height = 2, palette.colorType = 3, palette.bitDepth = 2, palette.interlaced = true;
    palette.rows = {{0x40}, {0xC0}};
    palette.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    palette.paletteAlpha = {255, 128};
    seed("image", "palette.png", withSelector(2, fixtures::encodePNG(palette)));
    seed("image", "grey.jpg", withSelector(6, fixtures::encodeJPEG(8, 8, 1, Bytes(64, 90))));
    seed("image", "cmyk.jpg", withSelector(0, fixtures::encodeJPEG(8, 8, 4, Bytes(256, 40))));
    seed("image", "alpha.tiff", withSelector(10, fixtures::encodeTIFF(2, 2, 4, 2, Bytes(16, 77))));
    seed("image", "rgb.tiff", withSelector(0, fixtures::encodeTIFF(3, 1, 3, 0, Bytes(9, 33))));
    seed("image", "lossless.webp", withSelector(1, fixtures::encodeWebPLossless(3, 3, rgbaPixels(3, 3))));
}

void pvrSeeds()
{
    const Bytes v2 = fixtures::makePVRv2(4, 4, 0x12, 64, Bytes(64, 0x5A));
    const Bytes v3 = fixtures::makePVRv3(fixtures::pvrV3Key("rgba", 8, 8, 8, 8), 4, 4, 3, Bytes(64 + 16 + 4, 0x33), 8);
    const Bytes v3rgb = fixtures::makePVRv3(fixtures::pvrV3Key("rgb", 5, 6, 5, 0), 2, 2, 1, Bytes(8, 0x71));
    seed("pvr", "v2.pvr", withSelector(0, v2));
    seed("pvr", "v3-mipmaps.pvr", withSelector(0, v3));
    seed("pvr", "v3-565.pvr", withSelector(0, v3rgb));
    seed("pvr", "v3.pvr.gz", withSelector(1, fixtures::gzipOf(v3)));
    seed("pvr", "v2.pvr.ccz", withSelector(2, fixtures::cczOf(v2)));
}

void zipSeeds(const std::string& scratch)
{
    const Bytes payload = testsupport::tileBytes({1, 2, 3, 0x80000001u, 70000, 0});
    seed("zip", "memory.zlib", withSelector(0, testsupport::zlibBytes(payload)));
    seed("zip", "memory.gz", withSelector(0, testsupport::gzipBytes(payload)));
    seed("zip", "file.gz", withSelector(1, fixtures::gzipOf(payload)));
    seed("zip", "file.ccz", withSelector(2, fixtures::cczOf(payload)));
    seed("zip", "buffer.ccz", withSelector(3, fixtures::cczOf(payload)));
    for (const int method : {0, Z_DEFLATED}) {
        const std::string path = scratch + "/seed.zip";
        std::filesystem::remove(path);
        testsupport::writeZip(path, {{"other.txt", "not this one", method}, {"entry.txt", text(payload), method}});
        seed("zip", method ? "deflated.zip" : "stored.zip", withSelector(4, fixtures::readFile(path)));
    }
}

std::string binaryPlistOf(const std::string& xml)
{
    plist_t tree = nullptr;
    plist_from_xml(xml.data(), uint32_t(xml.size()), &tree);
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(tree, &bytes, &length);
    std::string out(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(tree);
    return out;
}

// Sprite-sheet frames a.png, b.png and c.png of a 64 x 64 page in three formats.
std::string sheetOf(int format)
{
    std::string frames;
    if (format == 0) {
        frames = key("a.png", dict(key("x", real(0)) + key("y", real(0)) + key("width", real(8)) +
                                    key("height", real(8)) + key("offsetX", real(1)) + key("offsetY", real(-1)) +
                                    key("originalWidth", integer(10)) + key("originalHeight", integer(10))));
    } else if (format == 2) {
        frames = key("a.png", dict(key("frame", str("{{0,0},{8,8}}")) + key("offset", str("{0,0}")) +
                                    key("sourceSize", str("{8,8}")))) +
                 key("b.png", dict(key("frame", str("{{8,0},{16,8}}")) + key("rotated", plistBoolean(true)) +
                                    key("offset", str("{1,1}")) + key("sourceSize", str("{8,16}")))) +
                 key("c.png", dict(key("frame", str("{{0,8},{32,32}}")) + key("offset", str("{0,0}")) +
                                    key("sourceSize", str("{32,32}"))));
    } else {
        frames = key("c.png", dict(key("textureRect", str("{{10,20},{30,30}}")) + key("spriteSize", str("{30,30}")) +
                                    key("textureRotated", plistBoolean(false)) + key("spriteOffset", str("{1,-1}")) +
                                    key("spriteSourceSize", str("{32,32}")) + key("aliases", array(str("b.png")))));
    }
    const std::string metadata = format == 0 ? "" : key("format", integer(format)) + key("textureFileName", str("page.png"));
    return plist(key("frames", dict(frames)) + (metadata.empty() ? "" : key("metadata", dict(metadata))));
}

void plistSeeds()
{
    const std::string sample =
        plist(key("name", str("sample &amp; more")) + key("count", integer(-3)) + key("scale", real(0.5f)) +
              key("flag", plistBoolean(true)) + key("list", array(str("one") + dict(key("x", real(-1.25f))) + array(""))) +
              key("empty", dict("")));
    seed("plist", "sample.xml.plist", sample);
    seed("plist", "sample.bin.plist", binaryPlistOf(sample));
    seed("plist", "array.xml.plist",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><string>a</string>"
         "<integer>7</integer><false/></array></plist>\n");
    for (int format : {0, 2, 3}) {
        const std::string sheet = sheetOf(format);
        seed("spritesheet", "format" + std::to_string(format) + ".plist", sheet);
        if (format == 2) seed("spritesheet", "format2.bin.plist", binaryPlistOf(sheet));
    }
}

void animationSeeds()
{
    auto entry = [](const char* frame, float units) {
        return dict(key("spriteframe", str(frame)) + key("delayUnits", real(units)));
    };
    seed("animations", "version1.plist",
         plist(key("animations", dict(key("walk", dict(key("frames", array(str("a.png") + str("b.png") + str("x"))) +
                                                        key("delay", real(0.1f))))))));
    const std::string v2 =
        plist(key("animations",
                  dict(key("walk", dict(key("frames", array(entry("a.png", 1) + entry("c.png", 2))) +
                                        key("delayPerUnit", real(0.1f)) + key("loops", integer(2)) +
                                        key("restoreOriginalFrame", plistBoolean(true)))) +
                       key("jump", dict(key("frames", array(entry("b.png", 0.5f))) + key("delayPerUnit", real(1)))))) +
              key("properties", dict(key("format", integer(2)) + key("spritesheets", array(str("sheet.plist"))))));
    seed("animations", "version2.plist", v2);
    seed("animations", "version2.bin.plist", binaryPlistOf(v2));
}

void particleSeeds()
{
    const std::string common = key("maxParticles", integer(20)) + key("particleLifespan", real(1)) +
                               key("particleLifespanVariance", real(0.5f)) + key("duration", real(-1)) +
                               key("startParticleSize", real(8)) + key("finishParticleSize", real(2)) +
                               key("angle", real(90)) + key("angleVariance", real(20)) + key("speed", real(30)) +
                               key("startColorRed", real(1)) + key("startColorAlpha", real(1)) +
                               key("blendFuncSource", integer(770)) + key("blendFuncDestination", integer(1));
    seed("particles", "gravity.plist",
         plist(common + key("emitterType", integer(0)) + key("gravityx", real(0)) + key("gravityy", real(-10)) +
               key("radialAcceleration", real(2)) + key("tangentialAcceleration", real(-3)) +
               key("textureFileName", str("page.png"))));
    seed("particles", "radius.plist",
         plist(common + key("emitterType", integer(1)) + key("maxRadius", real(20)) + key("minRadius", real(2)) +
               key("rotatePerSecond", real(45)) + key("textureFileName", str("page.png"))));
    fixtures::PngSpec dot;
    dot.width = 2, dot.height = 2, dot.colorType = 6;
    dot.rows = {Bytes(8, 200), Bytes(8, 100)};
    const std::string embedded = testsupport::base64Encode(testsupport::gzipBytes(fixtures::encodePNG(dot)));
    seed("particles", "embedded.plist",
         plist(common + key("emitterType", integer(0)) + key("textureFileName", str("missing.png")) +
               key("textureImageData", str(embedded))));
}

// A layer's data element: gids as the map stores them, Base64 and optionally compressed.
std::string tmxData(const std::string& compression)
{
    Bytes raw = testsupport::tileBytes({1, 2, 3, 4, 0x80000002u, 0, 0x40000003u, 1, 4});
    if (compression == "zlib") raw = testsupport::zlibBytes(raw);
    if (compression == "gzip") raw = testsupport::gzipBytes(raw);
    const std::string attr = compression.empty() ? "" : " compression=\"" + compression + "\"";
    return "<data encoding=\"base64\"" + attr + ">" + testsupport::base64Encode(raw) + "</data>";
}

void tmxSeeds()
{
    for (const char* orientation : {"orthogonal", "isometric", "hexagonal"}) {
        for (const char* compression : {"", "zlib", "gzip"}) {
            const std::string map =
                std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"") +
                orientation +
                "\" width=\"3\" height=\"3\" tilewidth=\"8\" tileheight=\"8\">\n"
                " <properties><property name=\"music\" value=\"field\"/></properties>\n"
                " <tileset firstgid=\"1\" name=\"ground\" tilewidth=\"8\" tileheight=\"8\" spacing=\"0\" margin=\"0\">\n"
                "  <image source=\"tiles.png\" width=\"16\" height=\"16\"/>\n"
                "  <tile id=\"1\"><properties><property name=\"solid\" value=\"1\"/></properties></tile>\n"
                " </tileset>\n"
                " <layer name=\"floor\" width=\"3\" height=\"3\" opacity=\"0.5\" x=\"1\" y=\"2\">\n"
                "  <properties><property name=\"cc_vertexz\" value=\"automatic\"/></properties>\n  " +
                tmxData(compression) +
                "\n </layer>\n"
                " <objectgroup name=\"spawns\" x=\"1\" y=\"0\">\n"
                "  <object name=\"door\" type=\"exit\" x=\"10\" y=\"4\" width=\"8\" height=\"8\">\n"
                "   <properties><property name=\"to\" value=\"town\"/></properties>\n"
                "  </object>\n"
                "  <object name=\"area\" x=\"0\" y=\"16\"><polygon points=\"0,0 16,-8 5,5\"/></object>\n"
                "  <object name=\"path\" x=\"2\" y=\"2\"><polyline points=\"0,0 4,4\"/></object>\n"
                " </objectgroup>\n"
                "</map>\n";
            seed("tmx", std::string(orientation) + (*compression ? "-" : "") + compression + ".tmx", map);
        }
    }
}

void fontSeeds()
{
    const std::string font = "info face=\"K\" size=16 padding=1,2,3,4\r\n"
                             "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\r\n"
                             "page id=0 file=\"page.png\"\r\n"
                             "chars count=5\r\n"
                             "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=11 page=0\r\n"
                             "char id=86 x=10 y=0 width=12 height=12 xoffset=0 yoffset=2 xadvance=10 page=0\r\n"
                             "char id=87 x=22 y=0 width=14 height=16 xoffset=-1 yoffset=0 xadvance=12 page=0\r\n"
                             "char id=69 x=40 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=9 page=0\r\n"
                             "char id=32 x=40 y=40 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\r\n"
                             "kernings count=2\r\n"
                             "kerning first=65 second=86 amount=-3\r\n"
                             "kerning first=86 second=65 amount=-2\r\n";
    seed("bmfont", "crlf.fnt", font);
    std::string lf = font;
    for (std::size_t at; (at = lf.find('\r')) != std::string::npos;) lf.erase(at, 1);
    seed("bmfont", "lf.fnt", lf);
}

void armatureSeeds()
{
    using testsupport::ArmatureWriter;
    testsupport::ArmFile small = ArmatureWriter::generate(3, 2, 3);
    small.textures[0].contour = {{1, 2}, {3, 4}};
    small.movements[0].tracks[0].frames[0].easingParams = {0.1f, 0.2f, 0.3f, 0.4f};
    seed("armature", "figure.xml", std::string(1, '\0') + ArmatureWriter::xml(small));
    seed("armature", "figure.json", std::string(1, '\1') + ArmatureWriter::json(small));
    seed("armature", "figure.csb", std::string(1, '\2') + ArmatureWriter::csb(small, false));
    seed("armature", "figure-compressed.csb", std::string(1, '\2') + ArmatureWriter::csb(small, true));
    small.version = 1.5f;
    seed("armature", "figure-new.json", std::string(1, '\1') + ArmatureWriter::json(small));
    seed("armature", "figure-new.csb", std::string(1, '\2') + ArmatureWriter::csb(small, false));
}

void saxSeeds()
{
    seed("sax", "document.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- note -->\n<root a=\"1\" b='two'>\n"
         " <item name=\"x &amp; y\">text &lt;here&gt;</item>\n <empty/>\n <![CDATA[raw <data>]]>\n</root>\n");
    seed("sax", "plist.xml", plist(key("k", str("v"))));
}

void userDefaultsSeeds(const std::string& scratch)
{
    const std::string path = scratch + "/seed.store";
    {
        engine::platform::PlatformUserDefaults store(path);
        store.setString("name", "somebody");
        store.setInt("count", -42);
        store.setBool("flag", true);
        store.setFloat("volume", 0.75f);
        store.setDouble("ratio", 1.0 / 3);
        store.setData("blob", {0, 1, 2, 255});
        store.sync();
    }
    seed("userdefaults", "store", withSelector(0, fixtures::readFile(path)));
    seed("userdefaults", "store-checksummed", withSelector(2, fixtures::readFile(path)));
    seed("userdefaults", "legacy.xml",
         std::string(1, '\1') +
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot><name>somebody</name>"
             "<flag>true</flag><other>kept</other></userDefaultRoot>\n");
}

// Index cache files of a seekable table, framed as the loader writes them (version 1).
void mstIndexSeeds()
{
    auto framed = [](unsigned selector, const std::function<void(std::ostream&)>& body) {
        std::ostringstream out;
        out.put(static_cast<char>(selector));
        writeMstU32(out, 0xC7A40000u);
        writeMstU32(out, 1);
        body(out);
        writeMstU32(out, 0x0000C7A4u);
        return out.str();
    };
    const std::map<int, IndexEntry> ints = {{1, {0, 4}}, {2, {5, 8}}, {7, {15, 8}}, {9, {0, 40}}};
    const std::map<MstIntPair, IndexEntry> pairs = {{{1, 9}, {0, 4}}, {{2, 0}, {15, 8}}};
    seed("mst_index", "ints.i", framed(0, [&](std::ostream& out) {
        writeMstKeyIndex(out, ints);
        writeIndexMap({{3, {1, 2}}, {4, {}}}, out);
    }));
    seed("mst_index", "empty.i", framed(0, [](std::ostream& out) {
        writeMstKeyIndex(out, std::map<int, IndexEntry>());
        writeIndexMap({}, out);
    }));
    seed("mst_index", "pairs.i", framed(1, [&](std::ostream& out) {
        writeMstKeyIndex(out, pairs);
        writeIntToPairListMap({{5, {{1, 9}, {2, 0}}}}, out);
        writePairToIntListMap({{{1, 9}, {6, 7}}}, out);
    }));
}

// Text tables: a plain table, a deciphered one, its enciphered file (lines enciphered under the
// target's key, as the content server writes them) and a format with parameter tags.
void textTableSeeds()
{
    const std::string table = "HELLO^hi^ni^an^salut^hallo^hola\nBLANK^ ^ ^ ^ ^ ^ \nno fields\nSHORT^only\nTAIL^t^t^t^t^t^t";
    seed("texttable", "plain.txt", std::string(1, char(0)) + table);
    seed("texttable", "deciphered-french.txt", std::string(1, char(1 + 4 * 3)) + table);
    std::string cipher, line;
    for (const char* record : {"HELLO^hi^^^salut^^", "BYE^bye^^^^^adios"}) {
        encryptAes256Base64(record, fuzzsupport::textTableFuzzKey().c_str(), line);
        cipher += line + "\n\n";
    }
    seed("texttable", "enciphered.dat", std::string(1, char(2)) + cipher);
    seed("texttable", "format.txt", std::string(1, char(3)) + "%s has %d (%.1f)%% %n <param=self>\n<param=>x");
}

// The account backup: a file written by the save data under the target's key, the same with a
// zero length field, an account record and a browsed-bundles text.
void accountBackupSeeds(const std::string& scratch)
{
    if (!fuzzsupport::loadAccountBackupFuzzKey(scratch)) return;
    engine::platform::setWritableDataRoot(scratch);
    SaveData* save = SaveData::shared();
    if (save->writeAccountBackup("u-3141", "Quillon,2,1,0,0,0,CT77,0,0,0,0,0,lnk1,0,12,34")) {
        // The backup reaches the disk on the file writer's thread.
        platform::FileWriter::shared().flush();
        const std::string file = text(fixtures::readFile(save->backupFilePath()));
        seed("accountbackup", "backup.dat", std::string(1, char(0)) + file);
        seed("accountbackup", "zero-length.dat", std::string(1, char(0)) + std::string(4, '\0') + file.substr(4));
    }
    save->deleteBackupFile();
    engine::platform::setWritableDataRoot("");
    KeyTable::clear();
    seed("accountbackup", "record.txt", std::string(1, char(1)) + "Ann,3,0,2,rc,5,c9,0,t,1,tx,pid,0,l2,7,0");
    seed("accountbackup", "bundles.txt", std::string(1, char(2)) + "5:1,7:0,0:3,-2:1,9:,12:4");
}

// Packed archives written by the content builder from a listing (groups, attributes, a
// scrambled entry, an empty file), an empty archive, and the damaged forms a reader must refuse
// (an entry outside the file, a cut file, a climbing name, a path named twice, an entry
// repeated in its group, overlapping bytes).
void archiveSeeds(const std::string& scratch)
{
    const std::string folder = scratch + "/archive";
    std::filesystem::create_directories(folder);
    const std::map<std::string, std::string> sources = {
        {"top.bin", "png bytes stand here"}, {"list.csv", "1,2\n3,4\n"}, {"empty.csv", ""}, {"cell.bin", "cell"}};
    for (const auto& [name, bytes] : sources) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    std::ofstream(folder + "/listing.txt") << "image/ui/top.png top.bin\n"
                                              "layout/list.csv list.csv scrambled title hd\n"
                                              "layout/empty.csv empty.csv - title\n"
                                              "battle/cell.png cell.bin - battle\n"
                                              "battle/list.csv list.csv - battle hd\n";
    std::string error;
    if (server::writeArchiveFromListing(folder + "/listing.txt", folder + "/built.cpk", error))
        seed("archive", "built.cpk", text(fixtures::readFile(folder + "/built.cpk")));
    else
        std::fprintf(stderr, "archive seed: %s\n", error.c_str());

    crifs::ArchiveWriter full;
    full.addFile("image/ui/top.png", "png bytes stand here");
    full.addFile("layout/list.csv", "1,2\n3,4\n", "scrambled", "title", "hd");
    full.addFile("layout/empty.csv", "", "", "title", "");
    full.addFile("battle/cell.png", "cell", "", "battle", "");
    seed("archive", "empty.cpk", crifs::ArchiveWriter().bytes());
    crifs::ArchiveWriter outside = full;
    outside.breakOffset(1);
    seed("archive", "outside.cpk", outside.bytes());
    crifs::ArchiveWriter cut = full;
    cut.truncate(5);
    seed("archive", "truncated.cpk", cut.bytes());
    crifs::ArchiveWriter climbing;
    climbing.addFile("../up.txt", "x");
    seed("archive", "climbing.cpk", climbing.bytes());
    crifs::ArchiveWriter twice = full;
    twice.addFile("image/ui/top.png", "a second entry of the same name");
    seed("archive", "named-twice.cpk", twice.bytes());
    crifs::ArchiveWriter repeated = full;
    repeated.repeatEntry(3, 40);
    seed("archive", "repeated.cpk", repeated.bytes());
    crifs::ArchiveWriter overlapping = full;
    overlapping.overlapEntry(3, 1);
    seed("archive", "overlapping.cpk", overlapping.bytes());
}

// Cue sheets from the audio kit's writer, and the broken forms its reader must refuse.
void cueSheetSeeds()
{
    criatom::CueSheetWriter sheet;
    sheet.addCue(0, "tap", "se/tap.wav");
    sheet.addCue(1, "back", "se/back.wav");
    sheet.addCue(65535, "last", "last.wav");
    seed("cuesheet", "sheet.acb", sheet.bytes());
    seed("cuesheet", "empty.acb", criatom::CueSheetWriter().bytes());
    criatom::CueSheetWriter twice;
    twice.addCue(4, "one", "a.wav");
    twice.addCue(4, "two", "b.wav");
    seed("cuesheet", "twice.acb", twice.bytes());
    criatom::CueSheetWriter climbing;
    climbing.addCue(1, "up", "../up.wav");
    seed("cuesheet", "climbing.acb", climbing.bytes());
    seed("cuesheet", "truncated.acb", sheet.bytes().substr(0, 12));
}

// Movies from the movie kit's writer: opaque and with alpha, odd sizes, and the broken forms.
void movieSeeds()
{
    crimana::MovieWriter opaque(6, 4, false, 30);
    opaque.addRgbFrame(255, 0, 0);
    opaque.addRgbFrame(0, 0, 255);
    seed("movie", "opaque.mov", opaque.bytes());
    crimana::MovieWriter alpha(3, 5, true, 12);
    alpha.addSolidFrame(16, 128, 128, 0);
    seed("movie", "alpha.mov", alpha.bytes());
    crimana::MovieWriter claims = opaque;
    claims.claimExtraFrames(1);
    seed("movie", "short.mov", claims.bytes());
    seed("movie", "truncated.mov", opaque.bytes().substr(0, 20));
}

} // namespace

// The master-data answer parts and table rows: a selector byte, then the JSON value.
void dataPartSeeds()
{
    const struct {
        unsigned selector;
        const char* name;
        const char* json;
    } seeds[] = {
        {0, "versions.json",
         R"([{"a4hXTIm0":"F_UNIT_MST","wM9AfX6I":"3"},{"a4hXTIm0":"F_RSC_VERSION","wM9AfX6I":"12"},)"
         R"({"a4hXTIm0":"F_MATERIA_LIMIT_MST","wM9AfX6I":2},{"a4hXTIm0":"F_AREA_MST","wM9AfX6I":"0"}])"},
        {0x80, "versions-background.json", R"([{"a4hXTIm0":"F_TEXT_TEXT_EN","wM9AfX6I":"5"}])"},
        {1, "app-version.json", R"({"1X65WPLU":"https://store.example/app","Wk1v6upb":"Update"})"},
        {2, "resources.json",
         R"([{"9ZCEWn0z":"5","wM9AfX6I":"2","D0f6Cn7Q":"null","dT2gJ1vH":"7"},{"9ZCEWn0z":"0","wM9AfX6I":"1"}])"},
        {3, "map-resources.json", R"([{"Xtg01gcC":"3","wM9AfX6I":"4","D0f6Cn7Q":"map/a"}])"},
        {4, "dungeon.json", R"([{"6uIYE15X":"40","0G7J2vfD":"1","dX0SkK3j":"3","pJ56sAEo":"cave.cpk"}])"},
        {5, "localized.json", R"([{"9ZCEWn0z":"2","86SWOBTb":"3","Qs25cPB7":"4","OzT5lSz3":"1"}])"},
        {6, "rows.json",
         R"([{"9ZCEWn0z":"21","dX0SkK3j":"400","pJ56sAEo":"song.acb","3LHdc6Qa":"sound/bgm","OzT5lSz3":"4"},)"
         R"({"9ZCEWn0z":"22","dX0SkK3j":"1","pJ56sAEo":"town.cpk","3LHdc6Qa":"../up","drE35YcF":"tuto","86SWOBTb":"2"},)"
         R"({"gu8McTA6":"HELP_URL","1X65WPLU":"/help"},{"gu8McTA6":"SERIAL_CODE_URL","1X65WPLU":"/serial"}])"},
    };
    for (const auto& s : seeds) seed("dataparts", s.name, std::string(1, char(s.selector)) + s.json);
}

void timelineSeeds()
{
    seed("timeline", "walk.json", timelinetest::walkAnimation());
    seed("timeline", "every-frame.json", timelinetest::everyFrameAnimation());
    seed("timeline", "disordered.json", timelinetest::disorderedAnimation());
    seed("nodefile", "walk.json", timelinetest::walkNodeFile());
    seed("scenefile", "stage.json", scenetest::stageScene());
    seed("scenefile", "one.json", R"({"classname":"CCNode","objecttag":5,"components":[
        {"classname":"CCComAttribute","name":"stats","fileData":{"path":"stats.json","resourceType":0}}],
      "gameobjects":[{"classname":"CCNode","x":4,"visible":0,"components":[
        {"classname":"CCSprite","name":"look","fileData":{"path":"art/small.png","resourceType":0}},
        {"classname":"CCGadget"},null]},{"classname":"CCNode","gameobjects":[{"classname":"Other"}]}]})");
}

void triggerSeeds()
{
    std::string scene = scenetest::triggerScene();
    for (const char* name : {"TestCondition", "TestAction"}) {
        const std::string from = std::string("\"") + name + "\"";
        const std::string to = std::string("\"Fuzz") + (name[4] == 'C' ? "Condition" : "Action") + "\"";
        for (size_t at = scene.find(from); at != std::string::npos; at = scene.find(from, at + to.size()))
            scene.replace(at, from.size(), to);
    }
    seed("triggers", "scene.json", std::string(1, '\0') + scene);
    const std::vector<unsigned char> stored = scenetest::triggerSceneBinary(scene, false);
    const std::vector<unsigned char> packed = scenetest::triggerSceneBinary(scene, true);
    seed("triggers", "scene.csb", std::string(1, '\1') + std::string(stored.begin(), stored.end()));
    seed("triggers", "scene-zlib.csb", std::string(1, '\1') + std::string(packed.begin(), packed.end()));
}

void sceneBinarySeeds()
{
    for (const bool compress : {false, true}) {
        const std::vector<unsigned char> stage = scenetest::sceneBinary(scenetest::stageScene(), compress);
        seed("scenebinary", compress ? "stage-zlib.csb" : "stage.csb", std::string(stage.begin(), stage.end()));
    }
    const std::vector<unsigned char> triggers = scenetest::sceneBinary(scenetest::triggerScene(), false);
    seed("scenebinary", "triggers.csb", std::string(triggers.begin(), triggers.end()));
}

void componentSeeds()
{
    const std::string record =
        R"({"id":0,"classname":"CCComAttribute","name":"stats","fileData":{"path":"stats.json","plistFile":"","resourceType":0}})";
    rapidjson::Document document;
    document.Parse(record.c_str());
    const std::vector<unsigned char> binary = testsupport::CsbWriter::writeJson(document, "component", false);
    seed("components", "record.json", std::string(1, '\0') + record);
    seed("components", "record.csb", std::string(1, '\1') + std::string(binary.begin(), binary.end()));
    seed("components", "attributes.json", std::string(1, '\2') + R"({"hp":3,"label":"fern","rate":null})");
}

void possessionPartSeeds()
{
    const struct {
        unsigned selector;
        const char* name;
        const char* json;
    } seeds[] = {
        {0, "items.json", R"({"HpL3FM4V":"501:3,502:0,503:-1,504:2,"})"},
        {1, "materia.json", R"([{"HpL3FM4V":"77:1,,78"}])"},
        {2, "equipment.json", R"({"HpL3FM4V":"9:1:4"})"},
        {3, "world-refresh.json", R"({"0Zpuzj7E":300})"},
        {4, "market.json", R"({"TzvJwA60":"acct","V6wP5opU":"tx","6tSP4s8J":"4","Yc8Mm6y7":"x9"})"},
    };
    for (const auto& s : seeds) seed("possessionparts", s.name, std::string(1, char(s.selector)) + s.json);
}

// Answers written by the game server's own writer under the target's keys, and clear bodies for
// the paths that seal the input themselves.
void answerSeeds(const std::string& scratch)
{
    const std::string signingKey = scratch + "/answer_signing.pem";
    std::ofstream(signingKey) << fuzzsupport::answerFuzzPem(false);
    server::ServerKeys keys;
    keys.set("request", fuzzsupport::kAnswerFuzzRequestId, fuzzsupport::answerFuzzPayloadKey());
    server::GameServer writer(keys, server::TlsFiles{}, signingKey);
    writer.setClock([] { return std::int64_t{1488717296}; });
    server::GameAnswer answer;
    answer.tags["IVpWL6x5"] = {{{"qrVcDe48", "seedSignal"}}};
    answer.tags["FcSk8kL4"] = {{{"7oV2cXfm", "fern"}, {"Zb5xEp30", "12"}}};
    answer.tags["8J1R5PXG"] = {{{"9xB4WnRc", "0f0a"}}, {{"9xB4WnRc", "ff"}}};
    answer.message = true;
    answer.messageValue = "3";
    answer.messageKind = "11";
    answer.messageText = "SEED_NOTE";
    server::GameAnswer unsigned_ = answer;
    unsigned_.signature = server::SignatureMode::Missing;
    server::GameAnswer headerOnly;
    headerOnly.noBody = true;
    server::GameAnswer emptyList;
    emptyList.emptyListBody = true;
    const std::string key = fuzzsupport::answerFuzzPayloadKey();
    for (char selector : {'\0', '\1'}) {
        const std::string path = selector == '\0' ? "foreground-" : "background-";
        seed("answers", path + "full.json", std::string(1, selector) + writer.writeAnswer(answer, key));
        seed("answers", path + "unsigned.json", std::string(1, selector) + writer.writeAnswer(unsigned_, key));
        seed("answers", path + "header-only.json", std::string(1, selector) + writer.writeAnswer(headerOnly, key));
        seed("answers", path + "empty-list.json", std::string(1, selector) + writer.writeAnswer(emptyList, key));
    }
    const char* bodies[] = {
        R"({"IVpWL6x5":[{"qrVcDe48":"seedSignal"}],"FcSk8kL4":{"7oV2cXfm":"fern","Zb5xEp30":12.5}})",
        R"({"8J1R5PXG":[[{"9xB4WnRc":"0f"}],{"9xB4WnRc":null}],"q02dyFhL":"lone","zzUnknwn":[true,false]})",
        "[]",
    };
    for (int i = 0; i < 3; ++i) {
        seed("answers", "sealed-foreground-" + std::to_string(i) + ".json", std::string(1, '\2') + bodies[i]);
        seed("answers", "sealed-background-" + std::to_string(i) + ".json", std::string(1, '\3') + bodies[i]);
    }
}

void frameActionSeeds()
{
    for (const auto& [name, json] : {std::pair{"carried.csb", frameactiontest::kCarriedKeyFrames},
                                     std::pair{"tracks.csb", frameactiontest::kTwoTracks}}) {
        const std::vector<unsigned char> bytes = frameactiontest::binaryOf(json);
        seed("frameactions", name, std::string(bytes.begin(), bytes.end()));
    }
}

void layoutSeeds()
{
    const std::string json = layoutfixture::layoutText("0.2.5.0");
    seed("layouts", "tree.json", json);
    rapidjson::Document document;
    document.Parse(json.c_str());
    seed("layouts", "tree.csb", text(testsupport::CsbWriter::writeJson(document, "layout", false)));
    seed("layouts", "packed.csb", text(testsupport::CsbWriter::writeJson(document, "layout", true)));
    // The older form: without a version, at 0.2.4.9, and a scene using its plain texture names.
    seed("layouts", "older.json", layoutfixture::layoutText(""));
    seed("layouts", "older249.json", layoutfixture::layoutText("0.2.4.9"));
    seed("layouts", "older-scene.json", layoutfixture::sceneLayout(true, ""));
    const std::string scene = layoutfixture::sceneLayout(false, "0.2.5.0");
    seed("layouts", "scene.json", scene);
    rapidjson::Document sceneDocument;
    sceneDocument.Parse(scene.c_str());
    seed("layouts", "scene.csb", text(testsupport::CsbWriter::writeJson(sceneDocument, "layout", false)));
}

void sceneLayoutSeeds()
{
    const std::string table = scenelayoutfixture::kSceneTable;
    seed("layouttable", "table.csv", table);
    seed("layouttable", "odd.csv", ",,1,,2,3,4,5,name,img.png\r\n1.5e3,-7,inf,nan,99999999999,big\n1,2,3,4,5\n\n9,9,9,9,9,tail");
    seed("scenelayout", "scene.xml", scenelayoutfixture::kSceneFile);
    const std::string file = scenelayoutfixture::kSceneFile;
    seed("scenelayout", "truncated.xml", file.substr(0, file.size() / 2));
    seed("scenelayout", "bare.xml", "<GameScene/>");
}

void motionSequenceSeeds()
{
    seed("motionsequence", "idle.csv", unitmotionfixture::kIdleRows);
    seed("motionsequence", "broken.csv", unitmotionfixture::kBrokenRows);
}

void ccbiSeeds()
{
    seed("ccbi", "scene.ccbi", text(testsupport::ccbiSceneDocument()));
    seed("ccbi", "cell.ccbi", text(testsupport::ccbiCellDocument()));
    // A document that embeds the input itself ("cell.ccbi" is the input), with deferred binding.
    testsupport::CcbiWriter nested;
    nested.u(1).f(1).str("main").u(0).s(0).u(1).f(0.5f).str("call").u(1).u(0).s(0);
    nested.nodeHead("CCNode", 1, "root", true, "Controller").u(1).u(0).u(1).str("rotation").u(5).u(2);
    nested.f(0).u(2).f(2).f(0).f(1).u(0).f(90);
    nested.u(1).u(0).prop(1, "contentSize").f(64).f(64).u(0);
    nested.u(1);
    nested.nodeHead("CCBFile", 2, "inner", true, "").u(0).u(1).u(0).prop(23, "ccbFile").str("cell.ccb");
    nested.u(0);
    seed("ccbi", "deferred.ccbi", text(nested.finish(5, true)));
}

void uiSeeds()
{
    using testsupport::ProjectAnimationSpec;
    seed("ss5project", "gate.ssfx",
         testsupport::ss5ProjectBytes("gate.png", {{"gate/open", 10, 10, {{3, "open"}, {7, "appear"}}},
                                                   {"idle", 2, 30, {}}}));
    seed("ss5project", "one-frame.ssfx", testsupport::ss5ProjectBytes("", {{"a", 1, 120, {{0, "x"}}}}));
    std::string font = "info face=\"numbers\" size=18\ncommon lineHeight=18 base=14 pages=1\n";
    for (char c : std::string("0123456789%x"))
        font += testsupport::fontGlyphLine(c, (c - '0') * 12, 11, 18, 12) + "\n";
    seed("fontinfo", "numbers.fnt", font);
    seed("fontinfo", "repeated.fnt", testsupport::fontGlyphLine('1', 0, 8, 10, 8) + "\n" +
                                         testsupport::fontGlyphLine('1', 8, 8, 10, 9) + "\nchar id=50 letter=");
}

void markupSeeds()
{
    seed("markup", "styles.txt", "say <color=255:0:0>vorn</color> and <size=30>big</size><br><center>mid</center>");
    seed("markup", "case.txt", "<case=upper>quel</case> <case=lower>FIN</case><right>end</right><page>x");
    seed("markup", "broken.txt", "a < b <color=9:9>c<size=>d<size=0>e<zzz>f<");
    seed("markup", "wide.txt", "\xE4\xB8\x80\xE4\xBA\x8C \xEB\xA0\x88<br><br>\xE9\x9B\xB7 long words here to wrap");
}

// The stored text as the shared list writes it, plus a text with a record of each bad length.
void sortFilterSeeds()
{
    SortFilterList* list = SortFilterList::shared();
    SortFilter* filter = SortFilterList::findOrAddFilter(list, 240, 4);
    filter->setValueAt(0x30000, 1);
    filter->updateFlag();
    SortFilterList::findOrAddFilter(list, 401, 0);
    seed("sortfilter", "saved.txt", SortFilterList::toText(list));
    seed("sortfilter", "bad_lengths.txt", SortFilterList::toText(list) + ",1:2:3:4:5,1:2:3:4:5:6:7,,:::::");
    SortFilterList::purgeShared();
}

// The stored tab text as the shared list writes it, plus records of each bad length.
void itemListTabSeeds()
{
    ItemListTabDataList::find(22, 1)->setTab(3);
    ItemListTabDataList::find(21, 0);
    const std::string saved = ItemListTabDataList::toText(ItemListTabDataList::shared());
    seed("itemlisttabs", "saved.txt", saved);
    seed("itemlisttabs", "bad_lengths.txt", saved + ",1:2,1:2:3:4,,::,0:5:5,-3:x:9");
    ItemListTabDataList::purgeShared();
}

void messageScriptSeeds()
{
    seed("messagescript", "tags.txt",
         "<name=300001><br><br>hi <color=255:0:0>red</color><wait=3>x<keywait><page><br>y<speed=2>z<param=2><choice>");
    seed("messagescript", "odd.txt", "</size>a<name_npc=4><invalid_touchwait>b<valid_touchwait><param=0><open");
}

void xmlResourceSeeds()
{
    seed("xmlresource", "attributes.xml", "<list><item name=\"lamp\" size=\"2\"/>a&amp;b<![CDATA[<c>]]></list>");
    seed("xmlresource", "unclosed.xml", "<a><b>x</a>");
    seed("xmlresource", "entity.xml", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>");
}

void noticeSeeds()
{
    seed("notice", "languages.json", R"({"en":"Gate closed","fr":"Porte close","de":""})");
    seed("notice", "key.txt", "CONNECT_ERROR");
    seed("notice", "broken.json", R"({"en":"private words)");
    seed("notice", "odd.json", R"({"en":7,"fr":null,"":[1,{"en":"x"}]})");
}

// A slot count byte, then a per-slot value text.
void indexedValuesSeeds()
{
    seed("indexedvalues", "slots.txt", std::string("\x04") + "1-500@3-20");
    seed("indexedvalues", "odd.txt", std::string("\x03") + "0-9@@-1-4@2-x@3-2147483648@2-7");
    seed("indexedvalues", "flags.txt", std::string("\x08") + "0,0,1,0,0,0,0,0");
}

// Short sounds in each format the sound engine decodes, as effects (selector below 0x80) and as
// music; the selector's low bits pick the extension the target gives the file.
void soundSeeds(const std::string& scratch)
{
    struct SoundSeed {
        const char* name;
        unsigned selector;
        int format;
        int channels;
    } seeds[] = {
        {"m16.wav", 0, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
        {"s8.wav", 1, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2},
        {"deep.caf", 2, SF_FORMAT_CAF | SF_FORMAT_PCM_24, 1},
        {"wide.aiff", 3, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2},
        {"tone.flac", 4, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1},
        {"tone.ogg", 5, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2},
        {"music.ogg", 0x85, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1},
        {"music.wav", 0x80, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
    };
    for (const SoundSeed& s : seeds) {
        const std::string path = audiotest::writeSound(scratch + "/" + s.name, s.format, s.channels, 8000, 400);
        if (!path.empty()) seed("sound", s.name, withSelector(s.selector, audiotest::readBytes(path)));
    }
}

// Request bodies of the server's request target: envelopes as the client writes them, under
// the target's two request keys, and ones it must refuse.
void serverRequestSeeds()
{
    const auto envelope = [](const std::string& id, const std::string& key, const std::string& payload) {
        std::string cipher;
        encryptAes256Base64(payload.c_str(), key.c_str(), cipher);
        return "{\"TEAYk6R1\":{\"ytHoz4E2\":\"1207\",\"z5hB3P01\":\"" + id + "\"},\"t7n6cVWf\":{\"qrVcDe48\":\"" +
               cipher + "\"}}";
    };
    seed("serverrequest", "own.json", envelope("FzReq001", "fzkey001", R"({"FcSk8kL4":[{"9Tbns0eI":"42"}]})"));
    seed("serverrequest", "array.json", envelope("FzReq002", "fzkey002", "[1,2]"));
    seed("serverrequest", "unknown.json", envelope("Unknown9", "fzkey001", "{}"));
    seed("serverrequest", "no-payload.json", R"({"TEAYk6R1":{"z5hB3P01":"FzReq001"}})");
}

// Master files of the master-file target, under its key: rows for the row loader (even
// selectors) and for the parsable tables (odd ones), with an empty line and a broken one.
void mstFileSeeds()
{
    const std::string key = fuzzsupport::textTableFuzzKey();
    const auto rows = [&key](std::initializer_list<const char*> plain) {
        std::string file, line;
        for (const char* row : plain) {
            encryptAes256Base64(row, key.c_str(), line);
            file += line + "\n";
        }
        return file;
    };
    seed("mstfile", "rows.dat", std::string(1, char(0)) + rows({R"({"a1b2c3d4":"7"})", R"({"a1b2c3d4":"8"})"}) + "\n");
    seed("mstfile", "broken.dat", std::string(1, char(0)) + rows({R"({"a1b2c3d4":"7"})"}) + "not base64\n");
    for (unsigned table = 0; table < 4; ++table)
        seed("mstfile", "table" + std::to_string(table) + ".dat",
             std::string(1, char(1 + 2 * table)) + rows({R"({"0HUPxDf1":"3","qtkvrS60":"icon_3.png"})", "[{\"x\":\"1\"}]"}));
}

// Update packages: a folder and a file in it, stored and deflated, and names that try to leave
// the storage folder.
// The suspend slot: slot texts made by the tests' records (a counter of two lines, a place whose
// name holds escaped characters, the monster record's "none", an empty record), a stored value
// and its cipher bytes as the slot writer makes them under the target's keys.
void suspendSlotSeeds(const std::string& scratch)
{
    using namespace suspendtest;
    if (!loadSuspendTestKeys(scratch)) return;
    engine::platform::setWritableDataRoot(scratch);
    engine::platform::PlatformUserDefaults::resetStandard();
    LivePlace place{"Ma\"ri@n\nor", 4, 5};
    CounterRecord* counter = new CounterRecord();
    counter->toWrite = 3;
    counter->retain();
    PlaceRecord* placeRecord = new PlaceRecord(&place);
    placeRecord->retain();
    const std::string slotText = counter->toText() + "@" + placeRecord->toText() + "@none@{}";
    seed("suspendslot", "records.txt", std::string(1, char(0)) + slotText);
    seed("suspendslot", "none.txt", std::string(1, char(0)) + "none");
    engine::CCArray* list = listOf({counter, placeRecord});
    SuspendManager::shared()->writeSuspendSlot(list, kSuspendTownSlot, kSuspendTownSlot);
    list->release();
    counter->release();
    placeRecord->release();
    const std::string value = loadUserDefault(kSuspendTownSlot).value_or("");
    seed("suspendslot", "stored.txt", std::string(1, char(1)) + value);
    const std::vector<unsigned char> bytes = base64::decode(value);
    seed("suspendslot", "cipher.bin", std::string(1, char(2)) + std::string(bytes.begin(), bytes.end()));
    engine::platform::PlatformUserDefaults::resetStandard();
    engine::platform::setWritableDataRoot("");
    KeyTable::clear();
}

void packageSeeds(const std::string& scratch)
{
    const std::string path = scratch + "/package.zip";
    const auto zipped = [&path](const std::vector<testsupport::ZipEntry>& entries) {
        std::filesystem::remove(path);
        testsupport::writeZip(path, entries);
        return text(fixtures::readFile(path));
    };
    seed("package", "folder.zip", zipped({{"res/", ""}, {"res/a.txt", "alpha", 0}, {"b.txt", "beta beta beta"}}));
    seed("package", "escape.zip", zipped({{"../out.txt", "x"}, {"/abs.txt", "y"}}));
}

// Effect files with a node of every kind (curves, names, patterns and lists filled), one with
// 16-bit names; models with and without texture coordinates; a shader pack of three sections.
void effectSeeds()
{
    using namespace testsupport;
    seed("effectfile", "kinds.bmb", text(BmbWriter::write(bmbEveryKindFile()).bytes));
    BmbFile wide;
    wide.wideNames = true;
    wide.names[0] = {std::string("@\x01" "AB", 4), "CDEF"};
    seed("effectfile", "wide.bmb", text(BmbWriter::write(wide).bytes));
    seed("effectfile", "empty.bmb", text(BmbWriter::write(BmbFile{}).bytes));

    M3rMesh plain = m3rStrip(3);
    plain.texture2 = "moss";
    seed("modelfile", "strip.m3r", text(writeM3r({plain, m3rStrip(1, true)}).bytes));
    seed("modelfile", "empty.m3r", text(writeM3r({}).bytes));

    const std::vector<std::string> sections[3] = {{"void main(){gl_Position=vec4(0);}"}, {"void main(){}", "precision lowp float;"}, {"part"}};
    seed("shaderpack", "pack.bin", text(writeShaderPack(sections)));
}

// Map packs of the writer's fixture at several versions (whole and cut in a page), one event
// record of each kind, scripts and map text tables.
void mapPackSeeds()
{
    const picojson::value source = mapfixture::parse(mapfixture::source());
    for (int version : {1014, 1023, 1024, 1033, 1046}) {
        std::string bytes, error;
        if (!server::writeMapPackBytes(source, version, bytes, error)) continue;
        seed("mappack", "pack" + std::to_string(version) + ".bin", std::string(1, char(4 * 7)) + bytes);
        seed("mappack", "cut" + std::to_string(version) + ".bin",
             std::string(1, char(4 * 12)) + bytes.substr(0, bytes.size() * 3 / 4));
    }
    // The event records of map 7 at 1046: the block's tail, found by writing the map without them.
    std::string with, without, error;
    const std::string bare = R"({"maps": [{"id": 1, "width": 1, "height": 1}]})";
    const std::string events = R"({"maps": [{"id": 1, "width": 1, "height": 1, "events": [
        {"id": 70000, "type": 31, "pages": [{"graphic": 1, "effect": {"id": 2, "file": "fx", "layer": 4},
                                             "conditions": [[5, 1]], "labels": [0, 1], "script": "0102"}]}]}]})";
    if (server::writeMapPackBytes(mapfixture::parse(bare), 1046, without, error) &&
        server::writeMapPackBytes(mapfixture::parse(events), 1046, with, error))
        seed("mappack", "event1046.bin", std::string(1, char(1 + 4 * 37)) + with.substr(without.size()));
    seed("mappack", "scripts.bin", std::string(1, char(2)) + std::string("\x00\x00\x00\x02xy\x00\x00\x00\x09z", 11));
    seed("mappack", "texts.txt", std::string(1, char(3)) + server::mapTextTable(source, "texts") + "bare line\n^^\n");
}

// The battle tests' saved records of buffs (0), ailments (1) and passive limits (2).
void battleRecordSeeds()
{
    seed("battlerecords", "buffs.txt", std::string("\x00") + "1:25:0:6&2:5,6:3:4:1:1:0:2:0:7&5:&9:10");
    seed("battlerecords", "buff-variants.txt", std::string("\x00") + "215:2,0,0,4:0:3&216:-1:7:-1:0:0:1:1:0:0");
    seed("battlerecords", "ailments.txt",
         std::string("\x01") + "none:none:1:8:8:50:25:4:&none:none&none:none:25:5:7:100:100:7:50:3:5#6;49:");
    seed("battlerecords", "ailment-caster.txt", std::string("\x01") + "1:0:3:4:4:30:20:4:&2:9:99:1:1:0:0:0:");
    seed("battlerecords", "limits.txt", std::string("\x02") + "4:2_0:1:1&4:7_1:2&4:9_2:0:0");
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_seedRoot = argv[1];
    fixtures::ScratchDir scratch;
    imageSeeds();
    pvrSeeds();
    sortFilterSeeds();
    itemListTabSeeds();
    indexedValuesSeeds();
    battleRecordSeeds();
    zipSeeds(scratch.path());
    plistSeeds();
    animationSeeds();
    particleSeeds();
    tmxSeeds();
    fontSeeds();
    saxSeeds();
    dataPartSeeds();
    armatureSeeds();
    userDefaultsSeeds(scratch.path());
    mstIndexSeeds();
    textTableSeeds();
    mapPackSeeds();
    accountBackupSeeds(scratch.path());
    timelineSeeds();
    triggerSeeds();
    sceneBinarySeeds();
    componentSeeds();
    possessionPartSeeds();
    answerSeeds(scratch.path());
    frameActionSeeds();
    layoutSeeds();
    ccbiSeeds();
    sceneLayoutSeeds();
    motionSequenceSeeds();
    uiSeeds();
    markupSeeds();
    messageScriptSeeds();
    noticeSeeds();
    archiveSeeds(scratch.path());
    cueSheetSeeds();
    movieSeeds();
    xmlResourceSeeds();
    soundSeeds(scratch.path());
    serverRequestSeeds();
    mstFileSeeds();
    suspendSlotSeeds(scratch.path());
    packageSeeds(scratch.path());
    effectSeeds();
    std::printf("fuzz seeds: %d files in %s\n", g_seedCount, g_seedRoot.c_str());
    return 0;
}
