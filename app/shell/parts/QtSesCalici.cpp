#include "shell/parts/QtSesCalici.h"

#include "foundation/config/Yapilandirma.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

void QtSesCalici::cal(const QString& varlik)
{
    const QString yol = Yapilandirma::varlik(varlik);
    if (!QFileInfo(yol).isFile()) {
        qDebug() << "SesHelper->cal: no sound asset" << varlik;
        return;
    }
    // Without a sound device some media back ends fail hard: stay silent.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        qDebug() << "SesHelper->cal: no audio output";
        return;
    }
    auto* oynatici = new QMediaPlayer(QCoreApplication::instance());
    auto* cikis = new QAudioOutput(oynatici);
    oynatici->setAudioOutput(cikis);
    QObject::connect(oynatici, &QMediaPlayer::errorOccurred, oynatici, [oynatici](QMediaPlayer::Error, const QString& m) {
        qDebug() << "SesHelper->cal:" << m;
        oynatici->deleteLater();
    });
    QObject::connect(oynatici, &QMediaPlayer::mediaStatusChanged, oynatici, [oynatici](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
            oynatici->deleteLater();
    });
    oynatici->setSource(QUrl::fromLocalFile(yol));
    oynatici->play();
}
