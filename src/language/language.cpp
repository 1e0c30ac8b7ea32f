#include "language/language.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

const QString catalogueFolder = u":/i18n"_s;

// "de_DE.UTF-8@euro" -> "de_DE". Every program reads this at start, so no pattern is compiled
// for it (the regular expression library alone cost a short command half a megabyte).
QString withoutCodeset(QString name)
{
    const auto cut = std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
    name.truncate(cut - name.cbegin());
    return name.trimmed();
}

bool isPlainLocale(const QString& name)
{
    return name.isEmpty() || name == u"C"_s || name == u"POSIX"_s;
}

bool install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList Language::wanted(const std::function<QString(const char*)>& environment)
{
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.isEmpty())
            break;
    }
    QStringList names;
    if (!isPlainLocale(messages))
        names = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (names.isEmpty())
        names = {messages};
    QStringList result;
    for (const QString& name : std::as_const(names)) {
        const QString language = withoutCodeset(name);
        if (!language.isEmpty())
            result.append(isPlainLocale(language) ? u"C"_s : language);
    }
    return result;
}

QString Language::choose(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QString language = name.section(u'_', 0, 0);
        if (language == u"en"_s || name == u"C"_s)
            return {};
        if (available.contains(name))
            return name;
        if (available.contains(language))
            return language;
    }
    return {};
}

QStringList Language::available()
{
    QStringList result;
    // Filtered by hand: a name filter is a pattern, compiled as a regular expression.
    const QStringList files = QDir(catalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (!file.startsWith(u"vexlo_"_s) || !file.endsWith(u".qm"_s))
            continue;
        const QString language = file.mid(6, file.size() - 6 - 3);
        if (language != u"en"_s)
            result.append(language);
    }
    return result;
}

QString Language::install()
{
    const QString language =
        choose(wanted([](const char* name) { return qEnvironmentVariable(name); }), available());
    if (language.isEmpty())
        return {};
    // Qt's own texts (standard buttons, dialogs, shortcuts) in the same language; a system
    // without them still shows vexlo's.
    ::install(u"qt_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ::install(u"vexlo_"_s + language, catalogueFolder);
    return language;
}

QString Language::count(const char* context, const char* source, qint64 n, const QLocale& locale,
                        const char* disambiguation)
{
    // The catalogues are the application's children in the order they were installed, and the
    // last installed answers first, as in QCoreApplication::translate.
    QString pattern;
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        const QList<QTranslator*> translators =
            application->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
        for (auto it = translators.crbegin(); it != translators.crend() && pattern.isNull(); ++it)
            pattern = (*it)->translate(context, source, disambiguation, pluralCount(n));
    }
    if (pattern.isNull())
        pattern = QString::fromUtf8(source);
    const QString digits = locale.toString(n);
    return pattern.replace(u"%Ln"_s, digits).replace(u"%n"_s, digits);
}

int Language::pluralCount(qint64 n)
{
    if (n >= 0 && n <= std::numeric_limits<int>::max())
        return static_cast<int>(n);
    return n < 0 ? 0 : 1000000000 + static_cast<int>(n % 1000000);
}

bool Language::installCatalogue(const QString& path)
{
    return ::install(path, {});
}
