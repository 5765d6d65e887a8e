// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A null engine device for the scene tests: sets the global device and driver while it lives, with the
// fixture folder as working directory so scene files name their pictures relatively.

#include "support/TestEnv.h"

#include <irrlicht.h>
#include <string>

// The null engine with the scene fixtures as the engine's working folder.
class NullDevice : public NullEngine {
public:
    explicit NullDevice(unsigned width = 1024, unsigned height = 768) : NullEngine(width, height) {
        if (!device) return;
        previousDirectory = device->getFileSystem()->getWorkingDirectory().c_str();
        device->getFileSystem()->changeWorkingDirectoryTo(SERAVIN_FIXTURES "/scene");
    }
    ~NullDevice() {
        if (device) device->getFileSystem()->changeWorkingDirectoryTo(previousDirectory.c_str());
    }

private:
    std::string previousDirectory;
};

#include "app/ImageManager.h"
#include "scene/LkScene.h"
#include "scene/SceneInput.h"
#include "support/MessageLog.h"

#include <gtest/gtest.h>

// Everything a scene needs in a unit test: the null device, an image manager, recorded message boxes
// and a pointer the test moves by hand (window pixels of the 1024 x 768 null window).
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env.device, nullptr);
        previousImages = gImageManager;
        gImageManager = &images;
        SetPointerOverride(&pointer);
    }
    void TearDown() override {
        SetPointerOverride(nullptr);
        SetGlobalScene(nullptr);
        gImageManager = previousImages;
    }
    // Puts the pointer on a world point (camera reset).
    void PointAt(float worldX, float worldY) {
        pointer.x = static_cast<int>(512 + worldX);
        pointer.y = static_cast<int>(384 - worldY);
    }

    NullDevice env;
    ImageManager images;
    MessageLog messages;
    PointerState pointer;

private:
    ImageManager* previousImages = nullptr;
};
