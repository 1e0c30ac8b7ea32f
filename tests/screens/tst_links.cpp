#include "screens/links.h"
#include "vexloconfig.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString publisherHost()
{
    return QUrl(QString::fromUtf8(VEXLO_PUBLISHER_URL)).host();
}

TVIRecord record(const QString& id)
{
    TVIRecord r;
    r.tviID = id;
    r.url = QUrl(u"https://example.invalid/elsewhere"_s);
    return r;
}

} // namespace

class LinksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The run-time service address replaces the build's default for the service's own pages.
        Links::configure(QUrl(u"http://127.0.0.1:8123"_s));
    }

    void constants_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected"); // empty: a profile address of the build

        QTest::newRow("site") << Links::site() << u"http://127.0.0.1:8123/"_s;
        QTest::newRow("subscribe") << Links::subscribe() << u"http://127.0.0.1:8123/subscribe"_s;
        QTest::newRow("privacy") << Links::privacy() << u"http://127.0.0.1:8123/privacy"_s;
        QTest::newRow("impressum") << Links::impressum() << u"http://127.0.0.1:8123/impressum"_s;
        QTest::newRow("publisher home")
            << Links::tarvikHome()
            << QString::fromUtf8(VEXLO_PUBLISHER_URL) + u"?utm_source=vexlo&utm_medium=ios"_s;
        QTest::newRow("record index")
            << Links::tviIndex()
            << QString::fromUtf8(VEXLO_PUBLISHER_URL) + u"tvi?utm_source=vexlo&utm_medium=ios"_s;
        QTest::newRow("bluesky") << Links::bluesky() << QString::fromUtf8(VEXLO_BLUESKY_URL);
        QTest::newRow("mastodon") << Links::mastodon() << QString::fromUtf8(VEXLO_MASTODON_URL);
        QTest::newRow("telegram") << Links::telegram() << QString::fromUtf8(VEXLO_TELEGRAM_URL);
    }

    void constants()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        QVERIFY(url.isValid());
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        // Only addresses into the publisher's site carry the tracking query.
        QCOMPARE(url.hasQuery(), url.host() == publisherHost());
    }

    void cvePage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path"); // empty: no address
        QTest::newRow("lower case is upper-cased") << u"cve-2024-1234"_s << u"/cve/CVE-2024-1234"_s;
        QTest::newRow("canonical") << u"CVE-2025-12345"_s << u"/cve/CVE-2025-12345"_s;
        QTest::newRow("a slash would leave the page") << u"CVE-1/../../x"_s << QString();
        QTest::newRow("a query mark would cut the path") << u"CVE-1?x=1"_s << QString();
        QTest::newRow("a fragment mark") << u"CVE-1#top"_s << QString();
        QTest::newRow("a blank") << u"CVE 1"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void cvePage()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        const std::optional<QUrl> url = Links::tarvik(id);
        QCOMPARE(url.has_value(), !path.isEmpty());
        if (url) {
            QCOMPARE(url->host(), publisherHost());
            QCOMPARE(url->path(), path);
            QCOMPARE(url->query(), u"utm_source=vexlo&utm_medium=ios"_s);
        }
    }

    void recordPage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("case is kept") << u"TVI-2025-abc"_s << u"/tvi/TVI-2025-abc"_s;
        QTest::newRow("unusable falls back to the index") << u"a b/c"_s << u"/tvi"_s;
        QTest::newRow("dot segment falls back") << u".."_s << u"/tvi"_s;
    }

    void recordPage()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        const QUrl url = Links::tarvik(record(id));
        QCOMPARE(url.host(), publisherHost());
        QCOMPARE(url.path(), path);
        QCOMPARE(url.query(), u"utm_source=vexlo&utm_medium=ios"_s);
    }

    void logo_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("address"); // empty: none
        QTest::newRow("plain") << u"example.com"_s << u"http://127.0.0.1:8123/logo/example.com"_s;
        QTest::newRow("a blank is escaped, a slash stays")
            << u"my site.com/news"_s << u"http://127.0.0.1:8123/logo/my%20site.com/news"_s;
        QTest::newRow("query and fragment marks are escaped")
            << u"a?b#c"_s << u"http://127.0.0.1:8123/logo/a%3Fb%23c"_s;
        QTest::newRow("non-ASCII as UTF-8 bytes")
            << u"bücher.de"_s << u"http://127.0.0.1:8123/logo/b%C3%BCcher.de"_s;
        QTest::newRow("sub-delimiters stay") << u"a+b@c:d"_s << u"http://127.0.0.1:8123/logo/a+b@c:d"_s;
        QTest::newRow("dot segment") << u"../api/pulse"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("broken text") << QString(QChar(0xD800)) << QString();
    }

    void logo()
    {
        QFETCH(QString, domain);
        QFETCH(QString, address);
        const std::optional<QUrl> url = Links::logo(domain);
        QCOMPARE(url.has_value(), !address.isEmpty());
        if (url) {
            QCOMPARE(url->toString(QUrl::FullyEncoded), address);
            QVERIFY(!url->hasQuery());
        }
    }
};

QTEST_APPLESS_MAIN(LinksTest)
#include "tst_links.moc"
