#pragma once

#include "CliRun.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "pali/PaliText.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

namespace kelvara::cli::test {

// One dictionary row of the fixture; text in CSX+ (à is ā). NoAccentSort is made from the Pali.
struct FixtureEntry {
    QString pali;
    int defn;
    QVariant grammar;
    QString meaning;
    QString group;
    QVariant inflectInfo;
    QVariant baseWord;
    QVariant baseDefn;
    QVariant funcStem;
};

// The fixture dictionary, in its stored order: two entries of one Pali, one with the five nullable
// fields null and an apostrophe in its Meaning, a Pali letter (và), an apostrophe in a Pali, and
// every word class.
inline const QVector<FixtureEntry>& fixtureEntries() {
    static const QVector<FixtureEntry> entries{
        {"dhamma", 1, "masc", "teaching", "N", "a", {}, {}, "dhamm"},
        {"dhamma", 2, {}, "nature's way", "N", {}, {}, {}, {}},
        {"gacchati", 1, "pr", "goes", "V", "pr", {}, {}, "gacch"},
        {"gata", 1, "pp", "gone", "P", "pp", "gacchati", 1, "gat"},
        {QStringLiteral("gantv\u00E0"), 1, "abs", "having gone", "P", "abs.ger", "gacchati", 1, {}},
        {"vata", 1, "interj", "alas", "I", "interj", {}, {}, {}},
        {QStringLiteral("v\u00E0"), 1, "conj", "or", "I", "conj", {}, {}, {}},
        {"ti", 1, "ind", "thus", "I", "ref", {}, {}, {}},
        {"tass'eva", 1, "phrase", "of that only", "I", "phrase", {}, {}, {}},
    };
    return entries;
}

// A temporary working directory holding Dictionary.mdb (the entries above) and an empty
// Ancillary.mdb, each optional; the previous working directory comes back afterwards.
class CliFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    void createDictionary() const {
        const Database db = Database::create(m_dir.filePath(kDictionaryFile));
        createSchema(db, kDictionaryFile);
        for (const FixtureEntry& e : fixtureEntries()) {
            db.execute(
                QStringLiteral("insert into PaliDictionary (Pali, Defn, NoAccentSort, Grammar, Meaning, "
                               "Source, InflectGroup, InflectInfo, BaseWord, BaseDefn, FuncStem, Regular) "
                               "values (?, ?, ?, ?, ?, 'test', ?, ?, ?, ?, ?, 'Y')"),
                {e.pali, e.defn, StripAccents(e.pali), e.grammar, e.meaning, e.group, e.inflectInfo,
                 e.baseWord, e.baseDefn, e.funcStem});
        }
    }
    void createAncillary() const {
        const Database db = Database::create(m_dir.filePath(kAncillaryFile));
        createSchema(db, kAncillaryFile);
    }
    void createBoth() const {
        createDictionary();
        createAncillary();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_previous;
};

inline QJsonObject parseObject(const QString& out) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_TRUE(doc.isObject()) << out.toStdString();
    return doc.object();
}

// A --json run that must succeed: its one object.
inline QJsonObject runJson(const QStringList& args) {
    const CliRun run = runCaptured(QStringList{QStringLiteral("--json")} + args);
    EXPECT_EQ(run.exitCode, 0) << args.join(u' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    return parseObject(run.out);
}

// The message list of a result as [title, text] pairs.
inline QJsonArray messagesOf(const QJsonObject& result) {
    EXPECT_TRUE(result.value(QStringLiteral("messages")).isArray());
    return result.value(QStringLiteral("messages")).toArray();
}

inline QJsonArray messageList(const QVector<std::pair<QString, QString>>& titleAndText) {
    QJsonArray messages;
    for (const auto& [title, text] : titleAndText) {
        messages.append(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("text"), text}});
    }
    return messages;
}

} // namespace kelvara::cli::test
