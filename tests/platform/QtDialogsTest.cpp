/*
 * Checks the Qt-backed dialogs: AsShown turns the CR LF and bare CR breaks used in message texts
 * into LF, and a warning shows as a plain-text message box. No user closes that box, so a
 * zero-delay timer fires once its modal loop runs, records the text and format, and accepts it.
 */
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "TempHome.h"
#include "platform/QtDialogs.h"

using fendrel::QtDialogs;

class QtDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void LineBreaksAreShown_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // A CR LF pair becomes one LF while each bare CR becomes its own LF, so the double CR in
        // error texts gives an empty line.
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\nb";
        QTest::newRow("two CRs make an empty line") << "a\r\rb"
                                                    << "a\n\nb";
        QTest::newRow("LF stays") << "a\nb"
                                  << "a\nb";
        QTest::newRow("nothing to do") << "Done."
                                       << "Done.";
    }
    void LineBreaksAreShown() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QtDialogs::AsShown(text), shown);
    }

    // A file name that looks like markup is shown as it is, not rendered.
    void MessagesArePlainText() {
        QString seenText;
        Qt::TextFormat seenFormat = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seenText = box->text();
            seenFormat = box->textFormat();
            box->accept();
        });
        QtDialogs dialogs;
        dialogs.ShowWarning("<b>x.csv</b>\r\nin here", "Application Error");
        // The markup survives as typed and only the line break is converted.
        QCOMPARE(seenText, QStringLiteral("<b>x.csv</b>\nin here"));
        QCOMPARE(seenFormat, Qt::PlainText);
    }
};

FENDREL_TEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
