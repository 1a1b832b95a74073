#pragma once
// Program starts for tests: recorded, never run.

#include "platform/Processus.h"

#include <QList>

namespace platform {

class ProcessusEnregistre : public Processus {
public:
    struct Lancement {
        QString programme;
        QStringList arguments;
        QString dossier;
    };

    // Every start asked for, in order, whether it succeeded or not.
    QList<Lancement> lancements;
    // Makes the next starts fail, as when the program is missing.
    bool echec = false;

    bool lancer(const QString& programme, const QStringList& arguments,
                const QString& dossier) override {
        lancements.append({programme, arguments, dossier});
        return !echec;
    }
};

} // namespace platform
