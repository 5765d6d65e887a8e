// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Behaviors that move, turn or scale their owner over time. t is the behavior's elapsed time; positions,
// rotations and scales are the owner's local ones.

#include "scene/LkBehavior.h"
#include "scene/Vec2.h"

#include <vector>

// y = base y + sin(t / speed + phase) * range; a dynamic owner gets it added to its velocity instead.
class LkSinusYBehavior : public LkBehavior {
public:
    LkSinusYBehavior(float range, float speed, float phase) : range(range), speed(speed), phase(phase) {}
    int GetKind() const override { return kBehaviorSinusY; }
    bool HoldsVelocity() const override { return true; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    float range, speed, phase;
    Vec2 base;
};

// x = base x + cos(t / speed + phase) * range; a dynamic owner gets it added to its velocity instead.
class LkCosinusXBehavior : public LkBehavior {
public:
    LkCosinusXBehavior(float range, float speed, float phase) : range(range), speed(speed), phase(phase) {}
    int GetKind() const override { return kBehaviorCosinusX; }
    bool HoldsVelocity() const override { return true; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    float range, speed, phase;
    Vec2 base;
};

// Keeps the owner fixed on screen whatever the camera does.
class LkNoTransformBehavior : public LkBehavior {
public:
    int GetKind() const override { return kBehaviorNoTransform; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    Vec2 storedScale{1.0f, 1.0f};
    Vec2 storedPosition;
    float storedRotation = 0.0f;
};

// position += direction * speed * dt / 100 (the direction is normalised).
class LkMoveBehavior : public LkBehavior {
public:
    LkMoveBehavior(Vec2 direction, float speed) : direction(direction.Normalised()), speed(speed) {}
    int GetKind() const override { return kBehaviorMove; }
    void DoUpdate(float dt) override;

private:
    Vec2 direction;
    float speed;
};

// Accelerates toward the target and ends when both axes have passed it (then set exactly on it). An axis
// that starts on the target's coordinate never counts as reached, so such a move keeps running there.
class LkMoveToBehavior : public LkBehavior {
public:
    LkMoveToBehavior(Vec2 target, float acceleration) : target(target), acceleration(acceleration) {}
    int GetKind() const override { return kBehaviorMoveTo; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    Vec2 target;
    float acceleration;
    Vec2 direction;
    float acc = 0.0f;
    bool reachedX = false, reachedY = false;
};

// Scales toward targetFactor: effect 0 smooth, 1 elastic, 2 elastic with faster damping.
class LkZoomToBehavior : public LkBehavior {
public:
    LkZoomToBehavior(float targetFactor, float speed, int effect)
        : factor(targetFactor), speed(speed), effect(effect) {}
    int GetKind() const override { return kBehaviorZoomTo; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    float factor, speed;
    int effect;
    float amplitude[2] = {0.0f, 0.0f};
    float sign[2] = {1.0f, 1.0f};
    bool done[2] = {false, false};
};

// rotation += speed * dt / 1000 (radians per second).
class LkRotateBehavior : public LkBehavior {
public:
    explicit LkRotateBehavior(float speed) : speed(speed) {}
    int GetKind() const override { return kBehaviorRotate; }
    void DoUpdate(float dt) override;

private:
    float speed;
};

// Follows a cubic Hermite curve through the owner's position and the given points.
class LkPathBehavior : public LkBehavior {
public:
    LkPathBehavior(std::vector<Vec2> points, float speed, float tangentScale)
        : points(std::move(points)), speed(speed), tangentScale(tangentScale) {}
    int GetKind() const override { return kBehaviorPath; }
    bool HoldsVelocity() const override { return true; }
    void OnAttach() override;
    void DoUpdate(float dt) override;
    const std::vector<Vec2>& Points() const { return points; }

private:
    std::vector<Vec2> points;
    float speed, tangentScale;
};

// Holds back the behaviors after it until `duration` milliseconds of its own have passed.
class LkDelayBehavior : public LkBehavior {
public:
    explicit LkDelayBehavior(float duration) : duration(duration) {}
    int GetKind() const override { return kBehaviorDelay; }
    void DoUpdate(float dt) override;

private:
    float duration;
};

// position += direction * |g| * t^2 / 10^7, every frame.
class LkGravityBehavior : public LkBehavior {
public:
    explicit LkGravityBehavior(Vec2 g) : magnitude(g.Length()), direction(g.Normalised()) {}
    int GetKind() const override { return kBehaviorGravity; }
    void DoUpdate(float dt) override;

private:
    float magnitude;
    Vec2 direction;
};

// Swings by up to angleMax degrees about the pivot base position + offset.
class LkPenduleBehavior : public LkBehavior {
public:
    LkPenduleBehavior(float angleMax, float speed, Vec2 offset) : angleMax(angleMax), speed(speed), offset(offset) {}
    int GetKind() const override { return kBehaviorPendule; }
    void OnAttach() override;
    void DoUpdate(float dt) override;

private:
    float angleMax, speed;
    Vec2 offset;
    Vec2 basePosition;
    float baseRotation = 0.0f;
};
