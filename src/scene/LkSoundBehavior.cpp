/*
 * Fires the sound and ends within the same update, ignoring elapsed time.
 */
#include "scene/LkSoundBehavior.h"

#include "app/SoundOps.h"

void LkSoundBehavior::DoUpdate(float) {
    PlaySound(soundName, false, 0.5f);
    End();
}
