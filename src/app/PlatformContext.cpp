#include "app/PlatformContext.h"

#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/KeyCodes.h"
#include "app/PackArchive.h"
#include "app/SoundManager.h"
#include "app/SwapControl.h"
#include "platform/Platform.h"

#include <irrlicht.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

PlatformContext* gPlatformContext = nullptr;
bool gQuit = false;
int gExitStatus = 0;
int64_t gCounterFrequency = 0;
bool gTimerAvailable = false;
irr::IrrlichtDevice* gDevice = nullptr;
irr::video::IVideoDriver* gDriver = nullptr;
bool gDebugDraw = false;

namespace {

const char* const kWindowTitle = "Seravin II";
constexpr int kEngineMenuKey = 0x12;  // the context-menu key arrives under Alt's number on X11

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
        for (int x = 0; x < width; ++x)
            argb[static_cast<size_t>(y) * width + x] = image->getPixel(x, y).color;
    image->drop();
    return width > 0 && height > 0;
}

}  // namespace

PlatformContext::PlatformContext() {
    gPlatformContext = this;
    gImageManager = new ImageManager();
    gSoundManager = new SoundManager();
}

PlatformContext::~PlatformContext() {
    ReleaseDisplay();
    delete gImageManager;
    gImageManager = nullptr;
    delete gSoundManager;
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
    params.Vsync = false;  // requested below, only where the server supports it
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
    // 4. The device, in 32 then 16 bits. A display that has no OpenGL gets no software stand-in: the
    // player is told what to install instead.
    if (!headless) platform::InstallXErrorHandler();
    openGlMissing = false;
    if (!CreateDevice(driverType, w, h, 32) && !CreateDevice(driverType, w, h, 16)) {
        openGlMissing = !headless;
        return false;
    }
    // 5.
    gDriver = gDevice->getVideoDriver();
    if (!gDriver) {
        ReleaseDisplay();
        return false;
    }
    width = w;
    height = h;
    uiScale = static_cast<float>(h) / 768.0f;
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
    if (!headless) DecorateWindow();
    awaitingFirstFocus = !headless;
    firstFocusDeadline = platform::CounterNow() + platform::CounterFrequency() * 2;  // two seconds
    if (windowHandle && fullScreenFlag) platform::SetFullScreen(windowHandle, true, w, h);
    if (windowHandle) platform::WatchWindowExposure(windowHandle);
    redrawRequested = true;
    return true;
}

void PlatformContext::DecorateWindow() {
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
    platform::SetMessageOwner(windowHandle);
    std::vector<uint32_t> pixels;
    int pw = 0, ph = 0;
    if (LoadPicture(ResourcePath("icon.png"), pixels, pw, ph)) platform::SetWindowIcon(windowHandle, pixels.data(), pw, ph);
    if (!cursorReady && LoadPicture(ResourcePath("cursor.png"), pixels, pw, ph))
        cursorReady = platform::CreateArrowCursor(pixels.data(), pw, ph, 0, 0);
    RestoreCursor();
}

void PlatformContext::RestoreCursor() {
    if (windowHandle) platform::RestoreCursor(windowHandle);
}

void PlatformContext::ReleaseDisplay() {
    if (gDevice) {
        gDevice->closeDevice();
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
    for (int i = 0; i < 100 && !gDevice->run(); ++i) {
    }
    gQuit = false;
    return true;
}

bool PlatformContext::WindowAlive() const { return gDevice != nullptr && !windowClosed; }

bool PlatformContext::WindowActive() {
    if (activeOverride >= 0) return activeOverride == 1;
    if (!gDevice) return false;
    bool active = gDevice->isWindowActive();
    if (awaitingFirstFocus) {
        if (active || platform::CounterNow() > firstFocusDeadline) awaitingFirstFocus = false;
        else return true;
    }
    return active;
}

void PlatformContext::PumpMessages() {
    if (gDevice && !gDevice->run()) windowClosed = true;
    if (windowHandle && platform::TakeWindowExposed(windowHandle)) redrawRequested = true;
    // A window destroyed by another client, or SIGTERM / SIGHUP: the game ends as a close ends it.
    if (windowHandle && platform::WindowDestroyed(windowHandle)) windowClosed = true;
    if (platform::TerminationRequested()) windowClosed = true;
    for (int i = 0; i < injectedCount; ++i) OnEvent(injected[i]);
    injectedCount = 0;
}

bool PlatformContext::TakeRedrawRequest() {
    const bool requested = redrawRequested;
    redrawRequested = false;
    return requested;
}

void PlatformContext::InjectEvent(const irr::SEvent& event) {
    if (injectedCount < kMaxInjected) injected[injectedCount++] = event;
}

void PlatformContext::ClearKeyState() {
    std::memset(keyDown, 0, sizeof keyDown);
    altDown[0] = altDown[1] = false;
    lastKey = -1;
}

bool PlatformContext::OnEvent(const irr::SEvent& event) {
    // A full-screen request stays until the frame loop's toggle takes it (a mouse move after Alt+Enter
    // or after the options' box must not cancel it).
    switch (event.EventType) {
    case irr::EET_MOUSE_INPUT_EVENT: {
        const irr::SEvent::SMouseInput& m = event.MouseInput;
        switch (m.Event) {
        case irr::EMIE_LMOUSE_PRESSED_DOWN: leftDown = true; mouseX = static_cast<int16_t>(m.X); mouseY = static_cast<int16_t>(m.Y); break;
        case irr::EMIE_RMOUSE_PRESSED_DOWN: rightDown = true; mouseX = static_cast<int16_t>(m.X); mouseY = static_cast<int16_t>(m.Y); break;
        case irr::EMIE_LMOUSE_LEFT_UP: leftDown = false; break;
        case irr::EMIE_RMOUSE_LEFT_UP: rightDown = false; break;
        case irr::EMIE_MOUSE_MOVED: mouseX = static_cast<int16_t>(m.X); mouseY = static_cast<int16_t>(m.Y); break;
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
        lastKey = pressed ? static_cast<int16_t>(code) : int16_t(-1);
        if (pressed) lastChar = event.KeyInput.Char;
        keyDown[code] = pressed ? 1 : 0;
        if (code == kKeyLeftAlt || code == kKeyRightAlt) {
            altDown[code == kKeyRightAlt] = pressed;
            keyDown[kKeyAlt] = (altDown[0] || altDown[1]) ? 1 : 0;
        }
        if (keyDown[kKeyAlt] && !pressed) {
            if (code == kKeyEnter) fullScreenToggleRequested = true;
            if (code == kKeyF4 && gDevice) gDevice->closeDevice();
        }
        break;
    }
    case irr::EET_LOG_TEXT_EVENT:
        platform::DebugOutput(event.LogEvent.Text);
        break;
    default:
        break;
    }
    return true;
}
