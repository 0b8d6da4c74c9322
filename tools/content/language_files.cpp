#include "stages.h"

#include "content/text_readers.h"
#include "platform/errors/app_error.h"

#include <QDir>
#include <QFile>

#include <map>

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

// The key of a "key =value" line; empty for section headers and blank lines.
QString keyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

// Every file holds each key once, and the same keys as every other file:
// a key only some files carry leaves a caption in another language.
void validateLanguageFiles(const BuildContext& context, Validation& validation)
{
    const QStringList names = languageFiles(context);
    std::map<QString, QStringList> filesOfKey;
    for (const QString& name : names) {
        const QStringList lines = LoadLineList(context.outputPath(QStringLiteral("language/") + name));
        validation.check(!lines.isEmpty(), QStringLiteral("language/%1 is empty").arg(name));
        std::map<QString, qsizetype> lineOfKey;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString key = keyOf(lines[i]);
            if (key.isEmpty())
                continue;
            const auto [first, isNew] = lineOfKey.emplace(key, i + 1);
            validation.check(isNew, QStringLiteral("course/language/%1, line %2: %3 again (first on line %4)")
                                        .arg(name).arg(i + 1).arg(key).arg(first->second));
            if (isNew)
                filesOfKey[key].append(name);
        }
    }
    for (const auto& [key, files] : filesOfKey)
        validation.check(files.size() == names.size(),
                         QStringLiteral("%1 is only in course/language/%2").arg(key, files.join(QStringLiteral(", "))));
    validation.count(QStringLiteral("interface languages"), names.size());
}

} // namespace

BuildStage languageFilesStage()
{
    return {QStringLiteral("language"), buildLanguageFiles, validateLanguageFiles};
}
