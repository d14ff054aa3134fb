/*
 * Tests the XML property-list reader. It must read every value type from a corpus file, read the
 * versions dictionary, refuse a set of malformed lists while filling in an error text, bound
 * nesting depth, fail the dictionary form for a non-dictionary root, and refuse a list whose
 * entities expand ten-fold per level. Parse wraps a body in a plist root so that the cases only
 * need to write values.
 */
#include "BWClasses/BWPropertyList.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>

namespace {

QVariant Parse(const QByteArray& body, QString* error = nullptr)
{
    // error is passed through unchanged and may be null.
    return BWPropertyList::propertyListFromData("<plist version=\"1.0\">" + body + "</plist>", error);
}

} // namespace

TEST(PropertyList, ReadsEveryValueType)
{
    // The directory macro and the file name are joined by adjacent string-literal concatenation.
    const std::string seed = testsupport::ReadFile(PLIST_CORPUS_DIR "/types.xml");
    QString error;
    QVariant value = BWPropertyList::propertyListFromData(QByteArray::fromStdString(seed), &error);
    ASSERT_TRUE(value.isValid()) << error.toStdString();
    const QVariantList list = value.toList();
    ASSERT_EQ(list.size(), 12);
    // Signed integers come back as qint64; the largest unsigned 64-bit value does not fit and
    // comes back as quint64.
    EXPECT_EQ(list[0], QVariant(qint64(-42)));
    EXPECT_EQ(list[1], QVariant(qint64(31)));
    EXPECT_EQ(list[2], QVariant(quint64(18446744073709551615ull)));
    EXPECT_EQ(list[3], QVariant(3.25));
    // NaN never compares equal to itself, so isnan is used instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(list[4].toDouble()));
    EXPECT_EQ(list[5], QVariant(true));
    EXPECT_EQ(list[6], QVariant(false));
    // The date is compared as a point in time against the same instant parsed as ISO 8601 UTC.
    EXPECT_EQ(list[7].toDateTime(), QDateTime::fromString("2024-03-01T12:30:00Z", Qt::ISODate));
    EXPECT_EQ(list[8].toByteArray(), "Hello, world!");
    // An empty string element gives an empty QString, not an invalid variant.
    EXPECT_EQ(list[9], QVariant(QString()));
    EXPECT_EQ(list[10].typeId(), QMetaType::QVariantMap);
    // Reaches into a dictionary nested two arrays deep.
    EXPECT_EQ(list[11].toList()[0].toList()[0].toMap().value("k"), "v");
}

TEST(PropertyList, ReadsTheVersionsDictionary)
{
    const std::string seed = testsupport::ReadFile(PLIST_CORPUS_DIR "/versions.xml");
    QVariantMap versions;
    ASSERT_TRUE(BWPropertyList::dictionaryFromData(QByteArray::fromStdString(seed), &versions));
    const QVariantMap entry = versions.value("org.mirrorlane.Mirrorlane").toMap();
    EXPECT_EQ(entry.value("version"), "2.2");
    EXPECT_EQ(entry.value("description"), "Faster copies & fewer surprises.");
}

TEST(PropertyList, RefusesMalformedListsWithAReason)
{
    // Each case fails differently: empty or non-XML input, a wrong root, zero or two values, an
    // unpaired key or value, markup inside a key or string, unparsable or over-64-bit numbers,
    // dates and data, content inside true, an unknown element, unclosed elements, a second root,
    // and stray text.
    const QByteArray cases[] = {
        "",
        "not xml at all",
        "<dict><key>a</key><string>b</string></dict>",                // no plist root
        "<plist version=\"1.0\"></plist>",                              // no value
        "<plist><string>a</string><string>b</string></plist>",          // two values
        "<plist><dict><key>a</key></dict></plist>",                     // key without value
        "<plist><dict><string>a</string></dict></plist>",               // value without key
        "<plist><dict><key>a<b/></key><string>b</string></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer>99999999999999999999999</integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><date>yesterday</date></plist>",
        "<plist><data>!!!!</data></plist>",
        "<plist><true>yes</true></plist>",
        "<plist><string>a<b>c</b></string></plist>",
        "<plist><unknown/></plist>",
        "<plist><array><string>a</string></plist>",
        "<plist><string>a</string></plist><plist/>",
        "<plist>text<string>a</string></plist>",
        "<plist><dict><key>x</key><string>unterminated",
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.toStdString());
        QString error;
        EXPECT_FALSE(BWPropertyList::propertyListFromData(text, &error).isValid());
        // Every refusal must come with a non-empty reason.
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(PropertyList, NestingIsBounded)
{
    auto nested = [](int depth) {
        // For example, depth 2 gives <array><array></array></array>.
        return QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth);
    };
    // Exactly kMaxDepth levels are accepted; one more is refused with a message that mentions the
    // depth.
    EXPECT_TRUE(Parse(nested(BWPropertyList::kMaxDepth)).isValid());
    QString error;
    EXPECT_FALSE(Parse(nested(BWPropertyList::kMaxDepth + 1), &error).isValid());
    EXPECT_TRUE(error.contains("deeply"));
    EXPECT_FALSE(Parse(nested(100000)).isValid());  // returns instead of exhausting the stack
}

TEST(PropertyList, DictionaryFormNeedsADictionary)
{
    QVariantMap map{{"untouched", 1}};
    QString error;
    // An array root is not a dictionary, so the call fails and the existing map entry survives.
    EXPECT_FALSE(BWPropertyList::dictionaryFromData("<plist><array/></plist>", &map, &error));
    EXPECT_EQ(map.value("untouched"), 1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(BWPropertyList::dictionaryFromData(
        "<plist><dict><key>a</key><string>1</string><key>a</key><string>2</string></dict></plist>", &map));
    EXPECT_EQ(map.value("a"), "2");  // the last of repeated keys
}

TEST(PropertyList, EntitiesDoNotExplode)
{
    // Entity a holds a fixed run of letters; each later entity builds on the one before.
    QByteArray bomb = "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    const char* previous = "a";
    const char* names[] = {"b", "c", "d", "e", "f", "g", "h", "i"};
    for (const char* name : names) {
        // Each new entity holds ten references to the previous one, so the expanded size grows
        // ten-fold per level; across the eight entities b to i, &i; stands for 10^8 copies of a's
        // text.
        bomb += QByteArray("<!ENTITY ") + name + " \"" + QByteArray("&") .append(previous).append(';').repeated(10) + "\">";
        previous = name;
    }
    bomb += "]><plist><string>&i;</string></plist>";
    QString error;
    QVariant value = BWPropertyList::propertyListFromData(bomb, &error);
    // Only refusal is checked, not the wording of the error.
    EXPECT_FALSE(value.isValid());
}
