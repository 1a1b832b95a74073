#pragma once
// Waits for tests: pauses are recorded, not waited; an optional action runs each time pending
// messages would be let through.

#include "platform/Attente.h"

#include <QList>
#include <functional>

namespace platform {

class AttenteEnregistree : public Attente {
public:
    QList<int> pauses;
    int messages = 0;
    std::function<void(int)> auMessage; // receives the 1-based count of calls

    void pause(int millisecondes) override { pauses.append(millisecondes); }
    void laisserMessages() override {
        ++messages;
        if (auMessage)
            auMessage(messages);
    }
};

} // namespace platform
