#pragma once

#include "storage/Database.h"

#include <QByteArray>

namespace kelvara {

// The flashcard file's bytes for the rows of SavedWord (select * order), in the form that Anki and
// like programs import directly: UTF-8, three header lines (#separator:tab, #html:false and
// #columns:Pali<TAB>Meaning<TAB>Grammar<TAB>Tags), then one line per row with its Pali, Meaning and
// Grammar as the saved-word grid shows them (Pali letters in Unicode) and its tags: "kelvara" and
// the row's word class (the name the Include list gives its InflectGroup code, spaces written as
// "_"; an unknown code stands as it is, an empty one adds no tag). A tab or line break inside a field
// becomes a space and any other control character (C0, DEL, C1) is left out; a field holding a
// double quote is written between double quotes with each of its quotes doubled, as those programs
// read it. A null field is empty. Every line ends with "\n".
QByteArray formatFlashcards(const Rows& rows);

// The tag that names a word class (InflectGroup code) on a card; empty for an empty code.
QString wordClassTag(const QString& inflectGroup);

} // namespace kelvara
