/*
 * Checks the character scrambler against its rules. Each code is shifted by the repeating key
 * within 1..255, unscrambling restores it, an empty key throws, and an optional callback runs once
 * per character. The last test stores both plain and scrambled text through SettingsStore to check
 * that every code survives the settings file.
 */
#include <QTest>
#include <stdexcept>
#include <string>

#include "TempHome.h"
#include "app/ScrambleText.h"
#include "app/SettingsStore.h"

using fendrel::ScrambleText;
using fendrel::UnscrambleText;

namespace {

// Eight letters long, so key positions repeat every 8 characters.
const std::string kKey = "lanterns";

// Every code 1..255 once, in ascending order.
std::string AllCodes() {
    std::string text;
    // Code 0 is left out; the tests expect it neither in plain nor in scrambled text.
    for (int code = 1; code <= 255; ++code) text.push_back(static_cast<char>(code));
    return text;
}

}  // namespace

class ScrambleTextTest : public QObject {
    Q_OBJECT

  private slots:
    void codesWrapAtTwoHundredFiftyFive_data() {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("scrambled");
        // Codes wrap within 1..255. 200+100=300 becomes 300-255=45, 155+100 reaches 255 exactly,
        // 156+100=256 becomes 1, and 255+255=510 becomes 255.
        QTest::newRow("200 with 100 wraps to 45") << 200 << 100 << 45;
        QTest::newRow("155 with 100 stays 255") << 155 << 100 << 255;
        QTest::newRow("156 with 100 wraps to 1") << 156 << 100 << 1;
        QTest::newRow("1 with 108 gives 109") << 1 << 108 << 109;
        QTest::newRow("255 with 255 wraps to 255") << 255 << 255 << 255;
    }
    void codesWrapAtTwoHundredFiftyFive() {
        QFETCH(int, plain);
        QFETCH(int, key);
        QFETCH(int, scrambled);
        const std::string plainText(1, static_cast<char>(plain));
        const std::string keyText(1, static_cast<char>(key));
        const std::string scrambledText = ScrambleText(plainText, keyText);
        QCOMPARE(scrambledText.size(), std::size_t{1});
        QCOMPARE(static_cast<unsigned char>(scrambledText[0]), scrambled);
        QCOMPARE(UnscrambleText(scrambledText, keyText), plainText);
    }

    void keyRepeatsOverTheText() {
        // "lanterns" is 8 letters long: the 9th character uses the key's first letter again.
        const std::string text(9, '\x01');
        const std::string scrambled = ScrambleText(text, kKey);
        // Adding 1 to each letter of "lanterns" gives "mboufsot"; the ninth character uses "l"
        // again and gives "m".
        QCOMPARE(scrambled, std::string("mboufsot") + "m");
    }

    void everyCodeComesBackAtEveryKeyPosition() {
        // The codes shifted by one each round meet every letter of the key.
        for (std::size_t offset = 0; offset < kKey.size(); ++offset) {
            // A prefix of 0 to 7 "x" characters moves AllCodes along the key, so over the 8 rounds
            // every code meets every key letter.
            const std::string text = std::string(offset, 'x') + AllCodes();
            const std::string scrambled = ScrambleText(text, kKey);
            QCOMPARE(scrambled.size(), text.size());
            // Scrambled text must hold no zero byte anywhere.
            QVERIFY(scrambled.find('\0') == std::string::npos);
            QCOMPARE(UnscrambleText(scrambled, kKey), text);
        }
    }

    void textsLongerThanThirtyTwoThousandCharactersWork() {
        std::string text;
        while (text.size() <= 70000) text += AllCodes();
        const std::string scrambled = ScrambleText(text, kKey);
        QCOMPARE(scrambled.size(), text.size());
        QCOMPARE(UnscrambleText(scrambled, kKey), text);
    }

    void emptyTextGivesEmptyText() {
        QCOMPARE(ScrambleText("", kKey), std::string());
        QCOMPARE(UnscrambleText("", kKey), std::string());
    }

    void emptyKeyFails() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ScrambleText("abc", ""));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UnscrambleText("abc", ""));
    }

    void eventsArePumpedOncePerCharacter() {
        int pumps = 0;
        // The optional third argument is called once per character: 5 for "abcde", then 3 more for
        // "abc", giving 8.
        ScrambleText("abcde", kKey, [&] { ++pumps; });
        QCOMPARE(pumps, 5);
        UnscrambleText("abc", kKey, [&] { ++pumps; });
        QCOMPARE(pumps, 8);
    }

    void scrambledTextTravelsThroughTheSettingsFileUnchanged_data() {
        QTest::addColumn<QByteArray>("plain");
        const std::string all = AllCodes();
        std::string descending(all.rbegin(), all.rend());
        std::string hexAfterEveryCode;  // an escaped code followed by characters that read as digits
        // Each code is followed by "0aF", characters that an escaped code could wrongly read as
        // hex digits.
        for (const char c : all) hexAfterEveryCode += std::string(1, c) + "0aF";
        QTest::newRow("codes 1..255") << QByteArray::fromStdString(all);
        QTest::newRow("codes 255..1") << QByteArray::fromStdString(descending);
        QTest::newRow("digits after codes") << QByteArray::fromStdString(hexAfterEveryCode);
        QTest::newRow("a sample list") << QByteArray("/opt/fendrel/Samples/a.csv|/opt/fendrel/Samples/b.csv");
    }
    void scrambledTextTravelsThroughTheSettingsFileUnchanged() {
        QFETCH(QByteArray, plain);
        // Both the plain codes and their scrambled form, each as one character per code.
        const std::string scrambled = ScrambleText(plain.toStdString(), kKey);
        // fromLatin1 maps each byte to one character with the same code, as Recorded in the sample
        // tests reads it back.
        const QString values[] = {QString::fromLatin1(plain),
                                  QString::fromLatin1(scrambled.data(), qsizetype(scrambled.size()))};
        for (const QString& value : values) {
            // A new store for saving and another for reading, so the value must come back from the
            // file.
            fendrel::SettingsStore().SaveSetting("Snapshot", value);
            QCOMPARE(fendrel::SettingsStore().GetSetting("Snapshot", ""), value);
        }
    }
};

FENDREL_TEST_MAIN(ScrambleTextTest)
#include "ScrambleTextTest.moc"
