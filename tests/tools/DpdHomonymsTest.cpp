// Homonyms of one form under one head verb: the paradigm lists each form once.
#include "dpd/Homonyms.h"

#include <gtest/gtest.h>

using namespace kelvara;

namespace {

dpd::Entry form(const char* pali, int defn, const char* group, const char* info, const char* head,
                int headDefn) {
    dpd::Entry entry;
    entry.pali = QString::fromUtf8(pali);
    entry.defn = defn;
    entry.group = QString::fromUtf8(group);
    entry.inflectInfo = QString::fromUtf8(info);
    entry.baseWord = QString::fromUtf8(head);
    entry.baseDefn = headDefn;
    return entry;
}

TEST(DpdHomonyms, EachFormStaysOnceInItsListUnderItsHead) {
    QVector<dpd::Entry> entries{
        form("gata", 3, "P", "pa.pp.a pp", "gacchati", 1), // a later homonym, another voice
        form("gata", 1, "P", "ac.pp.a pp", "gacchati", 1), // the first: keeps the head
        form("gata", 2, "P", "ac.pp.a pp", "gacchati", 1), // same list
        form("gata", 4, "P", "ac.pp.a pp", "gacchati", 2), // another head verb: stays
        form("gamissati", 1, "V", "ac.fut.issati fut", "gacchati", 1),
        form("gamissati", 2, "V", "ac.fut.ati fut", "gacchati", 1), // same list, other class
        form("gamissati", 3, "V", "md.fut.ati fut", "gacchati", 1), // another voice: its own list
        form("gacchati", 1, "V", "ac.pres.ati pr", "gacchati", 1),
        form("gacchati", 2, "V", "ac.pres.ati pr", "gacchati", 2), // heads its own paradigm already
    };
    EXPECT_EQ(dpd::separateHomonyms(entries), 3);
    const struct {
        qsizetype index;
        const char* head;
        int headDefn;
    } expected[] = {
        {0, "gata", 3},      {1, "gacchati", 1}, {2, "gata", 2},     {3, "gacchati", 2}, {4, "gacchati", 1},
        {5, "gamissati", 2}, {6, "gacchati", 1}, {7, "gacchati", 1}, {8, "gacchati", 2},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(entries[e.index].baseWord, QString::fromUtf8(e.head));
        EXPECT_EQ(entries[e.index].baseDefn, e.headDefn);
    }
}

} // namespace
