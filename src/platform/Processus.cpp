/*
 * Sends starts to QProcess, or to a test replacement looked up on each call of processus().
 */
#include "platform/Processus.h"

#include <QProcess>

namespace platform {

namespace {

class ProcessusDetache : public Processus {
public:
    bool lancer(const QString& programme, const QStringList& arguments,
                const QString& dossier) override {
        // The program runs on its own. Its end and its exit code are never followed.
        return QProcess::startDetached(programme, arguments, dossier);
    }
};

Processus*& remplacement() {
    static Processus* p = nullptr;
    return p;
}

} // namespace

Processus& processus() {
    static ProcessusDetache reel;
    return remplacement() ? *remplacement() : reel;
}

void installerProcessus(Processus* p) {
    remplacement() = p;
}

} // namespace platform
