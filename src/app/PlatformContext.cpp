// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "app/PlatformContext.h"

#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/KeyCodes.h"
#include "app/PackArchive.h"
#include "app/RememberedWindow.h"
#include "app/RunEnd.h"
#include "app/SoundManager.h"
#include "app/SwapControl.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kWindowTitle = "Seravin II";
const char* const kWindowClass = "seravin2";  // the desktop entry's StartupWMClass
constexpr int kEngineMenuKey = 0x12;          // the context-menu key arrives under Alt's number on X11

// The clock that Clock() hands out while the context has no other one set.
class PerformanceClock : public FrameClock {
public:
    int64_t Now() override { return platform::CounterNow(); }
    int64_t Frequency() override { return platform::CounterFrequency(); }
    void Sleep(unsigned ms) override { platform::SleepMs(ms); }
    void SleepUntil(int64_t deadline) override { platform::SleepUntilCounter(deadline); }
};
PerformanceClock gPerformanceClock;

// Every display driver number is OpenGL: it stands in for Direct3D, which Linux lacks, and for the
// software drivers (1, 2), whose rasteriser crashes on the game's quads. A config.dat naming one keeps
// its number.
irr::video::E_DRIVER_TYPE EngineDriver(int driverType) {
    return driverType == 0 ? irr::video::EDT_NULL : irr::video::EDT_OPENGL;
}

// Program resources (the window icon, the arrow cursor) ship in the game folder, the working folder of
// a running game.
std::string ResourcePath(const char* name) { return std::string("resources/") + name; }

bool LoadPicture(const std::string& path, std::vector<uint32_t>& argb, int& width, int& height) {
    if (!gDriver || access(path.c_str(), R_OK) != 0) return false;
    irr::video::IImage* image = gDriver->createImageFromFile(path.c_str());
    if (!image) return false;
    width = static_cast<int>(image->getDimension().Width);
    height = static_cast<int>(image->getDimension().Height);
    argb.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb[static_cast<size_t>(y) * width + x] = image->getPixel(x, y).color;
    image->drop();
    return width > 0 && height > 0;
}

}  // namespace

PlatformContext::PlatformContext() {
    platform::KeepLargeBlocksMapped();  // before the first picture is decoded
    gPlatformContext = this;
    images = std::make_unique<ImageManager>();
    gImageManager = images.get();
    sounds = std::make_unique<SoundManager>();
    gSoundManager = sounds.get();
}

PlatformContext::~PlatformContext() {
    ReleaseDisplay();
    if (gamepadsEnabled) platform::CloseGamepads();
    images.reset();
    gImageManager = nullptr;
    sounds.reset();
    gSoundManager = nullptr;
    platform::ShutdownWindowing();
    if (gPlatformContext == this) gPlatformContext = nullptr;
}

FrameClock& PlatformContext::Clock() { return clock ? *clock : gPerformanceClock; }

bool PlatformContext::CreateDevice(int driverType, int w, int h, int bits) {
    irr::SIrrlichtCreationParameters params;
    params.DriverType = EngineDriver(driverType);
    params.WindowSize = irr::core::dimension2du(static_cast<irr::u32>(w), static_cast<irr::u32>(h));
    params.Bits = static_cast<irr::u8>(bits);
    // Full screen is the window manager's state on our window: the engine's own full screen needs
    // video-mode switching that X servers often lack, and grabs keyboard and pointer.
    params.Fullscreen = false;
    params.Stencilbuffer = false;
    params.ZBufferBits = 0;  // nothing tests depth: a visual without a depth buffer where the server has one
    params.Vsync = false;    // requested below, only where the server supports it
    params.EventReceiver = this;
    params.LoggingLevel = platform::DebugOutputEnabled() ? irr::ELL_INFORMATION : irr::ELL_NONE;
    gDevice = irr::createDeviceEx(params);
    return gDevice != nullptr;
}

bool PlatformContext::CreateDisplay(bool fullScreenFlag, int driverType) {
    bool headless = EngineDriver(driverType) == irr::video::EDT_NULL;
    // 1. The desktop size, probed once.
    if (desktopWidth == 0 || desktopHeight == 0) {
        platform::DesktopInfo desktop;
        if (platform::QueryDesktop(desktop) && desktop.width > 0 && desktop.height > 0) {
            desktopWidth = desktop.width;
            desktopHeight = desktop.height;
            if (desktop.refreshHz > 0.0f) refreshRate = desktop.refreshHz;
        } else if (headless) {
            desktopWidth = 1024;
            desktopHeight = 768;
        } else {
            return false;
        }
    }
    // 2.
    windowHandle = 0;
    std::memset(keyDown, 0, sizeof keyDown);
    altDown[0] = altDown[1] = false;
    windowClosed = false;
    // 3. Window size.
    int w, h;
    if (fullScreenFlag) {
        w = desktopWidth;
        h = desktopHeight;
    } else if (desktopHeight - 149 > 768) {
        w = 1024;
        h = 768;
    } else {
        h = desktopHeight - 150;
        w = static_cast<int>(static_cast<float>(h / 768.0) * 1024.0);
    }
    // A window comes back where the player left it, as large as it was, while it fits on the desktop.
    platform::WindowRect remembered, place;
    const bool placed = !fullScreenFlag && !headless && RememberedWindow(config, remembered) &&
        FitOnDesktop(remembered, desktopWidth, desktopHeight, place);
    if (placed) {
        w = place.width;
        h = place.height;
    }
    // 4. The device, in 32 then 16 bits. A display that has no OpenGL gets no software stand-in: the
    // player is told what to install instead.
    if (!headless) platform::InstallXErrorHandler();
    openGlMissing = false;
    if (!CreateDevice(driverType, w, h, 32) && !CreateDevice(driverType, w, h, 16)) {
        openGlMissing = !headless;
        return false;
    }
    static uint64_t displaysMade = 0;
    displayGeneration = ++displaysMade;
    // 5.
    gDriver = gDevice->getVideoDriver();
    if (!gDriver) {
        ReleaseDisplay();
        return false;
    }
    width = w;
    height = h;
    letterbox = FitPicture(w, h);
    uiScale = letterbox.scale;
    displayRotation = 0.0f;
    driverUsed = static_cast<int>(gDriver->getDriverType());
    // 6.
    deviceReady = true;
    config.fullScreen = fullScreenFlag ? 1 : 0;
    config.driverType = static_cast<int16_t>(driverType);
    gDevice->getCursorControl()->setVisible(true);
    // 7.
    gDriver->setTextureCreationFlag(irr::video::ETCF_OPTIMIZED_FOR_QUALITY, true);
    gDriver->setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, false);
    if (driverUsed == irr::video::EDT_BURNINGSVIDEO)
        gDriver->setTextureCreationFlag(irr::video::ETCF_ALLOW_NON_POWER_2, true);
    // 9. Each device has its own file system.
    MountArchive();
    // 10, 11.
    if (!headless) DecorateWindow(placed);
    if (windowHandle && placed) platform::PlaceWindow(windowHandle, place);
    awaitingFirstFocus = !headless;
    firstFocusDeadline = platform::CounterNow() + platform::CounterFrequency() * 2;  // two seconds
    if (windowHandle && fullScreenFlag) platform::SetFullScreen(windowHandle, true, w, h);
    if (windowHandle) platform::WatchWindowExposure(windowHandle);
    // The first picture waits for the window manager's frame and full screen (a second at most).
    if (windowHandle) platform::AwaitWindowManager(windowHandle, fullScreenFlag, 1000);
    redrawRequested = true;
    newWindow = !headless;
    return true;
}

void PlatformContext::DecorateWindow(bool placed) {
    gDevice->setWindowCaption(L"Seravin II");
    if (driverUsed == irr::video::EDT_OPENGL) {
        const irr::video::SExposedVideoData& data = gDriver->getExposedVideoData();
        windowHandle = static_cast<unsigned long>(data.OpenGLLinux.X11Window);
        EnableVsyncIfSupported(data.OpenGLLinux.X11Display, windowHandle);
    }
    if (!windowHandle) {
        // Software drivers expose no window: find ours by its title once the server has it.
        gDevice->run();
        windowHandle = platform::FindWindowByTitle(kWindowTitle);
    }
    if (!windowHandle) return;
    platform::SetWindowTitle(windowHandle, kWindowTitle);
    platform::SetWindowIdentity(windowHandle, kWindowClass);
    platform::SetWindowSizeHints(windowHandle, kMinWindowWidth, kMinWindowHeight, placed);
    platform::SetMessageOwner(windowHandle);
    std::vector<uint32_t> pixels;
    int pw = 0, ph = 0;
    if (LoadPicture(ResourcePath("icon.png"), pixels, pw, ph))
        platform::SetWindowIcon(windowHandle, pixels.data(), pw, ph);
    if (!cursorReady && LoadPicture(ResourcePath("cursor.png"), pixels, pw, ph))
        cursorReady = platform::CreateArrowCursor(pixels.data(), pw, ph, 0, 0);
    RestoreCursor();
}

void PlatformContext::RestoreCursor() {
    if (windowHandle) platform::RestoreCursor(windowHandle);
}

// Can be called with no device or twice in a row, as happens when a failed CreateDisplay is
// followed by the destructor: the null check skips the engine calls and the rest only resets
// state.
void PlatformContext::ReleaseDisplay() {
    if (gDevice) {
        gDevice->closeDevice();
        // One more run lets the engine act on the close before the last reference is dropped.
        gDevice->run();
        gDevice->drop();
    }
    gDevice = nullptr;
    gDriver = nullptr;
    deviceReady = false;
    windowHandle = 0;
    platform::SetMessageOwner(0);
}

bool PlatformContext::RecreateDisplay(bool fullScreenFlag, int driverType) {
    ReleaseDisplay();
    if (!CreateDisplay(fullScreenFlag, driverType)) return false;
    for (int i = 0; i < 100 && !gDevice->run(); ++i) {}
    gQuit = false;
    return true;
}

bool PlatformContext::WindowAlive() const { return gDevice != nullptr && !windowClosed; }

bool PlatformContext::WindowActive() {
    // A negative override asks the engine; 1 forces active and any other non-negative value
    // inactive.
    if (activeOverride >= 0) return activeOverride == 1;
    if (!gDevice) return false;
    bool active = gDevice->isWindowActive();
    // A new window counts as active until it really gains focus or the two seconds run out. The
    // flag then stays down, and the engine's answer decides until the next display.
    if (awaitingFirstFocus) {
        if (active || platform::CounterNow() > firstFocusDeadline) awaitingFirstFocus = false;
        else return true;
    }
    return active;
}

bool PlatformContext::WindowMinimized() const {
    return activeOverride < 0 && gDevice && windowHandle && gDevice->isWindowMinimized();
}

void PlatformContext::PumpMessages() {
    if (gDevice && !gDevice->run()) windowClosed = true;
    if (windowHandle && platform::TakeWindowExposed(windowHandle)) {
        redrawRequested = true;
        RememberWindowPlace();
    }
    // A window destroyed by another client, or SIGTERM / SIGHUP: the game ends as a close ends it.
    if (windowHandle && platform::WindowDestroyed(windowHandle)) windowClosed = true;
    if (platform::TerminationRequested()) windowClosed = true;
    for (int i = 0; i < injectedCount; ++i) OnEvent(injected[i]);
    injectedCount = 0;
    PollGamepads();
    pressedKey = -1;
    ApplyQueuedInput();
}

namespace {

bool IsInput(const irr::SEvent& event) {
    return event.EventType == irr::EET_MOUSE_INPUT_EVENT || event.EventType == irr::EET_KEY_INPUT_EVENT;
}

bool IsMouseMove(const irr::SEvent& event) {
    return event.EventType == irr::EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == irr::EMIE_MOUSE_MOVED;
}

}  // namespace

void PlatformContext::QueueInput(const irr::SEvent& event) {
    // A move only matters where it ends: one after another waiting keeps the queue short.
    if (IsMouseMove(event) && queuedCount > 0 && IsMouseMove(queued[queuedCount - 1])) {
        queued[queuedCount - 1] = event;
        return;
    }
    if (queuedCount == kMaxQueued) {
        // Far more than a player can do between two frames: apply what waits, as the frames would.
        for (int i = 0; i < queuedCount; ++i) ApplyInput(queued[i]);
        queuedCount = 0;
    }
    queued[queuedCount++] = event;
}

void PlatformContext::ApplyQueuedInput() {
    bool leftChanged = false, rightChanged = false, keyPressed = false;
    bool keyChanged[256] = {};
    int applied = 0;
    for (; applied < queuedCount; ++applied) {
        const irr::SEvent& event = queued[applied];
        bool waits = false;
        if (event.EventType == irr::EET_MOUSE_INPUT_EVENT) {
            switch (event.MouseInput.Event) {
            case irr::EMIE_LMOUSE_PRESSED_DOWN:
            case irr::EMIE_LMOUSE_LEFT_UP:
                waits = leftChanged;
                leftChanged = true;
                break;
            case irr::EMIE_RMOUSE_PRESSED_DOWN:
            case irr::EMIE_RMOUSE_LEFT_UP:
                waits = rightChanged;
                rightChanged = true;
                break;
            default: break;
            }
        } else if (event.EventType == irr::EET_KEY_INPUT_EVENT) {
            const int code = static_cast<int>(event.KeyInput.Key) & 0xFF;
            waits = keyChanged[code] || (event.KeyInput.PressedDown && keyPressed);
            keyChanged[code] = true;
            keyPressed = keyPressed || event.KeyInput.PressedDown;
        }
        if (waits) break;
        ApplyInput(event);
    }
    queuedCount -= applied;
    for (int i = 0; i < queuedCount; ++i) queued[i] = queued[applied + i];
}

void PlatformContext::FollowWindowSize() {
    if (!gDriver) return;
    const irr::core::dimension2du size = gDriver->getScreenSize();
    const int w = static_cast<int>(size.Width), h = static_cast<int>(size.Height);
    if (w <= 0 || h <= 0 || (w == width && h == height)) return;
    width = w;
    height = h;
    letterbox = FitPicture(w, h);
    uiScale = letterbox.scale;
    redrawRequested = true;
}

void PlatformContext::RememberWindowPlace() {
    platform::WindowRect place;
    if (!config.fullScreen && platform::QueryWindowPlacement(windowHandle, place)) RememberWindow(config, place);
}

// Reading clears the request, so several exposures between two calls cause one redraw.
bool PlatformContext::TakeRedrawRequest() {
    const bool requested = redrawRequested;
    redrawRequested = false;
    return requested;
}

void PlatformContext::InjectEvent(const irr::SEvent& event) {
    // Once the queue is full, further events are dropped until PumpMessages empties it.
    if (injectedCount < kMaxInjected) injected[injectedCount++] = event;
}

bool PlatformContext::EnableGamepads() {
    gamepadsEnabled = platform::OpenGamepads();
    return gamepadsEnabled;
}

void PlatformContext::PollGamepads() {
    if (!gamepadsEnabled) return;
    platform::PadEvent events[32];
    const int count = platform::PollGamepads(events, 32, stickX, stickY);
    for (int i = 0; i < count; ++i) {
        irr::SEvent event{};
        event.EventType = irr::EET_KEY_INPUT_EVENT;
        event.KeyInput.PressedDown = events[i].pressed;
        int key = kKeyEnter;
        switch (events[i].button) {
        case platform::PadButton::kUp: key = kKeyUp; break;
        case platform::PadButton::kDown: key = kKeyDown; break;
        case platform::PadButton::kLeft: key = kKeyLeft; break;
        case platform::PadButton::kRight: key = kKeyRight; break;
        case platform::PadButton::kA: key = kKeyEnter; break;
        case platform::PadButton::kB: key = kKeyEscape; break;
        case platform::PadButton::kStart: key = kKeyPause; break;
        default: break;
        }
        event.KeyInput.Key = static_cast<irr::EKEY_CODE>(key);
        event.KeyInput.Char = key == kKeyEnter ? L'\r' : 0;
        QueueInput(event);
    }
}

void PlatformContext::MovePointer(int x, int y) {
    irr::SEvent event{};
    event.EventType = irr::EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = irr::EMIE_MOUSE_MOVED;
    event.MouseInput.X = x;
    event.MouseInput.Y = y;
    InjectEvent(event);
    // The window's own pointer follows, so the player sees where it is.
    if (gDevice && gDriver && gDriver->getDriverType() != irr::video::EDT_NULL && WindowActive())
        if (irr::gui::ICursorControl* cursor = gDevice->getCursorControl()) cursor->setPosition(x, y);
}

void PlatformContext::PressPointer(bool down) {
    irr::SEvent event{};
    event.EventType = irr::EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = down ? irr::EMIE_LMOUSE_PRESSED_DOWN : irr::EMIE_LMOUSE_LEFT_UP;
    event.MouseInput.X = mouseX;
    event.MouseInput.Y = mouseY;
    event.MouseInput.ButtonStates = down ? irr::EMBSM_LEFT : 0;
    InjectEvent(event);
}

void PlatformContext::ClearKeyState() {
    std::memset(keyDown, 0, sizeof keyDown);
    altDown[0] = altDown[1] = false;
    lastKey = -1;
    pressedKey = -1;
}

bool PlatformContext::OnEvent(const irr::SEvent& event) {
    if (IsInput(event)) {
        QueueInput(event);
        return true;
    }
    if (event.EventType == irr::EET_LOG_TEXT_EVENT) platform::DebugOutput(event.LogEvent.Text);
    return true;
}

void PlatformContext::ApplyInput(const irr::SEvent& event) {
    // A full-screen request stays until the frame loop's toggle takes it (a mouse move after Alt+Enter
    // or after the options' box must not cancel it).
    switch (event.EventType) {
    case irr::EET_MOUSE_INPUT_EVENT: {
        const irr::SEvent::SMouseInput& m = event.MouseInput;
        switch (m.Event) {
        case irr::EMIE_LMOUSE_PRESSED_DOWN:
            leftDown = true;
            mouseX = static_cast<int16_t>(m.X);
            mouseY = static_cast<int16_t>(m.Y);
            break;
        case irr::EMIE_RMOUSE_PRESSED_DOWN:
            rightDown = true;
            mouseX = static_cast<int16_t>(m.X);
            mouseY = static_cast<int16_t>(m.Y);
            break;
        case irr::EMIE_LMOUSE_LEFT_UP: leftDown = false; break;
        case irr::EMIE_RMOUSE_LEFT_UP: rightDown = false; break;
        case irr::EMIE_MOUSE_MOVED:
            mouseX = static_cast<int16_t>(m.X);
            mouseY = static_cast<int16_t>(m.Y);
            break;
        case irr::EMIE_MOUSE_WHEEL: wheel = m.Wheel; break;
        default: break;
        }
        break;
    }
    case irr::EET_KEY_INPUT_EVENT: {
        int code = static_cast<int>(event.KeyInput.Key);
        if (code == kEngineMenuKey) code = kKeyApps;
        if (code < 0 || code >= 256) break;
        bool pressed = event.KeyInput.PressedDown;
        // Letting go of a key takes back only its own press: typing overlaps, the next key is often
        // down before the one before it is up.
        if (pressed) {
            lastKey = static_cast<int16_t>(code);
            lastChar = event.KeyInput.Char;
            pressedKey = static_cast<int16_t>(code);
            pressedWithShift = event.KeyInput.Shift;
        } else if (lastKey == code) {
            lastKey = -1;
        }
        keyDown[code] = pressed ? 1 : 0;
        if (code == kKeyLeftAlt || code == kKeyRightAlt) {
            altDown[code == kKeyRightAlt] = pressed;
            keyDown[kKeyAlt] = (altDown[0] || altDown[1]) ? 1 : 0;
        }
        if (keyDown[kKeyAlt] && !pressed) {
            if (code == kKeyEnter) fullScreenToggleRequested = true;
            if (code == kKeyF4 && gDevice) gDevice->closeDevice();
        }
        if (code == kKeyF11 && !pressed) fullScreenToggleRequested = true;
        break;
    }
    default: break;
    }
}
