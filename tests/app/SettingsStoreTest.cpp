/*
 * Checks the per-user settings store. The tests cover where its file lives, defaults for absent
 * keys, empty values, keys that differ only in case, persistence across instances, a failed write
 * and texts the INI format could misread. init deletes the file first, so each test starts with no
 * stored values.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "TempHome.h"
#include "app/SettingsStore.h"

using fendrel::SettingsStore;

class SettingsStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // Every test starts with no store file.
        QFile::remove(SettingsStore().FileName());
    }

    void fileIsPerUserUnderTheMakersName() {
        // The expected path is built from XDG_CONFIG_HOME, the maker folder and the program name.
        const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Norvane/Fendrel.conf";
        QCOMPARE(SettingsStore().FileName(), expected);
        SettingsStore().SaveSetting("Text4", "3");
        // Saving creates the file on disk.
        QVERIFY(QFile::exists(expected));
    }

    void absentKeyGivesTheDefault() {
        SettingsStore store;
        QCOMPARE(store.GetSetting("Snapshot", ""), QString(""));
        QCOMPARE(store.GetSetting("Snapshot", "False"), QString("False"));
        QCOMPARE(store.GetSetting("Number Of Lines", "3"), QString("3"));
    }

    void emptyValueIsPresent() {
        SettingsStore store;
        store.SaveSetting("Text7", "");
        // An empty stored value beats the default, in this instance and in a new one.
        QCOMPARE(store.GetSetting("Text7", "/home/user/Desktop/"), QString(""));
        QCOMPARE(SettingsStore().GetSetting("Text7", "x"), QString(""));
    }

    void keysDifferingInCaseAreOneKey() {
        SettingsStore store;
        store.SaveSetting("Number Of Lines", "10");
        QCOMPARE(store.GetSetting("number of lines", "3"), QString("10"));
        QCOMPARE(store.GetSetting("NUMBER OF LINES", "3"), QString("10"));
        store.SaveSetting("NUMBER of lines", "20");
        QCOMPARE(store.GetSetting("Number Of Lines", "3"), QString("20"));

        // The file holds the one key, spelled as first written, in the section "Fendrel".
        QSettings file(store.FileName(), QSettings::IniFormat);
        // Direct QSettings access checks the file itself: one section named "Fendrel" holding one
        // key under its first spelling with the latest value.
        QCOMPARE(file.childGroups(), QStringList{"Fendrel"});
        file.beginGroup("Fendrel");
        QCOMPARE(file.childKeys(), QStringList{"Number Of Lines"});
        QCOMPARE(file.value("Number Of Lines").toString(), QString("20"));
    }

    void valuesSurviveANewInstance() {
        {
            SettingsStore store;
            store.SaveSetting("Option1", "True");
            store.SaveSetting("Every X Character", ",");
            store.SaveSetting("Separated By", "; ,=\"");
            store.SaveSetting("Text7", "/tmp/out dir/");
        }
        SettingsStore reopened;
        // The lowercase lookup finds the key saved as "Option1".
        QCOMPARE(reopened.GetSetting("option1", "1"), QString("True"));
        QCOMPARE(reopened.GetSetting("Every X Character", ""), QString(","));
        QCOMPARE(reopened.GetSetting("Separated By", ""), QString("; ,=\""));
        QCOMPARE(reopened.GetSetting("Text7", ""), QString("/tmp/out dir/"));
    }

    void readSeesAWriteOfAnotherInstance() {
        SettingsStore first;
        SettingsStore second;
        QCOMPARE(first.GetSetting("Extension", "csv"), QString("csv"));
        second.SaveSetting("Extension", "txt");
        // The second store's write shows up in the first store's next read, so reads are not
        // served from a copy taken at construction.
        QCOMPARE(first.GetSetting("Extension", "csv"), QString("txt"));
    }

    void writeToAnUnwritableFileThrows() {
        SettingsStore store;
        store.SaveSetting("Check1", "0");
        const QString folder = QFileInfo(store.FileName()).absolutePath();
        // Tests run as root, so take the file's place with a folder rather than relying on permissions.
        QVERIFY(QFile::remove(store.FileName()));
        // A folder at the file's path makes the write fail, and SaveSetting must throw
        // std::runtime_error.
        QVERIFY(QDir().mkpath(store.FileName()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, store.SaveSetting("Check1", "1"));
        QVERIFY(QDir(store.FileName()).removeRecursively());
        // Only the file's place was taken; the folder holding it must still exist.
        QVERIFY(QDir(folder).exists());
    }

    void textsTheFileFormatCouldMisread_data() {
        QTest::addColumn<QString>("value");
        // Each row is text that QSettings' INI format could trim, read as a variant or list,
        // unescape or treat as a comment. Each must come back unchanged.
        QTest::newRow("blanks around") << QString("  padded  ");
        QTest::newRow("variant marker") << QString("@Variant(abc)");
        QTest::newRow("at signs") << QString("@@");
        QTest::newRow("list separators") << QString("a,b;c=d");
        QTest::newRow("backslash escape") << QString("\\x41\\n\"q\"");
        QTest::newRow("comment marks") << QString("#;x");
    }
    void textsTheFileFormatCouldMisread() {
        QFETCH(QString, value);
        fendrel::SettingsStore().SaveSetting("Separated By", value);
        QCOMPARE(fendrel::SettingsStore().GetSetting("Separated By", ""), value);
    }
};

FENDREL_TEST_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
