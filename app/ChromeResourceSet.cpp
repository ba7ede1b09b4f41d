#include "app/ChromeResourceSet.h"

#include "engine/platform/ImageEncoder.h"

#include <algorithm>
#include <cstdint>

void ChromeResourceSet::writeCommonSheet()
{
    std::vector<Patch> captions;
    if (m_palette.caption.a != 0)
        captions.push_back({200, 0, 40, 20, m_palette.caption});
    // The captions share one frame beside the buttons; in a colour of their own they show on
    // the button they label.
    writeSheet("image/ui/common/common", 256, 128, m_palette.button,
               {{"button_middle_long1.png", 0, 0, 192, 80},
                {"button_middle_long2.png", 0, 0, 192, 80},
                {"button_middle_long_red1.png", 0, 0, 192, 80},
                {"button_middle_long_red2.png", 0, 0, 192, 80},
                {"middlebutton_label_yes.png", 200, 0, 40, 20},
                {"middlebutton_label_no.png", 200, 0, 40, 20},
                {"middlebutton_label_increase.png", 200, 0, 40, 20},
                {"middlebutton_label_unit.png", 200, 0, 40, 20},
                {"middlebutton_label_item.png", 200, 0, 40, 20},
                {"badge.png", 200, 30, 24, 24},
                {"badge_new.png", 200, 60, 24, 24},
                {"icon_coin.png", 200, 90, 20, 20},
                {"icon_dia.png", 230, 90, 20, 20}},
               captions);
}

void ChromeResourceSet::writeWindowImages()
{
    const std::string prefix = "image/ui/window/window_";
    for (const char* part : {"corner_lt", "corner_rt", "corner_lb", "corner_rb"})
        m_sink.putImage(prefix + part + ".png", 16, 16, m_palette.window);
    for (const char* part : {"line_left", "line_right"})
        m_sink.putImage(prefix + part + ".png", 16, 4, m_palette.window);
    for (const char* part : {"line_top", "line_bottom"})
        m_sink.putImage(prefix + part + ".png", 4, 16, m_palette.window);
    m_sink.putImage(prefix + "base.png", 4, 4, m_palette.window);
}

void ChromeResourceSet::writeNumberFonts()
{
    for (const char* font : {"font/common_num14_outline", "font/common_num20", "font/common_num32", "font/sys_num20",
                             "font/common_num18"})
        writeFont(font, "0123456789/:", m_palette.digits);
}

void ChromeResourceSet::writeHeaderResources()
{
    writeSheet("image/ui/header/header", 640, 160, m_palette.header,
               {{"mypage_header_.png", 0, 0, 640, 150},
                {"mypage_stamina_bar.png", 0, 0, 100, 10},
                {"mypage_stamina_gauge.png", 0, 0, 104, 14},
                {"mypage_stamina_full.png", 0, 0, 30, 10},
                {"mypage_stamina_info.png", 0, 0, 30, 10},
                {"mypage_exp_bar.png", 0, 0, 100, 10},
                {"mypage_exp_gauge.png", 0, 0, 104, 14},
                {"mypage_rankup_info.png", 0, 0, 30, 10}});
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
    std::vector<Frame> frames = {{"mypage_under_bg.png", 0, 0, 640, 110},
                                 {"mypage_under_ticker.png", 0, 0, 640, 40},
                                 {"mypage_under_ticker_news.png", 0, 0, 40, 20}};
    for (const char* name : {"home", "unit", "item", "shop", "gacha", "friend"}) {
        frames.push_back({std::string("mypage_btn_") + name + "1.png", 0, 0, 100, 100});
        frames.push_back({std::string("mypage_btn_") + name + "2.png", 0, 0, 100, 100});
    }
    writeSheet("image/ui/footer/footer", 640, 110, m_palette.footer, frames);
    writeSheet("image/ui/friendlv/friendlv", 64, 64, m_palette.footer, {{"conductor_balloon.png", 0, 0, 60, 40}});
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

void ChromeResourceSet::writeTitleResources()
{
    // The start-up cards: the publisher logo shares the title logo's patch of the sheet, the
    // studio logo and the middleware credits are images of their own.
    writeSheet("image/ui/title/title", 64, 32, m_palette.title,
               {{"title_bg.png", 0, 0, 32, 32}, {"title_logo.png", 32, 0, 32, 32}, {"publisher_logo.png", 32, 0, 32, 32}},
               {{32, 0, 32, 32, m_palette.caption}});
    m_sink.putImage("image/ui/title/studio_logo.png", 200, 120, m_palette.caption);
    m_sink.putImage("image/ui/title/middleware.png", 240, 80, m_palette.title);
    writeLayoutTable("layout/title/layout_title",
                     "0,0,640,1136,0,title_bg,title_bg.png\n"
                     "120,300,400,160,0,title_logo,title_logo.png\n");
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

void ChromeResourceSet::writeAll()
{
    writeCommonSheet();
    writeWindowImages();
    writeNumberFonts();
    writeHeaderResources();
    writeFooterResources();
    writeSystemBarResources();
    writeTitleResources();
    writeRunnerResources();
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
    std::string body = "info face=\"chrome\" size=10\ncommon lineHeight=10 base=8 pages=1\n";
    for (size_t i = 0; i < characters.size(); ++i)
        body += fontGlyphLine(characters[i], static_cast<int>(i) * 8, 8, 10, 8) + "\n";
    m_sink.putText(base + ".fnt", body);
    m_sink.putImage(base + ".png", static_cast<int>(characters.size()) * 8, 10, colour);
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
