#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace kelvara::test {

// What a run of a built program printed, as std::string so that a failure shows it as text.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `program` on `args`, started in `folder` under LC_ALL=C.UTF-8 with `environment` added, and left
// running.
std::unique_ptr<QProcess> startTool(const QString& program, const QStringList& args, const QString& folder,
                                    const QProcessEnvironment& environment = {});

// Waits for the run (30 seconds at most) and reads what it printed.
ToolRun finish(QProcess& process);

// A small tmpfs mounted for the test and unmounted when it goes; empty path() when it cannot be
// (mounting needs root and mount(8)).
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString& size);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    QString path() const { return m_mounted ? m_dir.path() : QString(); }

    // Writes a file in it until no more goes in, then gives back `spare` bytes, so that the next
    // write of more than that fills it part-way. Returns false when the filler could not be made.
    bool fill(qint64 spare = 0) const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// `folder` mounted read-only over `at` (by default over itself), so that even root cannot write to
// it, until the object goes or unmount() is called; mounted() is false when that cannot be done
// (mounting needs root and mount(8)).
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString& folder, const QString& at = {});
    ~ReadOnlyMount() { unmount(); }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    bool mounted() const { return m_mounted; }
    void unmount();

private:
    QString m_at;
    bool m_mounted = false;
};

} // namespace kelvara::test
