/*
 * Resolves the relative path against the content folder before playing it.
 */
#include "audio/click_sound.h"

#include "content/app_dir.h"
#include "platform/bass/click_sound.h"

void ClickSound(const QString& relativePath)
{
    playClickSound(contentPath(relativePath));
}
