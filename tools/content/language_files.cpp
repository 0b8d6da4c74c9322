#include "stages.h"

#include "content/text_readers.h"
#include "platform/errors/app_error.h"

#include <QDir>
#include <QFile>

// The interface translations, authored in course/language/, go into
// language/ unchanged.

namespace {

QStringList languageFiles(const BuildContext& context)
{
    return QDir(context.options().courseFolder + QStringLiteral("/language"))
        .entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
}

void buildLanguageFiles(BuildContext& context)
{
    const QString folder = context.options().courseFolder + QStringLiteral("/language/");
    const QStringList names = languageFiles(context);
    for (const QString& name : names) {
        QFile source(folder + name);
        if (!source.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("Cannot read \"%1\". %2").arg(source.fileName(), source.errorString()));
        context.writeOutput(QStringLiteral("language/") + name, source.readAll());
    }
    context.report(QStringLiteral("language"), QStringLiteral("%1 interface languages").arg(names.size()));
}

void validateLanguageFiles(const BuildContext& context, Validation& validation)
{
    const QStringList names = languageFiles(context);
    for (const QString& name : names) {
        const QStringList lines = LoadLineList(context.outputPath(QStringLiteral("language/") + name));
        validation.check(!lines.isEmpty(), QStringLiteral("language/%1 is empty").arg(name));
    }
    validation.count(QStringLiteral("interface languages"), names.size());
}

} // namespace

BuildStage languageFilesStage()
{
    return {QStringLiteral("language"), buildLanguageFiles, validateLanguageFiles};
}
