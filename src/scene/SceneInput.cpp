/*
 * Serves mouse state from an installed override when there is one, otherwise from the platform
 * context and the application, with default zeros where either is absent.
 */
#include "scene/SceneInput.h"

#include "app/EngineApp.h"
#include "app/PlatformContext.h"

namespace {
// Borrowed pointer: the installed state must stay alive until it is replaced.
const PointerState* gPointerOverride = nullptr;
}

PointerState ReadPointer() {
    if (gPointerOverride) return *gPointerOverride;
    PointerState state;
    if (gPlatformContext) {
        state.x = gPlatformContext->mouseX;
        state.y = gPlatformContext->mouseY;
        state.leftDown = gPlatformContext->leftDown;
    }
    if (gApp) {
        state.deltaX = gApp->mouseDeltaX;
        state.deltaY = gApp->mouseDeltaY;
    }
    return state;
}

void SetPointerOverride(const PointerState* state) { gPointerOverride = state; }
