#pragma once
// Today's date, settable by tests.

#include <QDate>

namespace platform {

QDate aujourdhui();
// Fixes the date returned by aujourdhui(); an invalid date goes back to the system clock.
void fixerAujourdhui(const QDate& date);

} // namespace platform
