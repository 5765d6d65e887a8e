// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace {

// The picture's length on a side the scale does not fill: the nearest length that leaves bars of
// whole pixels on both sides, so the picture stays centred on the window's middle like the scenes.
int CentredLength(float exact, int window) {
    int length = std::min(window, static_cast<int>(std::lround(exact)));
    if ((window - length) % 2 != 0) length += (length < window && exact > static_cast<float>(length)) ? 1 : -1;
    return std::clamp(length, 0, window);
}

}  // namespace

Letterbox FitPicture(int windowWidth, int windowHeight) {
    Letterbox fit;
    fit.windowWidth = std::max(windowWidth, 0);
    fit.windowHeight = std::max(windowHeight, 0);
    if (windowWidth <= 0 || windowHeight <= 0) {
        fit.picture = irr::core::recti(0, 0, fit.windowWidth, fit.windowHeight);
        return fit;
    }
    fit.scale =
        std::min(static_cast<float>(windowWidth) / kDesignWidth, static_cast<float>(windowHeight) / kDesignHeight);
    const int width = CentredLength(kDesignWidth * fit.scale, windowWidth);
    const int height = CentredLength(kDesignHeight * fit.scale, windowHeight);
    const int left = (windowWidth - width) / 2, top = (windowHeight - height) / 2;
    fit.picture = irr::core::recti(left, top, left + width, top + height);
    return fit;
}

irr::core::vector2df Letterbox::WindowToDesign(irr::core::vector2df window) const {
    return {(window.X - windowWidth * 0.5f) / scale + kDesignWidth * 0.5f,
        (window.Y - windowHeight * 0.5f) / scale + kDesignHeight * 0.5f};
}

irr::core::vector2df Letterbox::DesignToWindow(irr::core::vector2df design) const {
    return {(design.X - kDesignWidth * 0.5f) * scale + windowWidth * 0.5f,
        (design.Y - kDesignHeight * 0.5f) * scale + windowHeight * 0.5f};
}
