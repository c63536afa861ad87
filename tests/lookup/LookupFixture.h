#pragma once

#include "core/Message.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Records the messages the screens show instead of opening message boxes; installed for its
// lifetime.
class RecordingMessageSink : public kelvara::MessageSink {
public:
    RecordingMessageSink() : m_previous(kelvara::installMessageSink(this)) {}
    ~RecordingMessageSink() override { kelvara::installMessageSink(m_previous); }
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    void show(const kelvara::Message& message) override { messages.append(message); }

    kelvara::Messages messages;

private:
    kelvara::MessageSink* m_previous;
};

// A temporary working directory, with an empty Ancillary.mdb and Dictionary.mdb unless asked not
// to; the previous working directory comes back when the fixture goes.
class AncillaryFolder {
public:
    explicit AncillaryFolder(bool withAncillary = true) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        if (withAncillary) {
            const kelvara::Database db = kelvara::Database::create(m_dir.filePath(kelvara::kAncillaryFile));
            kelvara::createSchema(db, kelvara::kAncillaryFile);
            const kelvara::Database dictionary =
                kelvara::Database::create(m_dir.filePath(kelvara::kDictionaryFile));
            kelvara::createSchema(dictionary, kelvara::kDictionaryFile);
        }
    }
    ~AncillaryFolder() { QDir::setCurrent(m_previous); }
    AncillaryFolder(const AncillaryFolder&) = delete;
    AncillaryFolder& operator=(const AncillaryFolder&) = delete;

    // Adds one saved word; `pali` is CSX+ text.
    void addSavedWord(int id, const QString& pali,
                      const QString& meaning = QStringLiteral("a meaning")) const {
        const kelvara::Database db(kelvara::kAncillaryFile);
        db.execute(QStringLiteral("insert into SavedWord values (?, ?, 1, ?, 'masc', ?, 'sample', 'N', 'a', "
                                  "null, null, null, 'Y')"),
                   {id, pali, pali, meaning});
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
