#pragma once

#include "build_context.h"

// The stages of the content pack.
BuildStage languageFilesStage();
BuildStage recordingsStage();
BuildStage clickSoundsStage();
BuildStage mouthPicturesStage();
BuildStage tablesStage();
BuildStage exercisesStage();
BuildStage pictureCardsStage();
BuildStage readingStage();
BuildStage wordReadingsStage();
BuildStage writingStage();

// Every stage in build order. The recordings come after the text stages:
// they record every stem the texts ask for. The writing page's movies come
// last: they carry the recordings.
QList<BuildStage> allStages();
