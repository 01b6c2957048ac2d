/*
 * Checks AddFolder, the scan behind "Add All File(s) In Folder". It walks a tree level by level
 * and calls a pump to serve the window; when the pump returns false, the walk stops. Each matching
 * file goes to a row callback as a path passed through RemoveDoubleBackslashes. The tests build
 * real trees under a temporary folder and scan them through PosixFileSystem, or through
 * FailingFileSystem, which throws a chosen errno for chosen paths. init makes a fresh "tree"
 * folder for each test, and cleanup removes it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "engine/Locations.h"
#include "filelist/AddFolder.h"
#include "filelist/RemoveDoubleBackslashes.h"
#include "platform/PosixFileSystem.h"

using namespace fendrel;

namespace {

struct Report {
    QString description;
    QString location;
    int step = 0;
};

// Converts each report to QString fields and keeps them in arrival order. init clears them between
// tests.
class RecordingReport : public ErrorReport {
  public:
    void Report(const std::string& description, const std::string& location, int step) override {
        reports.push_back({QString::fromStdString(description), QString::fromStdString(location), step});
    }
    std::vector<::Report> reports;
};

// The real file system, with chosen folders failing as unreadable, gone or broken ones do (the tests
// run as root, so permission bits cannot make a folder unreadable).
class FailingFileSystem : public PosixFileSystem {
  public:
    // Keys must equal the path exactly as the scan asks for it; the tests give folders with a
    // trailing slash. The value is the errno to throw.
    std::map<QString, int> subFoldersFail, filesFail, attributesFail;

    QStringList SubFolderNames(const QString& folder) const override {
        Check(subFoldersFail, folder);
        return PosixFileSystem::SubFolderNames(folder);
    }
    QStringList FileNames(const QString& folder, const QString& pattern) const override {
        Check(filesFail, folder);
        return PosixFileSystem::FileNames(folder, pattern);
    }
    int Attributes(const QString& path) const override {
        Check(attributesFail, path);
        return PosixFileSystem::Attributes(path);
    }

  private:
    // Throws before delegating, so a failing path never reaches the real listing. Because the
    // error uses the generic category, its message is the system text, for example "Input/output
    // error" for EIO.
    static void Check(const std::map<QString, int>& failing, const QString& path) {
        auto found = failing.find(path);
        if (found != failing.end())
            throw std::system_error(found->second, std::generic_category(), "listing");
    }
};

}  // namespace

class AddFolderTest : public QObject {
    Q_OBJECT

  private:
    // One temporary folder serves every test of this object. Each test works in the "tree" folder
    // inside it.
    QTemporaryDir temp_;
    QString root_;
    RecordingReport report_;
    int pumps_ = 0;

    QString Path(const QString& relative) const { return root_ + u'/' + relative; }
    void MakeFolder(const QString& relative) { QVERIFY(QDir().mkpath(Path(relative))); }
    void MakeFile(const QString& relative) {
        QFile file(Path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x\n");
    }
    // The row the scan adds for a file of the tree.
    QString Row(const QString& relative) const { return RemoveDoubleBackslashes(Path(relative)); }

    // Scans the tree for the extension answer, as "Add All File(s) In Folder" does.
    QStringList Scan(const FileSystem& fileSystem, const QString& answer) {
        // This pump always allows going on, so Scan walks the whole tree and only counts the
        // window calls in pumps_.
        AddFolder adder(fileSystem, report_, [this] {
            ++pumps_;
            return true;
        });
        // Steps carries the location for the scan's reports. A folder whose files cannot be listed
        // is reported under kAddAllFilesInFolder.
        Steps steps(report_, location::kAddAllFilesInFolder);
        QStringList rows;
        // The pattern is "*." plus the answer, so "csv" gives "*.csv", "*" gives "*.*" and ".csv"
        // gives "*..csv".
        adder.AddFilesOfTree(root_, "*." + answer, steps, [&](const QString& row) { rows.append(row); });
        return rows;
    }
    QStringList Scan(const QString& answer) { return Scan(PosixFileSystem(), answer); }

    static QStringList Sorted(QStringList list) {
        list.sort();
        return list;
    }

  private slots:
    void init() {
        QVERIFY(temp_.isValid());
        root_ = temp_.path() + QStringLiteral("/tree");
        QVERIFY(QDir().mkpath(root_));
        report_.reports.clear();
        pumps_ = 0;
    }
    // Names that do not decode are beyond QDir, so the tree goes by its bytes.
    void cleanup() { std::filesystem::remove_all(QFile::encodeName(root_).toStdString()); }

    // Closing the window during a scan ends the walk where it is: no file is added after the pump that
    // said stop, and the window is not served again.
    void AScanStopsWhenThePumpSaysSo() {
        MakeFolder("A/deep");
        MakeFile("a.csv");
        MakeFile("A/b.csv");
        MakeFile("A/deep/c.csv");
        const PosixFileSystem fileSystem;
        // For each allowed, the pump says yes that many times and then no. For example, allowed 2
        // means the third call refuses.
        for (int allowed = 0; allowed < 8; ++allowed) {
            int pumps = 0;
            AddFolder adder(fileSystem, report_, [&] { return ++pumps <= allowed; });
            Steps steps(report_, location::kAddAllFilesInFolder);
            QStringList rows;
            adder.AddFilesOfTree(root_, "*.csv", steps, [&](const QString& row) { rows.append(row); });
            // Either the walk ended with all three files or it stopped. If it stopped, the
            // refusing call was the last call of the pump.
            QVERIFY(adder.Stopped() || rows.size() == 3);
            if (adder.Stopped()) QCOMPARE(pumps, allowed + 1);
            QVERIFY(rows.size() <= 3);
        }
        QVERIFY(report_.reports.empty());
    }

    void FilesComeFolderByFolderLevelByLevel() {
        MakeFolder("A/deep");
        MakeFolder("B/deeper");
        MakeFile("a.csv");
        MakeFile("A/b.csv");
        MakeFile("B/c.csv");
        MakeFile("A/deep/d.csv");
        MakeFile("B/deeper/e.csv");

        // Within a level, folders come in the order of their parents and then in listing order.
        PosixFileSystem fileSystem;
        // The expected order is built from the real listing order of level one, since listings are
        // not sorted. If B comes before A, the order is a.csv, B/c.csv, A/b.csv, B/deeper/e.csv,
        // A/deep/d.csv.
        const QStringList level1 = fileSystem.SubFolderNames(root_);
        QStringList expected{Row("a.csv")};
        for (const QString& folder : level1) expected << Row(folder + (folder == "A" ? "/b.csv" : "/c.csv"));
        for (const QString& folder : level1)
            expected << Row(folder + (folder == "A" ? "/deep/d.csv" : "/deeper/e.csv"));

        QCOMPARE(Scan("csv"), expected);
        QVERIFY(report_.reports.empty());
        // The tree has five folders: the root, A, B, deep and deeper.
        QVERIFY(pumps_ >= 5);  // the window is served at least once per folder

        QStringList folders{root_ + u'/'};
        AddFolder adder(fileSystem, report_, [] { return true; });
        // Extends the list in place, breadth first. Each folder keeps its trailing slash.
        adder.GetSubDirectories2016(folders, true);
        QCOMPARE(folders.size(), 5);
        QCOMPARE(folders[0], root_ + u'/');
        QCOMPARE(folders[1], Path(level1[0] + u'/'));
        // Entry 3 is one of the two level-two folders; which one depends on the listing order.
        QVERIFY(folders[3].endsWith(QStringLiteral("/deep/")) ||
                folders[3].endsWith(QStringLiteral("/deeper/")));
    }

    void WithoutRecursionOnlyOneLevelIsAdded() {
        MakeFolder("A/deep");
        QStringList folders{root_ + u'/'};
        const PosixFileSystem fileSystem;
        AddFolder adder(fileSystem, report_, [] { return true; });
        // Without recursion, only the root's direct sub-folders are appended, so A/deep is left
        // out.
        adder.GetSubDirectories2016(folders, false);
        QCOMPARE(folders, (QStringList{root_ + u'/', Path("A/")}));
    }

    void TildeNamesHiddenFilesAndFoldersAreLeftOut() {
        MakeFile("~lock.csv");
        MakeFile(".hidden.csv");
        MakeFile("REPORT.CSV");
        MakeFile("x.csv");
        MakeFile("notes.txt");
        MakeFolder("folder.csv");
        // Names starting with "~" or "." are skipped. Matching ignores case, so REPORT.CSV is
        // found, and a folder whose name matches the pattern is not a row.
        QCOMPARE(Sorted(Scan("csv")), Sorted({Row("REPORT.CSV"), Row("x.csv")}));
    }

    void StarTakesEveryFileAlsoWithoutExtension() {
        MakeFile("README");
        MakeFile("a.csv");
        MakeFile("b.txt");
        MakeFile("~tmp");
        MakeFile(".profile");
        // Even with "*", names starting with "~" or "." stay out.
        QCOMPARE(Sorted(Scan("*")), Sorted({Row("README"), Row("a.csv"), Row("b.txt")}));
    }

    void AnswerWithALeadingDotFindsNothing() {
        MakeFile("a.csv");
        QVERIFY(Scan(".csv").isEmpty());
    }

    void FoldersWithBadCharactersAreNotScanned() {
        MakeFolder("good");
        MakeFile("good/in.csv");
        const QByteArray base = QFile::encodeName(root_) + '/';
        // These names are made with raw bytes through mkdir: a control character, a '?' and a byte
        // that does not decode. Each folder holds a matching file one level down, so any scan of
        // them would show up.
        for (QByteArray name : {QByteArray("ctl\x01"), QByteArray("what?"), QByteArray("raw\xff")}) {
            QVERIFY(::mkdir(base + name, 0755) == 0);
            QVERIFY(::mkdir(base + name + "/below", 0755) == 0);
            const int fd = ::creat(base + name + "/below/x.csv", 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QCOMPARE(Scan("csv"), QStringList{Row("good/in.csv")});
    }

    void ALinkLoopIsScannedOnce() {
        MakeFolder("sub");
        MakeFile("a.csv");
        MakeFile("sub/b.csv");
        // sub/up leads back to the root and alias leads to sub, giving a loop and a second path to
        // sub. Each real folder must be scanned only once.
        QVERIFY(::symlink(QFile::encodeName(root_).constData(),
                          QFile::encodeName(Path("sub/up")).constData()) == 0);
        QVERIFY(::symlink(QFile::encodeName(Path("sub")).constData(),
                          QFile::encodeName(Path("alias")).constData()) == 0);
        const QStringList rows = Scan("csv");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], Row("a.csv"));
        QVERIFY(rows[1] == Row("sub/b.csv") || rows[1] == Row("alias/b.csv"));
        QVERIFY(report_.reports.empty());
    }

    void FailingFoldersAreDroppedSilentlyOrKept_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("ownFilesAdded");
        // EACCES and ENOENT drop the folder without a report. EIO keeps it, so its own file is
        // added, but its sub-folders stay unlisted in every case.
        QTest::newRow("permission denied") << EACCES << false;
        QTest::newRow("path not found") << ENOENT << false;
        QTest::newRow("other failure keeps the folder") << EIO << true;
    }
    void FailingFoldersAreDroppedSilentlyOrKept() {
        QFETCH(int, error);
        QFETCH(bool, ownFilesAdded);
        MakeFolder("locked/inner");
        MakeFolder("open");
        MakeFile("a.csv");
        MakeFile("locked/x.csv");
        MakeFile("locked/inner/y.csv");
        MakeFile("open/z.csv");
        FailingFileSystem fileSystem;
        // Only the sub-folder listing of "locked" fails; listing its files still works.
        fileSystem.subFoldersFail[Path("locked/")] = error;

        QStringList expected{Row("a.csv"), Row("open/z.csv")};
        if (ownFilesAdded) expected << Row("locked/x.csv");
        QCOMPARE(Sorted(Scan(fileSystem, "csv")), Sorted(expected));
        QVERIFY(report_.reports.empty());
    }

    void AChosenFolderThatCannotBeListedAddsNothing() {
        MakeFolder("sub");
        MakeFile("a.csv");
        MakeFile("sub/b.csv");
        FailingFileSystem fileSystem;
        // When the chosen folder's sub-folders cannot be listed with EACCES, the root is dropped,
        // so even a.csv is not added and nothing is reported.
        fileSystem.subFoldersFail[root_ + u'/'] = EACCES;
        QVERIFY(Scan(fileSystem, "csv").isEmpty());
        QVERIFY(report_.reports.empty());
    }

    void AFailureBeforeTheFirstFolderIsExaminedIsReported() {
        MakeFolder("sub");
        MakeFile("a.csv");
        MakeFile("sub/b.csv");
        FailingFileSystem fileSystem;
        // Only the attributes check of the root fails. That one failure is reported at step 110
        // under kGetSubDirectories.
        fileSystem.attributesFail[root_ + u'/'] = EIO;
        // The chosen folder stays in the list, unexamined: its own files are added, nothing below it.
        QCOMPARE(Scan(fileSystem, "csv"), QStringList{Row("a.csv")});
        QCOMPARE(report_.reports.size(), size_t{1});
        QCOMPARE(report_.reports[0].location, QString::fromLatin1(location::kGetSubDirectories));
        QCOMPARE(report_.reports[0].step, 110);
        QVERIFY(report_.reports[0].description.contains(QStringLiteral("Input/output error")));
    }

    void AFolderWhoseFilesCannotBeListedIsReportedAndTheScanGoesOn() {
        MakeFolder("A");
        MakeFolder("B");
        MakeFile("A/a.csv");
        MakeFile("B/b.csv");
        FailingFileSystem fileSystem;
        // Only A's file listing fails. That failure is reported once at step 126, and the scan
        // still adds B's file.
        fileSystem.filesFail[Path("A/")] = EIO;
        QCOMPARE(Scan(fileSystem, "csv"), QStringList{Row("B/b.csv")});
        QCOMPARE(report_.reports.size(), size_t{1});
        QCOMPARE(report_.reports[0].location, QString::fromLatin1(location::kAddAllFilesInFolder));
        QCOMPARE(report_.reports[0].step, 126);
    }

    void GetFilesInFolderListsHiddenFilesButNoFolders() {
        MakeFile(".hidden.csv");
        MakeFile("b.csv");
        MakeFolder("c.csv");
        PosixFileSystem fileSystem;
        AddFolder adder(fileSystem, report_, [] { return true; });
        // Returns bare names, not paths, with or without a trailing slash on the folder. Unlike
        // the scan, it keeps hidden files, but it still leaves out folders. A missing folder
        // throws instead of being reported.
        QCOMPARE(Sorted(adder.GetFilesInFolder(root_, "*.csv")), (QStringList{".hidden.csv", "b.csv"}));
        QCOMPARE(Sorted(adder.GetFilesInFolder(root_ + u'/', "*.csv")),
                 (QStringList{".hidden.csv", "b.csv"}));
        QVERIFY(adder.GetFilesInFolder(root_, "*.txt").isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::system_error, adder.GetFilesInFolder(Path("missing"), "*.*"));
    }

    void DoesFileExistOnlyForFiles() {
        MakeFile("a.csv");
        MakeFolder("dir");
        // Only a regular file and a link to one count. A folder, a missing path, a FIFO and an
        // empty path do not.
        QVERIFY(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0644) == 0);
        QVERIFY(::symlink(QFile::encodeName(Path("a.csv")).constData(),
                          QFile::encodeName(Path("link")).constData()) == 0);
        PosixFileSystem fileSystem;
        AddFolder adder(fileSystem, report_, [] { return true; });
        QVERIFY(adder.DoesFileExist(Path("a.csv")));
        QVERIFY(adder.DoesFileExist(Path("link")));
        QVERIFY(!adder.DoesFileExist(Path("dir")));
        QVERIFY(!adder.DoesFileExist(Path("missing")));
        QVERIFY(!adder.DoesFileExist(Path("pipe")));
        QVERIFY(!adder.DoesFileExist(QString()));
    }

    void AttributesMapToTheScanBits() {
        MakeFile("a.csv");
        MakeFile(".h.csv");
        MakeFolder(".git");
        QVERIFY(::symlink(QFile::encodeName(Path("a.csv")).constData(),
                          QFile::encodeName(Path("link")).constData()) == 0);
        PosixFileSystem fileSystem;
        // Each kind of entry gives its own value, and a trailing slash on a folder does not change
        // it. A link gives the plain file's 32 with 1024 added, and a missing path throws.
        QCOMPARE(fileSystem.Attributes(Path("a.csv")), 32);
        QCOMPARE(fileSystem.Attributes(Path(".h.csv")), 34);
        QCOMPARE(fileSystem.Attributes(Path(".git")), 18);
        QCOMPARE(fileSystem.Attributes(Path(".git/")), 18);
        QCOMPARE(fileSystem.Attributes(Path("link")), 32 + 1024);
        QVERIFY_THROWS_EXCEPTION(std::system_error, fileSystem.Attributes(Path("missing")));
        // IsRootFolder is true for "/" and false for the test tree.
        QVERIFY(fileSystem.IsRootFolder("/"));
        QVERIFY(!fileSystem.IsRootFolder(root_));
    }
};

// QTEST_MAIN supplies main. The moc include is needed because a Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(AddFolderTest)
#include "AddFolderTest.moc"
