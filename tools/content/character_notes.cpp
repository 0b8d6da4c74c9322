#include "character_notes.h"

#include "authored_lists.h"
#include "written_pinyin.h"

#include "platform/errors/app_error.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace {

const QString SingleBody = QStringLiteral("独体");

bool isHanWord(QStringView word)
{
    return !word.isEmpty()
        && std::all_of(word.begin(), word.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

// A sense the notes can show: plain English that is not a cross reference.
bool isUsableSense(const QString& sense)
{
    static const QStringList references = {
        QStringLiteral("old variant"), QStringLiteral("see "),         QStringLiteral("used in"),
        QStringLiteral("surname "),    QStringLiteral("abbr. for"),    QStringLiteral("also written"),
        QStringLiteral("same as"),     QStringLiteral("Kangxi radical"),
    };
    if (sense.isEmpty() || sense.contains(QStringLiteral("CL:")) || sense.contains(QStringLiteral("variant of"))
        || sense.contains(QStringLiteral(" pr. ")))
        return false;
    for (const QString& reference : references)
        if (sense.startsWith(reference))
            return false;
    return std::all_of(sense.begin(), sense.end(), [](QChar c) {
        return c.unicode() <= 0x7E && !c.isDigit() && c != u'[' && c != u']' && c != u'\\' && c != u'/' && c != u'|';
    });
}

// A word with a sense of its own, not only a pointer to another word.
bool hasOwnSense(const NoteWord& word)
{
    static const QStringList pointers = {QStringLiteral("see "), QStringLiteral("variant of"), QStringLiteral("old variant"),
                                         QStringLiteral("erhua variant"), QStringLiteral("used in")};
    return std::any_of(word.senses.begin(), word.senses.end(), [](const QString& sense) {
        return !sense.isEmpty() && std::none_of(pointers.begin(), pointers.end(), [&](const QString& p) { return sense.startsWith(p); });
    });
}

// A sense a learner should not meet first: literary, dialect, old, slang,
// sound words and the like, as the dictionary marks them in brackets.
bool isSecondarySense(const QString& sense)
{
    static const QRegularExpression marked(QStringLiteral(
        R"(\((?:[^)]*\s)?(?:(?:literary|archaic|old|dialect|Tw|classical|Cantonese|slang|archaeology|intensifier|Buddhism|loanword)\b|onom\.)[^)]*\))"));
    return marked.match(sense).hasMatch();
}

// A grammar tag says nothing a learner needs here.
QString withoutGrammarTags(const QString& sense)
{
    QString plain = sense;
    plain.remove(QStringLiteral("(bound form)"));
    if (plain.startsWith(QStringLiteral("(coll.) ")))
        plain.remove(0, 8);
    return plain.simplified();
}

// "surname Liu" as a learner reads it: "a family name (Liu)".
QString familyName(const NoteWord& entry)
{
    const QString prefix = QStringLiteral("surname ");
    for (const QString& sense : entry.senses)
        if (sense.startsWith(prefix) && isUsableSense(sense.mid(prefix.size())))
            return QStringLiteral("a family name (%1)").arg(sense.mid(prefix.size()));
    return {};
}

QStringList usableSenses(const NoteWord& entry)
{
    QStringList senses;
    for (const QString& sense : entry.senses) {
        const QString plain = withoutGrammarTags(sense);
        if (isUsableSense(plain) && !senses.contains(plain))
            senses.append(plain);
    }
    return senses;
}

QStringList primarySenses(const NoteWord& entry)
{
    QStringList senses = usableSenses(entry);
    senses.removeIf(isSecondarySense);
    return senses;
}

bool isName(const NoteWord& entry)
{
    return !entry.syllables.isEmpty() && !entry.syllables.first().isEmpty() && entry.syllables.first().front().isUpper();
}

bool isVariantEntry(const NoteWord& entry)
{
    return std::any_of(entry.senses.begin(), entry.senses.end(),
                       [](const QString& sense) { return sense.contains(QStringLiteral("variant of")); });
}

// Cut after a whole word so the text stays within `limit` units.
QString cutToWords(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    QString cut = text.left(limit + 1);
    cut.truncate(std::max<qsizetype>(cut.lastIndexOf(u' '), 1));
    return cut.trimmed();
}

constexpr qsizetype MeaningLimit = 50;
constexpr qsizetype ShortSecondSense = 24;

QString kangxiNumber(const QString& rsUnicode)
{
    return rsUnicode.section(u' ', 0, 0).section(u'.', 0, 0);
}

int residualStrokes(const QString& rsUnicode)
{
    return rsUnicode.section(u' ', 0, 0).section(u'.', 1, 1).toInt();
}

int firstNumber(const QString& value)
{
    return value.section(u' ', 0, 0).toInt();
}

// "叶 yè leaf; page | why": the fields before the reason, which every line
// must give.
QStringList listFields(const QString& path, int number, const QString& line, int fields)
{
    const qsizetype bar = line.indexOf(u'|');
    const QString head = bar < 0 ? QString() : line.left(bar).trimmed();
    const QString why = bar < 0 ? QString() : line.mid(bar + 1).trimmed();
    QStringList parts = head.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() > fields)
        parts = parts.mid(0, fields - 1) << QStringList(parts.mid(fields - 1)).join(u' ');
    if (why.isEmpty() || parts.size() != fields || parts[0].size() != 1 || !isHanWord(parts[0]))
        throw AppError(QStringLiteral("%1 line %2: expected a character, %3 and \" | \" with the reason")
                           .arg(path)
                           .arg(number)
                           .arg(fields == 3 ? QStringLiteral("its reading, the meaning") : QStringLiteral("the value")));
    return parts;
}

} // namespace

// --- decompositions ------------------------------------------------------

Decompositions::Decompositions(const QString& text)
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0 || !line.mid(colon).contains(u'('))
            continue;
        entries_.insert(line.left(colon).toString(), line.mid(colon + 1).trimmed().toString());
    }
}

Decompositions::Split Decompositions::split(const QString& key) const
{
    const QString body = entries_.value(key);
    const qsizetype open = body.indexOf(u'(');
    const qsizetype close = body.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    const QString op = body.left(open);
    const QString arguments = body.mid(open + 1, close - open - 1);
    return {op.section(u'/', 0, 0), op.section(u'/', 1), arguments.split(u',', Qt::SkipEmptyParts)};
}

// A single stroke, as the list writes the ones it splits off: the basic
// strokes and the shapes of the stroke block.
bool Decompositions::isStroke(const QString& part)
{
    static const QString strokes = QStringLiteral("一丨丿丶⺀乀乁乙乚乛亅");
    const char16_t u = part.size() == 1 ? part[0].unicode() : 0;
    return part.size() == 1 && ((u >= 0x31C0 && u <= 0x31EF) || strokes.contains(part[0]));
}

// A split of the character into parts side by side: touching is still a
// split (古 is 十 over 口), strokes melded or crossing are not (乐, 东, 电),
// nor is a split into strokes alone (儿, 几).
bool Decompositions::isClean(const Split& s) const
{
    return (s.modifier.isEmpty() || s.modifier == u"t") && !s.parts.isEmpty()
        && !std::all_of(s.parts.begin(), s.parts.end(), isStroke);
}

bool Decompositions::splitsAgain(const QString& part, const QString& op) const
{
    const Split inner = split(part);
    return inner.op == op && inner.modifier.isEmpty() && inner.parts.size() >= 2
        && std::none_of(inner.parts.begin(), inner.parts.end(), isStroke);
}

QString Decompositions::structure(QChar c) const
{
    const Split s = split(QString(c));
    if (!isClean(s))
        return SingleBody;
    const auto threeOrTwo = [&](const QString& op, const QString& three, const QString& two) {
        const bool nested = s.parts.size() == 2
            && std::any_of(s.parts.begin(), s.parts.end(), [&](const QString& p) { return splitsAgain(p, op); });
        return s.parts.size() >= 3 || nested ? three : two;
    };
    if (s.op == u"a")
        return threeOrTwo(QStringLiteral("a"), QStringLiteral("左中右"), QStringLiteral("左右"));
    if (s.op == u"ra")
        return QStringLiteral("左右");
    if (s.op == u"r3a")
        return QStringLiteral("左中右");
    // A stroke over or under a shape leaves one body (三, 天, 王, 卫), where
    // one beside it does not (引, 旧).
    const bool strokeAboveOrBelow = std::any_of(s.parts.begin(), s.parts.end(), isStroke);
    if (s.op == u"d")
        return strokeAboveOrBelow ? SingleBody
                                  : threeOrTwo(QStringLiteral("d"), QStringLiteral("上中下"), QStringLiteral("上下"));
    if (s.op == u"rd")
        return strokeAboveOrBelow ? SingleBody : QStringLiteral("上下");
    if (s.op == u"r3d")
        return QStringLiteral("上中下");
    if (s.op == u"s" || s.op == u"rs")
        return QStringLiteral("全包围");
    static const QSet<QString> partly = {QStringLiteral("st"),  QStringLiteral("stl"), QStringLiteral("str"),
                                         QStringLiteral("sl"),  QStringLiteral("sr"),  QStringLiteral("sb"),
                                         QStringLiteral("sbl"), QStringLiteral("sbr")};
    // A frame of strokes or of a shape with no code of its own is the
    // character itself (马, 皮, 用), not a frame around a part.
    const bool oddFrame = std::any_of(s.parts.begin(), s.parts.end(), [](const QString& part) {
        return isStroke(part) || (!part.isEmpty() && part[0].isDigit());
    });
    if (partly.contains(s.op))
        return oddFrame ? SingleBody : QStringLiteral("半包围");
    if (s.op == u"r3tr" || s.op == u"r3gw")
        return QStringLiteral("品字");
    return SingleBody;
}

QStringList Decompositions::allComponents(QChar c) const
{
    // Breadth first, so the parts of the first split come before theirs.
    QStringList found = {QString(c)};
    for (qsizetype next = 0; next < found.size(); ++next)
        for (const QString& part : split(found[next]).parts)
            if (!found.contains(part))
                found.append(part);
    return found;
}

QString Decompositions::shape(QChar c) const
{
    return entries_.value(QString(c)).section(u'(', 0, 0);
}

// --- radicals -------------------------------------------------------------

RadicalForms::RadicalForms(const QString& cjkRadicals)
{
    for (const QStringView line : QStringView(cjkRadicals).split(u'\n')) {
        const QList<QStringView> fields = line.split(u';');
        if (line.startsWith(u'#') || fields.size() < 3)
            continue;
        bool ok = false;
        const uint unified = fields[2].trimmed().toUInt(&ok, 16);
        if (ok && unified > 0 && unified <= 0xFFFF) {
            const QString number = fields[0].trimmed().toString();
            kangxi_.insert(number, QString(QChar(char16_t(unified))));
            forms_.insert(number, {QString(QChar(char16_t(unified)))});
        }
    }
    // The forms a simplified-character dictionary prints, where they are not
    // the Kangxi radical itself: positional forms (氵 beside, 水 below), the
    // simplified shapes (艹 for 艸, 辶 for 辵, 户 for 戶), and the full forms
    // the simplified radicals keep at the bottom of a character (紧, 警).
    static const QList<std::pair<const char16_t*, const char16_t*>> simplified = {
        {u"9", u"人亻"},   {u"12", u"八丷"},   {u"18", u"刀刂"},   {u"23", u"匚"},     {u"35", u"夂"},   {u"61", u"心忄"},   {u"63", u"户"},
        {u"64", u"手扌"},  {u"66", u"攴攵"},   {u"80", u"毋母"},   {u"85", u"水氵"},   {u"86", u"火灬"},
        {u"87", u"爪爫"},  {u"93", u"牛牜"},   {u"94", u"犬犭"},   {u"96", u"玉王"},   {u"113", u"示礻"},
        {u"120'", u"纟糸"}, {u"122", u"网罒"}, {u"125", u"老耂"},  {u"130", u"肉月"},  {u"140", u"艹"},
        {u"145", u"衣衤"}, {u"146", u"西覀"},  {u"149'", u"讠言"}, {u"162", u"辶"},    {u"163", u"阝邑"},
        {u"167'", u"钅金"}, {u"170", u"阝阜"}, {u"174", u"青"},    {u"184'", u"饣食"}, {u"201", u"黄"},
    };
    for (const auto& [number, forms] : simplified) {
        QStringList list;
        for (const QChar c : QString::fromUtf16(forms))
            list.append(QString(c));
        forms_.insert(QString::fromUtf16(number), list);
    }
}

QStringList RadicalForms::formsOf(const QString& rsUnicode) const
{
    const QString number = kangxiNumber(rsUnicode);
    return forms_.value(number, forms_.value(QString(number).remove(u'\'')));
}

QString RadicalForms::radicalOf(QChar c, const QString& rsUnicode, const Decompositions& decompositions) const
{
    const QStringList forms = formsOf(rsUnicode);
    if (forms.isEmpty())
        return QString(c);
    // The decomposition writes some forms with the radical block's shapes
    // (⺙ in 教), which a dictionary prints as the ideograph.
    static const QHash<QString, QString> printed = {
        {QStringLiteral("⺙"), QStringLiteral("攵")}, {QStringLiteral("⺼"), QStringLiteral("月")},
        {QStringLiteral("⻖"), QStringLiteral("阝")}, {QStringLiteral("⻏"), QStringLiteral("阝")},
        {QStringLiteral("⻍"), QStringLiteral("辶")}, {QStringLiteral("⻎"), QStringLiteral("辶")},
        {QStringLiteral("⺳"), QStringLiteral("罒")},
    };
    // The form nearest the top of the decomposition: 补 splits into 衤 and
    // 卜, and 衣 only turns up deeper inside 衤.
    for (const QString& part : decompositions.allComponents(c))
        if (const QString form = printed.value(part, part); forms.contains(form))
            return form;
    return forms.first();
}

QString RadicalForms::kangxiRadical(const QString& number) const
{
    return kangxi_.value(number, kangxi_.value(QString(number).remove(u'\'')));
}

// --- meanings -------------------------------------------------------------

QString mainSense(const QList<const NoteWord*>& entries, const QString& pinyin)
{
    // The entry of the main reading, a common word before a name, then the
    // same syllable in another tone; among several, one that is not a
    // variant's and has the most plain senses (後 "back" over 后 "empress"),
    // the first on a tie.
    const auto reading = [](const NoteWord* e) { return e->syllables.size() == 1 ? markedFromNumbered(e->syllables.first()) : QString(); };
    const QList<std::function<bool(const NoteWord*)>> tiers = {
        [&](const NoteWord* e) { return !isName(*e) && reading(e) == pinyin; },
        [&](const NoteWord* e) { return reading(e) == pinyin; },
        [&](const NoteWord* e) { return !reading(e).isEmpty() && withoutTone(reading(e)) == withoutTone(pinyin); },
    };
    const auto rank = [](const NoteWord* e) {
        const qsizetype primary = primarySenses(*e).size();
        return std::tuple(primary > 0, !isVariantEntry(*e), primary);
    };
    for (const auto& inTier : tiers) {
        const NoteWord* best = nullptr;
        for (const NoteWord* entry : entries)
            if (inTier(entry) && !usableSenses(*entry).isEmpty() && (!best || rank(entry) > rank(best)))
                best = entry;
        if (!best)
            continue;
        // A name entry that is first a surname gives the surname.
        if (isName(*best) && best->senses.value(0).startsWith(QStringLiteral("surname ")))
            return familyName(*best);
        QStringList senses = primarySenses(*best);
        if (senses.isEmpty())
            senses = usableSenses(*best);
        const QString first = cutToWords(senses.first(), MeaningLimit);
        if (senses.size() > 1 && senses[1].size() <= ShortSecondSense
            && first.size() + 2 + senses[1].size() <= MeaningLimit)
            return first + QStringLiteral("; ") + senses[1];
        return first;
    }
    for (const NoteWord* entry : entries)
        if (tiers.last()(entry) && !familyName(*entry).isEmpty())
            return familyName(*entry);
    return {};
}

// --- the notes --------------------------------------------------------------

CharacterNotesMaker::CharacterNotesMaker(Sources sources, QList<NoteWord> words, QHash<QString, qint64> frequency)
    : sources_(std::move(sources)),
      words_(std::move(words)),
      frequency_(std::move(frequency)),
      radicals_(sources_.cjkRadicals),
      decompositions_(sources_.decompositions)
{
    for (const NoteWord& word : std::as_const(words_)) {
        byWord_[word.word].append(&word);
        if (word.word.size() < 2 || !isHanWord(word.word) || !hasOwnSense(word))
            continue;
        for (const QChar c : word.word)
            if (containing_[c].isEmpty() || containing_[c].last() != &word)
                containing_[c].append(&word);
    }
}

// The most frequent words with the character: two-character words first; a
// character in none takes longer words, and one only in names a name.
QStringList CharacterNotesMaker::compoundsOf(QChar c) const
{
    const QList<std::function<bool(const NoteWord&)>> tiers = {
        [](const NoteWord& w) { return !isName(w) && w.word.size() == 2 && w.word[0] != w.word[1]; },
        [](const NoteWord& w) { return !isName(w) && w.word.size() <= 4; },
        [](const NoteWord& w) { return w.word.size() <= 4; },
    };
    for (const auto& inTier : tiers) {
        QStringList words;
        for (const NoteWord* word : containing_.value(c))
            if (inTier(*word) && !words.contains(word->word))
                words.append(word->word);
        if (words.isEmpty())
            continue;
        // Words no corpus counts (噻吩, a chemical) only when there are no others.
        if (std::any_of(words.begin(), words.end(), [this](const QString& w) { return frequency_.value(w) > 0; }))
            words.removeIf([this](const QString& w) { return frequency_.value(w) == 0; });
        std::stable_sort(words.begin(), words.end(), [this](const QString& a, const QString& b) {
            const qint64 fa = frequency_.value(a), fb = frequency_.value(b);
            return fa != fb ? fa > fb : a.size() < b.size();
        });
        return words.mid(0, 3);
    }
    return {};
}

void CharacterNotesMaker::fill(CharacterEntry& entry) const
{
    const QChar c = entry.character;
    entry.radical = radicals_.radicalOf(c, sources_.rsUnicode.value(c), decompositions_);
    entry.strokes = firstNumber(sources_.totalStrokes.value(c));
    entry.structure = decompositions_.structure(c);
    entry.meaning = mainSense(byWord_.value(QString(c)), entry.pinyin);
    if (entry.meaning.isEmpty())
        entry.meaning = cutToWords(shortMeaning(sources_.definitions.value(c)), MeaningLimit);
    entry.compounds = compoundsOf(c);
}

// --- reviewed lists ---------------------------------------------------------

QList<MeaningCorrection> readMeaningCorrections(const QString& path)
{
    QList<MeaningCorrection> corrections;
    for (const auto& [number, line] : readAuthoredLines(path)) {
        const QStringList fields = listFields(path, number, line, 3);
        if (!isUsableSense(fields[2]) || fields[2].size() > MeaningLimit + 10)
            throw AppError(QStringLiteral("%1 line %2: the meaning must be short plain English without digits or brackets")
                               .arg(path)
                               .arg(number));
        corrections.append({fields[0][0], fields[1], fields[2], number});
    }
    return corrections;
}

QList<NoteException> readNoteExceptions(const QString& path)
{
    QList<NoteException> exceptions;
    for (const auto& [number, line] : readAuthoredLines(path)) {
        const QStringList fields = listFields(path, number, line, 2);
        exceptions.append({fields[0][0], fields[1], number});
    }
    return exceptions;
}

void applyMeaningCorrections(TableData& data, const QList<MeaningCorrection>& corrections)
{
    for (const MeaningCorrection& correction : corrections) {
        for (qsizetype i = 0; i < data.commonCount; ++i) {
            CharacterEntry& entry = data.characters[i];
            if (entry.character != correction.character)
                continue;
            if (entry.pinyin == correction.reading)
                entry.meaning = correction.meaning;
            else
                data.problems.append(QStringLiteral("%1: the meaning corrected for %2 waits, the main reading is %3")
                                         .arg(entry.character, correction.reading, entry.pinyin));
        }
    }
}

void applyStructures(TableData& data, const QList<NoteException>& structures)
{
    for (const NoteException& structure : structures)
        for (qsizetype i = 0; i < data.commonCount; ++i)
            if (data.characters[i].character == structure.character)
                data.characters[i].structure = structure.value;
}

// --- checks -----------------------------------------------------------------

namespace {

// The hanzi package's radical forms, each with the meaning that groups the
// forms of one radical ("氵" and "水" both "water").
QHash<QString, QString> hanziRadicalGroups(const QString& text)
{
    static const QRegularExpression pair(QStringLiteral(R"re("([^"]+)"\s*:\s*"([^"]*)")re"));
    QHash<QString, QString> groups;
    for (QRegularExpressionMatchIterator it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        groups.insert(m.captured(1), m.captured(2));
    }
    return groups;
}

const NoteException* exceptionFor(const QList<NoteException>& list, QChar c)
{
    for (const NoteException& e : list)
        if (e.character == c)
            return &e;
    return nullptr;
}

// What disagrees between the radical given and the other sources; empty when
// they agree. The hanzi package must group the form with the Kangxi radical
// (or radical_forms.txt say why a simplified dictionary does), find it among
// the character's components (a one-stroke radical is a stroke, which no
// decomposition lists), and, where the radical has forms of different
// sizes, Unihan's stroke counts must point to the same form.
QString radicalDisagreement(QChar c, const QString& radical, const NoteCheckSources& sources,
                            const QHash<QString, QString>& groups, const RadicalForms& forms,
                            const Decompositions& decompositions)
{
    if (radical.size() != 1)
        return QStringLiteral("a radical is one character");
    const QString rs = sources.rsUnicode.value(c);
    const QString kangxi = forms.kangxiRadical(kangxiNumber(rs));
    const NoteException* form = exceptionFor(sources.radicalFormExceptions, radical[0]);
    const bool explained = form && form->value == kangxi;
    if (!groups.contains(radical) && !explained)
        return QStringLiteral("the hanzi radical list does not know %1").arg(radical);
    if (groups.value(radical) != groups.value(kangxi) && !explained)
        return QStringLiteral("the hanzi radical list does not take %1 for the Kangxi radical %2").arg(radical, kangxi);
    const QStringList components = decompositions.allComponents(c);
    const auto strokesOf = [&](const QString& f) { return firstNumber(sources.totalStrokes.value(f[0])); };
    const auto isForm = [&](const QString& part) {
        return part == radical || (groups.contains(part) && (groups.value(part) == groups.value(radical) || groups.value(part) == groups.value(kangxi)));
    };
    if (strokesOf(radical) > 1 && std::none_of(components.begin(), components.end(), isForm))
        return QStringLiteral("no form of %1 among the components the hanzi decomposition gives").arg(radical);
    const QStringList choices = forms.formsOf(rs);
    const int expected = firstNumber(sources.totalStrokes.value(c)) - residualStrokes(rs);
    QString nearest = radical;
    for (const QString& choice : choices)
        if (std::abs(strokesOf(choice) - expected) < std::abs(strokesOf(nearest) - expected))
            nearest = choice;
    if (nearest != radical)
        return QStringLiteral("Unihan's stroke counts point to %1 (%2 strokes for the radical)").arg(nearest).arg(expected);
    return {};
}

// The family of split a structure name stands for; empty for no name.
QString structureFamily(const QString& structure)
{
    static const QHash<QString, QString> families = {
        {SingleBody, QStringLiteral("single")},
        {QStringLiteral("左右"), QStringLiteral("a")},       {QStringLiteral("左中右"), QStringLiteral("a")},
        {QStringLiteral("上下"), QStringLiteral("d")},       {QStringLiteral("上中下"), QStringLiteral("d")},
        {QStringLiteral("全包围"), QStringLiteral("s")},     {QStringLiteral("半包围"), QStringLiteral("partly")},
        {QStringLiteral("品字"), QStringLiteral("r3")},
    };
    return families.value(structure);
}

// The family of the decomposition's first split, by the shape rules of the
// list: a across, d down, s around, st/sl/sb… partly around, r3 three alike.
QString shapeFamily(const QString& shape)
{
    const QString op = shape.section(u'/', 0, 0);
    if (op == u"a" || op == u"ra" || op == u"r3a")
        return QStringLiteral("a");
    if (op == u"d" || op == u"rd" || op == u"r3d")
        return QStringLiteral("d");
    if (op == u"s" || op == u"rs")
        return QStringLiteral("s");
    if (op.startsWith(u's') && op != u"split")
        return QStringLiteral("partly");
    if (op == u"r3tr" || op == u"r3gw")
        return QStringLiteral("r3");
    return QStringLiteral("other");
}

} // namespace

void validateNotes(const QString& notes, const QList<CommonCharacter>& common, const NoteCheckSources& sources,
                   bool complete, Validation& validation)
{
    const QString table = QStringLiteral("data/py/hzjm.txt");
    const QHash<QString, QString> groups = hanziRadicalGroups(sources.hanziRadicals);
    const RadicalForms forms(sources.cjkRadicals);
    const Decompositions decompositions(sources.decompositions);

    // The dictionary's words, and the characters that stand in one: each of
    // those lists words.
    QSet<QString> words;
    QSet<QChar> inWords;
    for (const DictionaryEntry& entry : sources.dictionary) {
        if (entry.simplified.toUcs4().size() < 2)
            continue;
        words.insert(entry.simplified);
        for (const QChar c : entry.simplified)
            inWords.insert(c);
    }

    QHash<QChar, QStringList> readings;
    qsizetype line = 1; // the table's first line is its title
    for (const CommonCharacter& entry : common) {
        ++line;
        const QChar c = entry.character;
        readings.insert(c, entry.readings);
        const QStringList fields = notesLookup(notes, c);
        if (fields.size() != 5)
            continue; // the table check reports it
        const QString where = QStringLiteral("%1 line %2 (%3)").arg(table).arg(line).arg(c);
        const QString radical = fields[0];
        const QString disagreement = radicalDisagreement(c, radical, sources, groups, forms, decompositions);
        const NoteException* accepted = exceptionFor(sources.radicalExceptions, c);
        validation.check(disagreement.isEmpty() || (accepted && accepted->value == radical),
                         QStringLiteral("%1: radical %2: %3").arg(where, radical, disagreement));

        // 独体 fits any shape, the others the first split of theirs.
        const QString structure = fields[2];
        const QString family = structureFamily(structure);
        const QString shape = decompositions.shape(c);
        validation.check(family == u"single" || (!family.isEmpty() && (family == shapeFamily(shape) || exceptionFor(sources.structures, c))),
                         QStringLiteral("%1: structure %2 does not fit the decomposition %3").arg(where, structure, shape));

        const QString meaning = fields[3];
        validation.check(isUsableSense(meaning) && meaning.size() <= MeaningLimit + 10,
                         QStringLiteral("%1: the meaning \"%2\" is not short plain English").arg(where, meaning));

        const QStringList compounds = QString(fields[4]).remove(u']').split(u' ', Qt::SkipEmptyParts);
        validation.check((!compounds.isEmpty() || !inWords.contains(c)) && compounds.size() <= 3
                             && std::all_of(compounds.begin(), compounds.end(),
                                            [&](const QString& w) { return w.contains(c) && words.contains(w); }),
                         QStringLiteral("%1: the words \"%2\" are not up to three dictionary words with the character")
                             .arg(where, fields[4]));
    }

    const QString meaningsList = QStringLiteral("course/characters/meanings.txt");
    for (const MeaningCorrection& correction : sources.meanings) {
        const QString where = QStringLiteral("%1 line %2 (%3)").arg(meaningsList).arg(correction.line).arg(correction.character);
        if (!readings.contains(correction.character)) {
            validation.check(!complete, where + QStringLiteral(": not a common character"));
            continue;
        }
        const QStringList own = readings.value(correction.character);
        validation.check(own.contains(correction.reading),
                         QStringLiteral("%1: %2 is not one of its readings (%3)").arg(where, correction.reading, own.join(u' ')));
        const QStringList fields = notesLookup(notes, correction.character);
        validation.check(own.value(0) != correction.reading || (fields.size() == 5 && fields[3] == correction.meaning),
                         where + QStringLiteral(": the correction is not in the table"));
    }
    const QList<std::pair<QString, const QList<NoteException>*>> lists = {
        {QStringLiteral("course/characters/radicals.txt"), &sources.radicalExceptions},
        {QStringLiteral("course/characters/structures.txt"), &sources.structures},
    };
    for (const auto& [path, list] : lists) {
        for (const NoteException& exception : *list) {
            const QString where = QStringLiteral("%1 line %2 (%3)").arg(path).arg(exception.line).arg(exception.character);
            if (!readings.contains(exception.character)) {
                validation.check(!complete, where + QStringLiteral(": not a common character"));
                continue;
            }
            const QStringList fields = notesLookup(notes, exception.character);
            const QString built = fields.size() == 5 ? (list == &sources.structures ? fields[2] : fields[0]) : QString();
            validation.check(built == exception.value,
                             QStringLiteral("%1: the table gives %2, not %3").arg(where, built, exception.value));
        }
    }
}
