/*
 * Holds the designed section menu as constant tables (levels, entries, tool buttons and three hint
 * lists) and answers lookups over them. Entries are found by image name or hover id with a linear
 * search, which returns null when nothing matches; level numbers are clamped into range. Hint
 * texts pick a language from the language setting's text. Non-numeric text counts as zero and
 * yields no text, so callers leave the status line as it is.
 */
#include "shell/menu_tables.h"

#include <algorithm>

namespace {

// Converts a u"" literal, which is UTF-16, into a QString; the ASCII-only texts use QString's own
// conversion from char strings.
QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

// Fields in MenuLevel order: id, header image, caption label, caption, panel, panel bounds, arrow,
// arrow top, page. Panels are later found by exact object name, so "Pan4" must keep its case.
const std::array<MenuLevel, 4> MenuLevels{{
    {"1", "Image1", "lbl_cj", s(u"初级"), "pan1", {43, 90, 113, 292}, "jiantou1", 22, "smxx"},
    {"2", "Image2", "lbl_zj", s(u"中级"), "pan2", {39, 118, 117, 331}, "jiantou2", 14, "ktsz"},
    {"3", "Image3", "lbl_gj", s(u"高级"), "pan3", {41, 145, 119, 328}, "jiantou3", 14, "dh"},
    {"4", "Image4", "lbl_wl", s(u"网络资源"), "Pan4", {41, 177, 119, 256}, "jiantou4", 15, "account"},
}};

// Fields in MenuEntry order: image, label, caption, level, id, normal and highlight bitmaps,
// image, label and arrow tops, page, hint position. Table order is display order: entriesOf keeps
// it, and selectFirstEntry takes the first entry of each level. Entries with no hint position fall
// back to networkHintText, which has text only for the two level 4 entries.
const std::array<MenuEntry, 15> MenuEntries{{
    {"Img_smxx", "lbl_smxx", s(u"声母学习"), 1, "8", "h8", "8", 8, 50, 22, "smxx", 7},
    {"Img_ymxx", "lbl_ymxx", s(u"韵母学习"), 1, "9", "h17", "17", 92, 135, 102, "ymxx", 8},
    {"Img_pd", "lbl_pd", s(u"声韵母拼读"), 1, "10", "h16", "16", 176, 216, 190, "pd", 9},
    {"Img_ktsz", "lbl_ktsz", s(u"看图识字"), 2, "11", "h4", "4", 3, 46, 14, "ktsz", 18},
    {"Img_dzxx", "lbl_dzxx", s(u"单字学习"), 2, "12", "h3", "3", 70, 117, 81, "dzxx", 11},
    {"Img_pyzh", "lbl_pyzh", s(u"拼音转换"), 2, "23", "h1", "1", 139, 178, 147, "pyzh", 15},
    {"Img_xxhz", "lbl_xxhz", s(u"学写汉字"), 2, "13", "h6", "6", 200, 246, 215, "xxhz", 12},
    {"Img_hsk", "lbl_hsk", s(u"HSK词汇"), 2, "14", "h14", "14", 262, 305, 276, "hsk", 13},
    {"TntImage4", "lbl_kc", s(u"日常對話"), 3, "22", "dh2", "dh1", 2, 41, 18, "dh", std::nullopt},
    {"img_lesson", "lbl_lesson", s(u"课程"), 3, "15", "h10", "10", 65, 106, 75, "kecheng", std::nullopt},
    {"img_pylx", "lbl_pylx", s(u"练习"), 3, "16", "h19", "19", 128, 170, 138, "pylx", 14},
    {"Img_zd", "lbl_zd", s(u"字典"), 3, "18", "h9", "9", 196, 236, 208, "zd", 19},
    {"Img_kyyd", "lbl_kyyd", s(u"课外阅读"), 3, "19", "h15", "15", 255, 295, 266, "kyyd", 16},
    {"img_account", "lbl_Account", "Free Account", 4, "30", "account2", "account", 3, 44, 15, "account", std::nullopt},
    {"img_online", "lbl_online", "Learn Online", 4, "31", "site2", "site", 86, 127, 93, QString(), std::nullopt},
}};

// Fields: image, hover id, normal and highlight bitmaps, tooltip, hint position. Buttons are laid
// out left to right in this order. Their ids share HoverItem with the entry ids, so none may
// repeat an entry's id.
const std::array<ToolButton, 6> ToolButtons{{
    {"Img_sz", "1", "sz1", "sz2", "Option", 1},
    {"Img_sj", "2", "sj1", "sj2", "Update", 2},
    {"Img_zy", "4", "zy1", "zy2", "http://www.tonavo.com", 4},
    {"Img_email", "5", "email1", "email2", "Emailto:service@tonavo.com", 5},
    {"Img_about", "6", "about1", "about2", "About", 6},
    {"img_help", "7", "help1", "help2", QString(), 17},
}};

// The three lists share positions. Position 0 is the welcome text, and the hint fields of buttons
// and entries index all three lists alike.
const std::array<QString, 20> HintsSimplified{
    s(u"欢迎您使用Tonavo软件"), s(u"进行系统设置"), s(u"在线升级"), QString(), s(u"登录Tonavo服务网站"),
    s(u"发送Email给服务人员"), s(u"关于软件窗口"), s(u"学习声母的发音方法"), s(u"学习韵母的发音方法"),
    s(u"学习声母和韵母的拼读方法"), s(u"了解有关中文语音方面的知识"), s(u"学习3500个常用字"),
    s(u"掌握汉字的书写方法"), s(u"掌握HSK中3000余条词汇"), s(u"进行朗读练习"), s(u"将汉字转换成拼音"),
    s(u"读古诗和中国成语故事"), s(u"查看帮助"), s(u"通过看图来认识汉字"), s(u"将中文翻译成英语")};

const std::array<QString, 20> HintsTraditional{
    s(u"歡迎您使用Tonavo軟體"), s(u"進行系統設置"), s(u"線上升級"), QString(), s(u"登錄Tonavo服務網站"),
    s(u"發送Email給服務人員"), s(u"關於軟體視窗"), s(u"學習聲母的發音方法"), s(u"學習韻母的發音方法"),
    s(u"學習聲母和韻母的拼讀方法"), s(u"瞭解有關中文語音方面的知識"), s(u"學習3500個常用字"),
    s(u"掌握漢字的書寫方法"), s(u"掌握HSK中3000餘條辭彙"), s(u"進行朗讀練習"), s(u"將漢字轉換成拼音"),
    s(u"讀古詩和中國成語故事"), s(u"查看幫助"), s(u"通過看圖來認識漢字"), s(u"將中文翻譯成英語")};

// Positions 3 and 10 hold empty text. hintText still returns that empty text as a value for
// English settings, so the status line is set to empty there.
const std::array<QString, 20> HintsEnglish{
    "Welcome to use Tonavo", "Option", "Update online", QString(), "Visit Tonavo web site", "Send email to us",
    "About Tonavo", "Study initials", "Study finals", "Spell initials and finals", QString(), "Learn Chinese",
    "Learn how to write Chinese", "Learn words about HSK", "Read aloud exercise", "Transform Chinese to PinYin",
    "Read idiom story,enjoy poetry and joke.", "Help", "Flash card", "Chinese-English directory"};

const MenuLevel& menuLevel(int level)
{
    // Out-of-range levels are clamped: 0 reads level 1 and 7 reads level 4.
    return MenuLevels[size_t(std::clamp(level, 1, 4) - 1)];
}

const MenuEntry* entryByImage(const QString& image)
{
    const auto found = std::find_if(MenuEntries.begin(), MenuEntries.end(),
                                    [&](const MenuEntry& entry) { return entry.image == image; });
    // Returns a pointer into the static table, valid for the program's life, or null when no entry
    // has that image.
    return found == MenuEntries.end() ? nullptr : &*found;
}

const MenuEntry* entryById(const QString& id)
{
    const auto found =
        std::find_if(MenuEntries.begin(), MenuEntries.end(), [&](const MenuEntry& entry) { return entry.id == id; });
    // Ids are compared as text, so "08" does not find entry "8".
    return found == MenuEntries.end() ? nullptr : &*found;
}

namespace {

// The setting as a whole number; anything else shows no hint, and is not
// reported again on every mouse move (start-up reported it once).
std::optional<int> settingValue(const QString& languageSetting)
{
    bool ok = false;
    const int value = languageSetting.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QString> chosen(const QString& languageSetting, const QString& english, const QString& simplified,
                              const QString& traditional)
{
    // Text that is not a number becomes 0 and falls to the default case, as does any number
    // outside 1 to 4.
    switch (settingValue(languageSetting).value_or(0)) {
    case 1:
    case 3:
        return english;
    case 2:
        return simplified;
    case 4:
        return traditional;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> hintText(int position, const QString& languageSetting)
{
    // One bound covers all three lists, since they share a size of 20.
    if (position < 0 || position >= int(HintsEnglish.size()))
        return std::nullopt;
    const size_t at = size_t(position);
    QString english = HintsEnglish[at];
    // The override checks for the exact value 1, so setting 3 still reads "Option" at position 1.
    if (position == 1 && settingValue(languageSetting) == 1)
        english = QStringLiteral("Preferences");
    return chosen(languageSetting, english, HintsSimplified[at], HintsTraditional[at]);
}

std::optional<QString> welcomeText(const QString& languageSetting)
{
    // This mapping differs from chosen: setting 1 gets the Simplified welcome here, while its
    // hints are English.
    switch (settingValue(languageSetting).value_or(0)) {
    case 1:
    case 2:
        return HintsSimplified[0];
    case 3:
        return HintsEnglish[0];
    case 4:
        return HintsTraditional[0];
    default:
        return std::nullopt;
    }
}

std::optional<QString> networkHintText(const QString& entryImage, const QString& languageSetting)
{
    // Level 4 entries have no hint position, so showHint routes them here; any other image gives
    // none.
    if (entryImage == QLatin1String("img_account"))
        return chosen(languageSetting, QStringLiteral("Request a free account"), s(u"申请免费学习帐户"),
                      s(u"申請免費學習帳戶"));
    if (entryImage == QLatin1String("img_online"))
        return chosen(languageSetting, QStringLiteral("Learn Chinese online"), s(u"在线学习中文"),
                      s(u"線上學習中文"));
    return std::nullopt;
}
