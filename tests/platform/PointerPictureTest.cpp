/*
 * Checks that pointer pictures load from icon and pointer files: a pointer file keeps its stored
 * hot spot, an icon points from its centre, and a file that isn't a picture or doesn't exist
 * throws a step failure. Test files are written by Qt's ICO writer into a temporary folder, and
 * pointer files are made by patching the icon's header.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "TempHome.h"
#include "engine/StepFailure.h"
#include "platform/PointerPicture.h"

class PointerPictureTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;

    // An icon file of the given size; with a hot spot it is turned into a pointer file.
    QString WritePicture(const QString& name, int size, const QPoint* hotSpot) {
        // An empty path comes back when saving or reopening fails.
        const QString path = folder_.filePath(name);
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        if (!image.save(path, "ICO")) return {};
        if (hotSpot != nullptr) {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite)) return {};
            QByteArray bytes = file.readAll();
            // Icon and pointer files share one layout: byte 2 is the file type, and in a pointer
            // file the first directory entry's fields at bytes 10 and 12 hold the hot spot x and
            // y; only their low bytes are written here.
            bytes[2] = 2;  // type: pointer
            bytes[10] = static_cast<char>(hotSpot->x());
            bytes[12] = static_cast<char>(hotSpot->y());
            file.seek(0);
            file.write(bytes);
        }
        return path;
    }

  private slots:
    void pointerFileGivesItsHotSpot() {
        const QPoint hotSpot(5, 9);
        const QCursor pointer = fendrel::LoadPointerPicture(WritePicture("HAND-M.CUR", 32, &hotSpot));
        QCOMPARE(pointer.shape(), Qt::BitmapCursor);
        QCOMPARE(pointer.hotSpot(), hotSpot);
        QCOMPARE(pointer.pixmap().size(), QSize(32, 32));
    }

    void iconPointsWithItsCentre() {
        const QCursor pointer = fendrel::LoadPointerPicture(WritePicture("drag.ico", 32, nullptr));
        // A 32 by 32 icon gives half its size on each axis, (16, 16).
        QCOMPARE(pointer.hotSpot(), QPoint(16, 16));
    }

    void unreadableOrMissingFileFails() {
        QFile file(folder_.filePath("broken.cur"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QVERIFY_THROWS_EXCEPTION(fendrel::StepFailure, fendrel::LoadPointerPicture(file.fileName()));
        QVERIFY_THROWS_EXCEPTION(fendrel::StepFailure,
                                 fendrel::LoadPointerPicture(folder_.filePath("none.ico")));
    }
};

FENDREL_TEST_MAIN(PointerPictureTest)
#include "PointerPictureTest.moc"
