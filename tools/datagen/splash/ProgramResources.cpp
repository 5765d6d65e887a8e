// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The program's own pictures, read from the game folder: the window icon (a gem in a gold ring)
// and the arrow cursor (a golden wand tip, hot spot at its upper-left pixel). The icon is also drawn
// in the sizes desktops ask for (desktop/icons/NN.png, installed into the hicolor theme).
#include "Modules.h"
#include "common/DataTree.h"
#include "common/Effects.h"
#include "common/Shapes.h"

#include <cmath>
#include <string>

namespace {

// Drawn on a 64-pixel design, scaled to `size`.
Picture Icon(int size = 64) {
    Picture shape(size, size);
    cairo_t* cr = shape.Cr();
    cairo_scale(cr, size / 64.0, size / 64.0);
    CirclePath(cr, 32, 32, 29);
    BallGradient(cr, 32, 32, 29, Hex("#fff2b0"), Hex("#d89a30"), Hex("#7a4a10"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.23, 0.11, 0.05);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + i * M_PI / 3;
        cairo_line_to(cr, 32 + 20 * std::cos(a), 32 + 20 * std::sin(a));
    }
    cairo_close_path(cr);
    BallGradient(cr, 32, 32, 22, Hex("#d0fff0"), Hex("#20b0a0"), Hex("#0a4a50"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.15, 0.15);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    StarPath(cr, 26, 25, 7, 1.5, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    return shape;
}

Picture Cursor() {
    const int s = 32;
    Picture shape(s, s);
    cairo_t* cr = shape.Cr();
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.5, 22);
    cairo_line_to(cr, 6, 17);
    cairo_line_to(cr, 10.5, 27);
    cairo_line_to(cr, 14.5, 25);
    cairo_line_to(cr, 10, 15.5);
    cairo_line_to(cr, 17.5, 15.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, 27, Hex("#fff8d0"), Hex("#e09a28"));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.23, 0.11, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The shadow is made from the finished arrow, so the arrow gets a picture of its own first and
    // is pasted over its shadow last.
    Picture result(s, s);
    PaintShadow(result, shape, 2, 2, 1, Rgba{0, 0, 0, 0.45});
    result.Paste(shape, 0, 0);
    return result;
}

}  // namespace

bool WriteProgramResources(DataTree& tree) {
    bool ok = tree.Write("resources/icon.png", Icon().EncodePng()) &&
        tree.Write("resources/cursor.png", Cursor().EncodePng());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = ok && tree.Write("desktop/icons/" + std::to_string(size) + ".png", Icon(size).EncodePng());
    return ok;
}
