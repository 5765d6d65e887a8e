// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A drawable thing of a scene, placed on screen by level elements. The base kind (0) only carries a
// collision shape (the screen borders); the four drawable kinds derive from it.

#include "scene/ManagedObject.h"
#include "scene/Vec2.h"

enum ElementKind { kElementBase = 0, kElementImage = 1, kElementAnim = 2, kElementParticle = 3, kElementFont = 4 };
enum ShapeType { kShapeNone = 0, kShapePolygon = 1, kShapeCircle = 2, kShapeEdge = 3 };

class LkElement : public CManagedObjectBase {
public:
    static constexpr int kMaxVertices = 20;

    explicit LkElement(const char* name = nullptr) : CManagedObjectBase(name) {}
    const char* GetTypeName() const override { return "LkElement"; }

    virtual int GetKind() const { return kElementBase; }
    virtual int GetVertexCount() const { return vertexCount; }
    virtual Vec2 GetVertex(int index) const;
    virtual int GetShapeType() const { return shapeType; }
    virtual float GetRadius() const { return radius; }
    virtual bool GetUseTextureAlpha() const { return useTextureAlpha; }
    virtual void SetShapeType(int type) { shapeType = type; }
    virtual void SetRadius(float r) { radius = r; }
    virtual void SetUseTextureAlpha(bool on) { useTextureAlpha = on; }
    // Ignored once 20 vertices are held.
    virtual void AddVertex(Vec2 vertex);
    virtual void ClearVertices() { vertexCount = 0; }

protected:
    int vertexCount = 0;
    Vec2 vertices[kMaxVertices];
    float radius = 0.0f;
    int shapeType = kShapeNone;
    bool useTextureAlpha = true;
};
