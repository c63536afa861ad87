#pragma once

#include <QString>
#include <QStringList>

namespace kelvara::test {

// What the DPD import tests build from, found through KELVARA_SOURCE_DIR (empty paths when it is
// not set): the repository's file or folder at `relative`.
QString repositoryPath(const QString& relative);
// The hand-made DPD package of tests/tools/dpd-fixture: 16 entries, and a form index naming one
// id that no entry has.
QString dpdFixturePackage();
inline constexpr int kDpdFixtureEntries = 16;
// The small Canon word-count file, so that a build here need not import the full counts.
QString canonSample();

// Copies the files of `from` and of its subfolders into `to`, leaving out the subfolders named in
// `skip`. Returns `to`.
QString copyFolder(const QString& from, const QString& to, const QStringList& skip = {});

// Makes `folder` a copy of the repository's text sources (data/) without the Canon counts (a build
// from it takes canonSample()), whose dpd/dpd-packages.tsv states the fixture's entries as those of
// the pinned version. Returns `folder`.
QString dpdSources(const QString& folder);
// Rewrites dpd/dpd-packages.tsv of the sources in `folder`: the pinned version of the dictionary
// package holds `entries` entries.
void statePinnedEntries(const QString& folder, int entries);

} // namespace kelvara::test
