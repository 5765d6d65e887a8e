// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "common/Effects.h"

#include <algorithm>
#include <cmath>

// Works on 32-bit pixels with alpha in the top byte and colours already multiplied by it. AlphaOf
// lifts the alpha into a float Plane, Blur softens it and PaintShadow turns the result into a
// tinted picture to paste. ApplyRelief instead reads a Plane as a height field and relights a
// picture in place. Functions that write pixels directly call MarkDirty afterwards.
float Plane::Clamped(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return At(x, y);
}

Plane AlphaOf(Picture& picture) {
    Plane plane(picture.Width(), picture.Height());
    const uint32_t* pixels = picture.Pixels();
    for (size_t i = 0; i < plane.values.size(); ++i) plane.values[i] = (pixels[i] >> 24) / 255.f;
    return plane;
}

namespace {

void BlurLine(float* data, int count, int stride, int radius, std::vector<float>& scratch) {
    scratch.resize(count);
    const float scale = 1.f / (2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += data[std::clamp(i, 0, count - 1) * stride];
    for (int i = 0; i < count; ++i) {
        scratch[i] = sum * scale;
        sum += data[std::min(i + radius + 1, count - 1) * stride] - data[std::max(i - radius, 0) * stride];
    }
    for (int i = 0; i < count; ++i) data[i * stride] = scratch[i];
}

}  // namespace

// Each pass blurs rows, then columns, which equals a square box. A radius of zero or less leaves
// the plane as it is.
void Blur(Plane& plane, int radius, int passes) {
    if (radius <= 0) return;
    std::vector<float> scratch;
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < plane.height; ++y) BlurLine(&plane.At(0, y), plane.width, 1, radius, scratch);
        for (int x = 0; x < plane.width; ++x) BlurLine(&plane.At(x, 0), plane.height, plane.width, radius, scratch);
    }
}

// The shadow has the size of the shape, so its soft edge reaches only as far as the transparent
// margin around the shape.
void PaintShadow(Picture& target, Picture& shape, double dx, double dy, int radius, const Rgba& colour) {
    Plane alpha = AlphaOf(shape);
    Blur(alpha, radius);
    Picture shadow(shape.Width(), shape.Height());
    uint32_t* pixels = shadow.Pixels();
    for (size_t i = 0; i < alpha.values.size(); ++i) {
        // Coverage 0.5 with colour alpha 0.5 gives 0.25, stored as 64; a full red is then 64 too,
        // never above the alpha.
        const double a = std::clamp(alpha.values[i] * colour.a, 0.0, 1.0);
        const uint32_t A = static_cast<uint32_t>(std::lround(a * 255));
        const uint32_t R = static_cast<uint32_t>(std::lround(colour.r * a * 255));
        const uint32_t G = static_cast<uint32_t>(std::lround(colour.g * a * 255));
        const uint32_t B = static_cast<uint32_t>(std::lround(colour.b * a * 255));
        pixels[i] = (A << 24) | (R << 16) | (G << 8) | B;
    }
    shadow.MarkDirty();
    target.Paste(shadow, dx, dy);
}

void ApplyRelief(Picture& picture, const Plane& height, double strength, double shine) {
    uint32_t* pixels = picture.Pixels();
    // Light from the upper left, a little in front.
    const double lx = -0.55, ly = -0.55, lz = 0.63;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            uint32_t& p = pixels[static_cast<size_t>(y) * picture.Width() + x];
            const uint32_t a = p >> 24;
            if (!a) continue;
            // Central differences give the slope; strength scales it, and Clamped lets border
            // pixels reuse the edge height.
            const double gx = (height.Clamped(x + 1, y) - height.Clamped(x - 1, y)) * 0.5 * strength;
            const double gy = (height.Clamped(x, y + 1) - height.Clamped(x, y - 1)) * 0.5 * strength;
            const double len = std::sqrt(gx * gx + gy * gy + 1);
            const double nx = -gx / len, ny = -gy / len, nz = 1 / len;
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double flat = lz;
            // Dividing by the light on level ground makes that ground exactly 1, so flat parts
            // keep their diffuse colour; slopes turned fully away keep 0.35.
            const double light = 0.35 + 0.65 * diffuse / flat;
            // Half vector between the light and the viewer for a soft lacquer highlight.
            const double hx = lx, hy = ly, hz = lz + 1;
            const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            // The high power keeps the highlight narrow: level ground gets only about 0.017 of
            // shine.
            const double spec = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 40) * shine;
            auto channel = [&](int shift) {
                // The highlight is scaled by alpha and the sum capped at alpha, so the pixel stays
                // validly premultiplied.
                const double c = ((p >> shift) & 255) * light + spec * a;
                return static_cast<uint32_t>(std::clamp(c, 0.0, static_cast<double>(a)));
            };
            p = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    picture.MarkDirty();
}
