#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kelvara {

// The one way the screens ask the user for a file name. Tests set the next answer with
// setNextFileName instead of showing a dialog.
namespace FileDialog {

// Asks for the name of a file to write with the platform's save dialog, showing files that match
// `filter` (e.g. "Text files (*.TXT *.txt)"), starting with an empty name in startFolder(), not in
// the data folder the program works in. The dialog asks before an existing file is replaced, adds
// no extension, needs a folder that exists and leaves the working directory as it is. Returns the
// empty text when the user cancels.
QString getSaveFileName(QWidget* parent, const QString& filter);

// The folder the dialog opens on: the user's documents folder, else the home folder.
QString startFolder();

// The answer the next dialog gives without being shown (an empty text = cancel); std::nullopt
// shows dialogs again.
void setNextFileName(std::optional<QString> answer);

} // namespace FileDialog

} // namespace kelvara
