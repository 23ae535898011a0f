#include "shell/root/KarsilamaEkrani.h"

#include "engine/state/Gezgin.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/HataMetni.h"
#include "shell/root/AnaUygulama.h"
#include "shell/parts/KarsilamaWidget.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

KarsilamaEkrani::KarsilamaEkrani()
{
    setAd(QStringLiteral("KarsilamaEkrani"));
    // The shared welcome view, without a text: only the spinner.
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(new KarsilamaWidget(std::nullopt, false, this));
    connect(this, &Sayfa::yuklendi, this, &KarsilamaEkrani::widgetYuklendi);
}

std::function<BaslangicServisleri()>& KarsilamaEkrani::servisYapici()
{
    static std::function<BaslangicServisleri()> yapici;
    return yapici;
}

std::function<Sayfa*()>& KarsilamaEkrani::anaEkranYapici()
{
    static std::function<Sayfa*()> yapici;
    return yapici;
}

std::function<void(const QString&)>& KarsilamaEkrani::veritabaniHatasiGosterici()
{
    static std::function<void(const QString&)> gosterici;
    return gosterici;
}

void KarsilamaEkrani::widgetYuklendi()
{
    if (_calisti)
        return;
    _calisti = true;
    BaslangicSirasi sira(servisYapici() ? servisYapici()() : BaslangicServisleri{});
    sira.logla = [](const QString& mesaj, const QString& yer) { LogHelper::inst().ekle(mesaj, yer); };
    sira.veritabaniHatasi = veritabaniHatasiGosterici();
    // The user reads a table text; the engine's own text is in the log.
    sira.kullaniciMetni = [](const std::exception& e) { return HataMetni::metin(e); };
    QPointer<KarsilamaEkrani> ben(this);
    QPointer<Gezgin> gezgin(this->gezgin());
    sira.anaEkranaGec = [gezgin] {
        if (gezgin && anaEkranYapici())
            gezgin->replaceAll(anaEkranYapici()());
    };
    // Replaced but not yet deleted counts as still mounted until the event
    // loop deletes it, as the toolkit's element would be until the next frame.
    sira.halaEkranda = [ben] { return !ben.isNull(); };
    sira.calistir();
}

void KarsilamaEkrani::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), AnaUygulama::anaRenk());
}

#include "moc_KarsilamaEkrani.cpp"
