#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointF>
#include <QPointer>

#include <utility>

class Gezgin;
class QWidget;

// The root of the screen tree: binds the program to the navigator and applies
// the theme, the dark or light mode, the text direction and the text scale of
// the settings to every screen. A redraw of the app (after a language, look
// or direction change) applies them again and tells the screens to rebuild
// their texts through `yenidenCizildi`.
class AnaUygulama : public QObject
{
    Q_OBJECT
public:
    static constexpr QRgb tohumRengi = 0xFF434397;

    AnaUygulama(Gezgin* gezgin, QColor tohum = QColor::fromRgba(tohumRengi), QObject* parent = nullptr);
    ~AnaUygulama() override;

    // The root of this run, or nullptr.
    static AnaUygulama* inst();

    Gezgin* gezgin() const { return _gezgin; }
    const QColor& tohum() const { return _tohum; }

    // Applies theme, direction and text scale from the settings now.
    void uygula();
    // `uygula`, then asks every screen to rebuild.
    void yenidenCiz();

    // General setting 18: 1 → 0.8, 2 → 1.0, 3 → 1.2, 4 → 1.4, else 1.0; 0 keeps the system's.
    static double getMetinOlcek(int ayar);
    // The primary colour of the current theme.
    static QColor anaRenk();
    static bool isKoyu();

    // The overlays over every screen: the floating message and tutorial
    // buttons while the service shows them, and the assistant's edge tab while the
    // floating-button service shows it, no tutorial screen is open and
    // general setting 22 is 0. Rebuilt on every change of that service.
    void katmanlariGuncelle();
    QWidget* asistan() const { return _asistan; }

    QWidget* mesajDugme() const { return _mesajDugme; }
    QWidget* ogreticiDugme() const { return _ogreticiDugme; }

signals:
    void yenidenCizildi();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // The screens the floating-button service opens.
    void _ekranlariBagla();
    QPointer<QWidget> _asistan;
    QPointer<QWidget> _mesajDugme;
    std::pair<quint64, QPointF> _sonHareket;
    QPointer<QWidget> _ogreticiDugme;
    QPointer<Gezgin> _gezgin;
    QColor _tohum;
    QFont _sistemFontu;
};
