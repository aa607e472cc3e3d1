/*
 * Walks two JSON trees in parallel and records a test failure at each point where they part.
 * Objects and arrays are descended into recursively with the path extended, and everything else is
 * compared as a whole. The expectations are non-fatal, so one call can report several differences.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace pcp::test {

// Compares two JSON values member by member, naming the path of each
// difference (dados.produtos[0].peso), so a failure shows what differs.
inline void expectSameJson(const QJsonValue& expected, const QJsonValue& actual, const QString& path = QStringLiteral("$"))
{
    if (expected.isObject() && actual.isObject()) {
        const QJsonObject want = expected.toObject();
        const QJsonObject got = actual.toObject();
        for (auto member = want.begin(); member != want.end(); ++member) {
            EXPECT_TRUE(got.contains(member.key())) << "missing " << (path + "." + member.key()).toStdString();
            // EXPECT_TRUE doesn't stop the loop, so this second check keeps a missing member from
            // being reported again as a differing value.
            if (got.contains(member.key()))
                expectSameJson(member.value(), got.value(member.key()), path + "." + member.key());
        }
        // The first loop sees just the expected members; this one finds the extra ones.
        for (auto member = got.begin(); member != got.end(); ++member)
            EXPECT_TRUE(want.contains(member.key())) << "unexpected " << (path + "." + member.key()).toStdString();
        return;
    }
    if (expected.isArray() && actual.isArray()) {
        const QJsonArray want = expected.toArray();
        const QJsonArray got = actual.toArray();
        EXPECT_EQ(want.size(), got.size()) << "rows of " << path.toStdString();
        // With 3 rows against 2, the size failure is recorded and rows 0 and 1 are still compared.
        for (qsizetype index = 0; index < std::min(want.size(), got.size()); ++index)
            expectSameJson(want.at(index), got.at(index), QStringLiteral("%1[%2]").arg(path).arg(index));
        return;
    }
    // Values of different kinds, such as an object against a number, also end here. Each is
    // wrapped in an array because a QJsonDocument takes an array or object at its top level, so 5
    // prints as [5].
    EXPECT_EQ(expected, actual) << path.toStdString() << ": expected "
                                << QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact).toStdString()
                                << ", got " << QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace pcp::test
