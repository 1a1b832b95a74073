#pragma once
// What a benchmark of the main window sets up before its QApplication: the offscreen platform
// unless another is asked for, an application folder and the autostart folders inside a
// temporary folder, and dialogs that never show.

#include "platform/AppInfo.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>

struct BancFenetre {
    BancFenetre() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", racine.filePath("xdg/utilisateur").toUtf8());
        qputenv("XDG_CONFIG_DIRS", racine.filePath("xdg/systeme").toUtf8());
        platform::installerDialogs(&dialogs);
        platform::app().dossier = racine.filePath("app");
        QDir().mkpath(platform::app().dossier);
    }
    ~BancFenetre() { platform::installerDialogs(nullptr); }
    BancFenetre(const BancFenetre&) = delete;
    BancFenetre& operator=(const BancFenetre&) = delete;

    QTemporaryDir racine;
    platform::ScriptedDialogs dialogs;
};
