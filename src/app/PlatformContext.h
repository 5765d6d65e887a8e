#pragma once
// The one platform object of the process: owns the display device, the window and the raw input state,
// and is the engine's event receiver. It creates the image manager and the sound manager.

#include "app/ConfigRecord.h"

#include <IEventReceiver.h>
#include <cstdint>

namespace irr { class IrrlichtDevice; }
class ImageManager;
class SoundManager;

// The frame clock: the performance counter in a real run, a fixed clock in tests and tools.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual int64_t Now() = 0;
    virtual int64_t Frequency() = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
    // Sleeps until the counter reads at least `deadline`; returns at once when it does already.
    virtual void SleepUntil(int64_t deadline) = 0;
};

class PlatformContext : public irr::IEventReceiver {
public:
    PlatformContext();
    ~PlatformContext() override;
    PlatformContext(const PlatformContext&) = delete;
    PlatformContext& operator=(const PlatformContext&) = delete;

    bool OnEvent(const irr::SEvent& event) override;

    bool CreateDisplay(bool fullScreen, int driverType);
    bool RecreateDisplay(bool fullScreen, int driverType);
    void ReleaseDisplay();
    void RestoreCursor();
    // The window still exists (false once it was closed or Alt+F4 was pressed).
    bool WindowAlive() const;
    bool WindowActive();
    // Lets the engine pump the window messages; events reach OnEvent, injected ones after the engine's.
    void PumpMessages();
    // Tests and tools: an input event delivered at the next pump, as if it came from the window.
    void InjectEvent(const irr::SEvent& event);
    // Every key up, both Alt keys included, and no last key: the releases of keys held while the window
    // lost the focus never arrive.
    void ClearKeyState();
    // The window's picture must be drawn again whatever the frame holds: a new display, the window
    // exposed, resized or (re)activated. Read and cleared by the frame loop.
    void RequestRedraw() { redrawRequested = true; }
    bool TakeRedrawRequest();

    // Fields in the order the rest of the game knows them.
    bool fullScreenToggleRequested = false;
    bool deviceReady = false;
    unsigned long windowHandle = 0;
    float refreshRate = 75.0f;
    uint8_t keyDown[256] = {};
    int16_t lastKey = -1;
    wchar_t lastChar = 0;  // the character the last key press carried (0 for keys without one)
    int16_t mouseX = 0, mouseY = 0;
    bool leftDown = false, rightDown = false;
    float wheel = 0.0f;
    int32_t desktopWidth = 0, desktopHeight = 0;
    int32_t width = 1024, height = 768;
    float uiScale = 1.0f;
    float displayRotation = 0.0f;
    ConfigRecord config;
    bool inactive = false;
    bool cursorReady = false;

    // Which engine driver the display really runs on (OpenGL, or the null driver headless).
    int driverUsed = 0;
    // The last CreateDisplay failed on a display that is there but offers no OpenGL (an X server
    // without GLX, a remote desktop without its OpenGL drivers).
    bool openGlMissing = false;
    // Tests and tools: -1 follows the window, 0 / 1 force the window inactive / active.
    int activeOverride = -1;
    // Tests and tools install a fixed clock; null means the performance counter.
    FrameClock* clock = nullptr;

    FrameClock& Clock();

private:
    bool CreateDevice(int driverType, int width, int height, int bits);
    void DecorateWindow();
    bool altDown[2] = {false, false};
    static constexpr int kMaxInjected = 64;
    irr::SEvent injected[kMaxInjected];
    int injectedCount = 0;
    bool windowClosed = false;
    // A new window gets the focus a moment after it appears; until then it counts as active, as a
    // window that is active from its creation would (otherwise re-creating a full-screen display would
    // lose the focus, and its regaining would re-create the display again, without end).
    bool awaitingFirstFocus = false;
    int64_t firstFocusDeadline = 0;
    bool redrawRequested = true;
};

extern PlatformContext* gPlatformContext;
extern bool gQuit;                 // the program must end
extern int gExitStatus;            // what the program returns: 1 after a fatal failure
extern int64_t gCounterFrequency;  // performance counter counts per second
extern bool gTimerAvailable;
