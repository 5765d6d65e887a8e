// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/PhysicsWorld.h"

#include "app/EngineGlobals.h"
#include "scene/DrawLayer.h"
#include "scene/LkCamera.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <irrlicht.h>

#include <cmath>

// Runs one scene's physics and serves as its own contact filter, contact listener and debug
// drawer, so the library calls back into this object. Step advances the simulation, during which
// ShouldCollide looks up the level elements behind two fixtures through ElementOf. DrawDebugShapes
// makes the library call the drawing methods; polygons, circles and segments all end in Line,
// which turns metres into screen pixels.
PhysicsWorld::PhysicsWorld(LkScene* owningScene) : scene(owningScene), world(b2Vec2(0.0f, -40.0f)) {
    world.SetAllowSleeping(true);
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetDebugDraw(this);
    SetFlags(e_shapeBit);
}

PhysicsWorld::~PhysicsWorld() = default;

// The cast cannot be checked: a body's user data must hold an LkLevelElement pointer or zero.
LkLevelElement* PhysicsWorld::ElementOf(b2Body* body) {
    return body ? reinterpret_cast<LkLevelElement*>(body->GetUserData().pointer) : nullptr;
}

void PhysicsWorld::Step(float dtMs) {
    // Written as a negated range so that NaN is refused too. A 16 ms frame steps 0.016 s.
    if (!(dtMs > 0.0f && dtMs < 5000.0f)) return;
    world.Step(dtMs / 1000.0f, 10, 10);
    world.ClearForces();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const LkLevelElement* ea = ElementOf(a->GetBody());
    const LkLevelElement* eb = ElementOf(b->GetBody());
    if ((ea && !ea->collision) || (eb && !eb->collision)) return false;
    return b2ContactFilter::ShouldCollide(a, b);
}

void PhysicsWorld::DrawDebugShapes() {
    debugLines = 0;
    DrawLayer::Get().Flush();  // the lines go on top of the quads drawn so far
    world.DebugDraw();
}

void PhysicsWorld::Line(const b2Vec2& a, const b2Vec2& b, const b2Color& color) {
    // Counted before the driver check, so the count also grows when nothing can be drawn.
    ++debugLines;
    if (!gDriver || !scene) return;
    Vec2 points[2] = {{a.x * kPixelsPerMetre, a.y * kPixelsPerMetre}, {b.x * kPixelsPerMetre, b.y * kPixelsPerMetre}};
    irr::core::position2di screen[2];
    for (int i = 0; i < 2; ++i) {
        Vec2 scale{1.0f, 1.0f};
        float rotation = 0.0f;
        // Only the moved point is used afterwards; scale and rotation are passed because the call
        // takes them.
        scene->GetCamera()->CameraToView(points[i], scale, rotation);
        const Vec2 s = scene->WorldToScreen(points[i]);
        screen[i] = irr::core::position2di(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
    }
    const irr::video::SColor colour(255, static_cast<irr::u32>(color.r * 255.0f),
        static_cast<irr::u32>(color.g * 255.0f), static_cast<irr::u32>(color.b * 255.0f));
    gDriver->draw2DLine(screen[0], screen[1], colour);
}

void PhysicsWorld::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The modulo closes the outline: four vertices give 0-1, 1-2, 2-3 and 3-0.
    for (int32 i = 0; i < count; ++i) Line(vertices[i], vertices[(i + 1) % count], color);
}

void PhysicsWorld::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

void PhysicsWorld::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    constexpr int kSegments = 16;
    // Starts at angle 0; step 16 reaches a full turn and closes the circle.
    b2Vec2 previous = center + b2Vec2(radius, 0.0f);
    for (int i = 1; i <= kSegments; ++i) {
        const float angle = 2.0f * b2_pi * static_cast<float>(i) / kSegments;
        const b2Vec2 next = center + b2Vec2(radius * std::cos(angle), radius * std::sin(angle));
        Line(previous, next, color);
        previous = next;
    }
}

void PhysicsWorld::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&, const b2Color& color) {
    DrawCircle(center, radius, color);
}

void PhysicsWorld::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) { Line(p1, p2, color); }
