#pragma once

#include "data/DataError.h"

#include <utility>

// Runs a handler, showing a failed database operation instead of letting it escape.
template <typename F> void protege(F&& action) {
    try {
        std::forward<F>(action)();
    } catch (const DataError& erreur) {
        signaler(erreur);
    }
}
