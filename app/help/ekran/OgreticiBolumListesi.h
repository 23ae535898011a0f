#pragma once

#include "shell/parts/AnimasyonluListeState.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class AnimasyonluListe;
class QPushButton;

// Framed sections of chips (topics, popular tutorials, a version's
// tutorials) on the shared list. Each line of a frame's chips is a row of
// its own, so only the lines near the view are made however many tutorials
// there are. The chips are split into lines for the
// list's width, the way the flowing chips of one frame would wrap; another
// width splits them again.
class OgreticiBolumListesi : public QWidget
{
    Q_OBJECT
public:
    struct Cip
    {
        QString baslik;
        std::function<void()> eylem;
    };
    struct Bolum
    {
        QString ad; // the frame's object name
        QString baslik;
        QList<Cip> cipler;
    };
    // A row of the list: the note, or one line of a section's chips; the
    // first line carries the frame's head, the last its end.
    struct Kayit : Esitlenebilir
    {
        enum class Tur { not_, satir };
        Kayit(Tur tur, QString bolum) : tur(tur), bolum(std::move(bolum)) {}
        bool isEsit(const Esitlenebilir& d) const override { return &d == this; }
        void setKopya(const Esitlenebilir&) override {}

        Tur tur;
        QString bolum;     // the section's name
        QString metin;     // the section's title, or the note's text
        QList<Cip> cipler; // the line's chips
        bool ilk = false;
        bool son = false;
    };

    explicit OgreticiBolumListesi(QWidget* parent = nullptr);

    // Shows these sections, under a note when one is given.
    void goster(QList<Bolum> bolumler, const QString& not_ = QString());
    const QList<Bolum>& bolumler() const { return _bolumler; }
    AnimasyonluListe* liste() const { return _liste; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // The rows for the list's current width.
    void _kur();
    int _cipGenisligi(const QString& baslik);
    QWidget* _satirYap(const KayitPtr& kayit);

    ListeAnahtari _anahtar;
    AnimasyonluListe* _liste;
    QList<Bolum> _bolumler;
    QString _not;
    int _genislik = -1; // the width the lines were split for
    bool _kurBekliyor = false;
    QPushButton* _olcu = nullptr; // a hidden chip that measures titles
    QHash<QString, int> _genislikler;
};
