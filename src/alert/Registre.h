#pragma once
// Run-at-logon registration of the alert program (XDG autostart entry "BolvaneUrg").
//
// The registry routines keep the shape of the Windows ones. Only the Run key has a store here:
// the XDG autostart folders, where value N is the desktop entry N.desktop. Hive 0 (machine-wide)
// is the system autostart folder when it is writable, otherwise the user's; hive 1 is the
// user's; any other hive is the null key, on which every routine does nothing and reads "".

#include <QString>

// Key path of the Run key.
inline constexpr char CleRun[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The autostart folder a hive number stands for; "" for the null key.
QString RacineRegistre(int ruche);
// Writes the value: an entry that starts the command line `texte` ("<program> <arguments>", the
// program unquoted, blanks allowed in its folder) and keeps it whole. An empty text registers
// nothing. Failures are not reported.
void EcrireValeurRegistre(int ruche, const QString& cle, const QString& nom, const QString& texte);
// Deletes the value. A machine-wide entry the user may not remove is disabled by a user entry
// holding Hidden=true. Failures are not reported.
void SupprimerValeurRegistre(int ruche, const QString& cle, const QString& nom);
// The value as written; "" when missing, disabled or not readable. The user's entry comes first.
QString LireValeurRegistre(int ruche, const QString& cle, const QString& nom);

// The alert program is registered to run at logon.
bool AlerteDemarrageActive();
// Registers "<application folder>/Alerte auto" to run at logon.
void ActiverAlerteDemarrage();
// Removes that registration.
void DesactiverAlerteDemarrage();
