#pragma once
// Starting another program without waiting for it. Tests install a double that records starts.

#include <QString>
#include <QStringList>

namespace platform {

class Processus {
public:
    virtual ~Processus() = default;
    // Starts the program as a separate process working in `dossier`; false when it could not
    // be started.
    virtual bool lancer(const QString& programme, const QStringList& arguments,
                        const QString& dossier) = 0;
};

// The starter in use: the real one, unless a test installed another.
Processus& processus();
// Installs a replacement (not owned); nullptr goes back to the real one.
void installerProcessus(Processus* remplacement);

} // namespace platform
