#pragma once

#include <QLocale>
#include <QString>

#include <functional>

class QWidget;

// The compiled application's start, called by the app entry point on the
// engine's navigator (Gezgin::aktif()): the data base folder, the settings
// object with the two colour sets and the restart callback, the screen
// layer, the root element, and the welcome screen. Answers 0 when the
// program runs, 1 when it cannot start (shown to the user first).
int virelsaBaslat();

namespace UygulamaBaslat {
// The restart callback: replaces the whole navigation stack with a new
// welcome screen, which runs the start-up steps again.
void yenidenBaslat();
// Binds the start-up steps, the data operations and the checklist to the
// program's services (done by virelsaBaslat; tests call it on their own).
void servisleriBagla();
// A start-up step, run once this copy holds the record boxes and before the
// data base opens: removes what a killed backup or restore left behind and
// makes the folders of school data their user's only.
void artiklariTemizle();
// The id maker's warning for a device without a number: the standard
// message dialog, opened without waiting, and the text of its failure.
void uniqIdUyarisiniBagla();
// What a second copy says when the first holds the record boxes. The string
// tables cannot be read then, so both texts are fixed: Turkish when the
// language chosen in the program (read from its box without the lock) or,
// with no choice stored, the system language is Turkish; English otherwise.
QString zatenCalisiyorMesaji(const QLocale& sistem = QLocale::system());
// A start-up step that only starts a check reporting for itself, held until
// the main screen's first frame: the connection test in front of such checks
// loads the system's network back-ends, which would delay that frame. Held
// steps run in their order, each in the start-up steps' guard (a failure is
// logged with its step's name); once the frame is drawn a step runs at once.
std::function<void()> ilkKaredenSonra(const QString& ad, std::function<void()> adim);
// The held steps start after the first frame of this new main screen.
void ilkKaredeBaslat(QWidget* ana);
} // namespace UygulamaBaslat
