/*
 * Exercises the models behind the tournament setup: the blind structure editor, the template
 * library, the rebuy types, the settings form and the background picture. A test drives a model as
 * a view would and then reads the tournament and timer stores that lie beneath, so an edit made
 * through one object is checked through another. Files and host are fakes: results of file work
 * arrive through the event loop and need settleBriefly(), while host calls wait until the test
 * answers or fails them by position. A refusal shows up as a notice, an error text or a returned
 * string.
 */
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include "engine/notices.h"
#include "support/fakeuserfiles.h"
#include "support/storefixture.h"
#include "support/waitfor.h"
#include "ui/setup/backgroundpicker.h"
#include "ui/setup/rebuytypesmodel.h"
#include "ui/setup/settingsformmodel.h"
#include "ui/setup/structureeditor.h"
#include "ui/setup/templatelibrary.h"
#include "ui/setup/templaterows.h"
#include "ui/text/stringlookup.h"

namespace tablemark::test {
namespace {

using Field = StructureEditor::Field;

class SetupTest : public StoreTest {
protected:
    // The editor and the library are both constructed with this lookup, so it is built by
    // whichever is asked for first and then shared.
    StringLookup& strings() {
        if (!m_strings) {
            m_strings = std::make_unique<StringLookup>(s().language);
        }
        return *m_strings;
    }
    // One instance serves the whole test. That matters for reordering, where the picked-up row has
    // to survive from pickUp() to drop().
    StructureEditor& editor() {
        if (!m_editor) {
            m_editor = std::make_unique<StructureEditor>(s().tournament, s().timer, strings(),
                                                         s().ids, m_notices);
        }
        return *m_editor;
    }
    TemplateLibrary& library() {
        if (!m_library) {
            m_library = std::make_unique<TemplateLibrary>(s().tournament, strings(), s().ids,
                                                          m_files, m_notices, s().floor);
        }
        return *m_library;
    }
    // The reference points into the store's list, so tests fetch it anew after an edit instead of
    // keeping it. The index is not checked here and has to exist.
    const Level& level(int i) { return s().tournament.levels()[static_cast<std::size_t>(i)]; }
    QStringList levelIds() {
        QStringList ids;
        for (const Level& l : s().tournament.levels()) {
            ids << l.id;
        }
        return ids;
    }
    // Lets the answers of files and host arrive.
    void settleBriefly() {
        // Several rounds, since handling one event can post the next.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    Notices m_notices;
    FakeUserFiles m_files;
    // Stays above the editor and the library, which refer to it and so have to be destroyed first.
    std::unique_ptr<StringLookup> m_strings;
    std::unique_ptr<StructureEditor> m_editor;
    std::unique_ptr<TemplateLibrary> m_library;
};

TEST_F(SetupTest, EditingOneNumberStoresWholeNumbersAndRefusesTheRest) {
    const QString id = level(0).id;
    struct Case {
        Field field;
        const char* typed;
        bool stored;
        // Names the field of Level to compare, which lets one loop check blinds, ante and
        // duration.
        qint64 Level::*member;
        qint64 value;
    };
    // The cases share one level and run in order, so a refused entry expects the value left by the
    // one before: "0" minutes expects the 1200 stored by "20". A leading number is enough, so
    // "12.7" gives 12 and "40x" gives 40. Minutes are stored as seconds, 20 × 60 = 1200. Zero is
    // accepted for an ante but not for a duration.
    const Case cases[] = {
        {Field::SmallBlind, "-5", false, &Level::smallBlind, 25},
        {Field::SmallBlind, "", false, &Level::smallBlind, 25},
        {Field::SmallBlind, "abc", false, &Level::smallBlind, 25},
        {Field::SmallBlind, "12.7", true, &Level::smallBlind, 12},
        {Field::BigBlind, "40x", true, &Level::bigBlind, 40},
        {Field::Ante, "0", true, &Level::ante, 0},
        {Field::Minutes, "20", true, &Level::duration, 1200},
        {Field::Minutes, "0", false, &Level::duration, 1200},
        {Field::Minutes, "100000", false, &Level::duration, 1200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor().commitNumber(id, c.field, c.typed), c.stored) << c.typed;
        EXPECT_EQ(level(0).*(c.member), c.value) << c.typed;
        // What is refused says why; what is stored says nothing.
        EXPECT_EQ(editor().refusalOf(c.field, c.typed).isEmpty(), c.stored) << c.typed;
    }
    EXPECT_EQ(editor().refusalOf(Field::Minutes, "0"), "Уровень длится хотя бы минуту");
}

TEST_F(SetupTest, AddedRowsAndTheirCaptions) {
    editor().addLevel();
    EXPECT_EQ(s().tournament.levels().back().bigBlind, 20000);
    editor().addBreak();
    editor().addRegistrationClose();
    // Both rows are appended, so the registration close is the last one and the break stands just
    // before it.
    const int last = editor().count() - 1;
    EXPECT_EQ(editor().data(editor().index(last), StructureEditor::MinutesRole).toInt(), 1);
    EXPECT_EQ(editor().data(editor().index(last), StructureEditor::CaptionRole).toString(),
              "ЗАКРЫТИЕ РЕГИСТРАЦИИ");
    EXPECT_EQ(level(last).label, QStringLiteral("Закрытие регистрации"));
    // The caption is the language's, not the stored label.
    s().language.setLang("en");
    EXPECT_EQ(editor().data(editor().index(last - 1), StructureEditor::CaptionRole).toString(),
              "BREAK");
    EXPECT_EQ(level(last - 1).label, QStringLiteral("Перерыв"));
}

TEST_F(SetupTest, ViewsHearOfEachChangeInTheSmallestTerms) {
    StructureEditor& model = editor();
    // Attached once the model exists, so filling it for the first time is not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.commitNumber(level(6).id, Field::Ante, "60");
    ASSERT_EQ(changed.count(), 1);
    // Arguments 0 and 1 of dataChanged are the first and last changed index. Both being row 6
    // means that no other row is reported.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 6);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 6);

    model.removeLevel(level(2).id);
    EXPECT_EQ(removed.count(), 1);
    model.addLevel();
    EXPECT_EQ(inserted.count(), 1);
    const QString third = level(3).id;
    // Moved in the store and not through the model, so the model has to pick up the change from
    // the store and announce it as a move.
    s().tournament.moveLevel(3, 0);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(model.data(model.index(0), StructureEditor::LevelIdRole).toString(), third);
    // Moving down is the delicate direction: Qt's beginMoveRows counts the destination before the
    // row leaves its place, so going from 0 to 5 is announced with 6.
    s().tournament.moveLevel(0, 5);
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(model.data(model.index(5), StructureEditor::LevelIdRole).toString(), third);
    EXPECT_EQ(reset.count(), 0);

    // Correct signal counts do not prove correct rows. After the whole series of changes the model
    // still has to agree with the store, row by row.
    for (int row = 0; row < model.count(); ++row) {
        EXPECT_EQ(model.data(model.index(row), StructureEditor::LevelIdRole).toString(),
                  level(row).id);
    }
}

TEST_F(SetupTest, DeletedRowsTemplatesAndTypesCanBePutBack) {
    const QStringList rows = levelIds();
    // Index 4 is announced as row 5, because the notice counts from 1.
    editor().removeLevel(rows[4]);
    EXPECT_EQ(m_notices.text(), "Строка 5 удалена");
    EXPECT_EQ(m_notices.actionText(), "Вернуть");
    m_notices.trigger();
    // Equal lists of ids mean that the row came back in its old place and under its old id.
    EXPECT_EQ(levelIds(), rows);

    library().save("Пятница");
    library().save("Суббота");
    const QString friday = s().tournament.state().customTemplates[0].id;
    library().remove(friday);
    EXPECT_EQ(m_notices.text(), "Шаблон «Пятница» удалён");
    m_notices.trigger();
    // The restored template is the first of the two again, not appended after the other.
    ASSERT_EQ(s().tournament.state().customTemplates.size(), 2u);
    EXPECT_EQ(s().tournament.state().customTemplates[0].id, friday);

    RebuyTypesModel types(s().tournament, strings(), s().ids, m_notices);
    types.add();
    types.add();
    types.remove(0);
    EXPECT_EQ(m_notices.text(), "Тип «Ребай» удалён");
    // The type returns to index 0 with its name unchanged, ahead of the one that had moved up.
    m_notices.trigger();
    const auto& list = s().tournament.state().config.rebuyTypes;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Ребай");
    EXPECT_EQ(list[1].name, "Ребай 2");
}

TEST_F(SetupTest, ReorderingByPointerAndKeyboard) {
    const QStringList before = levelIds();
    // A pointer drag two and a half rows down lands on the row nearest its centre.
    editor().pickUp(1);
    // The offset is counted in rows from where the row was picked up: 1 + 2.4 = 3.4, which rounds
    // to 3.
    editor().hover(2.4);
    EXPECT_EQ(editor().targetIndex(), 3);
    // Row 2 lies between the start 1 and the target 3, so it slides up by one to fill the gap.
    EXPECT_EQ(editor().slideOf(2, 1, 3), -1);
    editor().drop();
    QStringList expected = before;
    // QList::move takes the position the item ends up in, which is also what the target index
    // means.
    expected.move(1, 3);
    EXPECT_EQ(levelIds(), expected);
    EXPECT_EQ(editor().pickedIndex(), -1);

    // Dropped where it was picked up: nothing moves.
    editor().pickUp(4);
    // 4 + 0.3 rounds back to 4, the row's own place.
    editor().hover(0.3);
    editor().drop();
    EXPECT_EQ(levelIds(), expected);

    // The keyboard: two steps up, then Escape puts it back; two steps and a drop move it.
    editor().pickUp(6);
    // Steps add up from the picked row: 6 - 1 - 1 = 4.
    editor().step(-1);
    editor().step(-1);
    EXPECT_EQ(editor().targetIndex(), 4);
    editor().cancelDrag();
    EXPECT_EQ(levelIds(), expected);
    editor().pickUp(6);
    editor().step(-1);
    editor().step(-1);
    editor().drop();
    expected.move(6, 4);
    EXPECT_EQ(levelIds(), expected);
    // Steps stop at the ends.
    editor().pickUp(0);
    editor().step(-1);
    EXPECT_EQ(editor().targetIndex(), 0);
    editor().cancelDrag();
}

TEST_F(SetupTest, StructureEditsNeverMoveTheClock) {
    // Puts the clock on row 7, the very row that is deleted next.
    s().timer.skipToLevel(7, level(7).durationMs());
    s().time.advance(90'000);
    // This has to be a copy: a reference would compare the state with itself at the end.
    const TimerState clock = s().timer.state();
    EXPECT_EQ(editor().currentIndex(), 7);

    editor().removeLevel(level(7).id);
    editor().pickUp(7);
    // A step may cover more than one row: the row that slid into position 7 goes up to 5.
    editor().step(-2);
    editor().drop();
    editor().commitNumber(level(7).id, Field::Minutes, "3");
    editor().addLevel();

    // The clock holds a position, not a row. Whatever stands at 7 after the edits is the current
    // level, and the 3 minutes typed into it leave the remaining time alone.
    EXPECT_EQ(s().timer.state().currentLevelIndex, clock.currentLevelIndex);
    EXPECT_EQ(s().timer.state().timeRemainingMs, clock.timeRemainingMs);
    EXPECT_EQ(editor().currentIndex(), 7);
}

TEST_F(SetupTest, TemplatesAreSavedTrimmedAndLoadedWithTheirSettings) {
    library().setDraftName("  Пятница ");
    EXPECT_FALSE(library().canSave("   "));
    // A refused save leaves the draft as it was typed, spaces included. The successful one below
    // clears it.
    EXPECT_FALSE(library().save("   "));
    EXPECT_EQ(library().draftName(), "  Пятница ");
    ASSERT_TRUE(library().save("  Пятница "));
    EXPECT_TRUE(library().draftName().isEmpty());
    ASSERT_EQ(s().bridge.calls().size(), 1u);
    EXPECT_EQ(s().bridge.calls()[0].args["name"], "Пятница");

    // A template with a buy-in of 300 in euros and its own structure.
    s().tournament.setLevels({Level{"a", LevelType::Blind, 50, 100, 0, 1200, std::nullopt},
                              Level{"b", LevelType::Break, 0, 0, 0, 600, std::nullopt}});
    s().tournament.updateConfig([](TournamentConfig& c) {
        c.buyIn = 300;
        c.currency = "€";
        c.startingChips = 20000;
    });
    library().save("Euro");
    const QString euroId = s().tournament.state().customTemplates.back().id;
    // Structure and settings go back to the defaults first, so the euro card can be right only if
    // it reads the template and not the tournament.
    s().tournament.setLevels(s().tournament.defaultStructure());
    s().tournament.updateConfig([](TournamentConfig& c) { c = TournamentConfig{}; });

    const QVariantList cards = library().cards();
    ASSERT_EQ(cards.size(), 2);
    const auto euro = cards[1].value<TemplateCard>();
    // 20 minutes of blinds and a 10-minute break: the break adds to the 30 minutes but is not
    // counted as a level. With a single blind level the range starts and ends at the same blinds.
    EXPECT_EQ(euro.summary, "1 уровень | ~30мин");
    EXPECT_EQ(euro.blindRange, "50/100 → 50/100");
    EXPECT_EQ(euro.buyIn, "Бай-ин: 300€");
    EXPECT_EQ(cards[0].value<TemplateCard>().buyIn, "Бай-ин: 200$");
    EXPECT_EQ(cards[0].value<TemplateCard>().summary, "17 уровней | ~4ч 45мин");
    const TemplatePreview preview = library().preview(euroId);
    EXPECT_EQ(preview.summary, "1 уровень | ~30мин | 50/100 → 50/100");
    EXPECT_TRUE(preview.settings.startsWith("Бай-ин: 300€"));

    // Finalized prizes, a later level and a running clock are set up so that load() has something
    // to undo.
    s().tournament.finalizePrizes();
    s().timer.skipToLevel(4, level(4).durationMs());
    s().clock.handleStart();
    library().load(euroId);
    EXPECT_FALSE(s().timer.state().isRunning);
    EXPECT_EQ(s().timer.state().currentLevelIndex, 0);
    // The first level's 1200 seconds, in milliseconds.
    EXPECT_EQ(s().timer.state().timeRemainingMs, 1'200'000);
    EXPECT_FALSE(s().tournament.state().payoutFinalization.isFinalized);
    EXPECT_EQ(s().tournament.state().config.buyIn, 300);
    ASSERT_EQ(s().tournament.levels().size(), 2u);
    // Loaded levels get ids of their own instead of those kept in the template.
    EXPECT_NE(level(0).id, "a");

    library().remove(euroId);
    EXPECT_EQ(library().cards().size(), 1);
    // These are still the two calls made by the two saves; loading sent none either.
    EXPECT_EQ(s().bridge.calls().size(), 2u) << "deleting sends nothing";
}

TEST_F(SetupTest, ExportAndImportOfTheLevelList) {
    const std::vector<Level> original = s().tournament.levels();
    s().timer.skipToLevel(3, 100'000);
    const TimerState clock = s().timer.state();
    library().exportTo(QUrl::fromLocalFile("/docs/blind-structure.json"));
    settleBriefly();
    ASSERT_TRUE(m_files.files.contains("/docs/blind-structure.json"));
    EXPECT_TRUE(m_notices.text().contains("/docs/blind-structure.json"));

    // The list is changed at both ends, so the import has to replace it rather than add to it.
    editor().addLevel();
    editor().removeLevel(level(0).id);
    library().importFrom(QUrl::fromLocalFile("/docs/blind-structure.json"));
    settleBriefly();
    EXPECT_EQ(s().tournament.levels(), original);
    // Unlike loading a template, an import leaves the clock's level and remaining time as they
    // were.
    EXPECT_EQ(s().timer.state().currentLevelIndex, clock.currentLevelIndex);
    EXPECT_EQ(s().timer.state().timeRemainingMs, clock.timeRemainingMs);
}

TEST_F(SetupTest, RefusedImportsAreShownAndIgnoredOnesAreNot) {
    const std::vector<Level> original = s().tournament.levels();
    // This is well-formed JSON with a negative ante, so it fails on the structure, while
    // broken.json already fails on parsing.
    m_files.files["/docs/negative.json"] =
        R"([{"type":"blind","smallBlind":1,"bigBlind":2,"ante":-5,"duration":60}])";
    m_files.files["/docs/broken.json"] = "[{";
    m_files.files["/docs/empty.json"] = "[]";
    m_files.files["/docs/null.json"] = "null";

    // These run first, while no notice has been raised: one left over from a failed import would
    // make showing() true.
    for (const char* quiet : {"/docs/empty.json", "/docs/null.json"}) {
        library().importFrom(QUrl::fromLocalFile(quiet));
        settleBriefly();
        EXPECT_FALSE(m_notices.showing()) << quiet;
    }
    library().importFrom(QUrl::fromLocalFile("/docs/negative.json"));
    settleBriefly();
    EXPECT_TRUE(m_notices.text().contains("Invalid blind level structure in JSON"));
    // Dismissed between the cases, so that the next check cannot pass on an old text.
    m_notices.dismiss();
    library().importFrom(QUrl::fromLocalFile("/docs/broken.json"));
    settleBriefly();
    EXPECT_TRUE(m_notices.text().contains("Invalid JSON file"));
    m_notices.dismiss();
    library().importFrom(QUrl::fromLocalFile("/docs/missing.json"));
    settleBriefly();
    EXPECT_TRUE(m_notices.text().contains("No such file or directory"));
    m_notices.dismiss();
    // From here the fake files refuse to write, which makes the export fail although its target is
    // new.
    m_files.writeError = "Disk full";
    library().exportTo(QUrl::fromLocalFile("/docs/out.json"));
    settleBriefly();
    EXPECT_TRUE(m_notices.text().contains("Disk full"));
    EXPECT_EQ(s().tournament.levels(), original);
}

TEST_F(SetupTest, SettingsFieldsStoreWholeNumbersAsTyped) {
    SettingsFormModel form(s().tournament, strings());
    // Finds a row by its key in the form being shown, so the test does not depend on the order of
    // rows. It returns -1 when the form has no such key.
    const auto row = [&](const char* key) {
        for (int r = 0; r < form.rowCount(); ++r) {
            if (form.data(form.index(r), SettingsFormModel::KeyRole).toString() == key) {
                return r;
            }
        }
        return -1;
    };
    const auto shown = [&](const char* key) {
        return form.data(form.index(row(key)), SettingsFormModel::TextRole).toString();
    };
    // Leading digits count, so "12abc" gives 12. An empty field means 0 here, whereas the
    // structure editor refuses an empty entry.
    form.setText(row("buyIn"), "12abc");
    EXPECT_EQ(s().tournament.state().config.buyIn, 12);
    form.setText(row("buyIn"), "");
    EXPECT_EQ(s().tournament.state().config.buyIn, 0);
    EXPECT_EQ(shown("buyIn"), "0");
    // Nothing counts below nothing: a negative number is refused and says why.
    EXPECT_EQ(form.setText(row("guarantee"), "-50"), "Не меньше 0");
    EXPECT_EQ(s().tournament.state().config.guarantee, 0);
    // The number does not fit a 32-bit int and is held at the largest one, 2147483647, instead of
    // wrapping round.
    form.setText(row("lateRegistrationLevels"), "99999999999");
    EXPECT_EQ(s().tournament.state().config.lateRegistrationLevels, 2147483647);
    // The name is kept exactly as typed, with its leading spaces and angle brackets.
    form.setText(row("name"), "  Пятничный <b>турнир</b>");
    EXPECT_EQ(s().tournament.state().config.name, "  Пятничный <b>турнир</b>");

    // The bounty amount shows only while the switch is on, and keeps its value meanwhile.
    const int amount = row("bountyAmount");
    EXPECT_FALSE(form.data(form.index(amount), SettingsFormModel::ShownRole).toBool());
    form.setText(amount, "75");
    form.setChecked(row("bountyEnabled"), true);
    EXPECT_TRUE(form.data(form.index(amount), SettingsFormModel::ShownRole).toBool());
    EXPECT_EQ(shown("bountyAmount"), "75");
    EXPECT_EQ(form.data(form.index(amount), SettingsFormModel::LabelRole).toString(), "Баунти ($)");

    // The bounty's own switches: the winner's bounty with the bounty, counting towards the
    // guarantee only while there is one; the fixed fee is a number like the others.
    const auto shownRow = [&](const char* key) {
        return form.data(form.index(row(key)), SettingsFormModel::ShownRole).toBool();
    };
    EXPECT_TRUE(shownRow("winnerKeepsOwnBounty"));
    EXPECT_FALSE(shownRow("guaranteeIncludesBounties")) << "no guarantee";
    // The row needs both conditions, the bounty switched on above and a guarantee over 0. When the
    // bounty is switched off below, the row hides although the guarantee is still 10000.
    form.setText(row("guarantee"), "10000");
    EXPECT_TRUE(shownRow("guaranteeIncludesBounties"));
    form.setChecked(row("guaranteeIncludesBounties"), true);
    form.setChecked(row("winnerKeepsOwnBounty"), true);
    form.setText(row("clubFeePerEntry"), "200");
    const TournamentConfig& config = s().tournament.state().config;
    EXPECT_TRUE(config.guaranteeIncludesBounties);
    EXPECT_TRUE(config.winnerKeepsOwnBounty);
    EXPECT_EQ(config.clubFeePerEntry, 200);
    form.setChecked(row("bountyEnabled"), false);
    EXPECT_FALSE(shownRow("winnerKeepsOwnBounty"));
    EXPECT_FALSE(shownRow("guaranteeIncludesBounties"));

    // From here the keys are looked up among the cash form's rows. row() is asked again, because a
    // number found in the tournament form need not fit this one.
    form.setForm(SettingsFormModel::Form::Cash);
    EXPECT_EQ(form.rowCount(), 7);
    form.setText(row("timeChargePerHour"), "30");
    EXPECT_EQ(s().tournament.state().cashConfig.timeChargePerHour, 30);
    form.setText(row("breakIntervalMin"), "0");
    EXPECT_EQ(s().tournament.state().cashConfig.breakIntervalMin, 0);
    EXPECT_EQ(s().tournament.state().config.buyIn, 0) << "the tournament keeps its values";
}

TEST_F(SetupTest, RebuyTypesAreNumberedByTheListLength) {
    // Chips in the system's grouping, money in the Ukrainian one.
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    RebuyTypesModel types(s().tournament, strings(), s().ids, m_notices);
    EXPECT_EQ(types.hint(),
              QString("Стандартные: ребай 200$ (15\u00a0000 фишек), адд-он 200$ (15\u00a0000 "
                      "фишек). Добавьте типы для настройки."));
    QLocale::setDefault(system);
    types.add();
    types.add();
    // The return type is spelled out so that the lambda gives a reference and not a copy. The list
    // is asked for anew after an edit, as adding can move a vector's storage.
    const auto& list = [&]() -> const std::vector<RebuyType>& {
        return s().tournament.state().config.rebuyTypes;
    };
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list()[0].name, "Ребай");
    EXPECT_EQ(list()[0].price, 200);
    EXPECT_EQ(list()[0].chips, 15000);
    EXPECT_FALSE(list()[0].isAddon);
    EXPECT_EQ(list()[1].name, "Ребай 2");
    types.remove(0);
    // One type is left, named "Ребай 2", and the new one takes the list's new length, 2, as its
    // number. Both therefore carry the same name.
    types.add();
    EXPECT_EQ(list()[1].name, "Ребай 2");
    types.toggleAddon(1);
    // The digits in front are used and the rest is dropped. An empty chips field becomes 0.
    types.setPrice(1, "350руб");
    types.setChips(1, "");
    EXPECT_TRUE(list()[1].isAddon);
    EXPECT_EQ(list()[1].price, 350);
    EXPECT_EQ(list()[1].chips, 0);
    EXPECT_EQ(types.setPrice(1, "-10"), "Не меньше 0") << "a negative price is refused";
    EXPECT_EQ(list()[1].price, 350);
    s().language.setLang("en");
    // The name is worded in the language in force at the moment of adding, and the number is again
    // the new length, 3.
    types.add();
    EXPECT_EQ(list()[2].name, "Rebuy 3");
}

TEST_F(SetupTest, BackgroundPictureLimitsAndHostAnswers) {
    BackgroundPicker picker(s().tournament, s().bridge, m_files, strings());
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImage(2, 2, QImage::Format_RGB32).save(&out, "PNG");
    m_files.files["/pics/big.png"] = QByteArray(BackgroundPicker::kMaxFileBytes + 1, 'x');
    // A real picture padded with zeros to exactly the limit. PNG data ends at its own end chunk,
    // so the padding does not stop it from being read as an image.
    m_files.files["/pics/limit.png"] =
        png + QByteArray(BackgroundPicker::kMaxFileBytes - png.size(), 0);
    m_files.files["/pics/small.png"] = png;
    m_files.files["/pics/junk.png"] = QByteArray(10, 'x');

    // A file that is no picture is refused before anything is kept.
    picker.choose(QUrl::fromLocalFile("/pics/junk.png"));
    settleBriefly();
    EXPECT_EQ(picker.error(),
              "Файл не является изображением — выберите PNG, JPEG или другую картинку");
    EXPECT_FALSE(picker.busy());
    EXPECT_TRUE(s().bridge.calls().empty());

    picker.choose(QUrl::fromLocalFile("/pics/big.png"));
    settleBriefly();
    EXPECT_EQ(picker.error(), "Файл больше 8 МБ — выберите меньше или сожмите");
    EXPECT_FALSE(picker.busy());
    // The size is checked before the host is involved, so a refused file leaves no call behind and
    // the positions used below start at 0.
    EXPECT_TRUE(s().bridge.calls().empty());

    picker.choose(QUrl::fromLocalFile("/pics/missing.png"));
    settleBriefly();
    EXPECT_EQ(picker.error(), "Не удалось прочитать файл");

    // The form passes a file at the limit; the host refuses its data URL.
    picker.choose(QUrl::fromLocalFile("/pics/limit.png"));
    settleBriefly();
    EXPECT_TRUE(picker.error().isEmpty());
    // Busy lasts beyond the reading of the file, until the host has answered.
    EXPECT_TRUE(picker.busy());
    ASSERT_EQ(s().bridge.calls().size(), 1u);
    EXPECT_EQ(s().bridge.calls()[0].command, "save_projector_background");
    // Base64 turns 3 bytes into 4, so 8 MB of file grow to about 10.7 MB, more than the 10 MB
    // named in this answer.
    s().bridge.fail(0, "Картинка слишком большая (макс 10 МБ)");
    settleBriefly();
    EXPECT_EQ(picker.error(), "Картинка слишком большая (макс 10 МБ)");
    EXPECT_FALSE(picker.busy());
    EXPECT_FALSE(picker.hasImage());

    picker.choose(QUrl::fromLocalFile("/pics/small.png"));
    settleBriefly();
    // Position 1: the padded file's call was 0, and the refused files made none.
    s().bridge.answer(1);
    settleBriefly();
    EXPECT_TRUE(picker.hasImage());
    EXPECT_TRUE(s().tournament.state().config.backgroundImage.startsWith("data:image/png;base64,"));

    // Removing fails at the host: the picture stays.
    picker.remove();
    s().bridge.fail(2, "Permission denied");
    settleBriefly();
    EXPECT_EQ(picker.error(), "Permission denied");
    EXPECT_TRUE(picker.hasImage());
    // The failed removal changed nothing, so a second attempt makes a new call, at position 3. The
    // picture goes once the host has agreed.
    picker.remove();
    s().bridge.answer(3);
    settleBriefly();
    EXPECT_FALSE(picker.hasImage());
}

}  // namespace
}  // namespace tablemark::test
