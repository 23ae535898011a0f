/*
 * Draws one message as a speech bubble and passes what is done on it to the controller or the
 * message service. The constructor picks the content (picture, file name or text with links), adds
 * a footer and, for a message that was not sent, a retry button. What changes during a transfer is
 * kept apart in _durumuGuncelle, which runs once at the end of construction and again on each
 * progress signal for this message. paintEvent and the layout margins both rely on kenar, the
 * strip left free for the pointer.
 */
#include "cloud/mesaj_ekran/MesajWidget.h"

#include "cloud/mesaj/MesajServis.h"
#include "cloud/mesaj_ekran/MesajControllerBase.h"
#include "engine/parts/YuzdeGostergesi.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/files/FileHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kenar = 10;  // room for the pointer at the outer corner
// Wider pictures are scaled down to this width; narrower ones keep their own size.
constexpr int resimEni = 240;

QColor balonRengi(bool sagda)
{
    if (Tema::koyu())
        return sagda ? QColor(0x3b3b6e) : QColor(0x2e2e38);
    return sagda ? QColor(0xdcdcf5) : QColor(Qt::white);
}

} // namespace

// Turns plain text into HTML for a rich text label. Web and mail addresses become links, and all
// other text is escaped, so markup typed into a message shows as plain characters.
QString MesajWidget::baglantili(const QString& metin)
{
    static const QRegularExpression adres(
        QStringLiteral(R"((https?://[^\s<>"]+|www\.[^\s<>"]+|[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}))"));
    QString html;
    qsizetype son = 0;
    auto it = adres.globalMatch(metin);
    while (it.hasNext()) {
        const auto eslesme = it.next();
        html += metin.mid(son, eslesme.capturedStart() - son).toHtmlEscaped();
        QString bag = eslesme.captured();
        // A sentence's full stop or comma after an address is not part of it.
        QString arti;
        // Characters are taken from the back and put at the front of arti, which keeps their
        // order: a match ending in ")." gives up the full stop, then the bracket, and arti reads
        // ")." again.
        while (!bag.isEmpty() && QStringLiteral(".,;:!?)").contains(bag.back())) {
            arti.prepend(bag.back());
            bag.chop(1);
        }
        // The link shows the address as written, while its target gets the scheme that is lacking.
        // The test for "://" keeps a full web address with an "@" in its path from becoming a mail
        // link.
        QString hedef = bag;
        if (bag.contains(u'@') && !bag.contains(QStringLiteral("://")))
            hedef = QStringLiteral("mailto:") + bag;
        else if (bag.startsWith(QStringLiteral("www.")))
            hedef = QStringLiteral("https://") + bag;
        html += QStringLiteral("<a href=\"%1\">%2</a>").arg(hedef.toHtmlEscaped(), bag.toHtmlEscaped()) + arti.toHtmlEscaped();
        // Counts from the end of the whole match, cut-off punctuation included, since arti has
        // already been written out.
        son = eslesme.capturedEnd();
    }
    html += metin.mid(son).toHtmlEscaped();
    // Line breaks are replaced last; done before the escaping, the <br> tags would be escaped too
    // and show as text.
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

MesajWidget::MesajWidget(std::shared_ptr<Mesaj> m, MesajControllerBase* c, QWidget* parent)
    : QFrame(parent), _m(std::move(m)), _c(c)
{
    setCursor(Qt::PointingHandCursor);
    // With this attribute Qt repaints the bubble when the mouse enters or leaves, which the
    // underMouse() tint in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    const bool sagda = isSagda();
    auto* y = new QVBoxLayout(this);
    // The side with the pointer gets kenar added: a bubble on the right has margins of 10 and 20,
    // one on the left 20 and 10.
    y->setContentsMargins(sagda ? 10 : 10 + kenar, 8, sagda ? 10 + kenar : 10, 6);
    y->setSpacing(4);

    // Content.
    if (_m->isDosya() && _m->isResim()) {
        auto* resim = new QLabel(this);
        QPixmap p;
        if (const auto ek = MesajServis::inst().getMesajDosya(_m->id); ek && ek->veri)
            p.loadFromData(*ek->veri);
        // The blurred picture stands in when the attachment is not there, has no data or cannot be
        // decoded.
        if (p.isNull())
            p.load(Yapilandirma::varlik(QStringLiteral("assets/_standart/images/blur_image.jpg")));
        if (!p.isNull())
            resim->setPixmap(p.width() > resimEni ? p.scaledToWidth(resimEni, Qt::SmoothTransformation) : p);
        resim->setObjectName(QStringLiteral("resim"));
        y->addWidget(resim);
    } else if (_m->isDosya()) {
        auto* ad = new QLabel(this);
        // Plain text keeps a file name that looks like markup from being rendered as such.
        ad->setTextFormat(Qt::PlainText);
        ad->setText(_m->metin);
        ad->setWordWrap(true);
        ad->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("color:#1e63d6;text-decoration:underline;font-size:14px;")));
        y->addWidget(ad);
    } else {
        auto* metin = new QLabel(this);
        metin->setTextFormat(Qt::RichText);
        metin->setText(baglantili(_m->mesajGorunecek()));
        metin->setWordWrap(true);
        metin->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
        // With external opening on, QLabel would open links itself and not emit linkActivated,
        // which the handler below needs.
        metin->setOpenExternalLinks(false);
        metin->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:14px;color:%1;")).arg(Tema::yazi().name()));
        connect(metin, &QLabel::linkActivated, this, [](const QString& bag) { InternetHelper::webSayfasiniAc(bag); });
        metin->setObjectName(QStringLiteral("metin"));
        y->addWidget(metin);
    }

    // Footer, at the end: size, download or progress, time, read mark.
    auto* alt = new QHBoxLayout;
    alt->setSpacing(6);
    alt->addStretch();
    const QString soluk = Tema::soluk().name();
    if (_m->isDosya()) {
        _boyut = new QLabel(this);
        _boyut->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:11px;color:%1;")).arg(soluk));
        alt->addWidget(_boyut);
        _indir = new QToolButton(this);
        _indir->setIcon(Ikonlar::al(Ikon::bulut, Tema::ana(), 20));
        _indir->setAutoRaise(true);
        _indir->setObjectName(QStringLiteral("indir"));
        connect(_indir, &QToolButton::clicked, this, [this] {
            if (_c)
                _c->dosyaIndir(_m);
        });
        alt->addWidget(_indir);
        _halka = new YuzdeGostergesi(YuzdeGostergesi::Tur::daire, this);
        _halka->setFixedSize(40, 40);
        _halka->setKalinlik(3);
        _halka->setCursor(Qt::PointingHandCursor);
        _halka->installEventFilter(this);
        alt->addWidget(_halka);
        // The service reports progress for whichever message is moving, so each bubble compares
        // the pointer and reacts to its own message alone.
        connect(&MesajServis::inst(), &MesajServis::ilerlemeDegisti, this, [this](const Mesaj* m) {
            if (m == _m.get())
                _durumuGuncelle();
        });
    }
    auto* saat = new QLabel(ZamanHelper::getSaatDakika(_m->olusturmaUtc), this);
    saat->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:11px;color:%1;")).arg(soluk));
    alt->addWidget(saat);
    if (sagda && _m->okunmaUtc > 0) {
        auto* okundu = new QLabel(QStringLiteral("✓✓"), this);
        okundu->setObjectName(QStringLiteral("okundu"));
        okundu->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:11px;color:#1e88e5;")));
        alt->addWidget(okundu);
    }
    y->addLayout(alt);

    // A message that is not being sent and still has no positive id counts as failed. This is
    // decided once, at construction; _durumuGuncelle does not add or remove the button. A tap
    // sends the same message object again.
    if (!_m->isGonderiliyor && _m->id < 1) {
        const DilGenel& g = DilGenel::inst();
        _tekrar = new QPushButton(g.gonderilemedi() + QStringLiteral(". ") + g.tekrarGondermekIcinDokunun(), this);
        _tekrar->setFlat(true);
        _tekrar->setObjectName(QStringLiteral("tekrarGonder"));
        _tekrar->setCursor(Qt::PointingHandCursor);
        _tekrar->setStyleSheet(EkranParcalari::olcekle(
            QStringLiteral("QPushButton{color:#d32f2f;border:none;text-align:right;font-size:12px;padding:0;}")));
        connect(_tekrar, &QPushButton::clicked, this, [this] {
            if (_c)
                _c->mesajGonder(_m);
        });
        y->addWidget(_tekrar);
    }
    _durumuGuncelle();
}

// Brings the ring, the download button and the size in line with the transfer. Messages without a
// file have no ring and return at once. A progress of 0.42 shows the ring with 42 as its
// percentage; at 0 the ring is hidden, and the download button shows if no attachment is found. At
// 1 both are hidden.
void MesajWidget::_durumuGuncelle()
{
    if (!_halka)
        return;
    const double ilerleme = _m->ilerleme;
    const bool aktariliyor = ilerleme > 0 && ilerleme < 1;
    _halka->setVisible(aktariliyor);
    _halka->setYuzde(ilerleme);
    _halka->setMerkezMetni(SayiExtension::toStringYuzdeDilFix(ilerleme * 100));
    const auto ek = MesajServis::inst().getMesajDosya(_m->id);
    _indir->setVisible(!ek && ilerleme == 0);
    qint64 boyut = _m->dosyaBoyutu.value_or(0);
    // The size stored with the message wins; the attachment's data is measured only when none is
    // stored. A result of 0 leaves the label empty.
    if (!_m->dosyaBoyutu && ek && ek->veri)
        boyut = ek->veri->size();
    _boyut->setText(boyut > 0 ? FileHelper::getFileSize(boyut) : QString());
}

bool MesajWidget::eventFilter(QObject* o, QEvent* e)
{
    // A click on the progress ring cancels the transfer.
    if (o == _halka && e->type() == QEvent::MouseButtonRelease) {
        MesajServis::inst().iptalEt(_m.get());
        // Ends the event here, so that the release does not reach the bubble and count as a tap on
        // the message.
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void MesajWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool sagda = isSagda();
    // The box gives up kenar on the pointer's side. At a width of 300, a bubble on the right fills
    // 0 to 290 and its pointer reaches 300; one on the left fills 10 to 300 with its pointer at 0.
    const QRectF kutu = QRectF(rect()).adjusted(sagda ? 0 : kenar, 0, sagda ? -kenar : 0, 0);
    QPainterPath yol;
    yol.addRoundedRect(kutu, 12, 12);
    // The pointer at the upper outer corner.
    QPainterPath uc;
    if (sagda) {
        uc.moveTo(kutu.right() - 12, kutu.top());
        uc.lineTo(kutu.right() + kenar, kutu.top());
        uc.lineTo(kutu.right(), kutu.top() + 14);
    } else {
        uc.moveTo(kutu.left() + 12, kutu.top());
        uc.lineTo(kutu.left() - kenar, kutu.top());
        uc.lineTo(kutu.left(), kutu.top() + 14);
    }
    uc.closeSubpath();
    // Box and pointer overlap, so they are joined into one outline; the see-through hover tint
    // then covers the shape evenly.
    yol = yol.united(uc);
    p.fillPath(yol, balonRengi(sagda));
    if (underMouse())
        p.fillPath(yol, QColor(0, 0, 0, 10));
}

void MesajWidget::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the bubble does not count, so a press can be called off by dragging away
    // before letting go.
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()))
        return;
    if (_c)
        _c->mesajTiklandi(_m);
}

#include "moc_MesajWidget.cpp"
