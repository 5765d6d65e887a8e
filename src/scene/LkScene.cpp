// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkScene.h"

#include "app/CommandLine.h"
#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/PlatformContext.h"
#include "platform/Platform.h"
#include "scene/LkCamera.h"
#include "scene/LkElement.h"
#include "scene/LkFontElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/PhysicsWorld.h"
#include "scene/SceneInput.h"

#include <irrlicht.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// Null means no override, so each scene answers with its own shared scene.
LkScene* gGlobalSceneOverride = nullptr;
}

// The override wins even for a null scene; without one, a null scene gives null.
LkScene* GlobalScene(const LkScene* scene) {
    if (gGlobalSceneOverride) return gGlobalSceneOverride;
    return scene ? scene->SharedScene() : nullptr;
}

// Keeps a plain pointer and takes no ownership, so it must be reset before that scene is
// destroyed.
void SetGlobalScene(LkScene* scene) { gGlobalSceneOverride = scene; }

LkScene::LkScene(bool withPhysics) : camera(std::make_unique<LkCamera>(this)) {
    if (withPhysics) physics = std::make_unique<PhysicsWorld>(this);
}

LkScene::~LkScene() {
    // Levels first: their elements take their bodies out of the world.
    levels.Clear();
    physics.reset();
    camera.reset();
    // Elements go after the levels, because level elements are given plain pointers to them, as in
    // AddBorders.
    elements.Clear();
    sprites.Clear();
    images.Clear();
}

void LkScene::ClearScene() {
    ClearLevels();
    elements.Clear();
    images.Clear();
    sprites.Clear();
}

void LkScene::ClearLevels() {
    camera->Reset();
    levels.Clear();
    // The new world replaces the old one only after the levels are gone, so no element outlives
    // the world its body is in.
    physics = std::make_unique<PhysicsWorld>(this);
}

void LkScene::ReloadImages() {
    if (!gImageManager) return;
    // Every picture of the scene that cannot be had goes into one box, not one box each.
    std::vector<std::string> problems;
    for (const auto& entry : images) {
        auto* image = static_cast<LkImage*>(entry.second.get());
        // A lazy scene only declares its pictures, so the box below can list problems from the
        // direct registration alone.
        if (lazyImages) gImageManager->DeclareImage(image->GetFileName(), image->GetName(), image->GetColorKey());
        else gImageManager->RegisterImage(image->GetFileName(), image->GetName(), image->GetColorKey(), &problems);
    }
    if (problems.empty()) return;
    std::string text;
    for (const std::string& line : problems) text += (text.empty() ? "" : "\n") + line;
    platform::ShowMessage(text, "Alert", false);
}

void LkScene::ReloadFonts() {
    for (const auto& entry : elements) {
        auto* element = static_cast<LkElement*>(entry.second.get());
        if (element->GetKind() != kElementFont) continue;
        auto* font = static_cast<LkFontElement*>(element);
        // Setting the same image again is deliberate: it runs the font through SetSourceImage
        // anew.
        if (font->GetSourceImage()) font->SetSourceImage(font->GetSourceImage());
    }
}

LkElement* LkScene::FindElement(const std::string& name) const {
    return static_cast<LkElement*>(elements.FindByName(name));
}

// The current level is the one with the smallest id, or null when there is none.
LkLevel* LkScene::GetCurrentLevel() const { return static_cast<LkLevel*>(levels.First()); }

LkLevelElement* LkScene::FindLevelElement(const std::string& name) const {
    LkLevel* level = GetCurrentLevel();
    return level ? level->FindElement(name) : nullptr;
}

bool LkScene::ConsumeClick(const std::string& name) const {
    LkLevelElement* element = FindLevelElement(name);
    return element && element->ConsumeClicked();
}

Vec2 LkScene::ScreenSize() {
    if (gDriver) {
        const irr::core::dimension2du size = gDriver->getScreenSize();
        // A driver size with a zero side is passed over, so the platform context or the fixed
        // default answers instead.
        if (size.Width > 0 && size.Height > 0) return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
    }
    if (gPlatformContext)
        return {static_cast<float>(gPlatformContext->width), static_cast<float>(gPlatformContext->height)};
    return {1024.0f, 768.0f};
}

// The scene's origin is the screen centre and its y points up: at 1024 x 768 the point (100, 50)
// lands on pixel (612, 334).
Vec2 LkScene::WorldToScreen(Vec2 point) const {
    const Vec2 size = ScreenSize();
    return {size.x / 2.0f + point.x, size.y / 2.0f - point.y};
}

// Exact inverse of WorldToScreen for the same screen size: (612, 334) gives (100, 50).
Vec2 LkScene::ScreenToWorld(Vec2 point) const {
    const Vec2 size = ScreenSize();
    return {point.x - size.x / 2.0f, size.y / 2.0f - point.y};
}

Vec2 LkScene::GetMousePosition() const {
    const PointerState pointer = ReadPointer(this);
    // Window pixels become centred scene units first, as the camera mapping works on those; hit
    // tests such as MouseOnOwner rely on the result.
    return camera->ViewToCamera(ScreenToWorld({static_cast<float>(pointer.x), static_cast<float>(pointer.y)}), true);
}

void LkScene::StepPhysics(float dtMs) {
    if (physics) physics->Step(dtMs);
}

void LkScene::UpdateAndDraw(float dtMs, bool paused, bool blocked) {
    // Stored before anything updates, so behaviors that ask IsInputBlocked during this frame see
    // the current value.
    inputBlocked = blocked;
    LkLevel* level = GetCurrentLevel();
    if (!level) return;
    if (!paused) {
        // Camera and physics advance before the level, so it draws with this frame's view and body
        // positions. A paused scene skips both but is still drawn.
        camera->Update(dtMs);
        StepPhysics(dtMs);
    }
    level->UpdateAndDraw(dtMs, paused);
    if (gOptions.debugInfo && physics) physics->DrawDebugShapes();
}

void LkScene::AddBorders(LkLevel* level) {
    if (!level) return;
    // The first corner is repeated so that segment i can run from corner i to i + 1: i = 3 closes
    // the rectangle from (-512, -384) up to (-512, 384).
    static const Vec2 corners[5] = {{-512, 384}, {512, 384}, {512, -384}, {-512, -384}, {-512, 384}};
    for (int i = 0; i < 4; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "_bdr%d", i);
        // Every level with borders shows the same four segments: make them once per scene data.
        LkElement* border = FindElement(name);
        // If the name belongs to another kind of element, a new edge is filed and takes over the
        // name, while the old element stays owned under its id.
        if (!border || border->GetKind() != kElementBase) {
            auto edge = std::make_unique<LkElement>(name);
            edge->SetShapeType(kShapeEdge);
            edge->AddVertex(corners[i]);
            edge->AddVertex(corners[i + 1]);
            border = elements.Add(std::move(edge));
        }

        auto element = std::make_unique<LkLevelElement>(this, name);
        element->SetElement(border);
        element->SetPosition({0.0f, 0.0f});
        // Keeps the walls at the edges of the view as the camera moves or zooms.
        element->Add<LkNoTransformBehavior>();
        element->collision = true;
        element->layer = 0;
        element->collisionMask = 255;
        element->dynType = kStaticBody;
        // The level takes ownership here, so everything on the element has to be set before this
        // call.
        level->AddElement(std::move(element));
    }
}
