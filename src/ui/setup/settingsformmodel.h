#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <vector>

namespace tablemark {

class StringLookup;
class TournamentStore;
struct TournamentState;

// The fields of the tournament settings card or of the cash settings form, in the order the
// form lays them out. Each change is written at once; a number field stores the whole number
// its text starts with, a sign allowed, or 0.
class SettingsFormModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(tablemark::SettingsFormModel::Form form READ form WRITE setForm NOTIFY formChanged)
public:
    enum class Form { Tournament, Cash };
    Q_ENUM(Form)
    enum class Kind { Text, Whole, Switch };
    Q_ENUM(Kind)
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, KindRole, TextRole, CheckedRole, ShownRole };

    // One field: how the form shows it and where it is kept.
    struct Field {
        const char* key;
        Kind kind;
        QString (*label)(const StringLookup&, const TournamentState&);
        QString (*text)(const TournamentState&);  // the shown text; "1" or "" for a switch
        void (*write)(TournamentStore&, const QString& typed);
        bool (*shown)(const TournamentState&);
    };

    // Works on the application's stores.
    SettingsFormModel(TournamentStore& tournament, const StringLookup& strings,
                      QObject* parent = nullptr);

    Form form() const { return m_form; }
    void setForm(Form form);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Stores what was typed; "" when stored, else why not, in words for beside the field.
    Q_INVOKABLE QString setText(int row, const QString& text);
    Q_INVOKABLE void setChecked(int row, bool on);

signals:
    void formChanged();

private:
    struct Shown {
        QString text;
        bool shown;
    };
    void refresh();
    Shown shownOf(const Field& field) const;

    TournamentStore& m_tournament;
    const StringLookup& m_strings;
    Form m_form = Form::Tournament;
    const std::vector<Field>* m_fields;
    std::vector<Shown> m_shown;
};

}  // namespace tablemark
