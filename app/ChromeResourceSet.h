#pragma once
// The common chrome's resources as solid colours: the sheets, window images, bitmap number fonts
// and layout tables that the header, footer, popups and system bar read, one colour a part so
// that a screen needs no outside resources and its pixels tell the parts apart. The client's
// screenshot tour and the chrome tests write this one set; each gives its own colours and its
// own place for the files (a sink).

#include <string>
#include <vector>

class ChromeResourceSet {
public:
    struct Colour {
        unsigned char r, g, b, a;
    };

    // A frame of a sprite sheet: its name and rectangle in the sheet image.
    struct Frame {
        std::string name;
        int x, y, width, height;
    };

    // The colour of each part.
    struct Palette {
        Colour window;  // window corners, lines and base
        Colour button;  // the common sheet: buttons, labels, badges, icons
        Colour header;
        Colour footer;  // the footer and the friend-level sheet
        Colour bar;     // the system bar
        Colour digits;  // the bitmap number fonts
        // The buttons' caption frames; a clear caption leaves them in the button's colour.
        Colour caption{0, 0, 0, 0};
        Colour title{0, 0, 0, 0}; // the title screen's background (its logo is in the caption colour)
        Colour runner{0, 0, 0, 0}; // the waiting screens' running creature
    };

    // A frame's rectangle painted in its own colour over a sheet.
    struct Patch {
        int x, y, width, height;
        Colour colour;
    };

    // Where the files go.
    class Sink {
    public:
        virtual ~Sink() = default;
        // A solid image of one colour, as a PNG under `name`.
        virtual void putImage(const std::string& name, int width, int height, Colour colour) = 0;
        virtual void putText(const std::string& name, const std::string& body) = 0;
        // An image of several colours, as PNG bytes; by default put as any other file.
        virtual void putPNG(const std::string& name, const std::string& png) { putText(name, png); }
        // The sheet's image and frame list (base + ".png", base + ".plist") are both put.
        virtual void sheetWritten(const std::string& base) { (void)base; }
    };

    ChromeResourceSet(Sink& sink, const Palette& palette) : m_sink(sink), m_palette(palette) {}

    // Buttons and their labels, badges and the currency icons.
    void writeCommonSheet();
    // The nine window images: 16-point corners, lines and base.
    void writeWindowImages();
    // The bitmap number fonts (digits, "/" and ":").
    void writeNumberFonts();
    void writeHeaderResources();
    // The footer sheet and buttons, the friend-level sheet and the footer layout.
    void writeFooterResources();
    void writeSystemBarResources();
    // The title screen's sheet and layout: a background and a logo.
    void writeTitleResources();
    // The running creature of the waiting screens: its texture, part layout and run sequence,
    // a flat figure whose legs open and close.
    void writeRunnerResources();
    // Every part above.
    void writeAll();

    // A sheet of the frames over one image of the colour, with the patches painted over it.
    void writeSheet(const std::string& base, int width, int height, Colour colour, const std::vector<Frame>& frames,
                    const std::vector<Patch>& patches = {});
    // A font ("font/name" without extension) of solid 8 x 10 cells, 8 points apart.
    void writeFont(const std::string& base, const std::string& characters, Colour colour);
    // The table for both design sizes (640 x 960 and 640 x 1136).
    void writeLayoutTable(const std::string& base, const std::string& rows);

    // One glyph line of a bitmap-font description; the game's font list reads the glyph's
    // character from its "letter" field, the engine its id.
    static std::string fontGlyphLine(char letter, int x, int width, int height, int advance);
    // The frame list (plist) of a sheet.
    static std::string sheetPlist(const std::vector<Frame>& frames);
    // The PNG bytes of an image of one colour with the patches painted over it.
    static std::string patchedPNG(int width, int height, Colour colour, const std::vector<Patch>& patches);
    // The PNG bytes of a solid image; empty when it cannot be encoded.
    static std::string solidPNG(int width, int height, Colour colour);
    // The PNG bytes of RGBA rows (top row first), encoded the same way.
    static std::string pngBytes(int width, int height, const std::vector<unsigned char>& pixels);

private:
    Sink& m_sink;
    Palette m_palette;
};
