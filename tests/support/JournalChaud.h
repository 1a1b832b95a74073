#pragma once
// A kit left as a crash during a save leaves it: a child process rewrites the kit table inside a
// transaction, with so small a page cache that the changes reach the file itself, and is killed
// before it commits. The rollback journal it leaves beside the file is "hot": the next program
// that opens the file must roll it back before it reads anything.

#include <QString>

// Leaves the file with a hot journal. Fails the test when the child does not get that far or the
// file is left as it was (the situation would then prove nothing).
void laisserJournalChaud(const QString& base);
