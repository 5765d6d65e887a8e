// Until the game shell arrives, the build's application is the engine application itself: it loads the
// global scene data and texts and shows an empty screen.
#include "app/EngineApp.h"
#include "game/GameHost.h"

namespace {
class BareApp : public EngineApp {
public:
    explicit BareApp(GameHost* host) : EngineApp(host) {}
};
}  // namespace

EngineApp* CreateApplication(GameHost* host) { return new BareApp(host); }
