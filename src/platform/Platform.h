#pragma once
// The game's only window onto the operating system: message boxes, the per-user folder, the clock,
// the desktop, and the decorations and full-screen state of the game window. Everything else in the
// game is portable; the Linux/X11 implementation lives beside this header.

#include <cstdint>
#include <string>

namespace platform {

// ---- Message boxes -------------------------------------------------------------------------------
// Modal box with one OK button, shown over the game window when there is one (and also before any
// window exists), always echoed to stderr. caption is "Alert" (no icon) or "Error" (error icon).
void ShowMessage(const std::string& text, const std::string& caption, bool errorIcon);

struct MessageRecord {
    std::string text;
    std::string caption;
    bool errorIcon = false;
};
// While a recorder is installed, messages go to it (and to stderr) instead of a window. Tests use it.
using MessageRecorder = void (*)(const MessageRecord& message, void* user);
void SetMessageRecorder(MessageRecorder recorder, void* user);

// The X window the boxes are placed over; 0 while the game has no window.
void SetMessageOwner(unsigned long xWindow);

// ---- Per-user folder -----------------------------------------------------------------------------
// APPDATA when set, else XDG_DATA_HOME, else ~/.local/share; empty when none of them can be named.
std::string AppDataFolder();
// AppDataFolder() + "/larkmoor/seravin2", or empty when there is no application-data folder.
std::string UserFolder();
// UserFolder() + "/" + fileName, or empty when there is no application-data folder.
std::string UserFilePath(const std::string& fileName);
// Creates "larkmoor" (errors ignored) then "larkmoor/seravin2"; false only when the second creation
// fails for a reason other than the folder existing already.
bool EnsureUserFolder();

// ---- Clock ---------------------------------------------------------------------------------------
// Monotonic high-resolution counter. CounterFrequency() is 0 when no such counter exists.
int64_t CounterNow();
int64_t CounterFrequency();
void SleepMs(unsigned milliseconds);
// Sleeps until the counter reads at least `deadline` (an absolute counter value); returns at once when
// that time has passed already. Signals do not cut it short.
void SleepUntilCounter(int64_t deadline);
// CPU time the whole process (every thread) has used, in nanoseconds.
int64_t ProcessCpuNs();

// ---- Desktop -------------------------------------------------------------------------------------
struct DesktopInfo {
    int width = 0;
    int height = 0;
    float refreshHz = 0.0f;  // 0 when the server does not tell
};
// Reads the size and refresh rate of the current mode from the X server; false without a display.
bool QueryDesktop(DesktopInfo& info);

// ---- The game window (X11 window id) -------------------------------------------------------------
// Finds a top-level window by its exact title; 0 when none. Used when the driver exposes no window.
unsigned long FindWindowByTitle(const char* title);
void SetWindowTitle(unsigned long window, const char* title);
// argb: width * height pixels, row by row, 0xAARRGGBB.
bool SetWindowIcon(unsigned long window, const uint32_t* argb, int width, int height);
// Builds the game's arrow cursor from a picture; kept until ShutdownWindowing.
bool CreateArrowCursor(const uint32_t* argb, int width, int height, int hotX, int hotY);
// Installs the arrow cursor on the window unless it is installed already. Nothing without a cursor.
// X cannot tell us when the engine drops it (showing the engine's cursor undefines the window's
// cursor from the engine's own connection), so every call defines it again: one cheap request.
void RestoreCursor(unsigned long window);
// Full screen at desktop size through the window manager's full-screen state, or by moving and
// resizing the window where no window manager runs. Windowed restores width x height.
bool SetFullScreen(unsigned long window, bool fullScreen, int width, int height);
// Asks the server to tell us when the window's picture is lost or its size changes (exposed, mapped,
// resized); TakeWindowExposed answers whether that happened since the last call.
void WatchWindowExposure(unsigned long window);
bool TakeWindowExposed(unsigned long window);
// Makes the window the active one (tests on a bare X server, where nothing gives focus).
void FocusWindow(unsigned long window);
// Forgets the window and its cursor, closes the platform's display connection.
void ShutdownWindowing();
// Makes X errors logged and ignored instead of ending the process (Xlib's default). Call it before
// the engine creates its device; the platform's own connections install it as well.
void InstallXErrorHandler();

// ---- Ending from outside ------------------------------------------------------------------------
// SIGTERM and SIGHUP only set a flag (all a signal handler may safely do); the frame loop reads it and
// ends the game as a close of its window does.
void InstallTerminationHandlers();
bool TerminationRequested();
void ClearTerminationRequest();
// Run when the connection to the X server is lost, just before the process ends (nothing can go on
// without it): the game writes its settings and save there. Installs Xlib's handler for it.
void SetConnectionLostAction(void (*action)());
// True once another client (or the server) destroyed the window WatchWindowExposure follows. Reads
// only what has arrived: no round trip.
bool WindowDestroyed(unsigned long window);

// ---- Game controllers ------------------------------------------------------------------------------
// Through SDL's game-controller layer alone (no video, no sound, no signal handlers of its own), with
// the mapping database SDL ships (SDL_GAMECONTROLLERCONFIG adds to it). Pads may come and go at any time.
enum class PadButton { kUp, kDown, kLeft, kRight, kA, kB, kStart, kCount };
struct PadEvent {
    PadButton button;
    bool pressed;
};
// False when the layer cannot start: the game plays on without pads.
bool OpenGamepads();
void CloseGamepads();
// The button changes since the last call, in order (at most `capacity`; the rest wait for the next
// call), pads plugged in or out meanwhile taken into account: a pad pulled out lets go of what it held.
// The left stick counts as the D-pad too. stickX and stickY: where the first pad's left stick stands,
// -1 to 1 (right and down positive), 0 inside its dead zone.
int PollGamepads(PadEvent* out, int capacity, float& stickX, float& stickY);
int GamepadCount();

// ---- Debug output --------------------------------------------------------------------------------
// Our debugger output: written to stderr only while SERAVIN_DEBUG is set.
void DebugOutput(const char* text);
bool DebugOutputEnabled();

}  // namespace platform
