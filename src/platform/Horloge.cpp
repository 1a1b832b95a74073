/*
 * A default QDate is invalid, so the system clock answers until a valid date is fixed.
 */
#include "platform/Horloge.h"

namespace platform {

static QDate& dateFixee() {
    static QDate date;
    return date;
}

QDate aujourdhui() {
    return dateFixee().isValid() ? dateFixee() : QDate::currentDate();
}

void fixerAujourdhui(const QDate& date) {
    dateFixee() = date;
}

} // namespace platform
