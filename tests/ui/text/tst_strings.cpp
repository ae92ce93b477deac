/*
 * Compares the words the interface shows with fixed expectations and with the program's own
 * sources. The string tables are tested directly first, then through a StringLookup, which follows
 * the language setting of the store fixture, and then through Qt's own translate call. The room's
 * captions are tested apart, since they take their language as an argument and not from that
 * setting. The last test reads the source tree as plain text and asks the tables and captions for
 * each key its patterns find, so a misspelt key fails here and not on a screen.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>

#include "engine/text/fixedcaptions.h"
#include "engine/text/stringtable.h"
#include "support/storefixture.h"
#include "ui/text/qttranslations.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

class StringsTest : public StoreTest {};

// Sizes are pinned, so adding or removing a key means changing these numbers along with both
// tables. Comparing the two key lists comes before the loop, which then looks at each table
// through its own keys.
TEST_F(StringsTest, BothTablesHoldTheSameKeysInTheSameOrderAndNoEmptyText) {
    const StringTable& ru = StringTable::russian();
    const StringTable& en = StringTable::english();
    EXPECT_EQ(ru.tree().size(), 38u);
    EXPECT_EQ(ru.keys().size(), 1091u);
    EXPECT_EQ(ru.keys(), en.keys());
    for (const StringTable* table : {&ru, &en}) {
        for (const QString& key : table->keys()) {
            // Counted words hold their plural forms: three in Russian, two in English.
            const bool filled = key == "reports.months" ? table->list(key).size() == 12
                                : key.startsWith("counts.")
                                    ? table->list(key).size() == (table == &ru ? 3 : 2)
                                    : !table->text(key).isEmpty();
            EXPECT_TRUE(filled) << key.toStdString();
        }
    }
    EXPECT_EQ(ru.list("reports.months").first(), "Январь");
    EXPECT_EQ(en.list("reports.months").last(), "December");
}

// A count takes the plural form its number asks for, with the number grouped as every figure.
TEST_F(StringsTest, CountsTakeTheRightPluralForm) {
    // The cases cover the Russian exceptions: 21 takes the form of 1 and 22 that of 3, but 11, 12
    // and 111 take the form of 5, because the last two digits decide before the last one does.
    // 1000 is grouped with a no-break space, so an ordinary space in the result would fail.
    const struct {
        const StringTable& table;
        qint64 n;
        const char* words;
    } cases[] = {
        {StringTable::russian(), 1, "1 игра"},   {StringTable::russian(), 3, "3 игры"},
        {StringTable::russian(), 5, "5 игр"},    {StringTable::russian(), 11, "11 игр"},
        {StringTable::russian(), 12, "12 игр"},  {StringTable::russian(), 21, "21 игра"},
        {StringTable::russian(), 22, "22 игры"}, {StringTable::russian(), 111, "111 игр"},
        {StringTable::russian(), 0, "0 игр"},    {StringTable::russian(), 1000, "1\u00a0000 игр"},
        {StringTable::english(), 1, "1 game"},   {StringTable::english(), 0, "0 games"},
        {StringTable::english(), 2, "2 games"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table.count("counts.games", c.n), QString::fromUtf8(c.words)) << c.n;
    }
    EXPECT_EQ(StringTable::russian().count("counts.paidPlaces", 3), "3 призовых места");
}

// The section handle is taken once, while Russian is in force, and kept across the switch to
// English. It must therefore look its words up at each use; a handle that stored them would still
// give the Russian tab name.
TEST_F(StringsTest, LookupsFollowTheLanguageInForceAtEachLookup) {
    StringLookup strings(s().language);
    const StringSection nav = strings.section("nav");
    const QStringList russianTabs{"Таймер", "Турнир",   "Игроки", "Призы",    "История",
                                  "База",   "Персонал", "Отчёт",  "Настройки"};
    const QStringList tabs{"timer",    "blinds", "players", "prizes",  "history",
                           "database", "staff",  "reports", "settings"};
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(nav[tabs[i]], russianTabs[i]);
    }

    // Connected only after the Russian checks, so the counter sees just the switch to English,
    // which must notify exactly once.
    int notified = 0;
    QObject::connect(&strings, &StringLookup::langChanged, [&] { ++notified; });
    s().language.setLang("en");
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(nav["timer"], "Timer") << "a handle taken earlier reads the new language";
    EXPECT_EQ(strings.t("status.onAir"), "Live");
    EXPECT_EQ(strings.t("players.noPlayersHint"), "Add players by name or click \"Quick add\"");
    EXPECT_EQ(strings.t("nav.nothing"), "") << "no fallback, no key echoed";

    s().language.setLang("ru");
    EXPECT_EQ(strings.t("players.bulkDialogHint"),
              "Игроки будут добавлены как \"Игрок 1\", \"Игрок 2\" и т.д.");
    // A language without a table of its own gets the Russian one.
    EXPECT_EQ(StringTable::forLanguage("de").text("nav.timer"), "Таймер");
}

TEST_F(StringsTest, QtsOwnDialogTextsFollowTheLanguage) {
    s().language.setLang("ru");
    StringLookup strings(s().language);
    QQmlEngine engine;
    // Built while Russian is in force, so the first two checks cover the state at construction and
    // the last one covers a later change. Declared after the lookup and the engine it refers to,
    // it is destroyed before them.
    QtTranslations qt(strings, engine);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), "Сохранить");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Open"), "Открыть");
    s().language.setLang("en");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Open"), "Open");
}

// The room's captions follow the room's language, never the main window's; Ukrainian when none
// is given or the language is not one of the room's.
TEST_F(StringsTest, RoomCaptionsInEachRoomLanguage) {
    EXPECT_EQ(fixedcaptions::text("projector.noLevels"), "Додайте рівні блайндів");
    EXPECT_EQ(fixedcaptions::text("projector.noLevels", "de"), "Додайте рівні блайндів");
    EXPECT_EQ(fixedcaptions::text("prizes.guarantee"), "Гарант");
    EXPECT_EQ(fixedcaptions::newLevelSpeech(1000, 2000, 300),
              "Новий рівень: блайнди 1000 на 2000, анте 300");
    // An ante of 0 drops the whole ante clause, comma included, instead of announcing a zero.
    EXPECT_EQ(fixedcaptions::newLevelSpeech(25, 50, 0), "Новий рівень: блайнди 25 на 50");
    EXPECT_EQ(fixedcaptions::newLevelSpeech(25, 50, 5, "en"),
              "New level: blinds 25 and 50, ante 5");
    struct Case {
        qint64 minutes;
        const char* uk;
        const char* ru;
        const char* en;
    };
    // The minutes run through the plural forms of Ukrainian and Russian: 1 and 21 share one form,
    // 3 has its own, and 12 and 15 share the third. English keeps "minutes" for each number here
    // but 1.
    const Case breaks[] = {
        {15, "Перерва 15 хвилин", "Перерыв 15 минут", "Break, 15 minutes"},
        {1, "Перерва 1 хвилина", "Перерыв 1 минута", "Break, 1 minute"},
        {3, "Перерва 3 хвилини", "Перерыв 3 минуты", "Break, 3 minutes"},
        {12, "Перерва 12 хвилин", "Перерыв 12 минут", "Break, 12 minutes"},
        {21, "Перерва 21 хвилина", "Перерыв 21 минута", "Break, 21 minutes"},
    };
    for (const Case& c : breaks) {
        EXPECT_EQ(fixedcaptions::breakSpeech(c.minutes), c.uk);
        EXPECT_EQ(fixedcaptions::breakSpeech(c.minutes, "ru"), c.ru);
        EXPECT_EQ(fixedcaptions::breakSpeech(c.minutes, "en"), c.en);
    }
    for (const QString& key : fixedcaptions::keys()) {
        for (const QString& language : fixedcaptions::languages()) {
            EXPECT_FALSE(fixedcaptions::text(key, language).isEmpty())
                << key.toStdString() << " " << language.toStdString();
        }
    }
}

// Every text that the sources look up must exist: t("section.key") and textKey("section.key") in
// the main window's tables, fixedCaption("section.key") among the fixed captions. A lookup whose
// key is put together at run time (t("nav." + tab)) would escape this check, so none may exist.
TEST_F(StringsTest, EveryKeyTheSourcesLookUpExists) {
    // The word boundary keeps t( from matching inside a longer name that ends in t. The captured
    // group is the whole key, section and dot included.
    const QRegularExpression tableLookup(R"(\b(?:t|textKey)\(\s*"([a-zA-Z]+\.[a-zA-Z]+)\")");
    // Matches a literal that ends right after the dot and is followed by a plus sign, such as
    // t("nav." + tab).
    const QRegularExpression builtKey(R"(\b(?:t|fixedCaption)\(\s*"[a-zA-Z]+\.\"\s*\+)");
    // Unlike the table pattern, this one also accepts digits after the dot.
    const QRegularExpression captionLookup(
        R"(\b(?:fixedCaption|caption|words)\(\s*"([a-zA-Z]+\.[a-zA-Z0-9]+)\")");
    int lookups = 0;
    QDirIterator it(QStringLiteral(TABLEMARK_SOURCE_DIR "/src"), {"*.qml", "*.cpp", "*.h", "*.js"},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        // The patterns see raw text, so a lookup written inside a comment counts like one in code.
        EXPECT_FALSE(builtKey.match(source).hasMatch())
            << "a key put together at run time in " << file.fileName().toStdString();
        // Each pattern travels with a flag that says where its keys must exist; both kinds add to
        // the same lookup count.
        for (const auto& [pattern, isCaption] :
             {std::pair{&tableLookup, false}, std::pair{&captionLookup, true}}) {
            auto matches = pattern->globalMatch(source);
            while (matches.hasNext()) {
                const QString key = matches.next().captured(1);
                ++lookups;
                if (isCaption) {
                    EXPECT_FALSE(fixedcaptions::text(key).isEmpty())
                        << key.toStdString() << " in " << file.fileName().toStdString();
                } else {
                    // Both tables are asked, because a key present in one language only would
                    // leave the other without its text.
                    EXPECT_TRUE(StringTable::russian().contains(key) &&
                                StringTable::english().contains(key))
                        << key.toStdString() << " in " << file.fileName().toStdString();
                }
            }
        }
    }
    // The scan must have read the sources at all.
    EXPECT_GT(lookups, 30) << "the sources were not found under " TABLEMARK_SOURCE_DIR;
}

}  // namespace
}  // namespace tablemark::test
