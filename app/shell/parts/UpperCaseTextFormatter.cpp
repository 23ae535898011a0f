/*
 * Rewrites a line edit's text in upper case after an edit by the user and puts the cursor or
 * selection back, since setText() loses both.
 */
#include "shell/parts/UpperCaseTextFormatter.h"

#include <QLineEdit>

UpperCaseTextFormatter::UpperCaseTextFormatter(QLineEdit* alan) : QObject(alan), _alan(alan)
{
    // setText() does not emit textEdited, so the handler does not call itself.
    connect(alan, &QLineEdit::textEdited, this, [this](const QString& metin) {
        const QString buyuk = bicimle(metin);
        if (buyuk == metin)
            return;
        const int imlec = _alan->cursorPosition();
        const int secimBas = _alan->selectionStart();
        const int secimUzunluk = _alan->selectionLength();
        _alan->setText(buyuk);
        // An upper-case form may be longer (ß -> SS); keep positions within it.
        if (secimBas >= 0 && secimUzunluk > 0)
            _alan->setSelection(std::min<int>(secimBas, buyuk.size()), secimUzunluk);
        else
            _alan->setCursorPosition(std::min<int>(imlec + int(buyuk.size() - metin.size()), buyuk.size()));
    });
}

#include "moc_UpperCaseTextFormatter.cpp"
