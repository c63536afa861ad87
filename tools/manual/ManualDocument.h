#pragma once

#include <QString>
#include <QStringList>

namespace kelvara::manual {

// Renders the Markdown files `chapters` (UTF-8, in this order, all in one folder) into the PDF
// `out`: A4, the body in the Pali font, page numbers at the foot, each top-level heading after the
// first on a new page, images read relative to the chapters' folder and fitted to the text width.
// The file is replaced only when the whole document was written. Returns an error text, or an
// empty string on success.
QString writeManualPdf(const QStringList& chapters, const QString& out);

} // namespace kelvara::manual
