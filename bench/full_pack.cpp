#include "full_pack.h"

#include "content/app_dir.h"
#include "content/content_strings.h"

#include <QFile>

FullPack::FullPack() : previousAppDir_(AppDir())
{
    const QString pack = QStringLiteral(TONAVO_FULL_PACK_DIR "/");
    available_ = QFile::exists(pack + QStringLiteral("data/xxnr/3500.txt"));
    if (!available_)
        return;
    setAppDir(pack);
    LoadContentStrings();
}

FullPack::~FullPack()
{
    if (!available_)
        return;
    setAppDir(previousAppDir_);
    LoadContentStrings();
}
