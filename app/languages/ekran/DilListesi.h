#pragma once

#include "languages/ekran/DilSatiri.h"

#include <QList>
#include <QWidget>

#include <functional>

class AppBarArama;
class QVBoxLayout;
class Sayfa;
template <class T>
class Gozlenebilir;

// A column of language rows that is rebuilt whenever it is given new rows.
class DilListesi : public QWidget
{
    Q_OBJECT
public:
    using SatirYapici = std::function<DilSatiri*(const DilData& dil, QWidget* parent)>;

    DilListesi(SatirYapici yapici, QWidget* parent = nullptr);
    void doldur(const QList<DilData>& diller, const QString& bosMetin = {});
    QList<DilSatiri*> satirlar() const;

    // The language screens' title bar: back, the title and a search icon that
    // opens the search field; each change of the text goes to `degisti`.
    static AppBarArama* aramaCubugu(Sayfa* sayfa, Gozlenebilir<bool>& isAramaAcik, const QString& baslik,
                                    std::function<void(const QString&)> degisti);

private:
    SatirYapici _yapici;
    QVBoxLayout* _y;
};
