#pragma once
// One world of loaded scene data with its current level. The application keeps two: the screen world
// (with physics) and the dialog world (without).
// NOTE: this is the frame's view of a scene; the scene framework fills in the rest.

class LkScene {
public:
    explicit LkScene(bool withPhysics);
    virtual ~LkScene();
    LkScene(const LkScene&) = delete;
    LkScene& operator=(const LkScene&) = delete;

    bool LoadScene(const char* path);
    bool LoadLevel(int index, const char* path, bool flag);
    // Unless paused: advance camera, physics and elements; then draw the current level.
    void UpdateAndDraw(float dtMs, bool paused, bool inputBlocked);
    void ReloadImages();
    void ReloadFonts();
};
