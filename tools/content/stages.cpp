/*
 * Gathers the ten build stages into the one list the builder runs, in build order.
 */
#include "stages.h"

QList<BuildStage> allStages()
{
    return {languageFilesStage(), clickSoundsStage(), mouthPicturesStage(), tablesStage(),    exercisesStage(),
            pictureCardsStage(),  readingStage(),     wordReadingsStage(), recordingsStage(),
            writingStage()};
}
