/*
 * Turns a writing check into a sentence for the learner. The built-in Simplified Chinese templates
 * are looked up by key, while writingVerdict takes any lookup the caller passes. When every stroke
 * is right it fills the praise template; otherwise it joins a right-count sentence and the first
 * fault's sentence through the xxhz_verdict template. faultKey maps each fault kind to its
 * template key.
 */
#include "characters/writing_verdict.h"

#include <QHash>

namespace {

// StrokeFault::None maps to an empty key, and looking up an empty key gives an empty template.
QString faultKey(StrokeFault fault)
{
    switch (fault) {
    case StrokeFault::WrongDirection:
        return QStringLiteral("xxhz_direction");
    case StrokeFault::WrongShape:
        return QStringLiteral("xxhz_shape");
    case StrokeFault::WrongOrder:
        return QStringLiteral("xxhz_order");
    case StrokeFault::Extra:
        return QStringLiteral("xxhz_extra");
    case StrokeFault::Missing:
        return QStringLiteral("xxhz_missing");
    case StrokeFault::None:
        break;
    }
    return {};
}

} // namespace

QString designedVerdictText(const QString& key)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("xxhz_allright"), QStringLiteral("%1笔全部写对了，写得好！")},
        {QStringLiteral("xxhz_right"), QStringLiteral("%2笔中写对了%1笔")},
        {QStringLiteral("xxhz_verdict"), QStringLiteral("%1；%2。")},
        {QStringLiteral("xxhz_direction"), QStringLiteral("第%1笔方向写反了")},
        {QStringLiteral("xxhz_shape"), QStringLiteral("第%1笔形状不对")},
        {QStringLiteral("xxhz_order"), QStringLiteral("第%1笔笔顺不对")},
        {QStringLiteral("xxhz_extra"), QStringLiteral("第%1笔是多余的")},
        {QStringLiteral("xxhz_missing"), QStringLiteral("缺少第%1笔")},
        {QStringLiteral("xxhz_nothing"), QStringLiteral("请先在书写板上写“%1”，再检查。")},
        {QStringLiteral("xxhz_nodata"), QStringLiteral("没有“%1”的笔画资料，无法检查。")},
    };
    return texts.value(key);
}

QString writingVerdict(const WritingCheck& check, const VerdictTexts& texts)
{
    if (check.allRight())
        return texts(QStringLiteral("xxhz_allright")).arg(check.modelStrokeCount);
    // The two chained arg calls put rightCount into %1 and modelStrokeCount into %2. For example,
    // 3 right strokes of 5 fill the template with 3 and 5.
    const QString right = texts(QStringLiteral("xxhz_right")).arg(check.rightCount()).arg(check.modelStrokeCount);
    const WritingFault fault = check.firstFault();
    const QString detail = texts(faultKey(fault.fault)).arg(fault.stroke);
    // Both parts are substituted in one pass, so a percent sign inside right is never taken as a
    // placeholder for detail.
    return texts(QStringLiteral("xxhz_verdict")).arg(right, detail);
}
