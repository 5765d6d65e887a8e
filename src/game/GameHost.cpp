#include "game/GameHost.h"

#include "app/EngineApp.h"
#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"

GameHost* gHost = nullptr;

GameHost::GameHost(PlatformContext* owner) : platform(owner) {
    gHost = this;
    app = CreateApplication(this);
    gApp = app;
}

GameHost::~GameHost() {
    delete app;
    gApp = nullptr;
    app = nullptr;
    if (saveGameLoaded) profiles.Save();
    if (gHost == this) gHost = nullptr;
}

void GameHost::Run() {
    profiles.Load();
    saveGameLoaded = true;
    // Without a video driver no pass can run: stop rather than spin on an empty loop.
    while (!gQuit && gDriver) app->Run();
}
