#include "shell/parts/QtSesCalici.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "foundation/config/Yapilandirma.h"

#include <QDebug>
#include <QVariantMap>

QtSesCalici::QtSesCalici(std::function<bool()> cikisVar) : _cikisVar(std::move(cikisVar))
{
    if (!_cikisVar)
        _cikisVar = [] { return true; };
}

void QtSesCalici::cal(const QString& varlik)
{
    // Without a sound device the media back end behind the plug-in can
    // crash: stay silent instead of asking it when the caller knows.
    if (!_cikisVar()) {
        qDebug() << "SesHelper->cal: no audio output";
        return;
    }
    // The full path: the plug-in and the app need not agree on the data folder.
    const QVariantMap arguman{{QStringLiteral("yol"), Yapilandirma::varlik(varlik)}};
    Kanallar::inst().cagir(QString::fromLatin1(KanalAdi::ses), QStringLiteral("cal"), arguman,
                           [varlik](const KanalSonuc& s) {
        if (!s.basarili)
            qDebug().noquote() << "SesHelper->cal:" << varlik << s.hataKodu << s.hataMesaji;
    });
}
