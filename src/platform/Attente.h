#pragma once
// Pauses of the program's only thread, and letting pending window messages run so the screen is
// repainted during long work. Tests install a double so that they never wait.

namespace platform {

class Attente {
public:
    virtual ~Attente() = default;
    virtual void pause(int millisecondes) = 0;
    virtual void laisserMessages() = 0;
    // Waits while window messages keep running, so that a window on screen stays alive (a
    // notice shown for a few seconds).
    virtual void patienter(int millisecondes) = 0;
};

// The waits in use: the real ones, unless a test installed others.
Attente& attente();
// Installs a replacement (not owned); nullptr goes back to the real one.
void installerAttente(Attente* remplacement);

} // namespace platform
