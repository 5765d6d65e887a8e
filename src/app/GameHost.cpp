#include "app/GameHost.h"

#include "app/EngineApp.h"
#include "app/EngineGlobals.h"
#include "app/PlatformContext.h"

GameHost::GameHost(PlatformContext* owner) : platform(owner) {
    app = CreateApplication(this);
    gApp = app;
}

GameHost::~GameHost() {
    delete app;
    gApp = nullptr;
    app = nullptr;
}

void GameHost::Run() {
    // Without a video driver no pass can run: stop rather than spin on an empty loop.
    while (!gQuit && gDriver) app->Run();
}
