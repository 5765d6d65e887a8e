#pragma once
// Owns the application and the players' save data for the whole run.

class PlatformContext;
class EngineApp;

class GameHost {
public:
    explicit GameHost(PlatformContext* platform);
    ~GameHost();  // deletes the application, then writes the save game
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Loads the save game, then runs the application until the quit flag is set.
    void Run();

    PlatformContext* platform = nullptr;
    EngineApp* app = nullptr;
};

// The most derived application class of this build.
EngineApp* CreateApplication(GameHost* host);
