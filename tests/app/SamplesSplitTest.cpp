/*
 * Splits each shipped sample file with the rule it was written for and checks the result. The data
 * function lists, per sample, the rule, its one parameter, the column separator, the header flag,
 * how many pieces to expect and how the first and last pieces must begin. The test function builds
 * a one-file list and options from a row, runs a SplitJob with recording fakes for the UI and the
 * report, and then compares the files written to a temporary output folder.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../engine/Fakes.h"
#include "TempHome.h"
#include "engine/PlainFileList.h"
#include "engine/PlainOptions.h"
#include "engine/SplitJob.h"

using fendrel::ColumnSeparator;
using fendrel::SplitRule;

// Each sample file, split with the rule it was written for, gives the pieces a newcomer expects.
class SamplesSplitTest : public QObject {
    Q_OBJECT

  private slots:
    // Rules and separators go in as ints because the columns are declared as int; the test
    // function turns them back into enums.
    void eachSampleShowsItsRule_data() {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("parameter");  // lines, delimiter or columns text
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QByteArray>("firstPieceStart");
        QTest::addColumn<QByteArray>("lastPieceStart");

        // Casts done once here keep the rows below short.
        const auto lines = int(SplitRule::ByLines);
        const auto delimiter = int(SplitRule::ByCharacters);
        const auto blank = int(SplitRule::ByBlankLine);
        const auto columns = int(SplitRule::ByColumns);
        const auto none = int(ColumnSeparator::None);
        // The input's own first line is its first line of text, so the first piece shows it twice.
        const QByteArray customersHeader =
            "CustomerID,FirstName,LastName,Company,City,Country,Email,Phone,CustomerSince\r\n";
        // A piece holds 25 input lines, and the input's header line is the first of them. That
        // makes the second piece start at C1025 and the third at C1050, the expected start of the
        // last piece.
        QTest::newRow("customers by 25 lines with header")
            << "customers.csv" << lines << "25" << none << 1 << 3
            << customersHeader + customersHeader + "C1001," << customersHeader + "C1050,";
        // The Others separator with parameter "3" must split at ";", so the first piece holds the
        // first three columns and the third holds the remaining two.
        QTest::newRow("stock export by 3 columns at ;")
            << "stock-export-semicolon.csv" << columns << "3" << int(ColumnSeparator::Others) << 0 << 3
            << QByteArray("SKU;Description;Warehouse\r\nHW-03100;Hex bolt M8x40;Rotterdam\r\n")
            << QByteArray("StockValue EUR;LastCounted\r\n");
        // A blank parameter is enough here; the file must give 14 pieces, from ticket T-5200 to
        // T-5213.
        QTest::newRow("support tickets at blank lines")
            << "support-tickets.txt" << blank << "" << none << 0 << 14
            << QByteArray("Ticket: T-5200\r\nOpened:") << QByteArray("Ticket: T-5213\r\n");
        // The 7-column pieces of the wide table: the first piece ends at the 04:00 column, and the
        // fourth holds the last five hours plus Min and Max.
        QTest::newRow("hourly temperatures by 7 columns")
            << "hourly-temperatures-wide.csv" << columns << "7" << int(ColumnSeparator::Comma) << 0 << 4
            << QByteArray("Date,Station,00:00,01:00,02:00,03:00,04:00\r\n2024-01-08,North Pier,")
            << QByteArray("19:00,20:00,21:00,22:00,23:00,Min,Max\r\n");
        // Split at ", " in pairs of columns, giving three pieces with Start Date alone in the last
        // one.
        QTest::newRow("staff directory by 2 columns at comma-space")
            << "staff-directory-comma-space.csv" << columns << "2" << int(ColumnSeparator::CommaSpace) << 0
            << 3 << QByteArray("Name, Department\r\n") << QByteArray("Start Date\r\n");
        // The end marker is cut out, so the last piece starts with the line break that followed
        // the fourth marker.
        QTest::newRow("newsletter at its end marker")
            << "newsletter-issues.txt" << delimiter << "=== END OF ISSUE ===" << none << 0 << 5
            << QByteArray("Issue 1: Spring opening hours\r\n") << QByteArray("\r\nIssue 5: Thank you\r\n");
    }

    void eachSampleShowsItsRule() {
        QFETCH(QString, sample);
        QFETCH(int, rule);
        QFETCH(QString, parameter);
        QFETCH(int, separator);
        QFETCH(int, header);
        QFETCH(int, pieces);
        QFETCH(QByteArray, firstPieceStart);
        QFETCH(QByteArray, lastPieceStart);

        QTemporaryDir output;
        // The samples sit next to the test program, as they do next to the application.
        const QString samples = QCoreApplication::applicationDirPath() + "/Samples/";
        // encodeName gives the byte form of the path that the engine's std::string fields take.
        fendrel::PlainFileList files({QFile::encodeName(samples + sample).toStdString()});
        fendrel::PlainOptions options;
        options.options.rule = SplitRule(rule);
        // One parameter fills all three text fields, so each row needs only one column whichever
        // field its rule reads.
        options.options.linesText = options.options.delimiterText = options.options.columnsText =
            parameter.toStdString();
        options.options.separator = ColumnSeparator(separator);
        options.options.headerInAllFiles = header;
        // The output folder is passed with a trailing slash.
        options.options.outputFolder = QFile::encodeName(output.path() + "/").toStdString();
        fendrel::test::RecordingUi ui;
        fendrel::test::RecordingReport report;

        // The job must finish as Done with nothing reported, so a silent failure cannot pass as a
        // short result.
        QCOMPARE(fendrel::SplitJob(files, options, ui, report).Run(), fendrel::JobOutcome::Done);
        QVERIFY(report.reports.empty());
        // Sorted by name, the zero-padded numbers put piece 1 first and the highest piece last.
        const QStringList written = QDir(output.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written.size(), pieces);
        // For "customers.csv", base is "customers" and extension is ".csv", so the first piece
        // must be "customers-0001.csv".
        const QString base = sample.left(sample.lastIndexOf('.'));
        const QString extension = sample.mid(sample.lastIndexOf('.'));
        QCOMPARE(written.first(), base + "-0001" + extension);

        QFile first(output.filePath(written.first()));
        QFile last(output.filePath(written.last()));
        QVERIFY(first.open(QIODevice::ReadOnly) && last.open(QIODevice::ReadOnly));
        const QByteArray firstText = first.readAll();
        const QByteArray lastText = last.readAll();
        // On failure the message shows the first 120 bytes of the piece.
        QVERIFY2(firstText.startsWith(firstPieceStart), firstText.left(120).constData());
        QVERIFY2(lastText.startsWith(lastPieceStart), lastText.left(120).constData());
    }
};

FENDREL_TEST_MAIN(SamplesSplitTest)
#include "SamplesSplitTest.moc"
