#pragma once

#include <QColor>
#include <QWidget>

// A percent indicator: a ring (or a bar) filled to the given fraction with
// an optional text in its middle.
class YuzdeGostergesi : public QWidget
{
    Q_OBJECT
public:
    enum class Tur { daire, cubuk };

    explicit YuzdeGostergesi(Tur tur = Tur::daire, QWidget* parent = nullptr);

    // 0.0 to 1.0; values outside are clamped.
    void setYuzde(qreal oran);
    qreal yuzde() const { return _oran; }
    void setMerkezMetni(const QString& metin) { _metin = metin; update(); }
    void setRenkler(const QColor& dolu, const QColor& bos) { _dolu = dolu; _bos = bos; update(); }
    void setKalinlik(qreal k) { _kalinlik = k; update(); }

    QSize sizeHint() const override { return _tur == Tur::daire ? QSize(64, 64) : QSize(160, 10); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Tur _tur;
    qreal _oran = 0;
    qreal _kalinlik = 6;
    QString _metin;
    QColor _dolu = QColor(0x43, 0x43, 0x97);
    QColor _bos = QColor(0xdc, 0xdb, 0xe6);
};
