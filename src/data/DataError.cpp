/*
 * Shows the message of a DataError in the platform's error dialog.
 */
#include "data/DataError.h"

#include "platform/Dialogs.h"

void signaler(const DataError& erreur) {
    platform::dialogs().message(platform::Icone::Critique, erreur.message());
}
