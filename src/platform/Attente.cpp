#include "platform/Attente.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

namespace {

class AttenteReelle : public Attente {
public:
    void pause(int millisecondes) override { QThread::msleep(millisecondes); }
    void laisserMessages() override { QCoreApplication::processEvents(); }
};

Attente*& remplacement() {
    static Attente* a = nullptr;
    return a;
}

} // namespace

Attente& attente() {
    static AttenteReelle reelle;
    return remplacement() ? *remplacement() : reelle;
}

void installerAttente(Attente* a) {
    remplacement() = a;
}

} // namespace platform
