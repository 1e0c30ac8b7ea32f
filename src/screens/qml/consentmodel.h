#pragma once

#include <optional>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <vector>

// The consent sheet's words.
struct ConsentContent
{
    Q_GADGET
    QML_VALUE_TYPE(consentContent)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString allow MEMBER allow CONSTANT)
    Q_PROPERTY(QString deny MEMBER deny CONSTANT)
public:
    QString title;
    QString message;
    QString allow;
    QString deny;
    bool operator==(const ConsentContent&) const = default;
};

// The window's question whether vexlo may show notifications, asked as a sheet of the window.
// The QML singleton `Consent`.
class ConsentModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Consent)
    QML_SINGLETON
    Q_PROPERTY(bool presented READ presented NOTIFY presentedChanged)
    Q_PROPERTY(ConsentContent content READ content CONSTANT)

public:
    explicit ConsentModel(QObject* parent);
    // Whoever still waits hears "no answer".
    ~ConsentModel() override;
    static ConsentModel* create(QQmlEngine* engine, QJSEngine*);

    bool presented() const { return m_presented; }
    static ConsentContent content();

    // Shows the sheet and completes with the answer, or nothing when it was closed unanswered.
    // A question already showing is joined, not asked twice.
    QCoro::Task<std::optional<bool>> ask();

    Q_INVOKABLE void answer(bool allowed);
    // Closed without an answer (Escape).
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void presentedChanged();

private:
    struct Waiter
    {
        std::coroutine_handle<> handle;
        std::optional<bool>* answer;
    };
    struct Answer
    {
        ConsentModel* view;
        std::optional<bool> value;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { view->m_waiting.push_back({handle, &value}); }
        std::optional<bool> await_resume() const { return value; }
    };

    void finish(std::optional<bool> answer);

    bool m_presented = false;
    std::vector<Waiter> m_waiting;
};
