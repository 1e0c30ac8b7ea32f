// vexlo-docs: writes the manual page or a shell completion from the program's own description of
// its command line, during the build.
//
// Usage: vexlo-docs man VERSION DATE FILE | vexlo-docs bash|zsh|fish FILE

#include "integrations/commandlinehelp.h"

#include <cstdio>
#include <QSaveFile>
#include <QString>

int main(int argc, char* argv[])
{
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int expected = kind == QStringLiteral("man") ? 5 : 3;
    QString text;
    if (argc == expected && kind == QStringLiteral("man"))
        text = CommandLineHelp::manPage(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    else if (argc == expected && kind == QStringLiteral("bash"))
        text = CommandLineHelp::bashCompletion();
    else if (argc == expected && kind == QStringLiteral("zsh"))
        text = CommandLineHelp::zshCompletion();
    else if (argc == expected && kind == QStringLiteral("fish"))
        text = CommandLineHelp::fishCompletion();
    else {
        std::fputs("usage: vexlo-docs man VERSION DATE FILE | vexlo-docs bash|zsh|fish FILE\n", stderr);
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[argc - 1]));
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        std::fprintf(stderr, "vexlo-docs: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
