#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kelvara {

// Asks for the name of the export file with a save dialog: text files, an empty start name, a
// question before an existing file is replaced, no extension added, a folder that must exist, and
// the working directory left as it is. Returns the empty text when the user cancels.
QString askExportFileName(QWidget* parent);

// Tests give the dialog's next answer here instead of showing it (an empty text = cancel).
void setNextExportFileName(std::optional<QString> answer);

} // namespace kelvara
