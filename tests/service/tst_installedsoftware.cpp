/*
 * Checks how installed package names are read from four package databases, first parser by parser,
 * then end to end. The table-driven test feeds canned output straight to a reader's parser. The
 * other test puts shell scripts in a temporary folder, makes that folder the whole PATH and runs
 * the real read. Each script records its arguments in a file beside itself, so the test can check
 * the query as well as the names.
 */
#include "service/installedsoftware.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A query program on PATH: prints `output`, keeps its arguments one a line beside it, exits with
// `status`. Only shell builtins, so PATH can hold nothing but the fakes.
void writeFake(const QString& folder, const QString& name, const QByteArray& output, int status = 0)
{
    QFile file(folder + u'/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The output sits inside single quotes in the script, so it must not contain one itself.
    file.write(
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.arguments\"\nprintf '%s' '" +
        output + "'\nexit " + QByteArray::number(status) + "\n");
    // Closed before it is run: this flushes the script, and Linux refuses to execute a file still
    // open for writing.
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Gives an empty list if the program never ran. Empty arguments are dropped along with the final
// newline.
QStringList argumentsOf(const QString& folder, const QString& name)
{
    QFile file(folder + u'/' + name + u".arguments"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestInstalledSoftware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsers_data()
    {
        // A position in readers(), so reordering that list breaks these rows.
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("names");
        // Kept rows have "i" as the second status letter: "hi" counts, "rc" and "iU" do not.
        QTest::newRow("dpkg: installed only")
            << 0
            << QByteArray("ii \tnginx\nrc \told-package\nii \topenssh-server\n"
                          "iU \thalf-configured\nhi \theld\n")
            << QStringList{u"nginx"_s, u"openssh-server"_s, u"held"_s};
        QTest::newRow("dpkg: odd lines")
            << 0 << QByteArray("garbage\n\tno-status\nii \t\nii \ttwo words\n") << QStringList();
        QTest::newRow("rpm") << 1 << QByteArray("openssl-libs\nbash\n\n  curl  \n")
                             << QStringList{u"openssl-libs"_s, u"bash"_s, u"curl"_s};
        // An escape character drops the whole line, while a trailing carriage return is only
        // trimmed.
        QTest::newRow("pacman: control characters")
            << 2 << QByteArray("nginx\n\x1b[31mred\nzsh\r\n") << QStringList{u"nginx"_s, u"zsh"_s};
        // Only the part after the last dot is kept, so lines without a dot, the header included,
        // give nothing.
        QTest::newRow("flatpak") << 3
                                 << QByteArray("Application ID\norg.mozilla.firefox\norg.gimp.GIMP\nodd\n")
                                 << QStringList{u"firefox"_s, u"GIMP"_s};
    }
    void parsers()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, output);
        QFETCH(QStringList, names);
        QCOMPARE(InstalledSoftware::readers().at(reader).parse(output), names);
    }

    // Each database's program as PATH finds it, with its own query; a failing one adds nothing.
    void readsTheProgramsOnPath()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        writeFake(folder.path(), u"dpkg-query"_s, "ii \tnginx\nrc \tgone\n");
        writeFake(folder.path(), u"rpm"_s, "curl\n");
        writeFake(folder.path(), u"pacman"_s, "zsh\n", 1);
        writeFake(folder.path(), u"flatpak"_s, "org.videolan.VLC\n");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", folder.path().toUtf8());
        const InstalledSoftware::Names read = QCoro::waitFor(InstalledSoftware::read());
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave PATH changed.
        qputenv("PATH", path);
        QCOMPARE(read.names, (QStringList{u"nginx"_s, u"curl"_s, u"VLC"_s}));
        QCOMPARE(read.databases, 3);
        QCOMPARE(argumentsOf(folder.path(), u"dpkg-query"_s),
                 (QStringList{u"-W"_s, u"-f"_s, u"${db:Status-Abbrev}\\t${Package}\\n"_s}));
        QCOMPARE(argumentsOf(folder.path(), u"rpm"_s), (QStringList{u"-qa"_s, u"--qf"_s, u"%{NAME}\\n"_s}));
        // Shows that pacman did run, so "zsh" is missing because of exit status 1.
        QCOMPARE(argumentsOf(folder.path(), u"pacman"_s), QStringList{u"-Qq"_s});
        QCOMPARE(argumentsOf(folder.path(), u"flatpak"_s),
                 (QStringList{u"list"_s, u"--app"_s, u"--columns=application"_s}));

        QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        const InstalledSoftware::Names none = QCoro::waitFor(InstalledSoftware::read());
        qputenv("PATH", path);
        QCOMPARE(none.databases, 0);
        QVERIFY(none.names.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstalledSoftware)
#include "tst_installedsoftware.moc"
