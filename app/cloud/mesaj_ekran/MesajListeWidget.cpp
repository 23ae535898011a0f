/*
 * Turns the controller's messages into list rows and keeps the scroll position measured from the
 * bottom. listeDegisti and changes of arsivModu lead to _yenidenKur, which builds the records and
 * hands them to the list; the list calls _satirYap when it wants the widget of a row. kaydir and
 * the two scroll bar handlers share _alttan and convert between the bar's value, counted from the
 * top, and the offset, counted from the end. The input line passes its text and its clicks on to
 * the controller.
 */
#include "cloud/mesaj_ekran/MesajListeWidget.h"

#include "help/servis/YuzenDugmeServis.h"
#include "cloud/mesaj_ekran/BilgilendirmeWidget.h"
#include "cloud/mesaj_ekran/MesajControllerBase.h"
#include "cloud/mesaj_ekran/MesajWidget.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

MesajListeWidget::MesajListeWidget(MesajControllerBase* c, QWidget* parent) : QWidget(parent), _c(c)
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    _arsivKarti = new QPushButton(this);
    _arsivKarti->setObjectName(QStringLiteral("arsivKarti"));
    _arsivKarti->setIcon(Ikonlar::al(Ikon::klasor, Tema::ikincil(), 22));
    _arsivKarti->setCursor(Qt::PointingHandCursor);
    _arsivKarti->setStyleSheet(EkranParcalari::olcekle(
        QStringLiteral("QPushButton{background:%1;border:none;border-radius:10px;padding:10px 14px;margin:8px 12px 0 12px;"
                       "text-align:left;font-size:14px;color:%2;}")
            .arg(Tema::kart().name(), Tema::yazi().name())));
    connect(_arsivKarti, &QPushButton::clicked, c, &MesajControllerBase::arsivModunaGec);
    y->addWidget(_arsivKarti);

    _liste = new AnimasyonluListe(_anahtar, [this](const KayitPtr& k) { return _satirYap(k); }, std::nullopt, new QWidget, this);
    _liste->setObjectName(QStringLiteral("mesajlar"));
    y->addWidget(_liste, 1);

    // The input line.
    auto* satir = new QWidget(this);
    auto* sy = new QHBoxLayout(satir);
    sy->setContentsMargins(10, 6, 10, 10);
    sy->setSpacing(8);
    auto* kutu = new QFrame(satir);
    kutu->setStyleSheet(QStringLiteral("QFrame{background:%1;border-radius:22px;}").arg(Tema::kart().name()));
    auto* ky = new QHBoxLayout(kutu);
    ky->setContentsMargins(14, 2, 6, 2);
    _girdi = new QLineEdit(kutu);
    _girdi->setPlaceholderText(g.mesaj());
    _girdi->setFrame(false);
    _girdi->setMinimumHeight(40);
    _girdi->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("QLineEdit{background:transparent;border:none;font-size:15px;}")));
    ky->addWidget(_girdi, 1);
    _ekle = new QToolButton(kutu);
    _ekle->setIcon(Ikonlar::al(Ikon::dosya, Tema::ikincil(), 22));
    _ekle->setToolTip(g.itemGonder(g.dosya()));
    _ekle->setAutoRaise(true);
    _ekle->setCursor(Qt::PointingHandCursor);
    ky->addWidget(_ekle);
    sy->addWidget(kutu, 1);
    _gonder = new QToolButton(satir);
    _gonder->setIcon(Ikonlar::al(Ikon::gonder, Qt::white, 22));
    _gonder->setToolTip(g.gonder());
    _gonder->setAccessibleName(g.gonder());
    _gonder->setFixedSize(46, 46);
    _gonder->setCursor(Qt::PointingHandCursor);
    _gonder->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:none;border-radius:23px;}").arg(Tema::ana().name()));
    sy->addWidget(_gonder);
    y->addWidget(satir);

    connect(_girdi, &QLineEdit::textChanged, c, &MesajControllerBase::setGirdi);
    connect(_girdi, &QLineEdit::returnPressed, c, [c] { c->mesajGonder(); });
    // clear() fires textChanged in turn, so setGirdi is called with the empty text as well.
    connect(c, &MesajControllerBase::girdiTemizlendi, _girdi, &QLineEdit::clear);
    connect(_gonder, &QToolButton::clicked, c, [c] { c->mesajGonder(); });
    connect(_ekle, &QToolButton::clicked, c, [c] { c->dosyaGonder(); });
    c->metinVar.dinle(_ekle, [this](bool var) { _ekle->setVisible(!var); });

    // Anchored at the end: a growing list keeps its distance from the bottom.
    QScrollBar* cubuk = _liste->kaydirmaCubugu();
    // Keeps the offset when the range changes. With a maximum of 1000 and a value of 900, _alttan
    // is 100; if the maximum grows to 1200, the value is set to 1100 and the view is still 100
    // above the end.
    connect(cubuk, &QScrollBar::rangeChanged, this, [this, cubuk](int, int enCok) {
        // A move that was aimed at the old range would undo this one.
        if (_animasyon)
            _animasyon->stop();
        // The list places its rows while the bar tells of a move, before
        // this widget hears of it: that move's offset counts.
        if (cubuk->value() != _deger)
            _alttan = _enCok - cubuk->value();
        // The correction above needs the old maximum, so the new one is stored only after it.
        _enCok = enCok;
        // Rows are measured as they come near: at the top (and not also at
        // the end) the top stays in view while the height above the end changes.
        if (_alttan > 0 && cubuk->value() == 0) {
            // The value stays 0 and the offset becomes the whole new range, say 1300 after growth
            // from 1000. An _alttan of 0, as on the first filling, does not come here and goes on
            // to the end of the list.
            _alttan = enCok;
            return;
        }
        cubuk->setValue(enCok - int(_alttan));
    });
    // Runs for user scrolling, for animation steps and for the setValue above alike, so the three
    // fields describe the bar's latest reported position.
    connect(cubuk, &QScrollBar::valueChanged, this, [this, cubuk](int deger) {
        _deger = deger;
        _enCok = cubuk->maximum();
        _alttan = _enCok - deger;
        YuzenDugmeServis::inst().mesajEkraniKaydirildi(_alttan);
    });
    connect(c, &MesajControllerBase::kaydirmaIstendi, this, &MesajListeWidget::kaydir);
    connect(c, &MesajControllerBase::listeDegisti, this, &MesajListeWidget::_yenidenKur);
    c->arsivModu.dinle(this, [this](bool) { _yenidenKur(); });
    _yenidenKur();
}

double MesajListeWidget::kaydirma() const
{
    const QScrollBar* cubuk = _liste->kaydirmaCubugu();
    return cubuk->maximum() - cubuk->value();
}

double MesajListeWidget::enBuyukKaydirma() const { return _liste->kaydirmaCubugu()->maximum(); }

void MesajListeWidget::kaydir(double kaydirma)
{
    QScrollBar* cubuk = _liste->kaydirmaCubugu();
    // Offsets beyond the range are cut to it: with a maximum of 1000, 250 leads to the value 750,
    // and 1500 becomes 1000, which is the top of the list.
    _alttan = std::clamp(kaydirma, 0.0, double(cubuk->maximum()));
    if (_animasyon)
        _animasyon->stop();
    // No start value is set, so the move begins at the bar's current position. Qt deletes the
    // animation once it stops and the QPointer then turns null, which is why it is checked before
    // each stop().
    _animasyon = new QPropertyAnimation(cubuk, "value", this);
    _animasyon->setDuration(50);
    _animasyon->setEndValue(cubuk->maximum() - int(_alttan));
    _animasyon->start(QAbstractAnimation::DeleteWhenStopped);
}

void MesajListeWidget::_yenidenKur()
{
    int arsiv = 0;
    const bool arsivModu = _c->arsivModu.sessizDeger();
    const auto ogeler = MesajControllerBase::listeOgeleri(_c->mesajlar, arsivModu, &arsiv);
    _arsivKarti->setVisible(!arsivModu && arsiv > 0);
    _arsivKarti->setText(DilGenel::inst().arsivlenmis() + QStringLiteral(" (") + QString::number(arsiv) + QStringLiteral(")"));
    // The old table is set aside and _kayitlar filled afresh, so records whose rows are gone are
    // dropped when this method ends.
    QHash<QString, KayitPtr> onceki;
    onceki.swap(_kayitlar);
    QList<KayitPtr> kayitlar;
    kayitlar.reserve(ogeler.size());
    for (const MesajListeOgesi& oge : ogeler) {
        // A message is keyed by its address, a heading or note by its kind and text, so a day
        // heading's key is "0" followed by its text. The old records hold their messages by shared
        // pointer, so an address found in onceki cannot meanwhile have passed to a different
        // message.
        const QString anahtar = oge.mesaj ? QString::number(quintptr(oge.mesaj.get()))
                                          : QString::number(int(oge.tur)) + oge.metin;
        KayitPtr k = onceki.value(anahtar);
        if (!k)
            k = std::make_shared<MesajListeKaydi>(oge);
        _kayitlar.insert(anahtar, k);
        kayitlar.append(k);
    }
    _liste->state()->goster(kayitlar);
}

QWidget* MesajListeWidget::_satirYap(const KayitPtr& kayit)
{
    // The cast holds because _yenidenKur puts nothing but MesajListeKaydi objects into the list.
    const MesajListeOgesi& oge = static_cast<const MesajListeKaydi*>(kayit.get())->oge;
    auto* satir = new QWidget;
    auto* sy = new QHBoxLayout(satir);
    // Half the old spacing above and below every row.
    sy->setContentsMargins(8, 3, 8, 3);
    if (oge.tur != MesajListeOgesi::Tur::mesaj) {
        sy->addWidget(new BilgilendirmeWidget(oge.metin, satir));
        return satir;
    }
    auto* balon = new MesajWidget(oge.mesaj, _c, satir);
    // The bubble may take 78 percent of the width but gets at least 260 as its limit: 1000 gives
    // 780, while 300 would give 234 and so becomes 260. The limit is worked out when the row is
    // made.
    balon->setMaximumWidth(std::max(260, int(width() * 0.78)));
    // The stretch takes up the free space, so placing it before the bubble pushes the bubble to
    // the right and placing it after keeps it on the left.
    if (balon->isSagda())
        sy->addStretch(1);
    sy->addWidget(balon);
    if (!balon->isSagda())
        sy->addStretch(1);
    return satir;
}

#include "moc_MesajListeWidget.cpp"
