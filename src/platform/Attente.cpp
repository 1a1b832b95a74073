/*
 * attente() looks up the test replacement on every call, so a replacement installed later takes
 * effect at once. Only while none is installed do the real waits run.
 */
#include "platform/Attente.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {

class AttenteReelle : public Attente {
public:
    // Blocks the thread outright: no window message runs during the pause.
    void pause(int millisecondes) override { QThread::msleep(millisecondes); }
    void laisserMessages() override { QCoreApplication::processEvents(); }
    void patienter(int millisecondes) override {
        QEventLoop boucle;
        // The local loop keeps handling events until the timer quits it.
        QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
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
