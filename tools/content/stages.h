#pragma once

#include "build_context.h"

// The stages of the content pack, in build order.
BuildStage languageFilesStage();
