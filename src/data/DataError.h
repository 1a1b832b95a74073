#pragma once

#include <QString>
#include <stdexcept>

// A kit database operation that failed; the message is French and meant for the user.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Shows the failure to the user with the error icon.
void signaler(const DataError& erreur);
