// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The physics world of one scene: gravity (0, -40) m/s^2, sleeping allowed, ten pixels to the metre.
// It filters contacts by the level elements' collision settings, reports no contact events, and can
// draw its shapes as lines for debugging.

#include <box2d/box2d.h>

class LkScene;
class LkLevelElement;

class PhysicsWorld : public b2ContactFilter, public b2ContactListener, public b2Draw {
public:
    explicit PhysicsWorld(LkScene* scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& World() { return world; }
    // Steps by dt / 1000 seconds (10 velocity and 10 position iterations) only when 0 < dt < 5000.
    void Step(float dtMs);
    // Lines of every shape, through the scene's camera onto the screen.
    void DrawDebugShapes();

    // Never when either element has its collision flag off; otherwise the library's category rule.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}

    // Lines handed to the driver by the last DrawDebugShapes (tests).
    int DebugLineCount() const { return debugLines; }

    static LkLevelElement* ElementOf(b2Body* body);

private:
    void Line(const b2Vec2& a, const b2Vec2& b, const b2Color& color);

    LkScene* scene;
    b2World world;
    int debugLines = 0;
};
