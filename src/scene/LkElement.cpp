/*
 * Keeps an element's shape vertices in a fixed array, with bounds checked on reading and adding.
 */
#include "scene/LkElement.h"

Vec2 LkElement::GetVertex(int index) const {
    if (index < 0 || index >= kMaxVertices) return {};
    return vertices[index];
}

void LkElement::AddVertex(Vec2 vertex) {
    if (vertexCount < kMaxVertices) vertices[vertexCount++] = vertex;
}
