// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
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

// ---- Per-user folders ----------------------------------------------------------------------------
// The settings live in $XDG_CONFIG_HOME/seravin2 (else ~/.config/seravin2), the save game and the lock
// of the running copy in $XDG_DATA_HOME/seravin2 (else ~/.local/share/seravin2). Relative values of the
// variables are ignored, as the convention asks. Empty when no folder can be named (no HOME either).
std::string ConfigFolder();
std::string DataFolder();
// The folder + "/" + fileName, or empty when the folder cannot be named.
std::string ConfigFilePath(const std::string& fileName);
std::string DataFilePath(const std::string& fileName);
// Create the folder and its missing parents. False (errno tells why) when it cannot be made, or when
// something other than a folder stands in its place (ENOTDIR).
bool EnsureConfigFolder();
bool EnsureDataFolder();
// The per-user path of one of the game's files, by name: config.dat among the settings, every other
// file among the data. Empty when its folder cannot be named. EnsureUserFolder makes both folders.
std::string UserFilePath(const std::string& fileName);
bool EnsureUserFolder();
// Where earlier versions kept both files: $XDG_DATA_HOME/larkmoor/seravin2 (else
// ~/.local/share/larkmoor/seravin2). Empty when it cannot be named.
std::string LegacyUserFolder();

// ---- One running copy ----------------------------------------------------------------------------
enum class CopyLock {
    kTaken,          // this process is the one copy
    kHeldByAnother,  // another copy of the game runs for this user
    kUnavailable,    // no lock file can be made (no data folder): the game runs without one
};
// Takes an exclusive lock on the file "running.lock" of DataFolder() (making the folder when needed),
// held until the process ends or ReleaseCopyLock. Never waits.
CopyLock TakeCopyLock();
void ReleaseCopyLock();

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
// WM_CLASS (instance and class both `className`), _NET_WM_PID with WM_CLIENT_MACHINE: a dock groups the
// window, ties it to the game's desktop entry and to its process.
void SetWindowIdentity(unsigned long window, const char* className);
// The window may be resized freely down to minWidth x minHeight. Its position is that of the window
// itself, not of the manager's frame around it, so a remembered position comes back where it was;
// `placed`: the position and size are the player's own (the manager must not choose others).
void SetWindowSizeHints(unsigned long window, int minWidth, int minHeight, bool placed);
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};
// Where the window itself is on the screen, and its size. False without the window, while it is not
// on screen, and while it is maximised or full screen: no windowed place worth remembering then.
bool QueryWindowPlacement(unsigned long window, WindowRect& rect);
// Moves and resizes the window (its own rectangle, not the manager's frame).
void PlaceWindow(unsigned long window, const WindowRect& rect);
// Full screen at desktop size through the window manager's full-screen state, or by moving and
// resizing the window where no window manager runs. Windowed restores width x height.
bool SetFullScreen(unsigned long window, bool fullScreen, int width, int height);
// Waits (at most timeoutMs) until a window manager has taken the new window over: framed and on
// screen, and in full screen at the monitor's size. Pictures drawn before would be moved and cut by
// it. Returns at once where no window manager runs.
void AwaitWindowManager(unsigned long window, bool fullScreen, int timeoutMs);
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
// SIGTERM, SIGHUP, SIGINT and SIGQUIT only set a flag (all a signal handler may safely do); the frame
// loop reads it and ends the game as a close of its window does.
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

// ---- Memory --------------------------------------------------------------------------------------
// Blocks of 256 KiB and more (pictures, textures, sound buffers) get mappings of their own, given back
// whole when freed. The C library otherwise raises that threshold after the first such block is freed
// and puts later ones in the heap, where the holes they leave keep the resident memory up.
void KeepLargeBlocksMapped();
// Gives the pages of freed memory back to the system. Pictures and their textures are large blocks
// freed in the middle of the heap when a screen or a dialog goes: kept, they make the resident memory
// creep up as later blocks of other sizes fill them only in part. Costs a walk of the heap: for
// screen changes, not for every frame.
void ReturnFreedMemory();

// ---- Debug output --------------------------------------------------------------------------------
// Our debugger output: written to stderr only while SERAVIN_DEBUG is set.
void DebugOutput(const char* text);
bool DebugOutputEnabled();

}  // namespace platform
