#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvara {

// What the command line asks of the windowed program: to start; to look a word up
// (`kelvara WORD`); to read a text file in the Read window (`kelvara --read FILE`); or to look up
// the word selected in another program (`kelvara --selection`, for a desktop shortcut).
struct LaunchRequest {
    enum class Kind { Start, Word, ReadFile, Selection };
    Kind kind = Kind::Start;
    QString value; // the word, or the file's absolute path

    // The request as the running program receives it: one line of JSON.
    QByteArray toMessage() const;
    // A line toMessage wrote; nothing for any other text, nor for a word longer than any Pali word.
    static std::optional<LaunchRequest> fromMessage(const QByteArray& message);

    friend bool operator==(const LaunchRequest&, const LaunchRequest&) = default;
};

// The command line read: the request, or the reason it is wrong (then the usage text is shown), or
// a request for the usage text.
struct LaunchArguments {
    LaunchRequest request;
    QString error;
    bool help = false;
};

// Reads the program's arguments (the program's name first, Qt's own options already taken out).
// A relative FILE is made absolute against `workingFolder`, since the program that reads it may be
// another one, already running elsewhere. A WORD longer than any Pali word (kMaxWordLength) is an
// error.
LaunchArguments parseLaunchArguments(const QStringList& arguments, const QString& workingFolder);

// The usage text of the windowed program.
QString launchUsage();

} // namespace kelvara
