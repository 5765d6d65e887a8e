// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkMotionBehaviors.h"

#include "scene/LkCamera.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>
#include <cmath>

// Moves, turns and scales the owning element frame by frame. Where a behavior works from a
// starting state, OnAttach stores it, and DoUpdate either rebuilds the transform from that base
// and the elapsed time or steps the current transform by dt. DoUpdate uses owner unchecked, so it
// needs an attached owner. Behaviors with a natural finish put the owner on its exact final value
// and then call End().
void LkSinusYBehavior::OnAttach() {
    if (owner) base = owner->GetPosition();
}

void LkSinusYBehavior::DoUpdate(float) {
    // speed is a divisor, so a larger value swings more slowly. With range 10, speed 500 and phase
    // 0, elapsed 785 gives sin(1.57), about 1, so the offset is 10.
    const float a = std::sin(elapsed / speed + phase) * range;
    if (owner->dynType == kDynamicBody) {
        Vec2 v = owner->GetLinearVelocity();
        // The offset is added on every update, so the velocity builds up over frames instead of
        // following the sine itself.
        v.y += a;
        owner->SetLinearVelocity(v);
    } else {
        // x is read live, so something else can drive it while this behavior holds y.
        owner->SetPosition({owner->GetPosition().x, base.y + a});
    }
}

void LkCosinusXBehavior::OnAttach() {
    if (owner) base = owner->GetPosition();
}

void LkCosinusXBehavior::DoUpdate(float) {
    // Cosine starts at its peak: with phase 0 the first updates put the owner near base.x + range,
    // not at its base.
    const float a = std::cos(elapsed / speed + phase) * range;
    if (owner->dynType == kDynamicBody) {
        Vec2 v = owner->GetLinearVelocity();
        v.x += a;
        owner->SetLinearVelocity(v);
    } else {
        owner->SetPosition({base.x + a, owner->GetPosition().y});
    }
}

void LkNoTransformBehavior::OnAttach() {
    if (!owner) return;
    storedScale = owner->GetScale();
    storedPosition = owner->GetPosition();
    storedRotation = owner->GetRotation();
}

void LkNoTransformBehavior::DoUpdate(float) {
    LkScene* scene = owner->GetScene();
    if (!scene) return;
    const LkCamera* camera = scene->GetCamera();
    // Dividing by the camera's scale cancels its zoom: a stored scale of 1 under a camera scale of
    // 2 becomes 0.5.
    const Vec2 cameraScale = camera->GetScale();
    owner->SetRotation(camera->GetRotation() + storedRotation);
    owner->SetScale({storedScale.x / cameraScale.x, storedScale.y / cameraScale.y});
    // The stored position is taken as a point in the view and mapped through the camera anew each
    // frame, which overwrites other moves of the owner.
    owner->SetPosition(camera->ViewToCamera(storedPosition, false));
}

void LkMoveBehavior::DoUpdate(float dt) {
    owner->SetPosition(owner->GetPosition() + direction * (speed * dt / 100.0f));
}

void LkMoveToBehavior::OnAttach() {
    // The direction is fixed here and not corrected later, so the path stays the straight line
    // from this starting point.
    if (owner) direction = (target - owner->GetPosition()).Normalised();
    acc = 0.0f;
    reachedX = reachedY = false;
}

void LkMoveToBehavior::DoUpdate(float dt) {
    // acc grows by dt squared each frame, so equal frames give evenly growing steps: with dt 20
    // and acceleration 100 the first step is 400 * 20 * 100 / 800000 = 1 and the second is 2.
    acc += dt * dt;
    const float step = acc * dt * acceleration / 800000.0f;
    const Vec2 previous = owner->GetPosition();
    Vec2 p = previous + direction * step;
    // A reached axis stays on the target while the other one goes on.
    reachedX = reachedX || (target.x < previous.x && p.x < target.x) || (target.x > previous.x && p.x > target.x);
    // An axis counts as passed when the target lies strictly between the old and new coordinate,
    // as 10 does between 9 and 12.
    reachedY = reachedY || (target.y < previous.y && p.y < target.y) || (target.y > previous.y && p.y > target.y);
    if (reachedX) p.x = target.x;
    if (reachedY) p.y = target.y;
    owner->SetPosition(p);
    if (reachedX && reachedY) End();
}

void LkZoomToBehavior::OnAttach() {
    if (!owner) return;
    const Vec2 s = owner->GetScale();
    const float axes[2] = {s.x, s.y};
    for (int i = 0; i < 2; ++i) {
        // With the sign below, the elastic formula begins at the current scale: scale 1 and factor
        // 3 give amplitude 2 and sign -1, so cos(0) yields -2 + 3 = 1.
        amplitude[i] = std::fabs(factor - axes[i]);
        sign[i] = axes[i] < factor ? -1.0f : 1.0f;
    }
}

void LkZoomToBehavior::DoUpdate(float dt) {
    const Vec2 s = owner->GetScale();
    float axes[2] = {s.x, s.y};
    if (effect == 0) {
        for (int i = 0; i < 2; ++i) {
            // The change is proportional to the current scale: scale 2, speed 100 and dt 20 give
            // 0.4. The checks below stop an overshoot exactly on factor.
            const float change = axes[i] * speed * dt / 10000.0f;
            if (factor > axes[i]) {
                axes[i] += change;
                if (axes[i] >= factor) {
                    axes[i] = factor;
                    done[i] = true;
                }
            } else if (factor < axes[i]) {
                axes[i] -= change;
                if (axes[i] <= factor) {
                    axes[i] = factor;
                    done[i] = true;
                }
            }
        }
        owner->SetScale({axes[0], axes[1]});
        if (done[0] && done[1]) End();
        return;
    }
    // An unknown effect ends at once and leaves the scale alone.
    if (effect != 1 && effect != 2) {
        End();
        return;
    }
    // k is the amplitude lost per millisecond: speed 60 gives 0.001 for effect 1 and 0.002 for
    // effect 2.
    const float k = speed / (effect == 1 ? 60000.0f : 30000.0f);
    for (int i = 0; i < 2; ++i) {
        float v = sign[i] * amplitude[i] * std::cos(speed * elapsed / 5000.0f) + factor;
        // A deep swing could go below zero and mirror the owner, so it stops at 0.
        if (v < 0.0f) v = 0.0f;
        amplitude[i] -= k * dt;
        if (amplitude[i] < 0.0f) {
            // An exact zero is needed here, because the test that ends the zoom compares with
            // 0.0f.
            amplitude[i] = 0.0f;
            v = factor;
        }
        axes[i] = v;
    }
    owner->SetScale({axes[0], axes[1]});
    if (amplitude[0] == 0.0f && amplitude[1] == 0.0f) End();
}

void LkRotateBehavior::DoUpdate(float dt) { owner->SetRotation(owner->GetRotation() + speed * dt / 1000.0f); }

void LkPathBehavior::OnAttach() {
    if (!owner) return;
    // The curve starts where the owner stands, and the doubled last point gives the final segment
    // its fourth control point. Owner O with points A and B becomes O, A, B, B, which has two
    // segments, O to A and A to B.
    points.insert(points.begin(), owner->GetPosition());
    points.push_back(points.back());
}

void LkPathBehavior::DoUpdate(float) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return;
    if (n == 1) {
        owner->SetPosition(points[0]);
        return;
    }
    // The whole part of g is the segment and the rest the place in it, so every segment takes the
    // same time whatever its length: 1000 ms at speed 100. The negated test below also treats NaN
    // as past the end.
    const float g = speed * elapsed * 0.00001f;
    // Past the last point (or a step no int holds): the path is done.
    if (!(g < static_cast<float>(n - 2))) {
        owner->SetPosition(points.back());
        End();
        return;
    }
    const int i = static_cast<int>(std::max(g, -1.0e6f));
    const float u = g - static_cast<float>(i);
    if (i >= n - 2) {
        owner->SetPosition(points.back());
        End();
        return;
    }
    const int k = i % n;
    // The double modulo wraps negative indexes too: with four points, -1 becomes 3, so the first
    // segment takes the last point as its p0.
    auto at = [&](int index) { return points[static_cast<size_t>(((index % n) + n) % n)]; };
    const Vec2 p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    // A tangentScale of 0.5 gives Catmull-Rom tangents; 0 gives straight lines with eased ends.
    const Vec2 m1 = (p2 - p0) * tangentScale;
    const Vec2 m2 = (p3 - p1) * tangentScale;
    const float u2 = u * u, u3 = u2 * u;
    // h00 and h01 add up to 1, so u = 0 lies on p1 and u = 1 would lie on p2, which joins the
    // segments without a gap.
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h01 = 3.0f * u2 - 2.0f * u3;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h11 = u3 - u2;
    owner->SetPosition(p1 * h00 + p2 * h01 + m1 * h10 + m2 * h11);
}

void LkDelayBehavior::DoUpdate(float) {
    if (elapsed > duration) End();
}

void LkGravityBehavior::DoUpdate(float) {
    // The offset is added to the current position, so the frames' offsets add up and the path
    // depends on the frame rate. Magnitude 10 at elapsed 1000 moves the owner by 1 in that frame.
    owner->SetPosition(owner->GetPosition() + direction * (magnitude * elapsed * elapsed / 1e7f));
}

void LkPenduleBehavior::OnAttach() {
    if (!owner) return;
    basePosition = owner->GetPosition();
    baseRotation = owner->GetRotation();
}

void LkPenduleBehavior::DoUpdate(float) {
    const float d = std::sin(speed * elapsed / 20000.0f) * angleMax;
    // -offset is the arm from the pivot back to the base position; turning it and adding the pivot
    // gives the new place, which is the base again at d = 0. With no offset the position is left
    // alone and only the rotation swings.
    if (offset != Vec2{0.0f, 0.0f}) owner->SetPosition(basePosition + (-offset).Rotated(d * kPi / 180.0f) + offset);
    owner->SetRotation(baseRotation + d * kPi / 180.0f);
}
