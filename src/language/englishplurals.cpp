// The English plural forms, installed as the first catalogue of every Qt application that links
// the texts: without it `%n` texts read "1 hours". A language installed later is searched first.

#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/vexlo_en.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
