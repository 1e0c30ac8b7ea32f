/*
 * Checks how web addresses are built, vetted and shown. A configured service address feeds the
 * service pages and logos, while a publisher address fixed at build time feeds the CVE and record
 * pages, which carry a tracking query. The setup slot must run first, because the service address
 * it sets is shared by the later tables. The remaining tables check which addresses may be opened,
 * and how a host is spelled so that look-alike letters become visible.
 */
#include "screens/links.h"
#include "vexloconfig.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the host from the build's setting, so the expectations follow whatever publisher address
// the build was configured with.
QString publisherHost()
{
    return QUrl(QString::fromUtf8(VEXLO_PUBLISHER_URL)).host();
}

// Visits from the publisher's links say which platform they came from.
#ifdef Q_OS_MACOS
const QString tracking = u"utm_source=vexlo&utm_medium=ios"_s;
#else
const QString tracking = u"utm_source=vexlo&utm_medium=linux"_s;
#endif

// The record's own address points at an unrelated host on purpose. recordPage() expects the
// publisher's host, so a result taken from this field instead of from the id would fail there.
TVIRecord record(const QString& id)
{
    TVIRecord r;
    r.tviID = id;
    r.url = QUrl(u"https://example.invalid/elsewhere"_s);
    return r;
}

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row. The strings
// given to addColumn must match the names and types used by QFETCH, which is checked only at run
// time.
class LinksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first data table is filled. constants_data()
    // already calls Links while it builds its rows, so setting the address inside a test slot
    // would come too late for it.
    void initTestCase()
    {
        // The run-time service address replaces the build's default for the service's own pages.
        Links::configure(QUrl(u"http://127.0.0.1:8123"_s));
    }

    void constants_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected"); // empty: a profile address of the build

        // The address was configured without a trailing slash, yet the site address is expected to
        // end in one.
        QTest::newRow("site") << Links::site() << u"http://127.0.0.1:8123/"_s;
        QTest::newRow("subscribe") << Links::subscribe() << u"http://127.0.0.1:8123/subscribe"_s;
        QTest::newRow("privacy") << Links::privacy() << u"http://127.0.0.1:8123/privacy"_s;
        QTest::newRow("impressum") << Links::impressum() << u"http://127.0.0.1:8123/impressum"_s;
        QTest::newRow("publisher home")
            << Links::tarvikHome() << QString::fromUtf8(VEXLO_PUBLISHER_URL) + u"?"_s + tracking;
        // The page name is appended directly to the build's publisher address, so this expectation
        // needs that address to end in a slash.
        QTest::newRow("record index")
            << Links::tviIndex() << QString::fromUtf8(VEXLO_PUBLISHER_URL) + u"tvi?"_s + tracking;
        QTest::newRow("bluesky") << Links::bluesky() << QString::fromUtf8(VEXLO_BLUESKY_URL);
        QTest::newRow("mastodon") << Links::mastodon() << QString::fromUtf8(VEXLO_MASTODON_URL);
        QTest::newRow("telegram") << Links::telegram() << QString::fromUtf8(VEXLO_TELEGRAM_URL);
    }

    void constants()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        QVERIFY(url.isValid());
        // The fully encoded form is compared because a prettier form could decode escapes and hide
        // a difference in what is really requested.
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
        // Once dot segments are resolved, this id would climb out of the /cve/ folder. The
        // expected answer is no address at all, not an escaped one.
        QTest::newRow("a slash would leave the page") << u"CVE-1/../../x"_s << QString();
        QTest::newRow("a query mark would cut the path") << u"CVE-1?x=1"_s << QString();
        QTest::newRow("a fragment mark") << u"CVE-1#top"_s << QString();
        QTest::newRow("a blank") << u"CVE 1"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // The digits alone already fill the permitted length, so the result is too long whatever
        // the publisher's address adds.
        QTest::newRow("too long for a link") << u"CVE-"_s + QString(Links::maxLinkLength, u'9') << QString();
    }

    void cvePage()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        // With a plain id the result is optional, unlike the overload that takes a record, which
        // has the index to fall back on.
        const std::optional<QUrl> url = Links::tarvik(id);
        // An empty path in the table stands for no address. Comparing presence first makes a
        // wrongly accepted id fail, and keeps the checks below from reading an empty optional.
        QCOMPARE(url.has_value(), !path.isEmpty());
        if (url) {
            QCOMPARE(url->host(), publisherHost());
            QCOMPARE(url->path(), path);
            QCOMPARE(url->query(), tracking);
        }
    }

    void recordPage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("case is kept") << u"TVI-2025-abc"_s << u"/tvi/TVI-2025-abc"_s;
        // A record always gets some page: an id that cannot be a path segment gives the index
        // instead of an empty result. The tracking query is expected on the index too.
        QTest::newRow("unusable falls back to the index") << u"a b/c"_s << u"/tvi"_s;
        // Two dots contain no character that needs escaping, yet as a path segment they mean the
        // parent folder, so a check of single characters would not be enough.
        QTest::newRow("dot segment falls back") << u".."_s << u"/tvi"_s;
    }

    void recordPage()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        const QUrl url = Links::tarvik(record(id));
        QCOMPARE(url.host(), publisherHost());
        QCOMPARE(url.path(), path);
        QCOMPARE(url.query(), tracking);
    }

    void logo_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("address"); // empty: none
        QTest::newRow("plain") << u"example.com"_s << u"http://127.0.0.1:8123/logo/example.com"_s;
        // The domain is treated as path text, not as a host name: the blank becomes %20, while the
        // slash goes on separating segments.
        QTest::newRow("a blank is escaped, a slash stays")
            << u"my site.com/news"_s << u"http://127.0.0.1:8123/logo/my%20site.com/news"_s;
        // Left unescaped, the question mark would start a query and the hash a fragment, and the
        // logo path would end at "a".
        QTest::newRow("query and fragment marks are escaped")
            << u"a?b#c"_s << u"http://127.0.0.1:8123/logo/a%3Fb%23c"_s;
        QTest::newRow("non-ASCII as UTF-8 bytes")
            << u"bücher.de"_s << u"http://127.0.0.1:8123/logo/b%C3%BCcher.de"_s;
        QTest::newRow("sub-delimiters stay") << u"a+b@c:d"_s << u"http://127.0.0.1:8123/logo/a+b@c:d"_s;
        // Resolved against the logo folder, this would reach a different path of the same service.
        QTest::newRow("dot segment") << u"../api/pulse"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // A lone high surrogate is not valid UTF-16 and has no UTF-8 bytes to escape, so no
        // address can stand for it.
        QTest::newRow("broken text") << QString(QChar(0xD800)) << QString();
        QTest::newRow("too long for a link") << QString(Links::maxLinkLength, u'a') << QString();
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

    void openable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("openable");

        // The origin is 20 characters long. Subtracting its size from the limit makes the first
        // bound row exactly as long as allowed, and the next row one character longer. In the last
        // row 2,000 letters become 12,000 characters, or 12,020 with the origin, although the text
        // itself has 2,020.
        const QString origin = u"https://example.com/"_s;
        QTest::newRow("https") << u"https://example.com/a?b=1#c"_s << true;
        QTest::newRow("http, scheme in capitals") << u"HTTP://example.com/"_s << true;
        QTest::newRow("loopback with a port") << u"http://127.0.0.1:8123/x"_s << true;
        // Browsers read the first as http://evil.test/x: a host the row never showed.
        QTest::newRow("no slashes, no host") << u"http:evil.test/x"_s << false;
        QTest::newRow("empty host") << u"http:///etc/passwd"_s << false;
        QTest::newRow("https, path only") << u"https:/x"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("ftp") << u"ftp://example.com/x"_s << false;
        QTest::newRow("script") << u"javascript:alert(1)"_s << false;
        // Without a scheme the address takes the one of the page it stands on, so on its own it
        // does not say how to open it.
        QTest::newRow("relative") << u"//example.com/x"_s << false;
        QTest::newRow("at the bound") << origin + QString(Links::maxLinkLength - origin.size(), u'a') << true;
        QTest::newRow("one past the bound")
            << origin + QString(Links::maxLinkLength - origin.size() + 1, u'a') << false;
        // The bound counts what the browser is handed: each "é" is six characters escaped.
        QTest::newRow("short text, long when encoded") << origin + QString(2000, u'é') << false;
    }

    void openable()
    {
        QFETCH(QString, text);
        QFETCH(bool, openable);
        // Strict parsing keeps QUrl from repairing a malformed text, so the verdict is about the
        // text as written.
        const QUrl url(text, QUrl::StrictMode);
        QCOMPARE(Links::isOpenable(url), openable);
        // The two functions must agree, and an accepted address must come back equal to the one
        // passed in.
        QCOMPARE(Links::openable(url), openable ? std::optional<QUrl>(url) : std::nullopt);
    }

    void displayHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("shown");

        // Look-alikes: a label that mixes scripts is shown in its ASCII form, whatever form it came in.
        QTest::newRow("Cyrillic а among Latin, decoded") << u"p\u0430ypal.com"_s << u"xn--pypal-4ve.com"_s;
        QTest::newRow("Cyrillic а among Latin, encoded") << u"xn--pypal-4ve.com"_s << u"xn--pypal-4ve.com"_s;
        QTest::newRow("encoded in capitals") << u"XN--PYPAL-4VE.com"_s << u"xn--pypal-4ve.com"_s;
        QTest::newRow("leading Cyrillic а") << u"\u0430pple.com"_s << u"xn--pple-43d.com"_s;
        QTest::newRow("Greek ο among Latin") << u"g\u03BFogle.com"_s << u"xn--gogle-rce.com"_s;
        // There is no Latin letter here, although the label looks like one: Cyrillic and Greek
        // together are already a mix.
        QTest::newRow("Cyrillic with Greek") << u"\u0440\u03B1\u0443.com"_s << u"xn--mxa9zka.com"_s;
        QTest::newRow("kana with Cyrillic") << u"\u30C6\u0430.jp"_s << u"xn--80a149t.jp"_s;
        // Each label is judged on its own. The first is shown encoded while "bücher" keeps its
        // umlaut.
        QTest::newRow("only the mixed label")
            << u"p\u0430ypal.b\u00FCcher.de"_s << u"xn--pypal-4ve.b\u00FCcher.de"_s;
        // A blank is not allowed in an encoded label, so the fallback is percent-escaped UTF-8:
        // the Cyrillic letter becomes %D0%B0 and the blank %20.
        QTest::newRow("no encoded form: escaped") << u"p\u0430 ypal.com"_s << u"p%D0%B0%20ypal.com"_s;
        QTest::newRow("a character without a script") << u"a\uE000b.com"_s << u"a%EE%80%80b.com"_s;
        QTest::newRow("direction override") << u"lapyap\u202Emoc"_s << u"lapyap%E2%80%AEmoc"_s;
        // The joiner has no visible shape, so the decoded label would look like plain "paypal".
        // Unlike the direction override above, it does have an encoded form.
        QTest::newRow("invisible joiner") << u"pay\u200Dpal.com"_s << u"xn--paypal-rf0c.com"_s;
        QTest::newRow("blank in a Cyrillic label")
            << u"\u043F\u0440 \u0438.com"_s << u"%D0%BF%D1%80%20%D0%B8.com"_s;

        // One script per label reads as Unicode; digits, hyphens and marks join any script.
        QTest::newRow("Latin with umlaut") << u"b\u00FCcher.de"_s << u"b\u00FCcher.de"_s;
        QTest::newRow("Latin, encoded") << u"xn--bcher-kva.de"_s << u"b\u00FCcher.de"_s;
        QTest::newRow("Cyrillic, encoded")
            << u"xn--e1afmkfd.xn--p1ai"_s << u"\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444"_s;
        QTest::newRow("Cyrillic with digits and a hyphen")
            << u"\u043F\u0440\u0438\u043C\u0435\u0440-24.\u0440\u0444"_s
            << u"\u043F\u0440\u0438\u043C\u0435\u0440-24.\u0440\u0444"_s;
        QTest::newRow("Cyrillic label beside Latin ones") << u"\u043F\u043E\u0447\u0442\u0430.example.com"_s
                                                          << u"\u043F\u043E\u0447\u0442\u0430.example.com"_s;
        QTest::newRow("Greek") << u"\u03B5\u03BB.gr"_s << u"\u03B5\u03BB.gr"_s;
        // The letter and its combining accent stay two characters; the host is not recomposed into
        // a single "é".
        QTest::newRow("combining mark on Latin") << u"cafe\u0301.fr"_s << u"cafe\u0301.fr"_s;
        QTest::newRow("Chinese") << u"\u4F8B\u5B50.\u4E2D\u56FD"_s << u"\u4F8B\u5B50.\u4E2D\u56FD"_s;
        QTest::newRow("Japanese: Han with katakana")
            << u"\u65E5\u672C\u30C9\u30E1\u30A4\u30F3.jp"_s << u"\u65E5\u672C\u30C9\u30E1\u30A4\u30F3.jp"_s;
        QTest::newRow("Korean: Han with Hangul") << u"\uD55C\u97D3.kr"_s << u"\uD55C\u97D3.kr"_s;
        // Han may stand beside Latin, kana or Hangul, so a strict rule of one script per label
        // would wrongly encode ordinary East Asian names.
        QTest::newRow("Latin with Han") << u"jr\u6771.jp"_s << u"jr\u6771.jp"_s;

        // Plain ASCII keeps its capitals, whereas an encoded label in capitals, as above, comes
        // back in lower case.
        QTest::newRow("ASCII as it stands") << u"News.Example.com"_s << u"News.Example.com"_s;
        QTest::newRow("not a valid encoding") << u"xn--zz.com"_s << u"xn--zz.com"_s;
        QTest::newRow("address") << u"127.0.0.1"_s << u"127.0.0.1"_s;
        // The dot leaves an empty last label, which has to survive splitting and joining.
        QTest::newRow("trailing dot") << u"b\u00FCcher.de."_s << u"b\u00FCcher.de."_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void displayHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, shown);
        QCOMPARE(Links::displayHost(host), shown);
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << u"https://example.com/cve/CVE-1?utm_source=vexlo"_s
                               << u"https://example.com/cve/CVE-1?utm_source=vexlo"_s;
        QTest::newRow("look-alike host")
            << u"https://p\u0430ypal.com/login"_s << u"https://xn--pypal-4ve.com/login"_s;
        QTest::newRow("one-script host") << u"https://xn--bcher-kva.de/x"_s << u"https://b\u00FCcher.de/x"_s;
        // Only the host is rewritten; the user name before it and the port after it must stay in
        // place.
        QTest::newRow("user and port kept")
            << u"https://me@p\u0430ypal.com:8443/x"_s << u"https://me@xn--pypal-4ve.com:8443/x"_s;
        // The brackets have to be kept, since without them the colons of the address could not be
        // told from the one before the port.
        QTest::newRow("IPv6") << u"http://[::1]:8080/a"_s << u"http://[::1]:8080/a"_s;
    }

    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Links::displayText(QUrl(text, QUrl::StrictMode)), shown);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(LinksTest)
#include "tst_links.moc"
