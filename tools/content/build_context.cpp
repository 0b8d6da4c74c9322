#include "build_context.h"

#include "platform/errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

BuildContext::BuildContext(Options options) : options_(std::move(options)) {}

QString BuildContext::outputPath(const QString& relativePath) const
{
    return QDir(options_.outputFolder).filePath(relativePath);
}

bool BuildContext::outputExists(const QString& relativePath) const
{
    return QFileInfo::exists(outputPath(relativePath));
}

bool BuildContext::writeOutput(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = outputPath(relativePath);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes) {
        ++unchanged_;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Cannot write \"%1\". %2").arg(path, file.errorString()));
    ++written_;
    return true;
}

bool BuildContext::removeOutput(const QString& relativePath)
{
    QFile file(outputPath(relativePath));
    if (!file.exists())
        return false;
    if (!file.remove())
        throw AppError(QStringLiteral("Cannot delete \"%1\". %2").arg(file.fileName(), file.errorString()));
    return true;
}

void BuildContext::report(const QString& stage, const QString& message) const
{
    std::fprintf(stdout, "%-12s %s\n", qPrintable(stage), qPrintable(message));
    std::fflush(stdout);
}

QByteArray markedUtf8Lines(const QStringList& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QHash<QString, QString> readRecipes(const BuildContext& context, const QString& relativePath)
{
    QHash<QString, QString> recipes;
    QFile file(context.outputPath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return recipes;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0)
            recipes.insert(line.left(tab), line.mid(tab + 1));
    }
    return recipes;
}
