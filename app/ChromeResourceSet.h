#pragma once
// The screens' resources: the sheets, window images, bitmap number fonts, layout tables and
// scene descriptions that the start-up cards, the title, the account form, the header, footer,
// popups and system bar read, so that a screen needs no outside resources.
//
// Two looks from one set. Without an ink colour every image is flat, one colour a part, so that
// the chrome tests' pixels tell the parts apart. With an ink colour the set is readable: each
// frame has its own place in its sheet, windows, buttons and fields get borders in the ink, and
// captions, logos and digits are words drawn from an installed font (the default font of the
// engine's text renderer). The chrome tests and the content builder's demo archives write this
// one set; each gives its own colours and its own place for the files (a sink).

#include "platform/cri_fs/CriFsArchiveFormat.h"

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
        // Borders and words; clear keeps every image flat.
        Colour ink{0, 0, 0, 0};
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

    // A sink that gathers every file into one packed archive, in the order they are put.
    class ArchiveSink : public Sink {
    public:
        void putImage(const std::string& name, int width, int height, Colour colour) override;
        void putText(const std::string& name, const std::string& body) override;
        const crifs::ArchiveWriter& archive() const { return m_archive; }
        // The names put so far, in order.
        const std::vector<std::string>& names() const { return m_names; }

    private:
        crifs::ArchiveWriter m_archive;
        std::vector<std::string> m_names;
    };

    // An RGBA picture (straight alpha, top row first) that the readable look paints on.
    class Canvas {
    public:
        Canvas(int width, int height, Colour background);
        void fill(int x, int y, int width, int height, Colour colour);
        // A border `thickness` pixels wide just inside the rectangle.
        void border(int x, int y, int width, int height, int thickness, Colour colour);
        // The words centred in the rectangle, at `size` pixels or smaller so that they fit,
        // blended over what is there. False when no installed font can draw them.
        bool words(int x, int y, int width, int height, const std::string& text, int size, Colour colour);
        std::string png() const;
        int width() const { return m_width; }
        int height() const { return m_height; }
        const std::vector<unsigned char>& pixels() const { return m_pixels; }

    private:
        int m_width, m_height;
        std::vector<unsigned char> m_pixels;
    };

    // One frame of a packed sheet: its size, and how the readable look paints it (a button
    // with a caption, a transparent caption the size of its button, words alone, a field ...).
    struct Art {
        enum class Kind { Fill, Button, Caption, Words, Field, Tick };
        std::string name;
        int width, height;
        Kind kind;
        Colour colour;      // the fill of Fill, Button and Field; the words' colour otherwise
        std::string words = {};  // the caption or words; may be empty
        int size = 0;       // the largest size of the words, pixels (0: from the height)
        bool pressed = false;  // a pressed button: darker, its border thicker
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
    // The title sheet (the start-up cards' logos, the title's logo, buttons, touch-to-start
    // line and rights notice) and the title layout.
    void writeTitleResources();
    // The start-up cards' own textures: the studio logo and the middleware card.
    void writeStartupResources();
    // The title's scene description ("scene/TitleScene.xml"): its batch, its touch-to-start line
    // and its layout buttons 100 (information), 101 (account recovery) and 108 (help).
    void writeTitleSceneDescription();
    // The account form's layout table.
    void writeAccountFormResources();
    // The screens' shared backdrop texture ("image/ui/common/common_bg.png").
    void writeCommonBackground();
    // The running creature of the waiting screens: its texture, part layout and run sequence,
    // a flat figure whose legs open and close.
    void writeRunnerResources();
    // The home marquee's tab, arrows, scroll shadow, position marks, default banner and its
    // layout table ("layout/slider/layout_zvhomemarquee").
    void writeMarqueeResources();
    // Every part above.
    void writeAll();
    // The parts by name, for listings that choose them: "common", "windows", "fonts", "header",
    // "footer", "systembar", "title", "startup", "title_scene", "account", "background",
    // "runner".
    static const std::vector<std::string>& partNames();
    // Writes the part of that name; false for a name not in partNames().
    bool writePart(const std::string& name);

    // A sheet of the arts, packed in rows into an image `width` pixels wide: flat (the
    // background, captions in the caption colour when it is set) or painted in the readable look.
    void writeArtSheet(const std::string& base, int width, Colour background, const std::vector<Art>& arts);
    // A texture of one art alone.
    void writeArtImage(const std::string& name, const Art& art);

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
    bool readable() const { return m_palette.ink.a != 0; }
    void paint(Canvas& canvas, int x, int y, const Art& art) const;

    Sink& m_sink;
    Palette m_palette;
};
