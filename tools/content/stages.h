#pragma once

#include "build_context.h"

// The stages of the content pack, in build order.
BuildStage languageFilesStage();
BuildStage recordingsStage();
BuildStage clickSoundsStage();
BuildStage mouthPicturesStage();
BuildStage tablesStage();
BuildStage exercisesStage();
BuildStage pictureCardsStage();
BuildStage readingStage();
BuildStage wordReadingsStage();
