#pragma once

class QJSEngine;
class QQmlEngine;

namespace tablemark {

class Bridge;
class CashNightEnder;
class CashStore;
class CashTimerModel;
class IdGenerator;
class TimerStore;
class UserFiles;
class SoundPlayer;
class SettingsStore;
class LanguageStore;
class PlayerDatabaseStore;
class StaffStore;
class HistoryStore;
class TournamentFinisher;
class TimeSource;
class Floor;
class FrameModel;
class JournalModel;
class Notices;
class PlayersListModel;
class PlayersStore;
class PlayersScreenModel;
class PrizesScreenModel;
class RemotePairing;
class SavingModel;
class StringLookup;
class TimerModel;
class TournamentStore;

// What the views of one QML engine reach: the long-lived view model of each feature (handed
// out as that feature's singleton) and the stores the forms they make work on (see Backends).
// The composition root attaches one to each engine before any view loads; two engines, a test
// and a tool each see their own.
struct UiContext {
    FrameModel* frame = nullptr;
    TimerModel* timer = nullptr;
    CashTimerModel* cash = nullptr;
    StringLookup* strings = nullptr;
    PlayersListModel* players = nullptr;
    Notices* notices = nullptr;
    PlayersStore* playersStore = nullptr;
    TournamentStore* tournamentStore = nullptr;
    SavingModel* saving = nullptr;
    PlayersScreenModel* playersScreen = nullptr;
    PrizesScreenModel* prizesScreen = nullptr;
    TimerStore* timerStore = nullptr;
    Bridge* bridge = nullptr;
    IdGenerator* ids = nullptr;
    UserFiles* userFiles = nullptr;
    SoundPlayer* soundPlayer = nullptr;
    SettingsStore* settingsStore = nullptr;
    LanguageStore* languageStore = nullptr;
    PlayerDatabaseStore* database = nullptr;
    StaffStore* staff = nullptr;
    HistoryStore* history = nullptr;
    TournamentFinisher* finisher = nullptr;
    const TimeSource* time = nullptr;
    Floor* floor = nullptr;
    JournalModel* journal = nullptr;
    RemotePairing* pairing = nullptr;
    CashStore* cashStore = nullptr;
    CashNightEnder* cashEnder = nullptr;

    // Makes `context` what the views of `engine` reach, in place of any attached before. The
    // pointers must outlive the engine's views.
    static void attach(QQmlEngine& engine, const UiContext& context);
    // What `engine`'s views reach: all null where nothing was attached.
    static UiContext of(QJSEngine* engine);
};

// The one instance behind a feature's QML singleton in `engine`, owned by C++.
template <class T>
T* singletonFor(T* UiContext::*member, QJSEngine* engine);

}  // namespace tablemark
