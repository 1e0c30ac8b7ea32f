/*
 * Checks how watch words are normalised, compared and matched against CVE entries, and how
 * installed package names turn into suggested words. Slots ending in _data fill a table that Qt
 * Test reads before it runs the slot of the same name, once for each row. The builders at the top
 * make reports and entries in memory, so no service and no file is needed. Slots share no state:
 * each builds its own words, matcher and list. Expected lists are compared in order, so the order
 * of hits and suggestions is checked as well.
 */
#include "insight/watchmatch.h"
#include "insight/watchsuggest.h"
#include "insight/watchword.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The title doubles as the id, so reports of one entry need different titles if their ids are to
// differ.
Report report(const QString& title)
{
    Report r;
    r.id = title;
    r.title = title;
    return r;
}

// Without report titles the entry has only a pulse item. With them it also gets a board item that
// repeats the id and title and carries one report for each title given.
TrendingCVE cve(const QString& id, const QString& title, const QStringList& reportTitles = {})
{
    PulseItem pulse;
    pulse.cveID = id;
    pulse.title = title;
    TrendingCVE entry{id, 1, pulse, std::nullopt};
    if (!reportTitles.isEmpty()) {
        HotItem board;
        board.cveID = id;
        board.title = title;
        for (const QString& t : reportTitles)
            board.reports.append(report(t));
        entry.board = board;
    }
    return entry;
}

} // namespace

class TestWatchList : public QObject
{
    Q_OBJECT

private slots:
    // A row has either a kept form or a refusal text, and wordRules picks its branch by whether
    // kept is empty. A new row for a refusal must therefore leave kept empty.
    void wordRules_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("kept");    // empty when refused
        QTest::addColumn<QString>("problem"); // the refusal's text

        QTest::newRow("plain") << u"nginx"_s << u"nginx"_s << QString();
        // The blank, no-break space and blank between the words count as one run and become one
        // plain space. The newline at the end is trimmed away, while the tab inside a word further
        // down is refused, so trimming has to come before the check for control characters.
        QTest::newRow("trimmed, inner blanks one space")
            << u"  openssh \u00a0 server\n"_s << u"openssh server"_s << QString();
        QTest::newRow("case kept") << u"PostgreSQL"_s << u"PostgreSQL"_s << QString();
        QTest::newRow("a letter and a digit") << u"7z"_s << u"7z"_s << QString();
        QTest::newRow("two letters") << u"Go"_s << u"Go"_s << QString();
        QTest::newRow("non-ASCII letters") << u"Ärzte"_s << u"Ärzte"_s << QString();
        QTest::newRow("64 characters") << QString(64, u'a') << QString(64, u'a') << QString();
        // This letter takes two QChars, so the string is 128 QChars long and still accepted: the
        // limit counts code points, not QString's size.
        QTest::newRow("64 characters outside the BMP")
            << QString(u"𝐀"_s.repeated(64)) << QString(u"𝐀"_s.repeated(64)) << QString();
        QTest::newRow("65 characters")
            << QString(65, u'a') << QString() << u"A watch word can have at most 64 characters."_s;
        // With three blanks on each side the input has 70 characters, which passes only if the
        // length is measured after trimming.
        QTest::newRow("long only before trimming")
            << u"   "_s + QString(64, u'a') + u"   "_s << QString(64, u'a') << QString();
        QTest::newRow("empty") << QString() << QString() << u"A watch word cannot be empty."_s;
        QTest::newRow("blanks only") << u" \t "_s << QString() << u"A watch word cannot be empty."_s;
        QTest::newRow("one letter") << u"x"_s << QString()
                                    << u"“x” needs at least 2 letters or digits to be a watch word."_s;
        QTest::newRow("punctuation only")
            << u"-_./"_s << QString() << u"“-_./” needs at least 2 letters or digits to be a watch word."_s;
        QTest::newRow("tab inside") << u"open\tssh"_s << QString()
                                    << u"A watch word cannot contain control characters."_s;
        QTest::newRow("escape inside")
            << u"ng\u001binx"_s << QString() << u"A watch word cannot contain control characters."_s;
        // U+202E is a format character and not a blank, so trimming leaves it in place even at the
        // end, and it is refused with the control characters' text.
        QTest::newRow("bidi override")
            << u"nginx\u202e"_s << QString() << u"A watch word cannot contain control characters."_s;
    }

    void wordRules()
    {
        QFETCH(QString, word);
        QFETCH(QString, kept);
        QFETCH(QString, problem);

        WatchWord::Problem why{};
        const std::optional<QString> normalized = WatchWord::normalized(word, &why);
        if (kept.isEmpty()) {
            QVERIFY(!normalized);
            QCOMPARE(WatchWord::problemText(why, word), problem);
        } else {
            QCOMPARE(normalized, kept);
        }
    }

    void wordsCompareCaseInsensitively()
    {
        // The index returned is the place in this list, and -1 means the word is not in it. The
        // word looked up is normalised first, so extra blanks around and inside it do not matter,
        // but it must equal a whole entry: openssh does not find openssh server.
        const QStringList words{u"nginx"_s, u"Ärzte"_s, u"openssh server"_s};
        QCOMPARE(WatchWord::indexOf(words, u"NGINX"), 0);
        QCOMPARE(WatchWord::indexOf(words, u"ärzte"), 1);
        QCOMPARE(WatchWord::indexOf(words, u" OpenSSH   Server "), 2);
        QCOMPARE(WatchWord::indexOf(words, u"openssh"), -1);
        QCOMPARE(WatchWord::tooManyText(), u"The watch list holds at most 200 words."_s);
    }

    // The rows treat word and text as runs of letters and digits, with everything else as a
    // separator. The word's parts must stand in the text as whole neighbouring parts, in the same
    // order and in either case: openssh server is found in openssh-server 1:9.2 but not in openssh
    // client and server.
    void occursIn_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");

        QTest::newRow("word then version") << u"openssh"_s << u"OpenSSH 9.8 regression"_s << true;
        QTest::newRow("hyphenated package") << u"openssh"_s << u"flaw in openssh-server"_s << true;
        QTest::newRow("longer word") << u"openssh"_s << u"openssha is not it"_s << false;
        QTest::newRow("inside a word") << u"ssh"_s << u"OpenSSH"_s << false;
        QTest::newRow("prefix of the next word") << u"node"_s << u"nodejs server"_s << false;
        QTest::newRow("dotted name") << u"node"_s << u"Node.js prototype pollution"_s << true;
        QTest::newRow("dotted word, dotted text") << u"node.js"_s << u"in Node.js 20"_s << true;
        QTest::newRow("dotted word, spaced text") << u"node.js"_s << u"node js"_s << true;
        QTest::newRow("phrase across a hyphen") << u"openssh server"_s << u"openssh-server 1:9.2"_s << true;
        QTest::newRow("phrase, tokens apart")
            << u"openssh server"_s << u"openssh client and server"_s << false;
        QTest::newRow("phrase, wrong order") << u"openssh server"_s << u"server openssh"_s << false;
        // The text ends after two of the phrase's three parts, so a comparison must stop at the
        // end of the text and report no match.
        QTest::newRow("phrase at the end, cut short") << u"apache http server"_s << u"Apache HTTP"_s << false;
        QTest::newRow("underscore") << u"spring"_s << u"spring_boot actuator"_s << true;
        QTest::newRow("slash") << u"core"_s << u"@nestjs/core"_s << true;
        QTest::newRow("punctuation around") << u"nginx"_s << u"(nginx), \"nginx\": nginx;"_s << true;
        QTest::newRow("apostrophe") << u"jenkins"_s << u"Jenkins's script console"_s << true;
        QTest::newRow("case") << u"PostgreSQL"_s << u"postgresql"_s << true;
        QTest::newRow("non-ASCII case") << u"ärzte"_s << u"ÄRZTE-Portal"_s << true;
        // U+0301 is a combining accent that belongs to the letter before it, so the text holds
        // another word than plain cafe. The next two rows expect the composed and the decomposed
        // spelling to be equal, whichever side has which.
        QTest::newRow("combining mark stays in the word") << u"cafe"_s << u"cafe\u0301 app"_s << false;
        QTest::newRow("composed word, decomposed text") << u"caf\u00e9"_s << u"CAFE\u0301 app"_s << true;
        QTest::newRow("decomposed word, composed text") << u"cafe\u0301"_s << u"Caf\u00e9"_s << true;
        QTest::newRow("letters outside the BMP") << u"𝐀𝐁"_s << u"x 𝐀𝐁 y"_s << true;
        QTest::newRow("digits in the word") << u"log4j"_s << u"Log4j 2.17"_s << true;
        QTest::newRow("digits glued") << u"log4j"_s << u"log4j2"_s << false;
        QTest::newRow("phrase in a text outside ASCII")
            << u"openssh server"_s << u"Ärger mit OpenSSH-Server"_s << true;
        QTest::newRow("one-letter tokens") << u"x y"_s << u"the X-Y plot"_s << true;
        QTest::newRow("one-letter tokens, not whole") << u"x y"_s << u"the X-Yz plot"_s << false;
        // Sixty letters and a blank put openssh at offsets 61 to 67, across offset 64. In the next
        // row nginx starts exactly at offset 64 and ends with the text.
        QTest::newRow("across the 64th character")
            << u"openssh server"_s << QString(60, u'x') + u" openssh-server"_s << true;
        QTest::newRow("word at the very end") << u"nginx"_s << QString(63, u'x') + u" nginx"_s << true;
        QTest::newRow("empty text") << u"nginx"_s << QString() << false;
    }

    void occursIn()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(WatchMatcher::occursIn(word, text), matches);
    }

    // What the screens say: which words, in list order, and where each was found.
    void hitsSayWhere()
    {
        const WatchMatcher matcher({u"openssl"_s, u"nginx"_s, u"absent"_s, u"NGINX plus"_s});
        const TrendingCVE entry = cve(u"CVE-2026-0001"_s, u"nginx worker overflow"_s,
                                      {u"Patch your NGINX now"_s, u"OpenSSL and nginx: both"_s,
                                       u"nginx, nginx and nginx"_s, u"nothing here"_s, u"nginx plus too"_s});
        const WatchMatch found = matcher.match(entry);
        QCOMPARE(found.words(), (QStringList{u"openssl"_s, u"nginx"_s, u"NGINX plus"_s}));
        // The values after the word are whether the entry's title has it and how many report
        // titles do. The word absent has no hit at all, so hits has three elements for four watch
        // words.
        QCOMPARE(found.hits.at(0), (WatchHit{u"openssl"_s, false, 1}));
        // Four of the five report titles name nginx. The one that names it three times counts
        // once, and the entry's own title is not part of the number.
        QCOMPARE(found.hits.at(1), (WatchHit{u"nginx"_s, true, 4}));
        QCOMPARE(found.hits.at(2), (WatchHit{u"NGINX plus"_s, false, 1}));

        QVERIFY(matcher.match(cve(u"CVE-2026-0002"_s, u"unrelated"_s, {u"also unrelated"_s})).isEmpty());
        QVERIFY(WatchMatcher().match(entry).isEmpty());
    }

    void recordsWithoutCVE()
    {
        const WatchMatcher matcher({u"gitlab"_s, u"runner"_s, u"redis"_s});
        TVIRecord record;
        record.tviID = u"TVI-1"_s;
        record.title = u"GitLab token leak"_s;
        record.repoName = u"acme/gitlab-runner"_s;
        record.description = u"Exposes Redis credentials"_s;
        const WatchMatch found = matcher.match(record);
        QCOMPARE(found.hits.size(), 3);
        // For a record without reports the count stays 0, and the last two values tell whether the
        // repository name and the description have the word. One word can be found in several
        // places: gitlab is in the title and in acme/gitlab-runner.
        QCOMPARE(found.hits.at(0), (WatchHit{u"gitlab"_s, true, 0, true, false}));
        QCOMPARE(found.hits.at(1), (WatchHit{u"runner"_s, false, 0, true, false}));
        QCOMPARE(found.hits.at(2), (WatchHit{u"redis"_s, false, 0, false, true}));
    }

    void matchAllKeepsOnlyMatches()
    {
        const WatchMatcher matcher({u"nginx"_s, u"exim"_s});
        const QList<TrendingCVE> list{cve(u"CVE-2026-0001"_s, u"nginx"_s),
                                      cve(u"CVE-2026-0002"_s, u"apache"_s),
                                      cve(u"CVE-2026-0003"_s, u"mail"_s, {u"Exim queue runner"_s})};
        const QHash<QString, WatchMatch> all = matcher.matchAll(list);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.value(u"CVE-2026-0001"_s).words(), QStringList{u"nginx"_s});
        QCOMPARE(all.value(u"CVE-2026-0003"_s).hits, (QList<WatchHit>{WatchHit{u"exim"_s, false, 1}}));
        // Each entry starts from nothing: the second entry's match does not leak into the third.
        QVERIFY(!all.contains(u"CVE-2026-0002"_s));
    }

    // A list long enough to be read in parts gives what reading each entry alone gives, at the
    // parts' edges too.
    void longListMatchesAsEachEntryAlone()
    {
        const WatchMatcher matcher({u"nginx"_s, u"exim"_s, u"openssh server"_s});
        const QStringList titles{u"nginx worker overflow"_s, u"apache"_s, u"OpenSSH-server login"_s,
                                 u"Exim queue runner"_s, u"openssh"_s};
        QList<TrendingCVE> list;
        // Titles change with every entry and report titles with every seventh, so the pairs repeat
        // only after 35 entries. The identifiers must all differ, because matchAll returns a hash
        // keyed by them and the sizes are compared below.
        for (int i = 0; i < 40'000; ++i)
            list.append(cve(u"CVE-2026-%1"_s.arg(10'000 + i), titles.at(i % titles.size()),
                            {titles.at((i / 7) % titles.size())}));
        const QHash<QString, WatchMatch> all = matcher.matchAll(list);
        qsizetype matching = 0;
        for (const TrendingCVE& entry : list) {
            const WatchMatch alone = matcher.match(entry);
            matching += alone.isEmpty() ? 0 : 1;
            // An entry missing from the hash gives a default WatchMatch, which has to equal the
            // empty match found alone. The size check after the loop then shows that no empty
            // match was stored.
            QCOMPARE(all.value(entry.cveID), alone);
        }
        QCOMPARE(all.size(), matching);
        // Three of the five titles match by themselves, which gives at least 24'000 of the 40'000
        // entries. The bound keeps the test from passing when both ways of matching find nothing.
        QVERIFY(matching > 20'000);
    }

    void productNames_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << u"nginx"_s << QStringList{u"nginx"_s};
        QTest::newRow("server package") << u"openssh-server"_s << QStringList{u"openssh"_s};
        // Suffixes are cut until none is left: nginx-common-data becomes nginx-common and then
        // nginx.
        QTest::newRow("suffixes one after another") << u"nginx-common-data"_s << QStringList{u"nginx"_s};
        QTest::newRow("version") << u"postgresql-15"_s << QStringList{u"postgresql"_s};
        QTest::newRow("dotted version and suffix") << u"python3.11-dev"_s << QStringList();
        // A library may be known with or without its prefix, so both names are expected, the
        // shorter one first. For libc6 the short form would be the single letter c, so only libc
        // stays.
        QTest::newRow("library with a version") << u"libssl3"_s << (QStringList{u"ssl"_s, u"libssl"_s});
        QTest::newRow("a product named lib…") << u"libvirt0"_s << (QStringList{u"virt"_s, u"libvirt"_s});
        QTest::newRow("too short without lib") << u"libc6"_s << QStringList{u"libc"_s};
        QTest::newRow("architecture") << u"curl:amd64"_s << QStringList{u"curl"_s};
        QTest::newRow("upper case from rpm") << u"OpenSSL-libs"_s << QStringList{u"openssl-libs"_s};
        QTest::newRow("two characters") << u"xz"_s << QStringList();
        QTest::newRow("stop-listed") << u"less"_s << QStringList();
        QTest::newRow("stop-listed after its suffix") << u"login-utils"_s << QStringList();
        QTest::newRow("digits only") << u"7-zip"_s << QStringList{u"7-zip"_s};
        QTest::newRow("no letters") << u"0123"_s << QStringList();
        QTest::newRow("blank") << u"  "_s << QStringList();
    }
    void productNames()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, names);
        QCOMPARE(WatchSuggest::productNames(package), names);
    }

    // Only names today's list mentions, each once, not those watched already, with their CVEs.
    void suggestionsFromPackageNames()
    {
        QList<TrendingCVE> list{
            cve(u"CVE-2026-0001"_s, u"Heap overflow in OpenSSH server"_s),
            cve(u"CVE-2026-0002"_s, u"nginx worker crash"_s, {u"curl and nginx both hit"_s}),
            cve(u"CVE-2026-0003"_s, u"Less is more"_s), cve(u"CVE-2026-0004"_s, u"A curl flaw"_s)};
        // Both openssh packages lead to one name, less is left out although a title has the word,
        // and exim4 and zsh are on no title. The result is not in package order: openssh comes
        // first, as its CVE is first on the list, ahead of curl and nginx.
        const QStringList packages{u"openssh-server"_s, u"openssh-client"_s, u"nginx"_s, u"nginx-common"_s,
                                   u"curl"_s,           u"less"_s,           u"exim4"_s, u"zsh"_s};
        using WatchSuggest::Suggestion;
        QCOMPARE(WatchSuggest::suggestions(packages, list, {}),
                 (QList<Suggestion>{{u"openssh"_s, {u"CVE-2026-0001"_s}},
                                    {u"curl"_s, {u"CVE-2026-0002"_s, u"CVE-2026-0004"_s}},
                                    {u"nginx"_s, {u"CVE-2026-0002"_s}}}));
        // Words already watched are compared without regard to case, so NGINX and OpenSSH remove
        // nginx and openssh.
        QCOMPARE(WatchSuggest::suggestions(packages, list, {u"NGINX"_s, u"OpenSSH"_s}),
                 (QList<Suggestion>{{u"curl"_s, {u"CVE-2026-0002"_s, u"CVE-2026-0004"_s}}}));
        QCOMPARE(WatchSuggest::suggestions({}, list, {}), QList<Suggestion>());
    }
};

QTEST_GUILESS_MAIN(TestWatchList)
#include "tst_watchlist.moc"
