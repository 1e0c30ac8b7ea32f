/*
 * Lets scripts drive the model over D-Bus: slots check their arguments, pass the work to intents,
 * queries or the model's watch list, and turn the outcome into plain bus types. Refusals go
 * through one helper that answers the message itself, so the empty value a slot returns afterwards
 * is never sent. TrendingCVEs alone answers later, once its coroutine has finished.
 */
#include "platform/linux/automationadaptor.h"

#include "insight/watchword.h"
#include "integrations/cveentity.h"
#include "integrations/intents.h"
#include "model/appmodel.h"
#include "model/clock.h"
#include "model/listops.h"

#include <QCoreApplication>
#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The error names are the callers' to match on; the messages are for the person who called.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Automation)
};

DBusEntity toDBusEntity(const CVEEntity& entity)
{
    return DBusEntity{entity.id, entity.title, entity.subtitle};
}

DBusEntityList toDBus(const QList<CVEEntity>& entities)
{
    DBusEntityList list;
    list.reserve(entities.size());
    for (const CVEEntity& entity : entities)
        list.append(toDBusEntity(entity));
    return list;
}

} // namespace

AutomationAdaptor::AutomationAdaptor(QObject* parent, AppModel& model, Clock& clock,
                                     QDBusConnection connection, std::function<void()> present)
    : QDBusAbstractAdaptor(parent), m_model(model), m_clock(clock), m_connection(std::move(connection)),
      m_present(std::move(present))
{
    // Qt can carry the entity types over the bus only once they are registered, so this comes
    // before any slot can be called.
    DBusTypes::registerAll();
}

void AutomationAdaptor::fail(const QDBusMessage& message, const QString& name, const QString& text)
{
    // Turns off the automatic reply, since a second answer would otherwise follow the error.
    // Callers must return straight after this.
    message.setDelayedReply(true);
    m_connection.send(message.createErrorReply(name, text));
}

DBusEntityList AutomationAdaptor::TrendingCVEs(int count, const QDBusMessage& message, QString&)
{
    if (!TrendingCVEsIntent::isValidCount(count)) {
        //: "count" is the name of the method's argument, as the caller wrote it
        fail(message, DBusNames::invalidArgumentError(), Tr::tr("count must be a whole number from 1 to 20"));
        return {};
    }
    // Set before the work starts, because the slot returns before a refresh may have ended. From
    // here on the callback sends the reply, and both the returned list and the unnamed dialog
    // argument are ignored.
    message.setDelayedReply(true);
    const TrendingCVEsIntent intent{.count = count};
    // The message is captured by copy because the reference ends with the slot call. Passing the
    // adaptor as context keeps the callback from running after the adaptor is destroyed.
    QCoro::connect(intent.perform(m_model, m_clock.now()), this,
                   [this, message](std::variant<TrendingCVEsIntent::Result, IntentError> outcome) {
                       if (const auto* error = std::get_if<IntentError>(&outcome)) {
                           m_connection.send(
                               message.createErrorReply(DBusNames::unavailableError(), error->message()));
                           return;
                       }
                       const auto& result = std::get<TrendingCVEsIntent::Result>(outcome);
                       // The order must match the slot's signature: the returned entities first,
                       // then the dialog.
                       m_connection.send(message.createReply(
                           QVariantList{QVariant::fromValue(toDBus(result.entities)), result.dialog}));
                   });
    return {};
}

std::optional<CVEEntity> AutomationAdaptor::entityFor(const QString& id, const QDBusMessage& message)
{
    // Text over the limit never reaches the query and ends in the same error as an unknown
    // identifier: 256 characters are looked up, 257 are not.
    const QList<CVEEntity> found =
        id.size() <= maximumTextLength ? CVEQuery::entitiesFor(m_model, QStringList{id}) : QList<CVEEntity>{};
    if (found.isEmpty()) {
        fail(message, DBusNames::invalidArgumentError(), Tr::tr("not a CVE identifier"));
        return std::nullopt;
    }
    return found.first();
}

void AutomationAdaptor::OpenCVE(const QString& id, const QDBusMessage& message)
{
    const std::optional<CVEEntity> entity = entityFor(id, message);
    if (!entity)
        return;
    // The model is moved to the CVE first, so the window comes up with the request already made.
    OpenCVEIntent{*entity}.perform(m_model);
    m_present();
}

QString AutomationAdaptor::SaveCVE(const QString& id, const QDBusMessage& message)
{
    const std::optional<CVEEntity> entity = entityFor(id, message);
    if (!entity)
        return {};
    const auto saved = SaveCVEIntent{*entity}.perform(m_model);
    // The identifier was accepted by now, so a failure here is reported as not stored and not as a
    // bad argument.
    if (const IntentError* error = std::get_if<IntentError>(&saved)) {
        fail(message, DBusNames::notStoredError(), error->message());
        return {};
    }
    return std::get<QString>(saved);
}

void AutomationAdaptor::OpenPulseMap()
{
    OpenPulseMapIntent{}.perform(m_model);
    m_present();
}

DBusEntityList AutomationAdaptor::CVEsForIdentifiers(const QStringList& ids, const QDBusMessage& message)
{
    // One bad element refuses the whole call: 100 identifiers of 256 characters pass, while 101,
    // or a single one of 257, do not. An empty list passes.
    if (ids.size() > maximumIdentifiers || std::any_of(ids.begin(), ids.end(), [](const QString& id) {
            return id.size() > maximumTextLength;
        })) {
        fail(message, DBusNames::invalidArgumentError(),
             Tr::tr("at most %1 identifiers of at most %2 characters")
                 .arg(maximumIdentifiers)
                 .arg(maximumTextLength));
        return {};
    }
    return toDBus(CVEQuery::entitiesFor(m_model, ids));
}

DBusEntityList AutomationAdaptor::CVEsMatching(const QString& text, const QDBusMessage& message)
{
    // The size counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // uses two of the 256.
    if (text.size() > maximumTextLength) {
        fail(message, DBusNames::invalidArgumentError(),
             Tr::tr("the text is longer than %1 characters").arg(maximumTextLength));
        return {};
    }
    return toDBus(CVEQuery::entitiesMatching(m_model, text));
}

DBusEntityList AutomationAdaptor::SuggestedCVEs()
{
    return toDBus(CVEQuery::suggestedEntities(m_model));
}

QStringList AutomationAdaptor::WatchWords()
{
    return m_model.watchWords();
}

bool AutomationAdaptor::withinLimits(const QStringList& words, const QDBusMessage& message)
{
    // Looks only at this call's words, not at those already kept, and serves both adding and
    // removing.
    if (words.size() <= WatchWord::maximumCount &&
        std::all_of(words.begin(), words.end(),
                    [](const QString& word) { return word.size() <= maximumTextLength; }))
        return true;
    fail(message, DBusNames::invalidArgumentError(),
         Tr::tr("at most %1 words of at most %2 characters")
             .arg(WatchWord::maximumCount)
             .arg(maximumTextLength));
    return false;
}

QStringList AutomationAdaptor::AddWatchWords(const QStringList& words, const QDBusMessage& message)
{
    if (!withinLimits(words, message))
        return {};
    // The caller's mistake is told apart from a list that could not be written.
    for (const QString& word : words) {
        WatchWord::Problem problem{};
        // Every word is checked before the model is touched, so a bad third word leaves the first
        // two unstored as well. The first bad word decides the message.
        if (!WatchWord::normalized(word, &problem)) {
            fail(message, DBusNames::invalidArgumentError(), WatchWord::problemText(problem, word));
            return {};
        }
    }
    if (const std::optional<QString> problem = m_model.addWatchWords(words)) {
        fail(message,
             *problem == WatchWord::tooManyText() ? DBusNames::invalidArgumentError()
                                                  : DBusNames::notStoredError(),
             *problem);
        return {};
    }
    // Read back from the model, so the caller sees the list as kept and not the words as typed.
    return m_model.watchWords();
}

QStringList AutomationAdaptor::RemoveWatchWords(const QStringList& words, const QDBusMessage& message,
                                                QStringList& missing)
{
    if (!withinLimits(words, message))
        return {};
    // Words are not checked against the spelling rules here, unlike when adding. The model fills
    // the missing list, which Qt sends as a second reply value after the returned list.
    if (const std::optional<QString> problem = m_model.removeWatchWords(words, &missing)) {
        fail(message, DBusNames::notStoredError(), *problem);
        return {};
    }
    return m_model.watchWords();
}

DBusEntityList AutomationAdaptor::WatchedCVEs()
{
    QList<CVEEntity> entities;
    // Uses the same function as the list views with the Watched filter and no search text, so
    // scripts and screens agree on what is watched.
    for (const TrendingCVE& cve :
         ListOps::visible(m_model.cves(), ListFilter::Watched, {}, m_model.saved(), m_model.watchMatches()))
        entities.append(CVEEntity::from(cve));
    return toDBus(entities);
}
