#include "characters/hsk_records.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text from `from` up to the next "/" (or to the end), and where the
// next field starts.
QString takeField(const QString& body, qsizetype& from)
{
    if (from > body.size())
        return {};
    const qsizetype slash = body.indexOf(u'/', from);
    const qsizetype end = slash < 0 ? body.size() : slash;
    QString field = body.mid(from, end - from);
    from = slash < 0 ? body.size() + 1 : slash + 1;
    return field;
}

} // namespace

HskRecord hskRecord(const QString& table, int n)
{
    if (n < 1)
        return {};
    const QString number = QString::number(n);
    const qsizetype start = table.indexOf(number);
    if (start < 0)
        return {};
    const qsizetype bodyStart = start + number.size();
    // Part of a longer number: the table lacks this record.
    if ((start > 0 && isDecimalDigit(table.at(start - 1)))
        || (bodyStart < table.size() && isDecimalDigit(table.at(bodyStart))))
        return {};
    const qsizetype backslash = table.indexOf(u'\\', bodyStart);
    if (backslash < 0)
        return {};
    const QString body = table.mid(bodyStart, backslash - bodyStart);
    // Fields hold no digits: one here belongs to a later record, so this
    // record's own "\" is missing.
    if (std::any_of(body.begin(), body.end(), isDecimalDigit))
        return {};

    HskRecord record;
    record.number = number;
    qsizetype at = 0;
    record.word = takeField(body, at);
    record.partOfSpeech = takeField(body, at);
    record.pinyin = takeField(body, at);
    record.english = takeField(body, at);
    // The note runs to the "\" but for the one code unit before it.
    QString note = at <= body.size() ? body.mid(at) : QString();
    note.chop(1);
    record.partOfSpeech += u'(' + note + u')';
    return record;
}

int& HskNumber()
{
    static int number = 0;
    return number;
}

HskStep hskStepInOrder(int number, bool forward)
{
    if (forward)
        return number >= HskWordCount ? HskStep{number, true, false} : HskStep{number + 1, true, true};
    return number <= 1 ? HskStep{number, false, true} : HskStep{number - 1, true, true};
}

int randomHskNumber()
{
    QRandomGenerator generator{quint32(QDateTime::currentMSecsSinceEpoch())};
    return generator.bounded(1, HskWordCount + 1);
}
