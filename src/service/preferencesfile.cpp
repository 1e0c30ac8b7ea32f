#include "preferencesfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// How long a write waits for other processes' writes to end. Each holds the lock only for one
// synced write, but a dozen of them queued on a slow, busy disk can take several seconds.
constexpr int lockWaitMs = 20000;

// QLockFile::tryLock(timeout) sleeps ever longer between its tries (up to 6.4 s): with a dozen
// writers queued, each looks while the lock is held and sleeps while it is free, and gives up
// with the file idle most of the time. Even, short tries take the lock as soon as it is free,
// so the wait is bounded by the writers ahead, not by the schedule of the tries.
bool lockWithin(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// One string the way the settings file writes it: escapes for quotes, backslashes and control
// characters, in quotes when it holds a separator or starts or ends with a space, and a leading
// "@" doubled so it never reads as a typed value.
void appendEscaped(QString text, QByteArray& out)
{
    if (text.startsWith(u'@'))
        text.prepend(u'@');
    const qsizetype start = out.size();
    bool quoted = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            quoted = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(uint(ch), 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case u'\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        default:
            if (ch <= 0x1F || ch == 0x7F) {
                out += "\\x" + QByteArray::number(uint(ch), 16);
                escapeNextIfDigit = true;
            } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size()) {
                out += text.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(ch)).toUtf8();
            }
        }
    }
    if (quoted || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QByteArray encoded(const QVariant& value)
{
    QByteArray out;
    if (value.typeId() == QMetaType::Bool) {
        out = value.toBool() ? "true" : "false";
    } else if (value.typeId() == QMetaType::QStringList) {
        const QStringList texts = value.toStringList();
        // A one-element list is written as its element, as the settings file has always done.
        if (texts.isEmpty())
            out = "@Invalid()";
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendEscaped(texts.at(i), out);
        }
    } else {
        appendEscaped(value.toString(), out);
    }
    return out;
}

struct Line
{
    qsizetype start = 0;
    qsizetype end = 0; // past the line break
    QByteArray text;   // without the line break
};

QList<Line> linesOf(const QByteArray& file)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        end = end < 0 ? file.size() : end + 1;
        QByteArray text = file.mid(start, end - start);
        while (text.endsWith('\n') || text.endsWith('\r'))
            text.chop(1);
        lines.append(Line{start, end, std::move(text)});
        start = end;
    }
    return lines;
}

bool isSection(const QByteArray& text)
{
    return text.trimmed().startsWith('[');
}

// Whether the line sets `key`: the key, optional spaces, then "=".
bool setsKey(const QByteArray& text, const QByteArray& key)
{
    const QByteArray trimmed = text.trimmed();
    if (!trimmed.startsWith(key))
        return false;
    const QByteArray rest = trimmed.mid(key.size()).trimmed();
    return rest.startsWith('=');
}

// A value that ends with a lone backslash goes on over the next line.
bool continues(const QByteArray& text)
{
    qsizetype backslashes = 0;
    for (qsizetype i = text.size() - 1; i >= 0 && text.at(i) == '\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

// A value as QSettings reads it back, so a value just written compares equal to the same value
// read from the file later.
QVariant asRead(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? u"true"_s : u"false"_s;
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList texts = value.toStringList();
        if (texts.isEmpty())
            return {};
        if (texts.size() == 1)
            return texts.first();
        return texts;
    }
    return value.toString();
}

PreferencesFile::Values readSettings(const QString& path)
{
    PreferencesFile::Values values;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.childKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

QByteArray PreferencesFile::withValue(const QByteArray& file, const QString& key,
                                      const std::optional<QVariant>& value)
{
    const QByteArray name = key.toUtf8();
    const QByteArray line = value ? name + '=' + encoded(*value) : QByteArray();
    const QList<Line> lines = linesOf(file);

    QByteArray out;
    bool inGeneral = true; // keys before any section belong to it too
    bool written = !value;
    qsizetype generalEnd = -1; // where the [General] section's last non-blank line ends
    bool sawGeneralHeader = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& current = lines.at(i);
        if (isSection(current.text)) {
            inGeneral = current.text.trimmed() == "[General]";
            sawGeneralHeader = sawGeneralHeader || inGeneral;
            if (inGeneral)
                generalEnd = out.size() + (current.end - current.start);
            out += file.mid(current.start, current.end - current.start);
            continue;
        }
        if (inGeneral && setsKey(current.text, name)) {
            qsizetype last = i;
            while (continues(lines.at(last).text) && last + 1 < lines.size())
                ++last;
            const QByteArray ending = file.mid(current.start + current.text.size(),
                                               current.end - current.start - current.text.size());
            if (!written) {
                out += line + (ending.isEmpty() ? QByteArray("\n") : ending);
                written = true;
                generalEnd = std::max(generalEnd, out.size());
            }
            i = last;
            continue;
        }
        out += file.mid(current.start, current.end - current.start);
        if (inGeneral && sawGeneralHeader && !current.text.trimmed().isEmpty())
            generalEnd = out.size();
    }
    if (written)
        return out;
    if (generalEnd >= 0) {
        // A last line without its line break gets one before the new line follows it.
        QByteArray insert = line + '\n';
        if (generalEnd > 0 && out.at(generalEnd - 1) != '\n')
            insert.prepend('\n');
        out.insert(generalEnd, insert);
        return out;
    }
    if (out.trimmed().isEmpty())
        return "[General]\n" + line + '\n';
    return "[General]\n" + line + "\n\n" + out;
}

PreferencesFile::Values PreferencesFile::read(const QString& path)
{
    return readSettings(path);
}

PreferencesFile::Written PreferencesFile::update(const QString& path,
                                                 const std::function<Changes(const Values& stored)>& change)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {{AtomicFile::Problem::notWritable}, readSettings(path), readSettings(path)};
    QDir().mkpath(info.absolutePath());
    QLockFile lock(path + u".lock"_s);
    if (!lockWithin(lock, lockWaitMs)) {
        // QLockFile does not say why it could not write its file: a folder that takes files
        // leaves a full disk.
        const QFileInfo folder(info.absolutePath());
        const AtomicFile::Problem problem =
            lock.error() == QLockFile::LockFailedError ? AtomicFile::Problem::busy
            : folder.isDir() && folder.isWritable()    ? AtomicFile::Problem::noSpace
                                                       : AtomicFile::Problem::notWritable;
        const Values stored = readSettings(path);
        return {{problem}, stored, stored};
    }
    // Writers killed before their rename leave their temporary file; none is writing now.
    AtomicFile::removeStaleTemporaryFiles(info.absolutePath(), {info.fileName()});

    QByteArray bytes;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            const Values stored = readSettings(path);
            return {{AtomicFile::Problem::notWritable}, stored, stored};
        }
        bytes = file.readAll();
        file.close();
    }
    const Values before = readSettings(path);
    Values values = before;
    const Changes changes = change(values);
    QByteArray after = bytes;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        after = withValue(after, it.key(), it.value());
        if (it.value())
            values.insert(it.key(), asRead(*it.value()));
        else
            values.remove(it.key());
    }
    if (after == bytes)
        return {{}, values, before};
    if (const AtomicFile::Outcome outcome = AtomicFile::write(path, after); !outcome)
        return {outcome, before, before};
    return {{}, values, before};
}
