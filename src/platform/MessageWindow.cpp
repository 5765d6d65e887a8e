// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "platform/MessageWindow.h"
#include "platform/MessageFont.h"
#include "platform/MessageText.h"
#include "platform/XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Sizes are in pixels. kMinWidth counts the whole window with both margins, so LayOut takes the
// margins off before comparing it with the content.
constexpr int kMargin = 18;
constexpr int kGap = 14;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 30;
constexpr int kMinWidth = 220;

// Colours are 0xRRGGBB with the top byte zero; Palette::Pixel relies on that when it takes red by
// a plain shift.
constexpr uint32_t kBackground = 0xF2F2F2;
constexpr uint32_t kTextColour = 0x1E1E1E;
constexpr uint32_t kButtonFace = 0xFCFCFC;
constexpr uint32_t kButtonPressed = 0xD8D8D8;
constexpr uint32_t kButtonBorder = 0x2F6FC0;  // the default button
constexpr uint32_t kIconRed = 0xD32F2F;
constexpr uint32_t kWhite = 0xFFFFFF;

// Turns RGB colours into pixel values of the screen's visual.
class Palette {
public:
    Palette(Display* display, int screen) : display(display), screen(screen) {
        Visual* visual = DefaultVisual(display, screen);
        // Only a TrueColor visual lets a pixel be computed from its channel masks. On other
        // visuals each colour has to be asked for in the colormap.
        trueColour = visual->c_class == TrueColor;
        if (trueColour) {
            red = visual->red_mask;
            green = visual->green_mask;
            blue = visual->blue_mask;
        }
    }
    bool TrueColour() const { return trueColour; }

    unsigned long Pixel(uint32_t rgb) {
        if (trueColour) return Channel(rgb >> 16, red) | Channel((rgb >> 8) & 0xFF, green) | Channel(rgb & 0xFF, blue);
        XColor colour{};
        // Multiplying by 257 spreads 0..255 over the 16 bits X uses: 255 * 257 = 65535.
        colour.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
        colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
        colour.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
        colour.flags = DoRed | DoGreen | DoBlue;
        if (XAllocColor(display, DefaultColormap(display, screen), &colour)) return colour.pixel;
        // When the colormap gives no cell, the colour falls to black or white by the sum of its
        // channels: 0xD32F2F sums to 211 + 47 + 47 = 305, not above 384, so it turns black.
        unsigned brightness = ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
        return brightness > 3 * 128 ? WhitePixel(display, screen) : BlackPixel(display, screen);
    }

private:
    // Scales 0..255 to the width of the mask and moves it into place, rounding to nearest. For
    // mask 0xF800 the shift is 11 and top is 31, so 128 gives (128 * 31 + 127) / 255 = 16, stored
    // as 0x8000. The test for an empty mask comes first because the search for its lowest bit
    // would not end.
    static unsigned long Channel(uint32_t value, unsigned long mask) {
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        unsigned long top = mask >> shift;
        return ((value * top + 127) / 255) << shift;
    }
    Display* display;
    int screen;
    bool trueColour = false;
    unsigned long red = 0, green = 0, blue = 0;
};

// Mixes each channel separately; coverage 0 gives the background and 255 the foreground. For 0xF2
// under 0x1E at coverage 127 it is (242 * 128 + 30 * 127 + 127) / 255 = 136.
uint32_t Blend(uint32_t background, uint32_t foreground, unsigned coverage) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned b = (background >> shift) & 0xFF, f = (foreground >> shift) & 0xFF;
        result |= ((b * (255 - coverage) + f * coverage + 127) / 255) << shift;
    }
    return result;
}

// The vertical place is not stored: line i is drawn i line heights below the top of its block.
struct TextLine {
    std::u32string text;
    int x = 0;  // from the left of the text block
};

// Text drawn with FreeType where the typeface loaded, with the server's core font otherwise.
class TextPainter {
public:
    // The font is borrowed and must outlive the painter. A font that is absent or not loaded is
    // dropped here, so the other methods need only test the pointer. The member is written through
    // this-> because the parameter hides it.
    TextPainter(Display* display, const MessageFont* font) : display(display), font(font) {
        if (font && font->Loaded()) return;
        this->font = nullptr;
        coreFont = XLoadQueryFont(display, "fixed");
    }
    ~TextPainter() {
        if (coreFont) XFreeFont(display, coreFont);
    }
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Measure and the painting methods choose by the same two pointers, so the layout agrees with
    // what is drawn. The fixed numbers, here and in Measure, serve when the server has no "fixed"
    // font either.
    int LineHeight() const {
        if (font) return font->LineHeight();
        return coreFont ? coreFont->ascent + coreFont->descent + 2 : 15;
    }
    int Measure(const std::u32string& text) const {
        if (font) return font->Measure(text);
        std::string bytes = Latin1(text);
        return coreFont ? XTextWidth(coreFont, bytes.data(), static_cast<int>(bytes.size()))
                        : 6 * static_cast<int>(bytes.size());
    }

    void Paint(Window window, GC gc, Palette& palette, int left, int top, int width, int height,
        const std::vector<TextLine>& lines, uint32_t background, uint32_t foreground) const {
        // An empty text has a block of width 0, for which there is no image to make.
        if (width <= 0 || height <= 0) return;
        if (font) PaintAntialiased(window, gc, palette, left, top, width, height, lines, background, foreground);
        else PaintCore(window, gc, palette, left, top, lines, foreground);
    }

private:
    // The core font is drawn with one byte a character, so anything beyond Latin-1 shows as a
    // question mark, and Measure counts it as one too.
    static std::string Latin1(const std::u32string& text) {
        std::string bytes;
        for (char32_t c : text) bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
        return bytes;
    }

    // Gathers the coverage of all lines in one mask, turns it into pixels on the client side and
    // sends the block as one image. The image is opaque and covers the whole rectangle, so
    // background has to be the colour already painted there: the window's for the message, the
    // button face for the label.
    void PaintAntialiased(Window window, GC gc, Palette& palette, int left, int top, int width, int height,
        const std::vector<TextLine>& lines, uint32_t background, uint32_t foreground) const {
        std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
        for (size_t i = 0; i < lines.size(); ++i)
            font->Draw(lines[i].text, mask.data(), width, height, lines[i].x,
                static_cast<int>(i) * font->LineHeight() + font->Ascent());

        int screen = DefaultScreen(display);
        // Created without data, because bytes_per_line is known only once Xlib has worked out the
        // row padding.
        XImage* image = XCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap, 0,
            nullptr, width, height, 32, 0);
        if (!image) return;
        // The buffer comes from the C allocator because XDestroyImage releases it with the image,
        // on both paths below.
        image->data = static_cast<char*>(std::calloc(static_cast<size_t>(image->bytes_per_line), height));
        if (!image->data) {
            XDestroyImage(image);
            return;
        }
        // Coverage is quantised so that the palette is asked for a handful of colours only.
        unsigned long shades[17];
        for (int level = 0; level <= 16; ++level) {
            // The 17 levels spread over 0..255: level 8 is coverage 127. Where colours come from a
            // colormap, the levels between the ends take the nearer end, so that text needs two
            // colours only.
            unsigned coverage = level * 255 / 16;
            shades[level] = palette.TrueColour() || level == 0 || level == 16
                ? palette.Pixel(Blend(background, foreground, coverage))
                : palette.Pixel(level < 8 ? background : foreground);
        }
        // Rounds coverage to a level: 128 gives (2048 + 127) / 255 = 8, and 255 gives 4207 / 255 =
        // 16, the last entry.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) XPutPixel(image, x, y, shades[(mask[y * width + x] * 16 + 127) / 255]);
        XPutImage(display, window, gc, image, 0, 0, left, top, width, height);
        XDestroyImage(image);
    }

    void PaintCore(Window window, GC gc, Palette& palette, int left, int top, const std::vector<TextLine>& lines,
        uint32_t foreground) const {
        XSetForeground(display, gc, palette.Pixel(foreground));
        if (coreFont) XSetFont(display, gc, coreFont->fid);
        // LineHeight adds two pixels to the core font's height; the one added here puts half of
        // them above the text.
        int ascent = coreFont ? coreFont->ascent + 1 : 12;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string bytes = Latin1(lines[i].text);
            XDrawString(display, window, gc, left + lines[i].x, top + static_cast<int>(i) * LineHeight() + ascent,
                bytes.data(), static_cast<int>(bytes.size()));
        }
    }

    Display* display;
    const MessageFont* font;
    XFontStruct* coreFont = nullptr;
};

// The right and bottom edges lie outside, so a rectangle at 66 with width 88 takes in x from 66 to
// 153.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct Layout {
    int width = 0, height = 0;
    Rect icon, text, button;
    std::vector<TextLine> lines;
};

// Computed once before the window exists; painting and hit tests both read the result. Text is
// wrapped first, since the sizes of everything else follow from the lines.
Layout LayOut(
    const TextPainter& painter, const std::string& text, bool errorIcon, const x11::MonitorGeometry& monitor) {
    Layout layout;
    int iconArea = errorIcon ? kIconSize + kGap : 0;
    // Half the monitor, held between 160 and 600, then reduced so that icon and margins fit too,
    // but not below 120. A monitor 1920 wide gives 600; one 240 wide with an icon gives 160, then
    // max(120, 240 - 36 - 46 - 40) = 120.
    int maxTextWidth = std::clamp(monitor.width / 2, 160, 600);
    maxTextWidth = std::min(maxTextWidth, std::max(120, monitor.width - 2 * kMargin - iconArea - 40));
    int lineHeight = painter.LineHeight();
    // What is left after margins, gap, button and a reserve of 80 pixels decides the number of
    // lines: height 1080 with lines of 18 gives 920 / 18 = 51. Even a very low monitor keeps one.
    int maxLines = std::max(1, (monitor.height - 2 * kMargin - kGap - kButtonHeight - 80) / lineHeight);
    auto measure = [&painter](const std::u32string& line) { return painter.Measure(line); };
    int textWidth = 0;
    for (auto& line : WrapMessageText(DecodeMessageText(text), maxTextWidth, maxLines, measure)) {
        textWidth = std::max(textWidth, painter.Measure(line));
        layout.lines.push_back({line, 0});
    }
    int textHeight = static_cast<int>(layout.lines.size()) * lineHeight;
    // The taller of text and icon sets the height, and each is centred in it. One line of 18
    // beside the icon gives 32, a window 18 + 32 + 14 + 30 + 18 = 112 high, and text starting at
    // 18 + 7 = 25.
    int contentHeight = std::max(textHeight, errorIcon ? kIconSize : 0);

    // A text 100 wide without icon is widened to 220 - 36 = 184, so the window gets the minimum of
    // 220. The text stays at the left margin; the button is centred.
    layout.width = std::max({iconArea + textWidth, kButtonWidth, kMinWidth - 2 * kMargin}) + 2 * kMargin;
    layout.height = kMargin + contentHeight + kGap + kButtonHeight + kMargin;
    if (errorIcon) layout.icon = {kMargin, kMargin + (contentHeight - kIconSize) / 2, kIconSize, kIconSize};
    layout.text = {kMargin + iconArea, kMargin + (contentHeight - textHeight) / 2, textWidth, textHeight};
    layout.button = {
        (layout.width - kButtonWidth) / 2, layout.height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
    return layout;
}

// Redraws the whole window from the layout, so it serves an exposure and a change of the button
// alike. The order matters: each step paints over the one before.
void Paint(Display* display, Window window, GC gc, Palette& palette, const TextPainter& painter, const Layout& layout,
    bool pressed) {
    XSetForeground(display, gc, palette.Pixel(kBackground));
    XFillRectangle(display, window, gc, 0, 0, layout.width, layout.height);

    // Without an error icon the layout leaves this rectangle at width 0.
    if (layout.icon.width > 0) {
        const Rect& r = layout.icon;
        XSetForeground(display, gc, palette.Pixel(kIconRed));
        // X counts angles in 1/64 degree, so this is a full disc.
        XFillArc(display, window, gc, r.x, r.y, r.width, r.height, 0, 360 * 64);
        XSetForeground(display, gc, palette.Pixel(kWhite));
        XSetLineAttributes(display, gc, 4, LineSolid, CapRound, JoinRound);
        // For 32 pixels the inset is 9, so the cross runs from 9 to 23 in both directions and
        // stays within the disc.
        int inset = r.width * 3 / 10;
        XDrawLine(display, window, gc, r.x + inset, r.y + inset, r.x + r.width - inset, r.y + r.height - inset);
        XDrawLine(display, window, gc, r.x + r.width - inset, r.y + inset, r.x + inset, r.y + r.height - inset);
        // The graphics context is shared, and the button frame below needs thin lines again.
        XSetLineAttributes(display, gc, 1, LineSolid, CapButt, JoinMiter);
    }

    painter.Paint(window, gc, palette, layout.text.x, layout.text.y, layout.text.width, layout.text.height,
        layout.lines, kBackground, kTextColour);

    const Rect& b = layout.button;
    uint32_t face = pressed ? kButtonPressed : kButtonFace;
    XSetForeground(display, gc, palette.Pixel(face));
    XFillRectangle(display, window, gc, b.x, b.y, b.width, b.height);
    XSetForeground(display, gc, palette.Pixel(kButtonBorder));
    // XDrawRectangle covers one pixel more than the width and height it is given, hence the - 1.
    // The second frame lies one pixel further in, which makes the border two pixels thick.
    XDrawRectangle(display, window, gc, b.x, b.y, b.width - 1, b.height - 1);
    XDrawRectangle(display, window, gc, b.x + 1, b.y + 1, b.width - 3, b.height - 3);
    std::u32string label = U"OK";
    int labelWidth = painter.Measure(label);
    int lineHeight = painter.LineHeight();
    // The label's block keeps clear of the border, since its opaque image would otherwise erase
    // it. In a block of 88 - 6 = 82, a label 20 wide starts at 31.
    int inner = 3;
    painter.Paint(window, gc, palette, b.x + inner, b.y + (b.height - lineHeight) / 2, b.width - 2 * inner,
        std::min(lineHeight, b.height - 2 * inner), {{label, (b.width - 2 * inner - labelWidth) / 2}}, face,
        kTextColour);
}

// Centre of the owner window, or of the monitor when there is no owner.
void Place(Display* display, Window owner, const x11::MonitorGeometry& monitor, int width, int height, int& x, int& y) {
    int centreX = monitor.x + monitor.width / 2, centreY = monitor.y + monitor.height / 2;
    // The owner is a window of another connection and can vanish at any moment. Any failure here
    // leaves the monitor's centre in use.
    if (owner) {
        x11::ErrorTrap trap(display);
        XWindowAttributes attributes{};
        Window child = 0;
        int ownerX = 0, ownerY = 0;
        // An owner's own position is relative to its parent, which is often a window manager's
        // frame, so its corner is translated to the root window.
        if (XGetWindowAttributes(display, owner, &attributes) &&
            XTranslateCoordinates(display, owner, DefaultRootWindow(display), 0, 0, &ownerX, &ownerY, &child) &&
            !trap.Failed()) {
            centreX = ownerX + attributes.width / 2;
            centreY = ownerY + attributes.height / 2;
        }
    }
    int screen = DefaultScreen(display);
    // Keeps the box on the X screen, which may span several monitors: a centre at 100 with a box
    // 400 wide gives -100, moved to 0. The inner max keeps the upper bound from falling below 0,
    // which std::clamp does not allow; an oversized box starts at 0.
    x = std::clamp(centreX - width / 2, 0, std::max(0, DisplayWidth(display, screen) - width));
    y = std::clamp(centreY - height / 2, 0, std::max(0, DisplayHeight(display, screen) - height));
}

bool OwnerExists(Display* display, Window owner) {
    if (!owner) return false;
    x11::ErrorTrap trap(display);
    XWindowAttributes attributes;
    // XGetWindowAttributes waits for the server's reply, so an error for a dead window has arrived
    // by the time Failed is asked.
    return XGetWindowAttributes(display, owner, &attributes) && !trap.Failed();
}

// Called before the window is mapped, because window managers read these properties when it
// appears.
void SetProperties(
    Display* display, Window window, Window owner, const std::string& caption, const Layout& layout, int x, int y) {
    // Window managers that know _NET_WM_NAME prefer it; the others read the name set here.
    XStoreName(display, window, caption.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(caption.data()), static_cast<int>(caption.size()));

    char className[] = "Seravin2", instanceName[] = "seravin2";
    XClassHint classHint{instanceName, className};
    XSetClassHint(display, window, &classHint);

    XSizeHints size{};
    // Equal minimum and maximum sizes ask the window manager for a fixed size. The layout is not
    // computed again, so a resized window would keep its old arrangement.
    size.flags = USPosition | PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = layout.width;
    size.min_height = size.max_height = layout.height;
    XSetWMNormalHints(display, window, &size);

    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);

    Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Xlib takes data of format 32 as an array of longs, and Atom is an unsigned long, so the
    // address of the variable can be passed directly.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&dialogType), 1);
    // Transient and modal tie the box to its owner; without one there is nothing to block.
    if (owner) {
        XSetTransientForHint(display, window, owner);
        Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&modal), 1);
    }
    // With this protocol the close button sends a message that RunEventLoop handles. Without it a
    // window manager would usually cut the connection, and Xlib ends the process when that
    // happens.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
}

bool DismissKey(XKeyEvent& key) {
    // Index 0 is the key's unshifted symbol, so Shift or Caps Lock does not change which keys
    // dismiss the box.
    KeySym symbol = XLookupKeysym(&key, 0);
    return symbol == XK_Return || symbol == XK_KP_Enter || symbol == XK_Escape || symbol == XK_space ||
        symbol == XK_KP_Space;
}

// Blocks until the box is dismissed by key, button or window manager, or its window is destroyed.
// It leaves window and graphics context for the caller to release.
void RunEventLoop(
    Display* display, Window window, GC gc, Palette& palette, const TextPainter& painter, const Layout& layout) {
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    bool pressed = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case Expose:
            // Exposures come in groups whose count says how many follow; painting at the last one
            // repaints once.
            if (event.xexpose.count == 0) Paint(display, window, gc, palette, painter, layout, pressed);
            break;
        case MapNotify: {
            // Nothing gives focus on a bare X server; the keys must reach the box.
            x11::ErrorTrap trap(display);
            // The server refuses the focus when the window is no longer viewable, and the trap is
            // there for that error.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            break;
        }
        case KeyPress:
            if (DismissKey(event.xkey)) return;
            break;
        case ButtonPress:
            // Only a press that begins on the button arms it.
            if (event.xbutton.button == Button1 && layout.button.Contains(event.xbutton.x, event.xbutton.y)) {
                pressed = true;
                Paint(display, window, gc, palette, painter, layout, pressed);
            }
            break;
        case ButtonRelease:
            if (event.xbutton.button == Button1 && pressed) {
                // X keeps sending pointer events to the window where the press began, so a release
                // outside it arrives too. Released off the button, the press is cancelled and the
                // box stays.
                if (layout.button.Contains(event.xbutton.x, event.xbutton.y)) return;
                pressed = false;
                Paint(display, window, gc, palette, painter, layout, pressed);
            }
            break;
        case ClientMessage:
            // WM_PROTOCOLS carries several kinds of message; the first data word tells which.
            if (event.xclient.message_type == protocols && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
                return;
            break;
        case DestroyNotify:
            if (event.xdestroywindow.window == window) return;
            break;
        default: break;
        }
    }
}

}  // namespace

// Runs the box on a connection of its own and returns when it is dismissed. False means that no
// display could be opened or that the window could not be created and mapped.
bool RunMessageWindow(
    const std::string& text, const std::string& caption, bool errorIcon, unsigned long owner, const MessageFont* font) {
    Display* display = x11::OpenPrivateDisplay();
    if (!display) return false;
    int screen = DefaultScreen(display);
    // A dead owner counts as none: the box is then centred on the monitor and not made transient.
    Window ownerWindow = OwnerExists(display, owner) ? owner : 0;
    x11::MonitorGeometry monitor = x11::QueryMonitor(display);

    bool shown = false;
    {
        // The painter frees its core font through the display, so this block has to end before the
        // connection is closed.
        TextPainter painter(display, font);
        Palette palette(display, screen);
        Layout layout = LayOut(painter, text, errorIcon, monitor);
        int x = 0, y = 0;
        Place(display, ownerWindow, monitor, layout.width, layout.height, x, y);

        XSetWindowAttributes attributes{};
        // The server fills the window with this colour by itself, before the first Expose is
        // handled.
        attributes.background_pixel = palette.Pixel(kBackground);
        attributes.border_pixel = palette.Pixel(kButtonBorder);
        attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
        // A window the server refused would leave the loop below waiting for ever.
        std::optional<x11::ErrorTrap> trap(std::in_place, display);
        // Xlib picks the window's number on the client side, so a number other than 0 does not
        // show that the server accepted it; that is learned from the trap after mapping.
        Window window = XCreateWindow(display, RootWindow(display, screen), x, y, layout.width, layout.height, 1,
            CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
        GC gc = window ? XCreateGC(display, window, 0, nullptr) : nullptr;
        if (window && gc) {
            SetProperties(display, window, ownerWindow, caption, layout, x, y);
            XMapRaised(display, window);
            // The result is read before the trap is removed, and the trap is gone before the loop,
            // which sets its own when the window is mapped.
            shown = !trap->Failed();
            trap.reset();
            if (shown) RunEventLoop(display, window, gc, palette, painter, layout);
        }
        if (gc) XFreeGC(display, gc);
        if (window) XDestroyWindow(display, window);
    }
    XCloseDisplay(display);
    return shown;
}

}  // namespace platform
