// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkLevelElement.h"

#include "scene/LkLang.h"

#include "platform/Platform.h"
#include "scene/GlyphLayout.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkAnimElement.h"
#include "scene/LkBehavior.h"
#include "scene/LkCamera.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkFontElement.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevel.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkParticleElement.h"
#include "scene/LkScene.h"
#include "scene/PhysicsShapes.h"
#include "scene/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Places one scene element on screen: works out its world transform through its parents, carries
// it over to a Box2D body, and runs behaviors, frame animation and particle emission. Update
// creates the body on its first call, waits out the delay, then runs the behaviors before
// animation and emission. Draw puts the bodies where the parents want them, then draws from the
// world placement. Positions here are pixels and those of bodies are metres, with kPixelsPerMetre
// between them. A root with a body is placed by that body, a child by its parent. Bodies are not
// created, moved or destroyed while the physics world is locked.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
}  // namespace

LkLevelElement::LkLevelElement(LkScene* owningScene, const char* name) : CManagedObjectBase(name), scene(owningScene) {}

// The children are detached while this element can still answer for its world placement, because
// DetachFromParent reads it through the parent pointer.
LkLevelElement::~LkLevelElement() {
    text.reset();
    DestroyBody();
    if (parent) DetachFromParent();
    DetachChildren();
    DeleteBehaviors();
}

int LkLevelElement::GetElementKind() const { return element ? element->GetKind() : kElementBase; }

// ---- Transform ---------------------------------------------------------------------------------------

bool LkLevelElement::HasWorldBody() const { return body && scene && scene->GetPhysics(); }

// Takes pixels and radians. Box2D does not allow SetTransform during a step, so a call made then
// leaves the body where it is.
void LkLevelElement::PlaceBody(Vec2 worldPosition, float worldRotation) {
    if (!HasWorldBody() || body->GetWorld()->IsLocked()) return;
    body->SetTransform(b2Vec2(worldPosition.x / kPixelsPerMetre, worldPosition.y / kPixelsPerMetre), worldRotation);
}

void LkLevelElement::SetPosition(Vec2 p) {
    position = p;
    if (!HasWorldBody()) return;
    if (parent) {
        SyncBodyPosition();  // through the parent's transform
    } else {
        // Only the place changes: the body keeps the angle that physics may have given it.
        PlaceBody(p, body->GetAngle());
    }
}

void LkLevelElement::SetRotation(float radians) {
    rotation = radians;
    if (!HasWorldBody()) return;
    if (parent) {
        SyncBodyRotation();
    } else {
        // SetTransform sets place and angle together, so the current place is read back and passed
        // in again. With fixedRotation the body stays at angle 0, although the local rotation
        // still stores the value.
        const b2Vec2 at = body->GetPosition();
        PlaceBody({at.x * kPixelsPerMetre, at.y * kPixelsPerMetre}, fixedRotation ? 0.0f : radians);
    }
}

void LkLevelElement::SetScale(Vec2 s) {
    // An unchanged scale must not cost a fixture rebuild, as that destroys the fixture and its
    // contacts.
    if (s == scale) return;
    scale = s;
    RebuildFixture();
}

Vec2 LkLevelElement::GetWorldScale() const {
    return parent ? Vec2::Componentwise(parent->GetWorldScale(), scale) : scale;
}

// The order of the tests is the rule: fixedRotation wins over everything, then the parent, then
// the body. A child with rotation 0.2 under a parent turned by 0.5 gives 0.7, whatever angle its
// own body has.
float LkLevelElement::GetWorldRotation() const {
    if (fixedRotation) return 0.0f;
    if (parent) return parent->GetWorldRotation() + rotation;
    if (HasWorldBody()) return body->GetAngle();
    return rotation;
}

Vec2 LkLevelElement::GetWorldPosition() const {
    if (!parent) {
        if (HasWorldBody()) {
            const b2Vec2 at = body->GetPosition();
            return {at.x * kPixelsPerMetre, at.y * kPixelsPerMetre};
        }
        return position;
    }
    const Vec2 parentScale = parent->GetWorldScale();
    const Vec2 parentPosition = parent->GetWorldPosition();
    const float parentRotation = parent->GetWorldRotation();
    // Scale first, then turn about the parent. A local position of (10, 0) under a parent at (100,
    // 50) with scale 2 gives p = (120, 50); the offset (20, 0) is then rotated around (100, 50) by
    // the parent's rotation.
    const Vec2 p{position.x * parentScale.x + parentPosition.x, position.y * parentScale.y + parentPosition.y};
    return parentPosition + (p - parentPosition).Rotated(parentRotation);
}

void LkLevelElement::SyncBodyToParent() {
    SyncBodyRotation();
    SyncBodyPosition();
}

// Ancestors are placed first, so that the chain is in order from the top down. A root returns at
// once: its body is the source of its placement, not a follower.
void LkLevelElement::SyncBodyPosition() {
    if (!parent) return;
    parent->SyncBodyPosition();
    parent->SyncBodyRotation();
    // Moves the body without turning it; SyncBodyRotation sets the angle.
    if (HasWorldBody()) PlaceBody(GetWorldPosition(), body->GetAngle());
}

void LkLevelElement::SyncBodyRotation() {
    if (fixedRotation || !parent) return;
    parent->SyncBodyRotation();
    if (HasWorldBody()) {
        const b2Vec2 at = body->GetPosition();
        PlaceBody({at.x * kPixelsPerMetre, at.y * kPixelsPerMetre}, GetWorldRotation());
    }
}

// ---- Parenting -----------------------------------------------------------------------------------------

bool LkLevelElement::CanTakeChild(const LkLevelElement* child) const {
    if (!child || child == this) return false;
    // A parent that is the child itself or below it would make a loop the placement would follow for ever.
    int above = 0;
    // Counts this element and its ancestors, so a root as the new parent gives above = 1. The
    // depth limit also ends the walk.
    for (const LkLevelElement* up = this; up; up = up->parent) {
        if (up == child) return false;
        if (++above > kMaxParentDepth) return false;
    }
    // The chain the child brings along, walked without recursion.
    std::vector<std::pair<const LkLevelElement*, int>> pending{{child, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        // The child itself has depth 1 and its children 2. A lone child under a root makes 1 + 1 =
        // 2 levels; a chain of 64 passes and one of 65 is refused.
        if (above + depth > kMaxParentDepth) return false;
        for (const LkLevelElement* below : node->children) pending.push_back({below, depth + 1});
    }
    return true;
}

void LkLevelElement::AddChild(LkLevelElement* child) {
    if (!CanTakeChild(child)) return;
    // Adding a child twice changes nothing, so the list holds no duplicates and one detach is
    // enough to remove it.
    for (LkLevelElement* existing : children)
        if (existing == child) return;
    if (child->parent && child->parent != this) {
        // A child belongs to one parent: leave the old one's list without changing placement.
        auto& old = child->parent->children;
        // Walked from the back, so that an erase does not shift the entries still to be visited.
        for (size_t i = old.size(); i-- > 0;)
            if (old[i] == child) old.erase(old.begin() + static_cast<long>(i));
    }
    child->parent = this;
    children.push_back(child);
}

bool LkLevelElement::SetParent(LkLevelElement* newParent, bool keepOffset) {
    if (!newParent || !newParent->CanTakeChild(this)) return false;
    // Moving to another parent takes the element off the old one's list, or that parent would later
    // try to detach a child that is no longer its own, again and again.
    if (parent && parent != newParent) {
        auto& siblings = parent->children;
        for (size_t i = siblings.size(); i-- > 0;)
            if (siblings[i] == this) siblings.erase(siblings.begin() + static_cast<long>(i));
    }
    // Set before AddChild, which then finds this parent already in place, skips its own clean-up
    // of an old list and only appends. If the element is already listed, AddChild does nothing.
    parent = newParent;
    newParent->AddChild(this);
    // Uses the parent's local position and leaves its scale and rotation out: (30, 40) under a
    // parent at (10, 10) becomes (20, 30). The body is not moved here; it follows at the next
    // sync.
    if (keepOffset) position = position - newParent->GetPosition();
    return true;
}

void LkLevelElement::DetachFromParent() {
    if (!parent) return;
    // The body stays where the element is seen: once a root, the element is placed by its body.
    SyncBodyPosition();
    SyncBodyRotation();
    // Both world values must be read while parent is still set: once it is null, the same calls
    // answer for a root.
    const Vec2 worldPosition = GetWorldPosition();
    const float worldRotation = GetWorldRotation();
    auto& siblings = parent->children;
    for (size_t i = siblings.size(); i-- > 0;)
        if (siblings[i] == this) siblings.erase(siblings.begin() + static_cast<long>(i));
    position = worldPosition;
    rotation = worldRotation;
    parent = nullptr;
}

// Each DetachFromParent takes the child off this very list, which is what ends the loop. Iterating
// over the list instead would walk a vector that is being changed.
void LkLevelElement::DetachChildren() {
    while (!children.empty()) children.back()->DetachFromParent();
}

// ---- Element -------------------------------------------------------------------------------------------

void LkLevelElement::SetElement(LkElement* newElement) {
    // Null clears what is shown but leaves the settings copied from the previous element. The body
    // keeps its old fixture until RebuildFixture is called.
    element = newElement;
    if (!element) return;
    switch (element->GetKind()) {
    case kElementImage: blitMode = static_cast<LkImageElement*>(element)->GetBlitMode(); break;
    case kElementAnim: {
        auto* anim = static_cast<LkAnimElement*>(element);
        blitMode = anim->GetBlitMode();
        animSpeed = anim->GetAnimSpeed();
        animType = anim->GetAnimType();
        // A new animation starts at its first frame, going forward. AdvanceAnimation relies on
        // this when a listener switches the element in the middle of a wrap.
        currentFrame = 0.0f;
        animDirection = 1;
        playing = true;
        break;
    }
    case kElementParticle: particles = static_cast<LkParticleElement*>(element)->Settings(); break;
    default: break;
    }
}

void LkLevelElement::SetElementByName(const std::string& name) { SetElementByNameIn(scene, name); }

void LkLevelElement::SetElementByNameIn(LkScene* source, const std::string& name) {
    if (!source) return;
    if (LkElement* found = source->FindElement(name)) SetElement(found);
}

// ---- Behaviors -------------------------------------------------------------------------------------------

LkBehavior* LkLevelElement::AddBehavior(std::unique_ptr<LkBehavior> behavior) {
    if (!behavior) return nullptr;
    // Taken before the move below empties the unique_ptr.
    LkBehavior* attached = behavior.get();
    attached->Attach(this);
    behaviors.push_back(std::move(behavior));
    return attached;
}

void LkLevelElement::DeleteBehaviors() {
    // Taken out first: a dying behavior may look at its owner's list.
    std::vector<std::unique_ptr<LkBehavior>> dying;
    dying.swap(behaviors);
    for (auto& behavior : dying) behavior.reset();
}

void LkLevelElement::RunBehaviors(float dt) {
    // By index: behaviors may add behaviors (to this element too) while they run.
    for (size_t j = 0; j < behaviors.size(); ++j) {
        // Fetched anew at each step: a behavior added during Update can make the vector
        // reallocate, which moves the pointers but not the behaviors themselves.
        LkBehavior* behavior = behaviors[j].get();
        const int kind = behavior->GetKind();
        // A delay holds back all that follows it. With move, delay, fade, only the move runs at
        // first; once it has ended and been removed, the delay is first and runs alone; when that
        // ends too, the fade starts on the next call.
        if (kind == kBehaviorDelay && j > 0) break;
        behavior->Update(dt);
        if (kind == kBehaviorDelay) break;
    }
    for (size_t j = behaviors.size(); j-- > 0;) {
        // Checked again because the destructor of an ended behavior may have shortened the list.
        if (j >= behaviors.size()) continue;
        if (behaviors[j]->pendingDestroy) {
            // Out of the list before it dies, as its destructor may look at the owner.
            std::unique_ptr<LkBehavior> ended = std::move(behaviors[j]);
            behaviors.erase(behaviors.begin() + static_cast<long>(j));
        }
    }
}

// ---- Text ------------------------------------------------------------------------------------------------

void LkLevelElement::SetText(const wchar_t* newText) {
    if (!text) text = std::make_unique<std::wstring>();
    text->clear();
    // Null leaves an empty string, so GetText returns an empty text from then on, not null.
    if (!newText) return;
    for (size_t i = 0; i < kMaxTextLength && newText[i]; ++i) text->push_back(newText[i]);
}

void LkLevelElement::SetTextNarrow(const char* newText) {
    if (!text) text = std::make_unique<std::wstring>();
    text->clear();
    if (!newText) return;
    *text = DecodeUtf8(newText, kMaxTextLength);
}

int LkLevelElement::GetTextWidth() const {
    if (!element || element->GetKind() != kElementFont || !text) return 0;
    auto* font = static_cast<LkFontElement*>(element)->GetFont();
    return font ? ::GetTextWidth(font, text->c_str()) : 0;
}

// ---- Physics -------------------------------------------------------------------------------------------

void LkLevelElement::CreateBody() {
    PhysicsWorld* physics = scene ? scene->GetPhysics() : nullptr;
    // Only the three body types the physics library knows; anything else means no body.
    if (!physics || dynType < kStaticBody || dynType > kDynamicBody) return;
    // Box2D cannot create bodies during a step.
    if (physics->World().IsLocked()) return;
    // An element has one body at most, so calling this again replaces the old one.
    DestroyBody();
    const Vec2 worldPosition = GetWorldPosition();
    const float worldRotation = GetWorldRotation();
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(dynType);
    def.position.Set(Finite(worldPosition.x) / kPixelsPerMetre, Finite(worldPosition.y) / kPixelsPerMetre);
    def.angle = Finite(worldRotation);
    def.linearVelocity.Set(Finite(linearVelocity.x), Finite(linearVelocity.y));
    def.angularVelocity = Finite(angularVelocity);
    // The physics library stops the program on negative damping or non-finite values: scene files
    // must not be able to do that.
    def.linearDamping = std::max(Finite(linearDamping), 0.0f);
    def.angularDamping = std::max(Finite(angularDamping), 0.0f);
    def.allowSleep = true;
    def.awake = true;
    def.fixedRotation = fixedRotation;
    def.bullet = false;
    def.enabled = true;
    // Leads from the body back to its element. The destructor therefore has to destroy the body,
    // or this address would outlive the element.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.gravityScale = gravity ? 1.0f : 0.0f;
    body = physics->World().CreateBody(&def);
    // The body has no shape until now. Without an element it stays that way, and ContainsPoint
    // finds no fixture to test.
    RebuildFixture();
}

void LkLevelElement::DestroyBody() {
    if (!body) return;
    // With no physics world to ask, the pointer is simply dropped.
    if (PhysicsWorld* physics = scene ? scene->GetPhysics() : nullptr) {
        if (physics->World().IsLocked()) return;  // never while the world steps
        physics->World().DestroyBody(body);
    }
    body = nullptr;
}

void LkLevelElement::RebuildFixture() {
    if (!body || !element || !HasWorldBody() || body->GetWorld()->IsLocked()) return;
    // Shape sizes are scaled and turned into metres in one factor, so the vertices below need one
    // multiplication per axis.
    const float sx = Finite(scale.x) / kPixelsPerMetre, sy = Finite(scale.y) / kPixelsPerMetre;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2Shape* shape = &polygon;
    switch (element->GetShapeType()) {
    case kShapePolygon: {
        const int count = element->GetVertexCount();
        // An element without vertices gets a box with half-sides of 1, thus 2 by 2 metres,
        // whatever the scale.
        if (count == 0) {
            polygon.SetAsBox(1.0f, 1.0f);
            break;
        }
        b2Vec2 points[LkElement::kMaxVertices];
        const bool reverse = flipX != flipY;  // one mirror reverses the winding: take the points backwards
        for (int i = 0; i < count; ++i) {
            // With four points the reversed order is 3, 2, 1, 0. Mirroring on both axes is a half
            // turn, which keeps the winding, so the order then stays as it is.
            const Vec2 v = element->GetVertex(reverse ? count - 1 - i : i);
            points[i].Set(Finite(flipX ? -v.x : v.x) * sx, Finite(flipY ? -v.y : v.y) * sy);
        }
        MakeConvexPolygon(points, count, polygon);
        break;
    }
    case kShapeCircle:
        // A circle has one radius, so only the x scale counts. A negative scale would make it
        // negative: radius 10 at scale -2 has to give 20 pixels.
        circle.m_radius = std::fabs(Finite(element->GetRadius()) * sx);
        shape = &circle;
        break;
    case kShapeEdge: {
        // This return comes before the old fixtures are destroyed, so the body keeps the shape it
        // had.
        if (element->GetVertexCount() != 2) {
            platform::ShowMessage("Edge shape vertex count not equal 2 : " + element->GetName(), "Alert", false);
            return;
        }
        const Vec2 a = element->GetVertex(0), b = element->GetVertex(1);
        edge.SetTwoSided(b2Vec2(Finite(a.x) * sx, Finite(a.y) * sy), b2Vec2(Finite(b.x) * sx, Finite(b.y) * sy));
        shape = &edge;
        break;
    }
    default: polygon.SetAsBox(1.0f, 1.0f); break;
    }
    while (b2Fixture* old = body->GetFixtureList()) body->DestroyFixture(old);
    b2FixtureDef def;
    // CreateFixture copies the shape, so pointing at a local variable is fine.
    def.shape = shape;
    def.friction = friction;
    def.restitution = restitution;
    def.density = density;
    def.isSensor = false;
    // The C++ remainder keeps the sign, so adding 32 and taking it again puts the shift within 0
    // to 31 for a negative layer too. Layer 3 gives bit 3, category 8.
    const int bit = ((layer % 32) + 32) % 32;
    const uint16_t category = static_cast<uint16_t>((1u << bit) & 0xFFFFu);
    def.filter.categoryBits = category;
    // For layer 3 a mask of -1 becomes 8 | 1 = 9: it meets its own layer and layer 0. With group
    // 0, Box2D lets two fixtures collide only if each one's mask accepts the other's category.
    def.filter.maskBits =
        collisionMask == -1 ? static_cast<uint16_t>(category | 1u) : static_cast<uint16_t>(collisionMask);
    def.filter.groupIndex = 0;
    body->CreateFixture(&def);
}

void LkLevelElement::SetLinearVelocity(Vec2 v) {
    // Kept even without a body, since CreateBody starts the body with it: a velocity set before
    // the first Update is not lost.
    linearVelocity = v;
    if (!HasWorldBody()) return;
    body->SetLinearVelocity(b2Vec2(v.x, v.y));
    // Setting zero must not wake a sleeping body.
    if (v.x * v.x + v.y * v.y != 0.0f) body->SetAwake(true);
}

void LkLevelElement::SetAngularVelocity(float w) {
    angularVelocity = w;
    if (!HasWorldBody()) return;
    body->SetAngularVelocity(w);
    if (w != 0.0f) body->SetAwake(true);
}

Vec2 LkLevelElement::GetLinearVelocity() const {
    if (!HasWorldBody()) return {};
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

bool LkLevelElement::ContainsPoint(Vec2 worldPoint) {
    if (!HasWorldBody()) return false;
    SyncBodyPosition();  // a child's body follows its parent
    // Testing the first fixture is enough, because RebuildFixture leaves just one on the body.
    const b2Fixture* fixture = body->GetFixtureList();
    return fixture && fixture->TestPoint(b2Vec2(worldPoint.x / kPixelsPerMetre, worldPoint.y / kPixelsPerMetre));
}

// ---- Frame -----------------------------------------------------------------------------------------------

void LkLevelElement::Update(float dt) {
    // Done here and not in the constructor, so that body type, layer, mask and damping set after
    // construction count. It also comes before the delay check, so a waiting element already has
    // its body.
    if (!initialised) {
        CreateBody();
        initialised = true;
    }
    if (!element) return;
    // The frame in which the delay runs out carries on with its full dt: a delay of 20 with dt 30
    // drops to -10 and the behaviors get 30, not 10.
    if (delay > 0.0f) {
        delay -= dt;
        if (delay > 0.0f) return;
    }
    // One such behavior is enough to stop the body. This happens before the behaviors run, so a
    // velocity they set in this frame is kept.
    for (const auto& behavior : behaviors) {
        if (behavior->HoldsVelocity()) {
            SetLinearVelocity({0.0f, 0.0f});
            break;
        }
    }
    RunBehaviors(dt);
    // A behavior may have cleared or switched the element. It is tested once more after the
    // animation, whose listeners can do the same.
    if (!element) return;
    if (element->GetKind() == kElementAnim && playing) AdvanceAnimation(dt);
    if (element && element->GetKind() == kElementParticle && visible) EmitParticles(dt);
}

void LkLevelElement::AdvanceAnimation(float dt) {
    // Remembered only to notice a switch made by a listener during Notify.
    LkElement* shown = element;
    const int frames = static_cast<LkAnimElement*>(element)->GetFrameCount();
    if (frames <= 0) return;  // nothing to animate (and nothing to wrap around)
    const float n = static_cast<float>(frames);
    const float old = currentFrame;
    // animSpeed is in frames per second and dt in milliseconds: speed 10 and dt 100 advance by
    // exactly one frame.
    float f = old + animSpeed * dt / 1000.0f * static_cast<float>(animDirection);
    // One event per wrap: with 4 frames and f = 9.5, a loop goes to 5.5 and then 1.5, notifying
    // twice.
    while (n <= f) {
        Notify(kEventAnimationWrapped);
        if (element != shown) return;  // a listener switched the element: it restarted the animation
        if (animType == kAnimLoop) {
            const float next = f - n;
            if (!(next < f)) {  // too far ahead for single wraps (absurd speeds): wrap at once
                f = std::fmod(f, n);
                break;
            }
            f = next;
            continue;
        }
        if (animType == kAnimPingPong) {
            // The step that would overrun is not taken. With 4 frames, old = 3.9 and a step of
            // 0.2, the frame stays at 3.9 and the next call goes down to 3.7.
            animDirection = -animDirection;
            f = old;
            break;
        }
        // Once, and any other type: stop on the last frame.
        f = n - 1.0f;
        playing = false;
        break;
    }
    // The turn at the lower end works the same way: from 0.1 a step of -0.2 is dropped, and the
    // next call moves up to 0.3.
    if (f < 0.0f) {
        f = old;
        animDirection = -animDirection;
    }
    // Draw converts this value to int, which is undefined for infinity or NaN.
    currentFrame = std::isfinite(f) ? f : 0.0f;
}

void LkLevelElement::EmitParticles(float dt) {
    emitTimer += dt;
    if (!(emitTimer > particles.emitterDelay)) return;
    // Reset to zero, not reduced by the delay: one call adds one particle at most, and the time
    // left over is dropped.
    emitTimer = 0.0f;
    LkElement* source = static_cast<LkParticleElement*>(element)->GetSource();
    if (!source || !scene || !scene->GetCurrentLevel()) return;
    // Emitters showing emitters multiply: past this many elements in the level no particle is added.
    if (scene->GetCurrentLevel()->Count() >= kMaxLevelElementsForParticles) return;

    Vec2 at = GetWorldPosition();
    // Works in tenths of a pixel. A box width of 4 gives bx = 40, rand() % 40 - 20 runs from -20
    // to 19, and the shift from -2.0 to 1.9. The test for a positive value also keeps the
    // remainder from dividing by zero.
    const int bx = static_cast<int>(particles.emitterBox.x * 10.0f);
    if (bx > 0) at.x += static_cast<float>(std::rand() % bx - bx / 2) / 10.0f;
    const int by = static_cast<int>(particles.emitterBox.y * 10.0f);
    if (by > 0) at.y += static_cast<float>(std::rand() % by - by / 2) / 10.0f;

    LkLevelElement* particle = CreateLevelElement(scene, at, nullptr, -1.0f, false);
    if (!particle) return;
    float factor = 1.0f;
    // The variation acts as a percentage and only enlarges: 5 gives v = 50 and a factor from 1.000
    // to 1.049.
    const int v = static_cast<int>(particles.sizeVariation * 10.0f);
    if (v > 0) factor = 1.0f + static_cast<float>(std::rand() % v) / 1000.0f;
    if (particles.particleSize > 0.0f)
        particle->SetScale({particles.particleSize * factor, particles.particleSize * factor});
    particle->SetElement(source);
    // Set before the particle's first Update, where CreateBody reads it and then makes no body.
    particle->dynType = kNoBody;

    const float speed = particles.direction.Length() * 10.0f;
    Vec2 heading = particles.direction;
    // Tenths of a degree, spread around the direction: an angle of 30 gives a = 300 and turns from
    // -15.0 to 14.9 degrees, converted to radians for Rotated.
    const int a = static_cast<int>(particles.emitterAngle * 10.0f);
    if (a != 0) heading = heading.Rotated(static_cast<float>(std::rand() % a - a / 2) / 10.0f * kPi / 180.0f);

    particle->Add<LkFadeInBehavior>(20.0f, 0.0f);
    particle->Add<LkFadeOutBehavior>(500.0f / particles.lifetime, 100.0f, true, true);
    particle->Add<LkMoveBehavior>(heading, speed);
    if (particles.rotationVariation != 0.0f) particle->Add<LkRotateBehavior>(particles.rotationVariation);
    if (particles.emitterGravity != Vec2{0.0f, 0.0f}) particle->Add<LkGravityBehavior>(particles.emitterGravity);
    particle->layer = layer;
}

void LkLevelElement::Draw() {
    if (!visible || !element || !scene) return;
    // A child is drawn from its parents' placement, not from its own body. The sync brings that
    // body to where the child is seen, so that collisions match the picture.
    SyncBodyToParent();
    float worldRotation = GetWorldRotation();
    Vec2 worldPosition = GetWorldPosition();
    Vec2 worldScale = GetWorldScale();
    scene->GetCamera()->CameraToView(worldPosition, worldScale, worldRotation);
    const Vec2 screen = scene->WorldToScreen(worldPosition);
    const bool additive = blitMode == 2;
    const bool textureAlpha = element->GetUseTextureAlpha();
    const LkSprite* sprite = nullptr;
    switch (element->GetKind()) {
    case kElementImage: sprite = static_cast<LkImageElement*>(element)->GetSprite(); break;
    case kElementAnim: {
        auto* anim = static_cast<LkAnimElement*>(element);
        const int frame = static_cast<int>(currentFrame);
        // The fraction is cut off, so 2.9 shows frame 2. The range is checked because currentFrame
        // is public and can be set to any value.
        if (frame >= 0 && frame < anim->GetFrameCount()) sprite = anim->GetFrame(frame);
        break;
    }
    case kElementFont:
        DrawText(static_cast<LkFontElement*>(element), screen, worldRotation, worldScale, color, GetText(), textAlign,
            additive, textureAlpha);
        return;
    // Other kinds have no picture of their own: a particle emitter is seen only through the
    // elements it creates.
    default: return;
    }
    if (!sprite) return;
    if (deform)
        DrawSpriteQuad(
            sprite, screen, worldRotation, worldScale, color, flipX, flipY, additive, textureAlpha, cornerOffsets);
    else DrawSprite(sprite, screen, worldRotation, worldScale, color, flipX, flipY, additive, textureAlpha);
}
