/*
 * Table-driven tests of three pure name rules: RemoveDoubleBackslashes collapsing separator runs,
 * MatchesFilePattern matching names against wildcard patterns, and AddFolder::HasBadCharacters
 * flagging names it refuses. Each rule has a _data slot whose rows QtTest feeds one by one into
 * the slot of the same name, which only compares the rule's answer with the expected column.
 */
#include <QtTest>

#include "filelist/AddFolder.h"
#include "filelist/RemoveDoubleBackslashes.h"
#include "platform/FilePattern.h"

using namespace fendrel;

// Tables of the name and path rules of the file list, with "/" as the folder separator.
class FileNameRulesTest : public QObject {
    Q_OBJECT

  private slots:
    // Inside a path, pairs of separators become one in a single pass, so a run of two gives one
    // while runs of three or four give two: "///" is read as a pair plus one and "////" as two
    // pairs. A leading run, by contrast, always ends as one separator.
    void RemoveDoubleBackslashes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("doubled after a drive") << "C://a.csv"
                                               << "C:/a.csv";
        QTest::newRow("three become two") << "C:///a.csv"
                                          << "C://a.csv";
        QTest::newRow("four become two") << "C:////a.csv"
                                         << "C://a.csv";
        // A leading run names the root here: it becomes one separator (two would be a network share on
        // Windows, which has no meaning on this system).
        QTest::newRow("leading pair") << "//srv/share//a.csv"
                                      << "/srv/share/a.csv";
        QTest::newRow("one leading stays one") << "/srv"
                                               << "/srv";
        QTest::newRow("three leading become one") << "///srv"
                                                  << "/srv";
        QTest::newRow("separators only") << "///"
                                         << "/";
        // Empty and already clean paths come back unchanged.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("nothing doubled") << "data/a.csv"
                                         << "data/a.csv";
    }
    void RemoveDoubleBackslashes() {
        QFETCH(QString, path);
        QFETCH(QString, cleaned);
        QCOMPARE(fendrel::RemoveDoubleBackslashes(path), cleaned);
    }

    // In the patterns, * stands for any run and ? for exactly one character. Matching ignores
    // letter case and covers the whole name, so a name with the extension only in the middle does
    // not match.
    void MatchesFilePattern_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("extension") << "a.csv"
                                   << "*.csv" << true;
        QTest::newRow("letter case ignored") << "REPORT.CSV"
                                             << "*.csv" << true;
        QTest::newRow("other extension") << "a.txt"
                                         << "*.csv" << false;
        QTest::newRow("extension only in the middle") << "a.csv.bak"
                                                      << "*.csv" << false;
        // *.* matches names with no dot at all and names with only a leading dot.
        QTest::newRow("all files, no dot") << "README"
                                           << "*.*" << true;
        QTest::newRow("all files, hidden") << ".profile"
                                           << "*.*" << true;
        // In *..csv both dots are literal: a.csv has one dot before csv and fails, while a..csv
        // has two and matches.
        QTest::newRow("leading dot answer") << "a.csv"
                                            << "*..csv" << false;
        QTest::newRow("leading dot answer, two dots") << "a..csv"
                                                      << "*..csv" << true;
        QTest::newRow("question mark is one character") << "a.cs1"
                                                        << "*.cs?" << true;
        QTest::newRow("question mark needs a character") << "a.cs"
                                                         << "*.cs?" << false;
        QTest::newRow("star in the extension") << "a.csvx"
                                               << "*.cs*" << true;
        // For a.b.c.csv the first * must not stop at the first dot; later splits have to be tried
        // before the final .csv lines up.
        QTest::newRow("backtracking") << "a.b.c.csv"
                                      << "*.*.csv" << true;
        // Case folding also covers letters beyond ASCII: the upper-case name matches the
        // lower-case pattern.
        QTest::newRow("non-ASCII letters fold") << QString::fromUtf8("\xc3\x89T\xc3\x89.CSV")
                                                << QString::fromUtf8("\xc3\xa9t\xc3\xa9.csv") << true;
    }
    void MatchesFilePattern() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(fendrel::MatchesFilePattern(name, pattern), matches);
    }

    // A name is bad if it contains ? or a control character, which covers tabs, DEL and the C1
    // range. Empty names, accented letters and the first character above C1 pass.
    void HasBadCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bad");
        QTest::newRow("plain") << "Reports 2021" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("accented letters") << QString::fromUtf8("caf\xc3\xa9") << false;
        QTest::newRow("question mark") << "what?" << true;
        QTest::newRow("control character") << QStringLiteral("a\tb") << true;
        QTest::newRow("delete") << QStringLiteral("a\x7f") << true;
        QTest::newRow("C1 control") << QString(QChar(0x85)) << true;
        QTest::newRow("first printable above C1") << QString(QChar(0xa0)) << false;
        // A name whose bytes did not decode cleanly also counts as bad.
        QTest::newRow("did not decode") << QFile::decodeName(QByteArray("bad\xff")) << true;
    }
    void HasBadCharacters() {
        QFETCH(QString, name);
        QFETCH(bool, bad);
        QCOMPARE(AddFolder::HasBadCharacters(name), bad);
    }
};

QTEST_MAIN(FileNameRulesTest)
#include "FileNameRulesTest.moc"
