#pragma once
// Printing tests: no printer reachable, so every document becomes a PDF of the data folder;
// the notice's wait is recorded, not waited.

#include "platform/Attente.h"
#include "platform/testing/AttenteEnregistree.h"
#include "support/Environnement.h"

#include <QDir>
#include <QPrinterInfo>
#include <optional>

class FixtureImpression : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        // A print server that does not exist: a printer of the machine is never used.
        avant_ = qEnvironmentVariableIsSet("CUPS_SERVER") ? std::optional(qgetenv("CUPS_SERVER"))
                                                          : std::nullopt;
        qputenv("CUPS_SERVER", "127.0.0.1:9");
        ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty());
        platform::installerAttente(&attente_);
    }
    void TearDown() override {
        platform::installerAttente(nullptr);
        avant_ ? qputenv("CUPS_SERVER", *avant_) : qunsetenv("CUPS_SERVER");
        Environnement::TearDown();
    }

    // The PDF files of the data folder.
    QStringList pdfs() const {
        return QDir(dossierDonnees_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    platform::AttenteEnregistree attente_;

private:
    std::optional<QByteArray> avant_;
};
