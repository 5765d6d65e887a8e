// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One thing on screen: places an element of the scene with its own position, rotation, scale, colour and
// layer; runs its behaviors, its frame animation and its particle emission; may carry a physics body and
// a text; follows its parent when it has one.

#include "scene/ElementDrawing.h"
#include "scene/LkBehavior.h"
#include "scene/ManagedObject.h"
#include "scene/ParticleSettings.h"
#include "scene/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class b2Body;
class LkElement;
class LkScene;

enum DynType { kNoBody = -1, kStaticBody = 0, kKinematicBody = 1, kDynamicBody = 2 };
enum AnimType { kAnimLoop = 1, kAnimPingPong = 2, kAnimOnce = 3 };
// Sent to the listeners each time the frame animation wraps, reverses or reaches its end.
constexpr int kEventAnimationWrapped = 1;

class LkLevelElement : public CManagedObjectBase {
public:
    static constexpr size_t kMaxParentNameLength = 29;
    static constexpr size_t kMaxTextLength = 149;
    static constexpr int kLayerCount = 8;
    // Layers 0 to 2 hold what stands still under the moving things: screens' backgrounds, the board's
    // frame and floors (its pieces start at layer 3).
    static constexpr int kStillLayers = 3;

    explicit LkLevelElement(LkScene* scene, const char* name = nullptr);
    ~LkLevelElement() override;
    const char* GetTypeName() const override { return "LkLevelElement"; }

    virtual void Update(float dt);
    virtual Vec2 GetPosition() const { return position; }
    virtual Vec2 GetScale() const { return scale; }
    virtual float GetRotation() const { return rotation; }
    virtual int GetElementKind() const;
    // Replaces the body's fixture from the element's shape at the current scale.
    virtual void RebuildFixture();

    // ---- Transform -------------------------------------------------------------------------------
    // Local values (relative to the parent). With a body, setting them moves the body.
    void SetPosition(Vec2 p);
    void SetRotation(float radians);
    // Rebuilds the fixture when the scale changes.
    void SetScale(Vec2 s);
    // Where the element is shown: through its parents, or where its body is when it has none.
    Vec2 GetWorldPosition() const;
    float GetWorldRotation() const;
    Vec2 GetWorldScale() const;
    // A child's body does not follow its parent by itself: this places the bodies of the element and of
    // its parented ancestors where their parents put them (drawing does it each frame).
    void SyncBodyToParent();

    // ---- Parenting -------------------------------------------------------------------------------
    // The deepest chain of parents an element may have (the placement follows it recursively).
    static constexpr int kMaxParentDepth = 64;
    // False for itself, one of its own parents (a loop) or a chain deeper than kMaxParentDepth.
    bool CanTakeChild(const LkLevelElement* child) const;
    void AddChild(LkLevelElement* child);
    // keepOffset: the local position becomes own local position - parent's local position. A parent
    // CanTakeChild refuses is not taken (false), and the element keeps the parent it had.
    bool SetParent(LkLevelElement* newParent, bool keepOffset);
    // Keeps the world placement: local position and rotation become the world ones.
    void DetachFromParent();
    void DetachChildren();
    LkLevelElement* GetParent() const { return parent; }
    const std::vector<LkLevelElement*>& GetChildren() const { return children; }
    void SetParentName(const std::string& name) { parentName = name.substr(0, kMaxParentNameLength); }
    const std::string& GetParentName() const { return parentName; }

    // ---- Element -----------------------------------------------------------------------------------
    // Copies the blit mode, animation and particle settings of the element.
    void SetElement(LkElement* newElement);
    // Looks the name up in the scene's elements; nothing when it is missing.
    void SetElementByName(const std::string& name);
    // The same, looking in the global scene's elements.
    void SetElementByNameIn(LkScene* source, const std::string& name);
    LkElement* GetElement() const { return element; }

    // ---- Behaviors -------------------------------------------------------------------------------
    // Attaches the behavior and keeps it until it ends or the element goes. Returns it for the caller to
    // tune (null for null); the element stays its owner.
    LkBehavior* AddBehavior(std::unique_ptr<LkBehavior> behavior);
    // Makes a behavior of kind T from the arguments and attaches it.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T* attached = made.get();
        AddBehavior(std::move(made));
        return attached;
    }
    void DeleteBehaviors();
    const std::vector<std::unique_ptr<LkBehavior>>& GetBehaviors() const { return behaviors; }
    bool HasBehaviors() const { return !behaviors.empty(); }

    // ---- Text --------------------------------------------------------------------------------------
    // At most 149 characters are kept.
    void SetText(const wchar_t* text);
    // Widened byte by byte (ISO 8859-1).
    void SetTextNarrow(const char* text);
    // Null until a text was set.
    const wchar_t* GetText() const { return text ? text->c_str() : nullptr; }
    // Width in pixels as the font measures it; 0 unless the element is a font with a font.
    int GetTextWidth() const;

    // ---- Physics ---------------------------------------------------------------------------------
    void CreateBody();
    void DestroyBody();
    b2Body* GetBody() const { return body; }
    void SetLinearVelocity(Vec2 v);
    void SetAngularVelocity(float w);
    // The body's velocity, or (0, 0) without body.
    Vec2 GetLinearVelocity() const;
    // Hit test against the body's fixture; false without body.
    bool ContainsPoint(Vec2 worldPoint);

    // ---- Frame ---------------------------------------------------------------------------------------
    void Draw();
    // Read and clear the clicked flag.
    bool ConsumeClicked() {
        const bool was = clicked;
        clicked = false;
        return was;
    }
    LkScene* GetScene() const { return scene; }

    // Settings without side effects, read and written directly by loaders, behaviors and game code.
    bool initialised = false;
    bool visible = true;
    int layer = 0;               // drawing layer 0 to 7, also the physics category bit
    int16_t collisionMask = -1;  // -1: own category plus category 1
    Vec2 linearVelocity;         // initial and last set velocity of the body
    float angularVelocity = 0.0f;
    bool flipX = false, flipY = false;
    bool collision = false;
    bool gravity = false;
    bool fixedRotation = false;
    bool playing = false;
    float angularDamping = 0.5f, linearDamping = 0.5f;
    float friction = 0.5f, restitution = 0.5f;
    float density = 1.0f;
    int dynType = kStaticBody;
    float delay = -1.0f;  // milliseconds before the element updates and draws
    bool deform = false;
    CornerOffsets cornerOffsets;
    float emitTimer = 0.0f;
    ParticleSettings particles;
    // The most elements a level may hold for its emitters to add another particle.
    static constexpr size_t kMaxLevelElementsForParticles = 6000;
    uint32_t color = 0xFFFFFFFFu;
    float currentFrame = 0.0f;
    int animType = 0;
    float animSpeed = 10.0f;
    int animDirection = 1;
    int blitMode = 1;
    int textAlign = 0;  // 0 centred, 1 left, 2 right
    bool clicked = false;

protected:
    // Runs the behaviors with delay sequencing, then deletes the ended ones, last first.
    void RunBehaviors(float dt);
    void AdvanceAnimation(float dt);
    void EmitParticles(float dt);
    // Moves the body (if any) to the world placement given in pixels.
    void PlaceBody(Vec2 worldPosition, float worldRotation);
    // The two halves of SyncBodyToParent: the bodies' places, then their angles (ancestors first).
    void SyncBodyPosition();
    void SyncBodyRotation();
    bool HasWorldBody() const;

    LkLevelElement* parent = nullptr;
    std::vector<LkLevelElement*> children;
    LkElement* element = nullptr;
    b2Body* body = nullptr;
    LkScene* scene = nullptr;
    std::string parentName;
    std::vector<std::unique_ptr<LkBehavior>> behaviors;
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    std::unique_ptr<std::wstring> text;
};
