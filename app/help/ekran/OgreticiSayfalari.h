#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

// The step pages of a tutorial: one picture with its caption per page, one
// page at a time. Dragging sideways, the arrow keys and the wheel turn the
// pages; a click on the picture or on the caption toggles the notes.
class OgreticiSayfalari : public QWidget
{
    Q_OBJECT
public:
    struct Sayfa
    {
        QImage resim; // null when there are no bytes
        QString not_;
        QString resimYokNotu; // drawn where a missing picture would be; empty for none
    };

    explicit OgreticiSayfalari(QWidget* parent = nullptr);

    void setSayfalar(const QList<Sayfa>& sayfalar);
    int sayfaSayisi() const { return int(_sayfalar.size()); }
    const QList<Sayfa>& sayfalar() const { return _sayfalar; }
    int gecerli() const { return _gecerli; }
    void git(int sayfa);
    void setNotlar(bool goster);
    bool isNotlar() const { return _notlar; }
    // The caption box of the current page in widget coordinates (tests).
    QRect notAlani() const;

    // Picture bytes from the service decoded with a size limit; a null
    // image for bytes that are no picture.
    static QImage resimCoz(const QByteArray& bytes);

signals:
    void sayfaDegisti(int sayfa);
    void notlarTiklandi();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QRect _resimAlani() const;
    QList<Sayfa> _sayfalar;
    int _gecerli = 0;
    bool _notlar = true;
    QPoint _basilan;
    // The current page's inner margin, eased from 20 to 10 on a page turn.
    QVariantAnimation _pay;
};
