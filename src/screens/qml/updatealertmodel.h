#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

class UpdateCheck;

// The update checker's alert as it shows: nothing unless one is presented.
struct UpdateAlertContent
{
    Q_GADGET
    QML_VALUE_TYPE(updateAlertContent)
    Q_PROPERTY(bool presented MEMBER presented CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    // The cancel one last.
    Q_PROPERTY(QStringList buttons MEMBER buttons CONSTANT)
public:
    bool presented = false;
    QString title;
    QString message;
    QStringList buttons;
    bool operator==(const UpdateAlertContent&) const = default;
};

// The update checker's alert and the menu's check. The QML singleton `Updates`.
class UpdateAlertModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Updates)
    QML_SINGLETON
    // A checker is there: without one the menu item is disabled.
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(UpdateAlertContent content READ content NOTIFY changed)

public:
    // `check` may be null; not owned, must outlive this.
    explicit UpdateAlertModel(UpdateCheck* check, QObject* parent = nullptr);
    ~UpdateAlertModel() override;
    static UpdateAlertModel* create(QQmlEngine* engine, QJSEngine*);

    bool available() const { return m_check != nullptr; }
    UpdateAlertContent content() const;

    Q_INVOKABLE void checkNow();
    // The quiet check the window makes when it first shows.
    void checkInBackground();
    Q_INVOKABLE void choose(int button);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    UpdateCheck* m_check;
};
