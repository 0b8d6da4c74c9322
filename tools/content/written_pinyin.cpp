#include "written_pinyin.h"

#include "tables.h"

#include "pinyin/speak_pinyin.h"

namespace {

const QChar Erhua = u'儿';

bool isToneMark(QChar c)
{
    return c == u'\u0304' || c == u'\u0301' || c == u'\u030C' || c == u'\u0300';
}

// The tone digit of a numbered syllable, 0 when it has none or is neutral.
int toneOf(const QString& numbered)
{
    const int digit = numbered.isEmpty() ? -1 : numbered.back().digitValue();
    return digit >= 1 && digit <= 4 ? digit : 0;
}

// The reading tone-marked, with or without the tone changes of speech; the
// erhua 儿 joined either way.
QStringList markedReading(const QString& word, const QStringList& numbered, bool toneChanges)
{
    if (numbered.size() != word.size())
        return {};
    QStringList syllables;
    for (qsizetype i = 0; i < word.size(); ++i) {
        QString syllable = numbered[i].toLower();
        const int next = i + 1 < numbered.size() ? toneOf(numbered[i + 1]) : 0;
        if (toneChanges && word[i] == u'一' && syllable == u"yi1" && next != 0)
            syllable = next == 4 ? QStringLiteral("yi2") : QStringLiteral("yi4");
        else if (toneChanges && word[i] == u'不' && syllable == u"bu4" && next == 4)
            syllable = QStringLiteral("bu2");
        if (word[i] == Erhua && (syllable == u"r5" || syllable == u"er5") && !syllables.isEmpty()) {
            syllables.last() += u'r';
            continue;
        }
        const QString marked = markedFromNumbered(syllable);
        if (marked.isEmpty())
            return {};
        syllables.append(marked);
    }
    return syllables;
}

} // namespace

QString withoutTone(const QString& syllable)
{
    QString split = syllable.normalized(QString::NormalizationForm_D);
    split.removeIf(isToneMark);
    return split.normalized(QString::NormalizationForm_C);
}

bool changesToneInSpeech(QChar c)
{
    return c == u'一' || c == u'不';
}

bool isErhua(const QString& syllable)
{
    if (syllable.size() < 2 || syllable.back() != u'r')
        return false;
    const std::optional<QString> base = NumberedSyllable(syllable.chopped(1));
    return base && base->chopped(1) != u"e";
}

QList<std::pair<QString, QString>> syllableUnits(const QString& word, const QString& pinyin)
{
    QList<std::pair<QString, QString>> units;
    qsizetype at = 0;
    for (const QString& syllable : pinyin.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype size = isErhua(syllable) ? 2 : 1;
        if (at + size > word.size() || (size == 2 && word[at + 1] != Erhua))
            return {};
        units.append({word.mid(at, size), syllable});
        at += size;
    }
    return at == word.size() ? units : QList<std::pair<QString, QString>>();
}

QStringList spokenReading(const QString& word, const QStringList& numbered)
{
    return markedReading(word, numbered, true);
}

bool writtenAsRead(const QString& word, const QStringList& written, const QStringList& numbered, PinyinMatch match)
{
    const QStringList spoken = spokenReading(word, numbered);
    if (spoken.isEmpty() || written.size() != spoken.size())
        return false;
    if (match == PinyinMatch::Spoken)
        return written == spoken;
    const QStringList cited = markedReading(word, numbered, false);
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString& syllable = written[i];
        const bool neutralInWord = i > 0 && syllable == withoutTone(spoken[i]);
        if (syllable != spoken[i] && syllable != cited[i] && !neutralInWord)
            return false;
    }
    return true;
}
