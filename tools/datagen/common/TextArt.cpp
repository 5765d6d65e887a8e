// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/TextArt.h"

#include "common/Effects.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

const cairo_user_data_key_t kFaceKey{};

// One FreeType library per generator thread, kept for the thread's life: cairo keeps fonts made from
// a face in its caches, so the face must live until cairo lets it go, and the library with it.
FT_Library ThreadLibrary() {
    thread_local FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
    return library;
}

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// A cairo face for a font file, or null. The FreeType face goes when cairo drops its last reference:
// freeing it earlier lets a later title pick up a stale cached font from the same address (wrong
// sizes, or worse).
cairo_font_face_t* OpenFace(const std::string& file) {
    FT_Library library = ThreadLibrary();
    FT_Face face;
    if (!library || FT_New_Face(library, file.c_str(), 0, &face) != 0) return nullptr;
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, &DoneFace);
    return cairoFace;
}

}  // namespace

double TitleTextWidth(const std::string& text, const std::string& faceFile, double size) {
    cairo_font_face_t* cairoFace = OpenFace(faceFile);
    if (!cairoFace) return 0;
    double width = 0;
    {
        Picture scratch(4, 4);
        cairo_set_font_face(scratch.Cr(), cairoFace);
        cairo_set_font_size(scratch.Cr(), size);
        cairo_text_extents_t extents;
        cairo_text_extents(scratch.Cr(), text.c_str(), &extents);
        width = extents.x_advance;
    }
    cairo_font_face_destroy(cairoFace);
    return width;
}

void DrawTitle(Picture& picture, const std::string& text, double cx, double baseline, const TitleStyle& style) {
    cairo_font_face_t* cairoFace = OpenFace(style.face);
    if (!cairoFace) return;
    Picture letters(picture.Width(), picture.Height());
    cairo_t* cr = letters.Cr();
    cairo_set_font_face(cr, cairoFace);
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, cx - extents.x_advance / 2, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b, 1);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - style.size * 0.75, 0, baseline + style.size * 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0, style.top.r, style.top.g, style.top.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, (style.top.r + style.bottom.r) / 2, (style.top.g + style.bottom.g) / 2,
        (style.top.b + style.bottom.b) / 2, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, style.bottom.r, style.bottom.g, style.bottom.b, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    PaintShadow(picture, letters, 4, 6, 5, Rgba{0.1, 0.04, 0.0, 0.55});
    picture.Paste(letters, 0, 0);
    cairo_font_face_destroy(cairoFace);
}
