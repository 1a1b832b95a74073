#pragma once
// Shared by the fuzz targets: a check that fails stops the run at once (libFuzzer keeps the input
// that made it fail), and the settings files are written in a temporary application folder.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

// Aborts with the check's wording and the text at fault when the condition does not hold.
void exiger(bool condition, const char* verification, const QString& detail = QString());

QByteArray octets(const uint8_t* data, size_t size);

// Points the application object at a temporary folder kept for the whole run.
void dossierApplicationTemporaire();
// Replaces a file of the application folder whole.
void ecrireReglage(const QString& nom, const QByteArray& contenu);
