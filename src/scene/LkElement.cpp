// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkElement.h"

Vec2 LkElement::GetVertex(int index) const {
    if (index < 0 || index >= kMaxVertices) return {};
    return vertices[index];
}

void LkElement::AddVertex(Vec2 vertex) {
    if (vertexCount < kMaxVertices) vertices[vertexCount++] = vertex;
}
