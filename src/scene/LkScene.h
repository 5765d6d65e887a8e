// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// One world of loaded scene data with its current level. The application keeps two: the screen world
// (with physics) and the dialog world (loaded from "global.xml").

#include "scene/LkImage.h"
#include "scene/LkObjectMap.h"
#include "scene/SceneInput.h"
#include "scene/Vec2.h"

#include <memory>
#include <string>

class LkCamera;
class LkElement;
class LkLevel;
class LkLevelElement;
class PhysicsWorld;
class XmlNode;

class LkScene {
public:
    explicit LkScene(bool withPhysics);
    virtual ~LkScene();
    LkScene(const LkScene&) = delete;
    LkScene& operator=(const LkScene&) = delete;

    // Images, sprites and elements of the file (after ClearScene). False, with an "Alert", when the file
    // is missing or its root has no child.
    bool LoadScene(const char* path);
    // Level number `index` of the file's `levels` (after ClearLevels). flag: add the four screen borders.
    bool LoadLevel(int index, const char* path, bool flag);
    void ClearScene();
    // Resets the camera, deletes the levels and starts a new empty physics world.
    void ClearLevels();
    // Registers every image with the image manager, in creation order (declared only, loaded when first
    // drawn, while lazy images are on).
    void ReloadImages();
    void SetLazyImages(bool lazy) { lazyImages = lazy; }
    // Re-attaches every font element to its image.
    void ReloadFonts();

    // Unless paused: advance camera, physics and elements; then draw the current level.
    void UpdateAndDraw(float dtMs, bool paused, bool inputBlocked);
    void StepPhysics(float dtMs);

    LkElement* FindElement(const std::string& name) const;
    // The level with the smallest id, or null.
    LkLevel* GetCurrentLevel() const;
    // A level element of the current level by name, or null.
    LkLevelElement* FindLevelElement(const std::string& name) const;
    // Reads and clears the clicked flag of a level element of the current level; false when missing.
    bool ConsumeClick(const std::string& name) const;

    bool IsInputBlocked() const { return inputBlocked; }
    // What the frame loop measured of the mouse this frame; the behaviors read it through ReadPointer.
    void SetPointerMotion(const PointerMotion& motion) { pointerMotion = motion; }
    const PointerMotion& Motion() const { return pointerMotion; }
    // The scene whose shared images, elements and fonts this one's level elements may use (the
    // application links its screen world to its dialog world); null: none.
    void LinkSharedScene(LkScene* shared) { sharedScene = shared; }
    LkScene* SharedScene() const { return sharedScene; }
    // The pointer in world coordinates, seen through the camera.
    Vec2 GetMousePosition() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    static Vec2 ScreenSize();

    LkCamera* GetCamera() const { return camera.get(); }
    // Null when the scene has no physics world.
    PhysicsWorld* GetPhysics() const { return physics.get(); }

    LkImageRegistry& Images() { return images; }
    LkObjectMap& Sprites() { return sprites; }
    LkObjectMap& Elements() { return elements; }
    LkObjectMap& Levels() { return levels; }

    // The four screen-border segments of a level: base elements "_bdr0" to "_bdr3" and level elements.
    void AddBorders(LkLevel* level);

private:
    void ReadImages(const XmlNode& section);
    void ReadSprites(const XmlNode& section);
    void ReadElements(const XmlNode& section);
    void RefuseLoopingParticleSources();
    void ReadLevelElements(const XmlNode& section, LkLevel* level);
    void ReadLevelElement(const XmlNode& node, LkLevelElement* element);
    void ReadBehaviors(const XmlNode& section, LkLevelElement* element);

    LkImageRegistry images;
    LkObjectMap sprites;
    LkObjectMap elements;
    LkObjectMap levels;
    std::unique_ptr<LkCamera> camera;
    std::unique_ptr<PhysicsWorld> physics;
    bool inputBlocked = false;
    bool lazyImages = false;
    PointerMotion pointerMotion;
    LkScene* sharedScene = nullptr;
    // The scene file being read, named in what its reading reports.
    std::string readingFile;
};

// The scene holding the shared images, elements and fonts for `scene` (the dialog world). Tools and
// tests may set one for every scene; by default it is the one the scene is linked to.
LkScene* GlobalScene(const LkScene* scene);
void SetGlobalScene(LkScene* scene);
