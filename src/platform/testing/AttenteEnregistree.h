#pragma once
// Waits for tests: pauses and waits are recorded, not waited; an optional action runs each time
// pending messages would be let through, another at each wait (to look at what is on screen).

#include "platform/Attente.h"

#include <QList>
#include <functional>

namespace platform {

class AttenteEnregistree : public Attente {
public:
    QList<int> pauses;
    int messages = 0;
    std::function<void(int)> auMessage; // receives the 1-based count of calls
    QList<int> patiences;
    std::function<void(int)> enPatientant; // receives the wait's milliseconds

    void pause(int millisecondes) override { pauses.append(millisecondes); }
    void laisserMessages() override {
        ++messages;
        if (auMessage)
            auMessage(messages);
    }
    void patienter(int millisecondes) override {
        patiences.append(millisecondes);
        if (enPatientant)
            enPatientant(millisecondes);
    }
};

} // namespace platform
