#pragma once
// Run-at-logon registration of the alert program (XDG autostart entry "BolvaneUrg").

#include <QString>

// The alert program is registered to run at logon.
bool AlerteDemarrageActive();
// Registers "<application folder>/Alerte auto" to run at logon.
void ActiverAlerteDemarrage();
// Removes that registration.
void DesactiverAlerteDemarrage();
