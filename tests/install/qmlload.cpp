// vexlo-qmlload: loads every component of the window's QML module, and the file chooser Qt draws
// itself where the desktop has none, from the QML modules and plugins in two folders only.
//
// Usage: vexlo-qmlload QML_FOLDER PLUGIN_FOLDER
//
// Prints one line per component that does not load and exits 1; exits 0 when every one loads.
// The install-tree check gives it folders made of the package's dependencies alone, so a module
// the package does not declare fails here even where the system has it.

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

using namespace Qt::StringLiterals;

void qml_register_types_Vexlo();

namespace {

void report(const QString& what, const QList<QQmlError>& errors)
{
    std::fprintf(stderr, "%s:\n", qPrintable(what));
    for (const QQmlError& error : errors)
        std::fprintf(stderr, "  %s\n", qPrintable(error.toString()));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: vexlo-qmlload QML_FOLDER PLUGIN_FOLDER\n", stderr);
        return 2;
    }
    const QString qmlFolder = QString::fromLocal8Bit(argv[1]);
    const QString pluginFolder = QString::fromLocal8Bit(argv[2]);
    // Only these folders: not the toolkit's own paths, where every installed module is.
    QCoreApplication::setLibraryPaths({pluginFolder});
    QGuiApplication application(argc, argv);
    QCoreApplication::setLibraryPaths({pluginFolder});
    QQuickStyle::setStyle(u"Basic"_s);
    qml_register_types_Vexlo();

    QQmlEngine engine;
    engine.setImportPathList({qmlFolder, u"qrc:/qt-project.org/imports"_s, u"qrc:/qt/qml"_s});
    QList<QQmlError> warnings;
    QObject::connect(&engine, &QQmlEngine::warnings,
                     [&warnings](const QList<QQmlError>& more) { warnings += more; });

    int failed = 0;
    const QStringList files = QDir(u":/Vexlo"_s).entryList({u"*.qml"_s}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QQmlComponent component(&engine, QUrl(u"qrc:/Vexlo/"_s + file));
        if (component.isError()) {
            report(file, component.errors());
            ++failed;
        }
    }
    if (files.isEmpty()) {
        std::fputs("no components in qrc:/Vexlo\n", stderr);
        ++failed;
    }

    // The export's file chooser as Qt draws it: its own QML (quickimpl) imports more modules.
    QQmlComponent chooser(&engine);
    chooser.setData("import QtQuick\n"
                    "import QtQuick.Dialogs\n"
                    "Window {\n"
                    "    property alias dialog: dialog\n"
                    "    FileDialog { id: dialog; fileMode: FileDialog.SaveFile; options: "
                    "FileDialog.DontUseNativeDialog }\n"
                    "}\n",
                    QUrl(u"qrc:/vexlo-qmlload/Chooser.qml"_s));
    std::unique_ptr<QObject> window(chooser.create());
    if (!window) {
        report(u"the file chooser"_s, chooser.errors());
        ++failed;
    } else {
        QObject* dialog = window->property("dialog").value<QObject*>();
        QMetaObject::invokeMethod(dialog, "open");
        QTimer::singleShot(500, &application, &QCoreApplication::quit);
        QCoreApplication::exec();
        if (!dialog->property("visible").toBool() || !warnings.isEmpty()) {
            report(u"the file chooser did not open"_s, warnings);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
