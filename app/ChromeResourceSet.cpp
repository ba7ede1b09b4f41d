#include "app/ChromeResourceSet.h"

#include "engine/platform/ImageEncoder.h"
#include "engine/platform/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

namespace {

using Art = ChromeResourceSet::Art;
using Colour = ChromeResourceSet::Colour;

constexpr Colour kClear{0, 0, 0, 0};
// The field inside text boxes and tickers, light so that dark ink reads on it.
constexpr Colour kPaper{236, 232, 220, 255};

Art fillArt(const std::string& name, int width, int height, Colour colour, const std::string& words = "")
{
    return {name, width, height, Art::Kind::Fill, colour, words};
}

// A pair of button frames, normal ("1") and pressed ("2"), with the caption on both.
void addButtonPair(std::vector<Art>& arts, const std::string& stem, int width, int height, Colour colour,
                   const std::string& caption)
{
    arts.push_back({stem + "1.png", width, height, Art::Kind::Button, colour, caption});
    arts.push_back({stem + "2.png", width, height, Art::Kind::Button, colour, caption, 0, true});
}

Colour darker(Colour c)
{
    return {static_cast<unsigned char>(c.r * 3 / 5), static_cast<unsigned char>(c.g * 3 / 5),
            static_cast<unsigned char>(c.b * 3 / 5), c.a};
}

}  // namespace

void ChromeResourceSet::writeCommonSheet()
{
    const Colour button = m_palette.button;
    const Colour ink = readable() ? m_palette.ink : m_palette.caption;
    std::vector<Art> arts;
    addButtonPair(arts, "button_middle_long", 192, 80, button, "");
    addButtonPair(arts, "button_middle_long_red", 192, 80, {200, 70, 60, 255}, "");
    addButtonPair(arts, "button_middle", 160, 80, button, "");
    // Readable captions are the size of their button and transparent around their words: the
    // button lays them over its own image at the same corner. Flat ones are a small mark of the
    // caption colour in that corner.
    const int captionWidth = readable() ? 192 : 40, captionHeight = readable() ? 80 : 20;
    for (const auto& [name, words] : std::vector<std::pair<const char*, const char*>>{
             {"middlebutton_label_yes.png", "Yes"},
             {"middlebutton_label_no.png", "No"},
             {"middlebutton_label_ok.png", "OK"},
             {"middlebutton_label_return.png", "Back"},
             {"middlebutton_label_increase.png", "More"},
             {"middlebutton_label_unit.png", "Units"},
             {"middlebutton_label_item.png", "Items"}})
        arts.push_back({name, captionWidth, captionHeight, Art::Kind::Caption, ink, words, 34});
    arts.push_back({"window_caption.png", 560, 60, Art::Kind::Field, m_palette.window});
    arts.push_back({"textfield_name.png", 400, 60, Art::Kind::Field, kPaper});
    arts.push_back({"checkbox_off.png", 60, 60, Art::Kind::Field, kPaper});
    arts.push_back({"checkbox_on.png", 60, 60, Art::Kind::Tick, ink});
    arts.push_back(fillArt("loading_gauge.png", 300, 20, button));
    arts.push_back(fillArt("loading_gaugebg.png", 304, 24, m_palette.window));
    arts.push_back({"badge.png", 24, 24, Art::Kind::Button, {210, 60, 60, 255}, "!"});
    arts.push_back({"badge_new.png", 24, 24, Art::Kind::Button, {210, 60, 60, 255}, "N"});
    arts.push_back({"icon_coin.png", 20, 20, Art::Kind::Button, {220, 180, 60, 255}, "G"});
    arts.push_back({"icon_dia.png", 20, 20, Art::Kind::Button, {90, 170, 230, 255}, "D"});
    writeArtSheet("image/ui/common/common", 1024, button, arts);
}

void ChromeResourceSet::writeWindowImages()
{
    const std::string prefix = "image/ui/window/window_";
    const Colour window = m_palette.window;
    if (!readable()) {
        for (const char* part : {"corner_lt", "corner_rt", "corner_lb", "corner_rb"})
            m_sink.putImage(prefix + part + ".png", 16, 16, window);
        for (const char* part : {"line_left", "line_right"})
            m_sink.putImage(prefix + part + ".png", 16, 4, window);
        for (const char* part : {"line_top", "line_bottom"})
            m_sink.putImage(prefix + part + ".png", 4, 16, window);
        m_sink.putImage(prefix + "base.png", 4, 4, window);
        return;
    }
    // The frame is a band of ink along the window's outer edge: each piece carries its share.
    constexpr int kBand = 4;
    struct Piece {
        const char* name;
        int width, height;
        bool left, right, top, bottom;
    };
    for (const Piece& p : {Piece{"corner_lt", 16, 16, true, false, true, false},
                           Piece{"corner_rt", 16, 16, false, true, true, false},
                           Piece{"corner_lb", 16, 16, true, false, false, true},
                           Piece{"corner_rb", 16, 16, false, true, false, true},
                           Piece{"line_left", 16, 4, true, false, false, false},
                           Piece{"line_right", 16, 4, false, true, false, false},
                           Piece{"line_top", 4, 16, false, false, true, false},
                           Piece{"line_bottom", 4, 16, false, false, false, true},
                           Piece{"base", 4, 4, false, false, false, false}}) {
        Canvas canvas(p.width, p.height, window);
        if (p.left) canvas.fill(0, 0, kBand, p.height, m_palette.ink);
        if (p.right) canvas.fill(p.width - kBand, 0, kBand, p.height, m_palette.ink);
        if (p.top) canvas.fill(0, 0, p.width, kBand, m_palette.ink);
        if (p.bottom) canvas.fill(0, p.height - kBand, p.width, kBand, m_palette.ink);
        m_sink.putPNG(prefix + p.name + ".png", canvas.png());
    }
}

void ChromeResourceSet::writeNumberFonts()
{
    for (const char* font : {"font/common_num14_outline", "font/common_num20", "font/common_num32", "font/sys_num20",
                             "font/common_num18"})
        writeFont(font, "0123456789/:", m_palette.digits);
}

void ChromeResourceSet::writeHeaderResources()
{
    const Colour header = m_palette.header;
    writeArtSheet("image/ui/header/header", 1024, header,
                  {{"mypage_header_.png", 640, 150, Art::Kind::Button, header, ""},
                   fillArt("mypage_stamina_bar.png", 100, 10, {90, 200, 110, 255}),
                   {"mypage_stamina_gauge.png", 104, 14, Art::Kind::Field, kPaper},
                   {"mypage_stamina_full.png", 30, 10, Art::Kind::Words, m_palette.ink, "Full"},
                   {"mypage_stamina_info.png", 30, 10, Art::Kind::Words, m_palette.ink, "Energy"},
                   fillArt("mypage_exp_bar.png", 100, 10, {90, 150, 220, 255}),
                   {"mypage_exp_gauge.png", 104, 14, Art::Kind::Field, kPaper},
                   {"mypage_rankup_info.png", 30, 10, Art::Kind::Words, m_palette.ink, "Rank"}});
    writeLayoutTable("layout/header/layout_header",
                     "0,0,640,150,0,header_bg\n"
                     "20,20,200,30,24,header_user_name\n"
                     "600,30,100,30,15,header_dia_num\n"
                     "600,70,100,30,15,header_coin_num\n"
                     "420,20,20,20,0,header_coin_icon\n"
                     "420,60,20,20,0,header_dia_icon\n"
                     "100,100,100,10,0,header_stamina_bar\n"
                     "98,98,104,14,0,header_stamina_gauge\n"
                     "160,80,60,16,11,header_stamina_num_now\n"
                     "160,80,60,16,11,header_stamina_num\n"
                     "220,100,30,10,0,header_stamina_info,mypage_stamina_info.png\n"
                     "220,80,60,16,11,header_stamina_time\n"
                     "300,100,100,10,0,header_exp_bar\n"
                     "298,98,104,14,0,header_exp_gauge\n"
                     "340,60,30,30,19,header_lv_num\n"
                     "380,60,30,10,0,header_lv_info\n"
                     "300,120,80,16,11,header_exp_num\n");
}

void ChromeResourceSet::writeFooterResources()
{
    const Colour footer = m_palette.footer;
    std::vector<Art> arts = {{"mypage_under_bg.png", 640, 110, Art::Kind::Button, footer, ""},
                             {"mypage_under_ticker.png", 640, 40, Art::Kind::Field, kPaper},
                             {"mypage_under_ticker_news.png", 40, 20, Art::Kind::Button, darker(footer), "News"}};
    for (const auto& [name, caption] : std::vector<std::pair<const char*, const char*>>{
             {"home", "Home"}, {"unit", "Units"}, {"item", "Items"}, {"shop", "Shop"}, {"gacha", "Summon"},
             {"friend", "Friends"}})
        addButtonPair(arts, std::string("mypage_btn_") + name, 100, 100, footer, caption);
    writeArtSheet("image/ui/footer/footer", 1024, footer, arts);
    writeArtSheet("image/ui/friendlv/friendlv", 64, footer,
                  {{"conductor_balloon.png", 60, 40, Art::Kind::Field, kPaper}});
    writeLayoutTable("layout/footer/layout_footer",
                     "0,850,640,110,0,footer_bg\n"
                     "5,855,100,100,0,footer_home\n"
                     "110,855,100,100,0,footer_unit\n"
                     "215,855,100,100,0,footer_item\n"
                     "320,855,100,100,0,footer_shop\n"
                     "425,855,100,100,0,footer_gacha\n"
                     "530,855,100,100,0,footer_friend\n"
                     "425,780,60,40,0,footer_gacha_conductor_balloon,conductor_balloon.png\n"
                     "430,785,50,30,20,footer_gacha_conductor_text\n");
}

void ChromeResourceSet::writeSystemBarResources()
{
    writeSheet("image/ui/systembar/systembar", 64, 64, m_palette.bar,
               {{"sys_barbg.png", 0, 0, 8, 8},
                {"sys_battery_gauge.png", 0, 0, 40, 20},
                {"sys_battery_frame.png", 0, 0, 50, 24},
                {"sys_charge.png", 0, 0, 10, 20},
                {"sys_signal_3.png", 0, 30, 30, 20},
                {"sys_wifi_3.png", 30, 30, 30, 20},
                {"sys_nosignal.png", 0, 44, 30, 20}});
}

namespace {

// The made-up names on the demo screens.
constexpr const char* kGameName = "Lumen Vale";
constexpr const char* kPublisherName = "Brightfold Games";
constexpr const char* kStudioName = "Hollow Oak Studio";
constexpr const char* kMiddlewareName = "Powered by Loomcraft";

}  // namespace

void ChromeResourceSet::writeTitleResources()
{
    const Colour ink = m_palette.ink;
    const Colour logo = m_palette.caption.a != 0 ? m_palette.caption : ink;
    const Colour button = m_palette.button;
    // The title's logo fades in over a white card: it is drawn in the window colour.
    std::vector<Art> arts = {
        fillArt("title_bg.png", 32, 32, m_palette.title),
        {"title_logo.png", 400, 160, Art::Kind::Caption, logo, kGameName, 64},
        {"zelk_logo.png", 560, 200, Art::Kind::Caption, m_palette.window, kGameName, 96},
        {"publisher_logo.png", 480, 200, Art::Kind::Button, {250, 250, 250, 255}, kPublisherName},
        {"copyright.png", 400, 30, Art::Kind::Caption, ink, std::string("(C) ") + kPublisherName, 20},
        {"vodl_button.png", 160, 60, Art::Kind::Button, {250, 250, 250, 255}, "Brightfold"},
        {"icon_fb.png", 64, 64, Art::Kind::Button, {80, 110, 190, 255}, "S"},
        {"title_touchstart.png", 400, 80, Art::Kind::Caption, ink, "Touch to start", 44},
    };
    addButtonPair(arts, "title_button_middle_long", 192, 80, button, "");
    addButtonPair(arts, "title_button_info", 160, 60, button, "News");
    addButtonPair(arts, "title_button_recover", 160, 60, button, "Recover");
    addButtonPair(arts, "title_button_help", 160, 60, button, "Help");
    writeArtSheet("image/ui/title/title", 1024, m_palette.title, arts);
    // One table for both design heights: everything but the backdrop lies inside the shorter
    // screen.
    writeLayoutTable("layout/title/layout_title",
                     "0,0,640,1136,0,title_bg,title_bg.png\n"
                     "120,300,400,160,0,title_logo,title_logo.png\n"
                     "40,220,560,200,0,zelk_logo,zelk_logo.png\n"
                     "20,20,160,60,0,btn_vodl,vodl_button.png\n"
                     "460,20,160,60,0,btn_info,title_button_info1.png\n"
                     "460,90,160,60,0,btn_restore,title_button_recover1.png\n"
                     "460,160,160,60,0,btn_help,title_button_help1.png\n"
                     "120,560,400,80,0,touch_start,title_touchstart.png\n"
                     "0,440,640,340,0,touch_area_start\n"
                     "150,790,64,64,0,icon_fb,icon_fb.png\n"
                     "200,782,192,80,0,btn_fb,title_button_middle_long1.png\n"
                     "120,900,400,30,0,img_copyright,copyright.png\n"
                     "420,870,200,30,20,label_ver\n");
}

void ChromeResourceSet::writeStartupResources()
{
    const Colour card{250, 250, 250, 255};
    writeArtImage("image/ui/title/studio_logo.png", {"studio_logo", 480, 240, Art::Kind::Button, card, kStudioName});
    writeArtImage("image/ui/title/middleware.png",
                  {"middleware", 480, 240, Art::Kind::Button, card, kMiddlewareName});
}

void ChromeResourceSet::writeTitleSceneDescription()
{
    // The screen's flags and its sheet; the title places its buttons and start image itself
    // from the layout table.
    m_sink.putText("scene/TitleScene.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<GameScene enableHeader=\"false\" enableFooter=\"false\" pushSlideEnable=\"false\" "
                   "workLayerSlideFlg=\"false\" subHeaderSlideFlg=\"false\" unbindOnExit=\"false\">\n"
                   "  <SpriteBatch name=\"title\" texture=\"image/ui/title/title.png\" layer=\"0\" zOrder=\"2\"/>\n"
                   "</GameScene>\n");
}

void ChromeResourceSet::writeAccountFormResources()
{
    writeLayoutTable("layout/user/layout_userCreate",
                     "40,200,560,560,0,window_area\n"
                     "40,200,560,60,0,window_caption,window_caption.png\n"
                     "60,205,520,50,28,label_title\n"
                     "60,280,520,90,22,caution_label\n"
                     "120,380,400,60,0,name_area,textfield_name.png\n"
                     "130,385,380,50,26,label_playername\n"
                     "224,600,192,80,0,btn_ok,button_middle_long1.png\n");
}

void ChromeResourceSet::writeCommonBackground()
{
    writeArtImage("image/ui/common/common_bg.png",
                  {"common_bg", 640, 1136, Art::Kind::Fill, m_palette.title.a != 0 ? m_palette.title : m_palette.window});
}

void ChromeResourceSet::writeMarqueeResources()
{
    const Colour gold{230, 180, 40, 255};
    const Colour mark{250, 250, 250, 255};
    m_sink.putImage("image/ui/slider/zvHomeMarquee_thumb.png", 40, 120, m_palette.header);
    m_sink.putImage("image/ui/slider/gacha_arrow_gold_l.png", 30, 60, gold);
    m_sink.putImage("image/ui/slider/gacha_arrow_gold_r.png", 30, 60, gold);
    m_sink.putImage("image/ui/slider/zvHomeMarquee_Scroll_Shadow.png", 560, 8, {40, 40, 40, 255});
    m_sink.putImage("image/ui/slider/zvHomeMarquee_scrlLeft.png", 24, 48, gold);
    m_sink.putImage("image/ui/slider/zvHomeMarquee_scrlRight.png", 24, 48, gold);
    m_sink.putImage("image/ui/slider/positionmark_on.png", 14, 14, mark);
    m_sink.putImage("image/ui/slider/positionmark_off.png", 14, 14, {120, 120, 120, 255});
    writeArtImage("image/ui/slider/zvHomeMarquee_defaultbanner.png",
                  {"zvHomeMarquee_defaultbanner", 560, 220, Art::Kind::Button, m_palette.header, "News"});
    // The tab at the right edge; the panel slides in from there over the home's content.
    writeLayoutTable("layout/slider/layout_zvhomemarquee",
                     "600,300,40,120,0,zvHomeMarquee_thumb\n"
                     "610,330,30,60,0,zvHomeMarquee_open\n"
                     "10,330,30,60,0,zvHomeMarquee_close\n"
                     "50,250,560,220,0,zvHomeMarquee_defaultbanner\n"
                     "54,336,24,48,0,zvHomeMarquee_scrlLeft\n"
                     "582,336,24,48,0,zvHomeMarquee_scrlRight\n"
                     "50,470,560,8,0,zvHomeMarquee_scrollarea_shadow\n"
                     "323,480,14,14,0,zvHomeMarquee_defaultmark\n");
}

void ChromeResourceSet::writeRunnerResources()
{
    m_sink.putImage("edge/plumet_01/plumet_01.png", 64, 64, m_palette.runner);
    // Two pictures around the runner's middle, y upward: body, head and legs apart, then
    // body, head and legs together.
    const std::string body = "-12,-20,0,0,100,0,0,0,24,40,0,";
    const std::string head = "-8,24,0,0,100,0,0,0,16,16,0,";
    m_sink.putText("edge/plumet_01/plumet_cgg_01.csv", "0,3," + body + head + "-16,-40,0,0,100,0,0,0,32,20,0\n" +
                                                           "1,3," + body + head + "-6,-40,0,0,100,0,0,0,12,20,0\n");
    m_sink.putText("edge/plumet_01/plumet_cgs_run_01.csv", "0,0,0,8\n1,0,2,8\n");
}

namespace {

struct ChromePart {
    const char* name;
    void (ChromeResourceSet::*write)();
};

const std::vector<ChromePart>& chromeParts()
{
    static const std::vector<ChromePart> parts = {
        {"common", &ChromeResourceSet::writeCommonSheet},
        {"windows", &ChromeResourceSet::writeWindowImages},
        {"fonts", &ChromeResourceSet::writeNumberFonts},
        {"header", &ChromeResourceSet::writeHeaderResources},
        {"footer", &ChromeResourceSet::writeFooterResources},
        {"systembar", &ChromeResourceSet::writeSystemBarResources},
        {"title", &ChromeResourceSet::writeTitleResources},
        {"startup", &ChromeResourceSet::writeStartupResources},
        {"title_scene", &ChromeResourceSet::writeTitleSceneDescription},
        {"account", &ChromeResourceSet::writeAccountFormResources},
        {"background", &ChromeResourceSet::writeCommonBackground},
        {"runner", &ChromeResourceSet::writeRunnerResources},
        {"marquee", &ChromeResourceSet::writeMarqueeResources},
    };
    return parts;
}

}  // namespace

const std::vector<std::string>& ChromeResourceSet::partNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ChromePart& part : chromeParts()) out.push_back(part.name);
        return out;
    }();
    return names;
}

bool ChromeResourceSet::writePart(const std::string& name)
{
    for (const ChromePart& part : chromeParts())
        if (name == part.name) {
            (this->*part.write)();
            return true;
        }
    return false;
}

void ChromeResourceSet::writeAll()
{
    for (const ChromePart& part : chromeParts()) (this->*part.write)();
}

void ChromeResourceSet::writeArtSheet(const std::string& base, int width, Colour background,
                                      const std::vector<Art>& arts)
{
    // Rows left to right, a new row when the next art does not fit; 2 pixels between arts so
    // that filtering never bleeds one frame into the next.
    constexpr int kGap = 2;
    std::vector<Frame> frames;
    int x = 0, y = 0, rowHeight = 0, sheetWidth = 0;
    for (const Art& art : arts) {
        if (x > 0 && x + art.width > width) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        frames.push_back({art.name, x, y, art.width, art.height});
        sheetWidth = std::max(sheetWidth, x + art.width);
        x += art.width + kGap;
        rowHeight = std::max(rowHeight, art.height);
    }
    const int sheetHeight = std::max(y + rowHeight, 1);
    sheetWidth = std::max(sheetWidth, 1);
    if (!readable()) {
        std::vector<Patch> patches;
        if (m_palette.caption.a != 0)
            for (size_t i = 0; i < arts.size(); ++i)
                if (arts[i].kind == Art::Kind::Caption)
                    patches.push_back({frames[i].x, frames[i].y, frames[i].width, frames[i].height, m_palette.caption});
        writeSheet(base, sheetWidth, sheetHeight, background, frames, patches);
        return;
    }
    Canvas canvas(sheetWidth, sheetHeight, kClear);
    for (size_t i = 0; i < arts.size(); ++i) paint(canvas, frames[i].x, frames[i].y, arts[i]);
    m_sink.putPNG(base + ".png", canvas.png());
    m_sink.putText(base + ".plist", sheetPlist(frames));
    m_sink.sheetWritten(base);
}

void ChromeResourceSet::writeArtImage(const std::string& name, const Art& art)
{
    if (!readable()) {
        m_sink.putImage(name, art.width, art.height, art.kind == Art::Kind::Caption ? m_palette.caption : art.colour);
        return;
    }
    Canvas canvas(art.width, art.height, kClear);
    paint(canvas, 0, 0, art);
    m_sink.putPNG(name, canvas.png());
}

void ChromeResourceSet::paint(Canvas& canvas, int x, int y, const Art& art) const
{
    const Colour ink = m_palette.ink;
    const int w = art.width, h = art.height;
    // Borders grow with the frame, from 1 pixel on icons to 4 on windows.
    const int band = std::max(1, std::min(4, std::min(w, h) / 16));
    const int size = art.size > 0 ? art.size : std::max(8, h * 11 / 20);
    switch (art.kind) {
    case Art::Kind::Fill:
        canvas.fill(x, y, w, h, art.colour);
        canvas.words(x, y, w, h, art.words, size, ink);
        break;
    case Art::Kind::Button:
        canvas.fill(x, y, w, h, art.pressed ? darker(art.colour) : art.colour);
        canvas.border(x, y, w, h, art.pressed ? band + 1 : band, ink);
        canvas.words(x, y, w, h, art.words, size, ink);
        break;
    case Art::Kind::Field:
        canvas.fill(x, y, w, h, art.colour);
        canvas.border(x, y, w, h, band, ink);
        break;
    case Art::Kind::Tick:
        canvas.words(x, y, w, h, "\xE2\x9C\x93", size * 3 / 2, art.colour);  // U+2713, a tick
        break;
    case Art::Kind::Caption:
    case Art::Kind::Words:
        canvas.words(x, y, w, h, art.words, size, art.colour);
        break;
    }
}

ChromeResourceSet::Canvas::Canvas(int width, int height, Colour background)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4)
{
    fill(0, 0, m_width, m_height, background);
}

void ChromeResourceSet::Canvas::fill(int x0, int y0, int w, int h, Colour c)
{
    for (int y = std::max(y0, 0); y < std::min(y0 + h, m_height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x0 + w, m_width); ++x) {
            unsigned char* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

void ChromeResourceSet::Canvas::border(int x, int y, int w, int h, int thickness, Colour c)
{
    fill(x, y, w, thickness, c);
    fill(x, y + h - thickness, w, thickness, c);
    fill(x, y, thickness, h, c);
    fill(x + w - thickness, y, thickness, h, c);
}

bool ChromeResourceSet::Canvas::words(int x, int y, int w, int h, const std::string& text, int size, Colour c)
{
    if (text.empty() || w <= 0 || h <= 0) return text.empty();
    // A little room at the sides, so that words never touch a border.
    const int room = std::max(1, std::min(w, h) / 10);
    const int innerWidth = std::max(1, w - 2 * room);
    engine::platform::TextLayout layout;
    for (int s = std::max(size, 4);; s = s * 9 / 10) {
        if (!engine::platform::layoutText(text.c_str(), engine::platform::defaultFontName(), s, 0, 0, layout))
            return false;
        if ((layout.width <= innerWidth && layout.height <= h) || s <= 4) break;
    }
    // The words are drawn premultiplied on a clear scratch picture, then blended over the
    // canvas's straight colours.
    std::vector<unsigned char> scratch(static_cast<size_t>(w) * h * 4);
    engine::platform::TextPaint paint;
    paint.fillR = c.r / 255.0f;
    paint.fillG = c.g / 255.0f;
    paint.fillB = c.b / 255.0f;
    engine::platform::drawTextLayout(layout, scratch.data(), w, h, room, (h - layout.height) / 2, innerWidth,
                                     engine::platform::TextAlignment::Center, paint);
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            const int cx = x + sx, cy = y + sy;
            if (cx < 0 || cy < 0 || cx >= m_width || cy >= m_height) continue;
            const unsigned char* s = &scratch[(static_cast<size_t>(sy) * w + sx) * 4];
            const float sa = s[3] / 255.0f * (c.a / 255.0f);
            if (sa <= 0.0f) continue;
            unsigned char* d = &m_pixels[(static_cast<size_t>(cy) * m_width + cx) * 4];
            const float da = d[3] / 255.0f;
            const float outA = sa + da * (1.0f - sa);
            for (int k = 0; k < 3; ++k) {
                // The scratch colour is premultiplied by its own coverage.
                const float sc = s[3] > 0 ? s[k] / static_cast<float>(s[3]) : 0.0f;
                const float value = (sc * sa + d[k] / 255.0f * da * (1.0f - sa)) / outA;
                d[k] = static_cast<unsigned char>(std::lround(std::min(1.0f, value) * 255.0f));
            }
            d[3] = static_cast<unsigned char>(std::lround(outA * 255.0f));
        }
    return true;
}

std::string ChromeResourceSet::Canvas::png() const
{
    return pngBytes(m_width, m_height, m_pixels);
}

void ChromeResourceSet::ArchiveSink::putImage(const std::string& name, int width, int height, Colour colour)
{
    const std::string png = solidPNG(width, height, colour);
    if (!png.empty()) putText(name, png);
}

void ChromeResourceSet::ArchiveSink::putText(const std::string& name, const std::string& body)
{
    m_archive.addFile(name, body);
    m_names.push_back(name);
}

void ChromeResourceSet::writeSheet(const std::string& base, int width, int height, Colour colour,
                                   const std::vector<Frame>& frames, const std::vector<Patch>& patches)
{
    if (patches.empty())
        m_sink.putImage(base + ".png", width, height, colour);
    else
        m_sink.putPNG(base + ".png", patchedPNG(width, height, colour, patches));
    m_sink.putText(base + ".plist", sheetPlist(frames));
    m_sink.sheetWritten(base);
}

std::string ChromeResourceSet::fontGlyphLine(char letter, int x, int width, int height, int advance)
{
    return "char id=" + std::to_string(static_cast<int>(static_cast<unsigned char>(letter))) +
           " x=" + std::to_string(x) + " y=0 width=" + std::to_string(width) + " height=" + std::to_string(height) +
           " xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + " page=0 chnl=0 letter=\"" + letter + "\"";
}

void ChromeResourceSet::writeFont(const std::string& base, const std::string& characters, Colour colour)
{
    // Flat: solid 8 x 10 cells. Readable: each character drawn in a 14 x 20 cell.
    const int cellWidth = readable() ? 14 : 8, cellHeight = readable() ? 20 : 10;
    std::string body = "info face=\"chrome\" size=" + std::to_string(cellHeight) + "\ncommon lineHeight=" +
                       std::to_string(cellHeight) + " base=" + std::to_string(cellHeight * 4 / 5) + " pages=1\n";
    for (size_t i = 0; i < characters.size(); ++i)
        body += fontGlyphLine(characters[i], static_cast<int>(i) * cellWidth, cellWidth, cellHeight, cellWidth) + "\n";
    m_sink.putText(base + ".fnt", body);
    const int width = static_cast<int>(characters.size()) * cellWidth;
    if (!readable()) {
        m_sink.putImage(base + ".png", width, cellHeight, colour);
        return;
    }
    Canvas canvas(width, cellHeight, kClear);
    for (size_t i = 0; i < characters.size(); ++i)
        canvas.words(static_cast<int>(i) * cellWidth, 0, cellWidth, cellHeight, std::string(1, characters[i]),
                     cellHeight, colour);
    m_sink.putPNG(base + ".png", canvas.png());
}

void ChromeResourceSet::writeLayoutTable(const std::string& base, const std::string& rows)
{
    m_sink.putText(base + "_640x960.csv", rows);
    m_sink.putText(base + "_640x1136.csv", rows);
}

std::string ChromeResourceSet::sheetPlist(const std::vector<Frame>& frames)
{
    std::string body;
    for (const Frame& f : frames) {
        const std::string w = std::to_string(f.width), h = std::to_string(f.height);
        body += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + std::to_string(f.x) + "," +
                std::to_string(f.y) + "},{" + w + "," + h + "}}</string><key>offset</key><string>{0,0}</string>" +
                "<key>sourceSize</key><string>{" + w + "," + h + "}</string></dict>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + body +
           "</dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict></plist>\n";
}

std::string ChromeResourceSet::solidPNG(int width, int height, Colour colour)
{
    return patchedPNG(width, height, colour, {});
}

std::string ChromeResourceSet::patchedPNG(int width, int height, Colour colour, const std::vector<Patch>& patches)
{
    if (width <= 0 || height <= 0)
        return {};
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    auto paint = [&](int x0, int y0, int w, int h, Colour c) {
        for (int y = std::max(y0, 0); y < std::min(y0 + h, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + w, width); ++x) {
                unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
    };
    paint(0, 0, width, height, colour);
    for (const Patch& patch : patches)
        paint(patch.x, patch.y, patch.width, patch.height, patch.colour);
    return pngBytes(width, height, pixels);
}

std::string ChromeResourceSet::pngBytes(int width, int height, const std::vector<unsigned char>& pixels)
{
    engine::ImageToWrite png;
    png.pixels = pixels.data();
    png.width = static_cast<uint32_t>(width);
    png.height = static_cast<uint32_t>(height);
    if (pixels.size() != static_cast<size_t>(width) * height * 4)
        return {};
    std::string bytes;
    engine::encodePNG(png, true, bytes);
    return bytes;
}
